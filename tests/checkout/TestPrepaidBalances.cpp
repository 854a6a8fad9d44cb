// The prepaid balances: the totals issued on the customer against what all of the customer's tickets
// redeemed and carried over, on a real database, against balances worked out by hand.
#include "checkout/PrepaidBalances.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/SchemaUpgrade.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QRandomGenerator>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Whole cents as stored (ten-thousandths); -1 for no value.
QVariant cents(qint64 amount) {
    // Any amount below zero, not only -1, becomes a typed null; for example 2000 is bound as
    // 200000 and reads back as 20.00.
    return amount < 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(amount * 100);
}

// The parse result is dereferenced without a check, so every text passed here must parse.
Money money(const QString& text) {
    return *Money::parse(text);
}

} // namespace

// Each test starts on a fresh database that setUp fills with four customers and six tickets. The
// balance tests compare PrepaidBalances with numbers worked out by hand, and the random-write
// tests compare it with the tickets summed in SQL.
class TestPrepaidBalances : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void balances_data();
    void balances();
    void onlyCustomersWithTickets();
    void oneCustomer();
    void keptTotalsFollowEveryWrite();
    void upgradeWorksOutTheTotalsOfOlderTickets();

private:
    // A salon written at random over the customers of the fixture and EVE5: tickets added, changed (amounts,
    // date, customer, also to none) and deleted, some without a customer, a date or amounts, some under a
    // customer ID in other letter case.
    void writeAtRandom(int writes, quint32 seed);
    // Every customer's balance line, one text each, from the balances and from the tickets summed whole,
    // as the balances were read before their totals were kept.
    static QStringList keptLines();
    static QStringList summedLines();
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
        // Davis has amounts issued but no ticket, which is what makes the tests expect no balance
        // line for DAN4.
        addCustomer("DAN4", "Davis", 2500, 5000, "Nails");
        addTicket("ANN1", "2026-02-20", 2000, 500, 10);
        // This is Adams's earliest ticket although it is entered second; firstTicketOn keeps only
        // its day, 2026-01-10.
        addTicket("ANN1", "2026-01-10 09:15:00", 3000, -1, 2500);
        // It holds no amounts, so it raises Adams's ticket count to 3 and adds nothing to her
        // sums.
        addTicket("ann1", "2026-03-01", -1, -1, -1);
        addTicket("BOB2", "2026-03-01", -1, -1, -1);
        addTicket("CAT3", "2025-12-31", -1, -1, -1);
        // The 0.05 carried over is what turns Clark's 40.00 issued into a 40.05 gift balance.
        addTicket("CAT3", "2026-01-02", -1, 5, -1);
    }
    // Amounts are whole cents, and any negative one is stored as NULL; a null packageName also
    // stores NULL.
    void addCustomer(const char* id, const char* last, qint64 gift, qint64 package, const char* packageName) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Customers (CustomerID, CompanyName, GiftCardBalance, PackageIssuedAmt, "
                   "PackageName) VALUES (?, ?, ?, ?, ?)"),
               {QString::fromLatin1(id), QString::fromLatin1(last), cents(gift), cents(package),
                packageName ? QVariant(QString::fromLatin1(packageName)) : QVariant()});
    }
    // The amounts are, in order, the gift redeemed, the amount carried over to the gift value
    // (CashBalance) and the package redeemed.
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
    // Gift: 100 issued - (20 + 30) redeemed + 5 carried = 55. Package: 80 - (25.00 + 0.10) =
    // 54.90. The ticket count of 3 includes the "ann1" ticket.
    QTest::newRow("issued, redeemed and carried over") << "ANN1" << QDate(2026, 1, 10) << qint64(3) << "100"
                                                       << "50"
                                                       << "5"
                                                       << "55"
                                                       << "25.10"
                                                       << "54.90";
    // The ticket's null amounts count as zero, and with nothing issued every balance is 0.
    QTest::newRow("nothing issued, no amounts on the ticket")
        << "BOB2" << QDate(2026, 3, 1) << qint64(1) << "0"
        << "0"
        << "0"
        << "0"
        << "0"
        << "0";
    // The gift balance is 40 - 0 + 0.05 = 40.05; with no package issued, both the package redeemed
    // and the package balance are 0.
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
    // With no customer ID given, a line comes back for every customer that has a ticket.
    const auto all = PrepaidBalances(GetConnection());
    QVERIFY2(all.ok(), qPrintable(all.error()));
    // The match is an exact comparison against the ID as the Customers row holds it.
    const auto it = std::find_if(all.value().begin(), all.value().end(),
                                 [&](const PrepaidBalance& b) { return b.customerId == customer; });
    QVERIFY(it != all.value().end());
    QCOMPARE(it->firstTicketOn, first);
    QCOMPARE(it->tickets, tickets);
    // Comparing the toExact texts makes a difference in the smallest stored unit show up.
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
    // DAN4 is left out, having amounts issued but no ticket; the three IDs must also come back in
    // this order.
    QCOMPARE(ids, (QStringList{QStringLiteral("ANN1"), QStringLiteral("BOB2"), QStringLiteral("CAT3")}));
}

