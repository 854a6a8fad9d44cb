/*
 * Three small lookups on a connection and table the caller names. Table and column names go
 * through schema::quoted, while the searched text and the key are bound as values. A database
 * failure comes back as the Result's error, never as an empty answer.
 */
#include "catalogue/KeyedFinds.h"

#include "data/DataAccess.h"
#include "data/Schema.h"

namespace braidmere {

using schema::quoted;

Result<std::optional<QVariant>> FindFirstContaining(QSqlDatabase db, const QString& table, const QString& key,
                                                    const QString& column, const QString& text,
                                                    const QString& orderBy) {
    // An empty text returns nothing without touching the database.
    if (text.isEmpty())
        return std::optional<QVariant>();
    // lower() on both sides: the match ignores case beyond the ASCII letters too. A person finds again and
    // again: the statement is kept prepared on the connection.
    std::optional<QVariant> first;
    const Result<void> read =
        Read(db,
             {QStringLiteral("SELECT %1 FROM %2 WHERE instr(lower(%3), lower(?)) > 0 ORDER BY %4, %1 LIMIT 1")
                  .arg(quoted(key), quoted(table), quoted(column), quoted(orderBy)),
              {text}},
             [&first](const DataRow& row) { first = row.value(0); });
    if (!read)
        return Failure{read.error()};
    // This is empty when no row matched, or the first match's key value otherwise.
    return first;
}

Result<qint64> CountStoredRows(QSqlDatabase db, const QString& table) {
    const Result<QVariant> counted =
        ReadValue(db, {QStringLiteral("SELECT count(*) FROM %1").arg(quoted(table))});
    if (!counted)
        return Failure{counted.error()};
    // count(*) always yields one row, so an empty table gives 0 rather than a missing value.
    return counted.value().toLongLong();
}

Result<bool> HasRowWithKey(QSqlDatabase db, const QString& table, const QString& key, const QVariant& id) {
    const Result<QVariant> found = ReadValue(
        db, {QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(quoted(table), quoted(key)), {id}});
    if (!found)
        return Failure{found.error()};
    // A matching row's 1 reads as valid; an invalid value is taken to mean no row came back.
    return found.value().isValid();
}

} // namespace braidmere
