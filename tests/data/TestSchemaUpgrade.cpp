// The upgrade that every start runs: a file shaped like a delivered one (base tables only, older rows)
// gets the full schema and its back-fills once, and a second start changes nothing.
#include "core/AppContext.h"
#include "core/PasswordHash.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "support/TestCase.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <limits>

using namespace braidmere;
using namespace braidmere::test;

class TestSchemaUpgrade : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void deliveredFileIsUpgradedOnceAndForAll();
    void checkNumbersLinkOnlyWhenTheyAreNumbers_data();
    void checkNumbersLinkOnlyWhenTheyAreNumbers();
    void failedBackFillRollsBackItsColumnAndIsRetried();
    void failedStepIsSaidAtStart();
    void existingUsersTableGetsNoSecondAccount();
    void removedTablesAndColumnsComeBack();
    void keyCopiesFollowEveryRow();
    void paychecksGainTheirKeyCopy();
    void addressBookKnowsItsCopiedSuppliers();
    void birthMonthListsWalkIndexesHoldingTheMonth_data();
    void birthMonthListsWalkIndexesHoldingTheMonth();
    void timeSortsGainTheirIndexes();
    void ledgerTotalsGainTheirGuardAndPayablesTheirBalance();
    void rangeReportsReadTheirIndexesAlone_data();
    void rangeReportsReadTheirIndexesAlone();
    void startOnAnUpgradedFileIsQuick();
    void startTrustsTheFilesMarkAlone_data();
    void startTrustsTheFilesMarkAlone();
    void upgradeGrowsWithTheFile();

private:
    // Base tables only, as the program was delivered, with its unique index on the ledger's PaymentID.
    void makeDeliveredFile(const std::function<void(QSqlDatabase)>& fill = {});
    // A delivered file that has been used for a while: ledger rows, and a tenth as many checks,
    // paychecks and payables posted among them, with ticket lines. Upgrades it and checks the links.
    void upgradeUsedFile(int ledgerRows, qint64& milliseconds);
    void start();
};

void TestSchemaUpgrade::makeDeliveredFile(const std::function<void(QSqlDatabase)>& fill) {
    QVERIFY(OpenConnections().ok());
    QSqlDatabase db = GetConnection();
    const Result<void> created = CreateBaseTables(db);
    QVERIFY2(created.ok(), qPrintable(created.error()));
    RUN_OK(db, QStringLiteral("CREATE UNIQUE INDEX PaymentID ON BusinessLedger (PaymentID)"));
    if (fill)
        fill(db);
    CloseConnections();
}

void TestSchemaUpgrade::start() {
    const Result<void> started = StartDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
}

