// The payment-type options and the tender words through the real tender panel: every option follows the
// words of the ticket shown, never the ticket shown before; an amount paid is stored with the word that
// names its tender; and Post leaves its sign on the checkout tab, the ticket list showing a sold ticket
// closed as soon as it is shown again.
#include "CounterTesting.h"

#include "support/FreshDatabase.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/TicketLines.h"

#include <QLabel>
#include <QRadioButton>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

const QDate kOptionsDay(2026, 3, 14);
const QString kAda = QStringLiteral("ADA1");

} // namespace

class TestTenderOptions : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void optionsFollowTheTicketShown_data();
    void optionsFollowTheTicketShown();
    void amountPaidIsStoredWithItsWord_data();
    void amountPaidIsStoredWithItsWord();
    void postLeavesItsSign_data();
    void postLeavesItsSign();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addCustomer(kAda, QStringLiteral("Adams"), QStringLiteral("Ann"));
        // Ann holds gift and package value to pay with; the screen wants a contact title to move off her.
        insertRow(QStringLiteral("UPDATE Customers SET ContactTitle = 'Ms.', GiftCardBalance = ?, "
                                 "PackageIssuedAmt = ?"),
                  {money("100"), money("100")});
        addEmployee(QStringLiteral("Young"));
        m_colour = addService({.name = QStringLiteral("Colour"), .sales = "20"});
        m_counter = std::make_unique<Counter>(home());
    }
    void tearDown() override { m_counter.reset(); }
    Counter& counter() { return *m_counter; }
    // A $20 ticket of Ann's.
    qint64 colourTicket() {
        const qint64 ticket = addTicket(kAda, kOptionsDay);
        if (!AddTicketLine(ItemKind::Service, {ticket, m_colour, QStringLiteral("1"), QString()}))
            qFatal("fixture: no line");
        return ticket;
    }
    // The captions of the payment options chosen.
    QStringList chosen() {
        QStringList captions;
        for (QRadioButton* option : counter().panel().optPayment) {
            if (option->isChecked())
                captions << option->text();
        }
        return captions;
    }
    // "Total", then "$"; the messages.
    QStringList totalAndSell() {
        counter().panel().Command21->click();
        counter().panel().cmdSale->click();
        return prompts().takeMessages();
    }
    QString storedWord(const QString& column, qint64 ticket) {
        return valueOf(QStringLiteral("SELECT coalesce(%1, '') FROM Orders WHERE TicketID = ?").arg(column),
                       {ticket})
            .toString();
    }

    std::unique_ptr<Counter> m_counter;
    qint64 m_colour = 0;
};

void TestTenderOptions::optionsFollowTheTicketShown_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QList<int>>("options");  // clicked, in turn
    QTest::addColumn<QStringList>("amounts"); // box index and amount, in pairs
    QTest::addColumn<QStringList>("chosen");  // after the sale
    QTest::newRow("customer screen, part by gift certificate")
        << QStringLiteral("Customers") << QList<int>{4, 1} << QStringList{"20", "5", "22", "15"}
        << QStringList{"Cash", "Gift Certificate"};
    QTest::newRow("point of sale, part by gift certificate")
        << QStringLiteral("FRMPOS") << QList<int>{4, 1} << QStringList{"20", "5", "22", "15"}
        << QStringList{"Cash", "Gift Certificate"};
    QTest::newRow("customer screen, by debit card") << QStringLiteral("Customers") << QList<int>{3}
                                                    << QStringList{"27", "20"} << QStringList{"Debit Card"};
}

void TestTenderOptions::optionsFollowTheTicketShown() {
    QFETCH(QString, screen);
    QFETCH(QList<int>, options);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, chosen);
    const qint64 first = colourTicket();
    const qint64 second = colourTicket();
    CustomerScreen* s = counter().show(kAda, first, screen);
    QVERIFY(s);
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(this->chosen(), QStringList());
    for (int option : options)
        counter().panel().optPayment[size_t(option)]->click();
    for (int i = 0; i < amounts.size(); i += 2)
        counter().type(amounts[i].toInt(), amounts[i + 1]);
    QCOMPARE(totalAndSell(), QStringList{kSaleDone});
    QCOMPARE(this->chosen(), chosen);

    // The next ticket of the same customer, picked in the ticket list as the desk does: it has no words, so
    // no option is chosen.
    s->SSTab1->setCurrentIndex(0);
    s->showTicket(second);
    s->SSTab1->setCurrentIndex(1);
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(counter().panel().ticketId(), second);
    QCOMPARE(this->chosen(), QStringList());
    for (int box : {13, 14, 15, 26, 18})
        QCOMPARE(counter().box(box), QString());

    // Choosing the gift certificate for it writes its word, and the amount goes with it.
    counter().panel().optPayment[4]->click();
    QCOMPARE(this->chosen(), QStringList{"Gift Certificate"});
    counter().type(20, QStringLiteral("20"));
    QCOMPARE(totalAndSell(), QStringList{kSaleDone});
    QCOMPARE(storedWord(QStringLiteral("PaymentGiftCertificate"), second), QStringLiteral("GiftCertificate"));
    QCOMPARE(
        valueOf(QStringLiteral("SELECT PaymentGiftCertificateAMT FROM Orders WHERE TicketID = ?"), {second})
            .toLongLong(),
        money("20"));
}

