#pragma once

#include "core/ScreenNames.h"
#include "payroll/PayrollByDateReport.h"

#include <QWidget>

#include <memory>

namespace Ui {
class PayrollByDateScreen;
}

namespace braidmere {

// Payroll by dates `PayrollByDate`: the paychecks paid in a typed range of dates, with their gross ("Find
// Gross") or net pay ("Find Net"), or on a day clicked in the calendar, shown in the payroll report one
// paycheck a page. It writes nothing.
class PayrollByDateScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::PayrollByDate;

    explicit PayrollByDateScreen(QWidget* parent = nullptr);
    ~PayrollByDateScreen() override;

private:
    void findRange(PayrollByDateReport::Pay pay);
    void findDay(QDate day);
    void showRows(Result<ReportData> rows);

    std::unique_ptr<Ui::PayrollByDateScreen> ui;
};

} // namespace braidmere
