// The fourteen layouts the reports menu binds to its own queries, run from the menu on a small salon the
// test writes and read back from PDF: their window titles, captions, fields and formats, the page
// information, and their totals worked out by hand below.
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "report/screens/ReportWindow.h"
#include "reports/screens/ReportsMenuScreen.h"
#include "reports/screens/ReportsScreens.h"
#include "support/FreshDatabase.h"
#include "support/PrintedReport.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"

#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The long form of the day the tests run on, printed by the layouts whose page blocks below carry
// it.
const QString kLongDate = QStringLiteral("Saturday, March 14, 2026");

// Page number with the long date, and the page count; used by most layouts.
QStringList pageBlockA() {
    return {QStringLiteral("Pg# 1 ") + kLongDate, QStringLiteral("Total Pgs 1")};
}

// As pageBlockA but with the short date; the services menu and product cards print it.
QStringList pageBlockB() {
    return {QStringLiteral("Pg# 1 3/14/2026"), QStringLiteral("Total Pgs 1")};
}

// Date and page number without a page count; only the markup report prints this block.
QStringList pageBlockC() {
    return {QStringLiteral("Date: ") + kLongDate, QStringLiteral("Page: 1")};
}

// Values are bound by position, so each caller passes all nine in the column order of the
// statement.
void addMenuCustomer(const QVariantList& values) {
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Email, Active, "
               "Solicit, HeardAboutUs, ReferredBy) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           values);
}

// Returns what insertRow gives for the new row, which the tests use as the ticket's TicketID in
// service lines and expected text.
qint64 addTicket(const char* customer, const char* date, const QVariant& carried) {
    return insertRow(
        QStringLiteral("INSERT INTO Orders (CustomerID, OrderDate, CashBalance) VALUES (?, ?, ?)"),
        {QString::fromLatin1(customer), QString::fromLatin1(date), carried});
}

// Every service line is a Cut; only the ticket and the employee vary.
void addServiceLine(qint64 ticket, const char* employee) {
    insertRow(
        QStringLiteral("INSERT INTO OrderDetails2 (TicketID, EmployeeID, ServiceName) VALUES (?, ?, 'Cut')"),
        {ticket, QString::fromLatin1(employee)});
}

// The categories and the vendor the fixture's services and products belong to.
void addCategoriesAndVendors() {
    // Services use categories 1 and 2 and products category 4, and products take supplier 1 or 2.
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO ServiceCategory (CategoryID, CategoryName) VALUES (1, 'Color'), (2, 'Cuts')"));
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Categories (CategoryID, CategoryName) VALUES (4, 'Shampoo')"));
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO Suppliers (SupplierID, CompanyName) VALUES (1, 'Hair Co'), (2, 'Gloss Inc')"));
}

// The quantity goes into StartingQuantity, which the inventory lists print as the quantity on
// hand; every product is supplier 1 in category 4.
void addStock(qint64 id, const char* name, qint64 onHand, const char* wholesale, const char* sales,
              qint64 reorder) {
    insertRow(QStringLiteral("INSERT INTO Products (ProductID, ProductName, SupplierID, CategoryID, "
                             "StartingQuantity, WholesaleAmount, SalesPrice, ReorderLevel) VALUES "
                             "(?, ?, 1, 4, ?, ?, ?, ?)"),
              {id, QString::fromLatin1(name), onHand, money(wholesale), money(sales), reorder});
}

} // namespace

class TestMenuLayouts : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyLayoutIsOpenOnTheMenu();
    void customerLists_data();
    void customerLists();
    void customerCards();
    void countSummaries_data();
    void countSummaries();
    void heardAboutUsNumbersOnlyItsFirstPage();
    void emptyCountSummariesAreRefused_data();
    void emptyCountSummariesAreRefused();
    void carriedBalances();
    void ticketBalancesCountEachLine();
    void servicesMenu();
    void salonSuppliers();
    void inventoryTotals_data();
    void inventoryTotals();
    void markups();
    void productCards();
    void wholeTableListsOpenOnTheirFirstPage_data();
    void wholeTableListsOpenOnTheirFirstPage();

