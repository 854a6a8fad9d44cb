/*
 * Runs one EXISTS query on the main connection, which yields 1 when Employees holds any row.
 */
#include "shell/AnyEmployee.h"

#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

bool AnyEmployee() {
    const Result<QVariant> any =
        ReadValue(GetConnection(), {QStringLiteral("SELECT EXISTS (SELECT 1 FROM Employees)")});
    return any && any.value().toInt() != 0;
}

} // namespace braidmere
