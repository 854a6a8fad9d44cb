/*
 * Posts one ledger entry in its own transaction. The posting's payment ID is checked first, then
 * LedgerPoster writes the row, and the new row's result is returned only after the commit
 * succeeds.
 */
#include "checkout/PostTransaction.h"

#include "checkout/LedgerPoster.h"
#include "core/TransactionScope.h"
#include "data/Connections.h"

namespace braidmere {

namespace {

Failure transactionNotPosted(const QString& why) {
    return Failure{QStringLiteral("The transaction could not be posted: %1").arg(why)};
}

} // namespace

Result<qint64> PostTransaction(const LedgerPosting& posting) {
    // This check runs before any connection or transaction is opened, so a bad payment ID never
    // starts one.
    if (const Result<qint64> checked = LedgerPoster::paymentIdOf(posting); !checked)
        return checked;
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return transactionNotPosted(scope.error());
    const Result<qint64> posted = LedgerPoster(db).post(posting);
    if (!posted)
        return posted;
    if (Result<void> committed = scope.commit(); !committed)
        return transactionNotPosted(committed.error());
    return posted;
}

} // namespace braidmere
