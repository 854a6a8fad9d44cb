/*
 * Builds the summary-by-account-type report. layout() places the account summary's columns under
 * one group per credit/debit side. data() reads one row per account with its range sums, adds each
 * row's Balance, then groups the rows by creditdebit and counts each group's accounts into
 * Countof. The group header, detail and footers name exactly the columns data() produces, so a
 * column renamed on one side must be renamed on the other. layoutFor passes the layout through
 * withRange with the same dates.
 */
#include "ledger/AccountSummaryByTypeReport.h"

#include "data/Connections.h"
#include "ledger/LedgerReportParts.h"
#include "report/ReportItems.h"

namespace braidmere {

namespace {

using namespace rpt;

// Left edges of the columns: the side name from the group header sits at 0, the account number at
// 1500 and its name at 3100. The name is 3800 wide in the detail, so it ends at 6900, just short
// of the first amount.
constexpr int kSideLeft = 0, kTypeNumberLeft = 1500, kTypeNameLeft = 3100;
// Each amount column is 2300 wide, so the one at 7000 ends at 9300 and the one at 9500 ends at
// 11800, leaving 200 between columns.
constexpr int kSideWithdrawals = 7000, kSideDeposits = 9500, kSideBalance = 12000, kSideAmountWidth = 2300;

// The three sums of a group footer or the report footer, at this height.
void addSideSums(std::vector<ReportItem>& items, int top, bool boxed) {
    ledgerreports::addSums(
        items,
        {{"WithdrawalTotal", kSideWithdrawals}, {"DepositTotal", kSideDeposits}, {"Balance", kSideBalance}},
        kSideAmountWidth, top, boxed);
}

} // namespace

ReportDefinition AccountSummaryByTypeReport::layout() {
    ReportDefinition report = ledgerreports::rangeReport(kName, QStringLiteral("Summary by Account Type"));
    const Look right{.align = Align::Right};
    report.pageHeader = ledgerreports::pageHeader(
        {label("Account Type", {kSideLeft, 80, 1400, 260}),
         label("Account Number", {kTypeNumberLeft, 80, 1500, 260}),
         label("Account Name", {kTypeNameLeft, 80, 3000, 260}),
         label("Total Withdrawals", {kSideWithdrawals, 80, kSideAmountWidth, 260}, right),
         label("Total Deposits", {kSideDeposits, 80, kSideAmountWidth, 260}, right),
         label("Balance", {kSideBalance, 80, kSideAmountWidth, 260}, right)});
    // One group level whose header shows the row's creditdebit in bold under the Account Type
    // heading; data() groups on the same column.
    ReportGroup side;
    side.header = {.name = QStringLiteral("GroupHeader"),
                   .height = 300,
                   .items = {field("creditdebit", {kSideLeft, 0, 1400, 260}, {.font = {.bold = true}})}};
    side.footer = {.name = QStringLiteral("GroupFooter"), .height = 660};
    side.footer.items.push_back(label("Sum", {kTypeNameLeft, 40, 1000, 260}));
    // The group sums sit unboxed at 40, level with the Sum label.
    addSideSums(side.footer.items, 40, false);
    // The count line is laid end to end: the 2600-wide label from 1500 ends at 4100, where Countof
    // starts, and Countof's 600 width ends at 4700, where " detail records" begins.
    side.footer.items.push_back(label("Summary for 'Account Type' = ", {kTypeNumberLeft, 340, 2600, 260}));
    side.footer.items.push_back(field("Countof", {kTypeNumberLeft + 2600, 340, 600, 260}));
    side.footer.items.push_back(label(" detail records", {kTypeNumberLeft + 3200, 340, 1600, 260}));
    report.groups = {std::move(side)};
    report.detail = {.name = QStringLiteral("Detail"),
                     .height = 300,
                     .items = {field("AccountNumber", {kTypeNumberLeft, 0, 1500, 260}),
                               field("AccountType", {kTypeNameLeft, 0, 3800, 260}),
                               money("WithdrawalTotal", {kSideWithdrawals, 0, kSideAmountWidth, 260}, right),
                               money("DepositTotal", {kSideDeposits, 0, kSideAmountWidth, 260}, right),
                               money("Balance", {kSideBalance, 0, kSideAmountWidth, 260}, right)}};
    report.reportFooter = {.name = QStringLiteral("ReportFooter"), .height = 480};
    report.reportFooter.items.push_back(heading("Grand Total", {kTypeNameLeft, 100, 2000, 260}));
    // The grand totals use the same three columns as the group sums, but at 100 and with the boxed
    // flag set.
    addSideSums(report.reportFooter.items, 100, true);
    return report;
}

Result<ReportDefinition> AccountSummaryByTypeReport::layoutFor(QDate from, QDate to) {
    return ledgerreports::withRange(layout(), from, to);
}

Result<ReportData> AccountSummaryByTypeReport::data(QDate from, QDate to) {
    // The inner JOIN keeps only account types with at least one ledger row in the range, and
    // ledger rows match their type by name. The ORDER BY puts creditdebit first, so each side's
    // accounts come together before grouping.
    static const QString sql = QStringLiteral(
        "SELECT a.AccountTypeID, a.AccountNumber, a.AccountType, coalesce(sum(l.DepositAmount), 0) AS "
        "DepositTotal, coalesce(sum(l.WithdrawalAmount), 0) AS WithdrawalTotal, a.creditdebit FROM "
        "AccountType a "
        "JOIN BusinessLedger l ON l.AccountType = a.AccountType WHERE l.TransactionDate >= ? AND "
        "l.TransactionDate < ? GROUP BY a.AccountTypeID, a.AccountType, a.AccountNumber, a.creditdebit ORDER "
        "BY "
        "a.creditdebit, a.AccountNumber, a.AccountType");
    // Both sums are read as money; a failed read is returned as it stands.
    Result<ReportData> rows = ReportData::read(GetConnection(), {sql, ledgerreports::rangeValues(from, to)},
                                               {{QStringLiteral("DepositTotal"), ColumnKind::Money},
                                                {QStringLiteral("WithdrawalTotal"), ColumnKind::Money}});
    if (!rows)
        return rows;
    ReportData accounts = std::move(rows).value();
    // Balance is set on each account row before grouping, so a footer's Balance sum adds up the
    // accounts' own balances.
    ledgerreports::addBalance(accounts, QStringLiteral("DepositTotal"), QStringLiteral("WithdrawalTotal"));
    // Example: two debit accounts and three credit accounts give two parent rows, which
    // addChildCount gives Countof 2 and 3.
    ReportData sides = ReportData::groupBy(accounts, {QStringLiteral("creditdebit")});
    ledgerreports::addChildCount(sides, QStringLiteral("Countof"));
    return sides;
}

} // namespace braidmere
