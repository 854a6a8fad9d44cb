// An invoice's balance as Save works it out from the five amount boxes' texts.
#include "ledger/LedgerTesting.h"
#include "ledger/PayableRecords.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

class TestPayableBalance : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void balance_data();
    void balance();
    void amountThatIsNoAmount();
};

void TestPayableBalance::balance_data() {
    QTest::addColumn<QStringList>("typed"); // invoiced, paid, 30, 60 and 90 days
    QTest::addColumn<qint64>("balance");    // ten-thousandths
    QTest::newRow("100 less 10, 20, 30 and 40") << QStringList{"100", "10", "20", "30", "40"} << qint64(0);
    QTest::newRow("100 less 10, 20, 30 and 60: below zero")
        << QStringList{"100", "10", "20", "30", "60"} << qint64(-200000);
    QTest::newRow("empty boxes count 0") << QStringList{"100", "", "", "", ""} << qint64(1000000);
    QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << qint64(0);
    QTest::newRow("four places exact, no rounding")
        << QStringList{"0.3333", "0.1111", "0.1111", "", ""} << qint64(1111);
    QTest::newRow("the currency form, a negative in parentheses")
        << QStringList{"$1,234.56", "(5.00)", "$0.56", "", ""} << qint64(12390000);
    QTest::newRow("blanks around an amount") << QStringList{" 12 ", "2", "", "", ""} << qint64(100000);
}

void TestPayableBalance::balance() {
    QFETCH(QStringList, typed);
    QFETCH(qint64, balance);
    const Result<Money> worked = PayableRecords::balance({typed[0], typed[1], typed[2], typed[3], typed[4]});
    QVERIFY2(worked.ok(), qPrintable(worked.error()));
    QCOMPARE(worked.value().units(), balance);
}

void TestPayableBalance::amountThatIsNoAmount() {
    const Result<Money> worked = PayableRecords::balance({"100", "10", "20", "3O", ""});
    QVERIFY(!worked.ok());
    QCOMPARE(worked.error(), QStringLiteral("\"3O\" is not an amount."));
}

BRAIDMERE_TEST(TestPayableBalance)
#include "TestPayableBalance.moc"
