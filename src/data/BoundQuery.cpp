#include "data/BoundQuery.h"

#include "core/TypedValues.h"

namespace braidmere {

Result<QSqlQuery> PrepareBound(QSqlDatabase db, const QString& sql, bool forwardOnly) {
    QSqlQuery query(db);
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(sql))
        return Failure{DatabaseErrorText(query.lastError())};
    return query;
}

Result<void> BindAndRun(QSqlQuery& query, const QVariantList& values) {
    for (int i = 0; i < values.size(); ++i) {
        Result<QVariant> stored = braidmere::values::toStored(values[i]);
        if (!stored)
            return Failure{QStringLiteral("Value %1 of the statement: %2").arg(i + 1).arg(stored.error())};
        query.bindValue(i, stored.value());
    }
    if (!query.exec())
        return Failure{DatabaseErrorText(query.lastError())};
    return success();
}

Result<QSqlQuery> RunBound(QSqlDatabase db, const QString& sql, const QVariantList& values,
                           bool forwardOnly) {
    Result<QSqlQuery> query = PrepareBound(std::move(db), sql, forwardOnly);
    if (!query)
        return query;
    if (Result<void> ran = BindAndRun(query.value(), values); !ran)
        return Failure{ran.error()};
    return query;
}

} // namespace braidmere
