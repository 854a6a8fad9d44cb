/*
 * Tests ReportData against a SQLite file set up anew for each test. setUp creates Orders with
 * three rows built for edge cases. read turns query columns into money, dates and yes/no by the
 * kinds given, and relate and groupBy build parent rows that each hold child rows. The row-driven
 * tests list key pairs and bad queries in their _data slots, and QFETCH pulls each row into the
 * test of the same name.
 */
#include "core/Money.h"
#include "report/DemoReports.h"
#include "report/ReportData.h"
#include "support/TestCase.h"

#include <QSqlQuery>

using namespace braidmere;

class TestReportData : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void queryRowsTakeTheirKinds();
    void queryErrors_data();
    void queryErrors();
    void relateHandsEachParentItsChildren();
    void relateMatchesKeysOfAKind_data();
    void relateMatchesKeysOfAKind();
    void groupByKeepsFirstAppearanceOrder();

private:
    // The three orders cover the edges the tests check. ONEIL and oneil are one customer in two
    // cases. The second order has a time in its date and no tips or notes. The third has a
    // negative tip, no date and empty notes. The doubled quote stores O'Neil.
    void setUp() override {
        m_db = test::openFixtureDatabase(homeFile(QStringLiteral("BRDX.db")));
        QSqlQuery query(m_db);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE Orders (TicketID INTEGER, CustomerID TEXT, OrderDate "
                                          "TEXT, Tips INTEGER, Closed INTEGER, Notes TEXT)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO Orders VALUES (1, 'ONEIL', '2026-03-07', 125000, 1, "
                                          "'O''Neil'), (2, 'oneil', '2026-03-08 14:30:00', NULL, 0, NULL), "
                                          "(3, 'SMITH', NULL, -3350, 0, '')")));
    }
    // Releases this test's handle on the connection before the next setUp opens another under the
    // same name.
    void tearDown() override { m_db = QSqlDatabase(); }
    QSqlDatabase m_db;
};

void TestReportData::queryRowsTakeTheirKinds() {
    // The bound 1 makes TicketID >= 1 take all three orders; the read further down binds 99 to the
    // same SQL to get none.
    const Statement orders{QStringLiteral("SELECT TicketID, OrderDate, Tips, Closed, Notes FROM Orders WHERE "
                                          "TicketID >= ? ORDER BY TicketID"),
                           {1}};
    // Column names in the kinds are matched without regard to case, as fields are.
    const ReportKinds kinds{
        {"tips", ColumnKind::Money}, {"ORDERDATE", ColumnKind::Date}, {"Closed", ColumnKind::YesNo}};
    const auto data = ReportData::read(m_db, orders, kinds);
    QVERIFY2(data, qPrintable(data.error()));
    const ReportData& rows = data.value();
    QCOMPARE(rows.columns(), QStringList({"TicketID", "OrderDate", "Tips", "Closed", "Notes"}));
    QCOMPARE(rows.rowCount(), 3);

    // 125000 and -3350 are stored as whole units, so the Money kind must give exactly
    // Money::fromUnits of the same numbers.
    QCOMPARE(rows.value(0, u"Tips").value<Money>(), Money::fromUnits(125000));
    QCOMPARE(rows.value(2, u"Tips").value<Money>(), Money::fromUnits(-3350));
    QVERIFY(rows.value(1, u"Tips").isNull()); // an empty amount stays empty, not $0.00
    QCOMPARE(rows.value(0, u"OrderDate").toDate(), QDate(2026, 3, 7));
    QCOMPARE(rows.value(1, u"OrderDate").toDate(), QDate(2026, 3, 8)); // a stored time is dropped
    QVERIFY(rows.value(2, u"OrderDate").isNull());
    QCOMPARE(rows.value(0, u"Closed").typeId(), QMetaType::Bool);
    QCOMPARE(rows.value(0, u"closed").toBool(), true);
    QCOMPARE(rows.value(1, u"Closed").toBool(), false);
    QCOMPARE(rows.value(0, u"Notes").toString(), QStringLiteral("O'Neil"));
    QVERIFY(rows.value(0, u"NoSuchColumn").isNull());
    // No rows: the columns are still known, for the fields and the totals of an empty report.
    const auto none = ReportData::read(m_db, {orders.sql, {99}}, kinds);
    QVERIFY2(none, qPrintable(none.error()));
    QCOMPARE(none.value().rowCount(), 0);
    QCOMPARE(none.value().columns(), rows.columns());
}

// Each row names a query, the column given a kind, that kind, and text the error must contain.
// '12.50' and 12.5 both fail as money, one being text and the other a fraction of a unit. An empty
// column adds no kind, so the last row fails only through its missing table.
void TestReportData::queryErrors_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("kind for a column the query lacks")
        << "SELECT TicketID FROM Orders"
        << "Tipz" << int(ColumnKind::Money) << "no column Tipz";
    QTest::newRow("amount stored as text") << "SELECT '12.50' AS Tips"
                                           << "Tips" << int(ColumnKind::Money) << "The column Tips";
    QTest::newRow("amount with a fraction of a unit")
        << "SELECT 12.5 AS Tips"
        << "Tips" << int(ColumnKind::Money) << "The column Tips";
    QTest::newRow("date that is not a date") << "SELECT '13/45/2026' AS OrderDate"
                                             << "OrderDate" << int(ColumnKind::Date) << "13/45/2026";
    QTest::newRow("failed query") << "SELECT Tips FROM Nowhere"
                                  << "" << 0 << "Nowhere";
}

