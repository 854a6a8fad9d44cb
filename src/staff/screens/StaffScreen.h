#pragma once

#include "platform/screens/ScreenHost.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QLabel;
class QRadioButton;
class QTableView;

namespace Ui {
class ContractorScreenForm;
class EmployeeScreenForm;
} // namespace Ui

namespace braidmere {

class RecordFrame;
class RecordPhotoView;
class RecordSession;
class RecordTextBox;
struct StaffProfile;

// The employee screen `frmEmployee` and the booth-rental contractor screen `frmBoothRental`: one record
// screen over the profile's table, a Designer form each. The boxes show the current row, the grid lists the
// rows in key order, Save's checks guard every write of the row (a move, a pick in the grid, a find,
// Refresh, Delete Picture, closing), and the photo panel follows the row. Its picture buttons choose and
// clear the photo, print the record's sheet and show the profile's report.
class StaffScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    explicit StaffScreen(const StaffProfile& profile, QWidget* parent = nullptr);
    ~StaffScreen() override;

    void load() override;

    const StaffProfile& profile() const { return m_profile; }
    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();

    // The box txtFields(n), the box bound to a column, the label lblLabels(n); nullptr when there is none.
    QWidget* box(int index) const;
    QWidget* boxOf(const QString& column) const;
    QLabel* label(int index) const;
    // The text a box shows now, typed or stored.
    static QString boxText(const QWidget* box);
    // The grid of the rows DataGrid1, and the photo panel fraPhoto.
    QTableView* grid() const;
    RecordPhotoView* photo() const;

private:
    // Save's checks on what the boxes show; false after the message.
    bool passesChecks();
    // The form of the screen's profile (one of the two is made), handed to `pick`.
    template <class Pick>
    auto onForm(Pick pick) const;
    QRadioButton* optionButton(const QString& name) const;
    void chooseOption(const QString& button);
    // The filing status's two boxes: the one that holds its word is shown; "Married" wins over "Single".
    void showFilingStatus();
    // Each group of option buttons shows the choice the row holds, its word exactly as written, and none
    // when it holds none.
    void showOptions();
    void showPhoto();
    void findPicture();
    void deletePicture();
    void printRecord();
    void showReport();
    void explainPayRate();
    // Whether a row is shown or begun, to take the photo's path.
    bool hasRow();

    const StaffProfile& m_profile;
    std::unique_ptr<Ui::EmployeeScreenForm> m_employeeUi;
    std::unique_ptr<Ui::ContractorScreenForm> m_contractorUi;
    RecordFrame* m_frame;
    QHash<QString, int> m_boxOfColumn; // lower-case column names: the box's place
    QList<QButtonGroup*> m_optionGroups;
    QStringList m_optionColumns; // the columns the options write or empty
};

} // namespace braidmere
