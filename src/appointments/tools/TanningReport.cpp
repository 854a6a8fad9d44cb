/*
 * Builds the "Customer Tanning and Service Records" report in two parts. layout() fixes the bands
 * and where each field prints. data() reads one customer's appointments for a date range into a
 * ReportData whose column names match the detail fields, so the renderer can join the two by name.
 * The report footer sums TanLength over the rows that data() returns.
 */
#include "appointments/tools/TanningReport.h"

#include "core/Dates.h"
#include "core/TimeOfDay.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "report/ReportItems.h"

#include <QColor>

namespace braidmere::TanningReport {

namespace {

using namespace rpt;

// Titles and labels use the default 9.75; detail values use cell(), which passes 8.25.
ReportFont bold(double size = 9.75) {
    return {.family = QStringLiteral("MS Sans Serif"), .size = size, .bold = true};
}

// The look of a detail's value: bold, in the smaller size.
Look cell(Align align = Align::Left, bool grows = false) {
    return Look{.font = bold(8.25), .align = align, .grows = grows};
}

} // namespace

// Rectangles read as left, top, width and height. The page-header labels show this: each one
// starts where the one before it ends (0+1200=1200, then 1200+1200=2400). They sit over the detail
// fields at the same lefts, so headings line up with values.
ReportDefinition layout() {
    const ReportFont verdana{.family = QStringLiteral("Verdana"), .size = 9.75};
    // The detail band is 800 high and holds three lines. The first line has a filled shape behind
    // the six values. FreeText and Info each get a full-width line below it, at 270 and 540, and
    // both may grow.
    return ReportDefinition{
        .name = kName,
        .title = QStringLiteral("Customer Tanning and Service Records"),
        .margins = {1440, 1440, 1440, 1440},
        .reportHeader = {.name = QStringLiteral("ReportHeader"),
                         .height = 1200,
                         .items = {Label{.caption = QStringLiteral(
                                             "Service Appointments & Length of Tanning times for Customers"),
                                         .rect = {0, 0, 9072, 420},
                                         .font = bold(12),
                                         .color = QColor(0x28, 0x42, 0x68),
                                         .align = Align::Center},
                                   label("%D", {3024, 480, 4000, 240}, {.font = verdana}),
                                   label("Pg#", {144, 480, 1000, 240}, {.font = verdana}),
                                   label("%p", {1200, 480, 1000, 240}, {.font = verdana}),
                                   label("Total Pgs", {144, 780, 1000, 240}, {.font = verdana}),
                                   label("%P", {1200, 780, 1000, 240}, {.font = verdana})}},
        .pageHeader = {.name = QStringLiteral("PageHeader"),
                       .height = 285,
                       .items = {label("StartTime:", {0, 0, 1200, 240}, {.font = bold()}),
                                 label("Date:", {1200, 0, 1200, 240}, {.font = bold()}),
                                 label("Service:", {2400, 0, 2000, 240}, {.font = bold()}),
                                 label("Customer:", {4400, 0, 2000, 240}, {.font = bold()}),
                                 label("Tan Appt Length:", {6400, 0, 1500, 240}, {.font = bold()}),
                                 label("Appt Length:", {7900, 0, 1170, 240}, {.font = bold()})}},
        .detail = {.name = QStringLiteral("Detail"),
                   .height = 800,
                   .items = {Shape{.rect = {0, 0, 9072, 240}, .fill = QColor(0xBC, 0xCF, 0xEF)},
                             field("StartTime", {0, 0, 1200, 240}, cell()),
                             field("Date", {1200, 0, 1200, 240}, cell()),
                             field("Task", {2400, 0, 2000, 240}, cell()),
                             field("Customer", {4400, 0, 2000, 240}, cell()),
                             field("TanLength", {6400, 0, 1300, 240}, cell(Align::Right)),
                             field("Length", {7900, 0, 1000, 240}, cell(Align::Right)),
                             field("FreeText", {0, 270, 9072, 240}, cell(Align::Left, true)),
                             field("Info", {0, 540, 9072, 240}, cell(Align::Left, true))}},
        .reportFooter = {.name = QStringLiteral("ReportFooter"),
                         .height = 400,
                         .items = {label("Tanning Appt Length totals in minutes:", {0, 100, 4000, 240},
                                         {.font = bold()}),
                                   Function{.name = QStringLiteral("TanTotal"),
                                            .field = QStringLiteral("TanLength"),
                                            .function = Aggregate::Sum,
                                            .rect = {4000, 100, 1500, 240},
                                            .font = bold()}}},
    };
}

// The ReportData column list must keep the same order as the values passed to addRow below. The
// layout finds each field by these names.
Result<ReportData> data(const QString& customer, QDate from, QDate to) {
    ReportData report({QStringLiteral("StartTime"), QStringLiteral("Date"), QStringLiteral("Task"),
                       QStringLiteral("Customer"), QStringLiteral("TanLength"), QStringLiteral("Length"),
                       QStringLiteral("FreeText"), QStringLiteral("Info")});
    // The customer is trimmed and the dates are bound in ISO form, so the text BETWEEN compares
    // whole days and takes in both ends. Index breaks ties between appointments with the same day
    // and start, which keeps their order stable.
    Result<void> read =
        Read(GetConnection(),
             {QStringLiteral(
                  "SELECT StartMinutes, StartTime, \"Date\", Task, Customer, TanLength, Length, FreeText, "
                  "Info FROM tbl_Appointments WHERE Customer = ? AND \"Date\" BETWEEN ? AND ? "
                  "ORDER BY \"Date\", StartMinutes, \"Index\""),
              {customer.trimmed(), dates::toIso(from), dates::toIso(to)}},
             [&report](const DataRow& row) {
                 // A start whose label could not be read prints as it was typed.
                 const QVariant start =
                     row.isNull(0) ? row.value(1) : QVariant(timeofday::label(int(row.int64(0))));
                 const QVariant stored = row.value(2);
                 // A stored date that parses as ISO prints in US form. Any other stored text
                 // passes through as it is.
                 const std::optional<QDate> day = dates::fromIso(stored.toString());
                 // TanLength is read as an integer so that the footer's Sum adds numbers.
                 report.addRow({start, day ? QVariant(dates::toUs(*day)) : stored, row.value(3), row.value(4),
                                row.int64(5), row.value(6), row.value(7), row.value(8)});
             });
    if (!read)
        return Failure{read.error()};
    return report;
}

} // namespace braidmere::TanningReport
