/*
 * Builds the drawer balance report from drawer rows: a fixed layout of seven columns, and data
 * with one row per drawer row in the layout's field order. The footer's sums of CashIn and
 * PettyCash come from the layout's Sum functions. The count of dates and the average balance are
 * worked out in make and written into two labels that start empty, so make depends on those label
 * names in the footer.
 */
#include "checkout/CashDrawerBalanceReport.h"

#include "core/ScreenNames.h"
#include "report/ReportItems.h"

#include <QSet>

namespace braidmere {

namespace {

// 7 × 1330 = 9310, inside the 9360-wide line the headings and footer use.
constexpr int kColumn = 1330; // seven columns across the 6.5-inch line
// kFields and kColumnCaptions share indices, and index i also places the column at i × kColumn;
// column 3, for example, starts at 3990.
const char* const kFields[] = {"CashDrawerDate", "CashDrawer",   "PettyCash", "AllTotals",
                               "TenderedTotals", "ChangeTotals", "CashIn"};
const char* const kColumnCaptions[] = {"Deposit Date",       "Deposit Amt",     "PettyCash",
                                       "Ticket Totals",      "Tendered Totals", "Change Totals",
                                       "Daily Cash Balance "};

// A drawer row after the first of its day has no ticket figures and shows blank.
QVariant optionalMoney(const std::optional<Money>& amount) {
    return amount ? QVariant::fromValue(*amount) : QVariant();
}

ReportDefinition drawerBalanceLayout() {
    using namespace rpt;
    ReportDefinition d{.name = screens::DTRSumCashDrawer, .title = QStringLiteral("Cash Drawer Balance")};
    d.reportHeader = {
        .name = QStringLiteral("ReportHeader"),
        .height = 480,
        .items = {
            heading("Daily Cash Balances from Cash Drawer", {0, 60, 9360, 330},
                    {.name = QStringLiteral("lblTitle"), .font = {.size = 14}, .align = Align::Center})}};
    d.pageHeader = {.name = QStringLiteral("PageHeader"),
                    .height = 600,
                    .items = {heading("Cash Drawer Balance", {0, 0, 3000, 240},
                                      {.name = QStringLiteral("lblHeading"), .font = {.size = 10}}),
                              label("%d", {3600, 0, 1800, 240}, {.name = QStringLiteral("lblDate")}),
                              label("Page Number %p Pgs %P", {6360, 0, 3000, 240},
                                    {.name = QStringLiteral("lblPage"), .align = Align::Right})}};
    // Only the date column is left-aligned; the money columns are right-aligned.
    for (int i = 0; i < 7; ++i)
        d.pageHeader.items.push_back(heading(
            kColumnCaptions[i], {i * kColumn, 330, kColumn, 240},
            {.name = QStringLiteral("lblCaption%1").arg(i), .align = i == 0 ? Align::Left : Align::Right}));
    d.detail = {.name = QStringLiteral("Detail"), .height = 285};
    for (int i = 0; i < 7; ++i)
        d.detail.items.push_back(field(kFields[i], {i * kColumn, 0, kColumn, 240},
                                       {.name = QStringLiteral("txt%1").arg(QLatin1String(kFields[i])),
                                        .format = i == 0 ? fmt::date : fmt::currency,
                                        .align = i == 0 ? Align::Left : Align::Right}));
    // Each sum sits in the right-hand block, 6000 + 3360 = 9360, at the given height.
    const auto sum = [](const char* name, const char* column, int top) {
        return Function{.name = QString::fromLatin1(name),
                        .field = QString::fromLatin1(column),
                        .function = Aggregate::Sum,
                        .rect = {6000, top, 3360, 240},
                        .format = fmt::currency,
                        .align = Align::Right};
    };
    // lblAverageValue and lblCountValue are left empty here; make writes their captions.
    d.reportFooter = {
        .name = QStringLiteral("ReportFooter"),
        .height = 1320,
        .items = {Line{.name = QStringLiteral("lnFooter"), .rect = {0, 60, 9360, 0}},
                  label("Totals: Cash Balance In Drawer By Date(s)", {0, 150, 5000, 240},
                        {.name = QStringLiteral("lblSum")}),
                  sum("fnSumCashIn", "CashIn", 150),
                  label("Totals:Cash Balance Averages  In Drawer By Date(s)", {0, 450, 5000, 240},
                        {.name = QStringLiteral("lblAverage")}),
                  label("", {6000, 450, 3360, 240},
                        {.name = QStringLiteral("lblAverageValue"), .align = Align::Right}),
                  label("Count Of all Dates", {0, 750, 5000, 240}, {.name = QStringLiteral("lblCount")}),
                  label("", {6000, 750, 3360, 240},
                        {.name = QStringLiteral("lblCountValue"), .align = Align::Right}),
                  label("Sum Petty Cash", {0, 1050, 5000, 240}, {.name = QStringLiteral("lblPetty")}),
                  sum("fnSumPetty", "PettyCash", 1050)}};
    return d;
}

} // namespace

// The data columns follow kFields, and each added row gives its values in that same order.
Result<CashDrawerBalanceReport> CashDrawerBalanceReport::make(const std::vector<CashDrawerBalanceRow>& rows) {
    CashDrawerBalanceReport report{drawerBalanceLayout(),
                                   ReportData(QStringList{kFields[0], kFields[1], kFields[2], kFields[3],
                                                          kFields[4], kFields[5], kFields[6]})};
    Money sum;
    QSet<QDate> days;
    for (const CashDrawerBalanceRow& r : rows) {
        report.data.addRow({r.date, QVariant::fromValue(r.startingCash), QVariant::fromValue(r.pettyCash),
                            optionalMoney(r.allTotals), optionalMoney(r.tenderedTotals),
                            optionalMoney(r.changeTotals), QVariant::fromValue(r.cashIn)});
        // The sum takes in every drawer row, including a day's later rows.
        sum += r.cashIn;
        days.insert(r.date);
    }
    // A day with two drawer rows is one date: the average balance is per date.
    const qint64 count = days.size();
    // Fails when the layout has no label by this name.
    if (Result<void> set = report.definition.setCaption(u"lblCountValue", QString::number(count)); !set)
        return Failure{set.error()};
    // With no rows, a zero amount is shown instead of scaling by zero.
    if (Result<void> set = report.definition.setCaption(
            u"lblAverageValue", count == 0 ? Money().toCurrency() : sum.scaled(1, count).toCurrency());
        !set)
        return Failure{set.error()};
    return report;
}

} // namespace braidmere
