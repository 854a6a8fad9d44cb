#include "checkout/TicketTender.h"

#include "core/TypedValues.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"

#include <array>

namespace braidmere {

namespace {

const QString kColumns = QStringLiteral(
    "CreditCard, Cash, \"Check\", DebitCard, PaymentGiftCertificate, PaymentPkg, CreditCardAMT, CashAMT, "
    "CheckAMT, DebitAMT, PaymentGiftCertificateAMT, PaymentPkgAmt, AmountTendered, Tips, Change, ChangeDue, "
    "CashBalance");

} // namespace

Money& TicketTender::amount(TenderAmount which) {
    switch (which) {
    case TenderAmount::CreditCard:
        return creditCardAmount;
    case TenderAmount::Cash:
        return cashAmount;
    case TenderAmount::Check:
        return checkAmount;
    case TenderAmount::DebitCard:
        return debitAmount;
    case TenderAmount::GiftCertificate:
        return giftCertificateAmount;
    case TenderAmount::Package:
        return packageAmount;
    case TenderAmount::Tendered:
        return tendered;
    case TenderAmount::Tips:
        return tips;
    case TenderAmount::Change:
        return change;
    case TenderAmount::ChangeDue:
        return changeDue;
    case TenderAmount::CashBalance:
        break;
    }
    return cashBalance;
}

Money TicketTender::tenderTotal() const {
    return creditCardAmount + cashAmount + checkAmount + debitAmount + giftCertificateAmount + packageAmount;
}

TicketChange TicketTender::settle(Money allTotal) {
    const TicketChange settled = TicketChange::compute(allTotal, tendered, tips);
    change = settled.change;
    changeDue = settled.changeDue;
    return settled;
}

Result<TicketTender> TicketTender::load(qint64 ticketId) {
    Result<QSqlQuery> query =
        RunBound(GetConnection(), QStringLiteral("SELECT %1 FROM Orders WHERE TicketID = ?").arg(kColumns),
                 {ticketId});
    if (!query)
        return Failure{query.error()};
    QSqlQuery& q = query.value();
    if (!q.next())
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    TicketTender t;
    std::array<QString*, 6> words{&t.creditCard,      &t.cash,   &t.check, &t.debitCard,
                                  &t.giftCertificate, &t.package};
    for (int i = 0; i < 6; ++i)
        *words[size_t(i)] = q.value(i).toString();
    std::array<Money*, 11> amounts{
        &t.creditCardAmount, &t.cashAmount, &t.checkAmount, &t.debitAmount, &t.giftCertificateAmount,
        &t.packageAmount,    &t.tendered,   &t.tips,        &t.change,      &t.changeDue,
        &t.cashBalance};
    for (int i = 0; i < 11; ++i)
        *amounts[size_t(i)] = values::storedMoney(q.value(6 + i));
    return t;
}

Result<std::optional<TicketSale>> TicketSaleOf(qint64 ticketId) {
    Result<QSqlQuery> query =
        RunBound(GetConnection(),
                 QStringLiteral(
                     "SELECT AllTotal, SubTotal, EmployeeID1, StoredBalance FROM Orders WHERE TicketID = ?"),
                 {ticketId});
    if (!query)
        return Failure{query.error()};
    QSqlQuery& q = query.value();
    if (!q.next())
        return std::optional<TicketSale>();
    return std::optional<TicketSale>(TicketSale{values::storedMoney(q.value(0)),
                                                values::storedMoney(q.value(1)), q.value(2).toString(),
                                                values::storedMoney(q.value(3))});
}

Result<void> TicketTender::store(qint64 ticketId) const {
    QStringList sets;
    for (const QString& column : kColumns.split(QStringLiteral(", ")))
        sets << column + QStringLiteral(" = ?");
    // An unused tender keeps an empty word, as the boxes show it.
    Result<QSqlQuery> update = RunBound(
        GetConnection(),
        QStringLiteral("UPDATE Orders SET %1 WHERE TicketID = ?").arg(sets.join(QStringLiteral(", "))),
        {creditCard, cash, check, debitCard, giftCertificate, package, creditCardAmount.units(),
         cashAmount.units(), checkAmount.units(), debitAmount.units(), giftCertificateAmount.units(),
         packageAmount.units(), tendered.units(), tips.units(), change.units(), changeDue.units(),
         cashBalance.units(), ticketId});
    if (!update)
        return Failure{update.error()};
    if (update.value().numRowsAffected() != 1)
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    return success();
}

Result<Money> ChangeForBalance(const TicketChange& change) {
    if (change.changeDue <= Money())
        return Failure{
            QStringLiteral("There is no change to keep on the customer's balance: the change less the "
                           "tip is %1.")
                .arg(change.changeDue.toCurrency())};
    return change.changeDue;
}

Result<void> CloseTicket(qint64 ticketId) {
    Result<QSqlQuery> update = RunBound(
        GetConnection(), QStringLiteral("UPDATE Orders SET Memo = 'Closed' WHERE TicketID = ?"), {ticketId});
    if (!update)
        return Failure{update.error()};
    if (update.value().numRowsAffected() != 1)
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    return success();
}

} // namespace braidmere
