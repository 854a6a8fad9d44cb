// The tender panel's boxes and buttons as a person uses them, on both customer screens shown in an active
// window: keys typed into the boxes, the focus moved on with Tab, the buttons clicked. An amount below
// zero is refused as it is typed, naming its box, the text kept and nothing stored; a payment beyond what
// the customer holds is refused at the sale in words, not as an error; "B" asks before it puts change on
// the customer's gift value; a cash amount far above the ticket is confirmed as it is totalled; and every
// button says what it does.
#include "CounterTesting.h"

#include "support/ForeignCharacters.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/TicketLines.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

using namespace braidmere;
using namespace braidmere::test;

namespace {

const QString kAnnId = QStringLiteral("ADA1");
const QString kCustomers = QStringLiteral("Customers");
const QString kPointOfSale = QStringLiteral("FRMPOS");

} // namespace

class TestTenderBoxes : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void belowZeroIsRefusedAsTyped_data();
    void belowZeroIsRefusedAsTyped();
    void beyondARowOrAFractionOfACentIsRefusedAsTyped_data();
    void beyondARowOrAFractionOfACentIsRefusedAsTyped();
    void aSumBeyondARowIsRefusedAtTheSale_data();
    void aSumBeyondARowIsRefusedAtTheSale();
    void moreThanHeldIsRefusedAtTheSale_data();
    void moreThanHeldIsRefusedAtTheSale();
    void keepingChangeAsks_data();
    void keepingChangeAsks();
    void cashFarAboveTheTotalIsConfirmed_data();
    void cashFarAboveTheTotalIsConfirmed();
    void cashIsQuestionedOnlyBesideATotalAboveZero_data();
    void cashIsQuestionedOnlyBesideATotalAboveZero();
    void everyButtonSaysWhatItDoes_data();
    void everyButtonSaysWhatItDoes();
    void aBoxTakesOnlyItsOwnCharacters_data();
    void aBoxTakesOnlyItsOwnCharacters();
    void aPasteGoesInAsTheValueItReads_data();
    void aPasteGoesInAsTheValueItReads();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addCounterCustomerAndEmployee();
        const qint64 colour = addService({.name = QStringLiteral("Colour"), .sales = "21", .onHand = 0});
        m_ticket = addTicket(kAnnId, QDate(2026, 3, 14), QStringLiteral("Young"));
        QVERIFY(AddTicketLine(ItemKind::Service, {m_ticket, colour, QStringLiteral("1"), QString()}).ok());
        m_counter = std::make_unique<Counter>(home());
    }
    void tearDown() override { m_counter.reset(); }

    // The ticket of $21.00 on the screen's checkout tab, its window active.
    bool showTicket(const QString& screen) {
        if (!m_counter->show(kAnnId, m_ticket, screen))
            return false;
        m_counter->host()->activateWindow();
        return QTest::qWaitForWindowActive(m_counter->host()) && prompts().takeMessages().isEmpty();
    }
    // Types the text into the box from the keyboard, over what it held.
    void typeInto(int index, const QString& text) {
        QLineEdit* box = m_counter->edit(index);
        box->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    RowKey ticketRow() const { return {QStringLiteral("Orders"), QStringLiteral("TicketID"), m_ticket}; }
    QString stored(const char* column) const { return storedTicketAmount(m_ticket, column); }

    std::unique_ptr<Counter> m_counter;
    qint64 m_ticket = 0;
};

void TestTenderBoxes::belowZeroIsRefusedAsTyped_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("caption");
    for (const QString& screen : {kCustomers, kPointOfSale}) {
        for (const auto& [box, caption] :
             {std::pair{20, "Gift Certificate Amount"}, std::pair{22, "Cash Amount"},
              std::pair{23, "Credit Card Amount"}, std::pair{31, "Redeem Pkg Amt"},
              std::pair{19, "Gift Cert Cash Balance"}, std::pair{12, "Tip Amount"},
              std::pair{11, "Amount Tendered"}})
            QTest::addRow("%s: %s", qPrintable(screen), caption)
                << screen << box << QString::fromLatin1(caption);
    }
}

