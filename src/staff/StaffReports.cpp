/*
 * Lays out the employee, contractor and booth rental reports as report definitions in twips, and
 * reads the rows each one prints. Detail bands are built from caption-and-value pairs, by a helper
 * for employees, a table of positions for contractors, and lambdas for rentals. The rental and
 * contractor page headers show page and date tokens in navy Verdana captions. Each row query runs
 * on the main connection and returns its rows as ReportData for the matching layout.
 */
#include "staff/StaffReports.h"

#include "data/Connections.h"
#include "report/ReportItems.h"

namespace braidmere::StaffReports {

namespace {

using namespace rpt;

// Positions are in twips, 1440 to the inch, so 0.17 inch becomes 245 after rounding.
constexpr int kInch = 1440;

// A position in inches, as the rental report is laid out, in twips.
TwipRect inches(double left, double top, double width, double height) {
    // Each measure is rounded on its own. For example, inches(1.76, 0, 1.70, 0.17) gives {2534, 0,
    // 2448, 245}.
    return {qRound(left * kInch), qRound(top * kInch), qRound(width * kInch), qRound(height * kInch)};
}

// Every report query goes through the main connection. A statement without values passes an empty
// list.
Result<ReportData> rowsOf(const QString& sql, const QVariantList& values = {}) {
    return ReportData::read(GetConnection(), {sql, values});
}

// The employee and contractor reports' captions and values: bold, at 9.75 points.
const ReportFont kPairFont{.size = 9.75, .bold = true};

// One caption and its value box of the employee report's detail band, one under the other.
void employeePair(std::vector<ReportItem>& items, int top, const char* label, const char* caption,
                  const char* column, int height = 240) {
    // The caption takes the left 1296 twips and the value starts at 1440, leaving a gap of 144
    // twips between them.
    items.push_back(
        heading(caption, {0, top, 1296, 240}, {.name = QString::fromLatin1(label), .font = kPairFont}));
    // The value box is named "txt" plus its column, for example txtLastName for LastName.
    items.push_back(field(column, {1440, top, 4320, height},
                          {.name = QStringLiteral("txt") + QString::fromLatin1(column), .font = kPairFont}));
}

// A contractor line: the caption and the value box each have their own left edge and width on the
// same top. format and height default to plain text and 240 twips.
struct ContractorPair {
    int top;
    const char* label;
    int labelLeft;
    int labelWidth;
    const char* caption;
    const char* box;
    int boxLeft;
    int boxWidth;
    const char* field;
    ValueFormat format = {};
    int height = 240;
};

// The contractor and rental reports' page captions: Verdana, navy (the contractors' bold).
Label navyCaption(const char* name, const char* caption, TwipRect rect, bool bold) {
    // bold is the only difference between the contractor header (bold) and the rental header
    // (regular). Both use the same navy color.
    return label(caption, rect,
                 {.name = QString::fromLatin1(name),
                  .font = {.family = QStringLiteral("Verdana"), .size = 9.75, .bold = bold},
                  .color = QColor(0, 0, 64)});
}

} // namespace

// Captions stand one above another down the left side. The tops step by 432 twips from 288 on,
// with the first pair at 0.
ReportDefinition employeesLayout() {
    std::vector<ReportItem> detail;
    employeePair(detail, 0, "Label1", "EmployeeID:", "EmployeeID");
    employeePair(detail, 288, "Label2", "LastName:", "LastName");
    employeePair(detail, 720, "Label3", "FirstName:", "FirstName");
    employeePair(detail, 1152, "Label4", "Title:", "Title");
    employeePair(detail, 1584, "Label5", "BirthDate:", "BirthDate");
    employeePair(detail, 2016, "Label6", "HireDate:", "HireDate");
    employeePair(detail, 2448, "Label7", "Address:", "Address");
    employeePair(detail, 2880, "Label8", "City:", "City");
    employeePair(detail, 3312, "Label9", "Region:", "Region");
    employeePair(detail, 3744, "Label10", "PostalCode:", "PostalCode");
    employeePair(detail, 4176, "Label11", "HomePhone:", "HomePhone");
    employeePair(detail, 4608, "Label12", "Extension:", "Extension");
    employeePair(detail, 5040, "Label13", "ReportsTo:", "ReportsTo");
    // Notes is 1152 twips tall, so the line at 5904 falls just below it (5472 + 432), inside the
    // 6675-twip detail band.
    employeePair(detail, 5472, "Label14", "Notes:", "Notes", 1152);
    detail.push_back(Line{.name = QStringLiteral("Line1"), .rect = {0, 5904, 6336, 0}});
    return ReportDefinition{
        .name = kEmployees,
        .title = QStringLiteral("Employee Report"),
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 585,
                         .items = {Shape{.name = QStringLiteral("Shape1"),
                                         .rect = {288, 0, 5910, 435},
                                         .fill = QColor(139, 170, 228)},
                                   heading("Employee Database Report", {2160, 144, 3165, 240},
                                           {.name = QStringLiteral("Label18"), .font = kPairFont})}},
        .pageHeader = {.name = QStringLiteral("Section2"),
                       .height = 390,
                       .items = {label("%d", {288, 144, 1440, 240},
                                       {.name = QStringLiteral("Label17"), .font = kPairFont}),
                                 label("%p", {2736, 144, 1440, 240},
                                       {.name = QStringLiteral("Label16"),
                                        .font = {.size = 8.25, .bold = true, .italic = true}})}},
        .detail = {.name = QStringLiteral("Section1"), .height = 6675, .items = std::move(detail)},
        .pageFooter = {.name = QStringLiteral("Section3"), .height = 360},
        .reportFooter = {.name = QStringLiteral("Section5"), .height = 360},
    };
}

