#include "data/Schema.h"

#include "core/Decimal.h"

#include <initializer_list>

namespace braidmere::schema {

namespace {

// A schedule period's in and out times, Sunday's first.
const char* const kWeekTimes[] = {"SundayTime",   "SundayTimeE",   "MondayTime",    "MondayTimeE",
                                  "TuesdayTime",  "TuesdayTimeE",  "WednesdayTime", "WednesdayTimeE",
                                  "ThursdayTime", "ThursdayTimeE", "FridayTime",    "FridayTimeE",
                                  "SaturdayTime", "SaturdayTimeE"};

Column text(const char* name, int width = 0) {
    return {name, Type::Text, nullptr, Key::None, nullptr, width};
}
Column memo(const char* name) {
    return {name, Type::Memo};
}
Column integer(const char* name) {
    return {name, Type::Integer};
}
Column real(const char* name) {
    return {name, Type::Real};
}
Column percent(const char* name) {
    return {name, Type::Percent};
}
// A tax rate or a discount: per cent from 0 to 100.
Column rate(const char* name) {
    return {name, Type::Percent, nullptr, Key::None, nullptr, 0, true};
}
Column money(const char* name) {
    return {name, Type::Money};
}
Column yesNo(const char* name) {
    return {name, Type::YesNo};
}
Column date(const char* name) {
    return {name, Type::Date};
}
Column dateTime(const char* name) {
    return {name, Type::DateTime};
}
Column counter(const char* name) {
    return {name, Type::Integer, nullptr, Key::Counter};
}
Column textKey(const char* name, int width = 0) {
    return {name, Type::Text, nullptr, Key::Text, nullptr, width};
}
Column hiddenKey() {
    return {kHiddenKey, Type::Integer, nullptr, Key::Hidden};
}
// An integer that names a row of another table, which cannot be deleted while it is named.
Column refersTo(const char* name, const char* target) {
    return {name, Type::Integer, nullptr, Key::None, target};
}

// Collects one table's columns: first those that come with the table, then each upgrade step's.
class Builder {
public:
    explicit Builder(const char* name, const char* step = nullptr)
        : m_table{name, step, {}} {}