// "-50" in the gift box once raised the customer's gift balance by $50; a negative tip raised the change
// "B" keeps.
void TestTenderBoxes::belowZeroIsRefusedAsTyped() {
    QFETCH(QString, screen);
    QFETCH(int, box);
    QFETCH(QString, caption);
    QVERIFY(showTicket(screen));
    const QVariantMap before = rowOf(ticketRow());
    const QString refusal =
        QStringLiteral("The %1 may not be below zero. The payment was not changed.").arg(caption);

    typeInto(box, QStringLiteral("-50"));
    QCOMPARE(m_counter->box(box), QStringLiteral("-50"));
    // Leaving the box: refused, naming it, and the focus stays to mend it.
    QTest::keyClick(m_counter->edit(box), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCOMPARE(prompts().shown().size(), 1);
    QCOMPARE(prompts().shown().value(0).text, refusal);
    QCOMPARE(prompts().shown().value(0).icon, PromptIcon::Warning);
    prompts().clearShown();
    QTRY_COMPARE(QApplication::focusWidget(), m_counter->edit(box));
    QCOMPARE(m_counter->box(box), QStringLiteral("-50"));
    QCOMPARE(rowOf(ticketRow()), before);

    // The sale is refused the same way: no sale, nothing stored, the text kept.
    QTest::mouseClick(m_counter->panel().cmdSale, Qt::LeftButton);
    QCOMPARE(prompts().takeMessages(), QStringList{refusal});
    QCOMPARE(m_counter->box(box), QStringLiteral("-50"));
    QCOMPARE(rowOf(ticketRow()), before);
    QCOMPARE(m_counter->panel().closingTicket(), 0);

    // Mended, the sale goes through.
    typeInto(box, QStringLiteral("0"));
    typeInto(11, QStringLiteral("21"));
    QTest::mouseClick(m_counter->panel().cmdSale, Qt::LeftButton);
    QCOMPARE(prompts().takeMessages(), QStringList{kSaleDone});
    QCOMPARE(stored("AmountTendered"), QStringLiteral("$21.00"));
}

void TestTenderBoxes::beyondARowOrAFractionOfACentIsRefusedAsTyped_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    const QString beyond = QStringLiteral(
        "The %1 may not be more than $999,999,999.99 or less than ($999,999,999.99). The payment was not "
        "changed.");
    const QString fraction =
        QStringLiteral("The %1 must be in whole cents: \"%2\" has a fraction of a cent. The payment was not "
                       "changed.");
    for (const QString& screen : {kCustomers, kPointOfSale}) {
        // Each was once stored as $1,000,000,000.00 of cash on a $42.00 ticket, or as $0.00 without a word.
        for (const char* typed : {"1000000000", "1000000000.01"})
            QTest::addRow("%s: cash %s", qPrintable(screen), typed)
                << screen << 22 << typed << beyond.arg(QStringLiteral("Cash Amount"));
        for (const char* typed : {"999999999.995", "-0.001"})
            QTest::addRow("%s: cash %s", qPrintable(screen), typed)
                << screen << 22 << typed << fraction.arg(QStringLiteral("Cash Amount"), typed);
    }
    QTest::newRow("point of sale: a tip of a billion")
        << kPointOfSale << 12 << "1000000000" << beyond.arg(QStringLiteral("Tip Amount"));
    QTest::newRow("customer screen: amount tendered with a tenth of a cent")
        << kCustomers << 11 << "42.001" << fraction.arg(QStringLiteral("Amount Tendered"), "42.001");
    QTest::newRow("customer screen: a gift amount of half a cent")
        << kCustomers << 20 << "0.005" << fraction.arg(QStringLiteral("Gift Certificate Amount"), "0.005");
}

