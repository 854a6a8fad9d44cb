/*
 * Walks the distinct customer names of tbl_Appointments in name order for the customer look-up:
 * first, last, next and previous, a name's position, and a case-insensitive search. It also gives
 * the columns and query for one customer's appointments. Each read uses the default connection and
 * returns a Failure on error, or an empty optional when no name matches.
 */
#include "appointments/tools/CustomerLookup.h"

#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

namespace {

// The one name a statement of the look-up reads, through the statement kept prepared: the look-up runs
// the same few on every step.
Result<std::optional<QString>> lookupName(QSqlDatabase db, const QString& sql,
                                          const QVariantList& values = {}) {
    std::optional<QString> name;
    Result<void> read = Read(db, {sql, values}, [&](const DataRow& row) {
        // Only the first row counts, so a statement returning no row gives an empty optional.
        if (!name)
            name = row.text(0);
    });
    if (!read)
        return Failure{read.error()};
    return name;
}

} // namespace

Result<std::optional<QString>> StepBookCustomer(CustomerStep step, const QString& from) {
    QSqlDatabase db = GetConnection();
    switch (step) {
    case CustomerStep::First:
        return lookupName(db, QStringLiteral("SELECT Customer FROM tbl_Appointments WHERE Customer IS NOT "
                                             "NULL ORDER BY Customer LIMIT 1"));
    case CustomerStep::Last:
        return lookupName(db, QStringLiteral("SELECT Customer FROM tbl_Appointments WHERE Customer IS NOT "
                                             "NULL ORDER BY Customer DESC LIMIT 1"));
    // The strict comparison skips every repeat of the current name. A null customer never compares
    // true, so it is never stepped to. Next from the last name gives no name.
    case CustomerStep::Next:
        return lookupName(
            db,
            QStringLiteral(
                "SELECT Customer FROM tbl_Appointments WHERE Customer > ? ORDER BY Customer LIMIT 1"),
            {from});
    case CustomerStep::Previous:
        return lookupName(db,
                          QStringLiteral("SELECT Customer FROM tbl_Appointments WHERE Customer < ? ORDER BY "
                                         "Customer DESC LIMIT 1"),
                          {from});
    }
    // Reached only for a step value outside the four cases, and gives no name.
    return std::optional<QString>();
}

Result<qint64> BookCustomerPosition(const QString& customer) {
    // Counts the distinct names up to and including the given one, so with Ann, Bob and Cal, "Bob"
    // is at position 2. A name not stored gets the count of those before it.
    const Result<QVariant> counted = ReadValue(
        GetConnection(), {QStringLiteral("SELECT count(DISTINCT Customer) FROM tbl_Appointments WHERE "
                                         "Customer IS NOT NULL AND Customer <= ?"),
                          {customer}});
    if (!counted)
        return Failure{counted.error()};
    return counted.value().toLongLong();
}

Result<std::optional<QString>> FindBookCustomer(const QString& typed) {
    // Read in name order on the index, so the first name that holds the text ends the search.
    return lookupName(GetConnection(),
                      QStringLiteral("SELECT Customer FROM tbl_Appointments WHERE Customer IS NOT NULL AND "
                                     "instr(lower(Customer), lower(?)) > 0 ORDER BY Customer LIMIT 1"),
                      {typed});
}

const QStringList& CustomerAppointmentColumns() {
    // Must stay in the select order of CustomerAppointmentsSql, which these columns label one for
    // one.
    static const QStringList columns{QStringLiteral("Customer"), QStringLiteral("Task"),
                                     QStringLiteral("Date"),     QStringLiteral("StartTime"),
                                     QStringLiteral("Length"),   QStringLiteral("TanLength"),
                                     QStringLiteral("Employee"), QStringLiteral("Info")};
    return columns;
}

const QString& CustomerAppointmentsSql() {
    // Written out rather than made from the column names: the look-up's opening reads it first.
    static const QString sql =
        QStringLiteral("SELECT Customer, Task, \"Date\", StartTime, Length, TanLength, Employee, Info FROM "
                       "tbl_Appointments WHERE Customer = ? ORDER BY \"Date\", StartMinutes, \"Index\"");
    return sql;
}

} // namespace braidmere
