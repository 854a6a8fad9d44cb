/*
 * Builds the cash drawer balance report from drawer rows. layout() fixes the seven columns, the
 * headers and the footer. make() fills the data in kFields order, sums CashIn and counts the
 * distinct dates, then writes the count and the average into two footer labels that the layout
 * leaves blank. The footer's two sums are report functions over the CashIn and PettyCash fields,
 * while the count and the average are worked out here.
 */
#include "checkout/screens/CashDrawerBalanceReport.h"

#include "core/ScreenNames.h"

#include <QSet>

namespace braidmere {

using namespace rpt;

namespace {

// Seven columns of 1330 take 9310 of the 9360 width that the title and the footer span, which
// leaves 50 unused at the right.
constexpr int kColumn = 1330; // seven columns across the 6.5-inch line
const char* const kFields[] = {"CashDrawerDate", "CashDrawer",   "PettyCash", "AllTotals",
                               "TenderedTotals", "ChangeTotals", "CashIn"};
// Parallel to kFields: caption i heads field i in the page header, so the two arrays must keep the
// same order and length.
const char* const kColumnCaptions[] = {"Deposit Date",       "Deposit Amt",     "PettyCash",
                                       "Ticket Totals",      "Tendered Totals", "Change Totals",
                                       "Daily Cash Balance "};

// A missing total becomes an empty QVariant rather than a zero amount, so a day without ticket
// totals carries no value in that cell.
QVariant optionalMoney(const std::optional<Money>& amount) {
    return amount ? QVariant::fromValue(*amount) : QVariant();
}

ReportDefinition layout() {
    ReportDefinition d{.name = screens::DTRSumCashDrawer, .title = QStringLiteral("Cash Drawer Balance")};
    d.reportHeader = {.name = QStringLiteral("ReportHeader"),
                      .height = 480,
                      .items = {Label{.name = QStringLiteral("lblTitle"),
                                      .caption = QStringLiteral("Daily Cash Balances from Cash Drawer"),
                                      .rect = {0, 60, 9360, 330},
                                      .font = {.size = 14, .bold = true},
                                      .align = Align::Center}}};
    d.pageHeader = {.name = QStringLiteral("PageHeader"),
                    .height = 600,
                    .items = {Label{.name = QStringLiteral("lblHeading"),
                                    .caption = QStringLiteral("Cash Drawer Balance"),
                                    .rect = {0, 0, 3000, 240},
                                    .font = {.size = 10, .bold = true}},
                              Label{.name = QStringLiteral("lblDate"),
                                    .caption = QStringLiteral("%d"),
                                    .rect = {3600, 0, 1800, 240}},
                              Label{.name = QStringLiteral("lblPage"),
                                    .caption = QStringLiteral("Page Number %p Pgs %P"),
                                    .rect = {6360, 0, 3000, 240},
                                    .align = Align::Right}}};
    // The captions sit below the heading row, each at column i's offset; the date column is
    // left-aligned and the amounts are right-aligned, like their fields.
    for (int i = 0; i < 7; ++i)
        d.pageHeader.items.push_back(Label{.name = QStringLiteral("lblCaption%1").arg(i),
                                           .caption = QString::fromLatin1(kColumnCaptions[i]),
                                           .rect = {i * kColumn, 330, kColumn, 240},
                                           .font = {.bold = true},
                                           .align = i == 0 ? Align::Left : Align::Right});
    d.detail = {.name = QStringLiteral("Detail"), .height = 285};
    // Each detail field is named txt plus its field and bound to that field; column 0 is formatted
    // as a date and the rest as currency.
    for (int i = 0; i < 7; ++i)
        d.detail.items.push_back(Field{.name = QStringLiteral("txt%1").arg(QLatin1String(kFields[i])),
                                       .field = QString::fromLatin1(kFields[i]),
                                       .rect = {i * kColumn, 0, kColumn, 240},
                                       .format = i == 0 ? fmt::date : fmt::currency,
                                       .align = i == 0 ? Align::Left : Align::Right});
    // The footer rows step down by 300, from 150 to 1050, each with its label on the left and its
    // value in the right-hand 3360.
    d.reportFooter = {
        .name = QStringLiteral("ReportFooter"),
        .height = 1320,
        .items = {Line{.name = QStringLiteral("lnFooter"), .rect = {0, 60, 9360, 0}},
                  Label{.name = QStringLiteral("lblSum"),
                        .caption = QStringLiteral("Totals: Cash Balance In Drawer By Date(s)"),
                        .rect = {0, 150, 5000, 240}},
                  Function{.name = QStringLiteral("fnSumCashIn"),
                           .field = QStringLiteral("CashIn"),
                           .function = Aggregate::Sum,
                           .rect = {6000, 150, 3360, 240},
                           .format = fmt::currency,
                           .align = Align::Right},
                  Label{.name = QStringLiteral("lblAverage"),
                        .caption = QStringLiteral("Totals:Cash Balance Averages  In Drawer By Date(s)"),
                        .rect = {0, 450, 5000, 240}},
                  Label{.name = QStringLiteral("lblAverageValue"),
                        .rect = {6000, 450, 3360, 240},
                        .align = Align::Right},
                  Label{.name = QStringLiteral("lblCount"),
                        .caption = QStringLiteral("Count Of all Dates"),
                        .rect = {0, 750, 5000, 240}},
                  Label{.name = QStringLiteral("lblCountValue"),
                        .rect = {6000, 750, 3360, 240},
                        .align = Align::Right},
                  Label{.name = QStringLiteral("lblPetty"),
                        .caption = QStringLiteral("Sum Petty Cash"),
                        .rect = {0, 1050, 5000, 240}},
                  Function{.name = QStringLiteral("fnSumPetty"),
                           .field = QStringLiteral("PettyCash"),
                           .function = Aggregate::Sum,
                           .rect = {6000, 1050, 3360, 240},
                           .format = fmt::currency,
                           .align = Align::Right}}};
    return d;
}

} // namespace

Result<CashDrawerBalanceReport> CashDrawerBalanceReport::make(const std::vector<CashDrawerBalanceRow>& rows) {
    // The column list must stay in kFields order, since each addRow below gives its values by
    // position.
    CashDrawerBalanceReport report{layout(),
                                   ReportData(QStringList{kFields[0], kFields[1], kFields[2], kFields[3],
                                                          kFields[4], kFields[5], kFields[6]})};
    Money sum;
    QSet<QDate> days;
    for (const CashDrawerBalanceRow& r : rows) {
        // startingCash fills the CashDrawer column and cashIn the CashIn column; any of the three
        // totals may be absent.
        report.data.addRow({r.date, QVariant::fromValue(r.startingCash), QVariant::fromValue(r.pettyCash),
                            optionalMoney(r.allTotals), optionalMoney(r.tenderedTotals),
                            optionalMoney(r.changeTotals), QVariant::fromValue(r.cashIn)});
        sum += r.cashIn;
        // Dates go into a set, so two rows on one day and one row on another give a count of 2.
        days.insert(r.date);
    }
    // A day with two drawer rows is one date: the average balance is per date.
    const qint64 count = days.size();
    // If either caption cannot be set, make() returns that error and no report.
    if (Result<void> set = report.definition.setCaption(u"lblCountValue", QString::number(count)); !set)
        return Failure{set.error()};
    // With no rows the average shows the default Money's text instead of dividing by zero.
    // Otherwise it is the CashIn sum scaled by one over the date count: 100 and 50 on one day and
    // 30 on another give 180 over 2, or 90.
    if (Result<void> set = report.definition.setCaption(
            u"lblAverageValue", count == 0 ? Money().toCurrency() : sum.scaled(1, count).toCurrency());
        !set)
        return Failure{set.error()};
    return report;
}

} // namespace braidmere