private:
    // No rows are added here; each test writes just the data its layout needs.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerReportsScreens(ScreenRegistry::instance());
    }
    // Clears both singletons so the layouts and screens registered during one test are not carried
    // into the next one's setUp.
    void tearDown() override {
        ReportLayouts::instance().clear();
        ScreenRegistry::instance().clear();
    }

    // Four customers: two referred by Dana, one by Lee; two heard of the salon on the radio, one from a
    // friend.
    static void addCustomers() {
        // A typed null string, for the columns a customer leaves empty.
        const QVariant none(QMetaType(QMetaType::QString));
        // Active then Solicit: C1 active only, C2 solicit only, C3 both, C4 neither. Last-name
        // order Adams, Baker, O'Neil, Zeller differs from id order.
        addMenuCustomer({"C1", "Zeller", "Amy", "Ms.", "amy@example.com", 1, 0, "Radio", "Dana"});
        addMenuCustomer({"C2", "Adams", "Zoe", "Dr.", "zoe@example.com", 0, 1, "Friend", "Dana"});
        addMenuCustomer({"C3", "O'Neil", "Bob", none, none, 1, 1, "Radio", none});
        addMenuCustomer({"C4", "Baker", "Cy", "Mr.", "cy@example.com", 0, 0, none, "Lee"});
    }
    static void addStockList() {
        addCategoriesAndVendors();
        // At cost: 10 x $3.50 = $35.00, 2 x $4.25 = $8.50 and nothing of the wax; $43.50 in all. Gel and
        // wax are below their reorder levels: $8.50.
        addStock(1, "Shine", 10, "3.50", "8.00", 5);
        addStock(2, "Gel", 2, "4.25", "4.00", 6);
        addStock(3, "Wax", 0, "2.00", "5.00", 1);
    }

    // Shows the menu on every call and looks up the entry by object name; returns null if the menu
    // cannot be shown.
    QPushButton* menuEntry(const QString& label) {
        QWidget* menu = ScreenRegistry::instance().show(ReportsMenuScreen::kName);
        return menu ? menu->findChild<QPushButton*>(label) : nullptr;
    }
    // The entry's report, shown modal, printed and read back.
    QStringList printedFrom(const QString& label, const QString& title, const QString& name) {
        // Set up before the click, so the modal report the entry opens is printed under the
        // expected window title.
        const PrintedReport printed(prompts(), homeFile(label + QStringLiteral(".pdf")), title);
        QPushButton* entry = menuEntry(label);
        // Failures return a one-line list naming the cause, so the caller's QCOMPARE shows it
        // instead of crashing on a null entry.
        if (!entry)
            return {QStringLiteral("no entry ") + label};
        entry->click();
        if (!printed.printed())
            return {QStringLiteral("not printed: ") + printed.error()};
        // A report printed under the right title by a different layout still fails here.
        if (printed.name() != name)
            return {QStringLiteral("printed ") + printed.name()};
        return printed.lines();
    }
};

void TestMenuLayouts::everyLayoutIsOpenOnTheMenu() {
    // Fifteen entries but fourteen layouts: Label25 and Label26 both print DataReport9, as
    // inventoryTotals shows.
    const char* labels[] = {"Label12", "Label9",  "Label13", "Label19", "Label29",
                            "Label31", "Label49", "Label5",  "Label25", "Label22",
                            "Label26", "Label15", "Label21", "Label44", "Label14"};
    for (const char* label : labels) {
        QPushButton* entry = menuEntry(QString::fromLatin1(label));
        QVERIFY2(entry && entry->isEnabled(), label);
    }
    const char* layouts[] = {"DTREmail",
                             "DataReportCustomers",
                             "DataReportCustomers5",
                             "rptheardabotus",
                             "ActRptSolicit",
                             "ActiveRPT",
                             "ActiveRPTOnly",
                             "DTRGiftCertBalances",
                             "DTRPaymentTotals",
                             "DataReportServicesMenu",
                             "DTRSuppliersSalon",
                             "DataReport9",
                             "DTRProductsNet",
                             "DataReport3"};
    for (const char* name : layouts)
        QVERIFY2(ReportLayouts::instance().has(QString::fromLatin1(name)), name);
}

