// The saved queries over the ticket lines and the employee histories' join, made again at a start that
// needs them.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "data/SavedQueries.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Listed in the order views() returns them, sorted without case: "SelOrderDetails" comes before
// "SelOrderDetails2" because it is a prefix of it, and "SelOrderDetails2" comes before
// "SelOrderDetailTot" because, after the shared "SelOrderDetail", 's' sorts before 't'.
const QStringList kSavedQueryNames = {"EmployeeHistory", "SelOrderDetails", "SelOrderDetails2",
                                      "SelOrderDetailTot"};

} // namespace

// Each slot runs on a database that setUp has just made, so one slot's dropped views or tables
// never reach the next.
class TestSavedQueries : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void queriesHaveTheirColumns_data();
    void queriesHaveTheirColumns();
    void everyLineCountsEvenWhenTwoAreAlike();
    void employeeHistoryJoinsCustomersTicketsAndLines();
    void everyStartRebuildsThem();
    void aStartThatChangesNothingKeepsThem();
    void aQueryThatCannotBeMadeIsReported();

private:
    void setUp() override;
    QStringList views() const;
};

// A failed fresh start stops the slot at once and reports the Result's error text, so no later
// check runs against a half-made file.
void TestSavedQueries::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
}

// Reads every view in the file from sqlite_master, sorted without case, so the list can be
// compared directly with kSavedQueryNames.
QStringList TestSavedQueries::views() const {
    return column(
        GetConnection(),
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view' ORDER BY name COLLATE NOCASE"));
}

// Each row pairs a query name with its exact, ordered column list. SelOrderDetailTot expects the
// product-line names because service lines appear under them, and the lower-case row checks that a
// query is found whatever case its name is given in.
void TestSavedQueries::queriesHaveTheirColumns_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("columns");
    const QStringList productLines = {"TicketID",     "ProductName",   "SalesPrice", "WholesalePrice",
                                      "Od_Qun",       "EmployeeID",    "Discount",   "StateSalesTax",
                                      "CitySalesTax", "CountySalesTax"};
    QTest::newRow("product lines") << "SelOrderDetails" << productLines;
    QTest::newRow("service lines") << "SelOrderDetails2"
                                   << QStringList({"TicketID", "ServiceName", "Od2_SP", "WholesalePrice",
                                                   "Od2_Qun", "Od2_EmpID", "Discount", "StateSalesTax",
                                                   "CitySalesTax", "CountySalesTax"});
    QTest::newRow("all lines") << "SelOrderDetailTot" << productLines;
    QTest::newRow("names without case") << "selorderdetailtot" << productLines;
    QTest::newRow("every customer's lines") << "EmployeeHistory"
                                            << QStringList({"CustomerID",
                                                            "CompanyName",
                                                            "ContactTitle",
                                                            "ContactName",
                                                            "Address",
                                                            "City",
                                                            "Region",
                                                            "PostalCode",
                                                            "Country",
                                                            "Phone",
                                                            "BirthdayReminder",
                                                            "CreditCardNumber",
                                                            "Email",
                                                            "TicketID",
                                                            "ProductName",
                                                            "SalesPrice",
                                                            "WholesalePrice",
                                                            "Od_Qun",
                                                            "EmployeeID",
                                                            "Discount",
                                                            "StateSalesTax",
                                                            "CitySalesTax",
                                                            "CountySalesTax",
                                                            "OrderDate",
                                                            "Cash",
                                                            "Check",
                                                            "CreditCard",
                                                            "DebitCard",
                                                            "PaymentGiftCertificate"});
}

// QCOMPARE on the lists checks the column order as well as the names.
void TestSavedQueries::queriesHaveTheirColumns() {
    QFETCH(QString, query);
    QFETCH(QStringList, columns);
    QCOMPARE(columnNames(GetConnection(), query), columns);
}

