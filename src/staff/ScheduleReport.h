#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "data/Statement.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <QStringList>

// The schedule report "DataReport5": one block per time-clock period (employee, dates, each weekday's in
// and out time, total hours), over the periods the schedule report screen finds.
namespace braidmere::ScheduleReport {

inline const QString& kName = screens::DataReport5;

ReportDefinition layout();

// The periods lying wholly inside the range (first day on or after `first`, last day on or before `last`),
// by employee: the report's nineteen columns.
const QStringList& RangeColumns();
Statement rangeRows(QDate first, QDate last);
// The periods that begin on the day, by employee: every column of the periods.
Statement dayRows(QDate day);

// The rows of either statement, for the report.
Result<ReportData> data(const Statement& rows);

} // namespace braidmere::ScheduleReport
