#include "checkout/CashDrawerDays.h"

#include "data/BoundQuery.h"
#include "data/Connections.h"

namespace braidmere {

Result<int> FillEmptyPettyCash() {
    Result<QSqlQuery> update = RunBound(
        GetConnection(), QStringLiteral("UPDATE CashDrawer SET PettyCash = 0 WHERE PettyCash IS NULL"));
    if (!update)
        return Failure{update.error()};
    return update.value().numRowsAffected();
}

} // namespace braidmere
