#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QDate>

#include <optional>
#include <vector>

namespace braidmere {

// One line of the drawer balance report: a drawer row (the day's starting cash and petty cash) of a day
// that has tickets. The day's ticket figures are counted once: they stand on the first drawer row of the
// day and are empty on the others, so that every sum of the report counts them once. Each ticket counts
// in whole cents (a total stored to four places by an older version, as the customer was charged it).
struct CashDrawerBalanceRow {
    QDate date;                            // CashDrawerDate
    Money startingCash;                    // CashDrawer
    Money pettyCash;                       // PettyCash
    std::optional<Money> allTotals;        // the day's tickets' AllTotal
    std::optional<Money> changeTotals;     // the day's Change
    std::optional<Money> tenderedTotals;   // the day's AmountTendered, every tender
    std::optional<Money> cashTendered;     // the day's CashAMT: what went into the drawer
    std::optional<Money> changeHandedBack; // the change less the tip handed back (ChangeDue), less what
                                           // "B" kept as gift credit, never below none on a ticket
    // The daily cash balance, what the drawer holds: the starting cash less the petty cash, and on the
    // day's first row the cash tendered less the change handed back. Card, check, gift-certificate and
    // package payments are not in the drawer.
    Money cashIn;

    // The drawer rows of the days from..to (both included) that have at least one ticket, by date.
    static Result<std::vector<CashDrawerBalanceRow>> read(QDate from, QDate to);
};

} // namespace braidmere
