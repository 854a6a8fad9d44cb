#include "tickets/TicketPanel.h"

#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "tickets/TicketLine.h"

namespace braidmere {

namespace {

constexpr qint64 kHundredPercent = 100 * TicketLine::kPercentScale;

// An amount price x quantity x (1 - discount), kept exact over kQuantityScale x kHundredPercent.
bool addUntaxed(__int128& sum, Money price, const TicketLine& line) {
    __int128 amount = 0;
    return !__builtin_mul_overflow(__int128(price.units()), __int128(line.quantity), &amount) &&
           !__builtin_mul_overflow(amount, __int128(kHundredPercent - line.discount), &amount) &&
           !__builtin_add_overflow(sum, amount, &sum);
}

Money rounded(__int128 sum) {
    return Money::fromUnits(
        divideRounded(sum, __int128(TicketLine::kQuantityScale) * kHundredPercent, Rounding::HalfEven));
}

// As the boxes show them: in cents.
Money shownDifference(Money total, Money subTotal) {
    return total.roundedToCents(Rounding::HalfAwayFromZero) -
           subTotal.roundedToCents(Rounding::HalfAwayFromZero);
}

Money storedMoney(const QVariant& value) {
    return value.isNull() ? Money() : Money::fromUnits(value.toLongLong());
}

} // namespace

Result<TicketPanel> TicketPanel::load(qint64 ticketId) {
    QSqlDatabase db = GetConnection();
    Result<QSqlQuery> ticket = RunBound(
        db, QStringLiteral("SELECT RetailTotal, ServiceTotal, WholesaleTotal FROM Orders WHERE TicketID = ?"),
        {ticketId});
    if (!ticket)
        return Failure{ticket.error()};
    if (!ticket.value().next())
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    TicketPanel panel;
    panel.productTotal = storedMoney(ticket.value().value(0));
    panel.serviceTotal = storedMoney(ticket.value().value(1));
    panel.backBarTotal = storedMoney(ticket.value().value(2));

    __int128 product = 0;
    __int128 service = 0;
    __int128 backBar = 0;
    for (const auto& [table, kind] :
         {std::pair{QStringLiteral("OrderDetails"), TicketLine::Kind::Product},
          std::pair{QStringLiteral("OrderDetails2"), TicketLine::Kind::Service}}) {
        Result<QSqlQuery> lines =
            RunBound(db,
                     QStringLiteral("SELECT SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
                                    "CitySalesTax, CountySalesTax FROM %1 WHERE TicketID = ?")
                         .arg(table),
                     {ticketId});
        if (!lines)
            return Failure{lines.error()};
        while (lines.value().next()) {
            const Result<TicketLine> line = TicketLine::fromRecord(lines.value().record(), kind);
            if (!line)
                return Failure{line.error()};
            const TicketLine& l = line.value();
            const bool isProduct = kind == TicketLine::Kind::Product;
            (isProduct ? panel.productLines : panel.serviceLines) += 1;
            if (!addUntaxed(isProduct ? product : service, l.salesPrice, l) ||
                !addUntaxed(backBar, l.wholesalePrice, l))
                return Failure{QStringLiteral("The ticket's amounts are too large to total.")};
        }
    }
    panel.productSubTotal = rounded(product);
    panel.serviceSubTotal = rounded(service);
    panel.backBarSubTotal = rounded(backBar);
    panel.productTax = shownDifference(panel.productTotal, panel.productSubTotal);
    panel.serviceTax = shownDifference(panel.serviceTotal, panel.serviceSubTotal);
    panel.backBarTax = shownDifference(panel.backBarTotal, panel.backBarSubTotal);
    return panel;
}

TicketChange TicketChange::compute(Money allTotal, Money tendered, Money tips) {
    TicketChange result;
    const Money owed = allTotal - tendered;
    result.change = owed.isNegative() ? -owed : Money();
    result.tips = tips;
    result.changeDue = result.change - tips;
    result.shortPayment = tendered < allTotal;
    return result;
}

Result<void> StoreTicketChange(qint64 ticketId, const TicketChange& change) {
    Result<QSqlQuery> update =
        RunBound(GetConnection(),
                 QStringLiteral("UPDATE Orders SET Change = ?, Tips = ?, ChangeDue = ? WHERE TicketID = ?"),
                 {change.change.units(), change.tips.units(), change.changeDue.units(), ticketId});
    if (!update)
        return Failure{update.error()};
    if (update.value().numRowsAffected() != 1)
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    return success();
}

Result<TicketChange> RecomputeTicketChange(qint64 ticketId) {
    Result<QSqlQuery> ticket = RunBound(
        GetConnection(),
        QStringLiteral("SELECT AllTotal, AmountTendered, Tips FROM Orders WHERE TicketID = ?"), {ticketId});
    if (!ticket)
        return Failure{ticket.error()};
    if (!ticket.value().next())
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    const QSqlQuery& q = ticket.value();
    const TicketChange change =
        TicketChange::compute(storedMoney(q.value(0)), storedMoney(q.value(1)), storedMoney(q.value(2)));
    if (Result<void> stored = StoreTicketChange(ticketId, change); !stored)
        return Failure{stored.error()};
    return change;
}

int PaymentOptionFor(const QString& creditCard, const QString& check, const QString& cash,
                     const QString& giftCertificate) {
    if (!creditCard.isEmpty())
        return 0;
    if (!check.isEmpty())
        return 2;
    if (!cash.isEmpty())
        return 1;
    if (!giftCertificate.isEmpty())
        return 4;
    return -1;
}

} // namespace braidmere
