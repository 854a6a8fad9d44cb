#include "tickets/TicketPanel.h"

#include "core/TypedValues.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "tickets/RecalcTicketTotals.h"
#include "tickets/TicketLine.h"
#include "tickets/TicketTotals.h"

namespace braidmere {

namespace {

// Adds price x quantity x (1 - discount), exactly.
void addUntaxed(ExactMoney& sum, Money price, const TicketLine& line) {
    const ExactMoney gross = ExactMoney(price).times(line.quantity);
    sum += gross - gross.times(line.discount);
}

// As the boxes show them: in cents.
Money shownDifference(Money total, Money subTotal) {
    return total.roundedToCents(Rounding::HalfAwayFromZero) -
           subTotal.roundedToCents(Rounding::HalfAwayFromZero);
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
    const Result<std::vector<TicketLine>> lines = ReadTicketLines(db, ticketId);
    if (!lines)
        return Failure{lines.error()};
    return fromLines(lines.value(), values::storedMoney(ticket.value().value(0)),
                     values::storedMoney(ticket.value().value(1)),
                     values::storedMoney(ticket.value().value(2)));
}

Result<TicketPanel> TicketPanel::fromLines(const std::vector<TicketLine>& lines, Money productTotal,
                                           Money serviceTotal, Money backBarTotal) {
    TicketPanel panel;
    panel.productTotal = productTotal;
    panel.serviceTotal = serviceTotal;
    panel.backBarTotal = backBarTotal;
    ExactMoney product;
    ExactMoney service;
    ExactMoney backBar;
    for (const TicketLine& l : lines) {
        const bool isProduct = l.kind == ItemKind::Product;
        (isProduct ? panel.productLines : panel.serviceLines) += 1;
        addUntaxed(isProduct ? product : service, l.salesPrice, l);
        addUntaxed(backBar, l.wholesalePrice, l);
    }
    const std::optional<Money> productSubTotal = product.rounded(RoundTo::FourPlacesHalfEven);
    const std::optional<Money> serviceSubTotal = service.rounded(RoundTo::FourPlacesHalfEven);
    const std::optional<Money> backBarSubTotal = backBar.rounded(RoundTo::FourPlacesHalfEven);
    if (!productSubTotal || !serviceSubTotal || !backBarSubTotal)
        return Failure{QStringLiteral("The ticket's amounts are too large to total.")};
    panel.productSubTotal = *productSubTotal;
    panel.serviceSubTotal = *serviceSubTotal;
    panel.backBarSubTotal = *backBarSubTotal;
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