ReportDefinition contractorsLayout() {
    // Up to three pairs share a top, placed across the page by their left edges. The array order
    // only sets the order the items are pushed.
    const ContractorPair pairs[] = {
        {144, "Label1", 144, 1296, "Contractor ID", "txtEmployeeID", 1584, 1296, "Contractor"},
        {144, "Label2", 2880, 1290, "LastName:", "txtLastName", 4176, 1290, "LastName"},
        {144, "Label3", 5472, 1290, "FirstName:", "txtFirstName", 6768, 1005, "FirstName"},
        {432, "Label4", 144, 1290, "Title:", "txtTitle", 1584, 2304, "Title"},
        {432, "Label5", 4176, 1290, "BirthDate:", "txtBirthDate", 5472, 2304, "BirthDate"},
        {720, "Label6", 144, 1290, "HireDate:", "txtHireDate", 1584, 2304, "ContractDate",
         fmt::datePattern(QStringLiteral("M/d/yyyy"))},
        {1008, "Label7", 144, 1290, "Address:", "txtAddress", 1584, 2304, "Address"},
        {1008, "Label8", 4176, 1290, "City:", "txtCity", 5472, 1296, "City"},
        {1008, "Label9", 6768, 720, "Region:", "txtRegion", 7488, 720, "Region"},
        {1296, "Label10", 144, 1290, "PostalCode:", "txtPostalCode", 1584, 2304, "PostalCode"},
        {1584, "Label11", 144, 1290, "HomePhone:", "txtHomePhone", 1584, 2304, "HomePhone"},
        {1584, "Label12", 4176, 1296, "MobilePhone", "txtExtension", 5472, 1440, "MobilePhone"},
        {1872, "Label15", 144, 1305, "Rental Rate:", "Text1", 1584, 1140, "RentalRate", fmt::dollars},
        {2160, "Label14", 144, 1290, "Notes:", "txtNotes", 1584, 4320, "Notes", {}, 720},
    };
    std::vector<ReportItem> detail;
    // Each pair adds its caption and then its value, both in the bold 9.75-point pair font.
    for (const ContractorPair& p : pairs) {
        detail.push_back(heading(p.caption, {p.labelLeft, p.top, p.labelWidth, 240},
                                 {.name = QString::fromLatin1(p.label), .font = kPairFont}));
        detail.push_back(field(p.field, {p.boxLeft, p.top, p.boxWidth, p.height},
                               {.name = QString::fromLatin1(p.box), .format = p.format, .font = kPairFont}));
    }
    // The rule at 2880 lies below the Notes box, which ends at 2880 (2160 + 720), and inside the
    // 2964-twip band.
    detail.push_back(Line{.name = QStringLiteral("Line1"), .rect = {0, 2880, 8496, 0}});
    return ReportDefinition{
        .name = kContractors,
        .title = QStringLiteral("Database of Contractors"),
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 315,
                         .items = {heading("Contractor Database Report", {2016, 0, 4320, 288},
                                           {.name = QStringLiteral("Label18"),
                                            .font = {.size = 11.25},
                                            .color = QColor(33, 72, 165),
                                            .align = Align::Center})}},
        .pageHeader = {.name = QStringLiteral("Section2"),
                       .height = 558,
                       .items = {navyCaption("Label26", "Pg#", {288, 0, 1440, 240}, true),
                                 navyCaption("Label13", "%p", {1872, 0, 1440, 240}, true),
                                 navyCaption("Label27", "Total Pgs", {288, 288, 1290, 270}, true),
                                 navyCaption("Label16", "%P", {1872, 288, 1440, 240}, true),
                                 label("%d", {5616, 0, 1440, 240},
                                       {.name = QStringLiteral("Label17"), .font = kPairFont})}},
        .detail = {.name = QStringLiteral("Section1"), .height = 2964, .items = std::move(detail)},
        .pageFooter = {.name = QStringLiteral("Section3")},
        .reportFooter = {.name = QStringLiteral("Section5")},
    };
}

