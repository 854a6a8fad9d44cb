#pragma once

#include "checkout/CashDrawerBalance.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <vector>

namespace braidmere {

// The drawer balance report DTRSumCashDrawer ("Daily Cash Balances from Cash Drawer"): one block per drawer
// row with its date, starting cash, petty cash, the day's ticket, tendered and change totals and the daily
// cash balance; the footer's sum and average of the balance, the count of dates and the sum of petty cash.
struct CashDrawerBalanceReport {
    ReportDefinition definition;
    ReportData data;

    // Fails when the layout lacks a box the totals are written into.
    static Result<CashDrawerBalanceReport> make(const std::vector<CashDrawerBalanceRow>& rows);
};

} // namespace braidmere
