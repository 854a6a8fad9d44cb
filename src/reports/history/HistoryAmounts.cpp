#include "reports/history/HistoryAmounts.h"

#include "tickets/TicketTotals.h"

namespace braidmere {

Result<std::vector<HistoryAmount>> HistoryAmounts(HistoryTotals totals,
                                                  const std::vector<TicketLine>& lines) {
    std::vector<HistoryAmount> amounts;
    amounts.reserve(lines.size());
    if (totals == HistoryTotals::Plain) {
        for (const TicketLine& line : lines)
            amounts.push_back({line.salesPrice.times(line.quantity, RoundTo::CentsHalfAwayFromZero),
                               line.wholesalePrice.times(line.quantity, RoundTo::CentsHalfAwayFromZero)});
        return amounts;
    }
    const Result<TicketTotals> ticket = TicketTotals::fromLines(lines);
    if (!ticket)
        return Failure{ticket.error()};
    for (const LineMoney& money : ticket.value().lines) {
        if (totals == HistoryTotals::DiscountAndTaxes)
            amounts.push_back({money.saleTotal(), money.backBarTotal()});
        else
            amounts.push_back({money.sale, money.backBar});
    }
    return amounts;
}

} // namespace braidmere
