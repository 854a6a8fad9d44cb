/*
 * Builds the commission screen's three line-report layouts and reads the rows they print, plus the
 * tickets for the tips report. productsLayout and servicesLayout fill a SoldLayout with their
 * captions and places and pass it to soldLayout, while backBarLayout lays out its own detail. All
 * three share stripes, header and the caption, value and total helpers, with places given in
 * inches and turned into twips by at. productRows, serviceRows and backBarRows go through
 * lineRows, which runs one parameterised query for an employee and range and then adds the
 * computed Totals column that each layout's detail and footer sum name. Layouts name columns only
 * by their text, so a column renamed in a query must be renamed in the matching layout too.
 */
#include "staff/CommissionReports.h"

#include "core/Dates.h"
#include "core/Decimal.h"
#include "core/Money.h"
#include "data/Connections.h"
#include "report/ReportItems.h"
#include "staff/StaffReports.h"

namespace braidmere::CommissionReports {

namespace {

using namespace rpt;

// A place on a line report, in inches, in twips.
TwipRect at(double left, double top, double width, double height) {
    // A twip is 1/1440 inch, and qRound rounds to the nearest whole twip: 0.17 in is 244.8 and
    // becomes 245 twips, and 0.20 in becomes 288.
    constexpr double inch = 1440;
    return {qRound(left * inch), qRound(top * inch), qRound(width * inch), qRound(height * inch)};
}

// Every caption and value of the line reports uses this bold 9.75-point face unless a caller
// passes another; only the price captions pass kPriceCaptionFont.
const ReportFont kLineFont{.family = QStringLiteral("Arial"), .size = 9.75, .bold = true};
const ReportFont kPriceCaptionFont{.family = QStringLiteral("Arial"), .size = 9, .bold = true};
const ValueFormat kWholeNumber = fmt::whole;

// The font is taken by value and moved into the look, so the shared kLineFont is never changed.
Label lineCaption(const char* name, const char* caption, TwipRect rect, ReportFont font = kLineFont) {
    return label(caption, rect, {.name = QString::fromLatin1(name), .font = std::move(font)});
}

// The format is empty by default; callers pass dollars for money and kWholeNumber for quantities
// and discounts.
Field lineValue(const char* name, const char* column, TwipRect rect, ValueFormat format = {}) {
    return field(column, rect,
                 {.name = QString::fromLatin1(name), .format = std::move(format), .font = kLineFont});
}

// Totals print in dollars unless the caller passes another format, as the count line in soldLayout
// does.
Function total(const char* name, const char* column, Aggregate function, TwipRect rect,
               ValueFormat format = fmt::dollars) {
    return Function{.name = QString::fromLatin1(name),
                    .field = QString::fromLatin1(column),
                    .function = function,
                    .rect = rect,
                    .format = std::move(format),
                    .font = kLineFont};
}

// The bands behind the detail's first four rows, pale yellow and grey in turn.
std::vector<ReportItem> stripes() {
    std::vector<ReportItem> items;
    // There are four bands, each 0.20 in tall and 5.60 in wide, at tops 0, 0.20, 0.40 and 0.60 in;
    // even rows are yellow and odd rows grey. A row at 0.80 in gets no band.
    for (int row = 0; row < 4; ++row) {
        items.push_back(Shape{.name = QStringLiteral("Shape%1").arg(row + 1),
                              .rect = at(0, 0.20 * row, 5.60, 0.20),
                              .fill = row % 2 == 0 ? QColor(255, 255, 192) : QColor(224, 224, 224)});
    }
    return items;
}

// Every layout's report header is named Section4 and holds a title caption (Label6) and a navy
// note (Label15). The height is in inches.
ReportSection header(double height, const char* title, TwipRect titleAt, const char* note, TwipRect noteAt) {
    return {
        .name = QStringLiteral("Section4"),
        .height = qRound(height * 1440),
        .items = {lineCaption("Label6", title, titleAt),
                  label(note, noteAt,
                        {.name = QStringLiteral("Label15"), .font = kLineFont, .color = QColor(0, 0, 128)})}};
}

// The products' and the services' report: their layout differs in the names and a few places.
struct SoldLayout {
    // This is a reference, not a copy, so a SoldLayout must not outlive the string it names; both
    // callers pass a namespace screen-name constant and use the struct only within the call.
    const QString& name;
    const char* title;
    // Heights and tops in this struct are in inches, turned into twips by at or by multiplying by
    // 1440.
    double headerHeight;
    const char* heading;
    TwipRect headingAt;
    const char* note;
    TwipRect noteAt;
    double detailHeight;
    // rowHeight is the height of each caption and value box, while rows always step 0.20 in. With
    // the products' 0.17, each box leaves a 0.03 in gap below it.
    double rowHeight;
    const char* itemCaption;
    const char* itemColumn;
    const char* priceCaption;
    double footerHeight;
    TwipRect ruleAt;
    const char* countCaption;
    const char* sumCaption;
    // countTop is the top of the footer's count line, and the sum line sits 0.20 in below it.
    double countTop;
};

ReportDefinition soldLayout(const SoldLayout& s) {
    const double h = s.rowHeight;
    // The stripes are put into the vector first, ahead of every caption and value.
    std::vector<ReportItem> detail = stripes();
    // The rows are at 0, 0.20, 0.40, 0.60 and 0.80 in: ticket, employee, item name, then price,
    // quantity and discount, then the line's Totals. Totals comes from addTotals, not from the
    // table.
    for (ReportItem item : std::initializer_list<ReportItem>{
             lineCaption("Label1", "TicketID:", at(0.10, 0, 0.60, h)),
             lineValue("txtProductID", "TicketID", at(1.30, 0, 0.70, h)),
             lineCaption("Label2", "EmployeeID:", at(0.10, 0.20, 1.00, h)),
             lineValue("Text3", "EmployeeID", at(1.30, 0.20, 3.20, h)),
             lineCaption("Label4", s.itemCaption, at(0.10, 0.40, 1.10, h)),
             lineValue("Text2", s.itemColumn, at(1.30, 0.40, 4.20, h)),
             lineCaption("Label3", s.priceCaption, at(0.10, 0.60, 1.10, h), kPriceCaptionFont),
             lineValue("Text1", "SalesPrice", at(1.30, 0.60, 0.80, h), fmt::dollars),
             lineCaption("Label8", "Quantity:", at(2.10, 0.60, 0.60, h)),
             lineValue("Text5", "Quantity", at(2.80, 0.60, 0.70, h), kWholeNumber),
             lineCaption("Label7", "Discount %:", at(3.50, 0.60, 0.80, h)),
             lineValue("Text4", "Discount", at(4.30, 0.60, 1.40, h), kWholeNumber),
             lineCaption("Label10", "Ticket Total Less Discount %:", at(2.30, 0.80, 2.00, h)),
             lineValue("Text6", "Totals", at(4.30, 0.80, 1.20, h), fmt::dollars),
         })
        detail.push_back(std::move(item));
    // For products the detail is 1.04 in and its last row ends at 0.80 + 0.17 = 0.97 in. For
    // services it is 1.00 in, exactly 0.80 + 0.20.
    return ReportDefinition{
        .name = s.name,
        .title = QString::fromLatin1(s.title),
        .reportHeader = header(s.headerHeight, s.heading, s.headingAt, s.note, s.noteAt),
        .pageHeader = StaffReports::pageCountHeader(),
        .detail = {.name = QStringLiteral("Section1"),
                   .height = qRound(s.detailHeight * 1440),
                   .items = std::move(detail)},
        .pageFooter = {.name = QStringLiteral("Section3")},
        .reportFooter = {.name = QStringLiteral("Section5"),
                         .height = qRound(s.footerHeight * 1440),
                         .items = {Line{.name = QStringLiteral("Line1"), .rect = s.ruleAt},
                                   lineCaption("Label5", s.countCaption, at(0.20, s.countTop, 2.70, h)),
                                   // The count of lines prints with the dollar picture, as these reports
                                   // always have: twelve lines as "$12.00".
                                   total("Function1", "SalesPrice", Aggregate::Count,
                                         at(2.90, s.countTop, 2.80, h), fmt::dollarPicture),
                                   lineCaption("Label9", s.sumCaption, at(0.20, s.countTop + 0.20, 2.70, h)),
                                   total("Function2", "Totals", Aggregate::Sum,
                                         at(2.90, s.countTop + 0.20, 2.80, h))}},
    };
}

// Each line's price (of the column) times its quantity less its discount, in whole cents; empty where a
// figure is missing.
void addTotals(ReportData& rows, const QString& priceColumn) {
    // The indexes are looked up once, outside the lambda, and captured by value, so the computed
    // column does no lookup per row.
    const int price = rows.columnIndex(priceColumn);
    const int quantity = rows.columnIndex(u"Quantity");
    const int discount = rows.columnIndex(u"Discount");
    rows.addComputedColumn(QStringLiteral("Totals"), [=](const ReportData& data, qsizetype row) {
        const QVariantList& line = data.row(row);
        const QVariant& each = line[price];
        const QVariant& count = line[quantity];
        const QVariant& off = line[discount];
        // Any null among the three figures leaves Totals empty rather than counting it as zero.
        if (each.isNull() || count.isNull() || off.isNull())
            return QVariant();
        // A stored quantity that Quantity cannot read, or a discount that does not convert to
        // Percent, also gives an empty cell.
        const std::optional<Quantity> units = Quantity::fromStored(count);
        if (!units || !off.canConvert<Percent>())
            return QVariant();
        // The multiply and the discount are done in ExactMoney, with one rounding at the end.
        // Price 9.99, quantity 1 and a 15 per cent discount give 9.99 − 1.4985 = 8.4915, which
        // rounds to 8.49. Price 12.50, quantity 3 and 10 per cent give 37.50 − 3.75 = 33.75.
        const ExactMoney gross = ExactMoney(each.value<Money>()).times(*units);
        const std::optional<Money> amount =
            (gross - gross.times(off.value<Percent>())).rounded(RoundTo::CentsHalfAwayFromZero);
        // When rounding yields no Money, the cell is empty as well.
        return amount ? QVariant::fromValue(*amount) : QVariant();
    });
}

// columns, table and key are pasted into the SQL text as they stand; only the name and the two
// dates are bound as parameters.
Result<ReportData> lineRows(const QString& columns, const QString& table, const QString& priceColumn,
                            const QString& key, const QString& name, const DateRangeText::Range& range) {
    Result<ReportData> rows = ReportData::read(
        GetConnection(), {QStringLiteral("SELECT %1 FROM %2 WHERE EmployeeID = ? AND TicketDate >= ? AND "
                                         "TicketDate < ? ORDER BY TicketID, %3")
                              .arg(columns, table, key),
                          QVariantList{name} + dates::dayRange(range.from, range.to)});
    // On failure the error is passed back unchanged and no Totals column is added.
    if (!rows)
        return rows;
    // This must come after the read, because addTotals looks up the columns the query returned;
    // the price column, Quantity and Discount must be among them.
    addTotals(rows.value(), priceColumn);
    return rows;
}

} // namespace

ReportDefinition productsLayout() {
    return soldLayout(
        {.name = kProducts,
         .title = "Employee Products  Reports",
         .headerHeight = 0.51,
         .heading = "Products Sold by Employees",
         .headingAt = at(1.90, 0, 2.10, 0.17),
         .note = "Products Totals do not include sales taxes. See last page of report for totals.",
         .noteAt = at(0.60, 0.30, 5.09, 0.17),
         .detailHeight = 1.04,
         .rowHeight = 0.17,
         .itemCaption = "Product Name:",
         .itemColumn = "ProductName",
         .priceCaption = "Product  Price:",
         .footerHeight = 0.60,
         .ruleAt = at(0.20, 0.10, 5.50, 0),
         .countCaption = "Ticket Counts",
         .sumCaption = "Product Totals After Discounts",
         .countTop = 0.20});
}

ReportDefinition servicesLayout() {
    return soldLayout(
        {.name = kServices,
         .title = "Employee Report of Services Sold",
         .headerHeight = 0.53,
         .heading = "Services Sold by Employees",
         .headingAt = at(2.00, 0, 2.10, 0.20),
         .note = "Services Totals do not include sales taxes. See last page of report for totals.",
         .noteAt = at(0.70, 0.30, 5.09, 0.20),
         .detailHeight = 1.00,
         .rowHeight = 0.20,
         .itemCaption = "Service Name:",
         .itemColumn = "ServiceName",
         .priceCaption = "Service Price:",
         .footerHeight = 0.51,
         .ruleAt = at(0.20, 0, 5.50, 0),
         .countCaption = "Service Ticket Counts",
         .sumCaption = "Service Totals After Discounts",
         .countTop = 0.10});
}

ReportDefinition backBarLayout() {
    const double h = 0.20;
    std::vector<ReportItem> detail = stripes();
    // The rows are at 0, 0.20, 0.40 and 0.60 in, each 0.20 in tall, so every row, the Totals row
    // included, sits on a stripe. Discount is never printed here.
    for (ReportItem item : std::initializer_list<ReportItem>{
             lineCaption("Label1", "TicketID:", at(0.10, 0, 0.60, h)),
             lineValue("txtProductID", "TicketID", at(1.30, 0, 0.71, h)),
             lineCaption("Label4", "ProductID:", at(2.00, 0, 0.80, h)),
             lineValue("Text2", "ProductID", at(2.70, 0, 0.70, h)),
             lineCaption("Label7", "ProductName:", at(3.40, 0, 1.00, h)),
             lineValue("Text4", "ProductName", at(4.40, 0, 1.30, h)),
             lineCaption("Label2", "EmployeeID:", at(0.10, 0.20, 1.00, h)),
             lineValue("Text3", "EmployeeID", at(1.30, 0.20, 3.21, h)),
             lineCaption("Label3", "BackBar:", at(0.10, 0.40, 1.10, h), kPriceCaptionFont),
             lineValue("Text1", "WholesalePrice", at(1.30, 0.40, 1.30, h), fmt::dollars),
             lineCaption("Label8", "Quantity:", at(2.60, 0.40, 0.60, h)),
             lineValue("Text5", "Quantity", at(3.30, 0.40, 0.71, h), kWholeNumber),
             lineCaption("Label10", "Ticket Total Less Discount %:", at(1.30, 0.60, 2.00, h)),
             lineValue("Text6", "Totals", at(3.30, 0.60, 2.40, h), fmt::dollars),
         })
        detail.push_back(std::move(item));
    // The 0.83 in detail leaves 0.03 in below the last row, which ends at 0.60 + 0.20.
    return ReportDefinition{
        .name = kBackBar,
        .title = QStringLiteral("BackBar Report for Employees"),
        .reportHeader =
            header(0.56, "BackBar Items Sold by Employees", at(1.70, 0, 3.09, h),
                   "BackBar Totals do not include sales taxes. See last page of report for totals.",
                   at(0.50, 0.30, 5.09, h)),
        .pageHeader = StaffReports::pageCountHeader(),
        .detail = {.name = QStringLiteral("Section1"),
                   .height = qRound(0.83 * 1440),
                   .items = std::move(detail)},
        .pageFooter = {.name = QStringLiteral("Section3")},
        // The first sum adds the unit prices alone: neither quantity nor discount.
        .reportFooter =
            {.name = QStringLiteral("Section5"),
             .height = qRound(0.39 * 1440),
             .items = {lineCaption("Label5", "BackBar Totals Before Discounts", at(0.10, 0, 2.70, h)),
                       total("Function1", "WholesalePrice", Aggregate::Sum, at(2.80, 0, 2.80, h)),
                       lineCaption("Label9", "BackBar Totals After Discounts", at(0.10, 0.20, 2.70, h)),
                       total("Function2", "Totals", Aggregate::Sum, at(2.80, 0.20, 2.80, h))}},
    };
}

Result<ReportData> productRows(const QString& name, const DateRangeText::Range& range) {
    // Each column list must include Discount, Quantity and the price column named next, or
    // addTotals cannot find them.
    return lineRows(QStringLiteral("EmployeeID, TicketID, Discount, Quantity, SalesPrice, ProductName"),
                    QStringLiteral("OrderDetails"), QStringLiteral("SalesPrice"),
                    QStringLiteral("OrderDetailID"), name, range);
}

Result<ReportData> serviceRows(const QString& name, const DateRangeText::Range& range) {
    return lineRows(QStringLiteral("EmployeeID, TicketID, Discount, Quantity, SalesPrice, ServiceName"),
                    QStringLiteral("OrderDetails2"), QStringLiteral("SalesPrice"),
                    QStringLiteral("OrderDetail2ID"), name, range);
}

Result<ReportData> backBarRows(const QString& name, const DateRangeText::Range& range) {
    // Discount is selected even though the back-bar detail does not print it, because addTotals
    // needs it. WholesalePrice is the price that Totals multiplies.
    return lineRows(
        QStringLiteral("EmployeeID, WholesalePrice, TicketID, ProductID, ProductName, Discount, Quantity"),
        QStringLiteral("OrderDetails"), QStringLiteral("WholesalePrice"), QStringLiteral("OrderDetailID"),
        name, range);
}

Result<ReportData> tipRows(const QString& name, const DateRangeText::Range& range) {
    // No computed column is added here: the tips report prints the columns as read, by date and
    // then by ticket.
    return ReportData::read(GetConnection(),
                            {QStringLiteral("SELECT TicketID, OrderDate, EmployeeID1, Tips FROM Orders WHERE "
                                            "EmployeeID1 = ? AND OrderDate >= ? AND OrderDate < ? ORDER BY "
                                            "OrderDate, TicketID"),
                             QVariantList{name} + dates::dayRange(range.from, range.to)});
}

} // namespace braidmere::CommissionReports
