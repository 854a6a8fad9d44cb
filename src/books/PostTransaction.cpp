/*
 * Posts a single ledger row on its own. The PaymentID is checked first, then LedgerPoster writes
 * inside one transaction that is committed only after the insert succeeds.
 */
#include "books/PostTransaction.h"

#include "books/LedgerPoster.h"
#include "data/Connections.h"
#include "data/TransactionScope.h"

namespace braidmere {

Result<qint64> PostTransaction(const LedgerPosting& posting) {
    // A malformed PaymentID is refused before any transaction or lock is taken.
    if (const Result<qint64> checked = LedgerPoster::paymentIdOf(posting); !checked)
        return checked;
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return LedgerPoster::notPosted(scope.error());
    const Result<qint64> posted = LedgerPoster(db).post(posting);
    if (!posted)
        return posted;
    if (Result<void> committed = scope.commit(); !committed)
        return LedgerPoster::notPosted(committed.error());
    return posted;
}

} // namespace braidmere
