/*
 * Builds the queries and the printed layout for the gift-certificate log. byDates and byName each
 * pass a WHERE clause and its bound values to read(). read() places that clause between a fixed
 * SELECT and ORDER BY RowKey, and shows the sold amount and balance as money and the two dates as
 * dates. byName turns the typed pattern into an escaped LIKE pattern on the column that column()
 * picks. names lists the distinct values of that same column. Both layouts come from logLayout and
 * differ only in report name, heading title and two heading texts.
 */
#include "giftcards/GiftLogReports.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "report/ReportItems.h"

namespace braidmere {

namespace {

using namespace rpt;

// The trailing space here and the leading space in kOrder keep the table name, the WHERE text and
// ORDER BY apart once the three are joined.
const QString kSelect = QStringLiteral("SELECT * FROM GiftCertificates ");
const QString kOrder = QStringLiteral(" ORDER BY RowKey");

// Any Name other than PurchasedBy gives PurchasedFor. Only these two literals can come out, so the
// result can be put straight into SQL text while the user's pattern stays a bound value.
QString column(GiftLogReports::Name name) {
    return name == GiftLogReports::Name::PurchasedBy ? QStringLiteral("PurchasedBy")
                                                     : QStringLiteral("PurchasedFor");
}

Result<ReportData> read(QSqlDatabase db, const QString& where, const QVariantList& values) {
    // The kind list applies only to the four named columns; the rest of SELECT * reaches the
    // report as read.
    return ReportData::read(db, {kSelect + where + kOrder, values},
                            {{QStringLiteral("GiftCertificateSoldAmount"), ColumnKind::Money},
                             {QStringLiteral("CurrentBalance"), ColumnKind::Money},
                             {QStringLiteral("DatePurchased"), ColumnKind::Date},
                             {QStringLiteral("ExpirationDate"), ColumnKind::Date}});
}

// A name pattern as typed, with the log's wildcards "*" and "?", as a LIKE pattern whose own wildcards
// and escape character stand for themselves.
QString likePattern(const QString& typed) {
    QString pattern = QStringLiteral(""); // an empty pattern, not NULL, which would match nothing
    for (QChar c : typed) {
        // Example: "Sm?th*" becomes "Sm_th%". "10%" becomes "10\%", which the ESCAPE '\' in byName
        // reads as a literal percent sign rather than a wildcard.
        if (c == u'*')
            pattern += u'%';
        else if (c == u'?')
            pattern += u'_';
        else if (c == u'%' || c == u'_' || c == u'\\')
            pattern += QStringLiteral("\\") + c;
        else
            pattern += c;
    }
    return pattern;
}

// Column left edges and widths across a landscape page (twips): amount, recipient, ticket, date, seller,
// purchaser, certificate number.
constexpr int kLeft[] = {0, 1500, 4300, 5400, 6900, 8900, 11200};
// place() pairs kLeft[i] with kLogColumnWidths[i], so both arrays, boxes and headings must keep
// seven entries in the same column order. The amount column spans 0 to 1300, which leaves 200
// twips before the recipient column at 1500.
constexpr int kLogColumnWidths[] = {1300, 2700, 1000, 1400, 1900, 2200, 1760};
// This is the last column's left edge plus its width, 11200 + 1760 = 12960, so both rules end at
// the certificate-number column's right edge.
constexpr int kPageWidth = 12960;

ReportDefinition logLayout(const QString& name, const QString& title, const QString& amountHeading,
                           const QString& soldByHeading) {
    // Each box sits at the top of its band and is 240 twips high, which fits the 260-twip detail
    // band and the 330-twip page header.
    const auto place = [](size_t i) { return TwipRect{kLeft[i], 0, kLogColumnWidths[i], 240}; };
    const Field boxes[] = {
        money("GiftCertificateSoldAmount", place(0),
              {.name = QStringLiteral("txtGiftCertificateSoldAmount")}),
        field("PurchasedFor", place(1), {.name = QStringLiteral("txtPurchasedFor")}),
        field("TicketID", place(2), {.name = QStringLiteral("txtTicketID")}),
        field("DatePurchased", place(3),
              {.name = QStringLiteral("txtDatePurchased"),
               .format = fmt::datePattern(QStringLiteral("M/d/yyyy"))}),
        field("SoldBy", place(4), {.name = QStringLiteral("txtSoldBy")}),
        field("PurchasedBy", place(5), {.name = QStringLiteral("txtPurchasedBy")}),
        field("GiftCertificateID3", place(6), {.name = QStringLiteral("txtGiftCertificateID")}),
    };
    // Entry i is the heading of boxes[i]. The amount and seller headings come from the caller, and
    // that is the only place the two layouts differ in wording.
    const QString headings[] = {amountHeading,
                                QStringLiteral("PurchasedFor:"),
                                QStringLiteral("TicketID:"),
                                QStringLiteral("DatePurchased:"),
                                soldByHeading,
                                QStringLiteral("PurchasedBy:"),
                                QStringLiteral("GiftCardNumber#:")};

    // The window title is the same for both layouts. The title argument appears only as the
    // centred heading Label8 in the report header.
    ReportDefinition report{
        .name = name,
        .title = QStringLiteral("Purchased  Report"),
        .orientation = PageOrientation::Landscape,
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 700,
                         .items = {heading(title, {3480, 0, 6000, 330},
                                           {.name = QStringLiteral("Label8"),
                                            .font = {.size = 12},
                                            .align = Align::Center}),
                                   label("Page", {0, 400, 500, 240}), label("%p", {520, 400, 600, 240}),
                                   label("Total Pages", {1300, 400, 1000, 240}),
                                   label("%P", {2320, 400, 600, 240}),
                                   label("%d", {11000, 400, 1960, 240}, {.align = Align::Right})}},
        .pageHeader = {.name = QStringLiteral("Section2"), .height = 330},
        .detail = {.name = QStringLiteral("Section1"), .height = 260},
        .pageFooter = {.name = QStringLiteral("Section3"), .height = 15},
        .reportFooter = {.name = QStringLiteral("Section5"), .height = 400},
    };
    for (size_t i = 0; i < std::size(boxes); ++i) {
        // The headings are named Label1 to Label7 from i + 1 and are placed exactly over their
        // boxes.
        report.pageHeader.items.push_back(
            heading(headings[i], place(i), {.name = QStringLiteral("Label%1").arg(i + 1)}));
        report.detail.items.push_back(boxes[i]);
    }
    // The rule at 280 sits just under the 240-twip headings, inside the 330-twip page header.
    report.pageHeader.items.push_back(Line{.name = QStringLiteral("Line1"), .rect = {0, 280, kPageWidth, 0}});
    // The footer sums GiftCertificateSoldAmount under the amount column and puts its caption in
    // the recipient column beside it.
    report.reportFooter.items = {
        Line{.name = QStringLiteral("Line2"), .rect = {0, 20, kPageWidth, 0}},
        Function{.name = QStringLiteral("Function1"),
                 .field = QStringLiteral("GiftCertificateSoldAmount"),
                 .rect = {kLeft[0], 80, kLogColumnWidths[0], 240},
                 .format = fmt::dollars,
                 .font = {.bold = true}},
        heading("Sum of All Certificates Sold", {kLeft[1], 80, kLogColumnWidths[1], 240},
                {.name = QStringLiteral("Label14")}),
    };
    return report;
}

} // namespace

