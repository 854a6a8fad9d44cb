/*
 * Builds the "Appointment Wait List" report. layout() places the bands, and data() collects the
 * wait list rows for a date range. data() reads the whole table and parses each text date and
 * time, then drops days outside the range. It sorts the remaining rows by employee, day and time,
 * then copies only their printed values into a ReportData named to match the detail fields.
 */
#include "appointments/tools/WaitListReport.h"

#include "core/Dates.h"
#include "core/TimeOfDay.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "report/ReportItems.h"

#include <QColor>

#include <algorithm>

namespace braidmere::WaitListReport {

namespace {

using namespace rpt;

// A column's heading across the top of each page.
Label columnHeading(const char* caption, int left, int width, Align align = Align::Left) {
    // Every heading sits at the top of the 255-high page header and is 240 tall. The grey line
    // drawn at 255 runs under all of them.
    return heading(caption, {left, 0, width, 240}, {.font = {.size = 9.75}, .align = align});
}

// Row keeps the sort keys (employee, parsed day and minutes) next to the values to print. The sort
// can then work on parsed dates and times while the report receives only the display values.
struct Row {
    QString employee;
    std::optional<QDate> day;
    std::optional<int> minutes;
    QVariantList values;
};

} // namespace

// The detail band holds the date and time, status, employee, customer and service on one tinted
// line. Comments go on a full-width line below them, starting 15 high and allowed to grow.
ReportDefinition layout() {
    const ReportFont italicLabel{.size = 9.75, .italic = true};
    const ReportFont italicValue{.italic = true};
    return ReportDefinition{
        .name = kName,
        .title = QStringLiteral("Appointment Wait List"),
        .margins = {1440, 1440, 1440, 1440},
        .reportHeader = {.name = QStringLiteral("ReportHeader"),
                         .height = 555,
                         .items = {heading("Appointment Wait List", {3285, 135, 3180, 420},
                                           {.font = {.family = QStringLiteral("Verdana"), .size = 12},
                                            .color = QColor(0x28, 0x42, 0x68)}),
                                   label("Date:", {135, 0, 1005, 240}, {.font = italicLabel}),
                                   label("%D", {1140, 0, 2010, 240}, {.font = italicValue}),
                                   label("Page:", {135, 285, 1290, 240}, {.font = italicLabel}),
                                   label("%p", {1440, 285, 720, 240}, {.font = italicValue})}},
        .pageHeader = {.name = QStringLiteral("PageHeader"),
                       .height = 255,
                       .items = {columnHeading("Date Time", 0, 1125, Align::Center),
                                 columnHeading("Status", 1155, 840, Align::Center),
                                 columnHeading("Employee", 2025, 1920), columnHeading("Customer", 4035, 1920),
                                 columnHeading("Service", 5985, 2910),
                                 Line{.rect = {45, 255, 8745, 0}, .color = QColor(0xC0, 0xC0, 0xC0)}}},
        .detail = {.name = QStringLiteral("Detail"),
                   .height = 384,
                   .items = {Shape{.rect = {15, 10, 8865, 230}, .fill = QColor(0xD5, 0xE8, 0xF9)},
                             field("WaitDate", {0, 0, 705, 240}, {.align = Align::Center}),
                             field("WaitTime", {600, 15, 705, 240}, {.align = Align::Center}),
                             field("Status", {1170, 0, 795, 225}, {.align = Align::Center}),
                             field("Employee", {2040, 0, 1920, 225}), field("Customer", {4065, 0, 1905, 225}),
                             field("Subject", {6000, 0, 2880, 225}),
                             field("Comments", {75, 270, 8685, 15}, {.align = Align::Left, .grows = true})}},
        .pageFooter = {.name = QStringLiteral("PageFooter"), .height = 15},
        .reportFooter = {.name = QStringLiteral("ReportFooter"), .height = 360},
    };
}

Result<ReportData> data(QDate from, QDate to) {
    // Nothing in the program writes the wait list, so it stays short: its text dates are read in C++.
    std::vector<Row> rows;
    Result<void> read = Read(GetConnection(),
                             {QStringLiteral("SELECT WaitDate, WaitTime, Status, Employee, Customer, "
                                             "Subject, Comments FROM tbl_WaitList")},
                             [&](const DataRow& row) {
                                 // A date that cannot be parsed gives no day, and that row is left
                                 // out of the report.
                                 const std::optional<QDate> day = dates::parse(row.text(0).trimmed());
                                 // The range test includes both ends: a row dated exactly `from`
                                 // or exactly `to` is kept.
                                 if (!day || *day < from || *day > to)
                                     return;
                                 const QString time = row.text(1);
                                 // A time that cannot be parsed keeps its stored text for printing
                                 // and sorts as having no minutes.
                                 const std::optional<int> minutes = timeofday::parseMinutes(time.trimmed());
                                 rows.push_back({row.text(3),
                                                 day,
                                                 minutes,
                                                 {day->toString(QStringLiteral("M/d/yy")),
                                                  minutes ? timeofday::label(*minutes) : time, row.value(2),
                                                  row.value(3), row.value(4), row.value(5), row.value(6)}});
                             });
    if (!read)
        return Failure{read.error()};
    // Employees compare without regard to case. Within an employee, rows sort by day, then by
    // minutes, and a row with no readable time counts as -1, so it comes before every timed row
    // that day. stable_sort keeps table order for rows that are fully tied.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (const int byName = QString::compare(a.employee, b.employee, Qt::CaseInsensitive); byName != 0)
            return byName < 0;
        // Every Row kept has a day, because rows without one were dropped when read.
        if (a.day != b.day)
            return a.day < b.day;
        return a.minutes.value_or(-1) < b.minutes.value_or(-1);
    });
    ReportData report({QStringLiteral("WaitDate"), QStringLiteral("WaitTime"), QStringLiteral("Status"),
                       QStringLiteral("Employee"), QStringLiteral("Customer"), QStringLiteral("Subject"),
                       QStringLiteral("Comments")});
    // The values are moved out of each Row, and the rows are not used again afterwards.
    for (Row& row : rows)
        report.addRow(std::move(row.values));
    return report;
}

} // namespace braidmere::WaitListReport
