/*
 * Builds the three sales-by-dates reports. salesLayout picks, for each SalesKind, the screen name,
 * titles, notes, detail lines, band count and footer totals. layout turns that table into a
 * ReportDefinition whose page header holds an empty range caption, which layoutFor fills. rows
 * opens a StreamedRows on the main connection whose units are tickets in report order. For each
 * batch of tickets read, addTicketRows reads all their lines, works out each ticket's money
 * through TicketTotals, and appends the ticket's rows, with unitOf recording the batch row each
 * came from. Products and Services sum a ticket's lines of that kind per line date, while All
 * gives each ticket its stored totals and its line taxes once per service date; data reads the
 * same stream whole.
 */
#include "reports/SalesByDatesReport.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "report/ReportItems.h"
#include "report/StreamedRows.h"
#include "tickets/LinesOfTickets.h"
#include "tickets/TicketTotals.h"

#include "core/TypedValues.h"

#include <QColor>
#include <QHash>

#include <algorithm>
#include <functional>
#include <vector>

namespace braidmere {

namespace {

using namespace rpt;

// Detail bands alternate yellow and grey from the top, band 0 yellow, each kSalesBand high across
// the full kSalesWidth, in the same units as every rectangle below; a line's amount box runs from
// kSalesAmountLeft to 7000 + 2360 = 9360, the report's right edge.
const QColor kSalesDarkBlue(0, 0, 64);
const QColor kSalesYellowBand(255, 255, 192);
const QColor kSalesGreyBand(224, 224, 224);
constexpr int kSalesBand = 285;
constexpr int kSalesWidth = 9360;
constexpr int kSalesCaptionLeft = 3600, kSalesCaptionWidth = 3300, kSalesAmountLeft = 7000,
              kSalesAmountWidth = 2360;

// One caption and the query column whose money it shows, used both for a detail line and for a
// footer total.
struct DetailLine {
    const char* caption;
    const char* field;
};

// What differs between the three reports, the rest being drawn the same by layout. bands must be
// at least three, because the ticket ID, the date caption and the date field take bands 0, 1 and
// 2, and at least the number of lines, since line i sits in band i.
struct SalesLayout {
    const QString* name;
    const char* title;
    const char* font;
    std::vector<const char*> notes;
    std::vector<DetailLine> lines;
    int bands;
    int ruleAbove; // the band a rule runs across the top of; -1 for a rule at the foot, 0 for none
    std::vector<DetailLine> totals;
};

// Products and Services have their own cases; SalesKind::All, and any value the switch does not
// list, fall out of it to the combined layout. Services puts two lines in three bands with its
// rule across the top of band 2, just under them, while Products rules below its fourth band.
SalesLayout salesLayout(SalesKind kind) {
    switch (kind) {
    case SalesKind::Products:
        return {&screens::DataReport4,
                "Products Sold by Salon",
                "Times New Roman",
                {"Product and Backbar totals shown include sales tax"},
                {{"Product Total This Ticket:", "retail_total"},
                 {"Backbar Total This Ticket:", "wholesale_total"},
                 {"Product Tax This Ticket", "retail_tax"},
                 {"BackBar Tax This Ticket", "wholesale_tax"}},
                4,
                -1,
                {{"Total Of All Products Sold", "retail_total"},
                 {"BackBar Totals by Dates", "wholesale_total"},
                 {"Product Tax Totals", "retail_tax"},
                 {"BackBar Tax Totals", "wholesale_tax"}}};
    case SalesKind::Services:
        return {
            &screens::DataReport6,
            "Services Sold by Salon",
            "Arial",
            {"Service totals include any sales tax"},
            {{"Service Total This Ticket:", "service_total"}, {"Sales Tax Services", "service_tax"}},
            3,
            2,
            {{"Total Of All Services Sold", "service_total"}, {"Total Of All Service Tax", "service_tax"}}};
    case SalesKind::All:
        break;
    }
    return {&screens::DataReport7,
            "Products and Services Sold by Salon",
            "Arial",
            {"All Products ,Service and Backbar totals include sales tax.",
             "Taxes are totaled for County,State and City for Products, Backbar and Services."},
            {{"Service Total This Ticket:", "servicetotal"},
             {"Product Total This Ticket:", "retailtotal"},
             {"Backbar Total This Ticket:", "wholesaletotal"},
             {"Product Tax This Ticket", "retail_tax"},
             {"BackBar Tax This Ticket", "wholesale_tax"},
             {"Service Tax This Ticket", "service_tax"}},
            6,
            0,
            {{"Service Totals by Dates", "servicetotal"},
             {"Product Totals by Dates", "retailtotal"},
             {"BackBar Totals by Dates", "wholesaletotal"},
             {"Product Tax Totals", "retail_tax"},
             {"BackBar Tax Totals", "wholesale_tax"},
             {"Service Tax Totals", "service_tax"}}};
}

// The name of the page header's empty heading: layout gives the heading this name and layoutFor
// finds it by the same name to set the range caption, so both read the one string.
const QString& rangeLabel() {
    static const QString name = QStringLiteral("lblRptDateRange");
    return name;
}

// A ticket's money, line by line, as its totals work it out from all its lines.
Result<std::vector<LineMoney>> ticketMoney(const LinesOfTicket& ticket) {
    // The totals are worked out over every line of the ticket, whatever its kind or date, so each
    // line's share of the ticket's taxes is the one the whole ticket gives; callers index the
    // returned lines in step with ticket.lines. A failure is passed on with the ticket number in
    // front of the message.
    Result<TicketTotals> totals = TicketTotals::fromLines(ticket.lines);
    if (!totals)
        return Failure{QStringLiteral("Ticket %1: %2").arg(ticket.ticket).arg(totals.error())};
    return std::move(totals.value().lines);
}

QVariant moneyValue(Money m) {
    return QVariant::fromValue(m);
}
QVariant dayValue(QDate date) {
    // An invalid date becomes a null value typed as a date, so the date field shows empty; the All
    // report relies on this for a ticket without service lines.
    return date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate));
}

