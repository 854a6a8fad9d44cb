/*
 * Builds the page layouts of seven salon list reports as ReportDefinition values, each a set of
 * named sections whose items are labels, bound fields, shapes, rules and Function totals. Helpers
 * in the anonymous namespace build the shared parts: a page header holding a standard page block,
 * a one-label title header, and a card detail that stacks caption/value pairs line by line.
 * Positions are {left, top, width, height} rectangles. Several builders keep column lefts and
 * widths in arrays so that headings, values and totals line up. Nothing is read here: each builder
 * only describes where the columns of the rows handed to the report are drawn.
 */
#include "reports/SalonListLayouts.h"

#include "core/ScreenNames.h"
#include "reports/MenuReportParts.h"

namespace braidmere::salonlayouts {

namespace {

using namespace rpt;
using namespace menureports;

// Month and day print without leading zeros and the year with four digits; the date fields of
// giftBalances and paymentTotals share this format.
const ValueFormat kListDate = fmt::datePattern(QStringLiteral("M/d/yyyy"));

// The default height leaves 80 below the page block. giftBalances asks for kPageBlockHeight + 380
// so that its column caption at kPageBlockHeight + 60 fits under the block. The inventory and
// markup reports pass fixed heights of 1000 and 1260 for their heading rows.
ReportSection listPageHeader(PageBlock form, bool bold, int height = kPageBlockHeight + 80) {
    ReportSection header{.name = QStringLiteral("PageHeader"), .height = height};
    addPageBlock(header.items, form, bold);
    return header;
}

// A 400-high section with one label that spans the full page width and is 300 high, which leaves
// 100 below it.
ReportSection titleHeader(const char* title, const ReportFont& font) {
    return {.name = QStringLiteral("ReportHeader"),
            .height = 400,
            .items = {label(title, {0, 0, kPageWidth, 300}, {.font = font})}};
}

// A card whose first line stands on a light-blue band, with a rule at its bottom: each line's left pair at
// the card's left edge, its right pair near the middle.
struct CardLine {
    const char* leftCaption;
    Field leftValue;
    // Null marks a line with only a left pair, and card then skips the right pair, as on the
    // services menu's price line.
    const char* rightCaption = nullptr;
    // Read only when rightCaption is set.
    Field rightValue = {};
};

// Callers give each Field only a width ({0, 0, w, 0}), and card hands addPair the left and top of
// each pair, with leftCaption or rightCaption as the int after top. For three lines the tops are
// 20, 300 and 580, top ends at 860, the rule sits at 900 and the section is 980 high.
ReportSection card(const std::vector<CardLine>& lines, int leftCaption, int rightCaption) {
    // The band is one kLine high, so only the first line stands on it; right pairs start at
    // kRight.
    constexpr int kLine = 280, kRight = 4800;
    ReportSection detail{.name = QStringLiteral("Detail")};
    detail.items.push_back(
        Shape{.name = QStringLiteral("Band"), .rect = {0, 0, kPageWidth, kLine}, .fill = kLightBlue});
    // Starting 20 down keeps the first line inside the 280-high band.
    int top = 20;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The first line is a step larger than the rest, 9.75 against 9.
        const ReportFont font = arial(i == 0 ? 9.75 : 9, true);
        const CardLine& line = lines[i];
        addPair(detail.items, line.leftCaption, line.leftValue, 60, top, leftCaption, font);
        if (line.rightCaption)
            addPair(detail.items, line.rightCaption, line.rightValue, kRight, top, rightCaption, font);
        top += kLine;
    }
    // The rule sits 40 below the last line's slot, and the section ends 80 below the rule.
    detail.items.push_back(Line{.name = QStringLiteral("Rule"), .rect = {0, top + 40, kPageWidth, 0}});
    detail.height = top + 120;
    return detail;
}

} // namespace