void TestSchemaUpgrade::deliveredFileIsUpgradedOnceAndForAll() {
    app().settings().setValue(keys::DefaultPassword, QStringLiteral("Tr1m&Dye"));
    makeDeliveredFile([](QSqlDatabase db) {
        const QStringList fill = {
            "INSERT INTO Customers (CustomerID, CompanyName, Phone) VALUES ('C1', 'Smith', NULL), "
            "('C2', 'Lee', '(480) 555-0199 ext. 2'), ('C3', 'Kim', 'none'), ('C4', 'Ray', '')",
            "INSERT INTO Categories (CategoryID, CategoryName) VALUES (1, 'Color'), (2, 'Hair Care Products "
            "Long')",
            "INSERT INTO ServiceCategory (CategoryID, CategoryName) VALUES (1, 'Cuts')",
            "INSERT INTO Suppliers (SupplierID, CompanyName) VALUES (1, 'Acme')",
            "INSERT INTO SuppliersS (SupplierID, CompanyName) VALUES (1, 'Salon')",
            "INSERT INTO Products (ProductID, CategoryID, SupplierID, ProductName) VALUES "
            "(10, 1, 1, 'Dye'), (11, 2, 1, 'Gel'), (12, NULL, 1, 'Loose')",
            "INSERT INTO Services (ServiceID, CategoryID, SupplierID, ServiceName) VALUES (20, 1, 1, 'Trim')",
            "INSERT INTO OrderDetails (OrderDetailID, TicketID, ProductID) VALUES (1, 1, 10), (2, 1, 11), "
            "(3, 1, 12), (4, 1, 99)",
            "INSERT INTO OrderDetails2 (OrderDetail2ID, TicketID, ServiceID) VALUES (1, 1, 20), (2, 1, 77)",
            "INSERT INTO AccountType (AccountTypeID, AccountType) VALUES (1, 'Rent'), (5, 'Checks'), "
            "(6, 'Payroll'), (7, 'Payables')",
            "INSERT INTO BusinessLedger (AccountID, PaymentID, TransactionID, AccountType) VALUES "
            "(1, 100, 1, 'Rent'), (2, 7, 5, 'Checks'), (3, 8, 6, 'Payroll'), (4, 9, NULL, 'Supplies'), "
            "(5, 10, NULL, 'SUPPLIES'), (6, 11, NULL, NULL), (7, 12, 55, 'Sales - Color'), "
            "(8, 13, 7, 'Payables'), (9, 14, 3, 'rent')",
            "INSERT INTO Echeck (AccountNumber, \"Check\") VALUES ('7', '1001'), ('abc', '1002'), ('40000', "
            "'1003')",
            "INSERT INTO Payroll (PayrollID, LastName) VALUES (8, 'Lee'), (50, 'Kim')",
            "INSERT INTO Supplier (BusinessID, Name) VALUES (13, 'Wella'), (14, 'Redken')",
            "INSERT INTO Employees (EmployeeID, EmployeeID1, LastName) VALUES (1, NULL, 'Ames'), "
            "(2, '', 'Boyd'), (12, '12', 'Cole'), (3, 'x', 'Dale')",
        };
        for (const QString& sql : fill)
            RUN_OK(db, sql);
    });

    start();
    QSqlDatabase db = GetConnection();
    // The full schema: every column of every table.
    for (const schema::Table& table : schema::tables()) {
        QStringList expected;
        for (const schema::Column& c : table.columns)
            expected << QString::fromLatin1(c.name);
        QCOMPARE(columnNames(db, QString::fromLatin1(table.name)), expected);
    }
    // Account types: "credit", the old ones numbered by their key; one new type per ledger name the
    // chart lacked (names compare without case), none for a row without a name, and no number for those.
    QCOMPARE(column(db, QStringLiteral("SELECT AccountType || ':' || creditdebit || ':' || "
                                       "ifnull(accountnumber = AccountTypeID, '-') FROM AccountType "
                                       "ORDER BY AccountTypeID")),
             QStringList({"Rent:credit:1", "Checks:credit:1", "Payroll:credit:1", "Payables:credit:1",
                          "Supplies:credit:-", "Sales - Color:credit:-"}));
    const int supplies =
        scalar(db, QStringLiteral("SELECT AccountTypeID FROM AccountType WHERE AccountType = "
                                  "'Supplies'"))
            .toInt();
    const int sales = scalar(db, QStringLiteral("SELECT AccountTypeID FROM AccountType WHERE AccountType = "
                                                "'Sales - Color'"))
                          .toInt();
    const QStringList n = {QString::number(supplies), QString::number(sales)};
    QCOMPARE(
        column(db, QStringLiteral("SELECT ifnull(AccountTypeID, '-') || ':' || ifnull(accountnumber, '-') || "
                                  "':' || creditdebit || ':' || ifnull(TicketID, '-') FROM BusinessLedger "
                                  "ORDER BY AccountID")),
        QStringList({"1:1:credit:-", "5:5:credit:-", "6:6:credit:-", n[0] + ':' + n[0] + ":credit:-",
                     n[0] + ':' + n[0] + ":credit:-", "-:-:credit:-", n[1] + ':' + n[1] + ":credit:55",
                     "7:7:credit:-", "1:1:credit:-"}));
    // Entries may now share a payment number.
    RUN_OK(db, QStringLiteral("INSERT INTO BusinessLedger (PaymentID) VALUES (7)"));
    // Old lines get their item's category key and whole name; lines whose item or category is gone get none.
    QCOMPARE(column(db, QStringLiteral("SELECT ifnull(CategoryID, '-') || ':' || ifnull(CategoryName, '-') "
                                       "FROM OrderDetails ORDER BY OrderDetailID")),
             QStringList({"1:Color", "2:Hair Care Products Long", "-:-", "-:-"}));
    QCOMPARE(column(db, QStringLiteral("SELECT ifnull(CategoryID, '-') || ':' || ifnull(CategoryName, '-') "
                                       "FROM OrderDetails2 ORDER BY OrderDetail2ID")),
             QStringList({"1:Cuts", "-:-"}));
    // Checks, paychecks and payables point at the ledger row they were posted as.
    QCOMPARE(column(db, QStringLiteral("SELECT ledgerid FROM Echeck ORDER BY RowKey")),
             QStringList({"2", "<null>", "<null>"}));
    QCOMPARE(column(db, QStringLiteral("SELECT ledgerid FROM Payroll ORDER BY PayrollID")),
             QStringList({"3", "<null>"}));
    QCOMPARE(column(db, QStringLiteral("SELECT ledgerid FROM Supplier ORDER BY BusinessID")),
             QStringList({"8", "<null>"}));
    // One manager account, its password the configured default, hashed.
    QCOMPARE(column(db, QStringLiteral("SELECT Username FROM Users")), QStringList{"vexil"});
    const QString stored = scalar(db, QStringLiteral("SELECT Passwd FROM Users")).toString();
    QVERIFY(PasswordHash::verify(QStringLiteral("Tr1m&Dye"), stored));
    QVERIFY(!stored.contains(QStringLiteral("Tr1m")));
    QVERIFY(!run(db, QStringLiteral("INSERT INTO Users (Username) VALUES ('VEXIL')")).isEmpty());
    // Phones gain their digits, forwards and backwards; a phone without digits has none.
    QCOMPARE(
        column(db, QStringLiteral("SELECT ifnull(PhoneDigits, '-') || ':' || ifnull(PhoneDigitsReversed, "
                                  "'-') FROM Customers ORDER BY CustomerID")),
        QStringList({"-:-", "48055501992:29910555084", "-:-", "-:-"}));
    // The trigram index over the digits holds the older rows: digits from the middle of a number find it.
    const QString byGrams =
        QStringLiteral("SELECT CustomerID FROM Customers WHERE rowid IN (SELECT rowid FROM PhoneDigitGrams "
                       "WHERE PhoneDigitGrams MATCH ?) ORDER BY CustomerID");
    QCOMPARE(column(db, byGrams, {QStringLiteral("\"5550\"")}), QStringList{"C2"});
    QCOMPARE(column(db, byGrams, {QStringLiteral("\"0199\"")}), QStringList{"C2"});
    QCOMPARE(column(db, byGrams, {QStringLiteral("\"5551\"")}), QStringList());
    // The older items' names and bar codes are found from the middle too.
    QCOMPARE(column(db, QStringLiteral("SELECT ProductID FROM Products WHERE rowid IN (SELECT rowid FROM "
                                       "ProductNameGrams WHERE ProductNameGrams MATCH '\"oos\"')")),
             QStringList{"12"});
    QCOMPARE(column(db, QStringLiteral("SELECT ServiceID FROM Services WHERE rowid IN (SELECT rowid FROM "
                                       "ServiceNameGrams WHERE ServiceNameGrams MATCH '\"RIM\"')")),
             QStringList{"20"});
    // Every employee is found by ID: the key's copy filled where it was missing or stale.
    QCOMPARE(column(db, QStringLiteral("SELECT EmployeeID1 FROM Employees ORDER BY EmployeeID")),
             QStringList({"1", "2", "3", "12"}));
    // The delete refusal's look-ups and the rent periods by last name read an index.
    QCOMPARE(
        column(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name IN "
                                  "('idx_Payroll_EmployeeID', 'idx_EmpSchedule_EmployeeID', "
                                  "'idx_BoothRental1_LastName') ORDER BY name")),
        QStringList({"idx_BoothRental1_LastName", "idx_EmpSchedule_EmployeeID", "idx_Payroll_EmployeeID"}));
    // An employee's tickets of a month (the tips by employee) are read by employee and date.
    QSqlQuery tips(db);
    QVERIFY(tips.exec(
        QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM Orders WHERE EmployeeID1 = 'Lee' AND "
                       "OrderDate >= '2026-03-01' AND OrderDate < '2026-04-01' ORDER BY OrderDate")));
    QString tipsPlan;
    while (tips.next())
        tipsPlan += tips.value(3).toString() + u';';
    QVERIFY2(
        tipsPlan.contains(u"USING INDEX idx_Orders_EmployeeID1_OrderDate (EmployeeID1=? AND OrderDate>? AND "
                          "OrderDate<?)"),
        qPrintable(tipsPlan));
    // A deleted ledger row's check, paycheck or payable is found by the row's key, not by reading them all.
    for (const char* table : {"Echeck", "Payroll", "Supplier"}) {
        QSqlQuery clearing(db);
        QVERIFY(
            clearing.exec(QStringLiteral("EXPLAIN QUERY PLAN UPDATE %1 SET ledgerid = 0 WHERE ledgerid = 8")
                              .arg(QLatin1String(table))));
        QString plan;
        while (clearing.next())
            plan += clearing.value(3).toString() + u';';
        QVERIFY2(plan.contains(
                     QStringLiteral("USING INDEX idx_%1_ledgerid (ledgerid=?)").arg(QLatin1String(table))),
                 qPrintable(plan));
    }
    // Older customers read as not active rather than empty.
    QCOMPARE(scalar(db, QStringLiteral("SELECT Active FROM Customers")).toInt(), 0);
    RUN_OK(db, QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID = 10"));

    // The second start: nothing to do, nothing changed.
    const QStringList schemaAfterFirst = schemaText(db);
    const QStringList dataAfterFirst = dataDump(db);
    CloseConnections();
    start();
    QCOMPARE(schemaText(GetConnection()), schemaAfterFirst);
    QCOMPARE(dataDump(GetConnection()), dataAfterFirst);
    const UpgradeOutcome again = UpgradeSchema(GetConnection());
    QCOMPARE(again.applied, QStringList());
    QCOMPARE(again.failed, QStringList());
}

