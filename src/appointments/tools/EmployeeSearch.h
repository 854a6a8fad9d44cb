#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace braidmere {

// The first employee, in EmployeeID order, whose column contains the typed text anywhere, compared
// without regard to case: what the employee browser's finds by last name (LastName) and by ID (the text
// column EmployeeID1) look for. No match is an empty key.
Result<std::optional<qint64>> FindEmployeeContaining(QSqlDatabase db, const QString& column,
                                                     const QString& typed);

} // namespace braidmere
