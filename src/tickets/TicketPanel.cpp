/*
 * Builds the checkout totals panel for a ticket, either by reading its lines and totalling them
 * (load) or from lines and totals already at hand (of). It also works out the change due and picks
 * the payment option the panel shows.
 */
#include "tickets/TicketPanel.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "tickets/LinesOfTickets.h"
#include "tickets/TicketLine.h"
#include "tickets/TicketTotals.h"

namespace braidmere {

// The existence check runs first, so a missing ticket gets its own message rather than an empty
// panel; a failed read passes its error on unchanged.
Result<TicketPanel> TicketPanel::load(qint64 ticketId) {
    QSqlDatabase db = GetConnection();
    static const QString known = QStringLiteral("SELECT 1 FROM Orders WHERE TicketID = ?");
    const Result<QVariant> ticket = ReadValue(db, {known, {ticketId}});
    if (!ticket)
        return Failure{ticket.error()};
    if (!ticket.value().isValid())
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    const Result<LinesOfTicket> lines = ReadTicketLines(db, ticketId, {.name = NameInFailure::Nothing});
    if (!lines)
        return Failure{lines.error()};
    const Result<TicketTotals> totals = TicketTotals::fromLines(lines.value().lines);
    if (!totals)
        return Failure{totals.error()};
    return of(lines.value().lines, totals.value());
}

TicketPanel TicketPanel::of(const std::vector<TicketLine>& lines, const TicketTotals& totals) {
    TicketPanel panel;
    panel.productSubTotal = totals.productSubTotal;
    panel.productTax = totals.productTax;
    panel.productTotal = totals.retailTotal;
    panel.serviceSubTotal = totals.serviceSubTotal;
    panel.serviceTax = totals.serviceTax;
    panel.serviceTotal = totals.serviceTotal;
    panel.backBarSubTotal = totals.backBarSubTotal;
    panel.backBarTax = totals.backBarTax;
    // The taxed row totals come from TicketTotals' retailTotal, serviceTotal and wholesaleTotal;
    // sub-totals and taxes are copied as they are.
    panel.backBarTotal = totals.wholesaleTotal;
    for (const TicketLine& l : lines)
        (l.kind == ItemKind::Product ? panel.productLines : panel.serviceLines) += 1;
    return panel;
}

TicketChange TicketChange::compute(Money allTotal, Money tendered, Money tips) {
    TicketChange result;
    // A total of 10.005 is due as 10.01, so tendering 20 with tips of 2 gives change 9.99,
    // changeDue 7.99 and no short payment.
    const Money due = allTotal.roundedToCents(Rounding::HalfAwayFromZero);
    const Money owed = due - tendered;
    result.change = owed.isNegative() ? -owed : Money();
    result.tips = tips;
    result.changeDue = result.change - tips;
    result.shortPayment = tendered < due;
    return result;
}

int PaymentOptionFor(const QString& creditCard, const QString& check, const QString& cash,
                     const QString& giftCertificate) {
    // The words are checked in this order, so a ticket with both card and cash words gets 0.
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
