#pragma once

#include "core/Result.h"

#include <QString>

namespace braidmere {

// Writes every appointment as comma-separated text, one line each, no heading: Customer, Service (the
// task), StartTime as stored, Date as M/d/yyyy and Length in plain digits, by date and start. The file is
// the whole export or, on a failure, what it was before. How many appointments were written.
Result<qint64> ExportAppointments(const QString& path);

} // namespace braidmere