// kBalanceLeft and kBalanceWidth put the balance value, its page-header caption and the footer's
// TotalBalance function in one column, so the total stands under the values. The footer label is
// 6300 wide and ends 100 before that column.
ReportDefinition giftBalances() {
    constexpr int kBalanceLeft = 6400, kBalanceWidth = 2960;
    ReportDefinition report{
        .name = screens::DTRGiftCertBalances,
        .title = QStringLiteral("Gift Certificate Balances"),
        .reportHeader =
            titleHeader("Gift Certificate Carry Over Balances for All Customers", arial(9.75, true)),
        .pageHeader = listPageHeader(PageBlock::A, true, kPageBlockHeight + 380),
        .detail = {.name = QStringLiteral("Detail"),
                   .height = 280,
                   .items = {label("CustomerID", {0, 0, 1100, 260}),
                             field("CompanyName", {1200, 0, 3000, 260}),
                             field("OrderDate", {4300, 0, 1500, 260}, {.format = kListDate}),
                             money("CashBalance", {kBalanceLeft, 0, kBalanceWidth, 260})}},
        .reportFooter = {.name = QStringLiteral("ReportFooter"),
                         .height = 400,
                         .items = {Line{.name = QStringLiteral("TotalRule"), .rect = {0, 0, kPageWidth, 0}},
                                   label("Total of All combined Carry Over Balances", {0, 80, 6300, 260}),
                                   Function{.name = QStringLiteral("TotalBalance"),
                                            .field = QStringLiteral("CashBalance"),
                                            .rect = {kBalanceLeft, 80, kBalanceWidth, 260},
                                            .format = fmt::dollars}}},
    };
    // This is added after the aggregate is built because listPageHeader creates the section. The
    // caption lands 60 below the page block, inside the extra 300 of height asked for above.
    report.pageHeader.items.push_back(
        label("Carry Over Balances", {kBalanceLeft, kPageBlockHeight + 60, kBalanceWidth, 260}));
    return report;
}

// Each detail line holds four caption/value pairs across the page, with a rule at 300 of the
// 340-high section. The footer's TotalBalance function reads CashBalance.
ReportDefinition paymentTotals() {
    // Only the footer caption uses this look; the Function takes its font directly, set to the
    // same verdana(9.75, true).
    const Look bold{.font = verdana(9.75, true)};
    return ReportDefinition{
        .name = screens::DTRPaymentTotals,
        .title = QStringLiteral("DataReport9"),
        .reportHeader = {.name = QStringLiteral("ReportHeader")},
        .pageHeader = listPageHeader(PageBlock::A, true),
        .detail = {.name = QStringLiteral("Detail"),
                   .height = 340,
                   .items = {label("Customer", {0, 0, 750, 260}), field("CompanyName", {780, 0, 2100, 260}),
                             label("TicketID", {2950, 0, 650, 260}),
                             field("OrderDetails2_TicketID", {3620, 0, 900, 260}),
                             label("Employee", {4600, 0, 750, 260}),
                             field("EmployeeID", {5370, 0, 1300, 260}),
                             label("Ticket Date", {6750, 0, 900, 260}),
                             field("OrderDate", {7670, 0, 1300, 260}, {.format = kListDate}),
                             Line{.name = QStringLiteral("Rule"), .rect = {0, 300, kPageWidth, 0}}}},
        .reportFooter = {.name = QStringLiteral("ReportFooter"),
                         .height = 400,
                         .items = {label("Cash Balance Totals", {0, 80, 3000, 280}, bold),
                                   Function{.name = QStringLiteral("TotalBalance"),
                                            .field = QStringLiteral("CashBalance"),
                                            .rect = {3100, 80, 2600, 280},
                                            .format = fmt::dollars,
                                            .font = verdana(9.75, true)}}},
    };
}

// A card of three lines with caption widths of 1400 on the left and 1100 on the right. The price
// line has no right pair, so card draws only its left one.
ReportDefinition servicesMenu() {
    return ReportDefinition{
        .name = screens::DataReportServicesMenu,
        .title = QStringLiteral("Services Menu"),
        .reportHeader = titleHeader("Services Menu", arial(9.75, true)),
        .pageHeader = listPageHeader(PageBlock::B, true),
        .detail = card({{"ServiceID", field("ServiceID", {0, 0, 2600, 0}),
                         "Service:", field("ServiceName", {0, 0, 3400, 0})},
                        {"ServiceID:", field("ServiceID", {0, 0, 2600, 0}),
                         "CategoryID:", field("CategoryID", {0, 0, 3400, 0})},
                        {"Service Price:", money("SalesPrice", {0, 0, 2600, 0})}},
                       1400, 1100),
    };
}

