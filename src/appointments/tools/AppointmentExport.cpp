/*
 * Reads every appointment in date, start-minute and index order, turns each row into one CSV
 * record while counting it, then writes all the records to the path at once and returns the count.
 * A failed read returns before anything is written.
 */
#include "appointments/tools/AppointmentExport.h"

#include "core/CsvWriter.h"
#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

Result<qint64> ExportAppointments(const QString& path) {
    CsvWriter csv;
    qint64 written = 0;
    Result<void> read = Read(GetConnection(),
                             {QStringLiteral("SELECT Customer, Task, StartTime, \"Date\", Length FROM "
                                             "tbl_Appointments ORDER BY \"Date\", StartMinutes, \"Index\"")},
                             [&](const DataRow& row) {
                                 const QVariant stored = row.value(3);
                                 // A stored date that does not parse as ISO is written exactly as
                                 // stored.
                                 const std::optional<QDate> day = dates::fromIso(stored.toString());
                                 csv.addRecord({row.value(0), row.value(1), row.value(2),
                                                day ? QVariant(dates::toUs(*day)) : stored, row.value(4)});
                                 ++written;
                             });
    if (!read)
        return Failure{read.error()};
    if (Result<void> done = csv.writeTo(path); !done)
        return Failure{done.error()};
    return written;
}

} // namespace braidmere
