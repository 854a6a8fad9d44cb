// The money a customer sees, pays or is credited, in whole cents: each case that disagreed when it was
// measured, with its figures, through the real tender panel, receipt, Post, drawer report and reports
// menu on a real database file.
#include "CounterTesting.h"

#include "checkout/CashDrawerBalance.h"
#include "checkout/TicketTender.h"
#include "core/TypedValues.h"
#include "data/DataAccess.h"
#include "support/FreshDatabase.h"
#include "support/Pdf.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/TicketLines.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

const QDate kCounterDay(2026, 3, 14);
const QString kAnn = QStringLiteral("ADA1");

qint64 lineOf(ItemKind kind, qint64 ticket, qint64 item, const char* quantity = "1",
              const char* discount = "") {
    const Result<qint64> line =
        AddTicketLine(kind, {ticket, item, QString::fromLatin1(quantity), QString::fromLatin1(discount)});
    if (!line)
        qFatal("fixture: %s", qPrintable(line.error()));
    return line.value();
}

QString storedAmount(const char* column, qint64 ticket) {
    return Money::fromUnits(
               valueOf(QStringLiteral("SELECT %1 FROM Orders WHERE TicketID = ?").arg(QLatin1String(column)),
                       {ticket})
                   .toLongLong())
        .toExact();
}

// The ledger rows of a ticket: description, deposit and withdrawal, in the order posted.
QStringList ledgerOf(qint64 ticket) {
    QStringList rows;
    QSqlQuery q(GetConnection());
    q.prepare(
        QStringLiteral("SELECT TransactionDescription, DepositAmount, WithdrawalAmount FROM BusinessLedger "
                       "WHERE TicketID = ? ORDER BY AccountID"));
    q.addBindValue(ticket);
    if (!q.exec())
        return {q.lastError().text()};
    while (q.next())
        rows << QStringLiteral("%1 %2 %3")
                    .arg(q.value(0).toString(), Money::fromUnits(q.value(1).toLongLong()).toExact(),
                         Money::fromUnits(q.value(2).toLongLong()).toExact());
    return rows;
}

} // namespace

class TestMoneyAtTheCounter : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void exactPaymentIsNotShort_data();
    void exactPaymentIsNotShort();
    void receiptAddsUp();
    void ledgerHoldsWhatTheTicketCharged_data();
    void ledgerHoldsWhatTheTicketCharged();
    void keptChangeAfterAReceipt();
    void drawerCountsCashOnly();
    void spentCreditIsNotTakenBack();
    void resoldTicketIsPostedAgain();
    void taxBoxesAndPostedTaxInCents_data();
    void taxBoxesAndPostedTaxInCents();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addCounterCustomerAndEmployee();
        m_counter = std::make_unique<Counter>(home());
    }
    void tearDown() override { m_counter.reset(); }
    Counter& counter() { return *m_counter; }
    // Pays the ticket shown with the amounts typed into their boxes, then "Total" and "$"; the messages.
    QStringList pay(std::initializer_list<std::pair<int, const char*>> typed) {
        for (const auto& [index, text] : typed)
            counter().type(index, QString::fromLatin1(text));
        counter().panel().Command21->click();
        counter().panel().cmdSale->click();
        return prompts().takeMessages();
    }

    std::unique_ptr<Counter> m_counter;
};

void TestMoneyAtTheCounter::exactPaymentIsNotShort_data() {
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("shown");
    // Totals that end in every tenth of a cent: each is charged and shown in whole cents, and the amount
    // shown is the amount due.
    for (int tenth = 0; tenth < 10; ++tenth)
        QTest::addRow("$20.47%d", tenth) << QStringLiteral("20.47%1").arg(tenth)
                                         << (tenth < 5 ? QStringLiteral("20.47") : QStringLiteral("20.48"));
    // Exactly half a cent: shown $1.12, and paid as shown it leaves no change.
    QTest::newRow("the $1.115 tie") << "1.115"
                                    << "1.12";
    // $20.4712 from a tax: 18.90 at 8.313 per cent is 20.471157.
    QTest::newRow("a taxed total of $20.4712") << "18.90"
                                               << "20.47";
}