void TestMenuLayouts::customerLists_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    // In customer id order: C1 Zeller, C2 Adams, C3 O'Neil, C4 Baker; O'Neil has no e-mail, so his
    // line ends at his first name.
    QTest::newRow("e-mail list, by customer ID")
        << "Label21"
        << "DTREmail"
        << "E Mail List of All Existing Customers"
        << QStringList{"Customer Email List", kLongDate} + pageBlockA() +
               QStringList{"Zeller Amy amy@example.com", "Adams Zoe zoe@example.com", "O'Neil Bob",
                           "Baker Cy cy@example.com"};
    // C2 and C3 are the customers asking to be solicited, listed by last name; O'Neil's null title
    // prints nothing before his name.
    QTest::newRow("solicit only, by last name")
        << "Label12"
        << "ActRptSolicit"
        << "Solicit Report"
        << QStringList{"Solicit Report"} + pageBlockA() +
               QStringList{"Customer: Dr. Zoe Adams Solicit: Yes", "Customer: Bob O'Neil Solicit: Yes"};
    // C1 and C3 are active; by last name O'Neil comes before Zeller.
    QTest::newRow("active only, by last name")
        << "Label9"
        << "ActiveRPTOnly"
        << "Active Report"
        << QStringList{"Active Report"} + pageBlockA() +
               QStringList{"Customer: Bob O'Neil Active: Yes", "Customer: Ms. Amy Zeller Active: Yes"};
    // Every customer, each over two lines, by last name; the window title matches the active-only
    // list while the heading differs.
    QTest::newRow("every customer with both flags")
        << "Label13"
        << "ActiveRPT"
        << "Active Report"
        << QStringList{"Active & Solicit Report"} + pageBlockA() +
               QStringList{"Customer: Dr. Zoe Adams Active: No",   "Solicit: Yes",
                           "Customer: Mr. Cy Baker Active: No",    "Solicit: No",
                           "Customer: Bob O'Neil Active: Yes",     "Solicit: Yes",
                           "Customer: Ms. Amy Zeller Active: Yes", "Solicit: No"};
}

void TestMenuLayouts::customerLists() {
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    addCustomers();
    QCOMPARE(printedFrom(label, title, name), lines);
}

void TestMenuLayouts::customerCards() {
    addCustomers();
    // Only C1 gets the card's full details; Fax prints under the Cell caption and Region under
    // State.
    RUN_OK(GetConnection(),
           QStringLiteral(
               "UPDATE Customers SET Address = '12 Elm St', City = 'Tempe', Region = 'AZ', PostalCode = "
               "'85281', Phone = '480-555-0101', Fax = '480-555-0102', BirthdayReminder = 'March', "
               "CreditCardNumber = '4242', CardholdersName = 'Amy Zeller', CreditCardExpDate = '04/28', "
               "TypePayments = 'Visa' WHERE CustomerID = 'C1'"));
    // Leaves C1 and C2, so the second card shows the captions with nothing after them.
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM Customers WHERE CustomerID IN ('C3', 'C4')"));
    const QStringList expected = QStringList{"Customer Database"} + pageBlockA() +
                                 QStringList{"CustomerID: C1 Customer: Zeller",
                                             "Contact: Amy ContactTitle: Ms.",
                                             "Address: 12 Elm St City: Tempe State: AZ",
                                             "PostalCode: 85281",
                                             "Phone: 480-555-0101 Cell: 480-555-0102",
                                             "Email: amy@example.com",
                                             "Birthday: March",
                                             "CreditCard# 4242 CardHolder Amy Zeller",
                                             "CC ExpDate: 04/28 CreditCard Type: Visa",
                                             "CustomerID: C2 Customer: Adams",
                                             "Contact: Zoe ContactTitle: Dr.",
                                             "Address: City: State:",
                                             "PostalCode:",
                                             "Phone: Cell:",
                                             "Email: zoe@example.com",
                                             "Birthday:",
                                             "CreditCard# CardHolder",
                                             "CC ExpDate: CreditCard Type:"};
    QCOMPARE(printedFrom(QStringLiteral("Label44"), QStringLiteral("Customers Database"),
                         QStringLiteral("DataReportCustomers")),
             expected);
}