ReportDefinition salonSuppliers() {
    // The page is split into six equal columns, and each item leaves a gap of 60 at its column's
    // right.
    constexpr int kColumn = kPageWidth / 6;
    ReportSection detail{.name = QStringLiteral("Detail"), .height = 1280};
    // Both lambdas capture detail by reference and push into it, so every item must be added
    // before detail is moved into the definition at the end.
    const auto caption = [&](int column, int top, const char* text) {
        detail.items.push_back(label(text, {column * kColumn, top, kColumn - 60, 240}));
    };
    const auto value = [&](int column, int top, const char* name, bool grows) {
        detail.items.push_back(field(name, {column * kColumn, top, kColumn - 60, 240}, {.grows = grows}));
    };
    // In the first tier captions sit at top 0 and values at 260. The caption texts differ from the
    // column names only where a caption needs a space, as Postal Code over PostalCode.
    const char* captions1[] = {"SupplierID", "CompanyName", "Address", "City", "Region", "Postal Code"};
    const char* values1[] = {"SupplierID", "CompanyName", "Address", "City", "Region", "PostalCode"};
    // Only the company name, address and city may grow to take longer text.
    const bool grows1[] = {false, true, true, true, false, false};
    for (int c = 0; c < 6; ++c) {
        caption(c, 0, captions1[c]);
        value(c, 260, values1[c], grows1[c]);
    }
    // The second tier uses the first four columns, with captions at 600 and values at 860; the
    // Cell caption stands over the Fax column.
    const char* captions3[] = {"Cell", "Phone", "ContactName", "ContactTitle"};
    const char* values3[] = {"Fax", "Phone", "ContactName", "ContactTitle"};
    for (int c = 0; c < 4; ++c) {
        caption(c, 600, captions3[c]);
        // Fax, Phone and ContactName may grow; ContactTitle may not.
        value(c, 860, values3[c], c < 3);
    }
    // The rule at 1200 closes each supplier, 80 above the end of the 1280-high detail.
    detail.items.push_back(Line{.name = QStringLiteral("Rule"), .rect = {0, 1200, kPageWidth, 0}});
    return ReportDefinition{
        .name = screens::DTRSuppliersSalon,
        .title = QStringLiteral("Salon Suppliers"),
        .reportHeader = titleHeader("Suppliers from Salon Vendors", arial(9.75, true)),
        .pageHeader = listPageHeader(PageBlock::A, false),
        .detail = std::move(detail),
    };
}

// Column lefts and widths are kept in kLefts and kWidths so that headings, values and the footer
// total share one grid. at(column, top) turns a column index into a rectangle 260 high.
ReportDefinition inventoryTotals() {
    // Product ID, name, quantity, wholesale price, gross totals and reorder level across the page.
    constexpr int kLefts[] = {0, 1150, 3750, 4850, 6400, 8000};
    constexpr int kWidths[] = {1100, 2550, 1050, 1500, 1550, 1360};
    // Every heading and value uses this look, which lets the item grow to fit its text.
    const Look text{.font = verdana(9.75), .grows = true};
    const auto at = [&](int column, int top) { return TwipRect{kLefts[column], top, kWidths[column], 260}; };
    // The header is 1000 high to hold the page block, the heading lines at 280 and 620, and the
    // rule at 940.
    ReportSection header = listPageHeader(PageBlock::C, false, 1000);
    const char* headings[] = {"Product ID", "Product Name", "Quantity", "Wholesale Price", "Gross Totals"};
    for (int c = 0; c < 5; ++c)
        header.items.push_back(label(headings[c], at(c, 620), text));
    // The sixth column's heading is split over two lines: Reorder at 280, and Level on the shared
    // heading line at 620.
    header.items.push_back(label("Reorder", at(5, 280), text));
    header.items.push_back(label("Level", at(5, 620), text));
    header.items.push_back(Line{.name = QStringLiteral("HeadingsRule"), .rect = {0, 940, kPageWidth, 0}});

    // whole and dollars copy text and add only a format, so numbers keep the same font and growth
    // as the text columns.
    Look whole = text;
    whole.format = fmt::whole;
    Look dollars = text;
    dollars.format = fmt::dollars;
    // The right-aligned footer caption spans 1150 to 6300 and ends 100 before the Gross Totals
    // column at 6400. The GrossTotal function sits in that column at top 80, so the total reads
    // straight under the row values.
    return ReportDefinition{
        .name = screens::DataReport9,
        .title = QStringLiteral("DataReport9"),
        .maximized = true,
        .reportHeader =
            titleHeader("Report Of Inventory Totals and Reorder Levels ( wholesale)", verdana(9.75, true)),
        .pageHeader = std::move(header),
        .detail = {.name = QStringLiteral("Detail"),
                   .height = 300,
                   .items = {field("ProductID", at(0, 0), text), field("ProductName", at(1, 0), text),
                             field("StartingQuantity", at(2, 0), whole),
                             field("WholesaleAmount", at(3, 0), dollars),
                             field("GrossTotals", at(4, 0), dollars),
                             field("ReorderLevel", at(5, 0), whole)}},
        .reportFooter = {.name = QStringLiteral("ReportFooter"),
                         .height = 420,
                         .items = {Line{.name = QStringLiteral("TotalRule"), .rect = {0, 20, kPageWidth, 0}},
                                   label("Gross Inventory (wholesale) Totals =", {1150, 80, 5150, 280},
                                         {.font = verdana(9.75), .align = Align::Right}),
                                   Function{.name = QStringLiteral("GrossTotal"),
                                            .field = QStringLiteral("GrossTotals"),
                                            .rect = at(4, 80),
                                            .format = fmt::dollars,
                                            .font = verdana(9.75)}}},
    };
}

