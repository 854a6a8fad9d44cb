#include "staff/StaffReports.h"

#include "data/Connections.h"

namespace braidmere::StaffReports {

namespace {

using namespace rpt;

constexpr int kInch = 1440;

// A position in inches, as the rental report is laid out, in twips.
TwipRect inches(double left, double top, double width, double height) {
    return {qRound(left * kInch), qRound(top * kInch), qRound(width * kInch), qRound(height * kInch)};
}

Result<ReportData> rowsOf(const QString& sql, const QVariantList& values = {}) {
    return ReportData::read(GetConnection(), {sql, values});
}

// One caption and its value box of the employee report's detail band, one under the other.
void employeePair(std::vector<ReportItem>& items, int top, const char* label, const char* caption,
                  const char* field, int height = 240) {
    const ReportFont bold{.size = 9.75, .bold = true};
    items.push_back(Label{.name = QString::fromLatin1(label),
                          .caption = QString::fromLatin1(caption),
                          .rect = {0, top, 1296, 240},
                          .font = bold});
    items.push_back(Field{.name = QStringLiteral("txt") + QString::fromLatin1(field),
                          .field = QString::fromLatin1(field),
                          .rect = {1440, top, 4320, height},
                          .font = bold});
}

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

} // namespace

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
    employeePair(detail, 5472, "Label14", "Notes:", "Notes", 1152);
    detail.push_back(Line{.name = QStringLiteral("Line1"), .rect = {0, 5904, 6336, 0}});
    const ReportFont bold{.size = 9.75, .bold = true};
    return ReportDefinition{
        .name = kEmployees,
        .title = QStringLiteral("Employee Report"),
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 585,
                         .items = {Shape{.name = QStringLiteral("Shape1"),
                                         .rect = {288, 0, 5910, 435},
                                         .fill = QColor(139, 170, 228)},
                                   Label{.name = QStringLiteral("Label18"),
                                         .caption = QStringLiteral("Employee Database Report"),
                                         .rect = {2160, 144, 3165, 240},
                                         .font = bold}}},
        .pageHeader = {.name = QStringLiteral("Section2"),
                       .height = 390,
                       .items = {Label{.name = QStringLiteral("Label17"),
                                       .caption = QStringLiteral("%d"),
                                       .rect = {288, 144, 1440, 240},
                                       .font = bold},
                                 Label{.name = QStringLiteral("Label16"),
                                       .caption = QStringLiteral("%p"),
                                       .rect = {2736, 144, 1440, 240},
                                       .font = {.size = 8.25, .bold = true, .italic = true}}}},
        .detail = {.name = QStringLiteral("Section1"), .height = 6675, .items = std::move(detail)},
        .pageFooter = {.name = QStringLiteral("Section3"), .height = 360},
        .reportFooter = {.name = QStringLiteral("Section5"), .height = 360},
    };
}

ReportDefinition contractorsLayout() {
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
    const ReportFont bold{.size = 9.75, .bold = true};
    std::vector<ReportItem> detail;
    for (const ContractorPair& p : pairs) {
        detail.push_back(Label{.name = QString::fromLatin1(p.label),
                               .caption = QString::fromLatin1(p.caption),
                               .rect = {p.labelLeft, p.top, p.labelWidth, 240},
                               .font = bold});
        detail.push_back(Field{.name = QString::fromLatin1(p.box),
                               .field = QString::fromLatin1(p.field),
                               .rect = {p.boxLeft, p.top, p.boxWidth, p.height},
                               .format = p.format,
                               .font = bold});
    }
    detail.push_back(Line{.name = QStringLiteral("Line1"), .rect = {0, 2880, 8496, 0}});
    const ReportFont header{.family = QStringLiteral("Verdana"), .size = 9.75, .bold = true};
    const QColor navy(0, 0, 64);
    return ReportDefinition{
        .name = kContractors,
        .title = QStringLiteral("Database of Contractors"),
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 315,
                         .items = {Label{.name = QStringLiteral("Label18"),
                                         .caption = QStringLiteral("Contractor Database Report"),
                                         .rect = {2016, 0, 4320, 288},
                                         .font = {.size = 11.25, .bold = true},
                                         .color = QColor(33, 72, 165),
                                         .align = Align::Center}}},
        .pageHeader = {.name = QStringLiteral("Section2"),
                       .height = 558,
                       .items = {Label{.name = QStringLiteral("Label26"),
                                       .caption = QStringLiteral("Pg#"),
                                       .rect = {288, 0, 1440, 240},
                                       .font = header,
                                       .color = navy},
                                 Label{.name = QStringLiteral("Label13"),
                                       .caption = QStringLiteral("%p"),
                                       .rect = {1872, 0, 1440, 240},
                                       .font = header,
                                       .color = navy},
                                 Label{.name = QStringLiteral("Label27"),
                                       .caption = QStringLiteral("Total Pgs"),
                                       .rect = {288, 288, 1290, 270},
                                       .font = header,
                                       .color = navy},
                                 Label{.name = QStringLiteral("Label16"),
                                       .caption = QStringLiteral("%P"),
                                       .rect = {1872, 288, 1440, 240},
                                       .font = header,
                                       .color = navy},
                                 Label{.name = QStringLiteral("Label17"),
                                       .caption = QStringLiteral("%d"),
                                       .rect = {5616, 0, 1440, 240},
                                       .font = bold}}},
        .detail = {.name = QStringLiteral("Section1"), .height = 2964, .items = std::move(detail)},
        .pageFooter = {.name = QStringLiteral("Section3")},
        .reportFooter = {.name = QStringLiteral("Section5")},
    };
}