void TestMenuLayouts::countSummaries_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lines");
    // No answer is not counted.
    QTest::newRow("heard about us") << "Label19"
                                    << "rptheardabotus"
                                    << "\"Heard About Us\" - Summary Report"
                                    << QStringList{"How You Heard About Us Summary"} + pageBlockA() +
                                           QStringList{"How did you hear about us? Count", "Friend 1",
                                                       "Radio 2", "Grand Total : 3"};
    // Dana referred C1 and C2 and Lee C4; O'Neil's null referral is left out, and the Referral
    // Count heading repeats for each referrer.
    QTest::newRow("referrals") << "Label29"
                               << "DataReportCustomers5"
                               << "Referral Report Count"
                               << QStringList{"Customer Referral Report"} + pageBlockA() +
                                      QStringList{"Referral Count", "Dana 2", "Referral Count", "Lee 1",
                                                  "Count of All Referrals 3"};
}

void TestMenuLayouts::countSummaries() {
    QFETCH(QString, label);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QStringList, lines);
    addCustomers();
    // The entry is clicked without a null check; a missing entry crashes the test.
    menuEntry(label)->click();
    // Shown modeless, beside the menu.
    ReportWindow* report = openReport(name);
    QVERIFY(report);
    QCOMPARE(report->windowTitle(), title);
    QVERIFY(report->definition().maximized);
    // Prints the window already open, rather than one awaited through the prompts as printedFrom
    // does.
    const PrintedReport printed(*report, homeFile(QStringLiteral("count.pdf")));
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QCOMPARE(printed.lines(), lines);
}

void TestMenuLayouts::heardAboutUsNumbersOnlyItsFirstPage() {
    // Ninety answers of their own: more than a page.
    for (int n = 1; n <= 90; ++n)
        addMenuCustomer({QStringLiteral("C%1").arg(n), QStringLiteral("Last"), QStringLiteral("First"),
                         QVariant(), QVariant(), 0, 0,
                         QStringLiteral("Answer %1").arg(n, 2, 10, QLatin1Char('0')), QVariant()});
    menuEntry(QStringLiteral("Label19"))->click();
    ReportWindow* report = openReport(QStringLiteral("rptheardabotus"));
    QVERIFY(report);
    const PrintedReport printed(*report, homeFile(QStringLiteral("heard.pdf")));
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QVERIFY(printed.pageCount() >= 2);
    // Pages are split at form feeds; empty parts are dropped.
    const QStringList pages = printed.text().split(u'\f', Qt::SkipEmptyParts);
    QVERIFY(pages.first().contains(QStringLiteral("Pg#")));
    QVERIFY(pages.first().contains(QStringLiteral("Total Pgs")));
    QVERIFY(pages.first().contains(kLongDate));
    // From the second page on; blank pages are skipped.
    for (qsizetype page = 1; page < pages.size(); ++page) {
        if (pages.at(page).trimmed().isEmpty())
            continue;
        // The headings on every page; the page information and the title on the first alone.
        QVERIFY(pages.at(page).contains(QStringLiteral("How did you hear about us?")));
        QVERIFY(!pages.at(page).contains(QStringLiteral("Pg#")));
        QVERIFY(!pages.at(page).contains(kLongDate));
        QVERIFY(!pages.at(page).contains(QStringLiteral("How You Heard About Us Summary")));
    }
    QVERIFY(pages.last().contains(QStringLiteral("Answer 90")));
    // simplified() joins the spaced text, so the grand total of 90 answers is matched as one
    // string.
    QVERIFY(pages.last().simplified().contains(QStringLiteral("Grand Total : 90")));
}