    Builder& with(std::initializer_list<Column> columns) {
        for (Column c : columns)
            m_table.columns.push_back(c);
        return *this;
    }
    Builder& added(const char* step, std::initializer_list<Column> columns) {
        for (Column c : columns) {
            c.step = step;
            m_table.columns.push_back(c);
        }
        return *this;
    }
    // The fourteen start and end times of a weekly schedule, Sunday to Saturday.
    Builder& weekTimes() {
        for (const char* n : kWeekTimes)
            m_table.columns.push_back(text(n));
        return *this;
    }
    Table table() const { return m_table; }

private:
    Table m_table;
};

std::vector<Table> buildTables() {
    std::vector<Table> all;

    // Customers and tickets.
    all.push_back(
        Builder("Customers")
            // A text column of the delivered file holds at most 255 characters; the customer screens keep
            // to it before they write.
            .with({textKey("CustomerID", 255), text("CompanyName", 255), text("ContactName", 255),
                   text("ContactTitle", 255), text("Address", 255), text("City", 255), text("Region", 255),
                   text("PostalCode", 255), text("Country", 255), text("Phone", 255), text("Fax", 255),
                   text("BirthdayReminder", 255), text("CreditCardNumber", 255), text("CardholdersName", 255),
                   text("CreditCardExpDate", 255), text("TypePayments", 255), memo("Formulas")})
            .added("8", {text("Photo", 255), text("Email", 255), text("HeardAboutUs", 255), yesNo("Active"),
                         yesNo("Solicit"), text("ReferredBy", 255), money("GiftCardBalance"),
                         money("GiftCardBalance2"), money("PackageIssuedAmt"), text("PackageName", 25)})
            // The phone's digits, forwards and backwards, for the find by phone (data/PhoneDigits).
            .added("40", {text("PhoneDigits", 255), text("PhoneDigitsReversed", 255)})
            .table());
    all.push_back(
        Builder("Orders")
            .with({counter("TicketID"),     integer("TicketID1"),
                   text("CustomerID"),      text("ShipName"),
                   text("ShipAddress"),     text("ShipCity"),
                   text("ShipRegion"),      text("ShipPostalCode"),
                   date("OrderDate"),       text("EmployeeID1"),
                   text("EmployeeID"),      money("RetailTotal"),
                   money("WholesaleTotal"), money("ServiceTotal"),
                   money("SalesTaxState"),  money("SalesTaxCounty"),
                   money("SalesTaxCity"),   money("SubTotal"),
                   money("TaxTotal"),       money("AllTotal"),
                   money("AmountTendered"), money("Change"),
                   text("CreditCard"),      text("Cash"),
                   text("Check"),           text("Memo")})
            .added("10", {money("Tips"), money("ChangeDue"), money("GiftCertificateSold"),
                          date("ExpirationDate"), text("PurchasedFor", 255), money("CashBalance"),
                          money("StoredBalance"), text("PaymentGiftCertificate", 255), money("CreditCardAMT"),
                          money("CashAMT"), money("CheckAMT"), text("DebitCard", 50), money("DebitAMT"),
                          money("PaymentGiftCertificateAMT"), money("PaymentPkgAmt"), text("PaymentPkg", 20)})
            .table());
    all.push_back(
        Builder("OrderDetails")
            .with({counter("OrderDetailID"), integer("TicketID"), integer("ProductID"), text("ProductName"),
                   integer("Quantity"), money("UnitPrice"), money("SalesPrice"), money("WholesalePrice"),
                   rate("Discount"), rate("StateSalesTax"), rate("CitySalesTax"), rate("CountySalesTax"),
                   date("TicketDate"), text("EmployeeID")})
            .added("25.1", {integer("CategoryID")})
            .added("25.3", {text("CategoryName", 15)})
            // What the line took from the product's on-hand count, which removing the line gives back.
            .added("34", {real("StockTaken")})
            .table());
    all.push_back(
        Builder("OrderDetails2")
            .with({counter("OrderDetail2ID"), integer("TicketID"), integer("ServiceID"), text("ServiceName"),
                   integer("Quantity"), money("UnitPrice"), money("SalesPrice"), money("WholesalePrice"),
                   rate("Discount"), rate("StateSalesTax"), rate("CitySalesTax"), rate("CountySalesTax"),
                   date("TicketDate"), text("EmployeeID")})
            .added("25.2", {integer("CategoryID")})
            .added("25.4", {text("CategoryName", 15)})
            // The service's on-hand count before the line lowered it.
            .added("27", {integer("UnitsInStock")})
            .added("34", {real("StockTaken")})
            .table());
    all.push_back(
        Builder("AddChildren", "11")
            .with({counter("ChildID"), text("ChildName", 50), yesNo("Male"), yesNo("Female"),
                   text("BirthMonth", 50), text("BirthDayReminder", 50), memo("Notes"),
                   text("OtherInfo", 100), text("ChildPhone", 50), text("CustomerID2", 50),
                   text("CustomerName", 100), text("CustomerID", 100), text("Employee", 100), text("Age", 20),
                   text("Address", 100), text("City", 100), text("Region", 100), text("PostalCode", 20)})
            .table());
    all.push_back(Builder("ChildSchedule")
                      .with({counter("ChildSchedID"), text("CustomerID"), text("ContactName"),
                             text("ChildLastName"), integer("ChildID"), real("AllTotalHours"),
                             date("DateScheduledBegin"), date("DateScheduledEnd")})
                      .weekTimes()
                      .table());

    // Catalogue and purchasing.
    all.push_back(Builder("Products")
                      .with({counter("ProductID"), refersTo("CategoryID", "Categories.CategoryID"),
                             refersTo("SupplierID", "Suppliers.SupplierID"), text("ProductName", 50),
                             text("Description"), integer("QuantityPerUnit"), money("UnitPrice"),
                             integer("UnitsInStock"), integer("UnitsOnOrder"), integer("ReorderLevel"),
                             integer("Quantity"), text("UnitSize"), yesNo("Discontinued"),
                             money("SalesPrice"), money("WholesalePrice"), integer("StartingQuantity"),
                             rate("StateSalesTax"), rate("CitySalesTax"), rate("CountySalesTax")})
                      .added("4", {text("VendorProductID", 255), text("VendorName", 255)})
                      .added("6", {text("ProductIDScan", 255)})
                      .added("9", {money("WholesaleAmount")})
                      .table());
    all.push_back(Builder("Services")
                      .with({counter("ServiceID"), refersTo("CategoryID", "ServiceCategory.CategoryID"),
                             refersTo("SupplierID", "SuppliersS.SupplierID"), text("ServiceName", 50),
                             integer("QuantityPerUnit"), money("UnitPrice"), integer("UnitsInStock"),
                             integer("UnitsOnOrder"), integer("ReorderLevel"), money("SalesPrice"),
                             money("WholesalePrice"), integer("StartingQuantity"), rate("StateSalesTax"),
                             rate("CitySalesTax"), rate("CountySalesTax"), integer("Length")})
                      .added("18", {memo("Comments")})
                      .table());
    for (const char* name : {"Categories", "ServiceCategory"}) {
        all.push_back(Builder(name)
                          .with({counter("CategoryID"), integer("CategoryID1"), text("CategoryName", 15),
                                 text("Description", 30)})
                          .table());
    }
    for (const char* name : {"Suppliers", "SuppliersS"}) {
        all.push_back(Builder(name)
                          .with({counter("SupplierID"), text("SupplierID1"), text("CompanyName", 40),
                                 text("ContactName", 30), text("ContactTitle", 30), text("Address", 60),
                                 text("City", 15), text("Region", 15), text("PostalCode", 10),
                                 text("Country", 15), text("Phone", 24), text("Fax", 24), text("HomePage")})
                          .table());
    }
    all.push_back(Builder("TblProducts")
                      .with({counter("ItemID"), text("ItemID1"), text("Item"), text("Description"),
                             money("Price"), real("Quantity")})
                      .table());
    all.push_back(Builder("PurchaseDetails", "22")
                      .with({counter("PurchaseDetailID"), integer("PONumber"), integer("ProductID"),
                             integer("Quantity")})
                      .table());
    all.push_back(
        Builder("PurchaseOrder", "23")
            .with({counter("PONumber"), date("DateOrdered"), money("TotalAmount"), integer("SupplierID")})
            .table());

    // Staff, payroll, ledger and payables.
    // The employee screen's boxes take no more than these widths.
    all.push_back(Builder("Employees")
                      .with({counter("EmployeeID"), text("EmployeeID1"),     text("LastName", 50),
                             text("FirstName", 30), text("Gender"),          text("EmployeeSS"),
                             date("BirthDate"),     text("Address", 60),     text("City", 15),
                             text("Region", 15),    text("PostalCode", 10),  text("Country"),
                             text("EmgContact"),    text("EmgPhone"),        text("HomePhone", 24),
                             text("Extension", 8),  money("PayRate"),        text("TypeRate"),
                             integer("Dependents"), text("Single"),          text("Married"),
                             date("HireDate"),      date("TerminationDate"), text("ReasonForTermination"),
                             text("Title"),         text("ReportsTo"),       memo("Notes"),
                             text("Photo", 255),    money("Totals"),         money("CommissionsPaid")})
                      .table());
    all.push_back(
        Builder("EmpSchedule")
            .with({counter("EmpSchedID"), text("EmpSchedID1"), integer("EmployeeID"), text("EmployeeID1"),
                   text("LastName"), date("DateScheduledBegin"), date("DateScheduledEnd")})
            .weekTimes()
            .with({real("AllTotalHours"), memo("Memo")})
            .table());
    all.push_back(Builder("Payroll")
                      .with({counter("PayrollID"),
                             text("PayrollID1"),
                             integer("EmployeeID"),
                             text("LastName"),
                             text("FirstName"),
                             date("DatePaid"),
                             date("PayPeriodEnd"),
                             real("HoursWorked"),
                             real("OverTime"),
                             money("PayRate"),
                             text("TypeRate"),
                             money("Totals"),
                             money("FICA"),
                             money("Medicare"),
                             money("FederalIncomeTax"),
                             money("FedTax"),
                             money("StateTax"),
                             percent("StateTaxRate"),
                             money("CityTax"),
                             percent("CityTaxRate"),
                             money("Medical"),
                             money("MiscDed"),
                             money("XtraWitholding"),
                             money("DeductionTotals"),
                             money("SubjecttoWithholding"),
                             money("TaxableThisPeriod"),
                             integer("Dependents"),
                             text("Single"),
                             text("Married")})
                      .added("26.2", {integer("ledgerid")})
                      .table());
    all.push_back(Builder("SetTaxRate")
                      .with({text("Weekly"), money("WitholdingAllowance"), percent("SSTaxRate"),
                             percent("MedicareTaxRate"), hiddenKey()})
                      .table());
    all.push_back(
        Builder("BusinessLedger")
            .with({counter("AccountID"), integer("PaymentID"), integer("TransactionID"),
                   date("TransactionDate"), text("TransactionDescription"), money("TransactionAmount"),
                   money("TransactionAmountNeg"), money("DepositAmount"), money("WithdrawalAmount"),
                   text("AccountType"), memo("Notes")})
            .added("24.3", {integer("AccountTypeID")})
            .added("24.4", {text("creditdebit", 20)})
            .added("24.6", {integer("accountnumber")})
            // The ticket whose Post wrote the row: a new Post of that ticket replaces only these.
            .added("28", {integer("TicketID")})
            .table());
    all.push_back(Builder("AccountType")
                      .with({counter("AccountTypeID"), text("AccountType")})
                      .added("24.1", {text("creditdebit", 20)})
                      .added("24.2", {integer("accountnumber")})
                      .table());
    all.push_back(
        Builder("Echeck")
            .with({text("AccountNumber"), text("Check"), date("Date"), text("Payto"), text("Lastname"),
                   text("Address"), text("City"), text("State"), text("Zip"), money("Amount"),
                   text("Dollaramount"), text("Memo"), text("Signature"), text("ABA"), hiddenKey()})
            .added("26.1", {integer("ledgerid")})
            .table());
    // A bill's own record ID is BusinessID, given by the database; SupplierID names its vendor in the
    // address book (0 when typed in directly).
    all.push_back(
        Builder("Supplier")
            .with({integer("SupplierID"), text("SupplierID1"),   counter("BusinessID"), text("Name"),
                   text("Address"),       text("City"),          text("State"),         text("Zip"),
                   text("Phone"),         text("InvoiceNumber"), date("Date"),          date("Due"),
                   money("AmountDue"),    money("Paid"),         money("Balance"),      date("Date1"),
                   date("Date2"),         date("Date3"),         money("Paid1"),        money("Paid2"),
                   money("Paid3")})
            .added("26.3", {integer("ledgerid")})
            .table());
    all.push_back(
        Builder("AddressBook")
            .with({counter("BusinessID"), text("BusinessID1"), text("CompanyName"), text("LastName"),
                   text("FirstName"), text("MI"), text("Address"), text("City"), text("State"), text("Zip"),
                   text("Phone"), text("Fax"), text("Email"), date("Reminder"), memo("Memo")})
            // The product supplier an entry was copied from (empty for one typed in): a supplier is
            // copied in once.
            .added("48", {integer("ProductSupplierID")})
            .table());
    all.push_back(Builder("CompanyInformation")
                      .with({counter("SetupID"), text("CompanyName"), text("Address"), text("City"),
                             text("StateOrProvince"), text("PostalCode"), text("Country"),
                             text("PhoneNumber"), text("FaxNumber")})
                      .table());
    all.push_back(Builder("CashDrawer", "15")
                      .with({money("CashDrawer"), money("PettyCash"), date("CashDrawerDate"),
                             money("TodaysBalance"), hiddenKey()})
                      .table());
    all.push_back(Builder("BoothRental", "20")
                      .with({text("Contractor", 255),
                             text("Photo", 255),
                             text("LastName", 255),
                             text("FirstName", 255),
                             text("Address", 255),
                             text("City", 255),
                             text("Region", 255),
                             text("PostalCode", 255),
                             text("HomePhone", 255),
                             text("EmgContact", 255),
                             text("EmgPhone", 255),
                             text("SocialSecurityNumber", 255),
                             text("MobilePhone", 255),
                             date("BirthDate"),
                             text("Gender", 255),
                             date("ContractDate"),
                             date("TerminationDate"),
                             text("Title", 255),
                             memo("Notes"),
                             money("RentalRate"),
                             text("Daily", 255),
                             text("Weekly", 255),
                             text("Monthly", 255),
                             hiddenKey()})
                      .table());
    all.push_back(
        Builder("BoothRental1", "21")
            .with({text("LastName", 255), text("FirstName", 255), date("RentalDate"), date("RentalDateBegin"),
                   date("RentalDateEnd"), money("RentalAmount"), text("TransactionDescription", 255),
                   text("PaymentID", 255), money("TransactionAmount"), date("TransactionDate"), hiddenKey()})
            .table());
    // Keyed by the unique index idx_UserName.
    all.push_back(Builder("Users", "1").with({text("Username", 255), text("Passwd", 255)}).table());

    // Appointments, gift certificates and packages.
    all.push_back(Builder("tbl_Appointments")
                      .with({counter("Index"), date("Date"), text("StartTime"), text("Employee"),
                             text("Customer"), text("Task"), integer("Length"), yesNo("Complete")})
                      .added("5", {text("Info", 255)})
                      .added("7", {integer("TanLength"), text("FreeText", 200), text("EmployeeRequest", 50),
                                   text("NewCustomer", 20), text("ReturnCustomer", 20),
                                   text("Maintenance", 20), text("WinterVisitor", 20)})
                      // The start as minutes after midnight, for ordering and overlap tests; the
                      // series a recurring booking belongs to.
                      .added("30", {integer("StartMinutes"), integer("SeriesID")})
                      .table());
    all.push_back(
        Builder("tbl_Personnel").with({counter("Index"), text("FirstName"), text("LastName")}).table());
    all.push_back(Builder("tbl_Tasks").with({text("TaskName"), integer("Length"), hiddenKey()}).table());
    all.push_back(Builder("tbl_WaitList", "16")
                      .with({counter("ID"), text("CustomerID", 50), text("EmployeeID", 50),
                             text("Employee", 50), text("Customer", 255), text("Subject", 255),
                             text("Length", 50), text("WaitTime", 50), text("WaitDate", 50),
                             text("Status", 255), real("dtEvent"), real("dtAlert"), memo("Comments")})
                      .table());
    all.push_back(
        Builder("Tanning", "17")
            .with({text("CustomerLastName", 255), text("CustomerFirstName", 255), date("CustomerTanDate"),
                   text("CustomerTanLength", 255), text("CustomerID", 255), hiddenKey()})
            .table());
    all.push_back(
        Builder("GiftCertificates", "19")
            .with({money("GiftCertificateSoldAmount"), date("ExpirationDate"), text("PurchasedFor", 255),
                   text("PurchasedBy", 255), integer("GiftCertificateID"), text("GiftCertificateID3", 50),
                   integer("GiftCertificateID2"), integer("TicketID"), money("CurrentBalance"),
                   text("Type", 255), date("DatePurchased"), text("SoldBy", 255), text("AddToProducts", 255),
                   text("AddToServices", 255), hiddenKey()})
            // A row credited to a customer's gift total: to whom, by whom, when.
            .added("36", {text("CreditedTo", 255), text("CreditedBy", 255), dateTime("CreditedOn")})
            .table());
    all.push_back(Builder("Renewal_Tbl", "12").with({counter("ID"), text("PackageName", 50)}).table());
    all.push_back(Builder("Renewal2_Tbl", "13").with({counter("ID"), text("PackageName", 50)}).table());
    all.push_back(Builder("RenewalPackages", "14")
                      .with({text("CustomerName", 50), text("FirstName", 50), text("LastName", 50),
                             text("PackageName", 50), text("PackageType", 50), money("PackagePrice"),
                             text("TicketID", 50), text("PackageSoldBy", 50), date("DateBegin"),
                             date("DateEnd"), date("DateRenewalReminder"), memo("Notes"), hiddenKey()})
                      .table());
    // What each customer's tickets add up to, kept by triggers on Orders (CustomerTicketTotals.h), so the
    // balances read one row per customer instead of summing ten years of tickets.
    all.push_back(Builder("CustomerTicketTotals", "43")
                      .with({textKey("CustomerID", 255), integer("Tickets"), date("FirstOn"),
                             money("Redeemed"), money("CarriedOver"), money("PackageUsed")})
                      .table());
    // What the whole ledger adds up to, one row kept by triggers on BusinessLedger (LedgerTotals.h), so the
    // ledger screen's totals and row count are one row's read instead of a sum of every row.
    all.push_back(Builder("LedgerTotals", "47")
                      .with({integer("RowCount"), money("Credits"), money("Debits"), hiddenKey()})
                      .table());
    // What each day's tickets were paid with, kept by triggers on Orders (PaymentTypeTotals.h), so the
    // payment types' totals over every ticket read a row per day instead of ten years of tickets.
    all.push_back(
        Builder("PaymentTypeTotals", "56")
            .with({textKey("Day", 10), integer("Tickets"), integer("CashCount"), integer("CheckCount"),
                   integer("CreditCardCount"), integer("GiftCount"), integer("DebitCount"), money("CashAmo"),
                   money("CheckAmo"), money("CreditCardAmo"), money("GiftAmo"), money("DebitCardAmo"),
                   money("CashWhole"), money("CheckWhole"), money("CreditCardWhole"), money("GiftWhole"),
                   money("DebitCardWhole")})
            .table());
    return all;
}

// The schedule grid's sort on each time column, by its time of day.
std::vector<Index> timeOfDayIndexes() {
    static const std::vector<std::pair<QByteArray, QByteArray>> made = [] {
        std::vector<std::pair<QByteArray, QByteArray>> all;
        for (const char* column : kWeekTimes) {
            const QString name = QLatin1String(column);
            all.emplace_back(QStringLiteral("idx_EmpSchedule_%1_Minutes").arg(name).toLatin1(),
                             (u'(' + timeOfDayMinutes(name) + u')').toLatin1());
        }
        return all;
    }();
    std::vector<Index> indexes;
    for (const auto& [name, expression] : made)
        indexes.push_back({name.constData(), "EmpSchedule", expression.constData(), false, "57"});
    return indexes;
}

std::vector<Index> buildIndexes() {
    std::vector<Index> all = {
        {"idx_UserName", "Users", "Username", true, "1"},
        {"idx_BusinessLedger_TicketID", "BusinessLedger", "TicketID", false, "28"},
        // What the screens search on.
        {"idx_Customers_CompanyName", "Customers", "CompanyName", false, "29"},
        {"idx_Customers_Phone", "Customers", "Phone", false, "29"},
        {"idx_Orders_CustomerID", "Orders", "CustomerID", false, "29"},
        {"idx_Orders_OrderDate", "Orders", "OrderDate", false, "29"},
        {"idx_OrderDetails_TicketID", "OrderDetails", "TicketID", false, "29"},
        {"idx_OrderDetails2_TicketID", "OrderDetails2", "TicketID", false, "29"},
        {"idx_tbl_Appointments_Date", "tbl_Appointments", "Date,Employee", false, "29"},
        {"idx_tbl_Appointments_Employee", "tbl_Appointments", "Employee,Date", false, "29"},
        {"idx_BusinessLedger_TransactionDate", "BusinessLedger", "TransactionDate", false, "29"},
        {"idx_BusinessLedger_TransactionID", "BusinessLedger", "TransactionID", false, "29"},
        // The ledger screen and the ledger reports list the rows by account type.
        {"idx_BusinessLedger_AccountType", "BusinessLedger", "AccountType", false, "29"},
        // Deleting the rest of a recurring series finds its rows by series.
        {"idx_tbl_Appointments_SeriesID", "tbl_Appointments", "SeriesID", false, "30"},
        // The book's staff list and its task list are kept in name order.
        {"idx_tbl_Personnel_LastName", "tbl_Personnel", "LastName", false, "31"},
        {"idx_tbl_Tasks_TaskName", "tbl_Tasks", "TaskName", false, "31"},
        // The manager's editor lists every appointment by date.
        {"idx_tbl_Appointments_DateOnly", "tbl_Appointments", "Date", false, "31"},
        // The customer look-up lists the customers of the book and each one's appointments by date.
        {"idx_tbl_Appointments_Customer", "tbl_Appointments", "Customer,Date", false, "32"},
        // The links of checks, paychecks and payables to their ledger rows look the rows up by payment
        // number, as every posting's next payment number does: made at the first link step, so that an
        // old file's links take one look-up each. Not named PaymentID: step 24.5 drops that name.
        {"idx_BusinessLedger_PaymentID", "BusinessLedger", "PaymentID", false, "26.1"},
        // What the record screens order by, look up and list.
        {"idx_Customers_CompanyName_CustomerID", "Customers", "CompanyName,CustomerID", false, "33"},
        {"idx_OrderDetails_TicketDate", "OrderDetails", "TicketDate", false, "33"},
        {"idx_OrderDetails_EmployeeID", "OrderDetails", "EmployeeID,TicketDate", false, "33"},
        {"idx_OrderDetails2_TicketDate", "OrderDetails2", "TicketDate", false, "33"},
        {"idx_OrderDetails2_EmployeeID", "OrderDetails2", "EmployeeID,TicketDate", false, "33"},
        {"idx_tbl_Appointments_Task", "tbl_Appointments", "Task", false, "33"},
        {"idx_GiftCertificates_Number", "GiftCertificates", "GiftCertificateID3", false, "33"},
        {"idx_GiftCertificates_PurchasedFor", "GiftCertificates", "PurchasedFor", false, "33"},
        {"idx_GiftCertificates_DatePurchased", "GiftCertificates", "DatePurchased", false, "33"},
        {"idx_AddChildren_CustomerID", "AddChildren", "CustomerID", false, "33"},
        // The cash-in-drawer screen lists the drawer days by date, and the drawer report finds them so.
        {"idx_CashDrawer_CashDrawerDate", "CashDrawer", "CashDrawerDate", false, "34"},
        // A vendor's products and the salon's services, listed by category and name.
        {"idx_Products_SupplierID", "Products", "SupplierID,CategoryID,ProductName", false, "35"},
        {"idx_Services_SupplierID", "Services", "SupplierID,CategoryID,ServiceName", false, "35"},
        // The renewal reminders by day, the packages sold on one ticket, the package lists by name.
        {"idx_RenewalPackages_DateRenewalReminder", "RenewalPackages", "DateRenewalReminder", false, "36"},
        {"idx_RenewalPackages_TicketID", "RenewalPackages", "TicketID", false, "36"},
        {"idx_Renewal_Tbl_PackageName", "Renewal_Tbl", "PackageName", false, "36"},
        {"idx_Renewal2_Tbl_PackageName", "Renewal2_Tbl", "PackageName", false, "36"},
        // The assets by name; purchase orders by date, by vendor and date, and their lines by order.
        {"idx_TblProducts_Item", "TblProducts", "Item", false, "38"},
        {"idx_PurchaseOrder_DateOrdered", "PurchaseOrder", "DateOrdered", false, "38"},
        {"idx_PurchaseOrder_SupplierID", "PurchaseOrder", "SupplierID,DateOrdered", false, "38"},
        {"idx_PurchaseDetails_PONumber", "PurchaseDetails", "PONumber", false, "38"},
        // The prepaid balances sum every ticket of each customer: the summed columns in the index, so
        // that the sums read the index alone, in customer order.
        {"idx_Orders_CustomerID_Prepaid", "Orders",
         "CustomerID,OrderDate,PaymentGiftCertificateAMT,CashBalance,PaymentPkgAmt", false, "39"},
        // The find by phone reads a number's beginning or its ending as a range of one of these, with the
        // name order's columns beside it so that the first in name order is picked from the index alone.
        {"idx_Customers_PhoneDigits", "Customers", "PhoneDigits,CompanyName,CustomerID", false, "40"},
        {"idx_Customers_PhoneDigitsReversed", "Customers", "PhoneDigitsReversed,CompanyName,CustomerID",
         false, "40"},
        // The add-line dialogs list a category's items in key order and find an item by its bar code.
        {"idx_Products_CategoryID", "Products", "CategoryID", false, "42"},
        {"idx_Services_CategoryID", "Services", "CategoryID", false, "42"},
        {"idx_Products_ProductIDScan", "Products", "ProductIDScan", false, "42"},
        // The balances join each customer's kept totals to the customer's name and issued totals, read
        // from this index alone.
        {"idx_Customers_Prepaid", "Customers",
         "CustomerID,CompanyName,PackageName,GiftCardBalance,PackageIssuedAmt", false, "43"},
        // A customer's ticket found by part of its number: the customer's numbers read from the index.
        {"idx_Orders_CustomerID_TicketID1", "Orders", "CustomerID,TicketID1,OrderDate", false, "43"},
        // The birth-month lists count their rows by the few texts the column holds
        // (customers/BirthMonthList).
        {"idx_Customers_BirthdayReminder", "Customers", "BirthdayReminder", false, "43"},
        {"idx_AddChildren_BirthDayReminder", "AddChildren", "BirthDayReminder", false, "43"},
        // The birth-month lists, customers by last and first name and children by name, each ending in the
        // month: a typed month is tested in the index as the list walks it, and only the rows shown are
        // read from the table (step 55 drops the older name-only indexes these replace).
        {"idx_Customers_Names_BirthdayReminder", "Customers",
         "CompanyName,ContactName,CustomerID,BirthdayReminder", false, "55"},
        {"idx_AddChildren_ChildName_BirthDayReminder", "AddChildren", "ChildName,ChildID,BirthDayReminder",
         false, "55"},
        // The start fills the customers whose phone is blank: the index holds exactly those.
        {"idx_Customers_BlankPhone", "Customers", "CustomerID", false, "43",
         "Phone IS NULL OR trim(Phone) = ''"},
        // An employee with paychecks or schedule periods is not deleted: both are looked up by employee.
        // A contractor's rent periods are found by last name.
        {"idx_Payroll_EmployeeID", "Payroll", "EmployeeID", false, "44"},
        {"idx_EmpSchedule_EmployeeID", "EmpSchedule", "EmployeeID", false, "44"},
        {"idx_BoothRental1_LastName", "BoothRental1", "LastName", false, "44"},
        // A customer whose ID changes or who is deleted: the gift certificates credited to the customer.
        {"idx_GiftCertificates_CreditedTo", "GiftCertificates", "CreditedTo", false, "45"},
        // The schedule searches: the periods of a range of first days, and those of one day by employee.
        {"idx_EmpSchedule_DateScheduledBegin", "EmpSchedule", "DateScheduledBegin,EmployeeID", false, "46"},
        // Saving an account type rewrites its ledger rows, found by its key; the account types' screen
        // lists them by name.
        {"idx_BusinessLedger_AccountTypeID", "BusinessLedger", "AccountTypeID", false, "47"},
        {"idx_AccountType_AccountType", "AccountType", "AccountType", false, "47"},
        // The payables screen lists the invoices by payee, the payables report by due date; the address
        // book holds each product supplier once.
        {"idx_Supplier_Name", "Supplier", "Name", false, "48"},
        {"idx_Supplier_Due", "Supplier", "Due", false, "48"},
        {"idx_AddressBook_ProductSupplierID", "AddressBook", "ProductSupplierID", true, "48"},
        // Payroll by dates: the paychecks of a range of dates paid, and those of one day by employee.
        {"idx_Payroll_DatePaid", "Payroll", "DatePaid,EmployeeID", false, "49"},
        // An employee's tickets of a range of dates, with their tips.
        {"idx_Orders_EmployeeID1_OrderDate", "Orders", "EmployeeID1,OrderDate", false, "50"},
        // An employee's product and service lines of a range of dates, listed and summed from the index
        // alone: a busy month's lines lie among every other employee's, a table page each.
        {"idx_OrderDetails_EmployeeLines", "OrderDetails",
         "EmployeeID,TicketDate,TicketID,ProductName,SalesPrice,Quantity,WholesalePrice,Discount", false,
         "51"},
        {"idx_OrderDetails2_EmployeeLines", "OrderDetails2",
         "EmployeeID,TicketDate,TicketID,ServiceName,SalesPrice,Quantity,Discount", false, "51"},
        // The schedule grid: a range's periods typed backwards (beginning after their end), which hold
        // none in a sound file; and every period sorted on a column dragged first, read in the index's
        // order rather than sorted whole.
        {"idx_EmpSchedule_Backwards", "EmpSchedule", "DateScheduledEnd", false, "51",
         "DateScheduledBegin > DateScheduledEnd"},
        {"idx_EmpSchedule_DateScheduledEnd", "EmpSchedule", "DateScheduledEnd", false, "51"},
        {"idx_EmpSchedule_LastName", "EmpSchedule", "LastName", false, "51"},
        {"idx_EmpSchedule_AllTotalHours", "EmpSchedule", "AllTotalHours", false, "51"},
        // The customers' quick-view grid sorts every customer on whichever column the user drags first.
        {"idx_Customers_ContactName", "Customers", "ContactName", false, "52"},
        {"idx_Customers_ContactTitle", "Customers", "ContactTitle", false, "52"},
        {"idx_Customers_Address", "Customers", "Address", false, "52"},
        {"idx_Customers_City", "Customers", "City", false, "52"},
        {"idx_Customers_Region", "Customers", "Region", false, "52"},
        {"idx_Customers_PostalCode", "Customers", "PostalCode", false, "52"},
        {"idx_Customers_Fax", "Customers", "Fax", false, "52"},
        // The check register lists the checks by account number; its report finds them by date.
        {"idx_Echeck_AccountNumber", "Echeck", "AccountNumber", false, "53"},
        {"idx_Echeck_Date", "Echeck", "Date", false, "53"},
        // Deleting a ledger row marks the check, paycheck or payable posted as it not posted, found by the
        // row's key.
        {"idx_Echeck_ledgerid", "Echeck", "ledgerid", false, "54"},
        {"idx_Payroll_ledgerid", "Payroll", "ledgerid", false, "54"},
        {"idx_Supplier_ledgerid", "Supplier", "ledgerid", false, "54"},
        // The reports of a range of days: the first and last ticket with a line of the range, from the
        // index alone, so that the tickets are walked in ticket order between them; the service lines by
        // employee, and each employee's customers of the range's tickets, counted from the index alone.
        {"idx_OrderDetails_TicketDate_TicketID", "OrderDetails", "TicketDate,TicketID", false, "59"},
        {"idx_OrderDetails2_TicketDate_TicketID", "OrderDetails2", "TicketDate,TicketID,EmployeeID", false,
         "59"},
        {"idx_Orders_OrderDate_Customers", "Orders", "OrderDate,EmployeeID1,CustomerID", false, "59"},
        // The same counts over a long range, read from an index in the report's own groups: each employee's
        // customers, each service at each price, and each product's lines of the range found product by
        // product.
        {"idx_Orders_Employee_Customers", "Orders", "EmployeeID1,CustomerID,OrderDate", false, "61"},
        {"idx_OrderDetails2_ServicesSold", "OrderDetails2", "ServiceID,SalesPrice,ServiceName,TicketDate",
         false, "61"},
        {"idx_OrderDetails_ProductsSold", "OrderDetails", "ProductID,TicketDate", false, "61"},
    };
    for (Index& index : timeOfDayIndexes())
        all.push_back(index);
    return all;
}

std::vector<TrigramIndex> buildTrigramIndexes() {
    return {
        // The find by phone matches typed digits anywhere in a phone's digits (data/PhoneDigits).
        {"PhoneDigitGrams", "Customers", "PhoneDigits", "41"},
        // The add-line dialogs find an item whose name, or a product whose bar code, holds the typed text.
        {"ProductNameGrams", "Products", "ProductName", "42"},
        {"ServiceNameGrams", "Services", "ServiceName", "42"},
        {"ProductScanGrams", "Products", "ProductIDScan", "42"},
        // The customer screens' find by part of a last name, past the first names in name order.
        {"CustomerNameGrams", "Customers", "CompanyName", "60"},
    };
}

std::vector<View> buildViews() {
    return {
        {"SelOrderDetails",
         "OrderDetails",
         {{"TicketID", "TicketID"},
          {"ProductName", "ProductName"},
          {"SalesPrice", "SalesPrice"},
          {"WholesalePrice", "WholesalePrice"},
          {"Od_Qun", "Quantity"},
          {"EmployeeID", "EmployeeID"},
          {"Discount", "Discount"},
          {"StateSalesTax", "StateSalesTax"},
          {"CitySalesTax", "CitySalesTax"},
          {"CountySalesTax", "CountySalesTax"}},
         {}},
        {"SelOrderDetails2",
         "OrderDetails2",
         {{"TicketID", "TicketID"},
          {"ServiceName", "ServiceName"},
          {"Od2_SP", "SalesPrice"},
          {"WholesalePrice", "WholesalePrice"},
          {"Od2_Qun", "Quantity"},
          {"Od2_EmpID", "EmployeeID"},
          {"Discount", "Discount"},
          {"StateSalesTax", "StateSalesTax"},
          {"CitySalesTax", "CitySalesTax"},
          {"CountySalesTax", "CountySalesTax"}},
         {}},
        // Every line of both kinds under the product lines' column names. Two identical lines of one
        // ticket are two sales, so no row is merged away.
        {"SelOrderDetailTot", nullptr, {}, {"SelOrderDetails", "SelOrderDetails2"}},
        // Every customer with each ticket and each of its lines: a customer without tickets, and a ticket
        // without lines, is one row with the rest empty. It carries every column the employee histories
        // read, the line's three tax rates included.
        {"EmployeeHistory",
         nullptr,
         {{"CustomerID", "Customers.CustomerID"},
          {"CompanyName", "Customers.CompanyName"},
          {"ContactTitle", "Customers.ContactTitle"},
          {"ContactName", "Customers.ContactName"},
          {"Address", "Customers.Address"},
          {"City", "Customers.City"},
          {"Region", "Customers.Region"},
          {"PostalCode", "Customers.PostalCode"},
          {"Country", "Customers.Country"},
          {"Phone", "Customers.Phone"},
          {"BirthdayReminder", "Customers.BirthdayReminder"},
          {"CreditCardNumber", "Customers.CreditCardNumber"},
          {"Email", "Customers.Email"},
          {"TicketID", "SelOrderDetailTot.TicketID"},
          {"ProductName", "SelOrderDetailTot.ProductName"},
          {"SalesPrice", "SelOrderDetailTot.SalesPrice"},
          {"WholesalePrice", "SelOrderDetailTot.WholesalePrice"},
          {"Od_Qun", "SelOrderDetailTot.Od_Qun"},
          {"EmployeeID", "SelOrderDetailTot.EmployeeID"},
          {"Discount", "SelOrderDetailTot.Discount"},
          {"StateSalesTax", "SelOrderDetailTot.StateSalesTax"},
          {"CitySalesTax", "SelOrderDetailTot.CitySalesTax"},
          {"CountySalesTax", "SelOrderDetailTot.CountySalesTax"},
          {"OrderDate", "Orders.OrderDate"},
          {"Cash", "Orders.Cash"},
          {"Check", "Orders.Check"},
          {"CreditCard", "Orders.CreditCard"},
          {"DebitCard", "Orders.DebitCard"},
          {"PaymentGiftCertificate", "Orders.PaymentGiftCertificate"}},
         {},
         "\"Customers\" LEFT JOIN \"Orders\" ON \"Orders\".\"CustomerID\" = \"Customers\".\"CustomerID\" "
         "LEFT JOIN "
         "\"SelOrderDetailTot\" ON \"SelOrderDetailTot\".\"TicketID\" = \"Orders\".\"TicketID\""},
    };
}

} // namespace

ColumnKind Column::kind() const {
    switch (type) {
    case Type::Text:
    case Type::Memo:
        return ColumnKind::Text;
    case Type::Integer:
    case Type::Real:
        return ColumnKind::Number;
    case Type::Percent:
        return ColumnKind::Percent;
    case Type::Money:
        return ColumnKind::Money;
    case Type::YesNo:
        return ColumnKind::YesNo;
    case Type::Date:
        return ColumnKind::Date;
    case Type::DateTime:
        return ColumnKind::DateTime;
    }
    return ColumnKind::Text;
}

QString Column::sqlType() const {
    switch (type) {
    case Type::Text:
    case Type::Memo:
        return QStringLiteral("TEXT COLLATE NOCASE");
    case Type::Integer:
    case Type::Money:
    case Type::YesNo:
        return QStringLiteral("INTEGER");
    case Type::Real:
    case Type::Percent:
        return QStringLiteral("REAL");
    case Type::Date:
    case Type::DateTime:
        return QStringLiteral("TEXT");
    }
    return QStringLiteral("TEXT");
}

QString Column::definition() const {
    QString sql = quoted(QString::fromLatin1(name)) + u' ';
    switch (key) {
    case Key::Counter:
        return sql + QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case Key::Hidden:
        return sql + QStringLiteral("INTEGER PRIMARY KEY");
    case Key::Text:
        return sql + sqlType() + QStringLiteral(" PRIMARY KEY NOT NULL");
    case Key::None:
        break;
    }
    sql += sqlType();
    // A yes/no is never empty: rows that predate the column read as no.
    if (type == Type::YesNo)
        sql += QStringLiteral(" DEFAULT 0");
    if (references) {
        const QString target = QString::fromLatin1(references);
        const qsizetype dot = target.indexOf(u'.');
        sql += QStringLiteral(" REFERENCES %1(%2) ON DELETE RESTRICT")
                   .arg(quoted(QStringView(target).left(dot)), quoted(QStringView(target).mid(dot + 1)));
    }
    return sql;
}

QString Column::refusal(const QVariant& stored, const QString& box) const {
    const QString named = box.isEmpty() ? QString::fromLatin1(name) : box;
    if (width > 0 && (type == Type::Text || type == Type::Memo) && stored.toString().size() > width)
        return QStringLiteral("%1 takes at most %2 characters.").arg(named).arg(width);
    if (rate && !stored.isNull()) {
        const std::optional<Percent> value = Percent::fromStored(stored);
        if (!value || *value < Percent() || *value > Percent::fromUnits(100 * Percent::kScale))
            return QStringLiteral("%1 takes a rate from 0 to 100 per cent, not %2.")
                .arg(named, value ? value->toText() : stored.toString());
    }
    return {};
}

QString refusal(QStringView table, QStringView column, const QVariant& stored, const QString& box) {
    const Table* t = findTable(table);
    const Column* c = t ? t->column(column) : nullptr;
    return c ? c->refusal(stored, box) : QString();
}

const Column* Table::column(QStringView columnName) const {
    for (const Column& c : columns) {
        if (columnName.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

const Column* Table::key() const {
    for (const Column& c : columns) {
        if (c.key != Key::None)
            return &c;
    }
    return nullptr;
}

QString KeyCopy::triggerName() const {
    return QStringLiteral("%1_%2_inserted").arg(QLatin1String(table), QLatin1String(copy));
}

QStringList KeyCopy::createStatements() const {
    const QString t = quoted(QString::fromLatin1(table));
    const QString k = quoted(QString::fromLatin1(key));
    const QString c = quoted(QString::fromLatin1(copy));
    const QString updated = QStringLiteral("%1_%2_updated").arg(QLatin1String(table), QLatin1String(copy));
    // Kept as the key's text, so a copy typed or emptied by hand cannot hide the row from a find.
    const QString fill =
        QStringLiteral("UPDATE %1 SET %2 = CAST(NEW.%3 AS TEXT) WHERE %3 = NEW.%3;").arg(t, c, k);
    const QString differs = QStringLiteral("NEW.%1 IS NOT CAST(NEW.%2 AS TEXT)").arg(c, k);
    return {
        QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoted(triggerName())),
        QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(quoted(updated)),
        QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 WHEN %3 BEGIN %4 END")
            .arg(quoted(triggerName()), t, differs, fill),
        QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2, %3 ON %4 WHEN %5 BEGIN %6 END")
            .arg(quoted(updated), k, c, t, differs, fill),
        QStringLiteral("UPDATE %1 SET %2 = CAST(%3 AS TEXT) WHERE %2 IS NOT CAST(%3 AS TEXT)").arg(t, c, k)};
}

QString Index::createStatement() const {
    QStringList cols;
    if (columns[0] == '(')
        cols << QString::fromLatin1(columns);
    else {
        for (const QString& c : QString::fromLatin1(columns).split(u','))
            cols << quoted(c);
    }
    const QString only = where ? QStringLiteral(" WHERE ") + QString::fromLatin1(where) : QString();
    return QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)%5")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), quoted(QString::fromLatin1(name)),
             quoted(QString::fromLatin1(table)), cols.join(QStringLiteral(", ")), only);
}

QStringList TrigramIndex::createStatements() const {
    const QString index = quoted(QString::fromLatin1(name));
    const QString on = quoted(QString::fromLatin1(table));
    const QString text = quoted(QString::fromLatin1(column));
    const QString inserted =
        QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (new.rowid, new.%2);").arg(index, text);
    // A row leaves the index by the text it was indexed with, which the trigger still has as old.
    const QString deleted =
        QStringLiteral("INSERT INTO %1 (%1, rowid, %2) VALUES ('delete', old.rowid, old.%2);")
            .arg(index, text);
    auto trigger = [&](const char* suffix) {
        return quoted(QString::fromLatin1(name) + QLatin1String(suffix));
    };
    QStringList statements;
    for (const char* suffix : {"_inserted", "_updated", "_deleted"})
        statements << QStringLiteral("DROP TRIGGER IF EXISTS ") + trigger(suffix);
    statements << QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(%2, content='%3', "
                                 "content_rowid='rowid', tokenize='trigram')")
                      .arg(index, text, QString::fromLatin1(table))
               << QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 BEGIN %3 END")
                      .arg(trigger("_inserted"), on, inserted)
               << QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 BEGIN %4 %5 END")
                      .arg(trigger("_updated"), text, on, deleted, inserted)
               << QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 BEGIN %3 END")
                      .arg(trigger("_deleted"), on, deleted)
               << QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(index);
    return statements;
}

QString View::createStatement() const {
    QString select;
    if (from) {
        QStringList list;
        for (const ViewColumn& c : columns) {
            const auto [source, column] = joinedSource(c);
            QString item = quoted(source) + u'.' + quoted(column);
            if (column != QLatin1String(c.name))
                item += QStringLiteral(" AS ") + quoted(QString::fromLatin1(c.name));
            list << item;
        }
        select = QStringLiteral("SELECT ") + list.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                 QString::fromLatin1(from);
    } else if (table) {
        const QString t = quoted(QString::fromLatin1(table));
        QStringList list;
        for (const ViewColumn& c : columns) {
            QString item = t + u'.' + quoted(QString::fromLatin1(c.source));
            if (qstrcmp(c.name, c.source) != 0)
                item += QStringLiteral(" AS ") + quoted(QString::fromLatin1(c.name));
            list << item;
        }
        select = QStringLiteral("SELECT ") + list.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + t;
    } else {
        QStringList parts;
        for (const char* part : unionOf)
            parts << QStringLiteral("SELECT * FROM ") + quoted(QString::fromLatin1(part));
        select = parts.join(QStringLiteral(" UNION ALL "));
    }
    return QStringLiteral("CREATE VIEW ") + quoted(QString::fromLatin1(name)) + QStringLiteral(" AS ") +
           select;
}

std::pair<QString, QString> View::joinedSource(const ViewColumn& column) const {
    if (!from)
        return {};
    const QString source = QString::fromLatin1(column.source);
    const qsizetype dot = source.indexOf(u'.');
    return {source.left(dot), source.mid(dot + 1)};
}

QString timeOfDayMinutes(QStringView column) {
    return QStringLiteral(
               "CASE WHEN trim(ifnull(%1, '')) = '' THEN -1 ELSE "
               "(CASE WHEN upper(%1) LIKE '%P%' THEN CAST(%1 AS INTEGER) % 12 + 12 "
               "WHEN upper(%1) LIKE '%A%' THEN CAST(%1 AS INTEGER) % 12 "
               "ELSE CAST(%1 AS INTEGER) END) * 60 + "
               "CASE WHEN instr(%1, ':') > 0 THEN CAST(substr(%1, instr(%1, ':') + 1, 2) AS INTEGER) "
               "ELSE 0 END END")
        .arg(column);
}

const std::vector<Table>& tables() {
    static const std::vector<Table> all = buildTables();
    return all;
}

const std::vector<Index>& indexes() {
    static const std::vector<Index> all = buildIndexes();
    return all;
}

const std::vector<KeyCopy>& keyCopies() {
    static const std::vector<KeyCopy> all = {
        {"Suppliers", "SupplierID", "SupplierID1", "45"},
        {"SuppliersS", "SupplierID", "SupplierID1", "45"},
        {"TblProducts", "ItemID", "ItemID1", "45"},
        {"EmpSchedule", "EmpSchedID", "EmpSchedID1", "46"},
        // The paycheck entry screen's find by payroll ID.
        {"Payroll", "PayrollID", "PayrollID1", "46"},
        // The payables' record IDs and the address book's entries, as their screens show them.
        {"Supplier", "BusinessID", "SupplierID1", "48"},
        {"AddressBook", "BusinessID", "BusinessID1", "48"},
    };
    return all;
}

const std::vector<TrigramIndex>& trigramIndexes() {
    static const std::vector<TrigramIndex> all = buildTrigramIndexes();
    return all;
}

const std::vector<View>& views() {
    static const std::vector<View> all = buildViews();
    return all;
}

const Table* findTable(QStringView name) {
    for (const Table& t : tables()) {
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

const View* findView(QStringView name) {
    for (const View& v : views()) {
        if (name.compare(QLatin1String(v.name), Qt::CaseInsensitive) == 0)
            return &v;
    }
    return nullptr;
}

QString quoted(QStringView identifier) {
    QString result = identifier.toString();
    result.replace(u'"', QStringLiteral("\"\""));
    return u'"' + result + u'"';
}

std::vector<const Column*> createColumns(const Table& table) {
    std::vector<const Column*> result;
    for (const Column& c : table.columns) {
        if (c.step == nullptr)
            result.push_back(&c);
    }
    return result;
}

QString createStatement(const Table& table) {
    QStringList definitions;
    for (const Column* c : createColumns(table))
        definitions << c->definition();
    return QStringLiteral("CREATE TABLE ") + quoted(QString::fromLatin1(table.name)) + QStringLiteral(" (") +
           definitions.join(QStringLiteral(", ")) + u')';
}

QString addColumnStatement(const Table& table, const Column& column) {
    return QStringLiteral("ALTER TABLE ") + quoted(QString::fromLatin1(table.name)) +
           QStringLiteral(" ADD COLUMN ") + column.definition();
}

} // namespace braidmere::schema
