// Crediting prepaid value to a customer's stored totals: a gift log row once only, marked with the
// customer, the user and the moment in the same transaction as the total; a typed amount added to the
// gift or the package total, a total never set counting as 0.
#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "giftcards/GiftCredits.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

// setUp writes two customers and two log rows. The slots read totals back in cents through
// total(), so each expected value is the stored ten-thousandths divided by 100.
class TestGiftCredits : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void addToTotal_data();
    void addToTotal();
    void addToTotalRefused_data();
    void addToTotalRefused();
    void creditOnce_data();
    void creditOnce();
    void creditRefused_data();
    void creditRefused();

private:
    // Stored amounts are ten-thousandths: 10000000 is $1,000.00, 800000 is $80.00, and 251000 on
    // log row 1 is $25.10.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Adams holds $1,000.00 of gift value and $80.00 of packages; Brown holds no total at all.
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Customers (CustomerID, CompanyName, GiftCardBalance, PackageIssuedAmt) "
                   "VALUES ('ANN1', 'Adams', 10000000, 800000), ('BOB2', 'Brown', NULL, NULL)"));
        // Log rows: 1 sold for $25.10, 2 without an amount.
        RUN_OK(
            GetConnection(),
            QStringLiteral("INSERT INTO GiftCertificates (RowKey, GiftCertificateSoldAmount, PurchasedFor) "
                           "VALUES (1, 251000, 'Adams'), (2, NULL, 'Brown')"));
    }
    // The stored total in cents; -1 when it was never set.
    static qint64 total(const char* column, const QString& customer) {
        // The column name is pasted into the SQL with arg and only the customer is bound. The
        // callers here pass one of the two total columns.
        const QVariant stored =
            scalar(GetConnection(),
                   QStringLiteral("SELECT %1 FROM Customers WHERE CustomerID = ?").arg(QLatin1String(column)),
                   {customer});
        // A null gives -1 rather than 0, so a total never set can be told apart from one set to
        // zero. For example, 800000 / 100 gives 8000 cents.
        return stored.isNull() ? -1 : stored.toLongLong() / 100;
    }
    // The || joins give null while any of the three marks is unset. Once all three are set, they
    // read "customer/user/moment".
    static QVariant credited() {
        return scalar(GetConnection(),
                      QStringLiteral("SELECT CreditedTo || '/' || CreditedBy || '/' || CreditedOn FROM "
                                     "GiftCertificates WHERE RowKey = 1"));
    }
};

// Amounts and expected totals are in cents, and each row checks that the other total stays put.
// Adams's gift total goes from 100000 to 100000 + 1999 = 101999. Brown's null total counts as 0,
// so adding 2500 gives 2500, while his other total stays -1, never set.
void TestGiftCredits::addToTotal_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<int>("which");
    QTest::addColumn<qint64>("amount"); // cents
    QTest::addColumn<qint64>("gift");   // cents; -1: never set
    QTest::addColumn<qint64>("package");
    QTest::newRow("gift onto $1,000.00") << QStringLiteral("ANN1") << int(PrepaidTotal::Gift) << qint64(1999)
                                         << qint64(101999) << qint64(8000);
    QTest::newRow("package onto $80.00") << QStringLiteral("ANN1") << int(PrepaidTotal::Package) << qint64(5)
                                         << qint64(100000) << qint64(8005);
    QTest::newRow("gift never set") << QStringLiteral("BOB2") << int(PrepaidTotal::Gift) << qint64(2500)
                                    << qint64(2500) << qint64(-1);
    QTest::newRow("package never set")
        << QStringLiteral("BOB2") << int(PrepaidTotal::Package) << qint64(10) << qint64(-1) << qint64(10);
    // $80.00 and $999,999,919.99: the largest amount a row holds.
    QTest::newRow("package up to the largest")
        << QStringLiteral("ANN1") << int(PrepaidTotal::Package) << qint64(99999991999) << qint64(100000)
        << qint64(99999999999);
}

// The amount goes in as ten-thousandths (cents times 100). The Money returned is the new total of
// the chosen kind, compared in cents with the expected gift or package value.
void TestGiftCredits::addToTotal() {
    QFETCH(QString, customer);
    QFETCH(int, which);
    QFETCH(qint64, amount);
    QFETCH(qint64, gift);
    QFETCH(qint64, package);
    const PrepaidTotal kind = PrepaidTotal(which);
    const Result<Money> added = AddToPrepaidTotal(customer, kind, Money::fromUnits(amount * 100));
    QVERIFY2(added.ok(), qPrintable(added.error()));
    QCOMPARE(total("GiftCardBalance", customer), gift);
    QCOMPARE(total("PackageIssuedAmt", customer), package);
    QCOMPARE(added.value().units() / 100, kind == PrepaidTotal::Gift ? gift : package);
    // A customer not on file gets nothing and says so.
    const Result<Money> nobody = AddToPrepaidTotal(QStringLiteral("ZED9"), kind, Money::fromUnits(100));
    QVERIFY(!nobody.ok());
    QCOMPARE(nobody.error(), QStringLiteral("The customer ZED9 is not on file."));
}

