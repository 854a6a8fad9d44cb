/*
 * Lays out and fills the transaction listing report. layout() builds a page header of column
 * labels, one group per account whose header shows its number and name, a detail band for each
 * ledger row, a group footer with the account's sums and row count, and a grand-total footer. The
 * same column lefts are used in every band, so labels, fields and sums line up. data() reads the
 * range's ledger rows in account order, gives each row a Balance, groups the rows by account and
 * counts each group into CountOf. layoutFor() puts the range onto layout()'s definition.
 */
#include "ledger/TransactionListReport.h"

#include "data/Connections.h"
#include "ledger/LedgerReportParts.h"
#include "report/ReportItems.h"

namespace braidmere {

namespace {

using namespace rpt;

// Left edges of the columns, shared by the page header labels, the group header, the detail fields
// and the sums.
constexpr int kIdLeft = 0, kAccountLeft = 1100, kDateLeft = 3800, kTranLeft = 5100, kDescriptionLeft = 6200;
// The three amount columns are each kListAmountWidth wide and touch: withdrawal 8900 to 10700,
// deposit 10700 to 12500, balance 12500 to 14300.
constexpr int kListWithdrawal = 8900, kListDeposit = 10700, kListBalance = 12500, kListAmountWidth = 1800;

// Puts a sum of withdrawal, deposit and balance under each amount column at height top. The
// account footer passes boxed as false and the grand total passes true.
void addListSums(std::vector<ReportItem>& items, int top, bool boxed) {
    ledgerreports::addSums(
        items,
        {{"WithdrawalAmount", kListWithdrawal}, {"DepositAmount", kListDeposit}, {"Balance", kListBalance}},
        kListAmountWidth, top, boxed);
}

} // namespace

ReportDefinition TransactionListReport::layout() {
    ReportDefinition report = ledgerreports::rangeReport(kName, QStringLiteral("Transaction Listing"));
    const Look right{.align = Align::Right};
    report.pageHeader = ledgerreports::pageHeader(
        {label("Acct ID", {kIdLeft, 80, 1000, 260}), label("Account Name", {kAccountLeft, 80, 2600, 260}),
         label("Date", {kDateLeft, 80, 1200, 260}, right),
         label("Tran # &", {kTranLeft, 80, 1000, 260}, right),
         label("Description", {kDescriptionLeft, 80, 2600, 260}, {.align = Align::Center}),
         label("Withdrawal Amt", {kListWithdrawal, 80, kListAmountWidth, 260}, right),
         label("Deposit Amt", {kListDeposit, 80, kListAmountWidth, 260}, right),
         label("Balance", {kListBalance, 80, kListAmountWidth, 260}, right)});
    // The report's only group. Its header fills the "Acct ID" and "Account Name" columns, which
    // the detail band leaves empty.
    ReportGroup account;
    account.header = {
        .name = QStringLiteral("GroupHeader"),
        .height = 300,
        .items = {field("AccountNumber", {kIdLeft, 0, 1000, 260}),
                  field("AccountType", {kAccountLeft, 0, 5000, 260}, {.font = {.bold = true}})}};
    account.footer = {.name = QStringLiteral("GroupFooter"), .height = 700};
    // A rule over the three amount columns, just above the sums: 12500 + 1800 - 8900 = 5400 wide,
    // from the withdrawal's left edge to the balance's right edge.
    account.footer.items.push_back(
        Line{.rect = {kListWithdrawal, 20, kListBalance + kListAmountWidth - kListWithdrawal, 0}});
    account.footer.items.push_back(label("Sum", {kDescriptionLeft, 60, 1000, 260}));
    addListSums(account.footer.items, 60, false);
    // The count line sits below the sums. The CountOf field starts at 1100 + 2600 = 3700 and is
    // 700 wide, so " detail records" begins right where it ends, at 4400.
    account.footer.items.push_back(label("Summary for 'Account Type' = ", {kAccountLeft, 380, 2600, 260}));
    account.footer.items.push_back(field("CountOf", {kAccountLeft + 2600, 380, 700, 260}));
    account.footer.items.push_back(label(" detail records", {kAccountLeft + 3300, 380, 1600, 260}));
    report.groups = {std::move(account)};
    // Each detail row shows only the transaction's own columns. The account comes from the group
    // header.
    report.detail = {
        .name = QStringLiteral("Detail"),
        .height = 300,
        .items = {field("TransactionDate", {kDateLeft, 0, 1200, 260},
                        {.format = fmt::datePattern(QStringLiteral("M/d/yyyy")), .align = Align::Right}),
                  field("TransactionID", {kTranLeft, 0, 1000, 260}, right),
                  field("TransactionDescription", {kDescriptionLeft, 0, 2600, 260}, {.align = Align::Center}),
                  money("WithdrawalAmount", {kListWithdrawal, 0, kListAmountWidth, 260}, right),
                  money("DepositAmount", {kListDeposit, 0, kListAmountWidth, 260}, right),
                  money("Balance", {kListBalance, 0, kListAmountWidth, 260}, right)}};
    report.reportFooter = {.name = QStringLiteral("ReportFooter"), .height = 480};
    report.reportFooter.items.push_back(heading("Grand Total", {kDescriptionLeft, 100, 2000, 260}));
    // The grand total uses the same columns as each account's sums, lower in its band and boxed.
    addListSums(report.reportFooter.items, 100, true);
    return report;
}

// Takes the range from the caller. If withRange fails, that failure is returned in place of a
// definition.
Result<ReportDefinition> TransactionListReport::layoutFor(QDate from, QDate to) {
    return ledgerreports::withRange(layout(), from, to);
}

Result<ReportData> TransactionListReport::data(QDate from, QDate to) {
    // Rows whose date is at or after the first bound and before the second. rangeValues supplies
    // both bounds. The ORDER BY keeps each account's rows together and sorts them by date, then by
    // AccountID.
    static const QString sql =
        QStringLiteral("SELECT AccountType, AccountTypeID, AccountNumber, TransactionDate, TransactionID, "
                       "TransactionDescription, "
                       "WithdrawalAmount, DepositAmount FROM BusinessLedger WHERE TransactionDate >= ? AND "
                       "TransactionDate < ? "
                       "ORDER BY AccountType, AccountTypeID, AccountNumber, TransactionDate, AccountID");
    Result<ReportData> rows = ReportData::read(GetConnection(), {sql, ledgerreports::rangeValues(from, to)});
    // A failed read returns its error as it is, before any row is touched.
    if (!rows)
        return rows;
    ReportData listed = std::move(rows).value();
    // Balance is added while the rows are still one flat list, so every listed row carries it
    // before grouping.
    ledgerreports::addBalance(listed, QStringLiteral("DepositAmount"), QStringLiteral("WithdrawalAmount"));
    // The key holds the ID, the name and the number. Rows that share a name but differ in
    // AccountTypeID or AccountNumber form separate groups.
    ReportData accounts =
        ReportData::groupBy(listed, {QStringLiteral("AccountTypeID"), QStringLiteral("AccountType"),
                                     QStringLiteral("AccountNumber")});
    // Each group's number of rows, which the group footer prints as "Summary for 'Account Type' =
    // n detail records".
    ledgerreports::addChildCount(accounts, QStringLiteral("CountOf"));
    return accounts;
}

} // namespace braidmere