// The combined query must keep duplicate rows. A set union would merge the two identical Trim
// lines into one, so the count would drop to 2 and the total to 550000.
void TestSavedQueries::everyLineCountsEvenWhenTwoAreAlike() {
    QSqlDatabase db = GetConnection();
    // Ticket 1: two identical service lines and a product line; ticket 2 a product line.
    RUN_OK(db, QStringLiteral(
                   "INSERT INTO OrderDetails2 (TicketID, ServiceName, SalesPrice, Quantity, EmployeeID, "
                   "Discount) VALUES (1, 'Trim', 300000, 1, 'Lee', 0), (1, 'Trim', 300000, 1, 'Lee', 0)"));
    RUN_OK(db, QStringLiteral(
                   "INSERT INTO OrderDetails (TicketID, ProductName, SalesPrice, Quantity, EmployeeID) "
                   "VALUES (1, 'Gel', 125000, 2, 'Lee'), (2, 'Dye', 90000, 1, 'Kim')"));
    // Ticket 1 has two Trim lines and one Gel line, giving 3; ticket 2's Dye line is filtered out
    // by the WHERE.
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM SelOrderDetailTot WHERE TicketID = 1")).toInt(),
             3);
    // The product and service quantities both come through as Od_Qun: 300000×1 + 300000×1 +
    // 125000×2 = 850000.
    QCOMPARE(scalar(db, QStringLiteral(
                            "SELECT sum(SalesPrice * Od_Qun) FROM SelOrderDetailTot WHERE TicketID = 1"))
                 .toLongLong(),
             850000LL);
    // A service line shows under the product lines' names.
    QCOMPARE(column(db, QStringLiteral("SELECT ProductName || ':' || SalesPrice || ':' || EmployeeID FROM "
                                       "SelOrderDetailTot WHERE TicketID = 1 ORDER BY ProductName")),
             QStringList({"Gel:125000:Lee", "Trim:300000:Lee", "Trim:300000:Lee"}));
}

// Every customer appears, whether or not they have tickets, and every ticket appears, whether or
// not it has lines. Where nothing matches, the line columns come back NULL.
void TestSavedQueries::employeeHistoryJoinsCustomersTicketsAndLines() {
    QSqlDatabase db = GetConnection();
    // Ann: a ticket with a product and a service line, and a ticket without lines, whose line columns
    // (its ticket number among them) are empty. Bob: no ticket.
    RUN_OK(db, QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES ('ANN', 'Adams'), "
                              "('BOB', 'Brown')"));
    RUN_OK(db, QStringLiteral("INSERT INTO Orders (TicketID, CustomerID, OrderDate, Cash) VALUES "
                              "(1, 'ANN', '2026-03-01', 'Cash'), (2, 'ANN', '2026-03-02', NULL)"));
    RUN_OK(db, QStringLiteral("INSERT INTO OrderDetails (TicketID, ProductName, SalesPrice, Quantity, "
                              "EmployeeID, StateSalesTax) VALUES (1, 'Gel', 125000, 2, 'Lee', 5)"));
    RUN_OK(db, QStringLiteral("INSERT INTO OrderDetails2 (TicketID, ServiceName, SalesPrice, Quantity, "
                              "EmployeeID, CountySalesTax) VALUES (1, 'Trim', 300000, 1, 'Kim', 1.5)"));
    // ifnull turns each NULL into '-' so missing values show in the string. NULL TicketID sorts
    // first, which puts Ann's lineless ticket ahead of ticket 1. StateSalesTax 5 reads back as
    // "5.0", so it is stored as a real.
    QCOMPARE(column(db, QStringLiteral("SELECT CustomerID || ':' || ifnull(TicketID, '-') || ':' || "
                                       "ifnull(ProductName, '-') || ':' || ifnull(EmployeeID, '-') || ':' || "
                                       "ifnull(StateSalesTax, '-') || ':' || ifnull(CountySalesTax, '-') || "
                                       "':' || ifnull(Cash, '-') || ':' || ifnull(OrderDate, '-') "
                                       "FROM EmployeeHistory ORDER BY CustomerID, TicketID, ProductName")),
             QStringList({"ANN:-:-:-:-:-:-:2026-03-02", "ANN:1:Gel:Lee:5.0:-:Cash:2026-03-01",
                          "ANN:1:Trim:Kim:-:1.5:Cash:2026-03-01", "BOB:-:-:-:-:-:-:-"}));
}

