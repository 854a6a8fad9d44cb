/*
 * Lays out the ledger totals print and builds the query that streams its rows. One column table
 * drives both the page header and the detail band: each column gets a grey, bordered bold heading
 * and a centred, bordered field that can grow. A footer then carries three captioned, boxed sums.
 * The query selects those same eight fields from BusinessLedger, ordered by account type and then
 * row number, and can be limited to a date range.
 */
#include "ledger/LedgerTotalsReport.h"

#include "data/Connections.h"
#include "ledger/LedgerReportParts.h"
#include "report/ReportItems.h"

namespace braidmere {

namespace {

using namespace rpt;

const QColor kHeadingGrey(224, 224, 224);

// The columns across the page: left edge and width, in twips.
struct LedgerColumn {
    const char* caption;
    const char* field;
    int left;
    int width;
};
// Each left edge is the previous column's left plus its width: 1000 + 1000 = 2000, 2000 + 1200 =
// 3200, and so on, with Description ending at 10800. Every field here is a column the query
// selects.
constexpr LedgerColumn kLedgerColumns[] = {
    {"TransactioID", "AccountID", 0, 1000},        {"Payment ID", "PaymentID", 1000, 1000},
    {"Trans Date", "TransactionDate", 2000, 1200}, {"Trans Amt", "TransactionAmount", 3200, 1300},
    {"With Amt", "WithdrawalAmount", 4500, 1300},  {"Dep Amt", "DepositAmount", 5800, 1300},
    {"AccountType", "AccountType", 7100, 1700},    {"Description", "TransactionDescription", 8800, 2000},
};

} // namespace

ReportDefinition LedgerTotalsReport::layout() {
    const Look bold{.font = {.bold = true}};
    ReportDefinition report{
        .name = kName,
        .title = QStringLiteral("Ledger Report"),
        .maximized = true,
        .margins = {720, 720, 720, 720},
        .reportHeader = {.name = QStringLiteral("ReportHeader"),
                         .height = 600,
                         .items = {label("PG", {0, 0, 500, 240}), label("%p", {500, 0, 800, 240}),
                                   label("Date", {7000, 0, 600, 240}), label("%D", {7600, 0, 3200, 240}),
                                   label("Total PGs", {0, 300, 1000, 240}, bold),
                                   label("%P", {1000, 300, 800, 240}, bold)}},
        .pageHeader = {.name = QStringLiteral("PageHeader"), .height = 300},
        .detail = {.name = QStringLiteral("Detail"), .height = 300},
        .pageFooter = {.name = QStringLiteral("PageFooter"), .height = 0},
        .reportFooter = {.name = QStringLiteral("ReportFooter"), .height = 720},
    };
    for (const LedgerColumn& column : kLedgerColumns) {
        report.pageHeader.items.push_back(
            label(column.caption, {column.left, 0, column.width, 280},
                  {.font = {.size = 8.25, .bold = true}, .align = Align::Center}));
        // The grey back and border are set on the last item in the page header, the heading just
        // pushed.
        std::get<Label>(report.pageHeader.items.back()).back = kHeadingGrey;
        std::get<Label>(report.pageHeader.items.back()).border = true;
        const QString field = QLatin1String(column.field);
        ValueFormat format;
        // The three fields ending in Amount print as dollars and TransactionDate as M/d/yyyy.
        // AccountID, PaymentID, AccountType and TransactionDescription keep the default format.
        if (field.endsWith(u"Amount"))
            format = fmt::dollars;
        else if (field == u"TransactionDate")
            format = fmt::datePattern(QStringLiteral("M/d/yyyy"));
        report.detail.items.push_back(Field{.field = field,
                                            .rect = {column.left, 0, column.width, 280},
                                            .format = format,
                                            .font = {.size = 9.75, .bold = true},
                                            .align = Align::Center,
                                            .border = true,
                                            .grows = true});
    }
    report.reportFooter.items.push_back(label("TOTALS->", {0, 360, 1400, 240}, bold));
    const struct {
        const char* caption;
        const char* field;
        int left;
    } totals[] = {{"Sum Transaction Amt", "TransactionAmount", 2400},
                  {"Sum Withdrawal Amt", "WithdrawalAmount", 4500},
                  {"Sum Deposit Amt", "DepositAmount", 6600}};
    // Each total has its centred caption at 60 twips and its boxed sum below it at 360, in a
    // 2000-wide slot: 2400–4400, 4500–6500 and 6600–8600, to the right of TOTALS->.
    for (const auto& total : totals) {
        report.reportFooter.items.push_back(
            label(total.caption, {total.left, 60, 2000, 240}, {.align = Align::Center}));
        report.reportFooter.items.push_back(Function{.field = QLatin1String(total.field),
                                                     .rect = {total.left, 360, 2000, 280},
                                                     .format = fmt::dollars,
                                                     .align = Align::Center,
                                                     .border = true});
    }
    return report;
}

StreamedRows::Query LedgerTotalsReport::query(std::optional<std::pair<QDate, QDate>> range) {
    StreamedRows::Query query{
        .select = QStringLiteral("SELECT AccountID, PaymentID, TransactionDate, TransactionAmount, "
                                 "WithdrawalAmount, DepositAmount, AccountType, TransactionDescription "
                                 "FROM BusinessLedger"),
        // On idx_BusinessLedger_AccountType, whose entries end in the row's key.
        .order = {QStringLiteral("AccountType"), QStringLiteral("AccountID")},
    };
    // Without a range, no WHERE clause is set and the whole ledger streams. With one, the lower
    // bound is inclusive and the upper exclusive, and rangeValues supplies both bound values so
    // the last day counts whole.
    if (range) {
        query.where = QStringLiteral("TransactionDate >= ? AND TransactionDate < ?");
        query.values = ledgerreports::rangeValues(range->first, range->second);
    }
    return query;
}

Result<StreamedRows> LedgerTotalsReport::rows(std::optional<std::pair<QDate, QDate>> range) {
    // Opens the query on the main connection; a failure to open comes back as the Result's
    // failure.
    return StreamedRows::open(GetConnection(), query(range));
}

} // namespace braidmere
