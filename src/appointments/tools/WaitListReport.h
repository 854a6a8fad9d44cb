#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>

namespace braidmere {

// The wait list "Appointment Wait List" (rptWaitAppointments) of a day or a range of days, both ends
// included. The list keeps its dates and times as text: they are read as dates and times here, so
// "3/5/2026", "03/05/2026" and "2026-03-05" are one day and "9:00 am" sorts before "10:00 AM". Rows by
// employee, day and time; days print short ("3/5/26"), as the narrow date column holds them.
namespace WaitListReport {

inline const QString& kName = screens::rptWaitAppointments;

ReportDefinition layout();
Result<ReportData> data(QDate from, QDate to);

} // namespace WaitListReport

} // namespace braidmere
