/*
 * Lays out and fills a customer balances report from a Design that names its amount columns,
 * customer columns and totals. layout builds a page header and a detail line per ticket. Each
 * customer becomes a group: its header shows the customer's values above the ticket headings, and
 * its footer shows the range's sums and the customer's all-time totals. A report footer holds the
 * grand totals. layoutFor hides those grand totals when one customer is chosen. data reads prepaid
 * balances for the customer rows and the tickets in the date range, then relates the two by
 * customer id.
 */
#include "checkout/BalancesReport.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "report/ReportItems.h"

namespace braidmere {

namespace {

using namespace rpt;

const QColor kHeadingBand(224, 224, 224);
constexpr int kBandWidth = 9360;
constexpr int kAmountWidth = 2400;
// The all-time totals: each a line of its own, a caption right-aligned before a boxed amount.
constexpr int kTotalStep = 300;

// The caption box spans 3400 to 6800, ending just left of the amount box at 7000. Right alignment
// sets each caption against its amount.
Label totalCaption(const char* caption, int top) {
    return heading(caption, {3400, top, 3400, 240}, {.align = Align::Right});
}

} // namespace

ReportDefinition BalancesReport::layout(const Design& design) {
    const ValueFormat day = fmt::datePattern(QStringLiteral("M/d/yyyy"));
    ReportDefinition report{
        .name = design.name,
        .title = design.title,
        .maximized = true,
        .pageHeader =
            {.name = QStringLiteral("PageHeader"),
             .height = 500,
             .items = {heading(design.heading, {1800, 60, 5760, 330},
                               {.name = design.headingName, .font = {.size = 12}, .align = Align::Center}),
                       label("Date:", {7700, 100, 500, 240}), label("%d", {8200, 100, 1160, 240})}},
        .detail = {.name = QStringLiteral("Details"),
                   .height = 260,
                   .items = {field("TicketID", {0, 0, 1300, 240}),
                             field("OrderDate", {1400, 0, 1500, 240}, {.format = day})}},
        .pageFooter = {.name = QStringLiteral("PageFooter"),
                       .height = 300,
                       .items = {label("Page #", {0, 40, 800, 240}),
                                 label("Page: %p", {7900, 40, 1460, 240}, {.align = Align::Right})}},
    };
    // Each design amount adds a centred money cell on the ticket line at its own left edge, 2400
    // wide. The group headings and sums below reuse the same left edges, so they line up.
    for (const Amount& a : design.amounts)
        report.detail.items.push_back(
            money(a.field, {a.left, 0, kAmountWidth, 240}, {.align = Align::Center}));

    // The customer line: the headings above the values.
    ReportSection header{.name = QStringLiteral("Section1"), .height = 1000};
    // A grey band behind the customer headings at top 0. The values sit below them at 360, each
    // with the same left and width as its heading.
    header.items.push_back(Shape{.rect = {0, 0, kBandWidth, 300}, .fill = kHeadingBand});
    for (const Column& c : design.columns)
        header.items.push_back(heading(c.heading, {c.left, 30, c.width, 240}, {.align = c.align}));
    for (const Column& c : design.columns) {
        const TwipRect at{c.left, 360, c.width, 240};
        switch (c.shows) {
        case Shows::Text:
            header.items.push_back(field(c.field, at, {.align = c.align}));
            break;
        case Shows::Date:
            header.items.push_back(field(c.field, at, {.format = day, .align = c.align}));
            break;
        case Shows::Money:
            header.items.push_back(money(c.field, at, {.align = c.align}));
            break;
        }
    }
    // A second band in the design's colour heads the ticket columns. "Ticket #" at 0 and the date
    // at 1400 match the detail fields' positions.
    header.items.push_back(Shape{.rect = {0, 680, kBandWidth, 300}, .fill = design.ticketBand});
    header.items.push_back(heading("Ticket #", {0, 710, 1300, 240}));
    header.items.push_back(heading("Ticket Date(s)", {1400, 710, 1500, 240}));
    for (const Amount& a : design.amounts)
        header.items.push_back(
            heading(a.heading, {a.left, 710, kAmountWidth, 240}, {.align = Align::Center}));

    // The range's totals, then the customer's all-time totals.
    const int footerHeight = 600 + kTotalStep * int(design.totals.size());
    ReportSection footer{.name = QStringLiteral("Section2"), .height = footerHeight};
    footer.items.push_back(label("Totals By Date for Customer", {0, 60, 2500, 240}));
    footer.items.push_back(field("CustCompanyName", {2500, 60, design.customerNameWidth, 240}));
    for (const Amount& a : design.amounts) {
        // One function per amount, named by the amount's total and run over its field. It sits in
        // the amount's own column and is shown as dollars.
        footer.items.push_back(Function{.name = QString::fromLatin1(a.total),
                                        .field = QString::fromLatin1(a.field),
                                        .rect = {a.left, 60, kAmountWidth, 240},
                                        .format = fmt::dollars,
                                        .align = Align::Center});
    }
    for (const Amount& a : design.amounts)
        footer.items.push_back(Line{.rect = {a.left + 500, 320, kAmountWidth - 1000, 0}});
    int top = 480;
    for (const Total& t : design.totals) {
        footer.items.push_back(totalCaption(t.caption, top));
        footer.items.push_back(
            money(t.field, {7000, top, 2000, 240}, {.align = Align::Right, .border = true}));
        top += kTotalStep;
    }
    footer.items.push_back(Line{.rect = {0, footerHeight - 80, kBandWidth, 0}});
    report.groups = {ReportGroup{.header = std::move(header), .footer = std::move(footer)}};

    // The footer grows 300 per grand total, so two grand totals give 700. The captions and boxes
    // step down from 100 in the same pattern as the group totals.
    report.reportFooter = {.name = QStringLiteral("ReportFooter"),
                           .height = 100 + kTotalStep * int(design.grandTotals.size())};
    top = 100;
    for (const GrandTotal& t : design.grandTotals) {
        report.reportFooter.items.push_back(totalCaption(t.caption, top));
        report.reportFooter.items.push_back(Function{.name = QString::fromLatin1(t.function),
                                                     .field = QString::fromLatin1(t.field),
                                                     .rect = {7000, top, 2000, 240},
                                                     .format = fmt::dollars,
                                                     .align = Align::Right,
                                                     .border = true});
        top += kTotalStep;
    }
    return report;
}

Result<ReportDefinition> BalancesReport::layoutFor(ReportDefinition report, const QString& customerId) {
    // The grand-total footer is shown only when no customer is chosen. A failure to set the
    // section's visibility is passed back instead of the report.
    if (Result<void> set = report.setSectionVisible(u"ReportFooter", customerId.isEmpty()); !set)
        return Failure{set.error()};
    return report;
}

Result<ReportData> BalancesReport::data(const Design& design, const QString& customerId, QDate from,
                                        QDate to) {
    QSqlDatabase db = GetConnection();
    // An empty customer id is passed through as is, as for the tickets below, where it means no
    // customer filter.
    const Result<std::vector<PrepaidBalance>> balances = PrepaidBalances(db, customerId);
    if (!balances)
        return Failure{balances.error()};
    ReportData customers(design.customerColumns);
    for (const PrepaidBalance& b : balances.value())
        customers.addRow(design.customerRow(b));

    // Both end days whole, also for a ticket whose date carries a time of day. Each report names the same
    // amounts every time, so its statement's text stays the same.
    QString sql = QStringLiteral("SELECT CustomerID, OrderDate, TicketID");
    ReportKinds kinds{{QStringLiteral("OrderDate"), ColumnKind::Date}};
    for (const Amount& a : design.amounts) {
        const QString column = QString::fromLatin1(a.field);
        sql += QStringLiteral(", ") + column;
        kinds.insert(column, ColumnKind::Money);
    }
    sql += QStringLiteral(" FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ");
    QVariantList values = dates::dayRange(from, to);
    // The customer filter's value is appended after the date values, in the same order as its
    // placeholder in the text.
    if (!customerId.isEmpty()) {
        sql += QStringLiteral("AND CustomerID = ? ");
        values << customerId;
    }
    sql += QStringLiteral("ORDER BY OrderDate, TicketID");
    Result<ReportData> tickets = ReportData::read(db, {sql, values}, kinds);
    if (!tickets)
        return Failure{tickets.error()};
    // Customer rows are keyed by CustID and tickets by CustomerID; the relation joins them under
    // each customer.
    return ReportData::relate(std::move(customers), tickets.value(), u"CustID", u"CustomerID");
}

} // namespace braidmere
