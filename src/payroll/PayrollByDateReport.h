#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "payroll/PayrollHistory.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>

// Payroll by dates: the paychecks paid in a range of dates or on one day, one a page, with their pay as
// gross or as net and the sum of it at the end.
namespace braidmere::PayrollByDateReport {

inline const QString& kName = screens::DataReport2;

ReportDefinition layout();

// What the report's "Income:" shows and sums: the gross pay, or the net pay.
enum class Pay { Gross, Net };

// The paychecks paid in the range, both days whole, by date paid, then employee, then as entered.
Result<ReportData> rangeRows(const PayrollHistory::DateRange& range, Pay pay);
// The paychecks paid on that day, by employee, then as entered; their pay is the gross.
Result<ReportData> dayRows(QDate day);

} // namespace braidmere::PayrollByDateReport
