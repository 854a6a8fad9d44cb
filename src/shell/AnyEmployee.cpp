#include "shell/AnyEmployee.h"

#include <QSqlQuery>

namespace braidmere {

bool AnyEmployee(QSqlDatabase db) {
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Employees)")) && query.next() &&
           query.value(0).toInt() != 0;
}

} // namespace braidmere