void TestTenderBoxes::beyondARowOrAFractionOfACentIsRefusedAsTyped() {
    QFETCH(QString, screen);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    const qint64 perm = addService({.name = QStringLiteral("Perm"), .sales = "42", .onHand = 0});
    m_ticket = addTicket(kAnnId, QDate(2026, 3, 14), QStringLiteral("Young"));
    QVERIFY(AddTicketLine(ItemKind::Service, {m_ticket, perm, QStringLiteral("1"), QString()}).ok());
    QCOMPARE(stored("AllTotal"), QStringLiteral("$42.00"));
    QVERIFY(showTicket(screen));
    const QVariantMap before = rowOf(ticketRow());

    typeInto(box, typed);
    QCOMPARE(m_counter->box(box), typed);
    // Leaving the box: refused, naming it; the focus and the text stay to be mended.
    QTest::keyClick(m_counter->edit(box), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCOMPARE(prompts().takeMessages(), QStringList{refusal});
    QTRY_COMPARE(QApplication::focusWidget(), m_counter->edit(box));
    QCOMPARE(m_counter->box(box), typed);
    QCOMPARE(rowOf(ticketRow()), before);

    // Neither totalled nor sold: nothing stored, the ticket open.
    QTest::mouseClick(m_counter->panel().Command21, Qt::LeftButton);
    QTest::mouseClick(m_counter->panel().cmdSale, Qt::LeftButton);
    const QStringList said = prompts().takeMessages();
    QVERIFY(!said.isEmpty());
    QCOMPARE(said.last(), refusal);
    QCOMPARE(rowOf(ticketRow()), before);
    QCOMPARE(m_counter->panel().closingTicket(), 0);
    QCOMPARE(m_counter->box(box), typed);
}

void TestTenderBoxes::aSumBeyondARowIsRefusedAtTheSale_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // Credit card and debit, check and credit card: each box holds what a row may hold.
    for (const QString& screen : {kCustomers, kPointOfSale}) {
        QTest::addRow("%s: credit card and debit", qPrintable(screen)) << screen << 23 << 27;
        QTest::addRow("%s: check and credit card", qPrintable(screen)) << screen << 21 << 23;
    }
}

// Two boxes of $999,999,999.99 each total $1,999,999,999.98 tendered, beyond what one row may hold: the
// sale is refused naming the amount tendered, and nothing is stored.
void TestTenderBoxes::aSumBeyondARowIsRefusedAtTheSale() {
    QFETCH(QString, screen);
    QFETCH(int, first);
    QFETCH(int, second);
    QVERIFY(showTicket(screen));
    typeInto(first, QStringLiteral("999999999.99"));
    typeInto(second, QStringLiteral("999999999.99"));
    QTest::mouseClick(m_counter->panel().Command21, Qt::LeftButton);
    QVERIFY2(m_counter->box(11).contains(QStringLiteral("1,999,999,999.98")) ||
                 m_counter->box(11).contains(QStringLiteral("1999999999.98")),
             qPrintable(m_counter->box(11)));
    QCOMPARE(prompts().takeMessages(), QStringList());
    // Each box left was stored as it stands: the sale, with its sum, is what is refused.
    const QVariantMap before = rowOf(ticketRow());
    QCOMPARE(stored("AmountTendered"), QStringLiteral("$0.00"));
    QTest::mouseClick(m_counter->panel().cmdSale, Qt::LeftButton);
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{QStringLiteral("The Amount Tendered may not be more than $999,999,999.99 or less than "
                                   "($999,999,999.99). The payment was not changed.")});
    QCOMPARE(rowOf(ticketRow()), before);
    QCOMPARE(stored("AmountTendered"), QStringLiteral("$0.00"));
    QCOMPARE(m_counter->panel().closingTicket(), 0);
}

void TestTenderBoxes::moreThanHeldIsRefusedAtTheSale_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // empty: sold
    // Ann holds $15.00 of gift value and a $10.00 package.
    QTest::newRow("customer screen: the whole gift balance") << kCustomers << 20 << "15"
                                                             << "";
    QTest::newRow("customer screen: a cent more than the gift balance")
        << kCustomers << 20 << "15.01"
        << "The Gift Certificate Amount of $15.01 is more than the gift balance of $15.00 that Adams holds. "
           "The payment was not changed.";
    QTest::newRow("point of sale: more than the package")
        << kPointOfSale << 31 << "12"
        << "The Redeem Pkg Amt of $12.00 is more than the package balance of $10.00 that Adams holds. The "
           "payment was not changed.";
}

