#include "ledger/LedgerSums.h"

#include "core/TypedValues.h"
#include "data/DataAccess.h"

namespace braidmere {

Result<LedgerSums> LedgerSums::read(QSqlDatabase db) {
    static const QString sql = QStringLiteral("SELECT Credits, Debits, RowCount FROM LedgerTotals LIMIT 1");
    LedgerSums sums;
    bool found = false;
    bool exact = true;
    const Result<void> read = Read(db, {sql}, [&](const DataRow& row) {
        // A total kept as anything but a whole number (one that overflowed in an older file became a REAL)
        // is not shown as some other amount.
        const QVariant credits = row.value(0);
        const QVariant debits = row.value(1);
        exact = values::isIntegral(credits) && values::isIntegral(debits);
        sums.credits = values::storedMoney(credits);
        sums.debits = values::storedMoney(debits);
        sums.rows = row.int64(2);
        found = true;
        return false;
    });
    if (!read)
        return Failure{read.error()};
    if (!found)
        return Failure{QStringLiteral("The ledger's totals are missing from the database.")};
    if (!exact)
        return Failure{QStringLiteral("The ledger's totals are beyond what can be added up exactly.")};
    return sums;
}

} // namespace braidmere
