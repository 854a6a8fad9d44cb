#include "appointments/tools/EmployeeSearch.h"

#include "data/BoundQuery.h"
#include "data/Connections.h"

namespace braidmere {

Result<std::optional<qint64>> FindEmployeeContaining(const QString& column, const QString& typed) {
    // Only the two columns the browser searches; the text is bound, so % and _ are plain characters.
    if (column != QLatin1String("LastName") && column != QLatin1String("EmployeeID1"))
        return Failure{QStringLiteral("Employees cannot be searched by %1.").arg(column)};
    Result<QSqlQuery> q = RunBound(GetConnection(),
                                   QStringLiteral("SELECT EmployeeID FROM Employees WHERE instr(lower(%1), "
                                                  "lower(?)) > 0 ORDER BY EmployeeID LIMIT 1")
                                       .arg(column),
                                   {typed});
    if (!q)
        return Failure{q.error()};
    if (!q.value().next())
        return std::optional<qint64>();
    return std::optional<qint64>(q.value().value(0).toLongLong());
}

Result<QList<ListedEmployee>> EmployeesById() {
    Result<QSqlQuery> q = RunBound(
        GetConnection(),
        QStringLiteral("SELECT EmployeeID, ifnull(LastName, '') FROM Employees ORDER BY EmployeeID"));
    if (!q)
        return Failure{q.error()};
    QList<ListedEmployee> employees;
    while (q.value().next())
        employees.append({q.value().value(0).toLongLong(), q.value().value(1).toString()});
    return employees;
}

} // namespace braidmere
