#include "ledger/LedgerSums.h"

#include "core/TypedValues.h"
#include "data/DataAccess.h"

namespace braidmere {

Result<LedgerSums> LedgerSums::read(QSqlDatabase db) {
    static const QString sql = QStringLiteral("SELECT Credits, Debits, RowCount FROM LedgerTotals LIMIT 1");
    LedgerSums sums;
    bool found = false;
    const Result<void> read = Read(db, {sql}, [&](const DataRow& row) {
        sums.credits = values::storedMoney(row.value(0));
        sums.debits = values::storedMoney(row.value(1));
        sums.rows = row.int64(2);
        found = true;
        return false;
    });
    if (!read)
        return Failure{read.error()};
    if (!found)
        return Failure{QStringLiteral("The ledger's totals are missing from the database.")};
    return sums;
}

} // namespace braidmere