// Shared by the rental report. Page captions sit on two rows 0.20 inch apart, and the date token
// is placed to their right.
ReportSection pageCountHeader() {
    return {.name = QStringLiteral("Section2"),
            .height = qRound(0.48 * kInch),
            .items = {navyCaption("Label26", "Pg#", inches(0.10, 0, 1.00, 0.17), false),
                      navyCaption("Label17", "%p", inches(1.10, 0, 1.00, 0.17), false),
                      navyCaption("Label27", "Total Pgs", inches(0.10, 0.20, 0.90, 0.19), false),
                      navyCaption("Label18", "%P", inches(1.10, 0.20, 1.00, 0.17), false),
                      label("%D", inches(2.10, 0, 2.50, 0.17),
                            {.name = QStringLiteral("Label14"),
                             .font = {.family = QStringLiteral("Verdana"), .size = 9.75}})}};
}

// Each rental row prints its name and period dates in one row of captions, with the rental amount
// 0.50 inch lower. The report footer sums RentalAmount over every printed row.
ReportDefinition rentalsLayout() {
    const ReportFont bold{.size = 8.25, .bold = true};
    const ValueFormat day = fmt::datePattern(QStringLiteral("M/d/yyyy"));
    // A caption of the detail band, and the value under it.
    const auto caption = [&bold](const char* name, const char* text, TwipRect rect) {
        return label(text, rect, {.name = QString::fromLatin1(name), .font = bold});
    };
    // The format is optional. The two dates pass `day` and the amount passes dollars.
    const auto value = [&bold](const char* name, const char* column, TwipRect rect, ValueFormat format = {}) {
        return field(column, rect,
                     {.name = QString::fromLatin1(name), .format = std::move(format), .font = bold});
    };
    const QColor blue(33, 72, 165);
    return ReportDefinition{
        .name = kRentals,
        .title = QStringLiteral("Booth Rental Report"),
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = qRound(0.27 * kInch),
                         .items = {heading("Booth Rental Report", inches(1.76, 0, 1.70, 0.17),
                                           {.name = QStringLiteral("Label1"), .font = {.size = 12}})}},
        .pageHeader = pageCountHeader(),
        .detail = {.name = QStringLiteral("Section1"),
                   .height = qRound(0.77 * kInch),
                   .items = {caption("Label4", "LastName:", inches(0.10, 0, 0.90, 0.17)),
                             value("Text1", "LastName", inches(0.10, 0.20, 0.90, 0.17)),
                             caption("Label5", "FirstName:", inches(1.00, 0, 1.00, 0.17)),
                             value("Text2", "FirstName", inches(1.00, 0.20, 1.00, 0.17)),
                             caption("Label6", "Rental Begin Period:", inches(2.10, 0, 1.00, 0.17)),
                             value("Text3", "RentalDateBegin", inches(2.10, 0.20, 1.00, 0.17), day),
                             caption("Label7", "Rental End Period:", inches(3.20, 0, 1.00, 0.17)),
                             value("Text4", "RentalDateEnd", inches(3.20, 0.20, 1.00, 0.17), day),
                             caption("Label2", "Rental Amount:", inches(2.10, 0.50, 1.00, 0.17)),
                             value("Text5", "RentalAmount", inches(3.20, 0.50, 1.00, 0.17), fmt::dollars)}},
        .pageFooter = {.name = QStringLiteral("Section3"), .height = qRound(0.04 * kInch)},
        .reportFooter = {.name = QStringLiteral("Section5"),
                         .height = qRound(0.33 * kInch),
                         .items = {Line{.name = QStringLiteral("Line1"), .rect = inches(1.80, 0, 2.40, 0)},
                                   label("Sum total this period:", inches(1.80, 0.10, 1.39, 0.17),
                                         {.name = QStringLiteral("Label3"), .font = bold, .color = blue}),
                                   Function{.name = QStringLiteral("Function1"),
                                            .field = QStringLiteral("RentalAmount"),
                                            .function = Aggregate::Sum,
                                            .rect = inches(3.20, 0.10, 1.50, 0.17),
                                            .format = fmt::dollars,
                                            .font = bold,
                                            .color = blue}}},
    };
}

// SELECT * hands the report every column, which the detail fields pick from by name.
Result<ReportData> employeeRows() {
    return rowsOf(QStringLiteral("SELECT * FROM Employees ORDER BY EmployeeID"));
}

Result<ReportData> contractorRows() {
    return rowsOf(QStringLiteral("SELECT * FROM BoothRental ORDER BY RowKey"));
}

// Only rows with exactly this last name, beginning on or after `from` and ending on or before
// `to`, in that parameter order. The rows come from BoothRental1, not BoothRental.
Result<ReportData> rentalRows(const QString& lastName, QDate from, QDate to) {
    return rowsOf(QStringLiteral("SELECT LastName, FirstName, RentalDateBegin, RentalDateEnd, RentalAmount "
                                 "FROM BoothRental1 WHERE LastName = ? AND RentalDateBegin >= ? AND "
                                 "RentalDateEnd <= ? ORDER BY RowKey"),
                  {lastName, from, to});
}

} // namespace braidmere::StaffReports