// Here the amounts are raw ten-thousandths. 50 is 0.005 and 1499950 is 149.995, both off whole
// cents. 10000000000000 is $1,000,000,000, printed as 1000000000. The message shows the amount
// without trailing zeros.
void TestGiftCredits::addToTotalRefused_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<qint64>("amount"); // ten-thousandths
    QTest::addColumn<QString>("message");
    QTest::newRow("gift: half a cent")
        << int(PrepaidTotal::Gift) << qint64(50)
        << "The amount to add to the gift total must be in whole cents and at most "
           "$999,999,999.99; 0.005 is not.";
    QTest::newRow("package: a fraction of a cent") << int(PrepaidTotal::Package) << qint64(1499950)
                                                   << "The amount to add to the package total must be in "
                                                      "whole cents and at most $999,999,999.99; 149.995 "
                                                      "is not.";
    QTest::newRow("gift: beyond a row's amount") << int(PrepaidTotal::Gift) << qint64(10000000000000)
                                                 << "The amount to add to the gift total must be in whole "
                                                    "cents and at most $999,999,999.99; 1000000000 "
                                                    "is not.";
    // $1,000.00 and $999,999,000.00 is a cent beyond the largest.
    QTest::newRow("gift: a total beyond a row's amount")
        << int(PrepaidTotal::Gift) << qint64(9999990000000)
        << "The gift total would be more than $999,999,999.99. Nothing was added.";
}

// Adams's totals are read before the call and compared after the refusal, so a refused amount must
// leave both stored values unchanged.
void TestGiftCredits::addToTotalRefused() {
    QFETCH(int, which);
    QFETCH(qint64, amount);
    QFETCH(QString, message);
    const QString before =
        scalar(GetConnection(),
               QStringLiteral("SELECT GiftCardBalance || '/' || PackageIssuedAmt FROM Customers "
                              "WHERE CustomerID = 'ANN1'"))
            .toString();
    QCOMPARE(before, QStringLiteral("10000000/800000"));
    const Result<Money> added =
        AddToPrepaidTotal(QStringLiteral("ANN1"), PrepaidTotal(which), Money::fromUnits(amount));
    QVERIFY(!added.ok());
    QCOMPARE(added.error(), message);
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT GiftCardBalance || '/' || PackageIssuedAmt FROM "
                                                    "Customers WHERE CustomerID = 'ANN1'"))
                 .toString(),
             before);
}

// Log row 1 sold for $25.10, which is 2510 cents. Adams goes from 100000 to 100000 + 2510 =
// 102510, and Brown's null total counts as 0 and becomes 2510.
void TestGiftCredits::creditOnce_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<qint64>("after"); // cents
    QTest::newRow("onto $1,000.00") << QStringLiteral("ANN1") << qint64(102510);
    QTest::newRow("onto a total never set") << QStringLiteral("BOB2") << qint64(2510);
}

void TestGiftCredits::creditOnce() {
    QFETCH(QString, customer);
    QFETCH(qint64, after);
    const QDateTime when(QDate(2026, 3, 14), QTime(10, 30));
    const Result<Money> credited1 = CreditGiftLogRow(1, customer, QStringLiteral("kim"), when);
    QVERIFY2(credited1.ok(), qPrintable(credited1.error()));
    QCOMPARE(credited1.value().units() / 100, after);
    // The moment is marked as text with seconds, "2026-03-14 10:30:00", along with the customer
    // and the user.
    QCOMPARE(credited(), QVariant(customer + QStringLiteral("/kim/2026-03-14 10:30:00")));

    // The second press adds nothing, on this customer or another.
    for (const QString& again : {customer, QStringLiteral("ANN1")}) {
        const Result<Money> twice = CreditGiftLogRow(1, again, QStringLiteral("joe"), when);
        QVERIFY(!twice.ok());
        // The refusal names the customer who was credited first and the date as M/D/YYYY, even
        // when the repeat asks for ANN1 instead.
        QCOMPARE(
            twice.error(),
            QStringLiteral("This gift certificate was already credited to %1 on 3/14/2026.").arg(customer));
    }
    // The total and the mark still hold kim's credit, so a refused repeat neither adds to the
    // total nor overwrites the mark.
    QCOMPARE(total("GiftCardBalance", customer), after);
    QCOMPARE(credited(), QVariant(customer + QStringLiteral("/kim/2026-03-14 10:30:00")));
}

// These are three refusals: a customer not on file, a log row whose sold amount is null, and row
// 7, which setUp never wrote.
void TestGiftCredits::creditRefused_data() {
    QTest::addColumn<qint64>("row");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("message");
    QTest::newRow("customer not on file")
        << qint64(1) << QStringLiteral("ZED9") << QStringLiteral("The customer ZED9 is not on file.");
    QTest::newRow("no sold amount") << qint64(2) << QStringLiteral("ANN1")
                                    << QStringLiteral("This gift certificate has no sold amount.");
    QTest::newRow("row gone") << qint64(7) << QStringLiteral("ANN1")
                              << QStringLiteral("The gift certificate is no longer in the log.");
}

void TestGiftCredits::creditRefused() {
    QFETCH(qint64, row);
    QFETCH(QString, customer);
    QFETCH(QString, message);
    const Result<Money> credited1 = CreditGiftLogRow(row, customer, QStringLiteral("kim"), kTestNow);
    QVERIFY(!credited1.ok());
    QCOMPARE(credited1.error(), message);
    // Nothing marked, nothing added: the mark is rolled back with the total.
    QCOMPARE(
        scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM GiftCertificates WHERE CreditedOn IS "
                                               "NOT NULL OR CreditedTo IS NOT NULL")),
        QVariant(0));
    // Adams's $1,000.00, 100000 cents, is unchanged in every case, including the two rows that
    // name Adams.
    QCOMPARE(total("GiftCardBalance", QStringLiteral("ANN1")), qint64(100000));
}

BRAIDMERE_TEST(TestGiftCredits)
#include "TestGiftCredits.moc"
