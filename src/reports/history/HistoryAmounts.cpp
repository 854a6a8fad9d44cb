/*
 * Turns a ticket's lines into the amounts a history counts for them by one of three rules. Plain
 * multiplies each price by the quantity, rounded to cents half away from zero. Discount takes each
 * price from LineAmount, line by line. DiscountAndTaxes takes the line totals TicketTotals works
 * out for the whole ticket, so each line's tax share depends on all the others.
 */
#include "reports/history/HistoryAmounts.h"

#include "tickets/TicketTotals.h"

namespace braidmere {

Result<std::vector<HistoryAmount>> HistoryAmounts(HistoryTotals totals,
                                                  const std::vector<TicketLine>& lines) {
    std::vector<HistoryAmount> amounts;
    amounts.reserve(lines.size());
    // Plain cannot fail: a 2.50 price at quantity 3 gives 7.50, with nothing dropped or shared.
    if (totals == HistoryTotals::Plain) {
        for (const TicketLine& line : lines)
            amounts.push_back({line.salesPrice.times(line.quantity, RoundTo::CentsHalfAwayFromZero),
                               line.wholesalePrice.times(line.quantity, RoundTo::CentsHalfAwayFromZero)});
        return amounts;
    }
    if (totals == HistoryTotals::Discount) {
        // Each amount on its own, as the ticket charged it; no tax to share out.
        for (const TicketLine& line : lines) {
            const std::optional<Money> sales = LineAmount(line.salesPrice, line);
            const std::optional<Money> backBar = LineAmount(line.wholesalePrice, line);
            // One amount LineAmount cannot give fails the whole ticket, so no partial list is ever
            // returned.
            if (!sales || !backBar)
                return Failure{QStringLiteral("An amount is too large to total.")};
            amounts.push_back({*sales, *backBar});
        }
        return amounts;
    }
    // The ticket's taxes are shared across every line, so the lines must come all together and in
    // the order the header gives; a failure here is passed on as its own message.
    const Result<TicketTotals> ticket = TicketTotals::fromLines(lines);
    if (!ticket)
        return Failure{ticket.error()};
    for (const LineMoney& money : ticket.value().lines) {
        amounts.push_back({money.saleTotal(), money.backBarTotal()});
    }
    return amounts;
}

} // namespace braidmere