void TestSchemaUpgrade::checkNumbersLinkOnlyWhenTheyAreNumbers_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("ledgerRow"); // 0: none
    QTest::newRow("number") << "7" << 1;
    QTest::newRow("blanks around") << " 7 " << 1;
    QTest::newRow("leading zeros") << "007" << 1;
    QTest::newRow("half rounds to even, down") << "12.5" << 2;
    QTest::newRow("half rounds to even, up") << "13.5" << 3;
    QTest::newRow("below half") << "12.4" << 2;
    QTest::newRow("negative") << "-3" << 4;
    QTest::newRow("largest") << "32767" << 5;
    QTest::newRow("smallest") << "-32768" << 6;
    QTest::newRow("zero") << "0" << 7;
    QTest::newRow("too large") << "32768" << 0;
    QTest::newRow("too small") << "-32769" << 0;
    QTest::newRow("far too large") << "123456789012" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("letters after digits") << "7a" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no such payment") << "99" << 0;
}

void TestSchemaUpgrade::checkNumbersLinkOnlyWhenTheyAreNumbers() {
    QFETCH(QString, number);
    QFETCH(int, ledgerRow);
    makeDeliveredFile([&](QSqlDatabase db) {
        RUN_OK(db,
               QStringLiteral("INSERT INTO BusinessLedger (AccountID, PaymentID, AccountType) VALUES "
                              "(1, 7, 'Checks'), (2, 12, 'Checks'), (3, 14, 'Checks'), (4, -3, 'Checks'), "
                              "(5, 32767, 'Checks'), (6, -32768, 'Checks'), (7, 0, 'Checks')"));
        RUN_OK(db, QStringLiteral("INSERT INTO Echeck (AccountNumber) VALUES (?)"), {number});
        // A good check beside it is linked whatever this one holds.
        RUN_OK(db, QStringLiteral("INSERT INTO Echeck (AccountNumber) VALUES ('14')"));
    });
    start();
    QCOMPARE(
        column(GetConnection(), QStringLiteral("SELECT ifnull(ledgerid, 0) FROM Echeck ORDER BY RowKey")),
        QStringList({QString::number(ledgerRow), "3"}));
}

