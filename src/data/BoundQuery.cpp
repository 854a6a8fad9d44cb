/*
 * Binds values and runs one statement on a given connection, returning the live query or the
 * database's error text.
 */
#include "data/BoundQuery.h"

#include "data/DataAccess.h"

namespace braidmere {

Result<QSqlQuery> RunBound(QSqlDatabase db, const QString& sql, const QVariantList& values,
                           bool forwardOnly) {
    // Values are converted before prepare, so an unstorable value fails without touching the
    // database.
    const Result<QVariantList> stored = StoredValues(values);
    if (!stored)
        return Failure{stored.error()};
    QSqlQuery query(db);
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(sql))
        return Failure{DatabaseErrorText(query.lastError())};
    for (qsizetype i = 0; i < stored.value().size(); ++i)
        query.bindValue(int(i), stored.value()[i]);
    if (!query.exec())
        return Failure{DatabaseErrorText(query.lastError())};
    return query;
}

} // namespace braidmere
