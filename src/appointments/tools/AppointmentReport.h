#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>

#include <optional>

namespace braidmere {

// The appointment report "Appointment Book" (DataReport8): the appointments of a day or a range of days,
// both ends included, one card per appointment with its memo and flags. Every staff member's rows come
// by staff member, day and start; one staff member's by day and start. Starts order by the stored
// minutes, so "9:00 am" comes before "10:00 am".
namespace AppointmentReport {

inline const QString& kName = screens::DataReport8;

ReportDefinition layout();
// `employee`: the book name of one staff member; nothing for every staff member.
Result<ReportData> data(QDate from, QDate to, const std::optional<QString>& employee);

} // namespace AppointmentReport

} // namespace braidmere