void TestMoneyAtTheCounter::exactPaymentIsNotShort() {
    QFETCH(QString, price);
    QFETCH(QString, shown);
    const bool taxed = price == u"18.90";
    const qint64 service = addService(
        {.name = QStringLiteral("Colour"), .sales = qPrintable(price), .state = taxed ? 8.313 : 0});
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), kCounterDay);
    lineOf(ItemKind::Service, ticket, service);
    QVERIFY(counter().show(kAnn, ticket));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(counter().box(9), QStringLiteral("$") + shown);
    QCOMPARE(storedAmount("AllTotal", ticket), shown);
    QCOMPARE(pay({{22, qPrintable(shown)}}), QStringList{kSaleDone});
    QCOMPARE(counter().box(10), QStringLiteral("$0.00"));
    QCOMPARE(storedAmount("Change", ticket), QStringLiteral("0"));
}

// 146.63 + 359.99 + 7.04 + 16.86 + 41.39 + 0.80 = 572.71: the receipt's six sub-totals and taxes add up
// to its All Total, as printed.
void TestMoneyAtTheCounter::receiptAddsUp() {
    const qint64 cream =
        addProduct({.name = QStringLiteral("Cream"), .sales = "146.63", .state = 11.5, .onHand = 5});
    const qint64 bowl =
        addProduct({.name = QStringLiteral("Bowl"), .backBar = "7.04", .state = 11.37, .onHand = 5});
    const qint64 perm = addService({.name = QStringLiteral("Perm"), .sales = "359.99", .city = 11.498});
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), kCounterDay);
    lineOf(ItemKind::Product, ticket, cream);
    lineOf(ItemKind::Product, ticket, bowl);
    lineOf(ItemKind::Service, ticket, perm);
    QVERIFY(counter().show(kAnn, ticket));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(pay({{23, "572.71"}}), QStringList{kSaleDone});
    const QString pdf = homeFile(QStringLiteral("receipt.pdf"));
    counter().panel().receiptTargetFor = [pdf] { return PrintTarget::pdf(pdf); };
    counter().panel().cmdPrintReceipt->click();
    QCOMPARE(prompts().takeMessages(), QStringList());

    QMap<QString, QString> printed;
    for (const QString& line : pdfText(pdf).split(u'\n')) {
        const QString simplified = line.simplified();
        const qsizetype dollar = simplified.lastIndexOf(u'$');
        if (dollar > 0)
            printed.insert(simplified.left(dollar).trimmed(), simplified.mid(dollar));
    }
    const QStringList rows{"Product Total->",     "Services Total->",    "Back Bar Total->",
                           "Product Tax Total->", "Service Tax Total->", "BB Tax Total->"};
    const QStringList figures{"$146.63", "$359.99", "$7.04", "$16.86", "$41.39", "$0.80"};
    Money sum;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(printed.value(rows[i]), figures[i]);
        sum += *Money::parse(printed.value(rows[i]));
    }
    QCOMPARE(printed.value(QStringLiteral("All Total:")), QStringLiteral("$572.71"));
    QCOMPARE(sum.toCurrency(), QStringLiteral("$572.71"));
}

void TestMoneyAtTheCounter::ledgerHoldsWhatTheTicketCharged_data() {
    QTest::addColumn<bool>("withProduct");
    QTest::addColumn<QStringList>("ledger");
    QTest::addColumn<QString>("subTotal");
    QTest::addColumn<QString>("taxTotal");
    // 19.995 x 2.5 less 33.333333% is 33.325000166625, charged 33.33. The state tax of the ticket,
    // 33.33 x 8.875% + 30 x 6% + 5 x 6% = 5.0580375, is 5.06: the cent left over goes to the serum's
    // remainder, 0.8 of a cent; with its city 0.16665 -> 0.17 and county 0.3333 -> 0.33 it posts 3.46.
    QTest::newRow("quantity 2.5, discount 33.333333")
        << true << QStringList{"Serum 33.33 3.46", "Colour 35 2.1"} << "68.33"
        << "5.56";
    // A service's back bar is part of what its customer pays: posted in its line, 30 and 5 at 6%.
    QTest::newRow("a service with back bar, posted whole") << false << QStringList{"Colour 35 2.1"} << "35"
                                                           << "2.1";
}

