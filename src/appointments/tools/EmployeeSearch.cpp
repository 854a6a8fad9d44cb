#include "appointments/tools/EmployeeSearch.h"

#include "data/BoundQuery.h"

namespace braidmere {

Result<std::optional<qint64>> FindEmployeeContaining(QSqlDatabase db, const QString& column,
                                                     const QString& typed) {
    // Only the two columns the browser searches; the text is bound, so % and _ are plain characters.
    if (column != QLatin1String("LastName") && column != QLatin1String("EmployeeID1"))
        return Failure{QStringLiteral("Employees cannot be searched by %1.").arg(column)};
    Result<QSqlQuery> q = RunBound(db,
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

} // namespace braidmere
