/*
 * Defines the reports menu as a table of entries and runs their queries. Small helpers build each
 * Entry. An entry either opens a screen or reads a report query, and a report may be counted,
 * streamed or given computed columns. build lists the entries by menu column, then patches a few
 * by label with screens to close and controls to show or hide. entries caches the table on first
 * use, and find looks an entry up by its label. runQuery reads a report's rows, addLayouts
 * registers the layout function for each report screen, and streamQuery opens a streamed entry's
 * rows.
 */
#include "reports/ReportsMenu.h"

#include "core/Money.h"
#include "core/ScreenNames.h"
#include "data/Connections.h"
#include "data/FileConnection.h"
#include "report/ReportLayouts.h"
#include "reports/CustomerListLayouts.h"
#include "reports/SalonListLayouts.h"

namespace braidmere::reportsmenu {

namespace {

using enum Column;
using enum Place;
using enum Action;

// An entry that only opens its target screen: it carries no query, kinds, order or products.
Entry screen(const char* label, const char* caption, Column column, const QString& target,
             Place place = Own) {
    return {.label = QString::fromLatin1(label),
            .caption = QString::fromLatin1(caption),
            .column = column,
            .place = place,
            .action = OpenScreen,
            .target = target};
}

// kinds maps result column names to the kind their values are read as. It is moved into the entry,
// and the default place is Own.
Entry report(const char* label, const char* caption, Column column, const QString& target, const char* query,
             QHash<QString, ColumnKind> kinds = {}, Place place = Own) {
    return {.label = QString::fromLatin1(label),
            .caption = QString::fromLatin1(caption),
            .column = column,
            .place = place,
            .action = QueryReport,
            .target = target,
            .query = QString::fromLatin1(query),
            .kinds = std::move(kinds)};
}

// Built as a report with cnt read as a number, then switched to CountReport. That action is what
// makes runQuery read through a separate file connection.
Entry count(const char* label, const char* caption, Column column, const QString& target, const char* query) {
    Entry entry =
        report(label, caption, column, target, query, {{QStringLiteral("cnt"), ColumnKind::Number}});
    entry.action = CountReport;
    return entry;
}

// A report over every customer or every ticket: read as it is laid out, in the order of those columns.
Entry streamed(Entry entry, QStringList order, const char* where = "") {
    // The order columns and the where text are kept apart from the select, and streamedQuery hands
    // them to StreamedRows. Entries that pass no filter keep the empty default.
    entry.order = std::move(order);
    entry.where = QString::fromLatin1(where);
    return entry;
}

// The second value is true for show and false for hide; afterShow is passed through unchanged and
// defaults to false.
ScreenStep show(const char* control, bool afterShow = false) {
    return {QString::fromLatin1(control), true, afterShow};
}
ScreenStep hide(const char* control, bool afterShow = false) {
    return {QString::fromLatin1(control), false, afterShow};
}

// Stock value at cost, and the products below their reorder level, share their columns; the value,
// GrossTotals, is worked out from each row (stockValue).
#define BRAIDMERE_STOCK_COLUMNS                                                                              \
    "SELECT ProductID, ReorderLevel, ProductName, SupplierID, StartingQuantity, WholesaleAmount FROM "       \
    "Products "

// Each item becomes one computed column when runQuery reads the entry.
Entry withProducts(Entry entry, std::vector<MoneyTimesQuantity> products) {
    entry.products = std::move(products);
    return entry;
}

// GrossTotals = WholesaleAmount × StartingQuantity for each row; for example, 2.50 at a count of 4
// gives 10.00.
MoneyTimesQuantity stockValue() {
    return {QStringLiteral("GrossTotals"), QStringLiteral("WholesaleAmount"),
            QStringLiteral("StartingQuantity")};
}

// Entries are listed by menu column in display order. Labels must stay distinct, because find and
// the patching below both take the first entry carrying a label.
std::vector<Entry> build() {
    // Customers who share a CompanyName are ordered by CustomerID, so the customer lists always
    // have a total order.
    const QStringList kByLastName{QStringLiteral("CompanyName"), QStringLiteral("CustomerID")};
    const QStringList kByCustomerId{QStringLiteral("CustomerID")};
    // Label2, Label6 and Label10 all open frmCRReports5; only the steps patched in below tell them
    // apart.
    std::vector<Entry> all{
        screen("Label32", "Employee History of Customers", Employees, screens::frmEmpHistory),
        screen("Label34", "Employee History of Customers W/O TX  and +  WO Discounts", Employees,
               screens::FrmCustHistEmp),
        screen("Label35", "Employee History of customer sales + WO Tax + WITH discounts", Employees,
               screens::frmCustHistEmp2),
        screen("Label8", "Employee Earnings and Commissions screen", Employees, screens::Form20),
        report("Label4", "Employee Database", Employees, screens::DataReport7A, "SELECT * FROM Employees"),

        screen("Label7", "Sales totals and sales taxes for products and services sold", SalonLeft,
               screens::Form8),
        screen("Label47", "Daily Sales History With Details", SalonLeft, screens::frmCustHistEmp3),
        screen("Label45", "Sales Taxes Report by date Range", SalonLeft, screens::frmTaxBreakdown),
        screen("Label46", "BackBar Taxes Report by date Range", SalonLeft, screens::frmBBTaxes),
        // Yes is stored as 1 (the original wrote -1), so a flag is tested against 0.
        // The customer lists read only the columns they print: a customer's formulas are long documents.
        // By last name, the customer's ID telling apart those who share one.
        streamed(report("Label12", "Only Solicit Report |", SalonLeft, screens::ActRptSolicit,
                        "SELECT CustomerID, ContactTitle, ContactName, CompanyName, Solicit FROM Customers"),
                 kByLastName, "Solicit <> 0"),
        streamed(report("Label9", "Only Active Report  ", SalonLeft, screens::ActiveRPTOnly,
                        "SELECT CustomerID, ContactTitle, ContactName, CompanyName, Active FROM Customers",
                        {}, Beside),
                 kByLastName, "Active <> 0"),
        // Every customer, whatever the two flags hold.
        streamed(report("Label13", "Combined Active and Solicit Report", SalonLeft, screens::ActiveRPT,
                        "SELECT CustomerID, ContactTitle, ContactName, CompanyName, Active, Solicit FROM "
                        "Customers"),
                 kByLastName),
        screen("Label37", "Cash,Check, CC totals of Tickets", SalonLeft, screens::FrmPaymentTypeOLD),
        screen("Label16", "Cash,Check, CC totals of Payment Amts", SalonLeft, screens::frmBRDX),

        screen("Label18", "Cash Drawer Balances Daily and by  Range of dates", SalonMiddle,
               screens::FrmCashDrawerBal),
        screen("Label3", "Report of Payables by Dates", SalonMiddle, screens::frmfindpayablesreport),
        // Customers without an answer are not counted; an empty answer counts as one of its own.
        count("Label19", "Heard about us report", SalonMiddle, screens::rptheardabotus,
              "SELECT HeardAboutUs AS mode, count(HeardAboutUs) AS cnt FROM Customers "
              "WHERE HeardAboutUs IS NOT NULL GROUP BY HeardAboutUs ORDER BY HeardAboutUs"),
        count("Label29", "Referral Report", SalonMiddle, screens::DataReportCustomers5,
              "SELECT ReferredBy AS mode, count(ReferredBy) AS cnt FROM Customers "
              "WHERE ReferredBy IS NOT NULL GROUP BY ReferredBy ORDER BY ReferredBy"),
        report("Label31", "Salon Suppliers", SalonMiddle, screens::DTRSuppliersSalon,
               "SELECT SupplierID, CompanyName, Address, City, Region, PostalCode, Fax, Phone, ContactName, "
               "ContactTitle FROM Suppliers"),
        report("Label49", "Service List", SalonMiddle, screens::DataReportServicesMenu,
               "SELECT ServiceID, ServiceName, CategoryID, SalesPrice FROM Services ORDER BY CategoryID", {},
               Beside),
        // The columns its layout shows, of every invoice (each invoice's every column was read before).
        report("Label28", "Vendors From Payables", SalonMiddle, screens::DTRSuppliersPayables,
               "SELECT SupplierID, Name, Address, City, State, Zip, Phone FROM Supplier"),
        screen("Label24", "Gross and Net Product Profit Margins", SalonMiddle, screens::frmRpt1),
        screen("Label50", "Net Product Profit Report W/Details", SalonMiddle, screens::frmnetprofit, Below),
        screen("Label2", "Report Of Services sold by dates", SalonMiddle, screens::frmCRReports5),
        screen("Label11", "Inventory by Category", SalonMiddle, screens::frmProductsRpt),
        report("Label5", "Report of Inventory", SalonMiddle, screens::DataReport3,
               "SELECT CategoryID, Description, Discontinued, ProductID, ProductIDScan, ProductName, "
               "StartingQuantity, UnitsOnOrder, Quantity, QuantityPerUnit, ReorderLevel, SalesPrice, "
               "SupplierID, "
               "UnitPrice, UnitsInStock, UnitSize, WholesalePrice, WholesaleAmount FROM Products "
               "ORDER BY SupplierID",
               {}, Below),
        withProducts(report("Label25", "Totals of Inventory", SalonMiddle, screens::DataReport9,
                            BRAIDMERE_STOCK_COLUMNS "ORDER BY ProductID"),
                     {stockValue()}),
        // The markup is a difference of two amounts, exact in integer SQL; the profit over the stock is the
        // markup times the on-hand count, which may hold a fraction.
        withProducts(
            report("Label22", "Inventory Markups", SalonMiddle, screens::DTRProductsNet,
                   "SELECT ProductID, ProductName, SupplierID, CategoryID, StartingQuantity, "
                   "WholesaleAmount, SalesPrice, SalesPrice - WholesaleAmount AS Markup FROM Products "
                   "ORDER BY ProductID",
                   {{QStringLiteral("Markup"), ColumnKind::Money}}, Below),
            {{QStringLiteral("NetProfit"), QStringLiteral("Markup"), QStringLiteral("StartingQuantity")}}),
        screen("Label6", "Report Of Products sold by dates", SalonMiddle, screens::frmCRReports5),
        withProducts(report("Label26", "Reorder Levels", SalonMiddle, screens::DataReport9,
                            BRAIDMERE_STOCK_COLUMNS
                            "WHERE StartingQuantity < ReorderLevel ORDER BY ProductID, ProductName"),
                     {stockValue()}),
        screen("Label48", "Bulk Emailer", SalonMiddle, screens::frmSendMail),

        screen("Label36", "Gift Log Reports", Customers, screens::frmSearch),
        screen("Label38", "Package Reports", Customers, screens::FrmPackagesRpt),
        screen("Label17", "Individual Gift Certificate Balances ", Customers, screens::frmCustBalances),
        // Per last name, as the report lists them; the carry-over of tickets that hold none is 0. Read from
        // each customer's ticket totals, kept beside the tickets, rather than from every ticket.
        report(
            "Label15", "Carry Over Gift Balances", Customers, screens::DTRGiftCertBalances,
            "SELECT c.CompanyName, min(t.FirstOn) AS OrderDate, sum(t.CarriedOver) AS CashBalance, "
            "sum(t.Tickets) AS Orders FROM Customers AS c JOIN CustomerTicketTotals AS t ON t.CustomerID = "
            "c.CustomerID WHERE t.Tickets > 0 GROUP BY c.CompanyName ORDER BY c.CompanyName",
            {{QStringLiteral("OrderDate"), ColumnKind::Date},
             {QStringLiteral("CashBalance"), ColumnKind::Money},
             {QStringLiteral("Orders"), ColumnKind::Number}}),
        screen("Label23", "Customer History With Sales Taxes", Customers, screens::frmDataEnv),
        screen("Label20", "Purge Gift Carryover Balances", Customers, screens::FrmPurge),
        screen("Label1", "Report  of Tickets by dates", Customers, screens::Form2),
        screen("Label33", "Customer History W/O sales taxes", Customers, screens::frmCustHistoryWOTX),
        screen("Label10", "Customer Retention report", Customers, screens::frmCRReports5),
        streamed(report("Label21", "Customer Email", Customers, screens::DTREmail,
                        "SELECT CustomerID, CompanyName, ContactName, Email FROM Customers"),
                 kByCustomerId),
        streamed(report("Label44", "Customer Database", Customers, screens::DataReportCustomers,
                        "SELECT CustomerID, CompanyName, ContactName, ContactTitle, Address, City, Region, "
                        "PostalCode, Phone, Fax, Email, BirthdayReminder, CreditCardNumber, CardholdersName, "
                        "CreditCardExpDate, TypePayments FROM Customers",
                        {}, Beside),
                 kByCustomerId),
        screen("Label27", "Find Open and Closed tickets", Customers, screens::FrmOpenClosedTickets),
        screen("Label40", "Customers Birthmonths Report", Customers, screens::Birthdays),
        screen("Label43", "Childrens Birthmonth Report", Customers, screens::FrmChildBirthday),

        // Every ticket once per employee of its lines, by ticket: the tickets are read in their order and
        // each one's lines joined to it (CROSS JOIN keeps that order), so a page is a seek on the tickets.
        streamed(
            report("Label14", "SALON", Hidden, screens::DTRPaymentTotals,
                   "SELECT DISTINCT c.CompanyName, o.TicketID, o.TicketID AS Orders_TicketID, o.OrderDate, "
                   "o.CashBalance, o.PaymentGiftCertificate, d.TicketID AS OrderDetails2_TicketID, "
                   "d.EmployeeID FROM Orders AS o CROSS JOIN OrderDetails2 AS d ON o.TicketID = d.TicketID "
                   "JOIN Customers AS c ON c.CustomerID = o.CustomerID"),
            {QStringLiteral("o.TicketID"), QStringLiteral("d.EmployeeID")}),
    };

    // Returns the entry by reference so it can be patched in place. A label not in the list
    // reaches Q_UNREACHABLE instead of an error, so every label used below must appear in the list
    // above.
    const auto at = [&](QStringView label) -> Entry& {
        for (Entry& entry : all) {
            if (entry.label == label)
                return entry;
        }
        Q_UNREACHABLE();
    };
    // The gross-margin and net-profit screens close each other, with the other's report.
    at(u"Label24").closeAfter = {screens::frmnetprofit, screens::rptNetProfit2};
    at(u"Label50").closeAfter = {screens::frmRpt1, screens::Margins};
    // One screen holds the service-sales, product-sales and retention reports; each entry sets only the
    // frames it names.
    at(u"Label2").steps = {hide("Frame1"), show("Frame2"), hide("Frame3")};
    // For example, Label6 shows Frame3 and leaves Frame1 and Frame2 in whatever state the screen
    // already has.
    at(u"Label6").steps = {show("Frame3")};
    at(u"Label10").steps = {hide("Frame2")};
    // The tickets-by-dates search of the tips-and-tickets screen.
    at(u"Label1").steps = {hide("Command1", true), show("Command7", true)};
    return all;
}

#undef BRAIDMERE_STOCK_COLUMNS

} // namespace

// Built once on first call; the returned reference, and the pointers find hands out into it, stay
// valid for the program's lifetime.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = build();
    return all;
}

