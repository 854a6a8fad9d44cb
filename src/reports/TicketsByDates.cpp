/*
 * Defines two report layouts over ticket rows, a tip list and a ticket card, and the reads that
 * fill them. Both layouts bind to the columns in kColumns, which rowsOf selects from Orders on the
 * shared connection, with a caller's condition and ordering appended. ReadRange checks the two
 * date texts. rangeRows then reads the tickets of that range, and dayRows those of one day, each
 * binding the pair from dates::dayRange. Both layouts take the same page header of page numbers
 * and today's date.
 */
#include "reports/TicketsByDates.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "report/ReportItems.h"

namespace braidmere::TicketsByDates {

namespace {

using namespace rpt;

// Only these columns are read, so any field a layout binds must be one of them.
const QString kColumns = QStringLiteral("TicketID, OrderDate, EmployeeID1, Tips, CustomerID, ShipName, "
                                        "ShipAddress, ShipCity, ShipRegion, ShipPostalCode");
const ValueFormat kDay = fmt::datePattern(QStringLiteral("M/d/yyyy"));
const QColor kSteelBlue(55, 94, 136);
// Both layouts use this bold Arial for their captions and values.
const ReportFont kBold{.family = QStringLiteral("Arial"), .size = 9.75, .bold = true};

// "Pg#" and the page on the first line, "Total Pgs" and the pages on the second, in dark blue, and today's
// date in its long form beside them.
ReportSection pageNumbers() {
    // Each layout builds its own copy and uses it as its page header.
    const ReportFont verdana{.family = QStringLiteral("Verdana"), .size = 9.75};
    const QColor darkBlue(0, 0, 64);
    return {
        .name = QStringLiteral("Section2"),
        .height = 600,
        .items = {label("Pg#", {144, 0, 1000, 240},
                        {.name = QStringLiteral("Label26"), .font = verdana, .color = darkBlue}),
                  label("%p", {1584, 0, 1000, 240},
                        {.name = QStringLiteral("Label17"), .font = verdana, .color = darkBlue}),
                  label("Total Pgs", {144, 288, 1300, 240},
                        {.name = QStringLiteral("Label27"), .font = verdana, .color = darkBlue}),
                  label("%P", {1584, 288, 1000, 240},
                        {.name = QStringLiteral("Label18"), .font = verdana, .color = darkBlue}),
                  label("%D", {3024, 0, 3600, 240}, {.name = QStringLiteral("Label14"), .font = verdana})}};
}

// condition is spliced in after WHERE, so it can carry its own ORDER BY. values bind to its ?
// marks in order, here the two day bounds.
Result<ReportData> rowsOf(const QString& condition, const QVariantList& values) {
    return ReportData::read(
        GetConnection(), {QStringLiteral("SELECT %1 FROM Orders WHERE %2").arg(kColumns, condition), values});
}

} // namespace

ReportDefinition tipsLayout() {
    // Captions are steel blue and bold; the values beside them are bold in the default colour.
    const auto caption = [](const char* text, TwipRect at) {
        return label(text, at, {.font = kBold, .color = kSteelBlue});
    };
    // The footer sums Tips under the Tip Amount column, both at left 6120, on a light-blue band.
    // The detail's rule at 630 ends each 660-high ticket.
    return ReportDefinition{
        .name = kTips,
        .title = QStringLiteral("Tip Report"),
        .maximized = true,
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 480,
                         .items = {label(
                             "Employee Tips by Dates", {2160, 60, 4320, 360},
                             {.name = QStringLiteral("Label1"),
                              .font = {.family = QStringLiteral("Arial"), .size = 14.25, .bold = true},
                              .color = kSteelBlue})}},
        .pageHeader = pageNumbers(),
        .detail = {.name = QStringLiteral("Section1"),
                   .height = 660,
                   .items = {caption("Ticket #", {0, 60, 900, 240}),
                             field("TicketID", {960, 60, 1100, 240}, {.font = kBold}),
                             caption("Ticket Date", {2160, 60, 1200, 240}),
                             field("OrderDate", {3420, 60, 1300, 240}, {.format = kDay, .font = kBold}),
                             caption("Tip Amount", {4860, 60, 1200, 240}),
                             money("Tips", {6120, 60, 2000, 240}, {.font = kBold}),
                             caption("Employee", {0, 330, 1200, 240}),
                             field("EmployeeID1", {1260, 330, 4000, 240}, {.font = kBold}),
                             Line{.name = QStringLiteral("Line1"), .rect = {0, 630, 8205, 0}}}},
        .pageFooter = {.name = QStringLiteral("Section3")},
        .reportFooter = {.name = QStringLiteral("Section5"),
                         .height = 420,
                         .items = {Shape{.name = QStringLiteral("Shape1"),
                                         .rect = {0, 60, 8205, 300},
                                         .fill = QColor(213, 232, 249)},
                                   caption("Tip Totals", {4860, 90, 1200, 240}),
                                   Function{.name = QStringLiteral("Function1"),
                                            .field = QStringLiteral("Tips"),
                                            .function = Aggregate::Sum,
                                            .rect = {6120, 90, 2000, 240},
                                            .format = fmt::dollars,
                                            .font = kBold}}},
    };
}