void TestSchemaUpgrade::failedBackFillRollsBackItsColumnAndIsRetried() {
    makeDeliveredFile([](QSqlDatabase db) {
        RUN_OK(db, QStringLiteral("INSERT INTO AccountType (AccountTypeID, AccountType) VALUES (3, 'Rent')"));
        RUN_OK(db, QStringLiteral("INSERT INTO BusinessLedger (AccountID, AccountType) VALUES (1, 'Rent')"));
        // Something that makes the account types' back-fills fail at this start.
        RUN_OK(db, QStringLiteral("CREATE TRIGGER blocked BEFORE UPDATE ON AccountType "
                                  "BEGIN SELECT RAISE(ABORT, 'blocked'); END"));
    });
    QVERIFY(OpenConnections().ok());
    UpgradeOutcome first = UpgradeSchema(GetConnection());
    QCOMPARE(first.failed.size(), 3);
    QVERIFY(first.failed.at(0).startsWith(QStringLiteral("24.1: ")));
    QVERIFY(first.failed.at(0).contains(QStringLiteral("blocked")));
    QVERIFY(first.failed.at(1).startsWith(QStringLiteral("24.2: ")));
    QVERIFY(first.failed.at(2).startsWith(QStringLiteral("24.4: ")));
    QSqlDatabase db = GetConnection();
    // The failed steps left no unfilled column behind; the rest of the list ran.
    QVERIFY(!columnNames(db, QStringLiteral("AccountType")).contains(QStringLiteral("creditdebit")));
    QVERIFY(!columnNames(db, QStringLiteral("AccountType")).contains(QStringLiteral("accountnumber")));
    QVERIFY(!columnNames(db, QStringLiteral("BusinessLedger")).contains(QStringLiteral("creditdebit")));
    QVERIFY(first.applied.contains(QStringLiteral("24.3")));
    QVERIFY(first.applied.contains(QStringLiteral("29")));
    QCOMPARE(scalar(db, QStringLiteral("SELECT AccountTypeID FROM BusinessLedger")).toInt(), 3);

    RUN_OK(db, QStringLiteral("DROP TRIGGER blocked"));
    const UpgradeOutcome second = UpgradeSchema(db);
    QCOMPARE(second.failed, QStringList());
    QCOMPARE(second.applied, QStringList({"24.1", "24.2", "24.4"}));
    QCOMPARE(column(db, QStringLiteral("SELECT creditdebit || ':' || accountnumber FROM AccountType")),
             QStringList{"credit:3"});
    QCOMPARE(scalar(db, QStringLiteral("SELECT creditdebit FROM BusinessLedger")).toString(),
             QStringLiteral("credit"));
}

void TestSchemaUpgrade::failedStepIsSaidAtStart() {
    makeDeliveredFile([](QSqlDatabase db) {
        RUN_OK(db, QStringLiteral("CREATE TRIGGER blocked BEFORE UPDATE ON AccountType "
                                  "BEGIN SELECT RAISE(ABORT, 'blocked'); END"));
        RUN_OK(db, QStringLiteral("INSERT INTO AccountType (AccountTypeID, AccountType) VALUES (3, 'Rent')"));
    });
    start();
    // Said to the user, not only written to a log; the program runs on and the next start tries again.
    const QStringList said = prompts().takeMessages();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().startsWith(QStringLiteral("Braidmere could not bring the database up to date")),
             qPrintable(said.first()));
    QVERIFY2(said.first().contains(QStringLiteral("24.1: ")) &&
                 said.first().contains(QStringLiteral("blocked")),
             qPrintable(said.first()));
    QVERIFY(GetConnection().isOpen());
    // The file is not marked as up to date: the next start tries the step again, and says so again.
    CloseConnections();
    start();
    QCOMPARE(prompts().takeMessages().size(), 1);
}

void TestSchemaUpgrade::existingUsersTableGetsNoSecondAccount() {
    makeDeliveredFile([](QSqlDatabase db) {
        RUN_OK(db, QStringLiteral("CREATE TABLE Users (Username TEXT, Passwd TEXT)"));
    });
    start();
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM Users")).toInt(), 0);
}

void TestSchemaUpgrade::removedTablesAndColumnsComeBack() {
    makeDeliveredFile([](QSqlDatabase db) {
        RUN_OK(db, QStringLiteral("INSERT INTO Payroll (PayrollID) VALUES (8)"));
        RUN_OK(db, QStringLiteral("INSERT INTO BusinessLedger (AccountID, PaymentID, AccountType) VALUES "
                                  "(1, 8, 'Payroll')"));
    });
    start();
    QSqlDatabase db = GetConnection();
    QCOMPARE(scalar(db, QStringLiteral("SELECT ledgerid FROM Payroll")).toInt(), 1);
    // A later sale shares the paycheck's payment number: the paycheck's own "Payroll" row stays its link.
    RUN_OK(db, QStringLiteral("INSERT INTO BusinessLedger (AccountID, PaymentID, AccountType) VALUES "
                              "(2, 8, 'Sales - Color')"));
    RUN_OK(db, QStringLiteral("INSERT INTO Tanning (CustomerID) VALUES ('C1')"));
    // A file from before the employee histories' saved query, which reads the customers' e-mail.
    RUN_OK(db, QStringLiteral("DROP VIEW EmployeeHistory"));
    RUN_OK(db, QStringLiteral("ALTER TABLE Customers DROP COLUMN Email"));
    RUN_OK(db, QStringLiteral("ALTER TABLE tbl_WaitList DROP COLUMN Comments"));
    // The paychecks' link goes with its index, as a file from before both has neither.
    RUN_OK(db, QStringLiteral("DROP INDEX idx_Payroll_ledgerid"));
    RUN_OK(db, QStringLiteral("ALTER TABLE Payroll DROP COLUMN ledgerid"));
    RUN_OK(db, QStringLiteral("DROP TABLE Tanning"));
    RUN_OK(db, QStringLiteral("DROP INDEX idx_Customers_Phone"));

    const UpgradeOutcome outcome = UpgradeSchema(db);
    QCOMPARE(outcome.failed, QStringList());
    QCOMPARE(outcome.applied, QStringList({"8", "16", "17", "26.2", "29", "54"}));
    QVERIFY(columnNames(db, QStringLiteral("Customers")).contains(QStringLiteral("Email")));
    QVERIFY(columnNames(db, QStringLiteral("tbl_WaitList")).contains(QStringLiteral("Comments")));
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM Tanning")).toInt(), 0); // back, empty
    QCOMPARE(scalar(db, QStringLiteral("SELECT ledgerid FROM Payroll")).toInt(), 1);
    QCOMPARE(
        scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'idx_Payroll_ledgerid'"))
            .toInt(),
        1);
    QCOMPARE(
        scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'idx_Customers_Phone'"))
            .toInt(),
        1);
}

