#pragma once

#include "core/ScreenNames.h"

#include <QDialog>

#include <optional>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace braidmere {

class DateRangeBoxes;

// The appointments of a day clicked in the calendar, or of a range typed in the two date boxes and
// "Find", printed in the appointment report. Two screens in one: "Find Appointments by date"
// (Frmapptsbydate) prints every staff member's appointments, "Appts By Date" (appsbydate) those of the
// staff member chosen in its list. A range needs both dates, each a real date; the calendar goes back to
// today whenever the window becomes active. Nothing here writes.
class AppointmentsByDateScreen : public QDialog {
    Q_OBJECT
public:
    static inline const QString& kAllStaffName = screens::Frmapptsbydate;
    static inline const QString& kOneStaffName = screens::appsbydate;
    enum class Staff { All, One };

    explicit AppointmentsByDateScreen(Staff staff, QWidget* parent = nullptr);

    QCalendarWidget* MonthView2;
    QLineEdit* Txtfields48;
    QLineEdit* Txtfields49;
    QPushButton* Command7;
    QPushButton* Command8;
    QLabel* LblDate;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label6;
    QListWidget* LstEmp = nullptr; // "Appts By Date" only
    QLabel* LblEmp = nullptr;
    QLabel* Label2 = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void jumpToToday();
    void findRange();
    void report(QDate from, QDate to);
    // Whose appointments: nothing for every staff member; the chosen entry's text (empty when none is
    // chosen) for one.
    std::optional<QString> employee() const;

    Staff m_staff;
    DateRangeBoxes* m_range;
};

} // namespace braidmere
