#pragma once

#include "books/LedgerPosting.h"
#include "core/Result.h"

#include <QtGlobal>

namespace braidmere {

// Inserts one BusinessLedger row for the posting, on the main connection: the deposit in TransactionAmount
// and DepositAmount, the withdrawal in TransactionAmountNeg and WithdrawalAmount, the account type's
// number, name (as stored), ID and credit/debit mark, and the date without a time. A missing account type
// is created; the type and the row are written in one transaction, so a failed posting leaves neither.
// Returns the new row's AccountID, or the reason nothing was posted (a PaymentID that is not a whole
// number, a missing date, an amount beyond kLargestRowAmount, a database error); the caller shows it.
Result<qint64> PostTransaction(const LedgerPosting& posting);

} // namespace braidmere
