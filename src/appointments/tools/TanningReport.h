#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>

namespace braidmere {

// "Customer Tanning and Service Records" (DtrTan): one customer's appointments of a day or a range of days,
// both ends included, by day and start (the stored minutes), with the tanning minutes totalled at the end.
// The customer is matched by the name as the book stores it (letter case ignored).
namespace TanningReport {

inline const QString& kName = screens::DtrTan;

ReportDefinition layout();
Result<ReportData> data(const QString& customer, QDate from, QDate to);

} // namespace TanningReport

} // namespace braidmere