void TestMenuLayouts::emptyCountSummariesAreRefused_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("heard about us") << "Label19"
                                    << "rptheardabotus";
    QTest::newRow("referrals") << "Label29"
                               << "DataReportCustomers5";
}

void TestMenuLayouts::emptyCountSummariesAreRefused() {
    QFETCH(QString, label);
    QFETCH(QString, name);
    // A customer without either answer counts for neither.
    const QVariant none(QMetaType(QMetaType::QString));
    // Both HeardAboutUs and ReferredBy are null, so neither count summary has a row to show.
    addMenuCustomer({"C1", "Zeller", "Amy", none, none, 1, 0, none, none});
    menuEntry(label)->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("No report will be generated.\r\nNo matching records were found.")});
    // The refusal leaves no report window open under the layout's name.
    QVERIFY(!openReport(name));
}

void TestMenuLayouts::carriedBalances() {
    addCustomers();
    // Zeller carried $12.25 and then -$5.00: $7.25 from 3/2/2026; Adams -$2.50; O'Neil's ticket carried
    // nothing. In all $4.75.
    addTicket("C1", "2026-03-02", money("12.25"));
    addTicket("C1", "2026-03-05", money("-5"));
    addTicket("C2", "2026-02-10", money("-2.50"));
    addTicket("C3", "2026-01-15", QVariant());
    // Each line starts with the caption CustomerID rather than the id; rows run by last name, and
    // Baker, with no ticket, has none.
    const QStringList expected =
        QStringList{"Gift Certificate Carry Over Balances for All Customers"} + pageBlockA() +
        QStringList{"Carry Over Balances", "CustomerID Adams 2/10/2026 -$2.50",
                    "CustomerID O'Neil 1/15/2026 $0.00", "CustomerID Zeller 3/2/2026 $7.25",
                    "Total of All combined Carry Over Balances $4.75"};
    QCOMPARE(printedFrom(QStringLiteral("Label15"), QStringLiteral("Gift Certificate Balances"),
                         QStringLiteral("DTRGiftCertBalances")),
             expected);
}

void TestMenuLayouts::ticketBalancesCountEachLine() {
    addCustomers();
    // Ticket 1 ($12.25 carried) has service lines of two employees, one of them twice; ticket 2 (-$5.00) one
    // line; Adams' ticket no service line. The total counts ticket 1 once per employee: 2 x $12.25 - $5.00.
    const qint64 first = addTicket("C1", "2026-03-02", money("12.25"));
    addServiceLine(first, "Bea");
    addServiceLine(first, "Ann");
    addServiceLine(first, "Ann");
    const qint64 second = addTicket("C1", "2026-03-05", money("-5"));
    addServiceLine(second, "Ann");
    addTicket("C2", "2026-02-10", money("-2.50"));
    // No heading line; within ticket 1, Ann's line comes before Bea's and her two service lines
    // print once. Adams's ticket has no service line and no row. 12.25 + 12.25 - 5.00 = 19.50.
    const QStringList expected =
        pageBlockA() +
        QStringList{
            QStringLiteral("Customer Zeller TicketID %1 Employee Ann Ticket Date 3/2/2026").arg(first),
            QStringLiteral("Customer Zeller TicketID %1 Employee Bea Ticket Date 3/2/2026").arg(first),
            QStringLiteral("Customer Zeller TicketID %1 Employee Ann Ticket Date 3/5/2026").arg(second),
            "Cash Balance Totals $19.50"};
    // The entry lies outside the menu's window; its click still runs it.
    QCOMPARE(printedFrom(QStringLiteral("Label14"), QStringLiteral("DataReport9"),
                         QStringLiteral("DTRPaymentTotals")),
             expected);
}