using SalesRows = std::vector<QVariantList>;

// Works out the rows of a batch of tickets, each ticket's rows from all its lines, and adds them in the
// batch's order: `rowsOf` gives a ticket's rows, and a ticket without lines gets `withoutLines` (its
// place in the batch).
Result<void> addTicketRows(QSqlDatabase db, const ReportData& tickets, ReportData& into,
                           std::vector<qsizetype>& unitOf,
                           const std::function<Result<SalesRows>(const LinesOfTicket&, qsizetype)>& rowsOf,
                           const std::function<SalesRows(qsizetype)>& withoutLines) {
    // listed keeps the batch's ticket IDs in batch order for the lines query, and place maps each
    // ID back to its batch row; if an ID appeared twice, the later row would be the one place
    // keeps.
    std::vector<qint64> listed;
    QHash<qint64, qsizetype> place;
    for (qsizetype r = 0; r < tickets.rowCount(); ++r) {
        listed.push_back(tickets.row(r).value(0).toLongLong());
        place.insert(listed.back(), r);
    }
    std::vector<SalesRows> byTicket(listed.size());
    std::vector<bool> hasLines(listed.size(), false);
    const Result<void> read =
        ReadLinesOfTickets(db, TicketsListed(listed), [&](const LinesOfTicket& ticket) -> Result<void> {
            // Lines of a ticket that isn't in this batch are skipped rather than treated as an
            // error.
            const qsizetype at = place.value(ticket.ticket, -1);
            if (at < 0)
                return success();
            Result<SalesRows> rows = rowsOf(ticket, at);
            // A ticket whose money can't be worked out stops the whole read with its failure.
            if (!rows)
                return rows.failure();
            byTicket[size_t(at)] = std::move(rows).value();
            // hasLines marks every ticket the lines reader reported, even when rowsOf gave it no
            // rows, so withoutLines is asked only about tickets that had no lines at all.
            hasLines[size_t(at)] = true;
            return success();
        });
    if (!read)
        return read;
    // Rows are added in batch order, not in the order the lines reader returned the tickets, so
    // the report keeps its units' order. Each added row pushes its batch row onto unitOf: a ticket
    // giving three rows adds three entries with the same index.
    for (size_t at = 0; at < byTicket.size(); ++at) {
        const SalesRows rows = hasLines[at] ? std::move(byTicket[at]) : withoutLines(qsizetype(at));
        for (const QVariantList& row : rows) {
            into.addRow(row);
            unitOf.push_back(qsizetype(at));
        }
    }
    return success();
}