ReportDefinition ticketsLayout() {
    // Card lines are one row apart and start 10 down; the third slot, at top 530, stays blank.
    constexpr int row = 260;
    constexpr int captionWidth = 1300;
    // pair draws a 1300-wide caption followed by a 2400-wide value; colour and format apply only
    // to the value.
    const auto pair = [](std::vector<ReportItem>& items, const char* caption, const char* column, int left,
                         int top, QColor colour = Qt::black, ValueFormat format = {}) {
        items.push_back(label(caption, {left, top, captionWidth, 240}, {.font = kBold}));
        items.push_back(field(column, {left + captionWidth, top, 2400, 240},
                              {.format = std::move(format), .font = kBold, .color = colour}));
    };
    // The coloured band is one row high, so it lies behind only the TicketID and CustomerID line.
    std::vector<ReportItem> card{
        Shape{.name = QStringLiteral("Shape1"), .rect = {0, 0, 7635, row}, .fill = QColor(139, 170, 228)}};
    pair(card, "TicketID:", "TicketID", 0, 10);
    pair(card, "CustomerID:", "CustomerID", 3800, 10);
    pair(card, "Appt Date:", "OrderDate", 3800, 10 + row, QColor(128, 0, 0), kDay);
    pair(card, "Cust\"Name:", "ShipName", 0, 10 + 3 * row);
    pair(card, "Address:", "ShipAddress", 0, 10 + 4 * row);
    pair(card, "City:", "ShipCity", 0, 10 + 5 * row);
    pair(card, "Region:", "ShipRegion", 0, 10 + 6 * row);
    pair(card, "PostalCode:", "ShipPostalCode", 0, 10 + 7 * row);
    // The employee line starts one caption width in, so its caption lines up with the values above
    // it.
    pair(card, "EmployeeID:", "EmployeeID1", captionWidth, 10 + 8 * row);
    // A detail height of 10 * row = 2600 leaves room after the last line, which sits at 10 + 8 *
    // 260 = 2090.
    return ReportDefinition{
        .name = kTickets,
        .title = QStringLiteral("Tickets by Dates"),
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 360,
                         .items = {label("Ticket Reports", {0, 60, 3000, 240},
                                         {.name = QStringLiteral("Label1"), .font = kBold})}},
        .pageHeader = pageNumbers(),
        .detail = {.name = QStringLiteral("Section1"), .height = 10 * row, .items = std::move(card)},
        .pageFooter = {.name = QStringLiteral("Section3")},
        .reportFooter = {.name = QStringLiteral("Section5")},
    };
}

Result<DateRangeText::Range> ReadRange(const QString& from, const QString& to) {
    // The third argument is the message text handed to DateRangeText::Read, and its leading space
    // is part of that text.
    return DateRangeText::Read(from, to, QStringLiteral(" You must enter a range of dates."));
}

Result<ReportData> rangeRows(const DateRangeText::Range& range) {
    // Sorted by date and then by ticket number, unlike dayRows, which sorts by ticket number
    // alone.
    return rowsOf(QStringLiteral("OrderDate >= ? AND OrderDate < ? ORDER BY OrderDate, TicketID"),
                  dates::dayRange(range.from, range.to));
}

Result<ReportData> dayRows(QDate day) {
    return rowsOf(QStringLiteral("OrderDate >= ? AND OrderDate < ? ORDER BY TicketID"),
                  dates::dayRange(day, day));
}

} // namespace braidmere::TicketsByDates
