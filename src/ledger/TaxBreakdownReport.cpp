/*
 * Builds the retail and back-bar tax breakdown layouts and their rows. layout picks the name,
 * title and heading from TaxedPrice, and layoutFor fills in the two range captions. rows sets up a
 * StreamedRows that lists, in TicketID order, the tickets with a product line in the range. For
 * each batch it reads every line of those tickets, totals each ticket, and sums each product
 * line's tax share by line date. unitOf ties each output row to its ticket's place in the batch.
 * data reads the whole stream at once.
 */
#include "ledger/TaxBreakdownReport.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "ledger/LedgerReportParts.h"
#include "report/ReportItems.h"
#include "tickets/LinesOfTickets.h"
#include "tickets/TicketTotals.h"

#include <QColor>

#include <algorithm>
#include <utility>
#include <vector>

namespace braidmere {

namespace {

using namespace rpt;

const QColor kTaxHeadingBlue(0, 0, 192);

} // namespace

// Retail uses the DTRTaxes name; any other price uses DTRBBBreakdown.
const QString& TaxBreakdownReport::nameOf(TaxedPrice price) {
    return price == TaxedPrice::Retail ? screens::DTRTaxes : screens::DTRBBBreakdown;
}

ReportDefinition TaxBreakdownReport::layout(TaxedPrice price) {
    const bool retail = price == TaxedPrice::Retail;
    // Right alignment for the three tax amounts in the detail section.
    const Look boxed{.align = Align::Right};
    ReportDefinition report{
        .name = nameOf(price),
        .title = retail ? QStringLiteral("Product Taxes") : QStringLiteral("BackBar Tax Breakdown"),
        .maximized = true,
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 480,
                         .items = {heading(retail ? QStringLiteral("Sales Tax Breakdown on Products")
                                                  : QStringLiteral("BackBar Tax Breakdown"),
                                           {0, 60, 9360, 330},
                                           {.font = {.size = 12}, .align = Align::Center})}},
        .pageHeader =
            {.name = QStringLiteral("Section2"),
             .height = 900,
             .items = {label("%p", {0, 40, 600, 240}),
                       label("%D", {3000, 40, 3360, 240}, {.align = Align::Center}),
                       label("%P", {7200, 40, 600, 240}, {.align = Align::Right}),
                       label("Total Pgs", {7900, 40, 860, 240}),
                       label("%P", {8760, 40, 600, 240}, {.align = Align::Right}),
                       heading("Date From", {2400, 340, 2000, 240}, {.color = kTaxHeadingBlue}),
                       heading("Date To", {5000, 340, 2000, 240}, {.color = kTaxHeadingBlue}),
                       label("Date From", {2400, 600, 2000, 240}, {.name = QStringLiteral("Label8")}),
                       label("Date To", {5000, 600, 2000, 240}, {.name = QStringLiteral("Label9")})}},
        .detail = {.name = QStringLiteral("Section1"),
                   .height = 1200,
                   .items = {heading("TicketID:", {0, 60, 1000, 240}),
                             field("TicketID", {1000, 60, 1500, 240}),
                             field("TicketDate", {2600, 60, 1500, 240},
                                   {.format = fmt::datePattern(QStringLiteral("M/d/yyyy"))}),
                             label("State Sales Tax", {600, 360, 2200, 240}),
                             money("StateSalesTax", {2800, 360, 1800, 240}, boxed),
                             label("County Sales Tax", {600, 620, 2200, 240}),
                             money("CountySalesTax", {2800, 620, 1800, 240}, boxed),
                             label("City Sales Tax", {600, 880, 2200, 240}),
                             money("CitySalesTax", {2800, 880, 1800, 240}, boxed)}},
        .pageFooter = {.name = QStringLiteral("Section3")},
    };
    // Each footer total sits at 2800, 1800 wide, the same column as the detail amounts, so the
    // totals line up under them.
    const auto total = [](const char* name, const char* field, int top) {
        return Function{.name = QString::fromLatin1(name),
                        .field = QString::fromLatin1(field),
                        .rect = {2800, top, 1800, 240},
                        .format = fmt::dollars,
                        .align = Align::Right};
    };
    report.reportFooter = {.name = QStringLiteral("Section5"),
                           .height = 1100,
                           .items = {heading("Totals State Sales Tax", {0, 200, 2700, 240}),
                                     total("Function1", "StateSalesTax", 200),
                                     heading("Totals County Sales Tax", {0, 480, 2700, 240}),
                                     total("Function2", "CountySalesTax", 480),
                                     heading("Totals City Sales Tax", {0, 760, 2700, 240}),
                                     total("Function3", "CitySalesTax", 760)}};
    // Only the retail footer gets a rule, at top 80, added after the totals.
    if (retail)
        report.reportFooter.items.push_back(Line{.name = QStringLiteral("Line1"), .rect = {0, 80, 9360, 0}});
    return report;
}

Result<ReportDefinition> TaxBreakdownReport::layoutFor(TaxedPrice price, const QString& fromText,
                                                       const QString& toText) {
    ReportDefinition report = layout(price);
    // Both setCaption calls run before either is checked, and the first failure, Label8 before
    // Label9, is returned.
    for (Result<void> set : {report.setCaption(u"Label8", fromText), report.setCaption(u"Label9", toText)}) {
        if (!set)
            return Failure{set.error()};
    }
    return report;
}