void TestTenderBoxes::moreThanHeldIsRefusedAtTheSale() {
    QFETCH(QString, screen);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    insertRow(QStringLiteral("UPDATE Customers SET GiftCardBalance = ?, PackageIssuedAmt = ?"),
              {money("15"), money("10")});
    QVERIFY(showTicket(screen));
    typeInto(23, QStringLiteral("10"));
    typeInto(box, typed);
    QTest::mouseClick(m_counter->panel().Command21, Qt::LeftButton);
    QTest::mouseClick(m_counter->panel().cmdSale, Qt::LeftButton);
    if (refusal.isEmpty()) {
        QCOMPARE(prompts().takeMessages(), QStringList{kSaleDone});
        QCOMPARE(stored("PaymentGiftCertificateAMT"), QStringLiteral("$15.00"));
        return;
    }
    // Said as a refusal, a warning: no error box, no sale, and nothing paid from the balance.
    QCOMPARE(prompts().shown().size(), 1);
    QCOMPARE(prompts().shown().value(0).icon, PromptIcon::Warning);
    QCOMPARE(prompts().takeMessages(), QStringList{refusal});
    QCOMPARE(stored("PaymentGiftCertificateAMT"), QStringLiteral("$0.00"));
    QCOMPARE(stored("PaymentPkgAmt"), QStringLiteral("$0.00"));
    QCOMPARE(stored("AmountTendered"), QStringLiteral("$0.00"));
    QCOMPARE(m_counter->panel().closingTicket(), 0);
    QCOMPARE(m_counter->box(box), typed);
}

void TestTenderBoxes::keepingChangeAsks_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("yes");
    QTest::newRow("customer screen, Yes") << kCustomers << true;
    QTest::newRow("customer screen, No") << kCustomers << false;
    QTest::newRow("point of sale, Yes") << kPointOfSale << true;
    QTest::newRow("point of sale, No") << kPointOfSale << false;
}

// $25 in cash with a tip of $1.50 on the $21.00 ticket: "B" would keep $2.50 on Ann's gift value.
void TestTenderBoxes::keepingChangeAsks() {
    QFETCH(QString, screen);
    QFETCH(bool, yes);
    QVERIFY(showTicket(screen));
    typeInto(22, QStringLiteral("25"));
    typeInto(12, QStringLiteral("1.50"));
    QTest::mouseClick(m_counter->panel().Command21, Qt::LeftButton);
    QCOMPARE(prompts().takeMessages(), QStringList());
    const QVariantMap before = rowOf(ticketRow());
    const QString boxBefore = m_counter->box(19);

    prompts().answer(yes ? PromptButton::Yes : PromptButton::No);
    QTest::mouseClick(m_counter->panel().Command9, Qt::LeftButton);
    const ScriptedPrompts::Shown asked = prompts().shown().value(0);
    QCOMPARE(
        asked.text,
        QStringLiteral("Keep the change less the tip, $2.50, on the gift certificate balance of Ann Adams?"));
    QCOMPARE(asked.title, QStringLiteral("Gift Cert Cash Balance"));
    QCOMPARE(asked.buttons, PromptButton::Yes | PromptButton::No);
    const QStringList messages = prompts().takeMessages();
    if (!yes) {
        // No changes nothing.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(rowOf(ticketRow()), before);
        QCOMPARE(m_counter->box(19), boxBefore);
        return;
    }
    QCOMPARE(messages.mid(1), QStringList{kSaleDone});
    QCOMPARE(stored("CashBalance"), QStringLiteral("$2.50"));
    QCOMPARE(m_counter->box(19), QStringLiteral("2.50"));
}

void TestTenderBoxes::cashFarAboveTheTotalIsConfirmed_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("cash");
    QTest::addColumn<int>("answer");       // 0: not asked
    QTest::addColumn<QString>("tendered"); // the box after "Total"; empty: as it was
    // The ticket is $21.00: ten times is $210.00.
    QTest::newRow("customer screen, ten times") << kCustomers << "210" << 0 << "$210.00";
    QTest::newRow("point of sale, ten times") << kPointOfSale << "210" << 0 << "210.00";
    QTest::newRow("customer screen, a cent more, Yes")
        << kCustomers << "210.01" << int(PromptButton::Yes) << "$210.01";
    QTest::newRow("customer screen, a million, No") << kCustomers << "1000000" << int(PromptButton::No) << "";
    QTest::newRow("point of sale, a million, Yes")
        << kPointOfSale << "1000000" << int(PromptButton::Yes) << "1000000.00";
    QTest::newRow("point of sale, a million, No") << kPointOfSale << "1000000" << int(PromptButton::No) << "";
}

