/*
 * Serves the check register's source over Echeck, reads one check by its hidden row key into the
 * StoredCheck its Post uses, and names the table, key and ledgerid column through which a ledger
 * re-post links the check.
 */
#include "ledger/CheckRecords.h"

#include "core/Dates.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"

namespace braidmere {

RecordSource CheckRecords::source(const QStringList& columns) {
    return {.table = QStringLiteral("Echeck"),
            .key = QLatin1String(schema::kHiddenKey),
            .columns = columns,
            .order = {{QStringLiteral("AccountNumber")}}};
}

Result<std::optional<StoredCheck>> CheckRecords::read(qint64 rowKey) {
    std::optional<StoredCheck> check;
    static const QString sql =
        QStringLiteral("SELECT \"Check\", Memo, Amount, \"Date\", ledgerid FROM Echeck WHERE RowKey = ?");
    // Each matching row overwrites check. With no row for the key, check stays empty and the
    // result is a success holding nothing.
    const Result<void> read = Read(GetConnection(), {sql, {rowKey}}, [&](const DataRow& row) {
        // A NULL amount becomes nothing rather than zero, and a NULL ledgerid becomes 0, the
        // not-posted mark.
        check = StoredCheck{.rowKey = rowKey,
                            .checkNumber = row.text(0),
                            .memo = row.text(1),
                            .amount = row.isNull(2) ? std::nullopt
                                                    : std::optional<Money>(values::storedMoney(row.value(2))),
                            .date = dates::fromIso(row.text(3)),
                            .ledgerId = row.isNull(4) ? 0 : row.int64(4)};
    });
    if (!read)
        return read.failure();
    return check;
}

LedgerItem CheckRecords::ledgerItem(qint64 rowKey) {
    return {.table = QStringLiteral("Echeck"),
            .key = QLatin1String(schema::kHiddenKey),
            .id = rowKey,
            .ledgerColumn = QStringLiteral("ledgerid")};
}

} // namespace braidmere