// The finds by number search the text copy of the key: every row has it, however the row was written.
void TestSchemaUpgrade::keyCopiesFollowEveryRow() {
    makeDeliveredFile([](QSqlDatabase db) {
        RUN_OK(db, QStringLiteral("INSERT INTO Suppliers (SupplierID, CompanyName) VALUES (1, 'Acme')"));
        RUN_OK(db,
               QStringLiteral(
                   "INSERT INTO SuppliersS (SupplierID, SupplierID1, CompanyName) VALUES (5, '', 'Salon')"));
        RUN_OK(db, QStringLiteral("INSERT INTO TblProducts (ItemID, Item) VALUES (3, 'Chair')"));
    });
    start();
    QSqlDatabase db = GetConnection();
    const QString copies =
        QStringLiteral("SELECT (SELECT group_concat(SupplierID1) FROM Suppliers) || '|' || (SELECT "
                       "group_concat(SupplierID1) "
                       "FROM SuppliersS) || '|' || (SELECT group_concat(ItemID1) FROM TblProducts)");
    QCOMPARE(scalar(db, copies).toString(), QStringLiteral("1|5|3"));
    // Rows written afterwards by any code, and a copy emptied or mistyped, keep the key's text.
    RUN_OK(db, QStringLiteral("INSERT INTO Suppliers (CompanyName) VALUES ('Bolt')"));
    RUN_OK(db, QStringLiteral("INSERT INTO SuppliersS (SupplierID1, CompanyName) VALUES ('77', 'Cuts')"));
    RUN_OK(db, QStringLiteral("INSERT INTO TblProducts (Item) VALUES ('Dryer')"));
    RUN_OK(db, QStringLiteral("UPDATE Suppliers SET SupplierID1 = NULL WHERE SupplierID = 1"));
    RUN_OK(db, QStringLiteral("UPDATE TblProducts SET ItemID = 30 WHERE ItemID = 3"));
    QCOMPARE(scalar(db, copies).toString(), QStringLiteral("1,2|5,6|4,30"));
    // Triggers dropped by hand come back at the next start, and the rows written meanwhile are filled.
    RUN_OK(db, QStringLiteral("DROP TRIGGER Suppliers_SupplierID1_inserted"));
    RUN_OK(db, QStringLiteral("INSERT INTO Suppliers (CompanyName) VALUES ('Comb')"));
    const UpgradeOutcome outcome = UpgradeSchema(db);
    QCOMPARE(outcome.failed, QStringList());
    QCOMPARE(outcome.applied, QStringList{"45"});
    QCOMPARE(scalar(db, copies).toString(), QStringLiteral("1,2,3|5,6|4,30"));
}

// Paychecks stored before their ID's copy was kept (the copy left empty when the row was first written)
// are found by it after the upgrade, and so is every paycheck written from then on.
void TestSchemaUpgrade::paychecksGainTheirKeyCopy() {
    makeDeliveredFile([](QSqlDatabase db) {
        RUN_OK(db,
               QStringLiteral("INSERT INTO Payroll (PayrollID, PayrollID1, EmployeeID) VALUES (12, NULL, 3), "
                              "(40, '', 4)"));
    });
    start();
    QSqlDatabase db = GetConnection();
    const QString copies =
        QStringLiteral("SELECT group_concat(PayrollID1) FROM (SELECT PayrollID1 FROM Payroll "
                       "ORDER BY PayrollID)");
    QCOMPARE(scalar(db, copies).toString(), QStringLiteral("12,40"));
    RUN_OK(db, QStringLiteral("INSERT INTO Payroll (EmployeeID) VALUES (5)"));
    QCOMPARE(scalar(db, copies).toString(), QStringLiteral("12,40,41"));
}

