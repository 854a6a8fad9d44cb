// Every box of the tender panel on both customer screens given what a front desk may type or paste (see
// support/InputSweep.h), then the sale "$": the ticket holds each word as typed and each amount as the
// money the box reads, or the panel refuses with a message, keeps the text and stores nothing; no other
// row of the file ever changes.
#include "checkout/screens/CheckoutScreens.h"
#include "checkout/screens/TenderPanel.h"
#include "core/AppContext.h"
#include "core/Money.h"
#include "core/SettingKeys.h"
#include "customers/screens/CustomerPanels.h"
#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"
#include "tickets/TicketLines.h"
#include "tickets/screens/TicketsScreens.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The tender boxes and the Orders columns the sale stores them in: the six words, then the amounts.
struct TenderBox {
    int index;
    const char* column;
    bool amount;
};

const TenderBox kTenderBoxes[] = {
    {13, "CreditCard", false},
    {14, "Cash", false},
    {15, "\"Check\"", false},
    {26, "DebitCard", false},
    {18, "PaymentGiftCertificate", false},
    {30, "PaymentPkg", false},
    {11, "AmountTendered", true},
    {12, "Tips", true},
    {19, "CashBalance", true},
    {20, "PaymentGiftCertificateAMT", true},
    {21, "CheckAMT", true},
    {22, "CashAMT", true},
    {23, "CreditCardAMT", true},
    {27, "DebitAMT", true},
    {31, "PaymentPkgAmt", true},
};

} // namespace

class TestTenderInputSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyBoxTakesOrRefuses_data();
    void everyBoxTakesOrRefuses();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addCustomer(QStringLiteral("ADA1"), QStringLiteral("Adams"), QStringLiteral("Ann"));
        addEmployee(QStringLiteral("Young"));
        const qint64 colour = addService({.name = QStringLiteral("Colour"), .sales = "20", .onHand = 0});
        m_ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14), QStringLiteral("Young"));
        QVERIFY(AddTicketLine(ItemKind::Service, {m_ticket, colour, QStringLiteral("1"), QString()}).ok());
        // No drawer on the build machines: the point of sale's kick must pass quietly.
        app().settings().setValue(keys::CashDrawerPort, home() + QStringLiteral("/no-drawer"));
        // Each customer screen gets its panels once, whatever an earlier test left plugged.
        CustomerPanels::clear();
        registerCustomersScreens(ScreenRegistry::instance());
        registerTicketsScreens(ScreenRegistry::instance());
        registerCheckoutScreens(ScreenRegistry::instance());
        showSweepHost({1400, 900});
    }
    void tearDown() override {
        CustomerPanels::clear();
        ScreenRegistry::instance().setHost(nullptr);
    }

    qint64 m_ticket = 0;
};

void TestTenderInputSweep::everyBoxTakesOrRefuses_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("text");
    for (const char* screen : {"Customers", "FRMPOS"})
        addSweepRows(QString::fromLatin1(screen), QString::fromLatin1(screen));
}

void TestTenderInputSweep::everyBoxTakesOrRefuses() {
    QFETCH(QString, screen);
    QFETCH(QString, text);
    auto* s = qobject_cast<CustomerScreen*>(ScreenRegistry::instance().show(screen));
    QVERIFY(s);
    QTest::qWait(0);
    // The ticket is chosen in the list before the checkout tab, as the desk does: the tab shows the ticket
    // the list has current.
    s->showTicket(m_ticket);
    QCOMPARE(s->currentTicketId().toLongLong(), m_ticket);
    s->SSTab1->setCurrentIndex(1);
    QCOMPARE(prompts().takeMessages(), QStringList());
    TenderPanel* tender = s->findChild<TenderPanel*>();
    QVERIFY(tender);
    QCOMPARE(tender->ticketId(), m_ticket);
    const QString saleDone =
        QStringLiteral("Ticket will close when you leave this screen. Make any corrections now.");

    for (const TenderBox& swept : kTenderBoxes) {
        QLineEdit* edit = tender->txtticketfields.value(swept.index);
        // The point of sale has no package word.
        if (!edit && screen == u"FRMPOS" && swept.index == 30)
            continue;
        const QString where = sweptWith(QLatin1String(swept.column), text);
        QVERIFY2(edit, qPrintable(where));
        const RowKey ticket{QStringLiteral("Orders"), QStringLiteral("TicketID"), m_ticket};
        const QStringList othersBefore = dumpWithout({ticket});
        const QVariantMap ticketBefore = rowOf(ticket);
        const QString shown = edit->text();

        // Without moving the focus: the panel also stores a box when the focus leaves it, which happens
        // only in the active window, so a focus move would make the file depend on the window manager.
        replaceText(edit, text);
        const QString took = edit->text();
        tender->cmdSale->click();
        QTest::qWait(0);
        const QStringList messages = prompts().takeMessages();

        QVERIFY2(dumpWithout({ticket}) == othersBefore, qPrintable(where));
        if (!messages.contains(saleDone)) {
            // Refused: said, the text stays to mend, and the ticket is as it was.
            const QString fault = refusalFault(messages, took, edit->text());
            QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
            QVERIFY2(rowOf(ticket) == ticketBefore, qPrintable(where));
        } else {
            const QVariant stored = valueOf(
                QStringLiteral("SELECT %1 FROM Orders WHERE TicketID = ?").arg(QLatin1String(swept.column)),
                {m_ticket});
            const QString got = QStringLiteral("%1: stored \"%2\"").arg(where, stored.toString().left(40));
            if (swept.amount) {
                // An empty amount is none; anything else is the money the box reads.
                const std::optional<Money> typed =
                    took.trimmed().isEmpty() ? std::optional<Money>(Money()) : Money::parse(took.trimmed());
                QVERIFY2(typed && stored.toLongLong() == typed->units(), qPrintable(got));
            } else {
                QVERIFY2(stored.toString() == took, qPrintable(got));
            }
        }
        // The next box is swept beside what this one showed before.
        replaceText(edit, shown);
    }
}

BRAIDMERE_TEST(TestTenderInputSweep)

#include "TestTenderInputSweep.moc"
