#pragma once

#include "books/AccountTypeRecord.h"
#include "books/LedgerPosting.h"
#include "core/Result.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace braidmere {

// Posts business ledger rows one after another inside the caller's transaction, as PostTransaction posts
// one: each account type is looked up (or created) once for all the rows it posts, and its insert is kept
// prepared on the connection. A ticket's Post writes a row per line; preparing the insert and the type's
// look-up again for every line cost it more than the writes themselves.
class LedgerPoster {
public:
    explicit LedgerPoster(QSqlDatabase db);

    // The posting's row, in the caller's transaction (a failure leaves it to the caller to roll back);
    // its AccountID, or why it was refused: what paymentIdOf refuses, or a database error ("The
    // transaction could not be posted: ...", among them the kept totals' refusal of a sum they could not
    // keep exact).
    Result<qint64> post(const LedgerPosting& posting);
    // The posting's PaymentID as a number, or why the posting is refused as it stands (no PaymentID, one
    // that is not a whole number, a missing date, a deposit or withdrawal beyond kLargestRowAmount either
    // way): checked before any transaction is begun.
    static Result<qint64> paymentIdOf(const LedgerPosting& posting);
    // "The transaction could not be posted: <why>", as every failure past those checks reads.
    static Failure notPosted(const QString& why);

private:
    QSqlDatabase m_db;
    QHash<QString, AccountTypeRecord> m_types; // by the name posted under, as typed
};

} // namespace braidmere
