/*
 * Reads and updates the renewal reminders in RenewalPackages. due groups identical rows so that
 * each listed row carries, in kKeys, a comma-separated list of the hidden keys behind it. keysOf
 * splits that text back into keys, and move writes a new reminder date to those keys in one
 * transaction. due and anyDue share the same whole-day condition and its two bound values. layout
 * places the ten columns side by side by a running sum of widths, with the notes on a second line.
 */
#include "giftcards/RenewalReminders.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"
#include "data/TransactionScope.h"
#include "report/ReportItems.h"

namespace braidmere {

namespace {

QString columnList() {
    // The selected columns and the GROUP BY list are both drawn from columns(), so every column
    // not aggregated is grouped.
    return RenewalReminders::columns().join(QStringLiteral(", "));
}

// The whole day: a reminder stored with a time of day is due on its day.
QString dayRange() {
    return QStringLiteral("DateRenewalReminder >= ? AND DateRenewalReminder < ?");
}

QVariantList dayValues(QDate day) {
    // Passing the same day as both ends gives the two bounds of that one day, matching the two
    // placeholders in dayRange().
    return dates::dayRange(day, day);
}

} // namespace

const QStringList& RenewalReminders::columns() {
    static const QStringList all{
        QStringLiteral("DateBegin"),
        QStringLiteral("DateEnd"),
        QStringLiteral("DateRenewalReminder"),
        QStringLiteral("FirstName"),
        QStringLiteral("LastName"),
        QStringLiteral("PackageName"),
        QStringLiteral("PackagePrice"),
        QStringLiteral("PackageSoldBy"),
        QStringLiteral("PackageType"),
        QStringLiteral("Notes"),
        QStringLiteral("TicketID"),
    };
    return all;
}

Result<ReportData> RenewalReminders::due(QDate day, const QString& type, Order order) {
    if (!day.isValid())
        return Failure{QStringLiteral("The date is not valid.")};
    QStringList grouping = columns();
    // Only the chosen column moves to the front. TypeFirst gives PackageType, DateBegin, DateEnd,
    // … with the others in their original order. indexOf always finds it because both names are in
    // columns().
    grouping.move(grouping.indexOf(order == Order::TypeFirst ? QStringLiteral("PackageType")
                                                             : QStringLiteral("PackageName")),
                  0);
    // group_concat joins the hidden keys of the rows in a group. Two stored rows that agree on all
    // eleven columns, notes included, become one listed row holding, for example, "1,7".
    QString sql = QStringLiteral("SELECT %1, group_concat(%2) AS %3 FROM RenewalPackages WHERE %4")
                      .arg(columnList(), QLatin1String(schema::kHiddenKey), kKeys, dayRange());
    QVariantList values = dayValues(day);
    // An empty or null type adds no filter, so reminders of every type are listed.
    if (!type.isEmpty()) {
        sql += QStringLiteral(" AND PackageType = ?");
        values << type;
    }
    // The same reordered list serves GROUP BY and ORDER BY, so the rows sort first by the chosen
    // column.
    sql += QStringLiteral(" GROUP BY %1 ORDER BY %1").arg(grouping.join(QStringLiteral(", ")));
    // The columns take their kinds from the table: dates, the price in money.
    return ReportData::read(GetConnection(), {sql, values});
}

Result<bool> RenewalReminders::anyDue(QDate day) {
    // The text is built on the first call and reused; only the day's bound values change between
    // calls.
    static const QString sql =
        QStringLiteral("SELECT 1 FROM RenewalPackages WHERE %1 LIMIT 1").arg(dayRange());
    Result<QVariant> any = ReadValue(GetConnection(), {sql, dayValues(day)});
    if (!any)
        return Failure{any.error()};
    // The result is true only when the query returned a value, that is when at least one row
    // matched.
    return any.value().isValid();
}

Result<QStringList> RenewalReminders::types() {
    QStringList types;
    Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT DISTINCT PackageType FROM RenewalPackages WHERE PackageType "
                             "IS NOT NULL ORDER BY PackageType")},
             [&types](const DataRow& row) { types << row.text(0); });
    if (!read)
        return Failure{read.error()};
    return types;
}

Result<int> RenewalReminders::move(const QList<qint64>& keys, QDate day) {
    // Both date checks run before the transaction opens, so a bad date writes nothing.
    if (!day.isValid())
        return Failure{QStringLiteral("The new reminder date is not valid.")};
    if (!dates::isStorable(day))
        return Failure{dates::unstorableText(day)};
    QSqlDatabase db = GetConnection();
    // A listed reminder may stand for several stored rows: all of them move, or none.
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    static const QString sql =
        QStringLiteral("UPDATE RenewalPackages SET DateRenewalReminder = ? WHERE %1 = ?")
            .arg(QLatin1String(schema::kHiddenKey));
    int moved = 0;
    for (qint64 key : keys) {
        Result<Written> written = Write(db, {sql, {day, key}});
        if (!written)
            return Failure{written.error()};
        // A key that matches no row adds 0, so the count can be below keys.size(). For example,
        // keys {1, 7} where only 1 exists give 1.
        moved += int(written.value().changed);
    }
    if (Result<void> done = scope.commit(); !done)
        return Failure{done.error()};
    return moved;
}

