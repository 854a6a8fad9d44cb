/*
 * Builds the payment types report from one table of tenders, kPaymentTenders. That table drives
 * the SQL column lists, the column kinds and the layout's columns, so all three use the same names
 * in the same order. A run with a line per ticket streams rows from Orders through query() and
 * rows(). A run with totals only sums the day rows of PaymentTypeTotals through totalsStatement()
 * and totals(). Each SQL text is built once per variant in a function-local static, and the date
 * range enters only as bound values. layoutFor() adjusts the fixed layout for a run and returns
 * the first change that fails.
 */
#include "reports/PaymentTypesReport.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/PaymentTypeTotals.h"
#include "report/ReportItems.h"

namespace braidmere {

namespace {

using namespace rpt;

// A tender of the ticket as the kept totals know it, the name of its mark column in the rows of a line per
// ticket, and its headings over the count and amount columns; in the order the report prints them.
struct PaymentTender {
    // This refers to an entry of paymenttotals::kKeptTenders. Its mark, count, amount, tendered
    // and whole names are the column names used here.
    const paymenttotals::KeptTender& kept;
    const char* display;
    const char* heading;
    const char* amountHeading;
};
// Entry i pairs kKeptTenders[i] with the i-th layout column. Reordering either side changes which
// headings sit over which columns.
constexpr PaymentTender kPaymentTenders[] = {
    {paymenttotals::kKeptTenders[0], "CashDisplay", "Cash", "Cash"},
    {paymenttotals::kKeptTenders[1], "CheckDisplay", "Check", "Check"},
    {paymenttotals::kKeptTenders[2], "CreditCardDisplay", "Credit Card", "Credit Card"},
    {paymenttotals::kKeptTenders[3], "GiftDisplay", "Gift", "Gift Cert."},
    {paymenttotals::kKeptTenders[4], "DebitDisplay", "Debit", "Debit Card"},
};

// A mark that is missing, empty or only blanks is a tender not used ("Check" is a word of SQL: quoted).
QString tenderUnused(const PaymentTender& tender) {
    // For a mark column M this yields trim(coalesce("M", '')) = ''. A null mark and a mark of
    // blanks therefore both count as unused.
    return QStringLiteral("trim(coalesce(\"%1\", '')) = ''").arg(QLatin1String(tender.kept.mark));
}

QString tenderAmount(const PaymentTender& tender, PaymentTypesReport::Amounts amounts) {
    // With WholeTicket, every used tender shows AllTotal, so a ticket split over two tenders shows
    // its whole total under both.
    return amounts == PaymentTypesReport::Amounts::Tendered ? QLatin1String(tender.kept.amount)
                                                            : QStringLiteral("AllTotal");
}

// The select list of a line per ticket.
QString paymentTypesSelect(PaymentTypesReport::Amounts amounts) {
    // The columns are the date, the ticket, five counts, five marks and then five amounts. Each
    // CASE reuses the same unused test, so within a row a count of 1, an "X" mark and a non-null
    // amount always agree.
    QStringList columns{QStringLiteral("OrderDate"), QStringLiteral("TicketID")};
    for (const PaymentTender& tender : kPaymentTenders)
        columns << QStringLiteral("CASE WHEN %1 THEN 0 ELSE 1 END AS %2")
                       .arg(tenderUnused(tender), QLatin1String(tender.kept.count));
    for (const PaymentTender& tender : kPaymentTenders)
        columns << QStringLiteral("CASE WHEN %1 THEN '' ELSE 'X' END AS %2")
                       .arg(tenderUnused(tender), QLatin1String(tender.display));
    for (const PaymentTender& tender : kPaymentTenders)
        columns << QStringLiteral("CASE WHEN %1 THEN NULL ELSE %2 END AS %3")
                       .arg(tenderUnused(tender), tenderAmount(tender, amounts),
                            QLatin1String(tender.kept.tendered));
    // No WHERE or ORDER BY is added here, because query() supplies both.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM Orders");
}

// The sums over the days' kept totals (PaymentTypeTotals: a row per day of tickets, kept as the tickets are
// written), each tender's amounts those it took or its tickets' whole totals; every day, or a range of them.
QString paymentTotalsSelect(PaymentTypesReport::Amounts amounts, bool ranged) {
    // SUM with no GROUP BY returns one row even over no days. Coalescing turns its nulls into
    // zeros, so an empty range totals 0.
    QStringList columns;
    for (const PaymentTender& tender : kPaymentTenders)
        columns << QStringLiteral("coalesce(sum(%1), 0) AS %1").arg(QLatin1String(tender.kept.count));
    // The amount sum takes the tendered column's name whichever column it sums. Both kinds of
    // amounts therefore reach the layout under one name.
    for (const PaymentTender& tender : kPaymentTenders)
        columns << QStringLiteral("coalesce(sum(%1), 0) AS %2")
                       .arg(QLatin1String(amounts == PaymentTypesReport::Amounts::Tendered
                                              ? tender.kept.tendered
                                              : tender.kept.whole),
                            QLatin1String(tender.kept.tendered));
    // The ranged form filters on Day with the same half-open bounds as the per-ticket query.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM PaymentTypeTotals") +
           (ranged ? QStringLiteral(" WHERE Day >= ? AND Day < ?") : QString());
}

// The texts made once per kind of amounts, so that each run binds a statement already prepared.
const QString& paymentTypesText(PaymentTypesReport::Amounts amounts) {
    using A = PaymentTypesReport::Amounts;
    // Index 0 is Tendered and index 1 is WholeTicket. Both texts are built on the first call.
    static const QString texts[2] = {paymentTypesSelect(A::Tendered), paymentTypesSelect(A::WholeTicket)};
    return texts[amounts == A::Tendered ? 0 : 1];
}

const QString& paymentTotalsText(PaymentTypesReport::Amounts amounts, bool ranged) {
    using A = PaymentTypesReport::Amounts;
    static const QString texts[2][2] = {
        {paymentTotalsSelect(A::Tendered, false), paymentTotalsSelect(A::Tendered, true)},
        {paymentTotalsSelect(A::WholeTicket, false), paymentTotalsSelect(A::WholeTicket, true)}};
    // The second index is 0 for every day and 1 for a range.
    return texts[amounts == A::Tendered ? 0 : 1][ranged ? 1 : 0];
}

// Both end days whole, also for a ticket whose date carries a time of day.
const QString kPaymentTypesRange = QStringLiteral("OrderDate >= ? AND OrderDate < ?");

// This supplies the two values bound to the ">= ? AND < ?" conditions, in that order.
QVariantList paymentTypesDays(const std::pair<QDate, QDate>& range) {
    return dates::dayRange(range.first, range.second);
}

// These kinds apply to the totals row, which has counts and amounts but no marks.
ReportKinds paymentTypesKinds() {
    ReportKinds kinds;
    for (const PaymentTender& tender : kPaymentTenders) {
        kinds.insert(QLatin1String(tender.kept.count), ColumnKind::Number);
        kinds.insert(QLatin1String(tender.kept.tendered), ColumnKind::Money);
    }
    return kinds;
}

// These kinds are for the line per ticket. The marks are added as text.
ReportKinds paymentTypesLineKinds() {
    ReportKinds kinds = paymentTypesKinds();
    for (const PaymentTender& tender : kPaymentTenders)
        kinds.insert(QLatin1String(tender.display), ColumnKind::Text);
    return kinds;
}

// Columns across the page (twips from the left margin): the date, five counts, five amounts, in the
// order the headings name them.
constexpr int kPmtDateWidth = 1000, kPmtAmountWidth = 1120;
// The count columns, "Credit Card" the widest heading.
constexpr int kPmtCountWidths[] = {800, 800, 1000, 800, 800};
// This must equal the sum of kPmtCountWidths, which is 4200. That makes kPmtAmountsLeft 5200 and
// kPmtWidth 5200 + 5 × 1120 = 10800.
constexpr int kPmtCountsWidth = 800 + 800 + 1000 + 800 + 800;
constexpr int kPmtAmountsLeft = kPmtDateWidth + kPmtCountsWidth;
constexpr int kPmtWidth = kPmtAmountsLeft + 5 * kPmtAmountWidth;

} // namespace

ReportDefinition PaymentTypesReport::layout() {
    const Look bold{.font = {.bold = true}};
    // The report header has height 0, so it is empty. The footer's page label ends at kPmtWidth,
    // starting at 10800 − 1500 = 9300.
    ReportDefinition report{
        .name = kName,
        .title = QStringLiteral("Payment Types: Counts and Totals"),
        .maximized = true,
        .orientation = PageOrientation::Portrait,
        .margins = {720, 720, 720, 720},
        .reportHeader = {.name = QStringLiteral("ReportHeader"), .height = 0},
        .pageHeader = {.name = QStringLiteral("PageHeader"), .height = 1620},
        .detail = {.name = QStringLiteral("Details"), .height = 260},
        .pageFooter = {.name = QStringLiteral("PageFooter"),
                       .height = 300,
                       .items = {label("Page: %p", {kPmtWidth - 1500, 40, 1500, 240},
                                       {.align = Align::Right})}},
        .reportFooter = {.name = QStringLiteral("ReportFooter"), .height = 900},
    };

    // This is a reference, so the items the loop appends below land in the report's page header.
    std::vector<ReportItem>& header = report.pageHeader.items;
    header = {
        heading(
            "Payment Types: Counts and Totals", {0, 0, kPmtWidth, 330},
            {.name = QStringLiteral("Label1"), .font = {.size = 12, .bold = true}, .align = Align::Center}),
        label("*** Not Filtered ***", {0, 360, kPmtWidth, 240},
              {.name = QStringLiteral("lblNoFilter"), .align = Align::Center, .visible = false}),
        label("From:", {3000, 640, 600, 240}, {.align = Align::Right}),
        label("00/00/00", {3650, 640, 1400, 240}, {.name = QStringLiteral("lblDateFrom"), .font = bold.font}),
        label("To:", {5400, 640, 400, 240}, {.align = Align::Right}),
        label("00/00/00", {5850, 640, 1400, 240}, {.name = QStringLiteral("lblDateTo"), .font = bold.font}),
        heading("Counts of Tickets by payment Type", {kPmtDateWidth, 960, kPmtCountsWidth, 240},
                {.align = Align::Center}),
        heading("Total Amounts by payment Type * ", {kPmtAmountsLeft, 960, 5 * kPmtAmountWidth, 240},
                {.align = Align::Center}),
        Line{.rect = {0, 1230, kPmtWidth, 0}},
        heading("Date", {0, 1290, kPmtDateWidth, 240}),
        Line{.rect = {0, 1560, kPmtWidth, 0}},
    };
    report.detail.items.push_back(field("OrderDate", {0, 0, kPmtDateWidth, 240},
                                        {.format = fmt::datePattern(QStringLiteral("M/d/yyyy"))}));
    report.reportFooter.items = {Line{.rect = {0, 60, kPmtWidth, 0}},
                                 heading("Total:", {0, 140, kPmtDateWidth, 240})};

    // The count columns start at 1000, 1800, 2600, 3600 and 4400. The amount columns start at
    // 5200, 6320, 7440, 8560 and 9680.
    int countLeft = kPmtDateWidth;
    for (int i = 0; i < 5; ++i) {
        const PaymentTender& column = kPaymentTenders[i];
        const int countWidth = kPmtCountWidths[i];
        const int amountLeft = kPmtAmountsLeft + i * kPmtAmountWidth;
        // The first three count columns are centred and their marks right-aligned, as they always were.
        const bool firstThree = i < 3;
        header.push_back(heading(column.heading, {countLeft, 1290, countWidth, 240},
                                 {.align = firstThree ? Align::Center : Align::Left}));
        header.push_back(
            heading(column.amountHeading, {amountLeft, 1290, kPmtAmountWidth, 240}, {.align = Align::Right}));
        // The mark field is 200 narrower than its column.
        report.detail.items.push_back(field(column.display, {countLeft, 0, countWidth - 200, 240},
                                            {.align = firstThree ? Align::Right : Align::Left}));
        report.detail.items.push_back(
            money(column.kept.tendered, {amountLeft, 0, kPmtAmountWidth, 240}, {.align = Align::Right}));
        // The footer item is bound to the count column, which the rows carry even though the
        // detail band shows only the mark.
        report.reportFooter.items.push_back(Function{.field = QLatin1String(column.kept.count),
                                                     .rect = {countLeft, 140, countWidth, 240},
                                                     .align = Align::Center});
        report.reportFooter.items.push_back(Function{.field = QLatin1String(column.kept.tendered),
                                                     .rect = {amountLeft, 140, kPmtAmountWidth, 240},
                                                     .format = fmt::dollars,
                                                     .align = Align::Right});
        countLeft += countWidth;
    }
    report.reportFooter.items.push_back(label(
        "* This report shows the payment types including split tendered amounts.", {0, 520, kPmtWidth, 240}));
    return report;
}

Result<ReportDefinition> PaymentTypesReport::layoutFor(const QString& from, const QString& to, bool filtered,
                                                       bool details) {
    // A braced list is evaluated left to right, so all four changes are tried before the loop
    // checks them. The first failure in list order is the one returned.
    ReportDefinition report = layout();
    for (Result<void> set :
         {report.setSectionVisible(u"Details", details), report.setItemVisible(u"lblNoFilter", !filtered),
          report.setCaption(u"lblDateFrom", from), report.setCaption(u"lblDateTo", to)}) {
        if (!set)
            return Failure{set.error()};
    }
    return report;
}

// The rows are ordered by date and then ticket. Without a range, `where` and `values` stay empty
// and every ticket is selected.
StreamedRows::Query PaymentTypesReport::query(Amounts amounts, Range range) {
    StreamedRows::Query query{
        .select = paymentTypesText(amounts),
        // On idx_Orders_OrderDate, whose entries end in the ticket's number.
        .order = {QStringLiteral("OrderDate"), QStringLiteral("TicketID")},
        .kinds = paymentTypesLineKinds(),
    };
    // The range adds the half-open date condition and its two bound days together, so the
    // placeholders and values always match.
    if (range) {
        query.where = kPaymentTypesRange;
        query.values = paymentTypesDays(*range);
    }
    return query;
}

Result<StreamedRows> PaymentTypesReport::rows(Amounts amounts, Range range) {
    return StreamedRows::open(GetConnection(), query(amounts, range));
}

// The unranged text has no placeholders, so nothing is bound.
Statement PaymentTypesReport::totalsStatement(Amounts amounts, Range range) {
    if (!range)
        return {paymentTotalsText(amounts, false), {}};
    return {paymentTotalsText(amounts, true), paymentTypesDays(*range)};
}

Result<ReportData> PaymentTypesReport::totals(Amounts amounts, Range range) {
    // Totals use the kinds without the marks, because the totals row has no mark columns.
    return ReportData::read(GetConnection(), totalsStatement(amounts, range), paymentTypesKinds());
}

} // namespace braidmere