void TestTenderBoxes::cashFarAboveTheTotalIsConfirmed() {
    QFETCH(QString, screen);
    QFETCH(QString, cash);
    QFETCH(int, answer);
    QFETCH(QString, tendered);
    QVERIFY(showTicket(screen));
    typeInto(22, cash);
    const QString tenderedBefore = m_counter->box(11);
    if (answer != 0)
        prompts().answer(PromptButton(answer));
    QTest::mouseClick(m_counter->panel().Command21, Qt::LeftButton);
    if (answer == 0) {
        QCOMPARE(prompts().takeMessages(), QStringList());
    } else {
        const ScriptedPrompts::Shown asked = prompts().shown().value(0);
        QCOMPARE(asked.text,
                 QStringLiteral("The Cash Amount of %1 is more than ten times the ticket total of "
                                "$21.00.\r\nIs this the amount the customer gave?")
                     .arg(Money::parse(cash)->toCurrency()));
        QCOMPARE(asked.buttons, PromptButton::Yes | PromptButton::No);
        QCOMPARE(prompts().takeMessages().size(), 1);
    }
    // Totalling stores no amount tendered.
    QCOMPARE(stored("AmountTendered"), QStringLiteral("$0.00"));
    if (tendered.isEmpty()) {
        // Not taken: the amount tendered is as it was, and the cash waits to be mended.
        QCOMPARE(m_counter->box(11), tenderedBefore);
        QCOMPARE(m_counter->box(22), cash);
        QTRY_COMPARE(QApplication::focusWidget(), m_counter->edit(22));
        return;
    }
    QCOMPARE(m_counter->box(11), tendered);
    QTest::mouseClick(m_counter->panel().cmdSale, Qt::LeftButton);
    QCOMPARE(prompts().takeMessages(), QStringList{kSaleDone});
    QCOMPARE(stored("AmountTendered"), Money::parse(cash)->toCurrency());
}

void TestTenderBoxes::cashIsQuestionedOnlyBesideATotalAboveZero_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("price"); // the ticket's one service, and so its total
    QTest::addColumn<QString>("cash");
    QTest::addColumn<QString>("asked"); // the question; empty: none
    QTest::addColumn<QString>("tendered");
    const QString farAbove =
        QStringLiteral("The Cash Amount of $210.01 is more than ten times the ticket total of "
                       "$21.00.\r\nIs this the amount the customer gave?");
    QTest::newRow("customer screen, a sale") << kCustomers << "21"
                                             << "210.01" << farAbove << "$210.01";
    QTest::newRow("point of sale, a sale") << kPointOfSale << "21"
                                           << "210.01" << farAbove << "210.01";
    // Any cash is "ten times" a total of nothing or below it: asking would come at every such ticket.
    QTest::newRow("customer screen, no total") << kCustomers << "0"
                                               << "6.42"
                                               << ""
                                               << "$6.42";
    QTest::newRow("point of sale, no total") << kPointOfSale << "0"
                                             << "6.42"
                                             << ""
                                             << "6.42";
    QTest::newRow("customer screen, a return") << kCustomers << "-33.44"
                                               << "6.42"
                                               << ""
                                               << "$6.42";
    QTest::newRow("point of sale, a return") << kPointOfSale << "-33.44"
                                             << "6.42"
                                             << ""
                                             << "6.42";
}