// Address-book entries copied from a product supplier before the copy was marked (the supplier's number as
// the entry's key, its company name as the entry's) are marked as that supplier's; an entry typed in, whose
// key is a supplier's number by chance, is not. Payables and entries gain their key copies.
void TestSchemaUpgrade::addressBookKnowsItsCopiedSuppliers() {
    makeDeliveredFile([](QSqlDatabase db) {
        RUN_OK(db, QStringLiteral("INSERT INTO Suppliers (SupplierID, CompanyName) VALUES (1, 'Acme'), "
                                  "(2, 'Bolt'), (3, 'Comb Co')"));
        RUN_OK(db, QStringLiteral("INSERT INTO AddressBook (BusinessID, CompanyName) VALUES (1, 'ACME'), "
                                  "(2, 'Kent Linen'), (9, 'Comb Co')"));
        RUN_OK(db,
               QStringLiteral("INSERT INTO Supplier (BusinessID, Name) VALUES (4, 'Acme'), (15, 'Bolt')"));
    });
    start();
    QSqlDatabase db = GetConnection();
    QCOMPARE(
        scalar(db, QStringLiteral("SELECT group_concat(BusinessID || ':' || ifnull(ProductSupplierID, '-') "
                                  "|| ':' || BusinessID1) FROM (SELECT * FROM AddressBook ORDER BY "
                                  "BusinessID)"))
            .toString(),
        QStringLiteral("1:1:1,2:-:2,9:-:9"));
    QCOMPARE(
        scalar(db, QStringLiteral("SELECT group_concat(SupplierID1) FROM (SELECT SupplierID1 FROM Supplier "
                                  "ORDER BY BusinessID)"))
            .toString(),
        QStringLiteral("4,15"));
    // A supplier is held once.
    QVERIFY(!run(db, QStringLiteral(
                         "INSERT INTO AddressBook (CompanyName, ProductSupplierID) VALUES ('Acme', 1)"))
                 .isEmpty());
}

void TestSchemaUpgrade::birthMonthListsWalkIndexesHoldingTheMonth_data() {
    QTest::addColumn<QString>("older"); // the name-only index a file upgraded before had
    QTest::addColumn<QString>("index"); // the one that replaces it
    QTest::addColumn<QString>("list");  // the list narrowed to a typed month, in its order
    QTest::newRow("customers") << "CREATE INDEX idx_Customers_CompanyName_ContactName ON Customers "
                                  "(CompanyName, ContactName, CustomerID)"
                               << "idx_Customers_Names_BirthdayReminder"
                               << "SELECT CustomerID, CompanyName, ContactName, Address, City FROM Customers "
                                  "WHERE instr(lower(BirthdayReminder), lower(?)) > 0 ORDER BY CompanyName, "
                                  "ContactName, CustomerID LIMIT 50";
    QTest::newRow("children") << "CREATE INDEX idx_AddChildren_ChildName ON AddChildren (ChildName)"
                              << "idx_AddChildren_ChildName_BirthDayReminder"
                              << "SELECT ChildID, ChildName, Address, City FROM AddChildren WHERE "
                                 "instr(lower(BirthDayReminder), lower(?)) > 0 ORDER BY ChildName, ChildID "
                                 "LIMIT 50";
}

// A typed month narrows a list walked in name order: the index walked holds the month, so a customer of
// another month is passed over in the index, not read from the table. A file upgraded before keeps no
// second index in the same order.
void TestSchemaUpgrade::birthMonthListsWalkIndexesHoldingTheMonth() {
    QFETCH(QString, older);
    QFETCH(QString, index);
    QFETCH(QString, list);
    start();
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("DROP INDEX %1").arg(index));
    RUN_OK(db, older);
    const QString olderName = older.section(u' ', 2, 2);
    CloseConnections();
    start();
    db = GetConnection();
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?"), {index}).toInt(),
             1);
    QCOMPARE(
        scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?"), {olderName}).toInt(),
        0);
    QSqlQuery plan(db);
    QVERIFY(plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + list));
    plan.addBindValue(QStringLiteral("jan"));
    QVERIFY(plan.exec());
    QStringList steps;
    while (plan.next())
        steps << plan.value(3).toString();
    QCOMPARE(steps,
             QStringList{QStringLiteral("SCAN %1 USING INDEX %2")
                             .arg(list.section(QStringLiteral(" FROM "), 1).section(u' ', 0, 0), index)});
}

// A file from before the indexes of the schedule times' minutes gains them: a sort of every period on a
// time of day reads the index in place of sorting the table.
void TestSchemaUpgrade::timeSortsGainTheirIndexes() {
    start();
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("DROP INDEX idx_EmpSchedule_MondayTime_Minutes"));
    const UpgradeOutcome outcome = UpgradeSchema(db);
    QCOMPARE(outcome.failed, QStringList());
    QCOMPARE(outcome.applied, QStringList{"57"});
    const QString steps =
        queryPlan(db, QStringLiteral("SELECT EmpSchedID FROM EmpSchedule ORDER BY ") +
                          schema::timeOfDayMinutes(u"MondayTime") + QStringLiteral(", EmpSchedID"));
    QVERIFY2(steps.contains(QStringLiteral("USING INDEX idx_EmpSchedule_MondayTime_Minutes")) &&
                 !steps.contains(QStringLiteral("TEMP B-TREE")),
             qPrintable(steps));
}

