#include "data/BoundQuery.h"

namespace braidmere {

QString DatabaseErrorText(const QSqlError& error) {
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

Result<QSqlQuery> RunBound(QSqlDatabase db, const QString& sql, const QVariantList& values,
                           bool forwardOnly) {
    QSqlQuery query(db);
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(sql))
        return Failure{DatabaseErrorText(query.lastError())};
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return Failure{DatabaseErrorText(query.lastError())};
    return query;
}

} // namespace braidmere
