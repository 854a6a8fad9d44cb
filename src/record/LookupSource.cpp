/*
 * Reads a look-up's rows with one SELECT of its key and shown columns, sorted by its order column
 * (the shown column when none is named), into a list of key and shown-text pairs.
 */
#include "record/LookupSource.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"

namespace braidmere {

Result<QList<LookupItem>> ReadLookup(const LookupSource& lookup) {
    const QString order = lookup.orderBy.isEmpty() ? lookup.shown : lookup.orderBy;
    // The key as the last sort term gives rows with equal order values a fixed order.
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %4, %1")
                            .arg(schema::quoted(lookup.key), schema::quoted(lookup.shown),
                                 schema::quoted(lookup.table), schema::quoted(order));
    QList<LookupItem> items;
    const Result<void> read = Read(GetConnection(), {sql}, [&items](const DataRow& row) {
        items.append({row.value(0), row.value(1).toString()});
    });
    if (!read)
        return Failure{read.error()};
    return items;
}

} // namespace braidmere
