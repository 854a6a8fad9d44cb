/*
 * Produces the one-line gross margin report. layout() describes the bands, figures() reads the
 * priced lines of the date range and reduces them to a mean margin and a net profit, marginText()
 * formats that margin, and data() puts both into the single row whose GMargin and NetProfit fields
 * the layout shows. figures() adds up exact amounts and rounds only at the end. A quantity that
 * cannot be read, or a sum that overflows, stops the read and becomes a failure.
 */
#include "reports/GrossMarginReport.h"

#include "core/Dates.h"
#include "core/Decimal.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "report/ReportItems.h"

#include <QColor>

namespace braidmere {

namespace {

using namespace rpt;

const QColor kDarkBlue(0, 0, 64);
const QColor kNavy(0, 0, 128);

// The same message is used for both overflows: the margin sum and the rounding of the profit
// total.
QString tooLarge() {
    return QStringLiteral("The product lines' amounts are too large to total.");
}

} // namespace

ReportDefinition GrossMarginReport::layout() {
    const ReportFont verdana{.family = QStringLiteral("Verdana"), .size = 9.75, .bold = true};
    const ReportFont arial{.family = QStringLiteral("Arial"), .size = 9.75, .bold = true};
    const Look page{.font = verdana, .color = kDarkBlue};
    return ReportDefinition{
        .name = kName,
        .title = QStringLiteral("Gross and Net Profit Margins"),
        .maximized = true,
        .reportHeader =
            {.name = QStringLiteral("ReportHeader"),
             .height = 1000,
             .items = {label("Product Gross Margin shown as Percentage and Net Profit Reports- Does "
                             "not include any discounts.",
                             {0, 0, 9360, 270}, {.font = verdana, .grows = true}),
                       label("Pg#", {0, 400, 800, 250}, page), label("%p", {800, 400, 700, 250}, page),
                       label("Total Pgs", {0, 680, 1100, 250}, page),
                       label("%P", {1100, 680, 700, 250}, page),
                       label("%D", {2400, 400, 4500, 250}, {.font = verdana})}},
        .pageHeader = {.name = QStringLiteral("PageHeader"),
                       .height = 420,
                       .items = {label("Gross Margin (%)(Approx)", {0, 60, 3000, 250}, {.font = arial}),
                                 Line{.rect = {0, 340, 3000, 0}},
                                 label("Net Profit ($)", {3600, 60, 3000, 250}, {.font = arial}),
                                 Line{.rect = {3600, 340, 3000, 0}}}},
        .detail = {.name = QStringLiteral("Detail"),
                   .height = 400,
                   .items = {field("GMargin", {0, 60, 3000, 270},
                                   {.format = fmt::general, .font = arial, .color = kNavy, .border = true}),
                             money("NetProfit", {3600, 60, 3000, 270},
                                   {.font = arial, .color = kNavy, .border = true})}},
    };
}

Result<GrossMarginReport::Figures> GrossMarginReport::figures(QDate from, QDate to) {
    // Both end days whole, also for a line whose date carries a time of day.
    static const QString sql = QStringLiteral(
        "SELECT d.SalesPrice, d.Quantity, p.WholesaleAmount FROM OrderDetails AS d JOIN Products AS p ON "
        "p.ProductID = d.ProductID WHERE d.TicketDate >= ? AND d.TicketDate < ? AND d.SalesPrice > 0");
    // Each line's revenue and profit exactly, and their sum; each margin in millionths of a per cent.
    ExactMoney profits;
    // This is the running sum of every counted line's margin units. It is checked for overflow on
    // each addition.
    qint64 margins = 0;
    // Every line read is counted here, including those of no revenue, so a net profit exists even
    // when no line has a margin.
    qint64 lines = 0;
    // Only lines with revenue are counted here. This count is the divisor of the mean.
    qint64 withMargin = 0;
    QString unread;
    // Returning false from the callback stops the read, and `unread` then holds the reason.
    const Result<void> read =
        Read(GetConnection(), {sql, dates::dayRange(from, to)}, [&](const DataRow& row) {
            const Money price = values::storedMoney(row.value(0));
            const std::optional<Quantity> quantity = Quantity::fromStored(row.value(1));
            const Money wholesale = values::storedMoney(row.value(2));
            if (!quantity) {
                unread = QStringLiteral("A product line's quantity \"%1\" is not a number.").arg(row.text(1));
                return false;
            }
            // For example, price 10.00, quantity 3 and wholesale 7.00 give a revenue of 30.00 and
            // a profit of 9.00, so the margin is 30 per cent.
            const ExactMoney revenue = ExactMoney(price).times(*quantity);
            const ExactMoney profit = revenue - ExactMoney(wholesale).times(*quantity);
            profits += profit;
            ++lines;
            // A line of zero revenue would divide by zero, so it is left out of the mean but kept
            // in the profit.
            if (revenue != ExactMoney()) {
                const std::optional<Percent> margin = profit.percentOf(revenue, Rounding::HalfAwayFromZero);
                // __builtin_add_overflow returns true when the sum does not fit in qint64. A
                // margin that cannot be computed fails the same way.
                if (!margin || __builtin_add_overflow(margins, margin->units(), &margins)) {
                    unread = tooLarge();
                    return false;
                }
                ++withMargin;
            }
            return true;
        });
    // The read's own error is reported first. A reason left by the callback is reported next.
    if (!read)
        return Failure{read.error()};
    if (!unread.isEmpty())
        return Failure{unread};
    Figures figures;
    // The mean margin, from millionths to hundredths of a per cent.
    if (withMargin > 0)
        figures.marginHundredths = divideRounded(margins, withMargin * 10'000, Rounding::HalfAwayFromZero);
    if (lines > 0) {
        // Exact profits are rounded to whole cents, halves away from zero. The result is empty
        // when it is too large for Money.
        const std::optional<Money> net = profits.rounded(RoundTo::CentsHalfAwayFromZero);
        if (!net)
            return Failure{tooLarge()};
        figures.netProfit = *net;
    }
    return figures;
}

// The sign is split off so that division and remainder work on the magnitude. -1234 becomes
// "-12.34", 50 becomes ".50" and 0 becomes ".00".
QString GrossMarginReport::marginText(qint64 hundredths) {
    const bool negative = hundredths < 0;
    const qint64 whole = (negative ? -hundredths : hundredths) / 100;
    const qint64 part = (negative ? -hundredths : hundredths) % 100;
    // The first arg() fills %1 with the sign and %2 with the whole part, which is left empty when
    // it is zero. The second pads %3 to two digits, so 5 becomes "05".
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString(), whole == 0 ? QString() : QString::number(whole))
        .arg(part, 2, 10, QLatin1Char('0'));
}

Result<ReportData> GrossMarginReport::data(QDate from, QDate to) {
    const Result<Figures> found = figures(from, to);
    if (!found)
        return Failure{found.error()};
    // These column names are the field names of the layout's detail band.
    ReportData rows({QStringLiteral("GMargin"), QStringLiteral("NetProfit")});
    const Figures& f = found.value();
    // An empty QVariant leaves the field blank when there is no figure.
    rows.addRow({f.marginHundredths ? QVariant(marginText(*f.marginHundredths)) : QVariant(),
                 f.netProfit ? QVariant::fromValue(*f.netProfit) : QVariant()});
    return rows;
}

} // namespace braidmere