// Products or services: a ticket's lines of that kind dated in the range, summed by line date. The products'
// back bar is their own lines' alone, as the back-bar tax breakdown reads it: a service's back bar shows
// only in the whole-ticket report's stored back-bar total.
Result<SalesRows> linesByDate(const LinesOfTicket& ticket, ItemKind kind, QDate from, QDate to) {
    const Result<std::vector<LineMoney>> lines = ticketMoney(ticket);
    if (!lines)
        return lines.failure();
    struct Sums {
        QDate date;
        Money saleTotal, saleTax, backBarTotal, backBarTax;
    };
    std::vector<Sums> byDate; // in date order
    for (size_t i = 0; i < ticket.lines.size(); ++i) {
        const QDate date = ticket.dates[i];
        // Only lines of the asked kind with a valid date inside from..to, both ends included, are
        // counted; their money is still the share worked out over all the ticket's lines.
        if (ticket.lines[i].kind != kind || !date.isValid() || date < from || date > to)
            continue;
        const LineMoney& m = lines.value()[i];
        // lower_bound keeps byDate sorted with one entry per date: lines dated day 2, day 1 and
        // day 2 give two entries, day 1 and then day 2, the latter summing both its lines.
        auto s = std::lower_bound(byDate.begin(), byDate.end(), date,
                                  [](const Sums& e, QDate d) { return e.date < d; });
        if (s == byDate.end() || s->date != date)
            s = byDate.insert(s, Sums{.date = date});
        s->saleTotal += m.saleTotal();
        s->saleTax += m.saleTax.sum();
        s->backBarTotal += m.backBarTotal();
        s->backBarTax += m.backBarTax.sum();
    }
    SalesRows rows;
    for (const Sums& s : byDate) {
        // A products row has six values and a services row four, in the order of the columns
        // linesByTicketAndDate declares; a ticket with no qualifying lines gives no rows at all.
        if (kind == ItemKind::Product)
            rows.push_back({ticket.ticket, dayValue(s.date), moneyValue(s.saleTotal), moneyValue(s.saleTax),
                            moneyValue(s.backBarTotal), moneyValue(s.backBarTax)});
        else
            rows.push_back({ticket.ticket, dayValue(s.date), moneyValue(s.saleTotal), moneyValue(s.saleTax)});
    }
    return rows;
}

// The tickets, in ticket order, with a line of that kind in the range.
Result<StreamedRows::Query> ticketsOfTheKind(QSqlDatabase db, ItemKind kind, const QVariantList& days) {
    // DISTINCT gives each ticket once however many of its lines match; product lines are read from
    // OrderDetails and service lines from OrderDetails2.
    static const QString productTickets = QStringLiteral("SELECT DISTINCT TicketID FROM OrderDetails");
    static const QString serviceTickets = QStringLiteral("SELECT DISTINCT TicketID FROM OrderDetails2");
    // LinesDatedInTicketOrder supplies the range's condition and its values, which become the
    // units query's where clause; if it fails, nothing is opened.
    const Result<Statement> dated = LinesDatedInTicketOrder(db, kind, days);
    if (!dated)
        return Failure{dated.error()};
    return StreamedRows::Query{.select = kind == ItemKind::Product ? productTickets : serviceTickets,
                               .where = dated.value().sql,
                               .values = dated.value().values,
                               .order = {QStringLiteral("TicketID")}};
}