// A file from before the ledger's totals refused what they cannot keep exact gains that refusal, once; its
// invoices whose every amount is whole cents within a row's range get their balance as the amount due less
// the payments, and every other invoice keeps what it holds, a fraction of a cent included.
void TestSchemaUpgrade::ledgerTotalsGainTheirGuardAndPayablesTheirBalance() {
    start();
    QSqlDatabase db = GetConnection();
    for (const char* trigger :
         {"LedgerTotals_exact_inserted", "LedgerTotals_exact_updated", "LedgerTotals_exact_deleted"})
        RUN_OK(db, QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(trigger)));
    // BusinessID, AmountDue, Paid, Paid1, Paid2, Paid3, Balance (ten-thousandths).
    const QVariantList invoices[] = {
        {1, 456700, 100000, 100, 100, QVariant(), 356600},              // whole cents, balance wrong: mended
        {2, 456700, 100000, QVariant(), QVariant(), QVariant(), 0},     // empty payments count 0: mended
        {3, 456750, 100000, 50, 50, QVariant(), 356600},                // fractions of a cent: kept
        {4, QVariant(), 100000, QVariant(), QVariant(), QVariant(), 5}, // no amount due: kept
        {5, 456700, 100000, 100, QVariant(), QVariant(), 356600},       // right already: kept
        {6, qlonglong(9999999999900), -100, QVariant(), QVariant(), QVariant(),
         7},                                                                 // a balance beyond a row: kept
        {7, 456700, 100000, QVariant(), QVariant(), QVariant(), QVariant()}, // no balance: mended
    };
    for (const QVariantList& invoice : invoices)
        RUN_OK(db,
               QStringLiteral("INSERT INTO Supplier (BusinessID, AmountDue, Paid, Paid1, Paid2, Paid3, "
                              "Balance) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               invoice);
    const QString balances = QStringLiteral("SELECT BusinessID || ':' || ifnull(Balance, '') FROM Supplier "
                                            "ORDER BY BusinessID");
    const UpgradeOutcome outcome = UpgradeSchema(db);
    QCOMPARE(outcome.failed, QStringList());
    QCOMPARE(outcome.applied, QStringList{"58"});
    QCOMPARE(column(db, balances),
             (QStringList{"1:356500", "2:356700", "3:356600", "4:5", "5:356600", "6:7", "7:356700"}));
    // Three deposits of $461,168,601,842,738.79: the third would overflow the kept credits.
    const QString big =
        QStringLiteral("INSERT INTO BusinessLedger (DepositAmount) VALUES (4611686018427387900)");
    for (int i = 0; i < 2; ++i)
        RUN_OK(db, big);
    QVERIFY(run(db, big).contains(QStringLiteral("The ledger's totals cannot take this amount exactly.")));
    QCOMPARE(scalar(db, QStringLiteral("SELECT typeof(Credits) FROM LedgerTotals")).toString(),
             QStringLiteral("integer"));
    // Once: a second upgrade has nothing to do.
    const UpgradeOutcome again = UpgradeSchema(db);
    QCOMPARE(again.applied, QStringList());
    QCOMPARE(again.failed, QStringList());
}

void TestSchemaUpgrade::rangeReportsReadTheirIndexesAlone_data() {
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("statement");
    QTest::newRow("the first and last ticket of a range's product lines")
        << "idx_OrderDetails_TicketDate_TicketID"
        << "SELECT min(TicketID), max(TicketID) FROM OrderDetails WHERE TicketDate >= ? AND TicketDate < ?";
    QTest::newRow("the first and last ticket of a range's service lines")
        << "idx_OrderDetails2_TicketDate_TicketID"
        << "SELECT min(TicketID), max(TicketID) FROM OrderDetails2 WHERE TicketDate >= ? AND TicketDate < ?";
    QTest::newRow("a range's service lines by employee")
        << "idx_OrderDetails2_TicketDate_TicketID"
        << "SELECT EmployeeID, count(EmployeeID) FROM OrderDetails2 WHERE TicketDate >= ? AND TicketDate < ? "
           "GROUP BY EmployeeID ORDER BY EmployeeID";
    QTest::newRow("each employee's customers of a range's tickets")
        << "idx_Orders_OrderDate_Customers"
        << "SELECT EmployeeID1, count(DISTINCT CustomerID) + max(CustomerID IS NULL) FROM Orders WHERE "
           "OrderDate >= ? AND OrderDate < ? AND EmployeeID1 IS NOT NULL GROUP BY EmployeeID1";
}

// A file from before the indexes of the range reports gains them: what those reports read of a range's
// lines and tickets comes from an index alone, never from the wide rows of a year.
void TestSchemaUpgrade::rangeReportsReadTheirIndexesAlone() {
    QFETCH(QString, index);
    QFETCH(QString, statement);
    start();
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("DROP INDEX %1").arg(index));
    const UpgradeOutcome outcome = UpgradeSchema(db);
    QCOMPARE(outcome.failed, QStringList());
    QCOMPARE(outcome.applied, QStringList{"59"});
    const QString steps =
        queryPlan(db, statement, {QStringLiteral("2026-01-01"), QStringLiteral("2027-01-01")});
    QVERIFY2(steps.contains(QStringLiteral("USING COVERING INDEX ") + index + u' '), qPrintable(steps));
}

void TestSchemaUpgrade::startOnAnUpgradedFileIsQuick() {
    start();
    CloseConnections();
    QElapsedTimer timer;
    timer.start();
    start();
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
}

// A start that leaves the file wholly up to date marks it; the next start takes the mark at its word and
// skips the upgrade, and any change to the schema since, by any hand, voids the mark.
void TestSchemaUpgrade::startTrustsTheFilesMarkAlone_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("markedAgain"); // the mark written again over the changed schema, by hand
    QTest::addColumn<bool>("putBack");     // the next start puts back what was dropped
    // A column no saved query reads: SQLite refuses to drop one a view reads.
    QTest::newRow("a column dropped") << "ALTER TABLE Customers DROP COLUMN HeardAboutUs" << false << true;
    QTest::newRow("a saved query dropped") << "DROP VIEW SelOrderDetails" << false << true;
    QTest::newRow("an index dropped") << "DROP INDEX idx_Customers_Phone" << false << true;
    QTest::newRow("a column dropped, the mark forged")
        << "ALTER TABLE Customers DROP COLUMN HeardAboutUs" << true << false;
}

