#include "widgets/CompletionList.h"

#include "core/DatabaseError.h"
#include "data/DataAccess.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

namespace braidmere {

namespace {

Failure unexpected(const QString& number, const QString& description) {
    return Failure{QStringLiteral("Unexpected Error #%1 %2").arg(number, description)};
}

// A connection that holds no error (one never opened) is described by the fallback.
Failure unexpected(const QSqlError& error, const QString& fallback) {
    const QString number = error.nativeErrorCode().isEmpty() ? QStringLiteral("0") : error.nativeErrorCode();
    return unexpected(number, error.type() == QSqlError::NoError ? fallback : DatabaseErrorText(error));
}

} // namespace

Result<CompletionList> CompletionList::open(const QSqlDatabase& db, const QString& table,
                                            const QString& field) {
    if (!db.isOpen())
        return unexpected(db.isValid() ? db.lastError() : QSqlError(),
                          QStringLiteral("The database is not open."));

    // Names go into the SQL text, so only names the database itself reports are used. (SQLite would
    // also read an unknown quoted column name as a text constant and "complete" from it.)
    const QSqlRecord columns = db.record(table);
    if (columns.isEmpty())
        return unexpected(QStringLiteral("1"), QStringLiteral("no such table: ") + table);
    const int index = columns.indexOf(field);
    if (index < 0)
        return unexpected(QStringLiteral("1"), QStringLiteral("no such column: ") + field);

    const QSqlDriver* driver = db.driver();
    const QString column = driver->escapeIdentifier(columns.fieldName(index), QSqlDriver::FieldName);
    const QString from = driver->escapeIdentifier(table, QSqlDriver::TableName);
    CompletionList list;
    list.m_db = db;
    // The values from the typed text (and from the value found last) up to the first one past every value
    // that starts with it: one range of the column's index, compared as the column compares; of equal
    // values the one stored first.
    list.m_sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 >= ? AND %1 >= ? AND %1 < ? ORDER BY %1, rowid LIMIT 1")
            .arg(column, from);
    return list;
}

std::optional<QString> CompletionList::find(QStringView typed) {
    if (m_sql.isEmpty() || typed.isEmpty())
        return std::nullopt;
    const QString prefix = typed.toString();
    // After every text that starts with the prefix: the highest character there is.
    const QString past = prefix + QChar(0xDBFF) + QChar(0xDFFF);
    std::optional<QString> found;
    const Result<void> read =
        Read(m_db, {m_sql, {prefix, m_last.value_or(prefix), past}}, EachRow([&found](const DataRow& row) {
                 found = row.value(0).toString();
                 return false;
             }));
    m_last = read ? found : std::nullopt;
    return m_last;
}

} // namespace braidmere