// Products or services: one row per ticket and line date of the lines of that kind dated in the range,
// the tickets in ticket order.
Result<StreamedRows> linesByTicketAndDate(QSqlDatabase db, ItemKind kind, QDate from, QDate to) {
    // Tickets are the units, read in batches in TicketID order; the columns below must match, one
    // for one, the values linesByDate puts in each row.
    Result<StreamedRows::Query> units = ticketsOfTheKind(db, kind, dates::dayRange(from, to));
    if (!units)
        return Failure{units.error()};
    StreamedRows::Computed computed{
        .units = std::move(units).value(),
        .columns = kind == ItemKind::Product
                       ? QStringList{QStringLiteral("TicketID"), QStringLiteral("TicketDate"),
                                     QStringLiteral("retail_total"), QStringLiteral("retail_tax"),
                                     QStringLiteral("wholesale_total"), QStringLiteral("wholesale_tax")}
                       : QStringList{QStringLiteral("TicketID"), QStringLiteral("TicketDate"),
                                     QStringLiteral("service_total"), QStringLiteral("service_tax")},
        .rowsOf = [db, kind, from, to](const ReportData& tickets, ReportData& into,
                                       std::vector<qsizetype>& unitOf) {
            // The inner lambda captures by reference the outer lambda's own copies of kind, from
            // and to, and addTicketRows calls it before returning. A ticket with lines of other
            // kinds only, or with none, gives no rows.
            return addTicketRows(
                db, tickets, into, unitOf,
                [&](const LinesOfTicket& ticket, qsizetype) { return linesByDate(ticket, kind, from, to); },
                [](qsizetype) { return SalesRows(); });
        }};
    return StreamedRows::open(db, std::move(computed));
}

// A ticket with its stored totals and its lines' taxes, once per date of its service lines (once with no
// date when it has none).
Result<SalesRows> ticketWithTaxes(const LinesOfTicket& ticket, const QVariantList& stored) {
    // A ticket with no lines skips TicketTotals and gets an empty money list, so the loop adds
    // nothing and every tax stays at zero.
    const Result<std::vector<LineMoney>> lines =
        ticket.lines.empty() ? Result<std::vector<LineMoney>>(std::vector<LineMoney>()) : ticketMoney(ticket);
    if (!lines)
        return lines.failure();
    Money retailTax, wholesaleTax, serviceTax;
    std::vector<QDate> serviceDates;
    for (size_t i = 0; i < ticket.lines.size(); ++i) {
        const LineMoney& m = lines.value()[i];
        // The back-bar tax is the product lines' alone, as the products' report and the back-bar tax
        // breakdown read it, so that the three agree; a service's back bar stays in the stored back-bar total
        // beside it only.
        if (ticket.lines[i].kind == ItemKind::Product) {
            // Any line that isn't a product counts as a service: its tax goes to serviceTax and
            // its date, once only, to serviceDates.
            retailTax += m.saleTax.sum();
            wholesaleTax += m.backBarTax.sum();
        } else {
            serviceTax += m.saleTax.sum();
            if (std::find(serviceDates.begin(), serviceDates.end(), ticket.dates[i]) == serviceDates.end())
                serviceDates.push_back(ticket.dates[i]);
        }
    }
    // The dates are sorted so the ticket's rows come in date order; with none, a single empty date
    // still gives the ticket one row.
    std::sort(serviceDates.begin(), serviceDates.end());
    if (serviceDates.empty())
        serviceDates.push_back(QDate());
    SalesRows rows;
    // Every row of a ticket repeats the same stored totals and the same whole-ticket taxes:
    // service lines on two dates give two rows that differ only in the date.
    for (QDate date : serviceDates)
        rows.push_back({ticket.ticket, dayValue(date), stored.value(0), stored.value(1), stored.value(2),
                        moneyValue(retailTax), moneyValue(wholesaleTax), moneyValue(serviceTax)});
    return rows;
}

// The stored RetailTotal, WholesaleTotal and ServiceTotal of a ticket, as amounts (none stored is 0).
QVariantList storedTotals(const ReportData& tickets, qsizetype row) {
    QVariantList totals;
    // Columns 2 to 4 of a units row are RetailTotal, WholesaleTotal and ServiceTotal, in the order
    // of the Orders select in ticketsWithTaxes, after the ticket in 0 and the order date in 1.
    for (int column = 2; column <= 4; ++column) {
        const QVariant stored = tickets.row(row).value(column);
        totals << moneyValue(stored.isNull() ? Money() : stored.value<Money>());
    }
    return totals;
}

