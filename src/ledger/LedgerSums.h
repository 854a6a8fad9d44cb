#pragma once

#include "core/Money.h"
#include "core/Result.h"
#include "data/Connections.h"

#include <QSqlDatabase>
#include <QtGlobal>

namespace braidmere {

// What the whole business ledger adds up to: the sums of its deposits (credits) and withdrawals (debits)
// and its number of rows, as the database keeps them beside the rows (one row read, whatever the history).
struct LedgerSums {
    Money credits;
    Money debits;
    qint64 rows = 0;

    Money balance() const { return credits - debits; }

    // On the main connection unless another is given.
    static Result<LedgerSums> read(QSqlDatabase db = GetConnection());
};

} // namespace braidmere