void TestPrepaidBalances::oneCustomer() {
    // A lowercase ID still finds Adams, and the line reports the ID in the letter case of the
    // Customers row.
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
    // The quote is bound as a value, so the read succeeds and simply finds no customer.
    QVERIFY2(one.ok(), qPrintable(one.error()));
    QVERIFY(one.value().empty());
}

void TestPrepaidBalances::writeAtRandom(int writes, quint32 seed) {
    QRandomGenerator random(seed);
    const QStringList customers = {QStringLiteral("ANN1"), QStringLiteral("ann1"), QStringLiteral("BOB2"),
                                   QStringLiteral("CAT3"), QStringLiteral("DAN4"), QStringLiteral("EVE5")};
    // One pick in seven is a null customer. "ann1" differs from ANN1 only in case, and EVE5
    // matches a customer only in tests that add it first.
    const auto someCustomer = [&]() -> QVariant {
        const int pick = random.bounded(int(customers.size()) + 1);
        return pick == customers.size() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(customers[pick]);
    };
    // One date in ten is null. The others are a day within 3650 days of 2016-01-01, and one in
    // four of those has " 10:30:00" appended.
    const auto someDate = [&]() -> QVariant {
        if (random.bounded(10) == 0)
            return QVariant(QMetaType(QMetaType::QString));
        const QDate day = QDate(2016, 1, 1).addDays(random.bounded(3650));
        return random.bounded(4) == 0 ? day.toString(Qt::ISODate) + QStringLiteral(" 10:30:00")
                                      : day.toString(Qt::ISODate);
    };
    // bounded(3000) gives 0..2999, and subtracting 300 gives -300..2699. The 300 values below zero
    // become null, so one amount in ten is null and the rest lie between 0.00 and 26.99.
    const auto someAmount = [&]() -> QVariant { return cents(qint64(random.bounded(3000)) - 300); };
    QSqlDatabase db = GetConnection();
    for (int i = 0; i < writes; ++i) {
        // The ticket is picked by the database's own random(). The result is null when Orders is
        // empty, and then the branch below always inserts.
        const QVariant ticket =
            scalar(db, QStringLiteral("SELECT TicketID FROM Orders ORDER BY random() LIMIT 1"));
        // Values 0-4 insert a ticket (half of all writes), 5 deletes one, 6 changes its customer,
        // 7 its date, 8 its three amounts, and 9 only its memo.
        const int what = random.bounded(10);
        if (what < 5 || ticket.isNull()) {
            RUN_OK(db,
                   QStringLiteral("INSERT INTO Orders (CustomerID, OrderDate, PaymentGiftCertificateAMT, "
                                  "CashBalance, PaymentPkgAmt) VALUES (?, ?, ?, ?, ?)"),
                   {someCustomer(), someDate(), someAmount(), someAmount(), someAmount()});
        } else if (what == 5) {
            RUN_OK(db, QStringLiteral("DELETE FROM Orders WHERE TicketID = ?"), {ticket});
        } else if (what == 6) {
            RUN_OK(db, QStringLiteral("UPDATE Orders SET CustomerID = ? WHERE TicketID = ?"),
                   {someCustomer(), ticket});
        } else if (what == 7) {
            RUN_OK(db, QStringLiteral("UPDATE Orders SET OrderDate = ? WHERE TicketID = ?"),
                   {someDate(), ticket});
        } else if (what == 8) {
            RUN_OK(db,
                   QStringLiteral("UPDATE Orders SET PaymentGiftCertificateAMT = ?, CashBalance = ?, "
                                  "PaymentPkgAmt = ? WHERE TicketID = ?"),
                   {someAmount(), someAmount(), someAmount(), ticket});
        } else {
            // A change of columns the totals do not hold.
            RUN_OK(db, QStringLiteral("UPDATE Orders SET Memo = 'seen' WHERE TicketID = ?"), {ticket});
        }
    }
}