// Nine columns share one grid. at defaults to a height of 240, and a taller height lets a heading
// wrap.
ReportDefinition markups() {
    constexpr int kLefts[] = {0, 760, 1620, 2480, 4180, 5020, 6100, 7180, 8260};
    constexpr int kWidths[] = {740, 840, 840, 1680, 820, 1060, 1060, 1060, 1100};
    const auto at = [&](int column, int top, int height = 240) {
        return TwipRect{kLefts[column], top, kWidths[column], height};
    };
    const Look heading{.font = arial(8.25, false, true)};
    const Look redStar{.font = arial(8.25, true), .color = kRed};
    ReportSection header = listPageHeader(PageBlock::C, false, 1260);
    // The heading band runs from 640 to 1200 of the 1260-high page header, and every heading is
    // placed relative to kBand.
    constexpr int kBand = 640;
    header.items.push_back(Shape{.name = QStringLiteral("HeadingsBand"),
                                 .rect = {0, kBand, kPageWidth, 560},
                                 .fill = kLightGrey,
                                 .border = true,
                                 .borderColor = kBlue});
    // One-line headings sit at kBand + 160; two-line ones put their lines at kBand + 40 and kBand
    // + 280.
    const char* oneLine[] = {"ProductID", "CategoryID", "SupplierID", "ProductName"};
    for (int c = 0; c < 4; ++c)
        header.items.push_back(label(oneLine[c], at(c, kBand + 160), heading));
    header.items.push_back(label("Current", at(4, kBand + 40), heading));
    header.items.push_back(label("Quantity", at(4, kBand + 280), heading));
    Look twoLines = heading;
    twoLines.grows = true;
    // Wholesale Price is one label, 480 high and allowed to grow, so its text wraps over both line
    // slots.
    header.items.push_back(label("Wholesale Price", at(5, kBand + 40, 480), twoLines));
    header.items.push_back(label("Markup", at(6, kBand + 160), heading));
    header.items.push_back(label("Retail Price", at(7, kBand + 160), heading));
    // This 120-wide red star ends exactly at the left edge of the Projected column and matches the
    // starred note in the report header.
    header.items.push_back(label("*", {kLefts[8] - 120, kBand + 40, 120, 240}, redStar));
    header.items.push_back(label("Projected", at(8, kBand + 40), heading));
    header.items.push_back(label("Net Profit", at(8, kBand + 280), heading));

    const Look text{.font = verdana(9.75), .grows = true};
    Look dollars = text;
    dollars.format = fmt::dollars;
    // The report header holds the title and, at 340, the star and its note; each detail line ends
    // with a rule at 300 of its 340.
    return ReportDefinition{
        .name = screens::DTRProductsNet,
        .title = QStringLiteral("Wholesale and Retail Markup Report"),
        .maximized = true,
        .reportHeader = {.name = QStringLiteral("ReportHeader"),
                         .height = 680,
                         .items = {label("Wholesale and Retail Product Markups ", {0, 0, kPageWidth, 300},
                                         {.font = verdana(9.75, true)}),
                                   label("*", {0, 340, 160, 260},
                                         {.font = verdana(8.25, true), .color = kRed}),
                                   label("Projected net profit is based on current quantities in stock",
                                         {180, 340, 8000, 260}, {.font = verdana(8.25)})}},
        .pageHeader = std::move(header),
        .detail = {.name = QStringLiteral("Detail"),
                   .height = 340,
                   .items = {field("ProductID", at(0, 0), text), field("CategoryID", at(1, 0), text),
                             field("SupplierID", at(2, 0), text), field("ProductName", at(3, 0), text),
                             field("StartingQuantity", at(4, 0), text),
                             field("WholesaleAmount", at(5, 0), dollars), field("Markup", at(6, 0), dollars),
                             field("SalesPrice", at(7, 0), dollars), field("NetProfit", at(8, 0), dollars),
                             Line{.name = QStringLiteral("Rule"), .rect = {0, 300, kPageWidth, 0}}}},
    };
}

