#include "tickets/GiftCredit.h"

#include "core/TypedValues.h"
#include "data/BoundQuery.h"

namespace braidmere {

Money GiftBalance(Money issued, Money redeemed, Money carriedOver) {
    return issued - redeemed + carriedOver;
}

Result<void> CheckGiftCreditKept(QSqlDatabase& db, qint64 ticketId, Money cashBalance, Money giftPaid,
                                 const QString& refused) {
    Result<QSqlQuery> ticket = RunBound(
        db,
        QStringLiteral(
            "SELECT CustomerID, CashBalance, PaymentGiftCertificateAMT FROM Orders WHERE TicketID = ?"),
        {ticketId});
    if (!ticket)
        return Failure{ticket.error()};
    if (!ticket.value().next())
        return success();
    const QVariant customerId = ticket.value().value(0);
    const Money keptBefore = values::storedMoney(ticket.value().value(1));
    const Money paidBefore = values::storedMoney(ticket.value().value(2));
    // Only credit "B" kept and now taken back is checked here; what the ticket pays by gift certificate
    // instead counts with it (paying less gives credit back).
    if (cashBalance >= keptBefore)
        return success();
    const Money change = (cashBalance - keptBefore) - (giftPaid - paidBefore);
    if (!change.isNegative())
        return success();

    Result<QSqlQuery> customer =
        RunBound(db,
                 // The customer's tickets' sums are kept beside them (CustomerTicketTotals): one row, however
                 // many tickets.
                 QStringLiteral(
                     "SELECT c.GiftCardBalance, c.CompanyName, c.ContactName, t.Redeemed, t.CarriedOver FROM "
                     "Customers AS c LEFT JOIN CustomerTicketTotals AS t ON t.CustomerID = c.CustomerID "
                     "WHERE c.CustomerID = ?"),
                 {customerId});
    if (!customer)
        return Failure{customer.error()};
    QSqlQuery& c = customer.value();
    // A ticket of no customer on file: there is no balance to keep.
    if (!c.next())
        return success();
    const Money balance = GiftBalance(values::storedMoney(c.value(0)), values::storedMoney(c.value(3)),
                                      values::storedMoney(c.value(4)));
    const Money after = balance + change;
    if (!after.isNegative())
        return success();
    QString name = (c.value(2).toString().trimmed() + u' ' + c.value(1).toString().trimmed()).trimmed();
    if (name.isEmpty())
        name = customerId.toString();
    return Failure{QStringLiteral("%1 has already spent %2 of the gift credit kept on ticket %3, which this "
                                  "would take back. %4")
                       .arg(name, (-after).toCurrency())
                       .arg(ticketId)
                       .arg(refused)};
}

} // namespace braidmere
