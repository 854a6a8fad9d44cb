#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>

#include <optional>

namespace braidmere {

// The first employee, in EmployeeID order, whose column contains the typed text anywhere, compared
// without regard to case: what the employee browser's finds by last name (LastName) and by ID (the text
// column EmployeeID1) look for. No match is an empty key.
Result<std::optional<qint64>> FindEmployeeContaining(const QString& column, const QString& typed);

// An employee as the browser's pick list shows it: the key and the last name.
struct ListedEmployee {
    qint64 employeeId = 0;
    QString lastName;
};
// Every employee, in EmployeeID order.
Result<QList<ListedEmployee>> EmployeesById();

} // namespace braidmere