// Every ticket dated in the range, by date and ticket, with its stored totals and its lines' taxes, once
// per date of its service lines.
Result<StreamedRows> ticketsWithTaxes(QSqlDatabase db, QDate from, QDate to) {
    static const QString tickets =
        QStringLiteral("SELECT TicketID, OrderDate, RetailTotal, WholesaleTotal, ServiceTotal FROM Orders");
    // With the two values of dates::dayRange, OrderDate is read from the first bound up to, but
    // not including, the second.
    static const QString inRange = QStringLiteral("OrderDate >= ? AND OrderDate < ?");
    StreamedRows::Computed computed{
        .units = {.select = tickets,
                  .where = inRange,
                  .values = dates::dayRange(from, to),
                  .order = {QStringLiteral("OrderDate"), QStringLiteral("TicketID")},
                  // The date orders the tickets and is not printed: read as it is stored.
                  .kinds = {{QStringLiteral("OrderDate"), ColumnKind::Text}}},
        .columns = {QStringLiteral("TicketID"), QStringLiteral("TicketDate"), QStringLiteral("RetailTotal"),
                    QStringLiteral("WholesaleTotal"), QStringLiteral("ServiceTotal"),
                    QStringLiteral("retail_tax"), QStringLiteral("wholesale_tax"),
                    QStringLiteral("service_tax")},
        .rowsOf = [db](const ReportData& units, ReportData& into, std::vector<qsizetype>& unitOf) {
            // units is the batch being handled; both lambdas capture it by reference and are
            // called only inside addTicketRows, while it is alive.
            return addTicketRows(
                db, units, into, unitOf,
                [&](const LinesOfTicket& ticket, qsizetype at) {
                    return ticketWithTaxes(ticket, storedTotals(units, at));
                },
                [&](qsizetype at) {
                    // No lines: the stored totals, taxes 0, no date.
                    const LinesOfTicket none{.ticket = units.row(at).value(0).toLongLong()};
                    Result<SalesRows> rows = ticketWithTaxes(none, storedTotals(units, at));
                    return rows ? std::move(rows).value() : SalesRows();
                });
        }};
    return StreamedRows::open(db, std::move(computed));
}

} // namespace

// The name is the screens constant that the layout table points at.
const QString& SalesByDatesReport::name(SalesKind kind) {
    return *salesLayout(kind).name;
}

