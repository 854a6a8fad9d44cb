#include "appointments/tools/CustomerLookup.h"

#include "data/BoundQuery.h"

namespace braidmere {

namespace {

Result<std::optional<QString>> firstOf(Result<QSqlQuery> q) {
    if (!q)
        return Failure{q.error()};
    if (!q.value().next())
        return std::optional<QString>();
    return std::optional<QString>(q.value().value(0).toString());
}

} // namespace

Result<std::optional<QString>> StepBookCustomer(QSqlDatabase db, CustomerStep step, const QString& from) {
    switch (step) {
    case CustomerStep::First:
        return firstOf(
            RunBound(db, QStringLiteral("SELECT Customer FROM tbl_Appointments WHERE Customer IS NOT "
                                        "NULL ORDER BY Customer LIMIT 1")));
    case CustomerStep::Last:
        return firstOf(
            RunBound(db, QStringLiteral("SELECT Customer FROM tbl_Appointments WHERE Customer IS NOT "
                                        "NULL ORDER BY Customer DESC LIMIT 1")));
    case CustomerStep::Next:
        return firstOf(RunBound(
            db,
            QStringLiteral(
                "SELECT Customer FROM tbl_Appointments WHERE Customer > ? ORDER BY Customer LIMIT 1"),
            {from}));
    case CustomerStep::Previous:
        return firstOf(
            RunBound(db,
                     QStringLiteral("SELECT Customer FROM tbl_Appointments WHERE Customer < ? ORDER BY "
                                    "Customer DESC LIMIT 1"),
                     {from}));
    }
    return std::optional<QString>();
}

Result<std::optional<QString>> FindBookCustomer(QSqlDatabase db, const QString& typed) {
    // Read in name order on the index, so the first name that holds the text ends the search.
    return firstOf(
        RunBound(db,
                 QStringLiteral("SELECT Customer FROM tbl_Appointments WHERE Customer IS NOT NULL AND "
                                "instr(lower(Customer), lower(?)) > 0 ORDER BY Customer LIMIT 1"),
                 {typed}));
}

QString CustomerAppointmentsSql() {
    return QStringLiteral(
        "SELECT Customer, Task, \"Date\", StartTime, Length, TanLength, Employee, Info FROM "
        "tbl_Appointments WHERE Customer = ? ORDER BY \"Date\", StartMinutes, \"Index\"");
}

} // namespace braidmere
