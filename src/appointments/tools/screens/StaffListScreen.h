#pragma once

#include "appointments/tools/screens/EmployeeBrowserScreen.h"
#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace braidmere {

class RecordFrame;

// The book's staff list "Add Employees to Appointment Book": one row of tbl_Personnel per book column,
// kept on the record frame. A blank first or last name is neither stored nor left behind on a move; a
// deleted staff member's appointments stay and come back with the same names. "Add From Database" begins a
// new row and opens the employee browser, whose Enter fills that new row only.
class StaffListScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmEmployeemake2;

    explicit StaffListScreen(QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }
    // The names chosen in the browser go into the new row begun for them; a stored staff member is never
    // renamed from there (the appointments under the old name would leave the book).
    void takeNames(const QString& firstName, const QString& lastName);
    EmployeeBrowserScreen* browser() const { return m_browser; }

    std::array<QLineEdit*, 2> txtFields;
    std::array<QLabel*, 2> lblLabels;
    QLabel* Label3;
    QPushButton* Command1;

private:
    bool namesFilled();
    void addFromDatabase();

    RecordFrame* m_frame;
    QPointer<EmployeeBrowserScreen> m_browser;
};

} // namespace braidmere
