// The schema a new database file gets: every table and column with its type and key, and the refused
// deletes.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/Schema.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

// Each slot starts from a fresh database file via setUp, so rows, counters and deletions do not
// carry over between slots.
class TestSchema : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void newFileHasTheFullSchema();
    void countersAreNeverReused();
    void textIsComparedWithoutCase();
    void keylessTablesGetAHiddenKey();
    void deleteOfARowInUseIsRefused_data();
    void deleteOfARowInUseIsRefused();

private:
    void setUp() override;
};

// Stops the slot with the start's error text if the fresh file could not be made.
void TestSchema::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
}

void TestSchema::newFileHasTheFullSchema() {
    QSqlDatabase db = GetConnection();
    QStringList expectedTables;
    for (const schema::Table& table : schema::tables()) {
        const QString name = QString::fromLatin1(table.name);
        expectedTables << name;
        QSqlQuery info(db);
        // The name goes through schema::quoted because table names here may be keywords or need
        // quoting.
        QVERIFY(info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(schema::quoted(name))));
        QStringList actual;
        while (info.next()) {
            // In table_info results, field 1 is the name, 2 the declared type and 5 the key
            // position, which is nonzero for key columns.
            actual << info.value(1).toString() + u' ' + info.value(2).toString() +
                          (info.value(5).toInt() ? QStringLiteral(" key") : QString());
        }
        QStringList expected;
        for (const schema::Column& c : table.columns) {
            const bool keyed = c.key != schema::Key::None;
            // The reported type stops before the collation, which the next test checks by its effect.
            const QString type =
                c.key == schema::Key::Text || !keyed ? c.sqlType() : QStringLiteral("INTEGER");
            expected << QString::fromLatin1(c.name) + u' ' + type.section(u' ', 0, 0) +
                            (keyed ? QStringLiteral(" key") : QString());
        }
        QCOMPARE(actual, expected);
    }
    // Sorted without case to match the ORDER BY … COLLATE NOCASE of the query below.
    expectedTables.sort(Qt::CaseInsensitive);
    // Ordinary tables only: a trigram index is a virtual table with shadow tables of its own.
    QStringList tables =
        column(db, QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = 'main' AND "
                                  "type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name "
                                  "COLLATE NOCASE"));
    QCOMPARE(tables, expectedTables);
    // Exactly these five virtual tables must exist, and no others.
    QCOMPARE(column(db, QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = "
                                       "'virtual' ORDER BY name")),
             QStringList({"CustomerNameGrams", "PhoneDigitGrams", "ProductNameGrams", "ProductScanGrams",
                          "ServiceNameGrams"}));
    // Each described index must exist exactly once under its name, and the failure message names
    // it.
    for (const schema::Index& index : schema::indexes()) {
        QVERIFY2(
            scalar(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"),
                   {QString::fromLatin1(index.name)})
                    .toInt() == 1,
            index.name);
    }
    QCOMPARE(
        column(db, QStringLiteral(
                       "SELECT name FROM sqlite_master WHERE type = 'view' ORDER BY name COLLATE NOCASE")),
        QStringList({"EmployeeHistory", "SelOrderDetails", "SelOrderDetails2", "SelOrderDetailTot"}));
    // The manager account of the lock screens, created with the Users table.
    QCOMPARE(column(db, QStringLiteral("SELECT Username FROM Users")), QStringList{"vexil"});
}

// Deleting ID 3 and inserting again must give 4. A plain rowid would hand out the current maximum
// plus one, here 2 + 1 = 3, so 4 shows the counter never goes back.
void TestSchema::countersAreNeverReused() {
    QSqlDatabase db = GetConnection();
    for (const char* name : {"Color", "Cuts", "Nails"})
        RUN_OK(db, QStringLiteral("INSERT INTO Categories (CategoryName) VALUES (?)"),
               {QString::fromLatin1(name)});
    RUN_OK(db, QStringLiteral("DELETE FROM Categories WHERE CategoryID = 3"));
    RUN_OK(db, QStringLiteral("INSERT INTO Categories (CategoryName) VALUES ('Tanning')"));
    QCOMPARE(column(db, QStringLiteral("SELECT CategoryID FROM Categories ORDER BY CategoryID")),
             QStringList({"1", "2", "4"}));
    // "Index" and "Date" are keywords, quoted wherever they appear.
    RUN_OK(db, QStringLiteral("INSERT INTO tbl_Appointments (\"Date\", Employee) VALUES (?, ?)"),
           {QStringLiteral("2026-03-14"), QStringLiteral("Smith")});
    // The first appointment gets counter value 1 in the quoted "Index" column.
    QCOMPARE(scalar(db, QStringLiteral("SELECT max(\"Index\") FROM tbl_Appointments")).toInt(), 1);
}

