#pragma once

#include "core/Money.h"
#include "core/Result.h"
#include "tickets/TicketLine.h"

#include <vector>

namespace braidmere {

// What a history's line amounts hold.
enum class HistoryTotals {
    DiscountAndTaxes, // less the discount, with the line's shares of the ticket's three taxes
    Plain,            // price times quantity
    Discount,         // less the discount, without taxes
};

// One line's two amounts as a history counts them.
struct HistoryAmount {
    Money sales;   // from SalesPrice
    Money backBar; // from WholesalePrice
    bool operator==(const HistoryAmount&) const = default;
};

// The amounts of each of a ticket's lines, given all its lines in the order its taxes are shared out in
// (its product lines, then its service lines, each as entered), in whole cents as the ticket charged
// them: less the discount, each amount rounded once, and its shares of the ticket's taxes as the ticket's
// totals give them. An empty discount or tax counts as 0.
Result<std::vector<HistoryAmount>> HistoryAmounts(HistoryTotals totals, const std::vector<TicketLine>& lines);

} // namespace braidmere