void TestMoneyAtTheCounter::ledgerHoldsWhatTheTicketCharged() {
    QFETCH(bool, withProduct);
    QFETCH(QStringList, ledger);
    QFETCH(QString, subTotal);
    QFETCH(QString, taxTotal);
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), kCounterDay);
    if (withProduct) {
        const qint64 serum = addProduct({.name = QStringLiteral("Serum"),
                                         .sales = "19.995",
                                         .state = 8.875,
                                         .city = 0.5,
                                         .county = 1,
                                         .onHand = 10});
        lineOf(ItemKind::Product, ticket, serum, "2.5", "33.333333");
    }
    const qint64 colour =
        addService({.name = QStringLiteral("Colour"), .sales = "30", .backBar = "5", .state = 6});
    lineOf(ItemKind::Service, ticket, colour);
    QVERIFY(counter().show(kAnn, ticket));
    QCOMPARE(prompts().takeMessages(), QStringList());
    counter().type(22, QStringLiteral("100"));
    counter().panel().Command21->click();
    counter().panel().cmdPost->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(ledgerOf(ticket), ledger);
    QCOMPARE(storedAmount("SubTotal", ticket), subTotal);
    QCOMPARE(storedAmount("TaxTotal", ticket), taxTotal);
    QCOMPARE(
        valueOf(QStringLiteral("SELECT sum(DepositAmount) FROM BusinessLedger WHERE TicketID = ?"), {ticket})
            .toLongLong(),
        Money::parse(subTotal)->units());
    QCOMPARE(valueOf(QStringLiteral("SELECT sum(WithdrawalAmount) FROM BusinessLedger WHERE TicketID = ?"),
                     {ticket})
                 .toLongLong(),
             Money::parse(taxTotal)->units());
}

// $20.4712 charged $20.47, $25 in cash: "B" keeps the $4.53 owed, however often a receipt was printed
// before, and the stored change, the change less the tip and the receipt agree with it.
void TestMoneyAtTheCounter::keptChangeAfterAReceipt() {
    const qint64 colour = addService({.name = QStringLiteral("Colour"), .sales = "18.90", .state = 8.313});
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), kCounterDay);
    lineOf(ItemKind::Service, ticket, colour);
    QVERIFY(counter().show(kAnn, ticket));
    QCOMPARE(prompts().takeMessages(), QStringList());
    counter().type(22, QStringLiteral("25"));
    counter().panel().Command21->click();
    const QString pdf = homeFile(QStringLiteral("receipt.pdf"));
    counter().panel().receiptTargetFor = [pdf] { return PrintTarget::pdf(pdf); };
    for (int twice = 0; twice < 2; ++twice)
        counter().panel().cmdPrintReceipt->click();
    prompts().answer(PromptButton::Yes);
    counter().panel().Command9->click();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList({"Keep the change less the tip, $4.53, on the gift certificate balance of Ann Adams?",
                     kSaleDone}));
    QCOMPARE(storedAmount("CashBalance", ticket), QStringLiteral("4.53"));
    QCOMPARE(storedAmount("Change", ticket), QStringLiteral("4.53"));
    QCOMPARE(storedAmount("ChangeDue", ticket), QStringLiteral("4.53"));
    QCOMPARE(counter().box(19), QStringLiteral("4.53"));
    counter().panel().cmdPrintReceipt->click();
    QVERIFY(pdfText(pdf).simplified().contains(QStringLiteral("Change: $4.53")));
}

// $40 cash and $43.70 by card for a ticket of $83.70, in a drawer started with $80: the drawer holds $120.
void TestMoneyAtTheCounter::drawerCountsCashOnly() {
    insertRow(
        QStringLiteral("INSERT INTO CashDrawer (CashDrawer, PettyCash, CashDrawerDate) VALUES (?, 0, ?)"),
        {money("80"), kCounterDay.toString(Qt::ISODate)});
    const qint64 cut = addService({.name = QStringLiteral("Cut"), .sales = "83.70"});
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), kCounterDay);
    lineOf(ItemKind::Service, ticket, cut);
    QVERIFY(counter().show(kAnn, ticket));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(pay({{22, "40"}, {23, "43.70"}}), QStringList{kSaleDone});
    const Result<std::vector<CashDrawerBalanceRow>> rows =
        CashDrawerBalanceRow::read(kCounterDay, kCounterDay);
    QVERIFY2(rows.ok(), qPrintable(rows.error()));
    QCOMPARE(rows.value().size(), std::size_t(1));
    const CashDrawerBalanceRow& day = rows.value().front();
    QCOMPARE(day.allTotals->toCurrency(), QStringLiteral("$83.70"));
    QCOMPARE(day.tenderedTotals->toCurrency(), QStringLiteral("$83.70"));
    QCOMPARE(day.cashIn.toCurrency(), QStringLiteral("$120.00"));
}