// A linear search by label that returns nullptr when no entry has the label.
const Entry* find(QStringView label) {
    for (const Entry& entry : entries()) {
        if (entry.label == label)
            return &entry;
    }
    return nullptr;
}

// Count reports read through their own FileConnection on DatabasePath(); every other entry reads
// through the shared GetConnection. Either way, the same read lambda builds the statement, applies
// the entry's kinds and adds its computed columns in the order products lists them.
Result<ReportData> runQuery(const Entry& entry) {
    const auto read = [&](QSqlDatabase db) -> Result<ReportData> {
        // A streamed entry's rows held, as a test or a caller that wants them all reads them.
        const Statement statement =
            entry.streamed() ? StreamedRows::passStatement(streamedQuery(entry)) : Statement{entry.query};
        // On a read error the failed result is returned as it is, before any computed column is
        // added.
        Result<ReportData> data = ReportData::read(db, statement, entry.kinds);
        if (!data)
            return data;
        for (const MoneyTimesQuantity& p : entry.products)
            data.value().addComputedColumn(p.name, [p](const ReportData& rows, qsizetype row) {
                const QVariant amount = rows.value(row, p.money);
                const QVariant count = rows.value(row, p.quantity);
                // A row gives a null cell when either input is null or the stored count is not a
                // valid Quantity. Otherwise the cell is the amount times the quantity: Markup 3.00
                // at a count of 2.5 gives NetProfit 7.50. The product is rounded to four places,
                // half to even, so 0.00005 becomes 0.0000 and 0.00015 becomes 0.0002.
                const std::optional<Quantity> quantity = Quantity::fromStored(count);
                if (amount.isNull() || count.isNull() || !quantity)
                    return QVariant();
                return QVariant::fromValue(
                    amount.value<Money>().times(*quantity, RoundTo::FourPlacesHalfEven));
            });
        return data;
    };
    if (entry.action != Action::CountReport)
        return read(GetConnection());
    // own is declared at function scope so the connection stays open for the whole read below.
    FileConnection own(DatabasePath());
    // If the file cannot be opened, its error is returned and nothing is read.
    if (auto opened = own.open(); !opened)
        return Failure{opened.error()};
    return read(own.database());
}

