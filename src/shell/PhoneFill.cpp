#include "shell/PhoneFill.h"

#include "data/BoundQuery.h"

namespace braidmere {

Result<int> FillBlankPhones(QSqlDatabase db) {
    const Result<QSqlQuery> query =
        RunBound(db, QStringLiteral("UPDATE Customers SET Phone = ? WHERE Phone IS NULL OR trim(Phone) = ''"),
                 {QStringLiteral("000-0000")});
    if (!query)
        return Failure{query.error()};
    return query.value().numRowsAffected();
}

} // namespace braidmere