// Ann kept $5 of change on one ticket with "B" and spent $3 of it on another: neither deleting the first
// ticket nor clearing its payment may take the $5 back.
void TestMoneyAtTheCounter::spentCreditIsNotTakenBack() {
    const qint64 cut = addService({.name = QStringLiteral("Cut"), .sales = "20"});
    const qint64 kept = addTicket(QStringLiteral("ADA1"), kCounterDay);
    lineOf(ItemKind::Service, kept, cut);
    QVERIFY(counter().show(kAnn, kept));
    QCOMPARE(prompts().takeMessages(), QStringList());
    counter().type(22, QStringLiteral("25"));
    counter().panel().Command21->click();
    prompts().answer(PromptButton::Yes);
    counter().panel().Command9->click();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList({"Keep the change less the tip, $5.00, on the gift certificate balance of Ann Adams?",
                     kSaleDone}));
    QCOMPARE(storedAmount("CashBalance", kept), QStringLiteral("5"));
    const qint64 spent = addTicket(QStringLiteral("ADA1"), kCounterDay);
    insertRow(QStringLiteral("UPDATE Orders SET PaymentGiftCertificate = 'GiftCertificate', "
                             "PaymentGiftCertificateAMT = ?, AmountTendered = ? WHERE TicketID = ?"),
              {money("3"), money("3"), spent});
    const QString refusal =
        QStringLiteral("Ann Adams has already spent $3.00 of the gift credit kept on ticket %1, "
                       "which this would take back. ")
            .arg(kept);

    const Result<void> deleted = DeleteTicket(kept);
    QVERIFY(!deleted);
    QCOMPARE(deleted.error(), refusal + QStringLiteral("The ticket was not deleted."));
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM OrderDetails2 WHERE TicketID = ?"), {kept}).toInt(),
             1);

    QVERIFY(counter().show(kAnn, kept));
    QCOMPARE(prompts().takeMessages(), QStringList());
    prompts().answer(PromptButton::Yes);
    counter().panel().Command20->click();
    const QStringList messages = prompts().takeMessages();
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[1], refusal + QStringLiteral("The payment types were not cleared."));
    QCOMPARE(storedAmount("CashBalance", kept), QStringLiteral("5"));
    QCOMPARE(storedAmount("CashAMT", kept), QStringLiteral("25"));
    QCOMPARE(counter().box(19), QStringLiteral("5.00"));

    // With the $3 given back, the credit is the customer's to take back.
    insertRow(QStringLiteral("UPDATE Orders SET PaymentGiftCertificateAMT = 0 WHERE TicketID = ?"), {spent});
    QVERIFY2(DeleteTicket(kept).ok(), "the credit was no longer spent");
}

// A ticket of $39.78 sold and posted, re-opened, its $37.17 perm taken off and sold again for $2.61: the
// ledger holds the $2.61 ticket, not its earlier version.
void TestMoneyAtTheCounter::resoldTicketIsPostedAgain() {
    const qint64 comb = addProduct({.name = QStringLiteral("Comb"), .sales = "2.61", .onHand = 5});
    const qint64 perm = addService({.name = QStringLiteral("Perm"), .sales = "37.17"});
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), kCounterDay);
    lineOf(ItemKind::Product, ticket, comb);
    const qint64 permLine = lineOf(ItemKind::Service, ticket, perm);
    QVERIFY(counter().show(kAnn, ticket));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(pay({{22, "39.78"}}), QStringList{kSaleDone});
    counter().panel().cmdPost->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(ledgerOf(ticket), (QStringList{"Comb 2.61 0", "Perm 37.17 0"}));
    // Left for another ticket, it is closed.
    const qint64 other = addTicket(QStringLiteral("ADA1"), kCounterDay);
    lineOf(ItemKind::Product, other, comb);
    QVERIFY(counter().show(kAnn, other));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(valueOf(QStringLiteral("SELECT Memo FROM Orders WHERE TicketID = ?"), {ticket}).toString(),
             QStringLiteral("Closed"));

    // Re-opened by a manager (its mark cleared), the perm removed.
    insertRow(QStringLiteral("UPDATE Orders SET Memo = NULL WHERE TicketID = ?"), {ticket});
    QVERIFY(RemoveTicketLine(ItemKind::Service, permLine).ok());
    QVERIFY(counter().show(kAnn, ticket));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(counter().box(9), QStringLiteral("$2.61"));
    QCOMPARE(pay({{22, "2.61"}}), QStringList{kSaleDone});
    QCOMPARE(ledgerOf(ticket), QStringList{"Comb 2.61 0"});
    QCOMPARE(storedAmount("AllTotal", ticket), QStringLiteral("2.61"));
}

