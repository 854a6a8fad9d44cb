#include "shell/PhoneFill.h"

#include <QSqlError>
#include <QSqlQuery>

namespace braidmere {

Result<int> FillBlankPhones(QSqlDatabase db) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE Customers SET Phone = ? WHERE Phone IS NULL OR trim(Phone) = ''"));
    query.addBindValue(QStringLiteral("000-0000"));
    if (!query.exec())
        return Failure{query.lastError().text()};
    return query.numRowsAffected();
}

} // namespace braidmere
