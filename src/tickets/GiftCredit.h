#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

namespace braidmere {

// A customer's gift balance as the tickets leave it: the gift total issued, less what the tickets paid by
// gift certificate, plus the change "B" kept on them as gift credit.
Money GiftBalance(Money issued, Money redeemed, Money carriedOver);

// Checks a change to one ticket's gift amounts (the credit "B" kept, CashBalance, and the amount paid by
// gift certificate, PaymentGiftCertificateAMT) against its customer's gift balance, in the caller's
// transaction: a change that takes back credit "B" kept is refused when the customer has already spent
// it, that is when the change, what the ticket pays by gift certificate counted with it, would leave the
// balance below zero. The refusal names the
// customer and the amount spent, then `refused` ("The ticket was not deleted."); nothing is written.
Result<void> CheckGiftCreditKept(QSqlDatabase& db, qint64 ticketId, Money cashBalance, Money giftPaid,
                                 const QString& refused);

} // namespace braidmere
