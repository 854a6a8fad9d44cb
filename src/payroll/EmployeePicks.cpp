/*
 * Reads every employee row once into PickedEmployee values, in EmployeeID order. Both finds then
 * run one case-insensitive substring scan over that list, choosing the searched field through a
 * member pointer.
 */
#include "payroll/EmployeePicks.h"

#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

namespace {

// An empty typed text returns nothing, since every string contains the empty string and would
// match the first employee. Otherwise this returns the first index in list order.
std::optional<int> firstHolding(const QList<PickedEmployee>& employees, const QString& typed,
                                QString PickedEmployee::*field) {
    if (typed.isEmpty())
        return std::nullopt;
    for (int i = 0; i < employees.size(); ++i) {
        if ((employees[i].*field).contains(typed, Qt::CaseInsensitive))
            return i;
    }
    return std::nullopt;
}

} // namespace

Result<QList<PickedEmployee>> EmployeePicks::read() {
    QList<PickedEmployee> employees;
    const Result<void> read = Read(
        GetConnection(),
        {QStringLiteral("SELECT EmployeeID, EmployeeID1, LastName, FirstName, Dependents, PayRate, TypeRate, "
                        "Single, Married FROM Employees ORDER BY EmployeeID")},
        [&](const DataRow& row) {
            // A null EmployeeID1 falls back to the EmployeeID text, so the find by ID still
            // matches. A null Dependents stays empty, telling "never set" apart from "0".
            employees.append({.employeeId = row.text(0),
                              .employeeId1 = row.isNull(1) ? row.text(0) : row.text(1),
                              .lastName = row.text(2),
                              .firstName = row.text(3),
                              .dependents = row.isNull(4) ? QString() : row.text(4),
                              .payRate = values::storedMoney(row.value(5)),
                              .typeRate = row.text(6),
                              .single = row.text(7),
                              .married = row.text(8)});
        });
    // On a failed query, any rows already gathered are discarded and only the failure is returned.
    if (!read)
        return read.failure();
    return employees;
}

std::optional<int> EmployeePicks::findByLastName(const QList<PickedEmployee>& employees,
                                                 const QString& typed) {
    return firstHolding(employees, typed, &PickedEmployee::lastName);
}

// Searches employeeId1, so a row without its own ID text is found by its EmployeeID.
std::optional<int> EmployeePicks::findById(const QList<PickedEmployee>& employees, const QString& typed) {
    return firstHolding(employees, typed, &PickedEmployee::employeeId1);
}

} // namespace braidmere