ReportDefinition SalesByDatesReport::layout(SalesKind kind) {
    const SalesLayout s = salesLayout(kind);
    const Look blue{.color = kSalesDarkBlue};
    ReportDefinition report{
        .name = *s.name,
        .title = kind == SalesKind::Products   ? QStringLiteral("Braidmere -Products")
                 : kind == SalesKind::Services ? QStringLiteral("Braidmere -Services")
                                               : QStringLiteral("Braidmere - Products and Services"),
        .maximized = true,
    };

    // The report header grows 300 per note: one note gives 660 and the combined report's two give
    // 960. The second note, where there is one, is printed blue.
    report.reportHeader = {.name = QStringLiteral("Section4"), .height = 360 + 300 * int(s.notes.size())};
    report.reportHeader.items.push_back(heading(s.title, {0, 0, kSalesWidth, 330},
                                                {.font = {.family = QString::fromLatin1(s.font),
                                                          .size = kind == SalesKind::Products ? 12 : 9.75,
                                                          .bold = true}}));
    for (size_t i = 0; i < s.notes.size(); ++i)
        report.reportHeader.items.push_back(label(s.notes[i], {0, 360 + 300 * int(i), kSalesWidth, 240},
                                                  {.color = i == 1 ? QColor(Qt::blue) : QColor(Qt::black)}));

    // The page header's last item is the empty heading named by rangeLabel, left for layoutFor to
    // fill with the date range.
    report.pageHeader = {
        .name = QStringLiteral("Section2"),
        .height = 900,
        .items = {label("Pg#", {0, 0, 900, 240}, blue), label("%p", {900, 0, 900, 240}, blue),
                  label("%D", {5000, 0, 4360, 240}, {.align = Align::Right}),
                  label("Total Pgs", {0, 300, 900, 240}, blue), label("%P", {900, 300, 900, 240}, blue),
                  heading("", {0, 600, kSalesWidth, 240}, {.name = rangeLabel()})}};

    // The detail section is the bands plus 60: four bands give 4 × 285 + 60 = 1200, three give
    // 915, six give 1770. The 60 leaves room for the Products rule drawn 30 below the last band.
    report.detail = {.name = QStringLiteral("Section1"), .height = kSalesBand * s.bands + 60};
    std::vector<ReportItem>& items = report.detail.items;
    for (int band = 0; band < s.bands; ++band)
        items.push_back(Shape{.rect = {0, band * kSalesBand, kSalesWidth, kSalesBand},
                              .fill = band % 2 == 0 ? kSalesYellowBand : kSalesGreyBand});
    items.push_back(label("TicketID:", {60, 20, 900, 240}));
    items.push_back(field("TicketID", {1000, 20, 1400, 240}));
    items.push_back(label("Date:", {60, kSalesBand + 20, 900, 240}));
    items.push_back(field("TicketDate", {60, 2 * kSalesBand + 20, 1600, 240},
                          {.format = fmt::datePattern(QStringLiteral("M/d/yyyy"))}));
    // Line i sits 20 below the top of band i, its caption to the left of its right-aligned amount.
    for (size_t i = 0; i < s.lines.size(); ++i) {
        const int top = int(i) * kSalesBand + 20;
        items.push_back(label(s.lines[i].caption, {kSalesCaptionLeft, top, kSalesCaptionWidth, 240}));
        items.push_back(money(s.lines[i].field, {kSalesAmountLeft, top, kSalesAmountWidth, 240},
                              {.align = Align::Right}));
    }
    // A positive ruleAbove draws across the top of that band (Services: 2 × 285 = 570, just under
    // its two lines); a negative one draws 30 below the last band (Products: 4 × 285 + 30 = 1170).
    if (s.ruleAbove > 0)
        items.push_back(Line{.rect = {0, s.ruleAbove * kSalesBand, kSalesWidth, 0}});
    else if (s.ruleAbove < 0)
        items.push_back(Line{.rect = {0, s.bands * kSalesBand + 30, kSalesWidth, 0}});

    report.pageFooter = {.name = QStringLiteral("Section3"), .height = 0};
    // The report footer is 120 plus 300 per total. Each caption box starts 1000 left of the detail
    // captions and is 1000 wider, so it ends where they do. Each total is a Function, numbered
    // Function1, Function2 and so on, over the line's field, shown in dollars.
    report.reportFooter = {.name = QStringLiteral("Section5"), .height = 300 * int(s.totals.size()) + 120};
    for (size_t i = 0; i < s.totals.size(); ++i) {
        const int top = 120 + 300 * int(i);
        report.reportFooter.items.push_back(
            heading(s.totals[i].caption, {kSalesCaptionLeft - 1000, top, kSalesCaptionWidth + 1000, 240}));
        report.reportFooter.items.push_back(Function{.name = QStringLiteral("Function%1").arg(i + 1),
                                                     .field = QString::fromLatin1(s.totals[i].field),
                                                     .rect = {kSalesAmountLeft, top, kSalesAmountWidth, 240},
                                                     .format = fmt::dollars,
                                                     .align = Align::Right});
    }
    return report;
}

Result<ReportDefinition> SalesByDatesReport::layoutFor(SalesKind kind, const QString& rangeCaption) {
    ReportDefinition report = layout(kind);
    // A failure of setCaption is passed on rather than returning the layout without its range
    // caption.
    if (Result<void> set = report.setCaption(rangeLabel(), rangeCaption); !set)
        return Failure{set.error()};
    return report;
}

Result<StreamedRows> SalesByDatesReport::rows(SalesKind kind, QDate from, QDate to) {
    // All three reports read on the main connection; SalesKind::All, and any value not listed, go
    // to ticketsWithTaxes.
    QSqlDatabase db = GetConnection();
    switch (kind) {
    case SalesKind::Products:
        return linesByTicketAndDate(db, ItemKind::Product, from, to);
    case SalesKind::Services:
        return linesByTicketAndDate(db, ItemKind::Service, from, to);
    case SalesKind::All:
        break;
    }
    return ticketsWithTaxes(db, from, to);
}

Result<ReportData> SalesByDatesReport::data(SalesKind kind, QDate from, QDate to) {
    Result<StreamedRows> streamed = rows(kind, from, to);
    if (!streamed)
        return Failure{streamed.error()};
    // readAll reads every batch at once, so nothing is returned until the range's last ticket has
    // been worked out.
    return streamed.value().readAll();
}

} // namespace braidmere
