#include "appointments/tools/TanningReport.h"

#include "core/Dates.h"
#include "core/TimeOfDay.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"

#include <QColor>

namespace braidmere::TanningReport {

namespace {

using namespace rpt;

ReportFont bold(double size = 9.75) {
    return {.family = QStringLiteral("MS Sans Serif"), .size = size, .bold = true};
}

Field tanField(const char* name, TwipRect rect, Align align = Align::Left, bool grows = false) {
    return Field{.name = QString::fromLatin1(name),
                 .field = QString::fromLatin1(name),
                 .rect = rect,
                 .font = bold(8.25),
                 .align = align,
                 .grows = grows};
}

Label tanLabel(const char* caption, TwipRect rect, ReportFont font = bold()) {
    return Label{.caption = QString::fromLatin1(caption), .rect = rect, .font = font};
}

} // namespace

ReportDefinition layout() {
    const ReportFont verdana{.family = QStringLiteral("Verdana"), .size = 9.75};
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
                                   tanLabel("%D", {3024, 480, 4000, 240}, verdana),
                                   tanLabel("Pg#", {144, 480, 1000, 240}, verdana),
                                   tanLabel("%p", {1200, 480, 1000, 240}, verdana),
                                   tanLabel("Total Pgs", {144, 780, 1000, 240}, verdana),
                                   tanLabel("%P", {1200, 780, 1000, 240}, verdana)}},
        .pageHeader = {.name = QStringLiteral("PageHeader"),
                       .height = 285,
                       .items = {tanLabel("StartTime:", {0, 0, 1200, 240}),
                                 tanLabel("Date:", {1200, 0, 1200, 240}),
                                 tanLabel("Service:", {2400, 0, 2000, 240}),
                                 tanLabel("Customer:", {4400, 0, 2000, 240}),
                                 tanLabel("Tan Appt Length:", {6400, 0, 1500, 240}),
                                 tanLabel("Appt Length:", {7900, 0, 1170, 240})}},
        .detail = {.name = QStringLiteral("Detail"),
                   .height = 800,
                   .items = {Shape{.rect = {0, 0, 9072, 240}, .fill = QColor(0xBC, 0xCF, 0xEF)},
                             tanField("StartTime", {0, 0, 1200, 240}), tanField("Date", {1200, 0, 1200, 240}),
                             tanField("Task", {2400, 0, 2000, 240}),
                             tanField("Customer", {4400, 0, 2000, 240}),
                             tanField("TanLength", {6400, 0, 1300, 240}, Align::Right),
                             tanField("Length", {7900, 0, 1000, 240}, Align::Right),
                             tanField("FreeText", {0, 270, 9072, 240}, Align::Left, true),
                             tanField("Info", {0, 540, 9072, 240}, Align::Left, true)}},
        .reportFooter = {.name = QStringLiteral("ReportFooter"),
                         .height = 400,
                         .items = {tanLabel("Tanning Appt Length totals in minutes:", {0, 100, 4000, 240}),
                                   Function{.name = QStringLiteral("TanTotal"),
                                            .field = QStringLiteral("TanLength"),
                                            .function = Aggregate::Sum,
                                            .rect = {4000, 100, 1500, 240},
                                            .font = bold()}}},
    };
}

Result<ReportData> data(const QString& customer, QDate from, QDate to) {
    Result<QSqlQuery> q =
        RunBound(GetConnection(),
                 QStringLiteral(
                     "SELECT StartMinutes, StartTime, \"Date\", Task, Customer, TanLength, Length, FreeText, "
                     "Info FROM tbl_Appointments WHERE Customer = ? AND \"Date\" BETWEEN ? AND ? "
                     "ORDER BY \"Date\", StartMinutes, \"Index\""),
                 {customer.trimmed(), dates::toIso(from), dates::toIso(to)});
    if (!q)
        return Failure{q.error()};
    QSqlQuery& rows = q.value();
    ReportData report({QStringLiteral("StartTime"), QStringLiteral("Date"), QStringLiteral("Task"),
                       QStringLiteral("Customer"), QStringLiteral("TanLength"), QStringLiteral("Length"),
                       QStringLiteral("FreeText"), QStringLiteral("Info")});
    while (rows.next()) {
        // A start whose label could not be read prints as it was typed.
        const QVariant minutes = rows.value(0);
        const QVariant start = minutes.isNull() ? rows.value(1) : QVariant(timeofday::label(minutes.toInt()));
        const std::optional<QDate> day = dates::fromIso(rows.value(2).toString());
        report.addRow({start, day ? QVariant(dates::toUs(*day)) : rows.value(2), rows.value(3), rows.value(4),
                       rows.value(5).toLongLong(), rows.value(6), rows.value(7), rows.value(8)});
    }
    return report;
}

} // namespace braidmere::TanningReport
