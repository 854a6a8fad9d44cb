/*
 * Defines the employee schedule report. It holds the columns and statements that pick schedule
 * rows for a date range or for one begin day, the read that runs a statement on the program's
 * connection, and the layout that prints each row as a block. rangeRows selects exactly
 * RangeColumns with Schedules' own condition and values, while dayRows selects every column of the
 * periods that begin on one day. Either Statement goes to data, and the rows it returns fill the
 * layout's fields by column name. All places in the layout are in twips, 1440 to the inch.
 */
#include "staff/ScheduleReport.h"

#include "data/Connections.h"
#include "report/ReportItems.h"
#include "staff/Schedules.h"

namespace braidmere::ScheduleReport {

namespace {

using namespace rpt;

const QColor kScheduleBlue(0, 0, 64);
const QColor kScheduleGrey(128, 128, 128);
const ReportFont kScheduleBlockFont{
    .family = QStringLiteral("Arial"), .size = 9.75, .bold = true, .italic = true};
const ReportFont kScheduleDayFont{.family = QStringLiteral("Times New Roman"), .size = 9, .bold = true};

struct ScheduleDayRow {
    const char* day;
    int inCaptionWidth;
    int outCaptionWidth;
    int inBoxWidth;
};

} // namespace

// Built once, on the first call: five fixed columns followed by Schedules::TimeColumns in their
// own order. The layout's day fields read columns named SundayTime, SundayTimeE and so on, so
// those must come back from whichever statement is used.
const QStringList& RangeColumns() {
    static const QStringList columns = [] {
        QStringList all{QStringLiteral("EmployeeID"), QStringLiteral("LastName"),
                        QStringLiteral("AllTotalHours"), QStringLiteral("DateScheduledBegin"),
                        QStringLiteral("DateScheduledEnd")};
        for (const QString& time : Schedules::TimeColumns())
            all << time;
        return all;
    }();
    return columns;
}

Statement rangeRows(QDate first, QDate last) {
    // The text is static and built on the first call; later calls only bind fresh values from
    // WithinValues.
    static const QString text = QStringLiteral("SELECT ") + RangeColumns().join(QStringLiteral(", ")) +
                                QStringLiteral(" FROM EmpSchedule WHERE ") + Schedules::WithinCondition() +
                                QStringLiteral(" ORDER BY EmployeeID, EmpSchedID");
    return {text, Schedules::WithinValues(first, last)};
}

Statement dayRows(QDate day) {
    // SELECT * brings every column the layout names. The match is equality on the begin day only,
    // so a period that began on an earlier day is not picked.
    return {QStringLiteral("SELECT * FROM EmpSchedule WHERE DateScheduledBegin = ? "
                           "ORDER BY DateScheduledBegin, EmployeeID, EmpSchedID"),
            {day}};
}

Result<ReportData> data(const Statement& rows) {
    return ReportData::read(GetConnection(), rows);
}

ReportDefinition layout() {
    const Look block{.font = kScheduleBlockFont, .color = kScheduleBlue};
    // Each named look is a copy of the block look with only its name set; the captions use the
    // unnamed block look itself.
    const auto blockLook = [&](const char* name) {
        Look look = block;
        look.name = QString::fromLatin1(name);
        return look;
    };
    std::vector<ReportItem> detail;
    detail.push_back(label("EmployeeID:", {288, 0, 1290, 240}, block));
    detail.push_back(field("EmployeeID", {1728, 0, 1440, 240}, blockLook("txtEmployeeID")));
    detail.push_back(label("LastName:", {288, 288, 1290, 240}, block));
    detail.push_back(field("LastName", {1728, 288, 1440, 240}, blockLook("txtLastName")));
    // One look serves both date fields: the M/dd/yy pattern set here carries over to the end date,
    // and only its name is changed before that field.
    Look dateLook = blockLook("txtDateScheduledBegin");
    dateLook.format = fmt::datePattern(QStringLiteral("M/dd/yy"));
    detail.push_back(label("Date Begin:", {288, 720, 1290, 240}, block));
    detail.push_back(field("DateScheduledBegin", {1728, 720, 2304, 240}, dateLook));
    dateLook.name = QStringLiteral("txtDateScheduledEnd");
    detail.push_back(label("Date End:", {4176, 720, 1008, 240}, block));
    detail.push_back(field("DateScheduledEnd", {5184, 720, 2010, 240}, dateLook));
    // The widths are in twips. Every day's in box starts at 1728 and its out box at 5184, with the
    // captions at 288 and 3600.
    const ScheduleDayRow days[] = {{"Sunday", 1290, 1290, 1725},   {"Monday", 1305, 1290, 1725},
                                   {"Tuesday", 1290, 1290, 1725},  {"Wednesday", 1290, 1440, 1725},
                                   {"Thursday", 1290, 1290, 1725}, {"Friday", 1305, 1290, 1725},
                                   {"Saturday", 1305, 1305, 1728}};
    const Look dayLook{.font = kScheduleDayFont, .color = kScheduleGrey};
    // The day rows start at 1008, on Line1, and step 288. The seventh row is at 1008 + 6 × 288 =
    // 2736 and ends at 2976, above the total hours at 3024.
    int top = 1008;
    for (const ScheduleDayRow& day : days) {
        const QString name = QString::fromLatin1(day.day);
        Look inLook = dayLook;
        inLook.name = QStringLiteral("txt%1Time").arg(name);
        Look outLook = dayLook;
        outLook.name = QStringLiteral("txt%1TimeE").arg(name);
        detail.push_back(label(name + QStringLiteral(" In:"), {288, top, day.inCaptionWidth, 240}, dayLook));
        detail.push_back(
            field(qPrintable(name + QStringLiteral("Time")), {1728, top, day.inBoxWidth, 240}, inLook));
        detail.push_back(
            label(name + QStringLiteral(" Out:"), {3600, top, day.outCaptionWidth, 240}, dayLook));
        detail.push_back(field(qPrintable(name + QStringLiteral("TimeE")), {5184, top, 1440, 240}, outLook));
        top += 288;
    }
    Look totalLook = blockLook("txtAllTotalHours");
    // AllTotalHours prints with two decimals.
    totalLook.format = fmt::number(2);
    detail.push_back(label("AllTotalHours:", {288, 3024, 1440, 240}, block));
    detail.push_back(field("AllTotalHours", {1728, 3024, 1440, 240}, totalLook));
    // Shape1 boxes the employee and date lines, from 0 to 1020 twips, just past Line1 at 1008.
    // Shape2 frames the total hours line.
    detail.push_back(Shape{.name = QStringLiteral("Shape1"), .rect = {288, 0, 6915, 1020}, .border = true});
    detail.push_back(Shape{.name = QStringLiteral("Shape2"), .rect = {288, 3024, 2880, 240}, .border = true});
    detail.push_back(Line{.name = QStringLiteral("Line1"), .rect = {288, 1008, 6180, 0}});
    // Line2 at 3456 sits below the total's 3024 + 240 = 3264, inside the 3534-twip detail.
    detail.push_back(Line{.name = QStringLiteral("Line2"), .rect = {288, 3456, 6345, 0}});

    const ReportFont headerFont{
        .family = QStringLiteral("Arial"), .size = 8.25, .bold = true, .italic = true};
    const auto headerLabel = [&](const char* caption, TwipRect rect) {
        return label(caption, rect, {.font = headerFont});
    };
    // The margins of 1440 twips are one inch on each side.
    return ReportDefinition{
        .name = kName,
        .title = QStringLiteral("Employee Schedule Report"),
        .margins = {1440, 1440, 1440, 1440},
        .font = {.family = QStringLiteral("Arial"), .size = 8.25},
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 528,
                         .items = {headerLabel("Page", {0, 144, 576, 240}),
                                   headerLabel("%p", {720, 144, 855, 240}),
                                   headerLabel("Total pgs In report", {1728, 144, 1584, 240}),
                                   headerLabel("%P", {3312, 144, 1440, 240}),
                                   headerLabel("%D", {4896, 144, 2310, 240})}},
        .pageHeader = {.name = QStringLiteral("Section2"),
                       .height = 402,
                       .items = {label(
                           "Employee Schedule Report", {1872, 144, 4464, 240},
                           {.font = {.family = QStringLiteral("Times New Roman"), .size = 9.75, .bold = true},
                            .color = kScheduleBlue})}},
        .detail = {.name = QStringLiteral("Section1"), .height = 3534, .items = std::move(detail)},
        .pageFooter = {.name = QStringLiteral("Section3"), .height = 30},
        .reportFooter = {.name = QStringLiteral("Section5"), .height = 0},
    };
}

} // namespace braidmere::ScheduleReport