void TestReportData::queryErrors() {
    QFETCH(QString, sql);
    QFETCH(QString, column);
    QFETCH(int, kind);
    QFETCH(QString, error);
    ReportKinds kinds;
    // ColumnKind(0) is never inserted, since the only row carrying kind 0 has an empty column.
    if (!column.isEmpty())
        kinds.insert(column, ColumnKind(kind));
    const auto data = ReportData::read(m_db, {sql}, kinds);
    QVERIFY(!data);
    QVERIFY2(data.error().contains(error), qPrintable(data.error()));
}

void TestReportData::relateHandsEachParentItsChildren() {
    ReportData customers({"CustID", "CustCompanyName"});
    customers.addRow({"ONEIL", "O'Neil"});
    customers.addRow({"NOBODY", "Nobody"});
    customers.addRow({QVariant(), "No key"});
    customers.addRow({"SMITH", "Smith"});
    const auto tickets =
        ReportData::read(m_db, {QStringLiteral("SELECT TicketID, CustomerID FROM Orders ORDER BY TicketID")});
    QVERIFY(tickets);

    // The key columns are named in another case than the tables use, which relate accepts as read
    // does. Parents keep their order and count, and each gets its matching tickets as children.
    const ReportData related = ReportData::relate(customers, tickets.value(), u"CustID", u"customerid");
    QCOMPARE(related.rowCount(), 4);
    QVERIFY(related.hasChildLevel());
    // Keys are text compared without regard to case, as the database compares them.
    const ReportData& oneil = related.children(0);
    QCOMPARE(oneil.rowCount(), 2);
    QCOMPARE(oneil.value(0, u"TicketID").toInt(), 1);
    QCOMPARE(oneil.value(1, u"TicketID").toInt(), 2);
    // A parent without children still knows the child columns, so its group totals can be worked out.
    QCOMPARE(related.children(1).rowCount(), 0);
    QCOMPARE(related.children(1).columns(), QStringList({"TicketID", "CustomerID"}));
    QCOMPARE(related.children(2).rowCount(), 0); // an empty key matches nothing
    QCOMPARE(related.children(3).rowCount(), 1);
    QCOMPARE(related.children(3).value(0, u"TicketID").toInt(), 3);
}

void TestReportData::relateMatchesKeysOfAKind_data() {
    QTest::addColumn<QVariant>("parentKey");
    QTest::addColumn<QVariant>("childKey");
    QTest::addColumn<bool>("matches");

    // Keys match only within a kind. An integer matches a real of the same whole value but not its
    // text, and Money matches only Money, so $1.00 against its own units as a plain number does
    // not match.
    QTest::newRow("text, either case") << QVariant("O'Neil") << QVariant("O'NEIL") << true;
    QTest::newRow("text, another") << QVariant("ONEIL") << QVariant("O'NEIL") << false;
    QTest::newRow("a number and a whole real") << QVariant(qlonglong(5)) << QVariant(5.0) << true;
    QTest::newRow("reals") << QVariant(2.5) << QVariant(2.5) << true;
    QTest::newRow("a number and its text") << QVariant(qlonglong(5)) << QVariant("5") << false;
    QTest::newRow("amounts") << QVariant::fromValue(Money::fromDollars(1))
                             << QVariant::fromValue(Money::fromDollars(1)) << true;
    QTest::newRow("an amount and a number") << QVariant::fromValue(Money::fromDollars(1))
                                            << QVariant(qlonglong(Money::fromDollars(1).units())) << false;
}

void TestReportData::relateMatchesKeysOfAKind() {
    QFETCH(QVariant, parentKey);
    QFETCH(QVariant, childKey);
    QFETCH(bool, matches);

    ReportData parents({"Key"});
    parents.addRow({parentKey});
    ReportData children({"Key", "Line"});
    // Line tells which child row came through; the second child's null key must never attach to
    // the parent.
    children.addRow({childKey, 1});
    children.addRow({QVariant(), 2}); // a null key matches nothing
    const ReportData related = ReportData::relate(parents, children, u"key", u"KEY");
    QCOMPARE(related.children(0).rowCount(), matches ? 1 : 0);
    if (matches)
        QCOMPARE(related.children(0).value(0, u"Line").toInt(), 1);
}

// Sales and SALES fall into one group named by its first spelling, Sales, with children in row
// order, so its second child is the $5 row. The groups keep only the key column.
void TestReportData::groupByKeepsFirstAppearanceOrder() {
    ReportData ledger({"AccountType", "Amount"});
    ledger.addRow({"Sales", QVariant::fromValue(Money::fromDollars(10))});
    ledger.addRow({"Checks", QVariant::fromValue(Money::fromDollars(3))});
    ledger.addRow({"SALES", QVariant::fromValue(Money::fromDollars(5))});
    ledger.addRow({QVariant(), QVariant::fromValue(Money::fromDollars(1))});
    ledger.addRow({QVariant(), QVariant::fromValue(Money::fromDollars(2))});

    const ReportData groups = ReportData::groupBy(ledger, {QStringLiteral("AccountType")});
    QCOMPARE(groups.columns(), QStringList({"AccountType"}));
    QCOMPARE(groups.rowCount(), 3);
    QCOMPARE(groups.value(0, u"AccountType").toString(), QStringLiteral("Sales"));
    QCOMPARE(groups.children(0).rowCount(), 2);
    QCOMPARE(groups.children(0).value(1, u"Amount").value<Money>(), Money::fromDollars(5));
    QCOMPARE(groups.value(1, u"AccountType").toString(), QStringLiteral("Checks"));
    // Rows without an account form one group of their own, as GROUP BY makes them.
    QVERIFY(groups.value(2, u"AccountType").isNull());
    QCOMPARE(groups.children(2).rowCount(), 2);
}

BRAIDMERE_TEST(TestReportData)
#include "TestReportData.moc"