namespace {

// A ticket's product lines of the range, by day: the tax of each kind its lines carried.
Result<std::vector<QVariantList>> taxesByDay(const LinesOfTicket& ticket, TaxedPrice price, QDate from,
                                             QDate to) {
    // Totals are computed from every line of the ticket, including service lines and lines outside
    // the range. That way each line's tax share is the one the ticket charged. A failure names the
    // ticket.
    const Result<TicketTotals> totals = TicketTotals::fromLines(ticket.lines);
    if (!totals)
        return Failure{QStringLiteral("Ticket %1: %2").arg(ticket.ticket).arg(totals.error())};
    std::vector<std::pair<QDate, LineTaxes>> days;
    // ticket.dates is indexed like ticket.lines, one date per line.
    for (std::size_t i = 0; i < ticket.lines.size(); ++i) {
        const QDate day = ticket.dates[i];
        // Skips non-product lines, lines with no valid date and lines outside the range. Both end
        // days are included.
        if (ticket.lines[i].kind != ItemKind::Product || !day.isValid() || day < from || day > to)
            continue;
        const LineMoney& money = totals.value().lines[i];
        // The retail report takes each line's sale tax and the back-bar report its back-bar tax.
        const LineTaxes& taxes = price == TaxedPrice::Retail ? money.saleTax : money.backBarTax;
        // days stays sorted by date. An existing day is found by a linear search; a new day is
        // inserted at its upper bound. For example, lines dated the 3rd, the 1st and the 3rd give
        // [1st, 3rd], with both 3rd lines summed.
        auto at = std::find_if(days.begin(), days.end(), [day](const auto& d) { return d.first == day; });
        if (at == days.end())
            at = days.insert(std::upper_bound(days.begin(), days.end(), day,
                                              [](QDate d, const auto& e) { return d < e.first; }),
                             {day, LineTaxes{}});
        at->second.state += taxes.state;
        at->second.city += taxes.city;
        at->second.county += taxes.county;
    }
    std::vector<QVariantList> rows;
    for (const auto& [day, sum] : days) {
        // The values follow the column order: ticket as text, date, then state, city and county.
        rows.push_back({QString::number(ticket.ticket), QVariant::fromValue(day),
                        QVariant::fromValue(sum.state), QVariant::fromValue(sum.city),
                        QVariant::fromValue(sum.county)});
    }
    return rows;
}

} // namespace

Result<StreamedRows> TaxBreakdownReport::rows(TaxedPrice price, QDate from, QDate to) {
    // The tickets with a product line in the range, in ticket order; every line of each is read, so that
    // each line's share of its ticket's tax is the one the ticket charged.
    static const QString withProductLine = QStringLiteral("SELECT DISTINCT TicketID FROM OrderDetails");
    // The connection is copied into the callback below, so that callback can read lines after rows
    // returns.
    QSqlDatabase db = GetConnection();
    // Yields the condition and bound values that pick out product lines in the range. It becomes
    // the WHERE of the DISTINCT ticket select.
    const Result<Statement> dated =
        LinesDatedInTicketOrder(db, ItemKind::Product, ledgerreports::rangeValues(from, to));
    if (!dated)
        return Failure{dated.error()};
    StreamedRows::Computed computed{
        .units = {.select = withProductLine,
                  .where = dated.value().sql,
                  .values = dated.value().values,
                  .order = {QStringLiteral("TicketID")}},
        .columns = {QStringLiteral("TicketID"), QStringLiteral("TicketDate"), QStringLiteral("StateSalesTax"),
                    QStringLiteral("CitySalesTax"), QStringLiteral("CountySalesTax")},
        .rowsOf = [db, price, from, to](const ReportData& tickets, ReportData& into,
                                        std::vector<qsizetype>& unitOf) -> Result<void> {
            // The TicketIDs of this batch, in the order listed.
            std::vector<qint64> listed;
            for (qsizetype r = 0; r < tickets.rowCount(); ++r)
                listed.push_back(tickets.row(r).value(0).toLongLong());
            // The tickets come in ticket order, as they were listed.
            qsizetype unit = 0;
            return ReadLinesOfTickets(
                db, TicketsListed(listed), [&](const LinesOfTicket& ticket) -> Result<void> {
                    // Advances unit to this ticket's position in listed. This works only because
                    // both listed and the callbacks ascend by ticket. For example, with listed [5,
                    // 9, 12], the call for 9 moves unit from 0 to 1. A listed ticket with no
                    // callback is skipped.
                    while (unit < qsizetype(listed.size()) && listed[size_t(unit)] < ticket.ticket)
                        ++unit;
                    // Any ticket that fails stops the batch with its message.
                    Result<std::vector<QVariantList>> rows = taxesByDay(ticket, price, from, to);
                    if (!rows)
                        return rows.failure();
                    for (const QVariantList& row : rows.value()) {
                        // Every row of a ticket is tagged with the same unit, so unitOf grows in
                        // step with into.
                        into.addRow(row);
                        unitOf.push_back(unit);
                    }
                    return success();
                });
        }};
    // Nothing is read here beyond the line query; rows are produced as the stream is read.
    return StreamedRows::open(db, std::move(computed));
}

Result<ReportData> TaxBreakdownReport::data(TaxedPrice price, QDate from, QDate to) {
    // Opens the same stream as the report, then drains it.
    Result<StreamedRows> streamed = rows(price, from, to);
    if (!streamed)
        return Failure{streamed.error()};
    return streamed.value().readAll();
}

} // namespace braidmere