void TestSchemaUpgrade::startTrustsTheFilesMarkAlone() {
    QFETCH(QString, change);
    QFETCH(bool, markedAgain);
    QFETCH(bool, putBack);
    start();
    QSqlDatabase db = GetConnection();
    // What the file holds, and the customers' columns (one dropped comes back at the end of the row).
    const QString schema = QStringLiteral(
        "SELECT group_concat(x, char(10)) FROM (SELECT type || ' ' || name AS x FROM sqlite_master UNION ALL "
        "SELECT 'column ' || name FROM pragma_table_info('Customers') ORDER BY x)");
    const QString before = scalar(db, schema).toString();
    QVERIFY(scalar(db, QStringLiteral("PRAGMA user_version")).toInt() != 0);
    RUN_OK(db, change);
    if (markedAgain) {
        const qint64 cookie = scalar(db, QStringLiteral("PRAGMA schema_version")).toLongLong();
        RUN_OK(db, QStringLiteral("PRAGMA user_version = %1").arg(SchemaStamp(cookie)));
    }
    const QString changed = scalar(db, schema).toString();
    QVERIFY(changed != before);
    CloseConnections();

    start();
    db = GetConnection();
    QCOMPARE(scalar(db, schema).toString(), putBack ? before : changed);
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestSchemaUpgrade::upgradeUsedFile(int ledgerRows, qint64& milliseconds) {
    CloseConnections();
    QFile::remove(DatabasePath());
    const int posted = ledgerRows / 10;
    makeDeliveredFile([&](QSqlDatabase db) {
        const QString numbers =
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < ?) ");
        const QStringList fill = {
            "INSERT INTO AccountType (AccountType) VALUES ('Rent'), ('Checks'), ('Payroll'), ('Payables')",
            "INSERT INTO Categories (CategoryID, CategoryName) VALUES (1, 'Color'), (2, 'Care')",
            "INSERT INTO ServiceCategory (CategoryID, CategoryName) VALUES (1, 'Cuts')",
            "INSERT INTO Products (ProductID, CategoryID, ProductName) VALUES (1, 1, 'Dye'), (2, 2, 'Gel')",
            "INSERT INTO Services (ServiceID, CategoryID, ServiceName) VALUES (1, 1, 'Trim')",
        };
        for (const QString& sql : fill)
            RUN_OK(db, sql);
        // Every tenth row is a check, a paycheck or a payable, posted under its payment number.
        RUN_OK(db,
               numbers + QStringLiteral("INSERT INTO BusinessLedger (AccountID, PaymentID, TransactionID, "
                                        "TransactionDate, AccountType) SELECT i, i, i / 3, '2020-01-01', "
                                        "CASE i % 30 WHEN 0 THEN 'Checks' WHEN 10 THEN 'Payroll' "
                                        "WHEN 20 THEN 'Payables' ELSE 'Sales - ' || (i % 7) END FROM n"),
               {ledgerRows});
        RUN_OK(db, numbers + QStringLiteral("INSERT INTO Echeck (AccountNumber) SELECT i * 30 FROM n"),
               {posted / 3});
        RUN_OK(db, numbers + QStringLiteral("INSERT INTO Payroll (PayrollID) SELECT i * 30 - 20 FROM n"),
               {posted / 3});
        RUN_OK(db, numbers + QStringLiteral("INSERT INTO Supplier (BusinessID) SELECT i * 30 - 10 FROM n"),
               {posted / 3});
        RUN_OK(db,
               numbers +
                   QStringLiteral("INSERT INTO OrderDetails (TicketID, ProductID) SELECT i / 3, 1 + i % 2 "
                                  "FROM n"),
               {ledgerRows});
        RUN_OK(db,
               numbers +
                   QStringLiteral("INSERT INTO OrderDetails2 (TicketID, ServiceID) SELECT i / 3, 1 FROM n"),
               {ledgerRows});
    });
    if (QTest::currentTestFailed())
        return;

    QVERIFY(OpenConnections().ok());
    QSqlDatabase db = GetConnection();
    QElapsedTimer timer;
    timer.start();
    const UpgradeOutcome outcome = UpgradeSchema(db);
    milliseconds = timer.elapsed();
    QCOMPARE(outcome.failed, QStringList());
    // Each check, paycheck and payable found the row it was posted as.
    for (const char* table : {"Echeck", "Payroll", "Supplier"}) {
        QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM %1 WHERE ledgerid IS NOT NULL").arg(table))
                     .toInt(),
                 posted / 3);
    }
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM Echeck e JOIN BusinessLedger b ON b.AccountID = "
                                       "e.ledgerid WHERE b.AccountType = 'Checks' AND b.PaymentID = "
                                       "CAST(e.AccountNumber AS INTEGER)"))
                 .toInt(),
             posted / 3);
    QCOMPARE(
        scalar(db, QStringLiteral("SELECT count(*) FROM OrderDetails WHERE CategoryName IS NULL")).toInt(),
        0);
    CloseConnections();
}

void TestSchemaUpgrade::upgradeGrowsWithTheFile() {
    // The same file ten times over upgrades in about ten times the time, not a hundred; the smaller one
    // is timed twice and the cheaper run kept, since a busy machine only ever makes a run slower.
    qint64 small = std::numeric_limits<qint64>::max();
    for (int run = 0; run < 2; ++run) {
        qint64 once = 0;
        upgradeUsedFile(3000, once);
        if (QTest::currentTestFailed())
            return;
        small = std::min(small, once);
    }
    qint64 large = 0;
    upgradeUsedFile(30000, large);
    if (QTest::currentTestFailed())
        return;
    const QString figures = QStringLiteral("3,000 rows: %1 ms; 30,000 rows: %2 ms").arg(small).arg(large);
    qInfo().noquote() << figures;
    QVERIFY2(large <= 30 * small + 1000, qPrintable(figures));
}

BRAIDMERE_TEST(TestSchemaUpgrade)

#include "TestSchemaUpgrade.moc"
