#include "shell/AnyEmployee.h"

#include "data/Connections.h"

#include <QSqlQuery>

namespace braidmere {

bool AnyEmployee() {
    QSqlQuery query(GetConnection());
    return query.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Employees)")) && query.next() &&
           query.value(0).toInt() != 0;
}

} // namespace braidmere
