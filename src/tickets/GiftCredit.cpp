/*
 * Checks whether a change to a ticket's gift amounts would take back gift credit that its customer
 * has already spent. CheckGiftCreditKept first reads the ticket's stored amounts.
 * GiftCreditTakenBack then works out how much credit the change takes back. Only when some is
 * taken back does it read the customer's balance, and KeepsSpentGiftCredit judges against that
 * balance; each step only reads.
 */
#include "tickets/GiftCredit.h"

#include "core/TypedValues.h"
#include "data/DataAccess.h"

namespace braidmere {

Money GiftBalance(Money issued, Money redeemed, Money carriedOver) {
    // Example: issued 50, redeemed 30 and carried over 5 give a balance of 25.
    return issued - redeemed + carriedOver;
}

Result<std::optional<TicketPrepaid>> ReadTicketPrepaid(QSqlDatabase& db, qint64 ticketId) {
    static const QString sql = QStringLiteral(
        "SELECT CustomerID, CashBalance, PaymentGiftCertificateAMT, PaymentPkgAmt FROM Orders WHERE "
        "TicketID = ?");
    std::optional<TicketPrepaid> found;
    const Result<void> read = Read(db, {sql, {ticketId}}, [&](const DataRow& row) {
        found = TicketPrepaid{row.value(0), values::storedMoney(row.value(1)),
                              values::storedMoney(row.value(2)), values::storedMoney(row.value(3))};
        return false;
    });
    if (!read)
        return Failure{read.error()};
    return found;
}

Result<std::optional<CustomerPrepaid>> ReadCustomerPrepaid(QSqlDatabase& db, const QVariant& customerId) {
    // The LEFT JOIN keeps a customer who has no CustomerTicketTotals row, whose three totals are
    // then read from null columns.
    static const QString sql = QStringLiteral(
        "SELECT c.CompanyName, c.ContactName, c.GiftCardBalance, c.PackageIssuedAmt, t.Redeemed, "
        "t.CarriedOver, t.PackageUsed FROM Customers AS c LEFT JOIN CustomerTicketTotals AS t ON "
        "t.CustomerID = c.CustomerID WHERE c.CustomerID = ?");
    std::optional<CustomerPrepaid> found;
    const Result<void> read = Read(db, {sql, {customerId}}, [&](const DataRow& row) {
        CustomerPrepaid c;
        c.lastName = row.text(0);
        c.firstName = row.text(1);
        c.giftBalance = GiftBalance(values::storedMoney(row.value(2)), values::storedMoney(row.value(4)),
                                    values::storedMoney(row.value(5)));
        // The package balance is the package amount issued less the package amount the tickets
        // used.
        c.packageBalance = values::storedMoney(row.value(3)) - values::storedMoney(row.value(6));
        found = c;
        return false;
    });
    if (!read)
        return Failure{read.error()};
    return found;
}

std::optional<Money> GiftCreditTakenBack(const TicketPrepaid& stored, Money cashBalance, Money giftPaid) {
    // Only credit "B" kept and now taken back is checked here.
    if (cashBalance >= stored.kept)
        return std::nullopt;
    // Worked example: kept 20 now 5 and gift paid 10 now 4 give (5 − 20) − (4 − 10) = −15 + 6 =
    // −9, so 9 of credit is taken back. Had gift paid risen to 30 instead, the result would be −15
    // − 20 = −35.
    const Money change = (cashBalance - stored.kept) - (giftPaid - stored.giftPaid);
    if (!change.isNegative())
        return std::nullopt;
    return change;
}

Result<void> KeepsSpentGiftCredit(const std::optional<CustomerPrepaid>& customer, const QVariant& customerId,
                                  qint64 ticketId, Money takenBack, const QString& refused) {
    if (!customer)
        return success();
    // takenBack is below zero, so it lowers the balance: a balance of 5 with −9 taken back leaves
    // −4, and the refusal names 4 as already spent.
    const Money after = customer->giftBalance + takenBack;
    if (!after.isNegative())
        return success();
    QString name = (customer->firstName.trimmed() + u' ' + customer->lastName.trimmed()).trimmed();
    // With both names blank, the customer's ID stands in the message.
    if (name.isEmpty())
        name = customerId.toString();
    return Failure{QStringLiteral("%1 has already spent %2 of the gift credit kept on ticket %3, which this "
                                  "would take back. %4")
                       .arg(name, (-after).toCurrency())
                       .arg(ticketId)
                       .arg(refused)};
}

Result<void> CheckGiftCreditKept(QSqlDatabase& db, qint64 ticketId, Money cashBalance, Money giftPaid,
                                 const QString& refused) {
    const Result<std::optional<TicketPrepaid>> ticket = ReadTicketPrepaid(db, ticketId);
    if (!ticket)
        return Failure{ticket.error()};
    // With no such ticket there is nothing stored to compare, so the change passes.
    if (!ticket.value())
        return success();
    const std::optional<Money> takenBack = GiftCreditTakenBack(*ticket.value(), cashBalance, giftPaid);
    // The customer is read only once some credit is known to be taken back.
    if (!takenBack)
        return success();
    const Result<std::optional<CustomerPrepaid>> customer =
        ReadCustomerPrepaid(db, ticket.value()->customerId);
    if (!customer)
        return Failure{customer.error()};
    return KeepsSpentGiftCredit(customer.value(), ticket.value()->customerId, ticketId, *takenBack, refused);
}

} // namespace braidmere
