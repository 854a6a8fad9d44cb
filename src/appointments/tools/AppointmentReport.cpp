/*
 * Defines the "Appointment Book" report in two parts. layout() places a report header, a page
 * header of six headings, and a detail card per appointment at fixed positions. data() reads the
 * appointments of a date range, for one staff member or for all, into rows whose values follow
 * kColumns. The field names in the layout must match those column names. Start labels and dates
 * are cached so that each distinct value is converted once.
 */
#include "appointments/tools/AppointmentReport.h"

#include "core/Dates.h"
#include "core/TimeOfDay.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "report/ReportItems.h"

#include <QColor>
#include <QHash>

namespace braidmere::AppointmentReport {

namespace {

using namespace rpt;

// The order data() appends values to each row; the layout reads them by these names.
const QStringList kColumns{QStringLiteral("StartTime"),
                           QStringLiteral("Employee"),
                           QStringLiteral("Date"),
                           QStringLiteral("Task"),
                           QStringLiteral("Customer"),
                           QStringLiteral("Length"),
                           QStringLiteral("EmployeeRequest"),
                           QStringLiteral("FreeText"),
                           QStringLiteral("Info"),
                           QStringLiteral("NewCustomer"),
                           QStringLiteral("ReturnCustomer"),
                           QStringLiteral("Maintenance"),
                           QStringLiteral("WinterVisitor")};

const QColor kNavyText(0x00, 0x00, 0x40);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kGreen(0x55, 0x88, 0x56);
const QColor kBlue(0x58, 0x7D, 0xBC);

// Bold unless asked otherwise; every heading, field and flag label but the info text and the page
// labels uses it.
ReportFont sans(double size, bool bold = true) {
    return {.family = QStringLiteral("MS Sans Serif"), .size = size, .bold = bold};
}

ReportFont verdana() {
    return {.family = QStringLiteral("Verdana"), .size = 9.75};
}

} // namespace

ReportDefinition layout() {
    std::vector<ReportItem> pageHeader;
    const char* headings[] = {"StartTime:", "Employee:", "Date:", "Service:", "Customer:", "Appt Length:"};
    const int lefts[] = {144, 1440, 2880, 4320, 5760, 7488};
    const int widths[] = {1290, 1440, 1440, 1440, 1728, 1440};
    for (int i = 0; i < 6; ++i) {
        // Only the Customer heading differs: it is maroon and 285 tall where the others are 240.
        const bool customer = i == 4;
        pageHeader.push_back(label(headings[i], {lefts[i], 0, widths[i], customer ? 285 : 240},
                                   {.font = sans(9.75), .color = customer ? kMaroon : QColor(Qt::black)}));
    }
    // The card's lines are at 0, 288 and 576. The info box starts at 864 and is 1008 tall, so it
    // ends at 1872, where the flag row begins. That row ends at 2157, inside the 2205 detail
    // height.
    std::vector<ReportItem> detail{
        Shape{.rect = {144, 0, 8784, 240}, .fill = QColor(0xBC, 0xCF, 0xEF)},
        field("StartTime", {144, 0, 1296, 240}, {.font = sans(9.75)}),
        field("Employee", {1440, 0, 1440, 240}, {.font = sans(9.75)}),
        field("Date", {2880, 0, 1440, 240}, {.font = sans(9.75)}),
        field("Task", {4320, 0, 1440, 240}, {.font = sans(9.75)}),
        field("Customer", {5760, 0, 2016, 240}, {.font = sans(9.75), .color = kMaroon}),
        field("Length", {7776, 0, 1152, 240}, {.font = sans(9.75), .align = Align::Right}),
        label("Employee Requested->:", {144, 288, 2592, 288}, {.font = sans(9.75), .color = kGreen}),
        field("EmployeeRequest", {2736, 288, 4464, 285}, {.font = sans(9.75), .color = kBlue}),
        field("FreeText", {144, 576, 8775, 285},
              {.font = sans(9.75), .color = QColor(0x40, 0x40, 0x40), .grows = true}),
        field("Info", {144, 864, 8775, 1008},
              {.font = {.family = QStringLiteral("Arial"), .size = 8.25, .bold = true}}),
    };
    const char* flags[] = {"New Customer", "Return Customer", "Maintenance", "Winter Visitor"};
    const char* flagFields[] = {"NewCustomer", "ReturnCustomer", "Maintenance", "WinterVisitor"};
    const int flagLefts[] = {144, 2160, 4896, 7344};
    const int flagWidths[] = {1290, 1725, 1575, 1575};
    const int boxLefts[] = {1440, 3600, 6048, 8640};
    // For each flag, a label is followed by a bordered box and by the flag field on the same
    // rectangle as the box, so the value prints centred inside it. The four parallel arrays must
    // stay in step.
    for (int i = 0; i < 4; ++i) {
        detail.push_back(
            label(flags[i], {flagLefts[i], 1872, flagWidths[i], 285}, {.font = sans(8.25), .color = kGreen}));
        detail.push_back(Shape{.rect = {boxLefts[i], 1872, 285, 285}, .border = true});
        detail.push_back(field(flagFields[i], {boxLefts[i], 1872, 285, 285},
                               {.font = {.family = QStringLiteral("Arial"), .size = 8.25, .bold = true},
                                .color = kBlue,
                                .align = Align::Center}));
    }
    return ReportDefinition{
        .name = kName,
        .title = QStringLiteral("Appointment Book"),
        .margins = {1440, 1440, 1440, 1440},
        .reportHeader =
            {.name = QStringLiteral("ReportHeader"),
             .height = 1470,
             .items = {label("Appointment Book", {3168, 0, 3180, 420},
                             {.font = sans(13.5), .color = QColor(0x28, 0x42, 0x68)}),
                       label("Pg#", {144, 864, 1440, 240}, {.font = verdana(), .color = kNavyText}),
                       label("%p", {1584, 864, 1440, 240}, {.font = verdana(), .color = kNavyText}),
                       label("Total Pgs", {144, 1146, 1290, 270}, {.font = verdana(), .color = kNavyText}),
                       label("%P", {1584, 1146, 1440, 240}, {.font = verdana(), .color = kNavyText}),
                       label("%D", {3024, 864, 3600, 240}, {.font = verdana()})}},
        .pageHeader = {.name = QStringLiteral("PageHeader"), .height = 285, .items = std::move(pageHeader)},
        .detail = {.name = QStringLiteral("Detail"), .height = 2205, .items = std::move(detail)},
    };
}

Result<ReportData> data(QDate from, QDate to, const std::optional<QString>& employee) {
    // Both ends are bound as ISO text, and BETWEEN includes both ends.
    QVariantList values{dates::toIso(from), dates::toIso(to)};
    QString sql = QStringLiteral(
        "SELECT StartMinutes, StartTime, Employee, \"Date\", Task, Customer, Length, EmployeeRequest, "
        "FreeText, Info, NewCustomer, ReturnCustomer, Maintenance, WinterVisitor FROM tbl_Appointments "
        "WHERE \"Date\" BETWEEN ? AND ?");
    if (employee) {
        sql += QStringLiteral(" AND Employee = ? ORDER BY \"Date\", StartMinutes, \"Index\"");
        // The name is trimmed, so a name with stray spaces still matches the stored one.
        values << employee->trimmed();
    } else {
        sql += QStringLiteral(" ORDER BY Employee, \"Date\", StartMinutes, \"Index\"");
    }
    ReportData report(kColumns);
    // A month repeats a few dozen days and starts: each is made printable once.
    QHash<qint64, QVariant> starts;
    QHash<QString, QVariant> days;
    const auto textOrNull = [](const DataRow& row, int column) {
        return row.isNull(column) ? QVariant() : QVariant(row.text(column));
    };
    Result<void> read = Read(GetConnection(), {sql, values}, [&](const DataRow& row) {
        // A start whose label could not be read prints as it was typed.
        QVariant start;
        // With no stored minutes the typed StartTime text is used, and a null one stays null.
        if (row.isNull(0)) {
            start = textOrNull(row, 1);
        } else {
            const qint64 minutes = row.int64(0);
            auto known = starts.constFind(minutes);
            if (known == starts.constEnd())
                known = starts.insert(minutes, timeofday::label(int(minutes)));
            start = *known;
        }
        QVariant day;
        if (!row.isNull(3)) {
            const QString stored = row.text(3);
            auto known = days.constFind(stored);
            if (known == days.constEnd()) {
                const std::optional<QDate> parsed = dates::fromIso(stored);
                // A date that does not parse as ISO prints as stored; a null date stays null and
                // is not cached.
                known = days.insert(stored, parsed ? QVariant(dates::toUs(*parsed)) : QVariant(stored));
            }
            day = *known;
        }
        // Selected columns 2, 4 and 5 give Employee, Task and Customer. Then come Length as an
        // integer and columns 7 to 13 as text, 13 values in all, in kColumns order.
        QVariantList printed{std::move(start), textOrNull(row, 2), std::move(day), textOrNull(row, 4),
                             textOrNull(row, 5)};
        printed.reserve(kColumns.size());
        printed << (row.isNull(6) ? QVariant() : QVariant(row.int64(6)));
        for (int c = 7; c < 14; ++c)
            printed << textOrNull(row, c);
        report.addRow(std::move(printed));
    });
    if (!read)
        return Failure{read.error()};
    return report;
}

} // namespace braidmere::AppointmentReport
