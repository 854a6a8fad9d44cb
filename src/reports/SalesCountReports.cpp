/*
 * Lays out and reads three count reports over a date range: service lines and distinct customers
 * per employee, the lines sold per service, and the lines sold per product. The three layouts
 * share countLayout, which places up to four columns side by side from a width table and draws the
 * same header and footer, with an optional note and optional rules. Each reading method works on
 * the main connection. Retention and services first ask SpansMuchOfHistory whether the range is
 * wide, then name the SQL index that suits it; services streams its groups, while retention and
 * products read all their rows at once.
 */
#include "reports/SalesCountReports.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "report/ReportItems.h"
#include "reports/TicketSpan.h"

#include <QColor>
#include <QHash>

#include <array>

namespace braidmere {

namespace {

using namespace rpt;

const QColor kCountTitleBlue(33, 72, 165);
const QColor kCountDarkBlue(0, 0, 64);
constexpr int kCountWidth = 9360;

// One report column: its caption in the page header, the query field it shows, and the name of the
// detail box that shows it.
struct CountColumn {
    const char* caption;
    const char* field;
    const char* box;
    Align align;
    ValueFormat format;
};

// What sets one count report apart. columns takes at most four entries, since widths holds four
// and is indexed by column.
struct CountLayout {
    const QString* name;
    const char* window;
    const char* title;
    ReportFont titleFont;
    const char* note;
    std::vector<CountColumn> columns;
    bool centredCaptions;
    bool rules;
    std::array<int, 4> widths; // each column wide enough for its caption on one line
};

// The frame the three reports share.
ReportDefinition countLayout(const CountLayout& c) {
    const Look blue{.font = {.family = QStringLiteral("Verdana"), .size = 9.75}, .color = kCountDarkBlue};
    // A title font over 20 points gets a 600-high title box, others 360; the note, if any, and the
    // page-number block stack below it. Retention (24 points, no note): pageTop 720, header 1320.
    // The others: note at 420 and 1250 high, pageTop 1730, header 2330.
    const int titleHeight = c.titleFont.size > 20 ? 600 : 360;
    const int noteTop = titleHeight + 60;
    const int noteHeight = c.note ? 1250 : 0;
    const int pageTop = noteTop + noteHeight + 60;
    ReportDefinition report{.name = *c.name, .title = QString::fromLatin1(c.window), .maximized = true};
    report.reportHeader = {.name = QStringLiteral("Section4"), .height = pageTop + 600};
    std::vector<ReportItem>& header = report.reportHeader.items;
    Label title = label(c.title, {0, 0, kCountWidth, titleHeight},
                        {.name = QStringLiteral("Label1"), .color = kCountTitleBlue});
    title.font = c.titleFont;
    header.push_back(title);
    if (c.note) {
        Label note = label(c.note, {0, noteTop, kCountWidth, noteHeight},
                           {.name = QStringLiteral("Label13"), .grows = true});
        header.push_back(note);
    }
    header.push_back(label("Pg#", {0, pageTop, 900, 260}, blue));
    header.push_back(label("%p", {900, pageTop, 700, 260}, blue));
    header.push_back(label("%D", {4000, pageTop, 5360, 260}, {.align = Align::Right}));
    header.push_back(label("Total Pgs", {0, pageTop + 300, 1100, 260}, blue));
    header.push_back(label("%P", {1100, pageTop + 300, 700, 260}, blue));

    const Look captionLook{.font = {.family = QStringLiteral("Arial"), .size = 8.25, .bold = true}};
    report.pageHeader = {.name = QStringLiteral("Section2"), .height = c.rules ? 340 : 300};
    report.detail = {.name = QStringLiteral("Section1"), .height = 280};
    for (size_t i = 0; i < c.columns.size(); ++i) {
        const CountColumn& col = c.columns[i];
        // Each column starts where the widths before it end, and its caption and field are 60
        // narrower than the width to leave a gap: with widths 2800, 2000, 2200, 2300 the third
        // column starts at 4800 and is 2140 wide.
        int left = 0;
        for (size_t before = 0; before < i; ++before)
            left += c.widths[before];
        const int columnWidth = c.widths[i];
        Look captionAt = captionLook;
        captionAt.align = c.centredCaptions ? Align::Center : Align::Left;
        report.pageHeader.items.push_back(label(col.caption, {left, 0, columnWidth - 60, 260}, captionAt));
        // The detail field takes the column's box as its name and is drawn in the same bold Arial
        // as the captions.
        report.detail.items.push_back(Field{.name = QString::fromLatin1(col.box),
                                            .field = QString::fromLatin1(col.field),
                                            .rect = {left, 0, columnWidth - 60, 260},
                                            .format = col.format,
                                            .font = captionLook.font,
                                            .align = col.align});
    }
    report.pageFooter = {.name = QStringLiteral("Section3"), .height = 360};
    // With rules, the page header is 40 higher to hold a rule at 300 under the captions, and the
    // page footer gets a rule across its top.
    if (c.rules) {
        report.pageHeader.items.push_back(Line{.rect = {0, 300, kCountWidth, 0}});
        report.pageFooter.items.push_back(Line{.rect = {0, 0, kCountWidth, 0}});
    }
    report.pageFooter.items.push_back(label("%D", {0, 60, 4000, 240}, {.name = QStringLiteral("Label6")}));
    report.pageFooter.items.push_back(
        label("Page", {7000, 60, 500, 240}, {.name = QStringLiteral("Label8")}));
    report.pageFooter.items.push_back(label("%p", {7500, 60, 500, 240}, {.name = QStringLiteral("Label7")}));
    report.pageFooter.items.push_back(label("of", {8000, 60, 300, 240}, {.name = QStringLiteral("Label9")}));
    report.pageFooter.items.push_back(label("%P", {8300, 60, 500, 240}, {.name = QStringLiteral("Label10")}));
    report.reportFooter = {.name = QStringLiteral("Section5"), .height = 0};
    return report;
}

// A range of a tenth or more of the salon's days is counted from an index in the report's own groups,
// which costs a little for every line the salon holds but needs no sort.
constexpr int kWideShare = 10;

// The values that every query's two date placeholders take: the first bound, and the second bound
// the date must stay below.
QVariantList rangeDays(QDate from, QDate to) {
    return dates::dayRange(from, to);
}

} // namespace

ReportDefinition SalesCountReports::retentionLayout() {
    return countLayout({&screens::Rpt1,
                        "CRR Report",
                        "Customer Retention Report",
                        {.family = QStringLiteral("Arial"), .size = 24},
                        nullptr,
                        {{"Employee Name", "Employee", "txtEmployeeName", Align::Left, {}},
                         {"Service Count", "SessionCount", "txtSessionCount", Align::Right, {}},
                         {"Customer Count", "CustomerCount", "txtCustomerCount", Align::Right, {}},
                         {"CR Rate", "Crr", "txtCrr", Align::Center, fmt::number(2)}},
                        true,
                        true,
                        {2800, 2000, 2200, 2300}});
}

ReportDefinition SalesCountReports::servicesLayout() {
    return countLayout(
        {&screens::Rpt2,
         "Services Sold Report",
         "Services Sold Report",
         {.family = QStringLiteral("Arial"), .size = 12, .bold = true},
         "Note: This report only shows that you sold a services on X number of tickets. It does not show "
         "quantities of each service and only shows the original sales price. To get  actual totals with "
         "details of each service go to reports and the report on the top right of the screen will give you "
         "your salon totals. Go to employee commissions to see what each employee sold.",
         {{"Service ID", "ServiceID", "txtServiceId", Align::Left, {}},
          {"Service Name", "ServiceName", "txtServiceName", Align::Left, {}},
          {"Count Services Sold on Tickets", "ServiceSold", "txtServiceSold", Align::Left, {}},
          {"SalesPrice", "SalesPrice", "txtSalesPrice", Align::Left, fmt::dollars}},
         false,
         true,
         {1300, 2700, 3500, 1800}});
}

ReportDefinition SalesCountReports::productsLayout() {
    return countLayout(
        {&screens::Rpt3,
         "Products Report",
         "Products Sold Report",
         {.family = QStringLiteral("Arial"), .size = 12, .bold = true},
         "Note: This report only shows that you sold this item on X number of tickets. It does not show "
         "quantities sold per ticket and only shows the sales price. To get  actual totals with details of "
         "each product  go to reports and the report on the top right of the screen will give you your salon "
         "totals. Or Employees screen to see what each employee sold.",
         {{"Product ID", "ProductID", "txtProductId", Align::Left, {}},
          {"Product Name", "ProductName", "txtProductName", Align::Left, {}},
          {"Count Products Sold On Tickets", "ProductsSold", "txtProductsSold", Align::Left, {}},
          {"SalesPrice", "SalesPrice", "txtSalesPrice", Align::Left, fmt::dollars}},
         false,
         false,
         {1300, 2700, 3500, 1800}});
}

Result<ReportData> SalesCountReports::retention(QDate from, QDate to) {
    QSqlDatabase db = GetConnection();
    const QVariantList days = rangeDays(from, to);
    // wide chooses, for both queries below, which named index is read; the SQL is otherwise the
    // same.
    const bool wide = SpansMuchOfHistory(db, from, to, kWideShare);
    // The distinct customers of each ticket employee text (tickets without a customer count as one); the
    // texts compared without regard to case, as the filter that matches them does. Read from an index of the
    // date, the employee text and the customer alone, or of the employee, customer and date over a long
    // range.
    QHash<QString, qint64> customers;
    // max(CustomerID IS NULL) adds 1 to a group when any of its tickets has no customer, so all
    // such tickets of one employee count as one customer.
    static const QString pairs = QStringLiteral(
        "SELECT EmployeeID1, count(DISTINCT CustomerID) + max(CustomerID IS NULL) FROM Orders INDEXED BY %1 "
        "WHERE OrderDate >= ? AND OrderDate < ? AND EmployeeID1 IS NOT NULL GROUP BY EmployeeID1");
    // The two forms differ only in the index named after INDEXED BY; SQLite fails the statement,
    // rather than choosing another plan, if that index cannot be used.
    static const QString rangePairs = pairs.arg(QLatin1String("idx_Orders_OrderDate_Customers"));
    static const QString widePairs = pairs.arg(QLatin1String("idx_Orders_Employee_Customers"));
    const Result<void> counted = Read(db, {wide ? widePairs : rangePairs, days}, [&](const DataRow& row) {
        // Groups whose employee texts differ only in case are added together under the case-folded
        // key, so tickets under "Ann" and "ANN" make one count.
        customers[row.text(0).toCaseFolded()] += row.int64(1);
    });
    if (!counted)
        return Failure{counted.error()};

    ReportData rows({QStringLiteral("Employee"), QStringLiteral("SessionCount"),
                     QStringLiteral("CustomerCount"), QStringLiteral("Crr")});
    static const QString sessions = QStringLiteral(
        "SELECT EmployeeID, count(EmployeeID) FROM OrderDetails2 INDEXED BY %1 WHERE TicketDate >= ? AND "
        "TicketDate < ? GROUP BY EmployeeID ORDER BY EmployeeID");
    static const QString rangeSessions = sessions.arg(QLatin1String("idx_OrderDetails2_TicketDate_TicketID"));
    static const QString wideSessions = sessions.arg(QLatin1String("idx_OrderDetails2_EmployeeID"));
    const Result<void> read = Read(db, {wide ? wideSessions : rangeSessions, days}, [&](const DataRow& row) {
        const qint64 lines = row.int64(1);
        // Service lines without an employee match no ticket's employee.
        const qint64 people = row.isNull(0) ? 0 : customers.value(row.text(0).toCaseFolded());
        // A null employee is shown as a null string value, not as empty text. Crr is service lines
        // divided by customers, or 0 when there are none: 12 lines over 4 customers gives 3, shown
        // as 3.00 by the column's format.
        rows.addRow({row.isNull(0) ? QVariant(QMetaType(QMetaType::QString)) : QVariant(row.text(0)), lines,
                     people, people == 0 ? 0.0 : double(lines) / double(people)});
    });
    if (!read)
        return Failure{read.error()};
    return rows;
}

Result<StreamedRows> SalesCountReports::services(QDate from, QDate to) {
    // A service sold at one name and price under one ID is one row; rows of one ID and price come in name
    // order. Over a long range the groups come in that order from their own index, so the first page shows
    // without the range being read first.
    static const QString select = QStringLiteral(
        "SELECT ServiceID, ServiceName, SalesPrice, count(ServiceID) AS ServiceSold FROM OrderDetails2");
    static const QString wideSelect = select + QStringLiteral(" INDEXED BY idx_OrderDetails2_ServicesSold");
    QSqlDatabase db = GetConnection();
    const bool wide = SpansMuchOfHistory(db, from, to, kWideShare);
    // The rows stream in ServiceID, SalesPrice, ServiceName order, the same columns as the group,
    // so StreamedRows can read them batch by batch. ServiceSold is declared a number because it is
    // computed, and lines without a ServiceID are left out.
    return StreamedRows::open(
        db,
        {.select = wide ? wideSelect : select,
         .where = QStringLiteral("ServiceID IS NOT NULL AND TicketDate >= ? AND TicketDate < ?"),
         .values = rangeDays(from, to),
         .order = {QStringLiteral("ServiceID"), QStringLiteral("SalesPrice"), QStringLiteral("ServiceName")},
         .kinds = {{QStringLiteral("ServiceSold"), ColumnKind::Number}},
         .group = QStringLiteral("ServiceID, SalesPrice, ServiceName")});
}

Result<ReportData> SalesCountReports::products(QDate from, QDate to) {
    // The catalogue walked product by product, each product's lines of the range counted from the index of
    // the product and date: the work follows the catalogue and the range's lines, whatever the range.
    static const QString sql =
        QStringLiteral("SELECT p.ProductID, p.ProductName, p.SalesPrice, count(p.ProductID) AS ProductsSold "
                       "FROM Products AS p JOIN OrderDetails AS d INDEXED BY idx_OrderDetails_ProductsSold "
                       "ON d.ProductID = p.ProductID WHERE d.TicketDate >= ? AND d.TicketDate < ? "
                       "GROUP BY p.ProductID, p.ProductName, p.SalesPrice ORDER BY p.ProductID");
    // The inner join leaves out products with no line in the range and lines whose ProductID isn't
    // in Products; count(p.ProductID) counts lines, one per joined line.
    return ReportData::read(GetConnection(), {sql, rangeDays(from, to)},
                            {{QStringLiteral("ProductsSold"), ColumnKind::Number}});
}

} // namespace braidmere