// If the read fails, its error text becomes the only line, so the comparison fails and shows the
// error.
QStringList TestPrepaidBalances::keptLines() {
    const auto all = PrepaidBalances(GetConnection());
    if (!all)
        return {all.error()};
    QStringList lines;
    for (const PrepaidBalance& b : all.value()) {
        // The fields follow the same order as the columns of summedLines, so both sides compare
        // line for line.
        lines << QStringList{b.customerId,
                             b.companyName,
                             b.firstTicketOn.toString(Qt::ISODate),
                             QString::number(b.tickets),
                             b.giftIssued.toExact(),
                             b.giftRedeemed.toExact(),
                             b.carriedOver.toExact(),
                             b.packageIssued.toExact(),
                             b.packageRedeemed.toExact()}
                     .join(u'|');
    }
    return lines;
}

QStringList TestPrepaidBalances::summedLines() {
    QSqlQuery q(GetConnection());
    // The inner join drops customers without tickets and tickets without a matching customer.
    // substr keeps the first ten characters of the earliest date text, which drops any time of
    // day, and min and sum skip nulls.
    const bool read = q.exec(QStringLiteral(
        "SELECT c.CustomerID, c.CompanyName, substr(min(o.OrderDate), 1, 10), count(*), c.GiftCardBalance, "
        "sum(o.PaymentGiftCertificateAMT), sum(o.CashBalance), c.PackageIssuedAmt, sum(o.PaymentPkgAmt) FROM "
        "Customers c JOIN Orders o ON o.CustomerID = c.CustomerID GROUP BY c.CustomerID ORDER BY "
        "c.CustomerID"));
    if (!read)
        return {q.lastError().text()};
    // A sum made only of nulls is NULL, which toLongLong reads as 0, so that total becomes zero
    // units.
    const auto amount = [&](int column) { return Money::fromUnits(q.value(column).toLongLong()).toExact(); };
    QStringList lines;
    while (q.next()) {
        lines << QStringList{q.value(0).toString(),
                             q.value(1).toString(),
                             q.value(2).toString(),
                             q.value(3).toString(),
                             amount(4),
                             amount(5),
                             amount(6),
                             amount(7),
                             amount(8)}
                     .join(u'|');
    }
    return lines;
}

void TestPrepaidBalances::keptTotalsFollowEveryWrite() {
    addCustomer("EVE5", "Evans", 1234, -1, nullptr);
    // All three rounds write on one database, so each seed starts from whatever the round before
    // it left.
    for (quint32 seed : {1u, 2u, 3u}) {
        writeAtRandom(150, seed);
        const QStringList summed = summedLines();
        // Requiring at least four lines keeps the check from passing on a nearly empty result.
        QVERIFY(summed.size() >= 4);
        QCOMPARE(keptLines(), summed);
    }
    // Every ticket gone: no customer has a balance line.
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM Orders"));
    QCOMPARE(keptLines(), QStringList());
    // Once every ticket is gone, the kept totals table must hold no row at all.
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM CustomerTicketTotals")).toInt(), 0);
}

void TestPrepaidBalances::upgradeWorksOutTheTotalsOfOlderTickets() {
    addCustomer("EVE5", "Evans", 1234, -1, nullptr);
    writeAtRandom(200, 7);
    // A file from before the totals were kept: tickets, but neither the totals nor their triggers.
    QSqlDatabase db = GetConnection();
    // Dropping the three triggers and their table leaves tickets with no kept totals, as in a file
    // from before the totals were kept.
    for (const char* drop :
         {"DROP TRIGGER CustomerTicketTotals_inserted", "DROP TRIGGER CustomerTicketTotals_updated",
          "DROP TRIGGER CustomerTicketTotals_deleted", "DROP TABLE CustomerTicketTotals"})
        RUN_OK(db, QString::fromLatin1(drop));
    const UpgradeOutcome upgrade = UpgradeSchema(db);
    QCOMPARE(upgrade.failed, QStringList());
    // The step named "43" must be among those applied, and the totals it rebuilds must match the
    // sums of the tickets already there.
    QVERIFY(upgrade.applied.contains(QStringLiteral("43")));
    const QStringList summed = summedLines();
    QVERIFY(summed.size() >= 4);
    QCOMPARE(keptLines(), summed);
    // And kept from then on.
    writeAtRandom(50, 8);
    // These further writes can only match if the upgrade also put the triggers back.
    QCOMPARE(keptLines(), summedLines());
}

BRAIDMERE_TEST(TestPrepaidBalances)
#include "TestPrepaidBalances.moc"