// Maps report screens to their layout functions in ReportLayouts' shared instance. DataReport9 is
// registered once and serves both the Totals of Inventory and the Reorder Levels entries, which
// select the same columns.
void addLayouts() {
    ReportLayouts& layouts = ReportLayouts::instance();
    layouts.add(screens::DTREmail, &customerlayouts::email);
    layouts.add(screens::DataReportCustomers, &customerlayouts::customerCards);
    layouts.add(screens::DataReportCustomers5, &customerlayouts::referralCounts);
    layouts.add(screens::rptheardabotus, &customerlayouts::heardAboutUs);
    layouts.add(screens::ActRptSolicit, &customerlayouts::solicitList);
    layouts.add(screens::ActiveRPT, &customerlayouts::activeAndSolicit);
    layouts.add(screens::ActiveRPTOnly, &customerlayouts::activeList);
    layouts.add(screens::DTRGiftCertBalances, &salonlayouts::giftBalances);
    layouts.add(screens::DTRPaymentTotals, &salonlayouts::paymentTotals);
    layouts.add(screens::DataReportServicesMenu, &salonlayouts::servicesMenu);
    layouts.add(screens::DTRSuppliersSalon, &salonlayouts::salonSuppliers);
    layouts.add(screens::DataReport9, &salonlayouts::inventoryTotals);
    layouts.add(screens::DTRProductsNet, &salonlayouts::markups);
    layouts.add(screens::DataReport3, &salonlayouts::productCards);
}

// Passes the entry's select, where, order and kinds; products are not passed, so computed columns
// come only from runQuery.
StreamedRows::Query streamedQuery(const Entry& entry) {
    return {.select = entry.query, .where = entry.where, .order = entry.order, .kinds = entry.kinds};
}

// Always opens on the shared connection, whatever the entry's action.
Result<StreamedRows> streamQuery(const Entry& entry) {
    return StreamedRows::open(GetConnection(), streamedQuery(entry));
}

// The two sentences are separated by a CR LF line break.
QString noRowsText() {
    return QStringLiteral("No report will be generated.\r\nNo matching records were found.");
}

QString noRowsTitle() {
    return QStringLiteral("No matching records...");
}

} // namespace braidmere::reportsmenu
