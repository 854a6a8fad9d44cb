/*
 * Finds employees for the employee browser by a case-folded substring match on one of two columns,
 * and lists every employee as key and last name, both in EmployeeID order.
 */
#include "appointments/tools/EmployeeSearch.h"

#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

namespace {

// The column name is spliced into the text with arg, and only the two names FindEmployeeContaining
// allows ever reach it; the typed text stays a bound parameter. `instr(lower(col), lower(?)) > 0`
// is the substring test, and LIMIT 1 keeps the lowest EmployeeID.
QString containing(const QString& column) {
    return QStringLiteral("SELECT EmployeeID FROM Employees WHERE instr(lower(%1), lower(?)) > 0 ORDER BY "
                          "EmployeeID LIMIT 1")
        .arg(column);
}

} // namespace

Result<std::optional<qint64>> FindEmployeeContaining(const QString& column, const QString& typed) {
    // Only the two columns the browser searches; the text is bound, so % and _ are plain characters.
    if (column != QLatin1String("LastName") && column != QLatin1String("EmployeeID1"))
        return Failure{QStringLiteral("Employees cannot be searched by %1.").arg(column)};
    // One text per column, each made once.
    static const QString byLastName = containing(QStringLiteral("LastName"));
    static const QString byId = containing(QStringLiteral("EmployeeID1"));
    Result<QVariant> found =
        ReadValue(GetConnection(), {column == QLatin1String("LastName") ? byLastName : byId, {typed}});
    if (!found)
        return Failure{found.error()};
    // An invalid value is read as no row matching, which becomes an empty key rather than a
    // failure.
    if (!found.value().isValid())
        return std::optional<qint64>();
    return std::optional<qint64>(found.value().toLongLong());
}

Result<QList<ListedEmployee>> EmployeesById() {
    QList<ListedEmployee> employees;
    Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT EmployeeID, ifnull(LastName, '') FROM Employees ORDER BY EmployeeID")},
             [&employees](const DataRow& row) {
                 // ifnull in the query turns a missing last name into empty text, so the pick list
                 // never shows a null.
                 employees.append({row.int64(0), row.text(1)});
             });
    if (!read)
        return Failure{read.error()};
    return employees;
}

} // namespace braidmere
