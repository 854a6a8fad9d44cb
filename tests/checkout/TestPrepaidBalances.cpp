// The prepaid balances: the totals issued on the customer against what all of the customer's tickets
// redeemed and carried over, on a real database, against balances worked out by hand.
#include "checkout/PrepaidBalances.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Whole cents as stored (ten-thousandths); -1 for no value.
QVariant cents(qint64 amount) {
    return amount < 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(amount * 100);
}

Money money(const QString& text) {
    return *Money::parse(text);
}

} // namespace

class TestPrepaidBalances : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void balances_data();
    void balances();
    void onlyCustomersWithTickets();
    void oneCustomer();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Adams: the gift example (100.00 issued, 30.00 and 20.00 redeemed, 5.00 carried over) and a package
        // of 80.00 with 25.00 and 0.10 redeemed; her tickets were entered out of date order, one with a
        // time of day, one under her ID in other letter case. Brown: nothing issued, a ticket with no
        // amounts. Clark: 40.00 issued, tickets without redemptions, one carrying 0.05 over.
        addCustomer("ANN1", "Adams", 10000, 8000, "Ten Tans");
        addCustomer("BOB2", "Brown", -1, -1, nullptr);
        addCustomer("CAT3", "Clark", 4000, -1, nullptr);
        addCustomer("DAN4", "Davis", 2500, 5000, "Nails");
        addTicket("ANN1", "2026-02-20", 2000, 500, 10);
        addTicket("ANN1", "2026-01-10 09:15:00", 3000, -1, 2500);
        addTicket("ann1", "2026-03-01", -1, -1, -1);
        addTicket("BOB2", "2026-03-01", -1, -1, -1);
        addTicket("CAT3", "2025-12-31", -1, -1, -1);
        addTicket("CAT3", "2026-01-02", -1, 5, -1);
    }
    void addCustomer(const char* id, const char* last, qint64 gift, qint64 package, const char* packageName) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Customers (CustomerID, CompanyName, GiftCardBalance, PackageIssuedAmt, "
                   "PackageName) VALUES (?, ?, ?, ?, ?)"),
               {QString::fromLatin1(id), QString::fromLatin1(last), cents(gift), cents(package),
                packageName ? QVariant(QString::fromLatin1(packageName)) : QVariant()});
    }
    void addTicket(const char* customer, const char* date, qint64 redeemed, qint64 carried, qint64 package) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Orders (CustomerID, OrderDate, PaymentGiftCertificateAMT, CashBalance, "
                   "PaymentPkgAmt) VALUES (?, ?, ?, ?, ?)"),
               {QString::fromLatin1(customer), QString::fromLatin1(date), cents(redeemed), cents(carried),
                cents(package)});
    }
};

void TestPrepaidBalances::balances_data() {
    // Amounts as typed; "0" where the customer or the tickets hold none.
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<qint64>("tickets");
    QTest::addColumn<QString>("issued");
    QTest::addColumn<QString>("redeemed");
    QTest::addColumn<QString>("carried");
    QTest::addColumn<QString>("gift");
    QTest::addColumn<QString>("packageRedeemed");
    QTest::addColumn<QString>("package");
    QTest::newRow("issued, redeemed and carried over") << "ANN1" << QDate(2026, 1, 10) << qint64(3) << "100"
                                                       << "50"
                                                       << "5"
                                                       << "55"
                                                       << "25.10"
                                                       << "54.90";
    QTest::newRow("nothing issued, no amounts on the ticket")
        << "BOB2" << QDate(2026, 3, 1) << qint64(1) << "0"
        << "0"
        << "0"
        << "0"
        << "0"
        << "0";
    QTest::newRow("no redemptions: the total issued is left")
        << "CAT3" << QDate(2025, 12, 31) << qint64(2) << "40"
        << "0"
        << "0.05"
        << "40.05"
        << "0"
        << "0";
}

void TestPrepaidBalances::balances() {
    QFETCH(QString, customer);
    QFETCH(QDate, first);
    QFETCH(qint64, tickets);
    QFETCH(QString, issued);
    QFETCH(QString, redeemed);
    QFETCH(QString, carried);
    QFETCH(QString, gift);
    QFETCH(QString, packageRedeemed);
    QFETCH(QString, package);
    const auto all = PrepaidBalances(GetConnection());
    QVERIFY2(all.ok(), qPrintable(all.error()));
    const auto it = std::find_if(all.value().begin(), all.value().end(),
                                 [&](const PrepaidBalance& b) { return b.customerId == customer; });
    QVERIFY(it != all.value().end());
    QCOMPARE(it->firstTicketOn, first);
    QCOMPARE(it->tickets, tickets);
    QCOMPARE(it->giftIssued.toExact(), money(issued).toExact());
    QCOMPARE(it->giftRedeemed.toExact(), money(redeemed).toExact());
    QCOMPARE(it->carriedOver.toExact(), money(carried).toExact());
    QCOMPARE(it->giftBalance().toExact(), money(gift).toExact());
    QCOMPARE(it->packageRedeemed.toExact(), money(packageRedeemed).toExact());
    QCOMPARE(it->packageBalance().toExact(), money(package).toExact());
}

void TestPrepaidBalances::onlyCustomersWithTickets() {
    const auto all = PrepaidBalances(GetConnection());
    QVERIFY2(all.ok(), qPrintable(all.error()));
    QStringList ids;
    for (const PrepaidBalance& b : all.value())
        ids << b.customerId;
    QCOMPARE(ids, (QStringList{QStringLiteral("ANN1"), QStringLiteral("BOB2"), QStringLiteral("CAT3")}));
}

void TestPrepaidBalances::oneCustomer() {
    auto one = PrepaidBalances(GetConnection(), QStringLiteral("ann1"));
    QVERIFY2(one.ok(), qPrintable(one.error()));
    QCOMPARE(one.value().size(), size_t(1));
    QCOMPARE(one.value().front().customerId, QStringLiteral("ANN1"));
    QCOMPARE(one.value().front().packageName, QStringLiteral("Ten Tans"));
    QCOMPARE(one.value().front().giftBalance().toExact(), money(QStringLiteral("55")).toExact());

    // Issued, but no ticket: no balance line.
    one = PrepaidBalances(GetConnection(), QStringLiteral("DAN4"));
    QVERIFY(one.ok());
    QVERIFY(one.value().empty());
    // A customer ID with a quote in it is only a value.
    one = PrepaidBalances(GetConnection(), QStringLiteral("O'Neil"));
    QVERIFY2(one.ok(), qPrintable(one.error()));
    QVERIFY(one.value().empty());
}

BRAIDMERE_TEST(TestPrepaidBalances)
#include "TestPrepaidBalances.moc"