Result<ReportData> GiftLogReports::byDates(QDate from, QDate to) {
    // The upper bound is compared with <, so the two values from dates::dayRange mark a half-open
    // range.
    return read(GetConnection(), QStringLiteral("WHERE DatePurchased >= ? AND DatePurchased < ?"),
                dates::dayRange(from, to));
}

Result<ReportData> GiftLogReports::byName(Name name, const QString& pattern) {
    // Only the column name enters the SQL text; the converted pattern is bound.
    return read(GetConnection(), QStringLiteral("WHERE %1 LIKE ? ESCAPE '\\'").arg(column(name)),
                {likePattern(pattern)});
}

Result<QStringList> GiftLogReports::names(Name name) {
    QStringList all;
    // ifnull turns a missing name into '' so that all such certificates give one empty entry.
    // COLLATE NOCASE makes DISTINCT and ORDER BY ignore letter case, so "Smith" and "SMITH" give a
    // single entry.
    Result<void> read =
        Read(GetConnection(),
             {QStringLiteral(
                  "SELECT DISTINCT ifnull(%1, '') COLLATE NOCASE AS name FROM GiftCertificates ORDER BY name")
                  .arg(column(name))},
             [&all](const DataRow& row) { all << row.text(0); });
    // On failure the names read so far are dropped and only the error is returned.
    if (!read)
        return Failure{read.error()};
    return all;
}

ReportDefinition GiftLogReports::byDateLayout() {
    return logLayout(kByDate, QStringLiteral("Purchased  Report"), QStringLiteral("Sold Amount:"),
                     QStringLiteral("SoldBy:"));
}

ReportDefinition GiftLogReports::byNameLayout() {
    return logLayout(kByName, QStringLiteral("Purchased Report"), QStringLiteral("SoldAmount:"),
                     QStringLiteral("Sold By:"));
}

} // namespace braidmere
