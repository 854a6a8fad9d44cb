#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace braidmere {

class RecordFrame;
class StaffListScreen;

// The employee browser "Add Employee to Appt Screen", opened by the staff list: the Employees table shown
// read-only (pay rate and dependents are payroll's, not the book's), found by last name or by ID or picked
// from the list, and Enter hands the employee's names to the staff list's new row.
class EmployeeBrowserScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Frmemployeesdot;

    explicit EmployeeBrowserScreen(StaffListScreen& staffList);

    void load() override;
    RecordFrame& frame() { return *m_frame; }

    // The bound boxes by their index in the Txtfields array.
    QMap<int, QLineEdit*> Txtfields;
    QLineEdit* Text1;
    QComboBox* DataCombo1;
    QToolButton* bttnFind;
    QToolButton* Command3;
    QPushButton* Command1;
    QPushButton* Command2;

private:
    void find(const QString& column, const QString& prompt, const QString& notFound);
    void comboChosen(int index);
    void enter();
    void fillCombo();

    StaffListScreen& m_staffList;
    RecordFrame* m_frame;
};

} // namespace braidmere