QList<qint64> RenewalReminders::keysOf(const QVariant& keys) {
    QList<qint64> result;
    // Empty parts are skipped, parts are trimmed, and text that is not a number is dropped. "1,
    // 7,,x" gives {1, 7}, and a null value gives an empty list.
    for (const QString& part : keys.toString().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 key = part.trimmed().toLongLong(&ok);
        if (ok)
            result << key;
    }
    return result;
}

ReportDefinition RenewalReminders::layout() {
    using namespace rpt;
    ReportDefinition report{.name = kReport,
                            .title = QStringLiteral("Reminder Report"),
                            .orientation = PageOrientation::Landscape,
                            .margins = {.left = 720, .top = 720, .right = 720, .bottom = 720}};
    report.reportHeader = {.name = QStringLiteral("mainhead"), .height = 900};
    report.reportHeader.items = {
        heading("Reminder Report", {0, 0, 5000, 400},
                {.name = QStringLiteral("txttitle"), .font = {.size = 14}}),
        label("Page", {9000, 0, 700, 240}, {.name = QStringLiteral("Label1")}),
        label("%p", {9700, 0, 800, 240}, {.name = QStringLiteral("Label2")}),
        label("Date", {9000, 280, 700, 240}, {.name = QStringLiteral("Label3")}),
        label("%D", {9700, 280, 4000, 240}, {.name = QStringLiteral("Label4")}),
        label("Pages in Rpt", {9000, 560, 1200, 240}, {.name = QStringLiteral("Label5")}),
        label("%P", {10200, 560, 800, 240}, {.name = QStringLiteral("Label6")}),
    };

    // The ten values of a line, left to right: field, detail box, heading label, heading text, width.
    struct Box {
        const char* field;
        const char* box;
        const char* heading;
        const char* text;
        int width;
    };
    static constexpr Box boxes[] = {
        {"DateBegin", "bdate", "lbdate", "DateBegin", 1200},
        {"DateEnd", "edate", "ledate", "DateEnd", 1200},
        {"DateRenewalReminder", "rdate", "lrdate", "DateRenewal", 1200},
        {"FirstName", "firstname", "lfirstname", "FirstName", 1400},
        {"LastName", "lastname", "llastname", "LastName", 1400},
        {"PackageName", "PackageName", "lPackageName", "Package", 1700},
        {"PackagePrice", "PackagePrice", "lPackagePrice", "Price", 1000},
        {"PackageSoldBy", "PackageSoldBy", "lPackageSoldBy", "SoldBy", 1300},
        {"PackageType", "PackageType", "lPackageType", "Type", 1500},
        {"TicketID", "TicketID", "lTicketID", "TicketID", 1000},
    };
    report.pageHeader = {.name = QStringLiteral("titlesec"), .height = 340};
    report.detail = {.name = QStringLiteral("mainsection"), .height = 640};
    int left = 0;
    for (const Box& b : boxes) {
        // Each box is 60 twips narrower than its slot, which leaves a gap before the next column.
        // The first three columns start at 0, 1200 and 2400, each 1140 wide.
        const TwipRect rect{left, 0, b.width - 60, 240};
        report.pageHeader.items.push_back(heading(b.text, rect, {.name = QLatin1String(b.heading)}));
        const Look look{.name = QLatin1String(b.box)};
        // Only the price column gets a right-aligned money box, and it keeps the detail-box name
        // set in look.
        report.detail.items.push_back(qstrcmp(b.field, "PackagePrice") == 0
                                          ? money(b.field, rect, {.name = look.name, .align = Align::Right})
                                          : field(b.field, rect, look));
        // After the loop, left is the sum of all ten widths: 12900.
        left += b.width;
    }
    // Both rules span the full 12900 twips that the ten columns cover.
    report.pageHeader.items.push_back(Line{.name = QStringLiteral("Line1"), .rect = {0, 280, left, 0}});
    report.detail.items.push_back(Line{.name = QStringLiteral("Line2"), .rect = {0, 270, left, 0}});
    report.detail.items.push_back(heading("Notes", {0, 330, 700, 240}, {.name = QStringLiteral("Label7")}));
    // The notes box starts after the 700-twip label and runs to the last column's edge, 12200
    // wide, growing with long notes.
    report.detail.items.push_back(field("Notes", {700, 330, left - 700, 240}, {.grows = true}));
    // The page and report footers are named but carry no items.
    report.pageFooter = {.name = QStringLiteral("Section3")};
    report.reportFooter = {.name = QStringLiteral("Section5")};
    return report;
}

} // namespace braidmere
