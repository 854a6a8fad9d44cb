/*
 * Builds the net profit report: a fixed page layout and the rows that fill it. layoutFor starts
 * from layout() and sets the three named date captions in the report header. data reads the
 * product lines of a date range, together with their product and category, and works out each
 * line's net profit. It returns rows whose column names match the detail fields and the footer
 * functions. The first line that cannot be read stops the read, and its message is returned in
 * place of any rows.
 */
#include "ledger/NetProfitReport.h"

#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "ledger/LedgerReportParts.h"
#include "report/ReportItems.h"
#include "tickets/TicketTotals.h"

namespace braidmere {

namespace {

using namespace rpt;

// The columns across the page (twips from the left margin) and their widths.
constexpr int kProfitColTicket = 0, kProfitColProduct = 900, kProfitColCategory = 3300,
              kProfitColQuantity = 5000, kProfitColDiscount = 5650, kProfitColWholesale = 6400,
              kProfitColPrice = 7400, kProfitColProfit = 8400;

} // namespace

// Each heading and its detail field share a column constant and width, so they line up. For
// example, "Qty" and Quantity both start at 5000 twips and are 600 wide. In the footer, "Total Net
// Profit" spans 6000 to 8400, which ends where the profit column starts. Function1 runs from 7960
// to 9360, the width of the rules. Function2 and Function3 also sum the wholesale and price
// columns but are hidden.
ReportDefinition NetProfitReport::layout() {
    // Right alignment for the numeric headings and fields.
    const Look right{.align = Align::Right};
    return ReportDefinition{
        .name = kName,
        .title = QStringLiteral("Net Profit Report"),
        .reportHeader =
            {.name = QStringLiteral("Section4"),
             .height = 1500,
             .items = {heading("Net Profit Report", {0, 60, 9360, 330},
                               {.font = {.size = 12}, .align = Align::Center}),
                       label("Date of Report :", {0, 480, 2200, 240}),
                       label(QString(), {2200, 480, 1600, 240}, {.name = QStringLiteral("lblDate")}),
                       label("Number of Pages in Report :", {0, 760, 2200, 240}),
                       label("%P", {2200, 760, 800, 240}),
                       label("Date Range of  Report :", {0, 1040, 2200, 240}),
                       label(QString(), {2200, 1040, 1400, 240}, {.name = QStringLiteral("lblDate1")}),
                       label(QString(), {3700, 1040, 1400, 240}, {.name = QStringLiteral("lblDate2")}),
                       Line{.rect = {0, 1380, 9360, 0}}}},
        .pageHeader = {.name = QStringLiteral("Section2"),
                       .height = 320,
                       .items = {heading("Ticket ID", {kProfitColTicket, 40, 850, 240}),
                                 heading("Product Name", {kProfitColProduct, 40, 2350, 240}),
                                 heading("Category Name", {kProfitColCategory, 40, 1650, 240}),
                                 heading("Qty", {kProfitColQuantity, 40, 600, 240}, right),
                                 heading("Disc %", {kProfitColDiscount, 40, 700, 240}, right),
                                 heading("WhslAmt", {kProfitColWholesale, 40, 950, 240}, right),
                                 heading("Rtl Price", {kProfitColPrice, 40, 950, 240}, right),
                                 heading("Net Profit", {kProfitColProfit, 40, 960, 240}, right)}},
        .detail = {.name = QStringLiteral("Section1"),
                   .height = 260,
                   .items = {field("TicketID", {kProfitColTicket, 0, 850, 240}),
                             field("ProductName", {kProfitColProduct, 0, 2350, 240}),
                             field("CategoryName", {kProfitColCategory, 0, 1650, 240}),
                             field("Quantity", {kProfitColQuantity, 0, 600, 240}, right),
                             field("Discount", {kProfitColDiscount, 0, 700, 240},
                                   {.format = fmt::number(2), .align = Align::Right}),
                             money("WholesaleAmount", {kProfitColWholesale, 0, 950, 240}, right),
                             money("SalesPrice", {kProfitColPrice, 0, 950, 240}, right),
                             money("NetProfit", {kProfitColProfit, 0, 960, 240}, right)}},
        .pageFooter = {.name = QStringLiteral("Section3")},
        .reportFooter = {.name = QStringLiteral("Section5"),
                         .height = 700,
                         .items = {Line{.rect = {0, 60, 9360, 0}},
                                   heading("Total Net Profit", {kProfitColPrice - 1400, 160, 2400, 240},
                                           {.align = Align::Center}),
                                   Function{.name = QStringLiteral("Function1"),
                                            .field = QStringLiteral("NetProfit"),
                                            .rect = {kProfitColProfit - 440, 420, 1400, 240},
                                            .format = fmt::dollars,
                                            .align = Align::Right},
                                   Function{.name = QStringLiteral("Function2"),
                                            .field = QStringLiteral("WholesaleAmount"),
                                            .rect = {kProfitColWholesale, 420, 950, 240},
                                            .format = fmt::dollars,
                                            .visible = false},
                                   Function{.name = QStringLiteral("Function3"),
                                            .field = QStringLiteral("SalesPrice"),
                                            .rect = {kProfitColPrice, 420, 950, 240},
                                            .format = fmt::dollars,
                                            .visible = false}}},
    };
}

Result<ReportDefinition> NetProfitReport::layoutFor(QDate today, const QString& fromText,
                                                    const QString& toText) {
    // A new layout is built on each call, so captions set on one call never carry over to the
    // next.
    ReportDefinition report = layout();
    // All three setCaption calls run while the initializer list is being built, before any result
    // is checked. The loop then returns the first failure in the order lblDate, lblDate1,
    // lblDate2.
    for (Result<void> set :
         {report.setCaption(u"lblDate", today.toString(QStringLiteral("MM/dd/yyyy"))),
          report.setCaption(u"lblDate1", fromText), report.setCaption(u"lblDate2", toText)}) {
        // A caption that cannot be set fails the whole layout, with that call's error.
        if (!set)
            return Failure{set.error()};
    }
    return report;
}

Result<ReportData> NetProfitReport::data(QDate from, QDate to) {
    // The inner joins drop any line whose product or category is not on file. The upper bound is
    // compared with a strict <. Ordering by OrderDetailID after date and ticket keeps each
    // ticket's lines in the order they were entered.
    static const QString sql = QStringLiteral(
        "SELECT d.TicketID, p.ProductName, c.CategoryName, d.Quantity, d.Discount, p.WholesaleAmount, "
        "d.SalesPrice FROM OrderDetails AS d JOIN Products AS p ON p.ProductID = d.ProductID JOIN Categories "
        "AS c ON c.CategoryID = p.CategoryID WHERE d.TicketDate >= ? AND d.TicketDate < ? ORDER BY "
        "d.TicketDate, d.TicketID, d.OrderDetailID");
    // The column names are in the order addRow fills them below. NetProfit is computed here and is
    // not selected.
    ReportData rows({QStringLiteral("TicketID"), QStringLiteral("ProductName"),
                     QStringLiteral("CategoryName"), QStringLiteral("Quantity"), QStringLiteral("Discount"),
                     QStringLiteral("WholesaleAmount"), QStringLiteral("SalesPrice"),
                     QStringLiteral("NetProfit")});
    // Holds the message for the first bad line. The callback can only return false, which carries
    // no text, so the reason is kept here and checked after Read.
    QString unread;
    const Result<void> read =
        Read(GetConnection(), {sql, ledgerreports::rangeValues(from, to)}, [&](const DataRow& row) {
            TicketLine line;
            // Row indexes follow the SELECT list: 6 is d.SalesPrice, 5 is p.WholesaleAmount, 3 is
            // Quantity, 4 is Discount and 0 is TicketID.
            line.salesPrice = values::storedMoney(row.value(6));
            const Money wholesale = values::storedMoney(row.value(5));
            const std::optional<Quantity> quantity = Quantity::fromStored(row.value(3));
            const std::optional<Percent> discount = Percent::fromStored(row.value(4));
            // A quantity or discount that is not a number stops the read, and the message names
            // the ticket.
            if (!quantity || !discount) {
                unread = QStringLiteral("Ticket %1: a product line's quantity or discount is not a number.")
                             .arg(row.int64(0));
                return false;
            }
            line.quantity = *quantity;
            line.discount = *discount;
            // The line's amount as its ticket charged it, less what the product costs now.
            const std::optional<Money> sale = LineAmount(line.salesPrice, line);
            // An amount too large for LineAmount to compute also stops the read.
            if (!sale) {
                unread = QStringLiteral("Ticket %1: a product line's amount is too large.").arg(row.int64(0));
                return false;
            }
            // The wholesale cost is the unit amount times the quantity, rounded to whole cents.
            // For example, with a line amount of 27.00 and a wholesale of 4.25 for 3, the profit
            // is 27.00 − 12.75 = 14.25. A line sold below cost gives a negative profit.
            const Money profit = *sale - wholesale.times(*quantity, RoundTo::CentsHalfAwayFromZero);
            // WholesaleAmount and SalesPrice are shown as unit amounts. Only NetProfit reflects
            // the quantity and the discount.
            rows.addRow({row.int64(0), row.text(1), row.text(2), QVariant::fromValue(*quantity),
                         QVariant::fromValue(*discount), QVariant::fromValue(wholesale),
                         QVariant::fromValue(line.salesPrice), QVariant::fromValue(profit)});
            return true;
        });
    // A failure from Read itself is reported ahead of any bad-line message.
    if (!read)
        return Failure{read.error()};
    // A line that stopped the read discards every row gathered so far.
    if (!unread.isEmpty())
        return Failure{unread};
    return rows;
}

} // namespace braidmere