// Two saved queries are replaced with narrow one-column versions. A call that does not rebuild
// must leave them alone, and a full start must restore all four.
void TestSavedQueries::everyStartRebuildsThem() {
    QSqlDatabase db = GetConnection();
    // An EmployeeHistory made without the tax columns, and an old text of a line query.
    RUN_OK(db, QStringLiteral("DROP VIEW EmployeeHistory"));
    RUN_OK(db, QStringLiteral("CREATE VIEW EmployeeHistory AS SELECT CustomerID FROM Customers"));
    RUN_OK(db, QStringLiteral("DROP VIEW SelOrderDetails"));
    RUN_OK(db, QStringLiteral("CREATE VIEW SelOrderDetails AS SELECT TicketID FROM OrderDetails"));
    // Without the rebuild flag an existing query counts as made and keeps its text.
    QVERIFY(CreateSavedQueries(false).ok());
    QCOMPARE(columnNames(db, QStringLiteral("SelOrderDetails")), QStringList{"TicketID"});

    // The start reopens the connections, so the handle is fetched again afterwards; the old one
    // belonged to a closed connection.
    CloseConnections();
    QVERIFY(StartDatabase().ok());
    db = GetConnection();
    QCOMPARE(views(), kSavedQueryNames);
    // 10 matches the product-line column list in queriesHaveTheirColumns_data, showing that the
    // full text was restored.
    QCOMPARE(columnNames(db, QStringLiteral("SelOrderDetails")).size(), 10);
    const QStringList history = columnNames(db, QStringLiteral("EmployeeHistory"));
    for (const char* tax : {"StateSalesTax", "CitySalesTax", "CountySalesTax"})
        QVERIFY2(history.contains(QString::fromLatin1(tax)), tax);
    // No prompt was shown, so the rebuild hit no error.
    QVERIFY(prompts().shown().isEmpty());
}

// SQLite raises schema_version on every schema change. An equal value before and after the start
// shows nothing was dropped or re-created.
void TestSavedQueries::aStartThatChangesNothingKeepsThem() {
    // Dropping and making the queries changes the schema, which SQLite counts; a start on a file whose
    // tables and queries are as the program makes them leaves it alone.
    const QString version = QStringLiteral("PRAGMA schema_version");
    const int before = scalar(GetConnection(), version).toInt();
    CloseConnections();
    QVERIFY(StartDatabase().ok());
    QCOMPARE(scalar(GetConnection(), version).toInt(), before);
    QCOMPARE(views(), kSavedQueryNames);
    // value() is true only while the stored queries match what the program makes. The drop below
    // makes it false.
    QVERIFY(SavedQueriesCurrent(GetConnection()).value());
    // A query missing is made again at the next start.
    RUN_OK(GetConnection(), QStringLiteral("DROP VIEW SelOrderDetailTot"));
    QVERIFY(!SavedQueriesCurrent(GetConnection()).value());
    CloseConnections();
    QVERIFY(StartDatabase().ok());
    QCOMPARE(views(), kSavedQueryNames);
    QVERIFY(prompts().shown().isEmpty());
}

// Dropping OrderDetails2 makes every query that reads it fail to build. The start still succeeds
// but shows one warning holding SQLite's error number and message.
void TestSavedQueries::aQueryThatCannotBeMadeIsReported() {
    RUN_OK(GetConnection(), QStringLiteral("DROP TABLE OrderDetails2"));
    CloseConnections();
    const Result<void> started = StartDatabase();
    QVERIFY(started.ok()); // the start goes on
    QCOMPARE(prompts().shown().size(), 1);
    const auto& box = prompts().shown().first();
    // The text is compared exactly, including its line breaks and the "Erro No:" label, so any
    // change to the message must be made here as well.
    QCOMPARE(box.text,
             QStringLiteral("An unexpected error occurred while creating required queries in database\n"
                            "Erro No:1\nDescription:no such table: main.OrderDetails2"));
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, PromptIcon::Warning);
    QCOMPARE(box.buttons, PromptButtons(PromptButton::Ok));
    // The queries before the failing one stay; those after it are not made.
    QCOMPARE(views(), QStringList{"SelOrderDetails"});
    // A failed rebuild leaves the connection open for the rest of the program.
    QVERIFY(GetConnection().isOpen());
}

BRAIDMERE_TEST(TestSavedQueries)

#include "TestSavedQueries.moc"
