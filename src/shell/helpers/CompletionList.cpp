/*
 * Reads one column's distinct non-empty values and searches them by prefix for completion. read
 * checks the table and column against the record the database itself reports before either name
 * goes into the SQL. Every failure becomes an "Unexpected Error #<number> <description>" message.
 * find walks forward from the last match and remembers where it stopped in m_current.
 */
#include "shell/helpers/CompletionList.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace braidmere {

namespace {

Failure unexpected(const QString& number, const QString& description) {
    return Failure{QStringLiteral("Unexpected Error #%1 %2").arg(number, description)};
}

// The number is the driver's native code, or "0" when it has none. The description is the database
// text, else the driver text, else the fallback.
Failure unexpected(const QSqlError& error, const QString& fallback) {
    const QString number = error.nativeErrorCode().isEmpty() ? QStringLiteral("0") : error.nativeErrorCode();
    QString description = error.databaseText();
    if (description.isEmpty())
        description = error.driverText();
    if (description.isEmpty())
        description = fallback;
    return unexpected(number, description);
}

} // namespace

Result<CompletionList> CompletionList::read(const QSqlDatabase& db, const QString& table,
                                            const QString& field) {
    if (!db.isOpen())
        return unexpected(db.isValid() ? db.lastError() : QSqlError(),
                          QStringLiteral("The database is not open."));

    // Names go into the SQL text, so only names the database itself reports are used. (SQLite would
    // also read an unknown quoted column name as a text constant and "complete" from it.)
    const QSqlRecord columns = db.record(table);
    // An empty record means the driver knows no such table; this and an unknown column are both
    // reported with number 1.
    if (columns.isEmpty())
        return unexpected(QStringLiteral("1"), QStringLiteral("no such table: ") + table);
    const int index = columns.indexOf(field);
    if (index < 0)
        return unexpected(QStringLiteral("1"), QStringLiteral("no such column: ") + field);

    const QSqlDriver* driver = db.driver();
    // The name comes from the record rather than from `field`, so the spelling the database
    // reports is the one escaped. QSqlRecord::indexOf matches names case-insensitively.
    const QString column = driver->escapeIdentifier(columns.fieldName(index), QSqlDriver::FieldName);
    const QString from = driver->escapeIdentifier(table, QSqlDriver::TableName);
    QSqlQuery query(db);
    // The rows are read once, in order, so the query need not keep them for scrolling back.
    query.setForwardOnly(true);
    // arg replaces every %1. NULL and empty values are excluded, and ORDER BY sets the list's
    // order.
    if (!query.exec(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL AND %1 <> '' ORDER BY %1")
                        .arg(column, from)))
        return unexpected(query.lastError(), QStringLiteral("The values could not be read."));
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return CompletionList(std::move(values));
}

std::optional<QString> CompletionList::find(QStringView typed) {
    // With values {"Ann", "Anna", "Bob"}: typing "A" finds Ann at index 0, and "Anna" moves the
    // current value to 1. A later "B" then finds Bob at 2, but a search for "A" from there misses.
    for (qsizetype i = m_current; i < m_values.size(); ++i) {
        if (QStringView(m_values.at(i)).startsWith(typed, Qt::CaseInsensitive)) {
            m_current = i;
            return m_values.at(i);
        }
    }
    // After a miss the next call searches the whole list again.
    m_current = 0;
    return std::nullopt;
}

} // namespace braidmere
