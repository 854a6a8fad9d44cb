#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QDate>

#include <optional>
#include <vector>

namespace braidmere {

// One line of the drawer balance report: a drawer row (the day's starting cash and petty cash) of a day
// that has tickets. The day's ticket totals are counted once: they stand on the first drawer row of the
// day and are empty on the others, so that every sum of the report counts them once.
struct CashDrawerBalanceRow {
    QDate date;                          // CashDrawerDate
    Money startingCash;                  // CashDrawer
    Money pettyCash;                     // PettyCash
    std::optional<Money> allTotals;      // the day's AllTotal sum (first row of the day only)
    std::optional<Money> changeTotals;   // the day's Change sum
    std::optional<Money> tenderedTotals; // the day's AmountTendered sum
    Money cashIn;                        // starting cash + the day's ticket totals (if here) - petty cash

    // The drawer rows of the days from..to (both included) that have at least one ticket, by date.
    static Result<std::vector<CashDrawerBalanceRow>> read(QDate from, QDate to);
};

} // namespace braidmere
