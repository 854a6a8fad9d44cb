// A sale rung up with the keyboard alone on the checkout tab of both customer screens: from the first
// tender box, Tab goes down the payment amounts in their order, then to "Total", "$" and Post, and the
// keys typed and pressed on the way settle and post the ticket.
#include "CounterTesting.h"

#include "support/FreshDatabase.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/TicketLines.h"

#include <QApplication>

using namespace braidmere;
using namespace braidmere::test;

class TestCheckoutKeyboard : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void saleFromTheFirstTenderBoxToPost_data();
    void saleFromTheFirstTenderBoxToPost();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addCounterCustomerAndEmployee();
        const qint64 colour = addService({.name = QStringLiteral("Colour"), .sales = "21", .onHand = 0});
        m_ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14), QStringLiteral("Young"));
        QVERIFY(AddTicketLine(ItemKind::Service, {m_ticket, colour, QStringLiteral("1"), QString()}).ok());
        m_counter = std::make_unique<Counter>(home());
    }
    void tearDown() override { m_counter.reset(); }

    QString stored(const char* column) const { return storedTicketAmount(m_ticket, column); }

    std::unique_ptr<Counter> m_counter;
    qint64 m_ticket = 0;
};

void TestCheckoutKeyboard::saleFromTheFirstTenderBoxToPost_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("post"); // the Post button's name on that screen
    QTest::newRow("customer screen") << QStringLiteral("Customers") << QStringLiteral("Command14");
    QTest::newRow("point of sale") << QStringLiteral("FRMPOS") << QStringLiteral("Command3");
}

// The $21.00 ticket paid $10.00 by credit card and $11.00 in cash.
void TestCheckoutKeyboard::saleFromTheFirstTenderBoxToPost() {
    QFETCH(QString, screen);
    QFETCH(QString, post);
    QVERIFY(m_counter->show(QStringLiteral("ADA1"), m_ticket, screen));
    m_counter->host()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_counter->host()));
    QCOMPARE(prompts().takeMessages(), QStringList());

    // Credit Card Amount, Cash Amount, Check Amount, Debit Amount, Gift Certificate Amount, Gift Cert Cash
    // Balance, Redeem Pkg Amt, Amount Tendered, Tip Amount.
    QStringList expected;
    for (int box : {23, 22, 21, 27, 20, 19, 31, 11, 12})
        expected << QStringLiteral("txtticketfields(%1)").arg(box);
    expected << QStringLiteral("Command21") << QStringLiteral("cmdSale") << post;

    QLineEdit* first = m_counter->edit(23);
    first->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), first);
    QTest::keyClicks(first, QStringLiteral("10"));
    QStringList visited{first->objectName()};
    while (visited.size() < expected.size()) {
        QWidget* from = QApplication::focusWidget();
        QVERIFY(from);
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        QVERIFY2(now && now != from, qPrintable(visited.join(u',')));
        visited << now->objectName();
        if (now == m_counter->edit(22))
            QTest::keyClicks(now, QStringLiteral("11"));
        else if (now == m_counter->panel().Command21 || now == m_counter->panel().cmdSale)
            QTest::keyClick(now, Qt::Key_Space);
    }
    QCOMPARE(visited, expected);
    QCOMPARE(prompts().takeMessages(), QStringList{kSaleDone});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(prompts().takeMessages(), QStringList());

    QCOMPARE(stored("CreditCardAMT"), QStringLiteral("$10.00"));
    QCOMPARE(stored("CashAMT"), QStringLiteral("$11.00"));
    QCOMPARE(stored("AmountTendered"), QStringLiteral("$21.00"));
    QCOMPARE(stored("Change"), QStringLiteral("$0.00"));
    // Posted: the one service line in the business ledger.
    QCOMPARE(
        valueOf(QStringLiteral("SELECT count(*) FROM BusinessLedger WHERE TicketID = ?"), {m_ticket}).toInt(),
        1);
    QCOMPARE(valueOf(QStringLiteral("SELECT sum(DepositAmount) FROM BusinessLedger WHERE TicketID = ?"),
                     {m_ticket})
                 .toLongLong(),
             money("21"));
}

BRAIDMERE_TEST(TestCheckoutKeyboard)
#include "TestCheckoutKeyboard.moc"