ReportDefinition rentalsLayout() {
    const ReportFont bold{.size = 8.25, .bold = true};
    const ReportFont header{.family = QStringLiteral("Verdana"), .size = 9.75};
    const QColor navy(0, 0, 64);
    const QColor blue(33, 72, 165);
    const ValueFormat day = fmt::datePattern(QStringLiteral("M/d/yyyy"));
    const auto label = [&bold](const char* name, const char* caption, TwipRect rect) {
        return Label{.name = QString::fromLatin1(name),
                     .caption = QString::fromLatin1(caption),
                     .rect = rect,
                     .font = bold};
    };
    const auto field = [&bold](const char* name, const char* column, TwipRect rect, ValueFormat format = {}) {
        return Field{.name = QString::fromLatin1(name),
                     .field = QString::fromLatin1(column),
                     .rect = rect,
                     .format = std::move(format),
                     .font = bold};
    };
    return ReportDefinition{
        .name = kRentals,
        .title = QStringLiteral("Booth Rental Report"),
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = qRound(0.27 * kInch),
                         .items = {Label{.name = QStringLiteral("Label1"),
                                         .caption = QStringLiteral("Booth Rental Report"),
                                         .rect = inches(1.76, 0, 1.70, 0.17),
                                         .font = {.size = 12, .bold = true}}}},
        .pageHeader = {.name = QStringLiteral("Section2"),
                       .height = qRound(0.48 * kInch),
                       .items = {Label{.name = QStringLiteral("Label26"),
                                       .caption = QStringLiteral("Pg#"),
                                       .rect = inches(0.10, 0, 1.00, 0.17),
                                       .font = header,
                                       .color = navy},
                                 Label{.name = QStringLiteral("Label17"),
                                       .caption = QStringLiteral("%p"),
                                       .rect = inches(1.10, 0, 1.00, 0.17),
                                       .font = header,
                                       .color = navy},
                                 Label{.name = QStringLiteral("Label27"),
                                       .caption = QStringLiteral("Total Pgs"),
                                       .rect = inches(0.10, 0.20, 0.90, 0.19),
                                       .font = header,
                                       .color = navy},
                                 Label{.name = QStringLiteral("Label18"),
                                       .caption = QStringLiteral("%P"),
                                       .rect = inches(1.10, 0.20, 1.00, 0.17),
                                       .font = header,
                                       .color = navy},
                                 Label{.name = QStringLiteral("Label14"),
                                       .caption = QStringLiteral("%D"),
                                       .rect = inches(2.10, 0, 2.50, 0.17),
                                       .font = header}}},
        .detail = {.name = QStringLiteral("Section1"),
                   .height = qRound(0.77 * kInch),
                   .items = {label("Label4", "LastName:", inches(0.10, 0, 0.90, 0.17)),
                             field("Text1", "LastName", inches(0.10, 0.20, 0.90, 0.17)),
                             label("Label5", "FirstName:", inches(1.00, 0, 1.00, 0.17)),
                             field("Text2", "FirstName", inches(1.00, 0.20, 1.00, 0.17)),
                             label("Label6", "Rental Begin Period:", inches(2.10, 0, 1.00, 0.17)),
                             field("Text3", "RentalDateBegin", inches(2.10, 0.20, 1.00, 0.17), day),
                             label("Label7", "Rental End Period:", inches(3.20, 0, 1.00, 0.17)),
                             field("Text4", "RentalDateEnd", inches(3.20, 0.20, 1.00, 0.17), day),
                             label("Label2", "Rental Amount:", inches(2.10, 0.50, 1.00, 0.17)),
                             field("Text5", "RentalAmount", inches(3.20, 0.50, 1.00, 0.17), fmt::dollars)}},
        .pageFooter = {.name = QStringLiteral("Section3"), .height = qRound(0.04 * kInch)},
        .reportFooter = {.name = QStringLiteral("Section5"),
                         .height = qRound(0.33 * kInch),
                         .items = {Line{.name = QStringLiteral("Line1"), .rect = inches(1.80, 0, 2.40, 0)},
                                   Label{.name = QStringLiteral("Label3"),
                                         .caption = QStringLiteral("Sum total this period:"),
                                         .rect = inches(1.80, 0.10, 1.39, 0.17),
                                         .font = bold,
                                         .color = blue},
                                   Function{.name = QStringLiteral("Function1"),
                                            .field = QStringLiteral("RentalAmount"),
                                            .function = Aggregate::Sum,
                                            .rect = inches(3.20, 0.10, 1.50, 0.17),
                                            .format = fmt::dollars,
                                            .font = bold,
                                            .color = blue}}},
    };
}

Result<ReportData> employeeRows() {
    return rowsOf(QStringLiteral("SELECT * FROM Employees ORDER BY EmployeeID"));
}

Result<ReportData> contractorRows() {
    return rowsOf(QStringLiteral("SELECT * FROM BoothRental ORDER BY RowKey"));
}

Result<ReportData> rentalRows(const QString& lastName, QDate from, QDate to) {
    return rowsOf(QStringLiteral("SELECT LastName, FirstName, RentalDateBegin, RentalDateEnd, RentalAmount "
                                 "FROM BoothRental1 WHERE LastName = ? AND RentalDateBegin >= ? AND "
                                 "RentalDateEnd <= ? ORDER BY RowKey"),
                  {lastName, from, to});
}

} // namespace braidmere::StaffReports