void TestMenuLayouts::servicesMenu() {
    // By category: the colour (category 1) before the cut (category 2).
    addCategoriesAndVendors();
    // 1060.5 checks that the price prints with a thousands separator, as $1,060.50.
    insertRow(QStringLiteral("INSERT INTO Services (ServiceID, ServiceName, CategoryID, SalesPrice) VALUES "
                             "(1, 'Cut', 2, ?), (2, 'Color', 1, ?)"),
              {money("25"), money("1060.5")});
    // Each service takes three lines, its id printed on two of them.
    const QStringList expected =
        QStringList{"Services Menu"} + pageBlockB() +
        QStringList{"ServiceID 2 Service: Color", "ServiceID: 2 CategoryID: 1", "Service Price: $1,060.50",
                    "ServiceID 1 Service: Cut",   "ServiceID: 1 CategoryID: 2", "Service Price: $25.00"};
    QCOMPARE(printedFrom(QStringLiteral("Label49"), QStringLiteral("Services Menu"),
                         QStringLiteral("DataReportServicesMenu")),
             expected);
}

void TestMenuLayouts::salonSuppliers() {
    // No values are bound; the statement carries them all.
    insertRow(
        QStringLiteral("INSERT INTO Suppliers (SupplierID, CompanyName, Address, City, Region, PostalCode, "
                       "Fax, Phone, ContactName, ContactTitle, Country) VALUES (7, 'Hair Co', '12 Elm St', "
                       "'Tempe', 'AZ', '85281', '480-555-0199', '480-555-0100', 'Dana Lee', 'Owner', "
                       "'USA')"),
        {});
    // The fax prints under Cell and the phone under Phone, in that order; Country does not print.
    const QStringList expected =
        QStringList{"Suppliers from Salon Vendors"} + pageBlockA() +
        QStringList{"SupplierID CompanyName Address City Region Postal Code",
                    "7 Hair Co 12 Elm St Tempe AZ 85281", "Cell Phone ContactName ContactTitle",
                    "480-555-0199 480-555-0100 Dana Lee Owner"};
    QCOMPARE(printedFrom(QStringLiteral("Label31"), QStringLiteral("Salon Suppliers"),
                         QStringLiteral("DTRSuppliersSalon")),
             expected);
}

void TestMenuLayouts::inventoryTotals_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("total");
    // Gross is quantity times wholesale: 10 x $3.50 = $35.00.
    QTest::newRow("every product") << "Label25"
                                   << QStringList{"1 Shine 10 $3.50 $35.00 5", "2 Gel 2 $4.25 $8.50 6",
                                                  "3 Wax 0 $2.00 $0.00 1"}
                                   << "$43.50";
    // Shine, 10 on hand against a level of 5, is left out; Gel and Wax are below theirs.
    QTest::newRow("below their reorder levels")
        << "Label26" << QStringList{"2 Gel 2 $4.25 $8.50 6", "3 Wax 0 $2.00 $0.00 1"} << "$8.50";
}

void TestMenuLayouts::inventoryTotals() {
    QFETCH(QString, label);
    QFETCH(QStringList, rows);
    QFETCH(QString, total);
    addStockList();
    // The same headings and total line for both lists.
    const QStringList expected =
        QStringList{"Report Of Inventory Totals and Reorder Levels ( wholesale)", "Date: " + kLongDate,
                    "Page: 1 Reorder",
                    "Product ID Product Name Quantity Wholesale Price Gross Totals Level"} +
        rows + QStringList{"Gross Inventory (wholesale) Totals = " + total};
    QCOMPARE(printedFrom(label, QStringLiteral("DataReport9"), QStringLiteral("DataReport9")), expected);
}

