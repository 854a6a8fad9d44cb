/*
 * Sets every empty PettyCash in CashDrawer to 0 with one UPDATE and returns the number of rows it
 * changed.
 */
#include "checkout/CashDrawerDays.h"

#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

Result<int> FillEmptyPettyCash() {
    static const QString fill = QStringLiteral("UPDATE CashDrawer SET PettyCash = 0 WHERE PettyCash IS NULL");
    const Result<Written> update = Write(GetConnection(), {fill});
    if (!update)
        return Failure{update.error()};
    return int(update.value().changed);
}

} // namespace braidmere
