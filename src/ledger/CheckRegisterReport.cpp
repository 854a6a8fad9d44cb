/*
 * Lays out the check register report and reads its rows. The layout has a page header with the
 * heading, page number and date, one bordered card per check with eight caption-and-field rows,
 * and a report footer that sums Amount. The data query selects checks in a date range, using
 * column names that match the fields the card binds.
 */
#include "ledger/CheckRegisterReport.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "report/ReportItems.h"

namespace braidmere {

ReportDefinition CheckRegisterReport::layout() {
    using namespace rpt;
    ReportDefinition report;
    report.name = kName;
    report.title = QStringLiteral("Check Report");
    report.maximized = true;
    report.pageHeader = {.name = QStringLiteral("Section2"),
                         .height = 600,
                         .items = {heading("Report of Checks Paid", {0, 0, 3000, 260}),
                                   label("%p", {3600, 0, 800, 260}), label("%d", {4800, 0, 1600, 260}),
                                   label("Go to last page for totals this period.", {0, 300, 4800, 260})}};
    std::vector<ReportItem> items;
    items.push_back(Shape{.name = QStringLiteral("Shape1"), .rect = {0, 0, 9000, 2460}, .border = true});
    // Each caption/field row sits 290 twips below the one before, starting at 60. The eighth row
    // begins at 60 + 7 × 290 = 2090 and ends at 2350, inside the 2460-high border and above the
    // rule at 2520.
    int top = 60;
    for (const auto& [caption, column] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Accountnumber:", "Accountnumber"},
                                                                    {"Memo:", "Memo"},
                                                                    {"ABA:", "ABA"},
                                                                    {"Date:", "Date"},
                                                                    {"Check:", "Check"},
                                                                    {"Payto:", "Payto"},
                                                                    {"Amount:", "Amount"},
                                                                    {"Dollaramount:", "Dollaramount"}}) {
        items.push_back(label(caption, {120, top, 1600, 260}));
        const QString field = QLatin1String(column);
        // Amount is shown as money and Date as M/d/yyyy; the other six fields print as the query
        // returns them.
        if (field == u"Amount")
            items.push_back(money(column, {1800, top, 7000, 260}));
        else if (field == u"Date")
            items.push_back(rpt::field(column, {1800, top, 7000, 260},
                                       {.format = fmt::datePattern(QStringLiteral("M/d/yyyy"))}));
        else
            items.push_back(rpt::field(column, {1800, top, 7000, 260}));
        top += 290;
    }
    items.push_back(Line{.name = QStringLiteral("Line1"), .rect = {0, 2520, 9000, 0}});
    report.detail = {.name = QStringLiteral("Section1"), .height = 2600, .items = std::move(items)};
    report.reportFooter = {.name = QStringLiteral("Section5"),
                           .height = 400,
                           .items = {label("Total Amount Payout for this period.", {120, 60, 4000, 260}),
                                     Function{.name = QStringLiteral("Function1"),
                                              .field = QStringLiteral("Amount"),
                                              .rect = {4200, 60, 2000, 260},
                                              .format = fmt::dollars}}};
    return report;
}

Result<ReportData> CheckRegisterReport::data(QDate first, QDate last) {
    // AccountNumber is aliased to Accountnumber to match the field the card binds. The bounds are
    // bound as ISO text, and rowid orders checks of one date by the order they were stored.
    static const QString sql = QStringLiteral(
        "SELECT AccountNumber AS Accountnumber, Memo, ABA, \"Date\", \"Check\", Payto, Amount, "
        "Dollaramount FROM Echeck WHERE \"Date\" >= ? AND \"Date\" <= ? ORDER BY \"Date\", rowid");
    return ReportData::read(GetConnection(), {sql, {dates::toIso(first), dates::toIso(last)}});
}

} // namespace braidmere
