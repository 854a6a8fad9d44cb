/*
 * Builds the account summary report. layout() sets one detail line per account, with its number,
 * name, withdrawals, deposits and balance, and a boxed grand-total footer. data() reads the
 * matching rows from the ledger joined to the account types over the date range. Each detail field
 * names a column data() returns, and Balance is added after the read.
 */
#include "ledger/AccountSummaryReport.h"

#include "data/Connections.h"
#include "ledger/LedgerReportParts.h"
#include "report/ReportItems.h"

namespace braidmere {

namespace {

using namespace rpt;

// The name at 1700 runs 5200 wide to 6900. Each 2300-wide amount column leaves 200 before the
// next: 7000 to 9300, 9500 to 11800, 12000 to 14300.
constexpr int kNumberLeft = 0, kNameLeft = 1700, kWithdrawalsLeft = 7000, kDepositsLeft = 9500,
              kBalanceLeft = 12000;
constexpr int kAmountWidth = 2300;

} // namespace

ReportDefinition AccountSummaryReport::layout() {
    ReportDefinition report = ledgerreports::rangeReport(kName, QStringLiteral("Account Summary"));
    const Look right{.align = Align::Right};
    report.pageHeader = ledgerreports::pageHeader(
        {label("Account Number", {kNumberLeft, 80, 1600, 260}),
         label("Account Name", {kNameLeft, 80, 3000, 260}),
         label("Total Withdrawals", {kWithdrawalsLeft, 80, kAmountWidth, 260}, right),
         label("Total Deposits", {kDepositsLeft, 80, kAmountWidth, 260}, right),
         label("Balance", {kBalanceLeft, 80, kAmountWidth, 260}, right)});
    report.detail = {.name = QStringLiteral("Detail"),
                     .height = 300,
                     .items = {field("AccountNumber", {kNumberLeft, 0, 1600, 260}),
                               field("AccountType", {kNameLeft, 0, 5200, 260}),
                               money("WithdrawalTotal", {kWithdrawalsLeft, 0, kAmountWidth, 260}, right),
                               money("DepositTotal", {kDepositsLeft, 0, kAmountWidth, 260}, right),
                               money("Balance", {kBalanceLeft, 0, kAmountWidth, 260}, right)}};
    ReportSection footer{.name = QStringLiteral("ReportFooter"), .height = 480};
    footer.items.push_back(heading("Grand Total", {kNameLeft, 100, 2000, 260}));
    // The grand totals sit at 100 beside the Grand Total heading, in the same three columns as the
    // detail amounts.
    ledgerreports::addSums(
        footer.items,
        {{"WithdrawalTotal", kWithdrawalsLeft}, {"DepositTotal", kDepositsLeft}, {"Balance", kBalanceLeft}},
        kAmountWidth, 100, true);
    report.reportFooter = std::move(footer);
    return report;
}

Result<ReportDefinition> AccountSummaryReport::layoutFor(QDate from, QDate to) {
    return ledgerreports::withRange(layout(), from, to);
}

Result<ReportData> AccountSummaryReport::data(QDate from, QDate to) {
    // With the inner JOIN, an account type with no ledger row in the range gets no line, so
    // coalesce only guards the sums against nulls. The half-open date test takes its two values
    // from rangeValues.
    static const QString sql = QStringLiteral(
        "SELECT a.AccountNumber, a.AccountType, coalesce(sum(l.DepositAmount), 0) AS DepositTotal, "
        "coalesce(sum(l.WithdrawalAmount), 0) AS WithdrawalTotal FROM AccountType a JOIN BusinessLedger l ON "
        "l.AccountType = a.AccountType WHERE l.TransactionDate >= ? AND l.TransactionDate < ? GROUP BY "
        "a.AccountNumber, a.AccountType ORDER BY a.AccountNumber, a.AccountType");
    Result<ReportData> rows = ReportData::read(GetConnection(), {sql, ledgerreports::rangeValues(from, to)},
                                               {{QStringLiteral("DepositTotal"), ColumnKind::Money},
                                                {QStringLiteral("WithdrawalTotal"), ColumnKind::Money}});
    if (!rows)
        return rows;
    ReportData summary = std::move(rows).value();
    // Balance is derived from the two sums here rather than in SQL.
    ledgerreports::addBalance(summary, QStringLiteral("DepositTotal"), QStringLiteral("WithdrawalTotal"));
    return summary;
}

} // namespace braidmere
