#pragma once

#include "core/ScreenNames.h"
#include "payroll/PayrollByDateReport.h"

#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

namespace braidmere {

// Payroll by dates `PayrollByDate`: the paychecks paid in a typed range of dates, with their gross ("Find
// Gross") or net pay ("Find Net"), or on a day clicked in the calendar, shown in the payroll report one
// paycheck a page. It writes nothing.
class PayrollByDateScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::PayrollByDate;

    explicit PayrollByDateScreen(QWidget* parent = nullptr);

    QCalendarWidget* MonthView2;
    QLineEdit* Txtfields48;
    QLineEdit* Txtfields49;
    QPushButton* Command1; // Find Gross
    QPushButton* Command7; // Find Net
    QPushButton* Command8; // Clear

private:
    void findRange(PayrollByDateReport::Pay pay);
    void findDay(QDate day);
    void showRows(Result<ReportData> rows);
};

} // namespace braidmere