void TestMenuLayouts::markups() {
    addStockList();
    // Markups $8.00 - $3.50 = $4.50, $4.00 - $4.25 = -$0.25 and $5.00 - $2.00 = $3.00; projected over the
    // stock $45.00, -$0.50 and $0.00.
    const QStringList lines =
        printedFrom(QStringLiteral("Label22"), QStringLiteral("Wholesale and Retail Markup Report"),
                    QStringLiteral("DTRProductsNet"));
    const QStringList expectedStart =
        QStringList{"Wholesale and Retail Product Markups",
                    "* Projected net profit is based on current quantities in stock"} +
        pageBlockC();
    // Title, footnote and the two lines of pageBlockC.
    QCOMPARE(lines.mid(0, 4), expectedStart);
    // Each row starts with ProductID, CategoryID and SupplierID, and the projection is markup
    // times quantity.
    QCOMPARE(lines.mid(lines.size() - 3),
             (QStringList{"1 4 1 Shine 10 $3.50 $4.50 $8.00 $45.00", "2 4 1 Gel 2 $4.25 -$0.25 $4.00 -$0.50",
                          "3 4 1 Wax 0 $2.00 $3.00 $5.00 $0.00"}));
    // The headings between, in their two lines.
    const QString headings = lines.mid(4, lines.size() - 7).join(u' ');
    for (const char* heading :
         {"ProductID", "CategoryID", "SupplierID", "ProductName", "Current", "Quantity", "Wholesale", "Price",
          "Markup", "Retail Price", "*", "Projected", "Net Profit"})
        QVERIFY2(headings.contains(QString::fromLatin1(heading)), heading);
}

void TestMenuLayouts::productCards() {
    addCategoriesAndVendors();
    // WholesalePrice prints as Backbar Price and WholesaleAmount as WholeSale Price;
    // StartingQuantity is the stock in hand and UnitsInStock the original units.
    insertRow(
        QStringLiteral("INSERT INTO Products (ProductID, ProductIDScan, ProductName, SupplierID, CategoryID, "
                       "QuantityPerUnit, UnitsInStock, StartingQuantity, UnitPrice, UnitsOnOrder, "
                       "Discontinued, SalesPrice, WholesalePrice, ReorderLevel, WholesaleAmount) VALUES "
                       "(5, '0123456', 'Shine', 2, 4, 12, 24, 10, ?, 6, 0, ?, ?, 3, ?)"),
        {money("3"), money("8"), money("4.50"), money("3.50")});
    const QStringList expected = QStringList{"Products Report"} + pageBlockB() +
                                 QStringList{"ProductID / Barcode: 5 0123456 Product: Shine",
                                             "SupplierID: 2 CategoryID: 4",
                                             "QuantityPerUnit: 12 Original Units: 24",
                                             "Quantity In Stock: 10 UnitPrice: $3.00",
                                             "UnitsOnOrder: 6 Discontinued: No",
                                             "SalesPrice: $8.00 Backbar Price: $4.50",
                                             "ReorderLevel: 3 WholeSale Price: $3.50"};
    QCOMPARE(printedFrom(QStringLiteral("Label5"), QStringLiteral("Products Report"),
                         QStringLiteral("DataReport3")),
             expected);
}

void TestMenuLayouts::wholeTableListsOpenOnTheirFirstPage_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("first"); // on the first page
    QTest::addColumn<QString>("last");  // on the last page, before the total where there is one
    QTest::addColumn<int>("lines");     // the lines naming a customer, each once
    // Customer C0001 is named Last3000 and C3000 Last0001: by customer ID and by last name read in opposite
    // orders; every other customer is active, C3000 (Last0001) among them.
    QTest::newRow("e-mail list") << "Label21"
                                 << "Last3000 First c1@example.com"
                                 << "Last0001 First c3000@example.com" << 3000;
    QTest::newRow("customer cards") << "Label44"
                                    << "CustomerID: C0001 Customer: Last3000"
                                    << "CustomerID: C3000 Customer: Last0001" << 3000;
    // Every customer solicits, so all 3000 print, by last name.
    QTest::newRow("solicit only") << "Label12"
                                  << "Customer: Mr. First Last0001 Solicit: Yes"
                                  << "Customer: Mr. First Last3000 Solicit: Yes" << 3000;
    // Active falls to even ids, whose last names are the odd numbers Last0001 to Last2999: 1500
    // lines.
    QTest::newRow("active only") << "Label9"
                                 << "Customer: Mr. First Last0001 Active: Yes"
                                 << "Customer: Mr. First Last2999 Active: Yes" << 1500;
    // C0001, named Last3000, has the odd id and so prints Active: No.
    QTest::newRow("active and solicit") << "Label13"
                                        << "Customer: Mr. First Last0001 Active: Yes"
                                        << "Customer: Mr. First Last3000 Active: No" << 3000;
    // Ticket n is customer C(n)'s, carrying $1.00, with a line of Ann's and one without an employee: its two
    // report lines, the one without first.
    QTest::newRow("tickets by employee")
        << "Label14"
        << "Customer Last3000 TicketID 1 Employee Ticket Date 3/2/2026"
        << "Customer Last1501 TicketID 1500 Employee Ann Ticket Date 3/2/2026" << 3000;
}

