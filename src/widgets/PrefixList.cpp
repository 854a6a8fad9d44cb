#include "widgets/PrefixList.h"

#include "data/BoundQuery.h"
#include "data/Connections.h"

#include <QSqlDriver>
#include <QSqlRecord>

namespace braidmere {

Result<void> PrefixList::setSource(const QString& table, const QString& column) {
    m_sql.clear();
    QSqlDatabase db = GetConnection();
    const QSqlRecord columns = db.record(table);
    const int index = columns.indexOf(column);
    if (columns.isEmpty() || index < 0)
        return Failure{QStringLiteral("The database has no column %1 in %2.").arg(column, table)};
    const QSqlDriver* driver = db.driver();
    const QString name = driver->escapeIdentifier(columns.fieldName(index), QSqlDriver::FieldName);
    // From the typed text on, by the column's own order: one short read that an index serves.
    m_sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 >= ? ORDER BY %1 LIMIT %3")
                .arg(name, driver->escapeIdentifier(table, QSqlDriver::TableName))
                .arg(kListed);
    return success();
}

Result<QStringList> PrefixList::startingWith(const QString& typed) const {
    if (m_sql.isEmpty())
        return QStringList();
    // An empty text, never NULL, so that an empty box lists from the first value.
    Result<QSqlQuery> found =
        RunBound(GetConnection(), m_sql, {typed.isEmpty() ? QStringLiteral("") : typed});
    if (!found)
        return Failure{found.error()};
    QStringList values;
    while (found.value().next()) {
        const QString value = found.value().value(0).toString();
        if (!value.startsWith(typed, Qt::CaseInsensitive))
            break;
        values << value;
    }
    return values;
}

} // namespace braidmere
