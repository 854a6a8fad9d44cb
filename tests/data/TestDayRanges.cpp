// A range of days as the statements bind it, on a real ticket table: both end days whole, a date stored
// with a time of day counted on its day, the last day a date box takes as the end, and the date column's
// index still serving the condition.
#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

class TestDayRanges : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void bothEndDaysWhole_data();
    void bothEndDaysWhole();
    void theDateIndexServesIt();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Each ticket's number tells its stored date apart.
        const char* stored[] = {"2025-06-28 23:59:59", "2025-06-29", "2025-06-29 23:59:59", "2025-06-30",
                                "2025-06-30 23:59:59", "2025-07-01", "2025-12-31 23:59:59", "2026-01-01",
                                "9999-12-30 23:59:59", "9999-12-31", "9999-12-31 23:59:59"};
        for (int i = 0; i < int(std::size(stored)); ++i)
            RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Orders (TicketID, OrderDate) VALUES (?, ?)"),
                   {i + 1, QString::fromLatin1(stored[i])});
    }
};

void TestDayRanges::bothEndDaysWhole_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("dates"); // the stored dates inside, in order
    QTest::newRow("one day") << QDate(2025, 6, 30) << QDate(2025, 6, 30)
                             << QStringList{"2025-06-30", "2025-06-30 23:59:59"};
    // The last digit of the day is 9: the text past it is no digit.
    QTest::newRow("a day ending in 9")
        << QDate(2025, 6, 29) << QDate(2025, 6, 29) << QStringList{"2025-06-29", "2025-06-29 23:59:59"};
    QTest::newRow("the last day of a year")
        << QDate(2025, 7, 1) << QDate(2025, 12, 31) << QStringList{"2025-07-01", "2025-12-31 23:59:59"};
    // 12/31/9999 is the last day a date box takes: the day after it cannot be stored.
    QTest::newRow("to the last storable day")
        << QDate(9999, 12, 31) << QDate(9999, 12, 31) << QStringList{"9999-12-31", "9999-12-31 23:59:59"};
    QTest::newRow("from a year to the last storable day")
        << QDate(2026, 1, 1) << QDate(9999, 12, 31)
        << QStringList{"2026-01-01", "9999-12-30 23:59:59", "9999-12-31", "9999-12-31 23:59:59"};
    QTest::newRow("from the first storable day")
        << QDate(1, 1, 1) << QDate(2025, 6, 28) << QStringList{"2025-06-28 23:59:59"};
}

void TestDayRanges::bothEndDaysWhole() {
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, dates);
    QCOMPARE(
        column(GetConnection(),
               QStringLiteral("SELECT OrderDate FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ORDER BY "
                              "OrderDate"),
               dates::dayRange(from, to)),
        dates);
}

void TestDayRanges::theDateIndexServesIt() {
    const QString plan = queryPlan(
        GetConnection(), QStringLiteral("SELECT TicketID FROM Orders WHERE OrderDate >= ? AND OrderDate < ?"),
        dates::dayRange(QDate(2025, 6, 1), QDate(9999, 12, 31)));
    QVERIFY2(plan.contains(QStringLiteral("INDEX idx_Orders_OrderDate (OrderDate>? AND OrderDate<?)")),
             qPrintable(plan));
}

BRAIDMERE_TEST(TestDayRanges)
#include "TestDayRanges.moc"