// The lists over every customer or every ticket open on their first page while the rest is still to be read,
// and print every row in order to the last page, each page read again from where it starts.
void TestMenuLayouts::wholeTableListsOpenOnTheirFirstPage() {
    QFETCH(QString, label);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, lines);
    // Ids padded to four digits sort as their numbers, and the last names count down from Last3000
    // as the ids count up.
    RUN_OK(
        GetConnection(),
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                       "INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Email, "
                       "Active, Solicit) SELECT printf('C%04d', i), printf('Last%04d', 3001 - i), 'First', "
                       "'Mr.', 'c' || i || '@example.com', (i + 1) % 2, 1 FROM n"));
    // Ticket ids are given, so ticket n is customer n's, each carrying the bound $1.00.
    RUN_OK(GetConnection(),
           QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) "
                          "INSERT INTO Orders (TicketID, CustomerID, OrderDate, CashBalance) "
                          "SELECT i, printf('C%04d', i), '2026-03-02', ? FROM n"),
           {money("1")});
    // Two detail lines per ticket, Ann's and one with a null employee, make 3000 lines.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO OrderDetails2 (TicketID, EmployeeID, ServiceName) "
                                           "SELECT TicketID, 'Ann', 'Cut' FROM Orders UNION ALL "
                                           "SELECT TicketID, NULL, 'Wash' FROM Orders"));
    bool openedEarly = false;
    QStringList pages;
    // The report runs modal here; the callback gets the window while it is shown, and accepting
    // closes it.
    prompts().answerDialog([&](QDialog& dialog) {
        if (auto* window = qobject_cast<ReportWindow*>(&dialog)) {
            // Read before printing, which needs every page, so it records whether the first page
            // was ready while the rest was not yet laid out.
            openedEarly = window->pagesReady() >= 1 && !window->laidOut();
            const PrintedReport printed(*window, homeFile(QStringLiteral("whole.pdf")));
            if (printed.printed())
                pages = printed.text().split(u'\f', Qt::SkipEmptyParts);
        }
        return int(QDialog::Accepted);
    });
    QPushButton* entry = menuEntry(label);
    QVERIFY(entry);
    entry->click();
    QVERIFY(openedEarly);
    // More than ten pages, so rows cross many page starts.
    QVERIFY2(pages.size() > 10, qPrintable(QString::number(pages.size())));
    QVERIFY2(pages.first().simplified().contains(first), qPrintable(pages.first()));
    QVERIFY2(pages.last().simplified().contains(last), qPrintable(pages.last()));
    // No row lost or read twice where a page starts, a ticket's line without an employee among them.
    QCOMPARE(pages.join(u' ').count(QRegularExpression(QStringLiteral("Last\\d{4}"))), lines);
    if (label == QLatin1String("Label14")) {
        // 3,000 lines of $1.00 each, every ticket counted on both of its lines.
        QVERIFY2(pages.last().simplified().contains(QStringLiteral("Cash Balance Totals $3,000.00")),
                 qPrintable(pages.last()));
    }
}

BRAIDMERE_TEST(TestMenuLayouts)
#include "TestMenuLayouts.moc"
