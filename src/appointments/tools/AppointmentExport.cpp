#include "appointments/tools/AppointmentExport.h"

#include "core/CsvWriter.h"
#include "core/Dates.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"

namespace braidmere {

Result<qint64> ExportAppointments(const QString& path) {
    Result<QSqlQuery> q = RunBound(
        GetConnection(), QStringLiteral("SELECT Customer, Task, StartTime, \"Date\", Length FROM "
                                        "tbl_Appointments ORDER BY \"Date\", StartMinutes, \"Index\""));
    if (!q)
        return Failure{q.error()};
    CsvWriter csv;
    qint64 written = 0;
    while (q.value().next()) {
        const QVariant stored = q.value().value(3);
        const std::optional<QDate> day = dates::fromIso(stored.toString());
        csv.addRecord({q.value().value(0), q.value().value(1), q.value().value(2),
                       day ? QVariant(dates::toUs(*day)) : stored, q.value().value(4)});
        ++written;
    }
    if (Result<void> done = csv.writeTo(path); !done)
        return Failure{done.error()};
    return written;
}

} // namespace braidmere
