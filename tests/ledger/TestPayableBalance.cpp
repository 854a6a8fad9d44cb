// An invoice's balance as Save works it out from the five amount boxes' texts: each in whole cents within
// a row's range, the difference exact.
#include "ledger/LedgerTesting.h"
#include "ledger/PayableRecords.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

// Each data row's five texts go to PayableRecords::balance in this order: invoiced, paid, then the
// 30-, 60- and 90-day payments.
class TestPayableBalance : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void balance_data();
    void balance();
    void refused_data();
    void refused();
};

void TestPayableBalance::balance_data() {
    QTest::addColumn<QStringList>("typed"); // invoiced, paid, 30, 60 and 90 days
    QTest::addColumn<qint64>("balance");    // ten-thousandths
    // Units are ten-thousandths of a dollar, so $1 is 10000. 100 − 10 − 20 − 30 − 40 is 0, and
    // with 60 as the last payment the balance is −20, or −200000.
    QTest::newRow("100 less 10, 20, 30 and 40") << QStringList{"100", "10", "20", "30", "40"} << qint64(0);
    QTest::newRow("100 less 10, 20, 30 and 60: below zero")
        << QStringList{"100", "10", "20", "30", "60"} << qint64(-200000);
    // An empty box counts as zero, so only the 100 invoiced remains: 1000000.
    QTest::newRow("empty boxes count 0") << QStringList{"100", "", "", "", ""} << qint64(1000000);
    QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << qint64(0);
    // 45.67 − 10 − 0.01 − 0.01 is 35.65, or 356500. Two-place amounts subtract with no rounding.
    QTest::newRow("whole cents exact") << QStringList{"45.67", "10", "0.01", "0.01", ""} << qint64(356500);
    // Each box is at the top of a row's range and the result is exactly zero, so nothing is
    // refused.
    QTest::newRow("the largest amounts a row holds")
        << QStringList{"999,999,999.99", "0", "999,999,999.99", "", ""} << qint64(0);
    // "(5.00)" reads as −5, so it adds back: 1234.56 + 5 − 0.56 = 1239, or 12390000.
    QTest::newRow("the currency form, a negative in parentheses")
        << QStringList{"$1,234.56", "(5.00)", "$0.56", "", ""} << qint64(12390000);
    // Blanks around " 12 " are ignored: 12 − 2 = 10, or 100000.
    QTest::newRow("blanks around an amount") << QStringList{" 12 ", "2", "", "", ""} << qint64(100000);
}

void TestPayableBalance::balance() {
    QFETCH(QStringList, typed);
    QFETCH(qint64, balance);
    const Result<Money> worked = PayableRecords::balance({typed[0], typed[1], typed[2], typed[3], typed[4]});
    // If the call is refused, its own error text is printed, so the failing row shows why.
    QVERIFY2(worked.ok(), qPrintable(worked.error()));
    QCOMPARE(worked.value().units(), balance);
}

void TestPayableBalance::refused_data() {
    QTest::addColumn<QStringList>("typed"); // invoiced, paid, 30, 60 and 90 days
    QTest::addColumn<QString>("message");
    QTest::newRow("no amount") << QStringList{"100", "10", "20", "3O", ""}
                               << "The amount paid at 60 Days \"3O\" is not an amount.";
    QTest::newRow("four places")
        << QStringList{"0.3333", "0.1111", "0.1111", "", ""}
        << "The Amount Invoiced must be in whole cents: \"0.3333\" has a fraction of a cent.";
    // Each box is checked on its own before anything is summed. Two payments of 0.005 would total
    // a whole cent, yet the 30-day box is refused.
    QTest::newRow("a fraction of a cent paid twice")
        << QStringList{"45.67", "10", "0.005", "0.005", ""}
        << "The amount paid at 30 Days must be in whole cents: \"0.005\" has a fraction of a cent.";
    QTest::newRow("a fraction of a cent at 90 days") << QStringList{"45.67", "10", "", "", "0.001"}
                                                     << "The amount paid at 90 Days must be in whole cents: "
                                                        "\"0.001\" has a fraction of a cent.";
    // The range is checked on each box before subtracting, so two huge amounts that would cancel
    // are still refused, and the first box is the one named.
    QTest::newRow("amounts beyond a row's range that would saturate")
        << QStringList{"900,000,000,000,000", "-900,000,000,000,000", "", "", ""}
        << "The Amount Invoiced may not be more than $999,999,999.99 or less than ($999,999,999.99).";
    QTest::newRow("a payment beyond a row's range")
        << QStringList{"10", "0", "", "1000000000", ""}
        << "The amount paid at 60 Days may not be more than $999,999,999.99 or less than ($999,999,999.99).";
    // Each box is within range, but 999,999,999.99 − (−0.01) is 1,000,000,000.00, one cent past
    // it, so the balance itself is refused.
    QTest::newRow("a balance beyond a row's range")
        << QStringList{"999,999,999.99", "-0.01", "", "", ""}
        << "The Balance Due of $1,000,000,000.00 would be more than $999,999,999.99 either way.";
}

void TestPayableBalance::refused() {
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    const Result<Money> worked = PayableRecords::balance({typed[0], typed[1], typed[2], typed[3], typed[4]});
    QVERIFY(!worked.ok());
    // The whole message is compared exactly, leading text and quoting included.
    QCOMPARE(worked.error(), message);
}

BRAIDMERE_TEST(TestPayableBalance)
#include "TestPayableBalance.moc"
