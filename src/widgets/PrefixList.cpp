#include "widgets/PrefixList.h"

#include "data/Connections.h"
#include "data/DataAccess.h"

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
    QStringList values;
    const Result<void> read = Read(GetConnection(), {m_sql, {typed.isEmpty() ? QStringLiteral("") : typed}},
                                   EachRow([&values, &typed](const DataRow& row) {
                                       const QString value = row.value(0).toString();
                                       if (!value.startsWith(typed, Qt::CaseInsensitive))
                                           return false;
                                       values << value;
                                       return true;
                                   }));
    if (!read)
        return Failure{read.error()};
    return values;
}

} // namespace braidmere