// run returns an empty string on success and the error text on failure, so a non-empty result
// means refused.
void TestSchema::textIsComparedWithoutCase() {
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES (?, ?)"),
           {QStringLiteral("ab12"), QStringLiteral("O'Neil")});
    // The typed customer key is unique without regard to case.
    QVERIFY(!run(db, QStringLiteral("INSERT INTO Customers (CustomerID) VALUES ('AB12')")).isEmpty());
    // The lookup with "AB12" finds the row stored as "ab12", so key comparison ignores case as
    // well as uniqueness.
    QCOMPARE(scalar(db, QStringLiteral("SELECT CompanyName FROM Customers WHERE CustomerID = ?"),
                    {QStringLiteral("AB12")})
                 .toString(),
             QStringLiteral("O'Neil"));
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM Customers WHERE CompanyName = ?"),
                    {QStringLiteral("o'neil")})
                 .toInt(),
             1);
    // Columns the upgrade adds compare the same way.
    RUN_OK(db, QStringLiteral("UPDATE Customers SET Email = ?"), {QStringLiteral("Pat@Example.com")});
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM Customers WHERE Email = ?"),
                    {QStringLiteral("pat@example.COM")})
                 .toInt(),
             1);
    // A customer without a key cannot be stored.
    QVERIFY(!run(db, QStringLiteral("INSERT INTO Customers (CompanyName) VALUES ('Nobody')")).isEmpty());
    // Yes/no columns read as no when nothing was written.
    QCOMPARE(scalar(db, QStringLiteral("SELECT Active FROM Customers")).toInt(), 0);
    // Table names too: the appointment screens write both spellings.
    QVERIFY(run(db, QStringLiteral("SELECT count(*) FROM Tbl_Appointments")).isEmpty());
}

// Each listed table must have a key of kind Hidden in the description. In the file, that key's
// column must be the primary key (pk 1).
void TestSchema::keylessTablesGetAHiddenKey() {
    QSqlDatabase db = GetConnection();
    for (const char* table : {"SetTaxRate", "Echeck", "tbl_Tasks", "CashDrawer", "BoothRental",
                              "BoothRental1", "Tanning", "GiftCertificates", "RenewalPackages"}) {
        const schema::Table* t = schema::findTable(QString::fromLatin1(table));
        QVERIFY(t);
        QVERIFY(t->key());
        QCOMPARE(t->key()->key, schema::Key::Hidden);
        QVERIFY2(scalar(db, QStringLiteral("SELECT pk FROM pragma_table_info(?) WHERE name = ?"),
                        {QString::fromLatin1(table), QString::fromLatin1(schema::kHiddenKey)})
                         .toInt() == 1,
                 table);
    }
    // Two inserts that never name the hidden key get 1 and 2, showing it counts up on its own from
    // 1.
    RUN_OK(db, QStringLiteral("INSERT INTO CashDrawer (CashDrawer) VALUES (1000000)"));
    RUN_OK(db, QStringLiteral("INSERT INTO CashDrawer (CashDrawer) VALUES (2000000)"));
    QCOMPARE(column(db, QStringLiteral("SELECT RowKey FROM CashDrawer ORDER BY RowKey")),
             QStringList({"1", "2"}));
}

// Four parent and child pairs, each added twice: once on the main connection and once on the
// second, so that refusal is checked on both.
void TestSchema::deleteOfARowInUseIsRefused_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("parentKey");
    QTest::addColumn<QString>("child");
    QTest::addColumn<QString>("childColumn");
    QTest::addColumn<bool>("onSecond");
    for (const bool second : {false, true}) {
        const char* on = second ? " on the second connection" : "";
        QTest::addRow("category of a product%s", on) << "Categories"
                                                     << "CategoryID"
                                                     << "Products"
                                                     << "CategoryID" << second;
        QTest::addRow("category of a service%s", on) << "ServiceCategory"
                                                     << "CategoryID"
                                                     << "Services"
                                                     << "CategoryID" << second;
        QTest::addRow("vendor of a product%s", on) << "Suppliers"
                                                   << "SupplierID"
                                                   << "Products"
                                                   << "SupplierID" << second;
        QTest::addRow("salon of a service%s", on) << "SuppliersS"
                                                  << "SupplierID"
                                                  << "Services"
                                                  << "SupplierID" << second;
    }
}

void TestSchema::deleteOfARowInUseIsRefused() {
    QFETCH(QString, parent);
    QFETCH(QString, parentKey);
    QFETCH(QString, child);
    QFETCH(QString, childColumn);
    QFETCH(bool, onSecond);
    QSqlDatabase main = GetConnection();
    // Parents 5 and 6 are added, and a child refers to 5 only.
    RUN_OK(main, QStringLiteral("INSERT INTO %1 (%2) VALUES (5)").arg(parent, parentKey));
    RUN_OK(main, QStringLiteral("INSERT INTO %1 (%2) VALUES (6)").arg(parent, parentKey));
    RUN_OK(main, QStringLiteral("INSERT INTO %1 (%2) VALUES (5)").arg(child, childColumn));
    // A row that names no such parent is refused too; none (NULL) is allowed.
    QVERIFY(!run(main, QStringLiteral("INSERT INTO %1 (%2) VALUES (99)").arg(child, childColumn)).isEmpty());
    RUN_OK(main, QStringLiteral("INSERT INTO %1 (%2) VALUES (NULL)").arg(child, childColumn));

    // On the second connection the rows come from the main connection, so refusal there shows it
    // sees the same data and enforces the same keys.
    QSqlDatabase db = onSecond ? GetJetConnection() : main;
    const QString del = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(parent, parentKey);
    // The refused delete returns SQLite's foreign key error text.
    const QString refused = run(db, del, {5});
    QVERIFY(refused.contains(QStringLiteral("FOREIGN KEY constraint failed")));
    // Both parents remain, so the refused delete removed nothing.
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM %1").arg(parent)).toInt(), 2);
    RUN_OK(db, del, {6}); // not in use
    // Removing the only child that refers to 5 on the main connection frees parent 5. The
    // following delete through db then succeeds, leaving a count of 0.
    RUN_OK(main, QStringLiteral("DELETE FROM %1 WHERE %2 = 5").arg(child, childColumn));
    RUN_OK(db, del, {5}); // no longer in use
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM %1").arg(parent)).toInt(), 0);
}

BRAIDMERE_TEST(TestSchema)

#include "TestSchema.moc"