void TestTenderOptions::amountPaidIsStoredWithItsWord_data() {
    QTest::addColumn<int>("amountBox");
    QTest::addColumn<int>("wordBox");
    QTest::addColumn<QString>("wordTyped"); // into the word box before the amount
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("chosen");
    QTest::newRow("credit card") << 23 << 13 << ""
                                 << "CreditCard"
                                 << "CreditCard" << QStringList{"CCard"};
    QTest::newRow("cash") << 22 << 14 << ""
                          << "Cash"
                          << "Cash" << QStringList{"Cash"};
    QTest::newRow("check") << 21 << 15 << ""
                           << "\"Check\""
                           << "Check" << QStringList{"Check"};
    QTest::newRow("debit card") << 27 << 26 << ""
                                << "DebitCard"
                                << "DebitCard" << QStringList{"Debit Card"};
    QTest::newRow("gift certificate") << 20 << 18 << ""
                                      << "PaymentGiftCertificate"
                                      << "GiftCertificate" << QStringList{"Gift Certificate"};
    QTest::newRow("package") << 31 << 30 << ""
                             << "PaymentPkg"
                             << "Package Pymnt" << QStringList{};
    // Blanks name no tender: the payment-types report would leave the amount out.
    QTest::newRow("cash beside a word of blanks") << 22 << 14 << "   "
                                                  << "Cash"
                                                  << "Cash" << QStringList{"Cash"};
    // A word typed stays as typed.
    QTest::newRow("credit card beside its own word") << 23 << 13 << "Visa"
                                                     << "CreditCard"
                                                     << "Visa" << QStringList{"CCard"};
}

void TestTenderOptions::amountPaidIsStoredWithItsWord() {
    QFETCH(int, amountBox);
    QFETCH(int, wordBox);
    QFETCH(QString, wordTyped);
    QFETCH(QString, column);
    QFETCH(QString, word);
    QFETCH(QStringList, chosen);
    const qint64 ticket = colourTicket();
    QVERIFY(counter().show(kAda, ticket));
    QCOMPARE(prompts().takeMessages(), QStringList());
    // No option is clicked: the amount alone is typed.
    if (!wordTyped.isEmpty())
        counter().type(wordBox, wordTyped);
    counter().type(amountBox, QStringLiteral("20"));
    QCOMPARE(totalAndSell(), QStringList{kSaleDone});
    QCOMPARE(storedWord(column, ticket), word);
    QCOMPARE(counter().box(wordBox), word);
    QCOMPARE(this->chosen(), chosen);
    QCOMPARE(valueOf(QStringLiteral("SELECT AmountTendered FROM Orders WHERE TicketID = ?"), {ticket})
                 .toLongLong(),
             money("20"));
}

void TestTenderOptions::postLeavesItsSign_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("sold"); // "$" before Post
    QTest::addColumn<QString>("mark");
    QTest::newRow("customer screen, sold then posted") << QStringLiteral("Customers") << true << "Closed";
    QTest::newRow("point of sale, sold then posted") << QStringLiteral("FRMPOS") << true << "Closed";
    // Post alone closes nothing.
    QTest::newRow("customer screen, posted alone") << QStringLiteral("Customers") << false << "";
}

void TestTenderOptions::postLeavesItsSign() {
    QFETCH(QString, screen);
    QFETCH(bool, sold);
    QFETCH(QString, mark);
    const qint64 ticket = colourTicket();
    const qint64 other = colourTicket();
    CustomerScreen* s = counter().show(kAda, ticket, screen);
    QVERIFY(s);
    QCOMPARE(prompts().takeMessages(), QStringList());
    auto* sign = counter().panel().findChild<QLabel*>(QStringLiteral("lblPosted"));
    QVERIFY(sign);
    QCOMPARE(sign->text(), QString());
    counter().type(22, QStringLiteral("20"));
    counter().panel().Command21->click();
    if (sold) {
        counter().panel().cmdSale->click();
        QCOMPARE(prompts().takeMessages(), QStringList{kSaleDone});
        QCOMPARE(sign->text(), QString());
    }
    counter().panel().cmdPost->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(sign->text(), QStringLiteral("Ticket %1 posted").arg(ticket));
    QVERIFY(sign->isVisible());
    QCOMPARE(
        valueOf(QStringLiteral("SELECT count(*) FROM BusinessLedger WHERE TicketID = ?"), {ticket}).toInt(),
        1);

    // Straight back to the Customer tab: the list shows the ticket as it now stands.
    s->SSTab1->setCurrentIndex(0);
    QCOMPARE(s->currentTicketId().toLongLong(), ticket);
    QCOMPARE(s->grdTickets->currentIndex().siblingAtColumn(2).data().toString(), mark);
    QCOMPARE(storedWord(QStringLiteral("Memo"), ticket), mark);

    // Another ticket shown: the sign goes.
    s->showTicket(other);
    s->SSTab1->setCurrentIndex(1);
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(counter().panel().ticketId(), other);
    QCOMPARE(sign->text(), QString());
}

BRAIDMERE_TEST(TestTenderOptions)
#include "TestTenderOptions.moc"
