/*
 * Gives the account-type screen its record source, and copies a saved type's name, number and side
 * into the ledger rows that carry its key. The caller's connection is used as is, so the rewrite
 * belongs to whatever transaction the caller has open.
 */
#include "ledger/AccountTypeRecords.h"

#include "data/DataAccess.h"

namespace braidmere {

RecordSource AccountTypeRecords::source() {
    return {.table = QStringLiteral("AccountType"),
            .key = QStringLiteral("AccountTypeID"),
            .columns = {QStringLiteral("AccountType"), QStringLiteral("AccountNumber"),
                        QStringLiteral("CreditDebit")},
            .order = {{QStringLiteral("AccountType")}}};
}

Result<void> AccountTypeRecords::rewriteLedgerRows(QSqlDatabase db, const QVariant& accountTypeId) {
    static const QString read = QStringLiteral(
        "SELECT AccountType, AccountNumber, CreditDebit FROM AccountType WHERE AccountTypeID = ?");
    // The names compare as written: a name retyped in other letters reaches the ledger too.
    static const QString rewrite = QStringLiteral("UPDATE BusinessLedger SET AccountType = ?, AccountNumber "
                                                  "= ?, creditdebit = ? WHERE AccountTypeID = ? AND "
                                                  "(AccountType IS NOT ? COLLATE BINARY OR AccountNumber IS "
                                                  "NOT ? OR creditdebit IS NOT ? COLLATE BINARY)");
    Result<RowSet> type = ReadAll(db, {read, {accountTypeId}});
    if (!type)
        return Failure{type.error()};
    // A key with no type row, for example one already deleted, writes nothing and succeeds.
    if (type.value().rows() == 0)
        return success();
    const RowSet& row = type.value();
    // The parameters are the new name, number and side, then the key, then the same three again
    // for the IS NOT tests. IS NOT treats NULL as a value, so a null field against a stored one
    // counts as a change.
    if (Result<Written> written =
            Write(db, {rewrite,
                       {row.value(0, 0), row.value(0, 1), row.value(0, 2), accountTypeId, row.value(0, 0),
                        row.value(0, 1), row.value(0, 2)}});
        !written)
        return Failure{written.error()};
    return success();
}

} // namespace braidmere