void TestTenderBoxes::cashIsQuestionedOnlyBesideATotalAboveZero() {
    QFETCH(QString, screen);
    QFETCH(QString, price);
    QFETCH(QString, cash);
    QFETCH(QString, asked);
    QFETCH(QString, tendered);
    const QByteArray sales = price.toLatin1();
    const qint64 service =
        addService({.name = QStringLiteral("Priced"), .sales = sales.constData(), .onHand = 0});
    m_ticket = addTicket(kAnnId, QDate(2026, 3, 14), QStringLiteral("Young"));
    QVERIFY(AddTicketLine(ItemKind::Service, {m_ticket, service, QStringLiteral("1"), QString()}).ok());
    QCOMPARE(stored("AllTotal"), Money::parse(price)->toCurrency());
    QVERIFY(showTicket(screen));
    typeInto(22, cash);
    if (!asked.isEmpty())
        prompts().answer(PromptButton::Yes);
    QTest::mouseClick(m_counter->panel().Command21, Qt::LeftButton);
    QCOMPARE(prompts().takeMessages(), asked.isEmpty() ? QStringList() : QStringList{asked});
    QCOMPARE(m_counter->box(11), tendered);
}

void TestTenderBoxes::everyButtonSaysWhatItDoes_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("customer screen") << kCustomers;
    QTest::newRow("point of sale") << kPointOfSale;
}

void TestTenderBoxes::everyButtonSaysWhatItDoes() {
    QFETCH(QString, screen);
    QVERIFY(showTicket(screen));
    TenderPanel& panel = m_counter->panel();
    QCOMPARE(panel.cmdSale->toolTip(),
             QStringLiteral("Settle the sale: work out and store the change, and close the ticket"));
    QCOMPARE(panel.Command9->toolTip(), QStringLiteral("Keep the change less the tip on the customer's gift "
                                                       "certificate balance, then settle the sale"));
    const QList<QPushButton*> buttons = panel.findChildren<QPushButton*>();
    QVERIFY(buttons.size() >= 15);
    for (const QPushButton* button : buttons)
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
}

void TestTenderBoxes::aBoxTakesOnlyItsOwnCharacters_data() {
    QTest::addColumn<bool>("pasted"); // with Ctrl+V, else typed, each character one key
    QTest::addColumn<QString>("input");
    // Each went in, or was dropped, without the sign: "2", a mathematical bold 2, "1" showed three
    // characters and was read as 2.
    for (const test::ForeignCharacter& foreign : test::charactersNoNumberBoxTakes())
        QTest::addRow("typed %s", foreign.name)
            << false << QStringLiteral("2") + foreign.character + QStringLiteral("1");
    // A paste holding what the box would hold unseen is refused whole, with the sign: the box keeps the
    // "21" it held.
    const std::pair<const char*, QString> pasted[] = {
        {"soft hyphen", QStringLiteral("\u00AD")},
        {"byte-order mark", QStringLiteral("\uFEFF")},
        {"zero-width joiner", QStringLiteral("\u200D")},
        {"emoji", QStringLiteral("\U0001F600")},
    };
    for (const auto& [name, character] : pasted)
        QTest::addRow("pasted %s", name) << true << QStringLiteral("2") + character + QStringLiteral("1");
}

// The amount tendered takes only digits, its "." and its leading "-": anything else typed or pasted is
// refused with the sign, and the box shows, and the sale stores, what was meant.
void TestTenderBoxes::aBoxTakesOnlyItsOwnCharacters() {
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QVERIFY(showTicket(kPointOfSale));
    QLineEdit* tendered = m_counter->edit(11);
    tendered->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), tendered);
    tendered->selectAll();
    QTest::keyClick(tendered, Qt::Key_Delete);
    if (pasted) {
        QTest::keyClicks(tendered, QStringLiteral("21"));
        tendered->selectAll();
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(tendered, Qt::Key_V, Qt::ControlModifier);
    } else {
        // As a keyboard sends them: each key carries its whole character, two surrogates as one.
        for (qsizetype i = 0; i < input.size();) {
            const qsizetype length = input.at(i).isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, tendered, Qt::Key_unknown, input.mid(i, length),
                                Qt::NoModifier);
            i += length;
        }
    }
    QCOMPARE(tendered->text(), QStringLiteral("21"));
    const auto* note = tendered->findChild<QLabel*>(QStringLiteral("refusedNote"));
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("A number only: digits, one \".\" and a \"-\" in front."));
    QTest::mouseClick(m_counter->panel().cmdSale, Qt::LeftButton);
    QCOMPARE(prompts().takeMessages(), QStringList{kSaleDone});
    QCOMPARE(stored("AmountTendered"), QStringLiteral("$21.00"));
}