void TestMoneyAtTheCounter::taxBoxesAndPostedTaxInCents_data() {
    QTest::addColumn<QStringList>("products"); // each "sales back-bar state-rate"
    QTest::addColumn<QString>("boxes");        // the panel's nine boxes: products, services, back bar
    QTest::addColumn<QStringList>("posted");   // each line's ledger row: deposit and withdrawal
    // 10.10 at 5 per cent is 0.505 of tax: half a cent, which goes up.
    QTest::newRow("half a cent of tax")
        << QStringList{"10.10 0 5"} << "$10.10 $0.51 $10.61 $0.00 $0.00 $0.00 $0.00 $0.00 $0.00"
        << QStringList{"$10.10 $0.51"};
    // Two lines of 0.005 of tax each: the ticket's tax is 0.01 (not a cent on each), and the tie between
    // the two lines' shares goes to the earlier.
    QTest::newRow("two half cents on two lines")
        << QStringList{"0.10 0 5", "0.10 0 5"} << "$0.20 $0.01 $0.21 $0.00 $0.00 $0.00 $0.00 $0.00 $0.00"
        << QStringList{"$0.10 $0.01", "$0.10 $0.00"};
    // 0.055 and 0.155 make 0.21: each line has its whole cents (0.05 and 0.15) and the cent left goes to
    // the earlier line, their remainders being equal.
    QTest::newRow("a tie goes to the earlier line")
        << QStringList{"1.10 0 5", "3.10 0 5"} << "$4.20 $0.21 $4.41 $0.00 $0.00 $0.00 $0.00 $0.00 $0.00"
        << QStringList{"$1.10 $0.06", "$3.10 $0.15"};
    // The sale's 0.50 and the back bar's 0.105 make 0.605, charged 0.61: the cent goes to the back bar,
    // whose remainder is the larger.
    QTest::newRow("half a cent on the back bar")
        << QStringList{"10 2.10 5"} << "$10.00 $0.50 $10.50 $0.00 $0.00 $0.00 $2.10 $0.11 $2.21"
        << QStringList{"$12.10 $0.61"};
}

void TestMoneyAtTheCounter::taxBoxesAndPostedTaxInCents() {
    QFETCH(QStringList, products);
    QFETCH(QString, boxes);
    QFETCH(QStringList, posted);
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), kCounterDay);
    for (int i = 0; i < products.size(); ++i) {
        const QStringList p = products[i].split(u' ');
        const QByteArray sales = p[0].toLatin1();
        const QByteArray backBar = p[1].toLatin1();
        const qint64 product = addProduct({.name = QStringLiteral("Product %1").arg(i),
                                           .sales = sales.constData(),
                                           .backBar = backBar.constData(),
                                           .state = p[2].toDouble(),
                                           .onHand = 10});
        lineOf(ItemKind::Product, ticket, product);
    }
    QVERIFY(counter().show(kAnn, ticket));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QStringList shown;
    for (int i = 0; i < 9; ++i)
        shown << counter().box(i);
    QCOMPARE(shown.join(u' '), boxes);
    // Paid exactly, then posted: each line's row holds its amount and its share of the ticket's tax.
    counter().type(11, counter().box(9));
    counter().panel().cmdPost->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QStringList rows;
    const Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT DepositAmount, WithdrawalAmount FROM BusinessLedger WHERE TicketID = ? "
                             "ORDER BY AccountID"),
              {ticket}},
             [&](const DataRow& row) {
                 rows << QStringLiteral("%1 %2").arg(values::storedMoney(row.value(0)).toCurrency(),
                                                     values::storedMoney(row.value(1)).toCurrency());
             });
    QVERIFY2(read.ok(), qPrintable(read.error()));
    QCOMPARE(rows, posted);
}

BRAIDMERE_TEST(TestMoneyAtTheCounter)
#include "TestMoneyAtTheCounter.moc"
