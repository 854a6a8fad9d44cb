#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace braidmere {

// A customer's gift balance as the tickets leave it: the gift total issued, less what the tickets paid by
// gift certificate, plus the change "B" kept on them as gift credit.
Money GiftBalance(Money issued, Money redeemed, Money carriedOver);

// A ticket's prepaid amounts as stored, with its customer.
struct TicketPrepaid {
    QVariant customerId;
    Money kept;        // CashBalance: the change "B" kept as gift credit
    Money giftPaid;    // PaymentGiftCertificateAMT
    Money packagePaid; // PaymentPkgAmt
};
// Nothing when there is no such ticket.
Result<std::optional<TicketPrepaid>> ReadTicketPrepaid(QSqlDatabase& db, qint64 ticketId);

// What a customer holds in prepaid value, read in one row (the tickets' sums are kept beside them,
// CustomerTicketTotals), with the names the refusals give.
struct CustomerPrepaid {
    QString lastName;  // CompanyName
    QString firstName; // ContactName
    Money giftBalance;
    Money packageBalance;
};
// Nothing when there is no such customer.
Result<std::optional<CustomerPrepaid>> ReadCustomerPrepaid(QSqlDatabase& db, const QVariant& customerId);

// What a change to a ticket's gift amounts (the credit "B" kept and the amount paid by gift certificate)
// does to its customer's gift balance when it takes back credit "B" kept: the change (below zero), what
// the ticket pays by gift certificate counted with it (paying less gives credit back). Nothing when it
// takes none back.
std::optional<Money> GiftCreditTakenBack(const TicketPrepaid& stored, Money cashBalance, Money giftPaid);

// Refuses a change that takes back credit "B" kept (takenBack) when the customer has already spent it, that
// is when it would leave the balance below zero; a ticket of no customer on file has no balance to keep.
// The refusal names the customer and the amount spent, then `refused`.
Result<void> KeepsSpentGiftCredit(const std::optional<CustomerPrepaid>& customer, const QVariant& customerId,
                                  qint64 ticketId, Money takenBack, const QString& refused);

// Checks a change to one ticket's gift amounts against its customer's gift balance, in the caller's
// transaction: a change that takes back credit "B" kept is refused when the customer has already spent it
// (GiftCreditTakenBack, KeepsSpentGiftCredit). The refusal ends with `refused` ("The ticket was not
// deleted."); nothing is written.
Result<void> CheckGiftCreditKept(QSqlDatabase& db, qint64 ticketId, Money cashBalance, Money giftPaid,
                                 const QString& refused);

} // namespace braidmere
