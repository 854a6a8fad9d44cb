#include "record/LookupSource.h"

#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "data/Schema.h"

namespace braidmere {

Result<QList<LookupItem>> ReadLookup(const LookupSource& lookup) {
    const QString order = lookup.orderBy.isEmpty() ? lookup.shown : lookup.orderBy;
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %4, %1")
                            .arg(schema::quoted(lookup.key), schema::quoted(lookup.shown),
                                 schema::quoted(lookup.table), schema::quoted(order));
    Result<QSqlQuery> query = RunBound(GetConnection(), sql);
    if (!query)
        return Failure{query.error()};
    QList<LookupItem> items;
    while (query.value().next())
        items.append({query.value().value(0), query.value().value(1).toString()});
    return items;
}

} // namespace braidmere