// card fixes every field's position, so the barcode can be placed only after the card is built.
// The loop below finds the ProductID field and copies its top, height and font.
ReportDefinition productCards() {
    // This starts with only a width; its left, top and height are set in the loop.
    Field barcode = field("ProductIDScan", {0, 0, 1500, 0});
    ReportSection detail = card({{"ProductID / Barcode:", field("ProductID", {0, 0, 800, 0}),
                                  "Product:", field("ProductName", {0, 0, 2800, 0})},
                                 {"SupplierID:", field("SupplierID", {0, 0, 2500, 0}),
                                  "CategoryID:", field("CategoryID", {0, 0, 2800, 0})},
                                 {"QuantityPerUnit:", field("QuantityPerUnit", {0, 0, 2500, 0}),
                                  "Original Units:", field("UnitsInStock", {0, 0, 2800, 0})},
                                 {"Quantity In Stock:", field("StartingQuantity", {0, 0, 2500, 0}),
                                  "UnitPrice:", money("UnitPrice", {0, 0, 2800, 0})},
                                 {"UnitsOnOrder:", field("UnitsOnOrder", {0, 0, 2500, 0}),
                                  "Discontinued:", field("Discontinued", {0, 0, 2800, 0})},
                                 {"SalesPrice:", money("SalesPrice", {0, 0, 2500, 0}),
                                  "Backbar Price:", money("WholesalePrice", {0, 0, 2800, 0})},
                                 {"ReorderLevel:", field("ReorderLevel", {0, 0, 2500, 0}),
                                  "WholeSale Price:", money("WholesaleAmount", {0, 0, 2800, 0})}},
                                2100, 1500);
    // The bar code follows the product's number on the first line; the wholesale amount is a size smaller.
    for (ReportItem& item : detail.items) {
        // get_if skips every item that is not a Field, such as the band and the rule.
        if (auto* box = std::get_if<Field>(&item)) {
            if (box->field == QLatin1String("ProductID")) {
                // The barcode starts 60 right of the ProductID value's right edge, at left + width
                // + 60.
                barcode.rect = {box->rect.left + box->rect.width + 60, box->rect.top, barcode.rect.width,
                                box->rect.height};
                barcode.font = box->font;
            } else if (box->field == QLatin1String("WholesaleAmount"))
                box->font.size = 8.25;
        }
    }
    // It is appended after the loop, so the loop never visits it. If no ProductID field were
    // found, it would keep its {0, 0, 1500, 0} rect.
    detail.items.push_back(barcode);
    return ReportDefinition{
        .name = screens::DataReport3,
        .title = QStringLiteral("Products Report"),
        .maximized = true,
        .reportHeader = titleHeader("Products Report", arial(9.75, true)),
        .pageHeader = listPageHeader(PageBlock::B, true),
        .detail = std::move(detail),
    };
}

} // namespace braidmere::salonlayouts
