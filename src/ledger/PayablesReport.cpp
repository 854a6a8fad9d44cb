/*
 * Builds two report layouts and the rows for the first. PayablesReport's detail section is a card
 * per invoice: captions at 288 twips, values mostly at 1728, payments at 30, 60 and 90 days, and
 * the balance on a grey band. Its data selects invoices by due date. SuppliersPayablesReport lays
 * out six columns per payee, with the phone number beneath. Both use the page header from
 * payablesPageHeader, with different offsets and boldness.
 */
#include "ledger/PayablesReport.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "report/ReportItems.h"

namespace braidmere {

namespace {

using namespace rpt;

// Fill for the title and card-top bands.
const QColor kPaleYellow(255, 255, 192);
// Colour of the page-header text.
const QColor kDarkBlue(0, 0, 64);
// Fill for the band behind Balance Due.
const QColor kGrey(192, 192, 192);

// The page header both payables reports carry: the page number and count on two lines, the date beside.
ReportSection payablesPageHeader(int height, int captionLeft, int valueLeft, int dateLeft, bool bold) {
    // When bold is false, the date keeps the default colour and only the page captions are blue.
    const ReportFont verdana{.family = QStringLiteral("Verdana"), .size = 9.75, .bold = bold};
    const Look blue{.font = verdana, .color = kDarkBlue};
    return {.name = QStringLiteral("Section2"),
            .height = height,
            .items = {label("Pg#", {captionLeft, 0, 1400, 260}, blue),
                      label("%p", {valueLeft, 0, 1000, 260}, blue),
                      label("Total Pgs", {captionLeft, 288, 1400, 260}, blue),
                      label("%P", {valueLeft, 288, 1000, 260}, blue),
                      label("%D", {dateLeft, 0, 4000, 260}, bold ? blue : Look{.font = verdana})}};
}

} // namespace

// One detail section per data row, so each invoice gets one card 6504 twips tall.
ReportDefinition PayablesReport::layout() {
    ReportDefinition report;
    report.name = kName;
    report.title = QStringLiteral("Payables Report");
    report.maximized = true;
    report.reportHeader = {
        .name = QStringLiteral("Section4"),
        .height = 270,
        .items = {
            Shape{.name = QStringLiteral("Shape2"), .rect = {144, 0, 7200, 240}, .fill = kPaleYellow},
            label("Payables Report", {2736, 0, 3165, 260},
                  {.font = {.family = QStringLiteral("Times New Roman"), .size = 11.25, .bold = true}})}};
    // Captions at 576, page numbers at 2160 and the date at 3888, all bold and blue.
    report.pageHeader = payablesPageHeader(576, 576, 2160, 3888, true);

    const Look card{.font = {.family = QStringLiteral("Times New Roman"), .size = 9.75, .bold = true}};
    std::vector<ReportItem> items;
    items.push_back(
        Shape{.name = QStringLiteral("Shape3"), .rect = {144, 0, 7200, 288}, .fill = kPaleYellow});
    // This band covers 5616 to 6426, which holds the Balance Due line at 5904. Paid 90 ends at
    // 5588, just above it.
    items.push_back(Shape{.name = QStringLiteral("Shape1"), .rect = {144, 5616, 7200, 810}, .fill = kGrey});
    // Each pair places a caption at 288 and its field at 1728. The rows step by 288 twips, with a
    // wider gap between SupplierID1 at 864 and Name at 1296.
    for (const auto& [caption, top, column] :
         std::initializer_list<std::tuple<const char*, int, const char*>>{
             {"SupplierID:", 0, "SupplierID"},
             {"InvoiceNumber:", 288, "InvoiceNumber"},
             {"BusinessID:", 576, "BusinessID"},
             {"SupplierID1:", 864, "SupplierID1"},
             {"Name:", 1296, "Name"},
             {"Address:", 1584, "Address"},
             {"City:", 1872, "City"},
             {"State:", 2160, "State"},
             {"Zip:", 2448, "Zip"},
             {"Phone:", 2736, "Phone"}}) {
        items.push_back(label(caption, {288, top, 1400, 260}, card));
        items.push_back(field(column, {1728, top, 2600, 260}, card));
    }
    // Dates as the program shows them everywhere, month first.
    Look cardDate = card;
    // The date format is applied to a copy, so the money and text fields keep the plain card look.
    cardDate.format = fmt::datePattern(QStringLiteral("M/d/yyyy"));
    items.push_back(label("Due Date:", {288, 3600, 1400, 260}, card));
    items.push_back(field("Due", {1728, 3600, 2600, 260}, cardDate));
    // The position in the items list does not set the vertical order. Amount Invoiced at 3168
    // prints above Due Date at 3600. Its value starts at 2736 to clear the wider caption.
    items.push_back(label("Amount Invoiced:", {288, 3168, 2400, 260}, card));
    items.push_back(money("AmountDue", {2736, 3168, 2600, 260}, card));
    items.push_back(label("Paid To date:", {288, 3888, 1400, 260}, card));
    items.push_back(money("Paid", {1728, 3888, 2600, 260}, card));
    items.push_back(Line{.name = QStringLiteral("Line1"), .rect = {0, 4464, 7200, 0}});
    // Three payment rows, 288 twips apart, at 4752, 5040 and 5328. Each has a date, a caption and
    // an amount across the card.
    for (const auto& [top, date, caption, paid] :
         std::initializer_list<std::tuple<int, const char*, const char*, const char*>>{
             {4752, "Date1", "Paid 30:", "Paid1"},
             {5040, "Date2", "Paid 60:", "Paid2"},
             {5328, "Date3", "Paid 90:", "Paid3"}}) {
        items.push_back(label("Date:", {288, top, 1400, 260}, card));
        items.push_back(field(date, {1728, top, 1800, 260}, cardDate));
        items.push_back(label(caption, {3600, top, 1400, 260}, card));
        items.push_back(money(paid, {5040, top, 2000, 260}, card));
    }
    items.push_back(label("Balance Due:", {288, 5904, 1400, 260}, card));
    items.push_back(money("Balance", {1728, 5904, 2600, 260}, card));
    // The height 6504 runs just past the end of the grey band at 6426.
    report.detail = {.name = QStringLiteral("Section1"), .height = 6504, .items = std::move(items)};
    report.pageFooter = {.name = QStringLiteral("Section3")};
    report.reportFooter = {.name = QStringLiteral("Section5")};
    return report;
}

Result<ReportData> PayablesReport::data(QDate first, QDate last) {
    // Both bounds are inclusive and are passed as ISO text, so Due is compared as stored. A first
    // date after the last matches no row. BusinessID orders invoices due on the same day.
    static const QString sql = QStringLiteral(
        "SELECT SupplierID, SupplierID1, BusinessID, InvoiceNumber, Name, Address, City, State, Zip, Phone, "
        "AmountDue, Due, Paid, Paid1, Paid2, Paid3, Date1, Date2, Date3, Balance FROM Supplier "
        "WHERE Due >= ? AND Due <= ? ORDER BY Due, BusinessID");
    return ReportData::read(GetConnection(), {sql, {dates::toIso(first), dates::toIso(last)}});
}

// The six columns step by 1440 twips, from 0 to 7200. Together they span 8640, the length of
// Line1.
ReportDefinition SuppliersPayablesReport::layout() {
    ReportDefinition report;
    report.name = kName;
    report.title = QStringLiteral("DTRSuppliersPayables");
    report.maximized = true;
    report.reportHeader = {
        .name = QStringLiteral("Section4"),
        .height = 300,
        .items = {label("Suppliers from Payables", {2592, 0, 4000, 280},
                        {.font = {.family = QStringLiteral("Arial"), .size = 9.75, .bold = true}})}};
    // Captions at 0, page numbers at 1440 and the date at 2880, not bold, so the date is not blue.
    report.pageHeader = payablesPageHeader(696, 0, 1440, 2880, false);
    std::vector<ReportItem> items;
    int left = 0;
    for (const auto& [caption, column, grows] :
         std::initializer_list<std::tuple<const char*, const char*, bool>>{
             {"SupplierID", "SupplierID", false},
             {"CompanyName", "Name", true},
             {"Address", "Address", true},
             {"City", "City", true},
             {"Region", "State", false},
             {"Postal Code", "Zip", false}}) {
        items.push_back(label(caption, {left, 0, 1440, 260}));
        items.push_back(field(column, {left, 288, 1440, 260}, {.grows = grows}));
        left += 1440;
    }
    // Phone starts a second line under the first column, below the six fields.
    items.push_back(label("Phone", {0, 576, 1440, 260}));
    items.push_back(field("Phone", {0, 864, 1440, 260}, {.grows = true}));
    items.push_back(Line{.name = QStringLiteral("Line1"), .rect = {0, 1152, 8640, 0}});
    // The height 1212 leaves room below the rule at 1152.
    report.detail = {.name = QStringLiteral("Section1"), .height = 1212, .items = std::move(items)};
    report.pageFooter = {.name = QStringLiteral("Section3"), .height = 360};
    report.reportFooter = {.name = QStringLiteral("Section5"), .height = 360};
    return report;
}

} // namespace braidmere
