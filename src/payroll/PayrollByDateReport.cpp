/*
 * Lays out and feeds the payroll-by-dates report. layout() builds one detail section per paycheck:
 * the name and deductions block sits on top and a framed pay block below, with a footer that sums
 * the Totals field. rangeRows and dayRows each read with one SQL statement whose last selected
 * column is named Totals. The same layout therefore shows and sums either the gross pay or, for
 * Pay::Net, TaxableThisPeriod, without knowing which.
 */
#include "payroll/PayrollByDateReport.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "report/ReportItems.h"

namespace braidmere::PayrollByDateReport {

namespace {

using namespace rpt;

// Ends in a comma and a space because each statement appends its own final column straight after
// it: Totals, or TaxableThisPeriod AS Totals.
const QString kColumns = QStringLiteral(
    "EmployeeID, LastName, FirstName, DatePaid, Medicare, Medical, FICA, StateTax, FedTax, MiscDed, "
    "FederalIncomeTax, PayRate, HoursWorked, ");
// Opens with a space so it joins the appended column. Ties on DatePaid sort by EmployeeID, then by
// PayrollID.
const QString kByDatePaid = QStringLiteral(" FROM Payroll WHERE DatePaid >= ? AND DatePaid < ? "
                                           "ORDER BY DatePaid, EmployeeID, PayrollID");

// The paycheck block's captions and values: bold MS Sans Serif, smaller in the three name rows.
const ReportFont kBlock{.family = QStringLiteral("MS Sans Serif"), .size = 9.75, .bold = true};
const ReportFont kNames{.family = QStringLiteral("MS Sans Serif"), .size = 8.25, .bold = true};
const ReportFont kPage{.family = QStringLiteral("Verdana"), .size = 9.75};
const ReportFont kTotal{.family = QStringLiteral("Arial"), .size = 9.75, .bold = true, .italic = true};

} // namespace

ReportDefinition layout() {
    std::vector<ReportItem> detail;
    // Puts a caption at left 144 and its field at left 1584 on the same top, both 240 high, so
    // each pair reads as one row; the calls below step the tops by 288.
    const auto pair = [&detail](int top, const char* caption, const char* column, ValueFormat format,
                                const ReportFont& font) {
        detail.push_back(label(caption, {144, top, 1380, 240}, {.font = font}));
        detail.push_back(field(column, {1584, top, 2400, 240}, {.format = std::move(format), .font = font}));
    };
    // Shape1 spans tops 0 to 870, so it frames the three name rows at 0, 288 and 576. Line1 at 864
    // runs under them, along the DatePaid row.
    detail.push_back(Shape{.name = QStringLiteral("Shape1"), .rect = {72, 0, 4100, 870}, .border = true});
    // The employee's number as it is stored: a plain whole number.
    pair(0, "EmployeeID:", "EmployeeID", fmt::whole, kNames);
    pair(288, "LastName:", "LastName", {}, kNames);
    pair(576, "First Name:", "FirstName", {}, kNames);
    pair(864, "DatePaid:", "DatePaid", fmt::datePattern(QStringLiteral("M/dd/yy")), kBlock);
    detail.push_back(Line{.name = QStringLiteral("Line1"), .rect = {72, 864, 6000, 0}});
    pair(1152, "Medicare:", "Medicare", fmt::dollars, kBlock);
    pair(1440, "Medical:", "Medical", fmt::dollars, kBlock);
    pair(1728, "FICA:", "FICA", fmt::dollars, kBlock);
    pair(2016, "StateTax:", "StateTax", fmt::dollars, kBlock);
    pair(2304, "With/Allow:", "FedTax", fmt::dollars, kBlock);
    pair(2592, "MiscDed:", "MiscDed", fmt::dollars, kBlock);
    pair(2880, "Fed Inc Tx:", "FederalIncomeTax", fmt::dollars, kBlock);
    // Shape2 runs from top 3312 to 5037 (3312 + 1725) and frames the pay block; the detail height
    // of 5175 fits it.
    detail.push_back(
        Shape{.name = QStringLiteral("Shape2"), .rect = {1440, 3312, 4500, 1725}, .border = true});
    // pay places a caption and amount places a 1400-wide field, as dollars unless another format
    // is given. Both use the namespace-level kBlock, so only detail is captured.
    const auto pay = [&detail](int left, int top, const char* caption) {
        detail.push_back(label(caption, {left, top, 1380, 240}, {.font = kBlock}));
    };
    const auto amount = [&detail](const char* column, int left, int top, ValueFormat format = fmt::dollars) {
        detail.push_back(
            field(column, {left, top, 1400, 240}, {.format = std::move(format), .font = kBlock}));
    };
    pay(1584, 3312, "Income:");
    amount("Totals", 3024, 3312);
    pay(1584, 3744, "PayRate:");
    amount("PayRate", 3024, 3744);
    detail.push_back(Line{.name = QStringLiteral("Line2"), .rect = {1440, 4032, 4500, 0}});
    // The last rows read as hours * rate = income. The captions sit at lefts 1584, 3600 and 4320
    // on one line with their values on the next line, and Income is at 4752 with Totals under the
    // rate's column.
    pay(1584, 4176, "HoursWorked:");
    detail.push_back(
        label("*", {3600, 4176, 300, 240},
              {.font = {.family = QStringLiteral("Times New Roman"), .size = 9.75, .bold = true}}));
    pay(4320, 4176, "PayRate:");
    amount("HoursWorked", 1584, 4464, fmt::general);
    amount("PayRate", 4320, 4464);
    pay(1584, 4752, "Income:");
    amount("Totals", 4320, 4752);

    // The detail section forces a new page after each paycheck. The footer's Function1 sums the
    // Totals field over all rows, so it totals whichever pay the rows carry under that name.
    return ReportDefinition{
        .name = kName,
        .title = QStringLiteral("Payroll By Pay Dates"),
        .pageHeader = {.name = QStringLiteral("Section2"),
                       .height = 990,
                       .items = {heading("Employee Payroll ", {144, 0, 3000, 240},
                                         {.font = {.family = QStringLiteral("MS Sans Serif"),
                                                   .size = 9.75,
                                                   .bold = true}}),
                                 label("Pg#", {144, 300, 900, 240}, {.font = kPage}),
                                 label("%p", {1100, 300, 900, 240}, {.font = kPage}),
                                 label("Total Pgs", {144, 600, 900, 240}, {.font = kPage}),
                                 label("%P", {1100, 600, 900, 240}, {.font = kPage}),
                                 label("%D", {2200, 300, 4000, 240}, {.font = kPage})}},
        .detail = {.name = QStringLiteral("Section1"),
                   .height = 5175,
                   .items = std::move(detail),
                   .newPageAfter = true},
        .reportFooter = {.name = QStringLiteral("Section5"),
                         .height = 1092,
                         .items = {label("All Income Totals of Employees by Range of dates:",
                                         {144, 100, 5000, 240}, {.font = kTotal}),
                                   Function{.name = QStringLiteral("Function1"),
                                            .field = QStringLiteral("Totals"),
                                            .function = Aggregate::Sum,
                                            .rect = {144, 500, 2400, 300},
                                            .format = fmt::dollars,
                                            .font = kTotal,
                                            .border = true}}},
    };
}

Result<ReportData> rangeRows(const PayrollHistory::DateRange& range, Pay pay) {
    // Both statements are built once, on the first call, and differ only in their final column.
    // gross reads Totals as stored; net renames TaxableThisPeriod to Totals, so the layout's
    // fields and the footer sum need no change.
    static const QString gross =
        QStringLiteral("SELECT ") + kColumns + QStringLiteral("Totals") + kByDatePaid;
    static const QString net =
        QStringLiteral("SELECT ") + kColumns + QStringLiteral("TaxableThisPeriod AS Totals") + kByDatePaid;
    // dates::dayRange supplies the values for the two placeholders in kByDatePaid.
    return ReportData::read(GetConnection(),
                            {pay == Pay::Gross ? gross : net, dates::dayRange(range.from, range.to)});
}

Result<ReportData> dayRows(QDate day) {
    // Always the gross Totals column. dayRange(day, day) narrows the same two-bound test to a
    // single day, so the rows come in EmployeeID, then PayrollID order.
    static const QString oneDay =
        QStringLiteral("SELECT ") + kColumns + QStringLiteral("Totals") + kByDatePaid;
    return ReportData::read(GetConnection(), {oneDay, dates::dayRange(day, day)});
}

} // namespace braidmere::PayrollByDateReport
