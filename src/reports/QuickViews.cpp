/*
 * Holds the fixed descriptions of the quick-view windows and turns a sortable grid into its SQL.
 * Each description is built by a make function and kept in a function-local static, so it is made
 * once on first request and the returned reference stays valid for the rest of the program. A grid
 * pairs each table column with the header it is shown under; gridRows selects every column,
 * renaming those whose header differs, and sorts on the chosen one. A datasheet instead hands its
 * table, key, columns and order to a RecordSource and keeps its headings and display formats
 * beside them.
 */
#include "reports/QuickViews.h"

#include "core/ScreenNames.h"

namespace braidmere::quickviews {

namespace {

// Converts each literal name as Latin-1 and keeps the given order, which for the datasheets is the
// column order.
QStringList namesOf(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

// City, Region and Phone give no width and so take the default. Country, at width 0, is still
// selected by gridRows and can still be sorted on, at index 10.
SortableGrid makeCustomersGrid() {
    // The last name is kept as the company name, the first as the contact's, the cell phone as the fax;
    // the country rides along unseen.
    return {screens::CustomersGrid,
            QStringLiteral("Customers"),
            QStringLiteral("Customers"),
            {{QStringLiteral("CustomerID"), QStringLiteral("CustomerID"), 1245},
             {QStringLiteral("CompanyName"), QStringLiteral("CustomerName"), 2280},
             {QStringLiteral("ContactName"), QStringLiteral("ContactName"), 1620},
             {QStringLiteral("ContactTitle"), QStringLiteral("ContactTitle"), 1305},
             {QStringLiteral("Address"), QStringLiteral("Address"), 2070},
             {QStringLiteral("City"), QStringLiteral("City")},
             {QStringLiteral("Region"), QStringLiteral("State")},
             {QStringLiteral("PostalCode"), QStringLiteral("PostalCode"), 1155},
             {QStringLiteral("Phone"), QStringLiteral("Phone")},
             {QStringLiteral("Fax"), QStringLiteral("Cell"), 1575},
             {QStringLiteral("Country"), QStringLiteral("O"), 0}}};
}

SortableGrid makeSuppliersGrid() {
    SortableGrid grid{
        screens::SuppliersDatabase, QStringLiteral("Suppliers"), QStringLiteral("Suppliers"), {}};
    // Every column is shown under its own name, so gridRows emits each one bare, with no AS. The
    // array's order is the display order, and it is the order a sort index counts in.
    const std::pair<const char*, int> columns[] = {
        {"SupplierID", 1215},  {"Address", 1500},      {"City", 2055},       {"CompanyName", 1830},
        {"ContactName", 1725}, {"ContactTitle", 2415}, {"Country", 1125},    {"Fax", 1230},
        {"HomePage", 1230},    {"Phone", 1230},        {"PostalCode", 1980}, {"Region", 1995}};
    for (const auto& [column, twips] : columns)
        grid.columns.append({QString::fromLatin1(column), QString::fromLatin1(column), twips});
    return grid;
}

Datasheet makeEmployeeDatasheet() {
    // One list serves as both the selected columns and the headings, so each heading is its
    // column's own name.
    const QStringList columns = namesOf({"EmployeeID",
                                         "LastName",
                                         "FirstName",
                                         "Gender",
                                         "EmployeeSS",
                                         "BirthDate",
                                         "Address",
                                         "City",
                                         "Region",
                                         "PostalCode",
                                         "Country",
                                         "EmgContact",
                                         "EmgPhone",
                                         "HomePhone",
                                         "Extension",
                                         "PayRate",
                                         "TypeRate",
                                         "Dependents",
                                         "HireDate",
                                         "TerminationDate",
                                         "ReasonForTermination",
                                         "Title",
                                         "ReportsTo",
                                         "Notes"});
    // beepAtEnds and showStatus keep their false defaults, and gridCaption is left unset.
    return {.name = screens::EmployeeDatabase,
            .caption = QStringLiteral("Employees"),
            .source = {.table = QStringLiteral("Employees"),
                       .key = QStringLiteral("EmployeeID"),
                       .columns = columns,
                       .order = {{QStringLiteral("EmployeeID")}}},
            .headers = columns,
            .currencyColumns = {QStringLiteral("PayRate")},
            .socialSecurityColumn = QStringLiteral("EmployeeSS")};
}

// Columns and headers pair by position: DatePaid is headed PayPeriodBegin, TaxableThisPeriod
// NetTotal and Totals GrossTotals. currencyColumns names the table's columns, not their headings.
// The key is PayrollID, but rows are ordered by EmployeeID.
Datasheet makePayrollDatasheet() {
    // Each paycheck under the names the payroll screens give its columns.
    return {
        .name = screens::PayrollDatabase,
        .caption = QStringLiteral("Payroll"),
        .source = {.table = QStringLiteral("Payroll"),
                   .key = QStringLiteral("PayrollID"),
                   .columns = namesOf({"EmployeeID", "PayrollID", "DatePaid", "PayPeriodEnd", "LastName",
                                       "FirstName", "PayRate", "TypeRate", "TaxableThisPeriod", "Totals"}),
                   .order = {{QStringLiteral("EmployeeID")}}},
        .headers = namesOf({"EmployeeID", "PayrollID", "PayPeriodBegin", "PayPeriodEnd", "LastName",
                            "FirstName", "PayRate", "TypeRate", "NetTotal", "GrossTotals"}),
        .currencyColumns = namesOf({"PayRate", "TaxableThisPeriod", "Totals"})};
}

// By position, Date1 to Date3 are headed 30Days, 60Days and 90Days, and Paid1 to Paid3 are headed
// Paid30Days to Paid90Days. Currency again goes by table column, not heading. Only this sheet sets
// gridCaption and turns beepAtEnds on.
Datasheet makePayablesDatasheet() {
    // The bills in the order they were entered; the three payments on account under their ages.
    return {.name = screens::PayablesDatabase,
            .caption = QStringLiteral("Payables Database"),
            .gridCaption = QStringLiteral("Payables Database"),
            .source = {.table = QStringLiteral("Supplier"),
                       .key = QStringLiteral("BusinessID"),
                       .columns = namesOf({"BusinessID",    "Name",  "Address",    "City",      "State",
                                           "Zip",           "Phone", "SupplierID", "AmountDue", "Balance",
                                           "Date",          "Date1", "Date2",      "Date3",     "Due",
                                           "InvoiceNumber", "Paid",  "Paid1",      "Paid2",     "Paid3"}),
                       .order = {{QStringLiteral("BusinessID")}}},
            .headers = namesOf({"BusinessID",    "Name",   "Address",    "City",       "State",
                                "Zip",           "Phone",  "SupplierID", "AmountDue",  "Balance",
                                "Date",          "30Days", "60Days",     "90Days",     "Due",
                                "InvoiceNumber", "Paid",   "Paid30Days", "Paid60Days", "Paid90Days"}),
            .currencyColumns = namesOf({"AmountDue", "Balance", "Paid", "Paid1", "Paid2", "Paid3"}),
            .beepAtEnds = true};
}

} // namespace

// The first call builds the grid, and the language guarantees that concurrent first calls
// initialise it only once.
const SortableGrid& customersGrid() {
    static const SortableGrid grid = makeCustomersGrid();
    return grid;
}

const SortableGrid& suppliersGrid() {
    static const SortableGrid grid = makeSuppliersGrid();
    return grid;
}

// Worked for customersGrid with sortColumn 1: SELECT CustomerID, CompanyName AS CustomerName, ...
// FROM Customers ORDER BY CompanyName, rowid. Sorting goes by the table column, never by the
// header alias.
Statement gridRows(const SortableGrid& grid, int sortColumn) {
    QStringList shown;
    for (const GridColumn& c : grid.columns)
        shown << (c.column == c.header ? c.column : c.column + QStringLiteral(" AS ") + c.header);
    // A sortColumn outside the grid, such as -1 or 20, falls back to the first column instead of
    // failing.
    const QString order = grid.columns.value(sortColumn, grid.columns.value(0)).column;
    // Rows of one value keep the order they were entered in, which the value's index gives as it is.
    return {QStringLiteral("SELECT ") + shown.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
            grid.table + QStringLiteral(" ORDER BY ") + order + QStringLiteral(", rowid")};
}

const Datasheet& employeeDatasheet() {
    static const Datasheet sheet = makeEmployeeDatasheet();
    return sheet;
}

const Datasheet& payrollDatasheet() {
    static const Datasheet sheet = makePayrollDatasheet();
    return sheet;
}

const Datasheet& payablesDatasheet() {
    static const Datasheet sheet = makePayablesDatasheet();
    return sheet;
}

} // namespace braidmere::quickviews