void TestTenderBoxes::aPasteGoesInAsTheValueItReads_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");   // what goes in; empty: refused whole, the box keeps what it held
    QTest::addColumn<QString>("refusal"); // the sale's; empty: sold

    const QString belowZero = QStringLiteral("The %1 may not be below zero. The payment was not changed.");
    const QString tendered = QStringLiteral("Amount Tendered");
    for (const QString& screen : {kCustomers, kPointOfSale}) {
        const auto add = [&](int box, const QString& caption, const char* pasted, const char* shown,
                             const QString& refusal) {
            QTest::addRow("%s: %s given %s", qPrintable(screen), qPrintable(caption), pasted)
                << screen << box << QString::fromUtf8(pasted) << QString::fromUtf8(shown) << refusal;
        };
        add(11, tendered, "$1,234.50", "1234.50", QString());
        add(11, tendered, "42.10\r\n", "42.10", QString());
        // The program's own form of a negative was sold as 5.00, 5.80 and 5.
        add(11, tendered, "($5.00)", "-5.00", belowZero.arg(tendered));
        add(11, tendered, "($5.80)", "-5.80", belowZero.arg(tendered));
        add(11, tendered, "(5)", "-5", belowZero.arg(tendered));
        // Its digits as pasted: the box's own reader refuses a fraction of a cent.
        add(11, tendered, "21.005", "21.005",
            QStringLiteral("The Amount Tendered must be in whole cents: \"21.005\" has a fraction of a cent. "
                           "The payment was not changed."));
        // Each was sold as the digits left after the other characters: 500, 2.50, 1000000, 13, 010, 3142026.
        for (const char* none : {"5 00", "2.500,00", "1,000 000", "1e3", "0x10", "3/14/2026"})
            add(11, tendered, none, "", QString());
        for (const auto& [box, caption] :
             {std::pair{20, "Gift Certificate Amount"}, std::pair{22, "Cash Amount"},
              std::pair{23, "Credit Card Amount"}, std::pair{31, "Redeem Pkg Amt"},
              std::pair{19, "Gift Cert Cash Balance"}, std::pair{12, "Tip Amount"}}) {
            add(box, QString::fromLatin1(caption), "($5.80)", "-5.80", belowZero.arg(QLatin1String(caption)));
            add(box, QString::fromLatin1(caption), "1e3", "", QString());
        }
    }
}

// A paste into a tender box goes in as the amount it reads, which the sale then takes or refuses as it
// would typed, or not at all: the box keeps what it held, says what it takes, and the sale is the one
// the box held.
void TestTenderBoxes::aPasteGoesInAsTheValueItReads() {
    QFETCH(QString, screen);
    QFETCH(int, box);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    QVERIFY(showTicket(screen));
    typeInto(11, QStringLiteral("21"));
    if (box != 11)
        typeInto(box, QStringLiteral("0"));
    const QString held = m_counter->box(box);
    const QVariantMap before = rowOf(ticketRow());

    QLineEdit* edit = m_counter->edit(box);
    edit->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_counter->box(box), shown.isEmpty() ? held : shown);
    const auto* note = edit->findChild<QLabel*>(QStringLiteral("refusedNote"));
    QCOMPARE(note && note->isVisible(), shown.isEmpty());

    QTest::mouseClick(m_counter->panel().cmdSale, Qt::LeftButton);
    if (!refusal.isEmpty()) {
        QCOMPARE(prompts().takeMessages(), QStringList{refusal});
        QCOMPARE(rowOf(ticketRow()), before);
        QCOMPARE(m_counter->panel().closingTicket(), 0);
        return;
    }
    QCOMPARE(prompts().takeMessages(), QStringList{kSaleDone});
    const QString sold = box == 11 && !shown.isEmpty() ? shown : QStringLiteral("21");
    QCOMPARE(stored("AmountTendered"), Money::parse(sold)->toCurrency());
}

BRAIDMERE_TEST(TestTenderBoxes)
#include "TestTenderBoxes.moc"
