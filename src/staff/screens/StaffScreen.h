#pragma once

#include "platform/screens/ScreenHost.h"

#include <QHash>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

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
    QWidget* box(int index) const { return m_boxes.value(index); }
    QWidget* boxOf(const QString& column) const { return m_byColumn.value(column.toLower()); }
    QLabel* label(int index) const { return m_labels.value(index); }
    // The text a box shows now, typed or stored.
    static QString boxText(const QWidget* box);

    QTableView* DataGrid1;
    RecordPhotoView* photo;
    QToolButton* bttnFind;
    QToolButton* Command1;
    QToolButton* Command2;           // Delete Picture
    QToolButton* Command3;           // Find Picture
    QToolButton* Command4;           // Print Record
    QToolButton* Command7;           // the report
    QToolButton* Picture3 = nullptr; // employees: the pay rate's help
    QPushButton* Command6 = nullptr; // contractors: the rental periods

private:
    // Save's checks on what the boxes show; false after the message.
    bool passesChecks();
    void find(const QString& column, const QString& prompt, const QString& missing);
    void chooseOption(const QString& button);
    // The filing status's two boxes: the one that holds its word is shown; "Married" wins over "Single".
    void showFilingStatus();
    void showPhoto();
    void findPicture();
    void deletePicture();
    void printRecord();
    void showReport();
    void explainPayRate();
    // Whether a row is shown or begun, to take the photo's path.
    bool hasRow();

    const StaffProfile& m_profile;
    QWidget* m_form;
    RecordFrame* m_frame;
    QHash<int, QWidget*> m_boxes;
    QHash<int, QLabel*> m_labels;
    QHash<QString, QWidget*> m_byColumn; // lower-case column names
};

} // namespace braidmere
