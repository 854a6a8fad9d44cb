// One ticket along the program's main road, through the real screens: log in, open the customer screen
// from the main window, add a customer, a ticket, a service line and a product line, tender cash, sell,
// post, print the receipt to PDF and kick the drawer through a real pseudo-terminal pair; then the ticket's
// totals and "Closed" mark, the ledger rows and the stock as they were stored.
#include "app/Program.h"
#include "checkout/screens/TenderPanel.h"
#include "core/AppContext.h"
#include "core/SettingKeys.h"
#include "customers/screens/CustomerFields.h"
#include "customers/screens/CustomerScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/RecordTextBox.h"
#include "shell/screens/MainWindow.h"
#include "support/Pdf.h"
#include "support/PtyPair.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"
#include "tickets/screens/AddLinesDialog.h"
#include "tickets/screens/CreateTicketDialog.h"
#include "tickets/screens/TicketLinesPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <fcntl.h>
#include <unistd.h>

using namespace braidmere;
using namespace braidmere::test;

class TestOneTicket : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void fromTheCustomerScreenToTheLedger();
};

namespace {

void type(QLineEdit* box, const QString& text) {
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
}

// A customer box takes keys itself, or through its line edit once it is being edited.
void type(RecordTextBox* box, const QString& text) {
    box->selectAll();
    QWidget* keys = box->isEditing() ? static_cast<QWidget*>(box->editor()) : box;
    QTest::keyClick(keys, Qt::Key_Delete);
    QTest::keyClicks(keys, text);
}

// Adds one line of the first item the add dialog shows, with the quantity typed.
ScriptedPrompts::DialogScript addOneLine(const QString& quantity) {
    return [quantity](QDialog& d) {
        auto& dialog = static_cast<AddLinesDialog&>(d);
        type(dialog.txtfields.value(3), quantity);
        dialog.cmdAdd->click();
        dialog.cmdClose->click();
        return dialog.result();
    };
}

} // namespace

void TestOneTicket::fromTheCustomerScreenToTheLedger() {
    app().settings().setValue(keys::ShowTipsAtStartup, false);
    PtyPair pty(home());
    QVERIFY2(pty.ready(), "socat made no pseudo-terminal pair");
    app().settings().setValue(keys::CashDrawerPort, pty.programEnd());
    const int reader =
        ::open(QFile::encodeName(pty.readerEnd()).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    QVERIFY(reader >= 0);
    const auto closeReader = qScopeGuard([reader] { ::close(reader); });

    auto window = startProgram();
    QVERIFY(window->startUp());
    // The salon: one employee, a 20.00 colour service, a 10.00 gel with a 2.00 back bar at 5% state tax.
    addEmployee(QStringLiteral("Young"));
    const qint64 colour = addService({.name = QStringLiteral("Colour"), .sales = "20", .onHand = 0});
    const qint64 gel =
        addProduct({.name = QStringLiteral("Gel"),
                    .sales = "10",
                    .backBar = "2",
                    .state = 5,
                    .onHand = 10,
                    .categoryId = addCategory(QStringLiteral("Categories"), QStringLiteral("Hair"))});
    Q_UNUSED(colour);
    writeFile(homeFile(QStringLiteral("data.ini")), "[USER]:ann:Pw1:4:22:25:26:E\r\n");

    ScreenRegistry& registry = ScreenRegistry::instance();
    window->activate(QStringLiteral("Command21"));
    QWidget* login = registry.openInstances(QStringLiteral("UMgrLogin")).value(0);
    QVERIFY(login);
    type(login->findChild<QLineEdit*>(QStringLiteral("SUname")), QStringLiteral("ann"));
    type(login->findChild<QLineEdit*>(QStringLiteral("SUPass")), QStringLiteral("Pw1"));
    login->findChild<QPushButton*>(QStringLiteral("Label4"))->click();
    QCOMPARE(app().currentUserName(), QStringLiteral("ann"));

    // No customer yet: the screen offers to add one.
    prompts().answer(PromptButton::Ok);
    window->activate(QStringLiteral("Picture3"));
    auto* s = qobject_cast<CustomerScreen*>(registry.openInstances(QStringLiteral("Customers")).value(0));
    QVERIFY(s);
    QVERIFY(s->isNewCustomer());
    type(s->fields().box(0), QStringLiteral("O'Neil"));
    type(s->fields().box(1), QStringLiteral("Shannon"));
    type(s->fields().box(2), QStringLiteral("Ms."));
    type(s->fields().box(3), QStringLiteral("ONEIL1"));
    s->cmdSaveChanges->click();
    QVERIFY(!s->isNewCustomer());
    prompts().takeMessages();

    prompts().answerDialog([](QDialog& d) {
        auto& dialog = static_cast<CreateTicketDialog&>(d);
        dialog.cmdUpdate->click();
        return dialog.result();
    });
    s->findChild<QPushButton*>(QStringLiteral("cmdAddTicket"))->click();
    const qint64 ticket = s->currentTicketId().toLongLong();
    QVERIFY(ticket > 0);
    prompts().answerDialog(addOneLine(QStringLiteral("1")));
    s->findChild<QPushButton*>(QStringLiteral("cmdAddServices"))->click();
    prompts().answerDialog(addOneLine(QStringLiteral("2")));
    s->findChild<QPushButton*>(QStringLiteral("cmdAddProducts"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());

    s->findChild<QPushButton*>(QStringLiteral("cmdCheckout"))->click();
    QCOMPARE(s->SSTab1->currentIndex(), 1);
    const auto box = [s](int index) {
        return s->findChild<QLineEdit*>(QStringLiteral("txtticketfields(%1)").arg(index));
    };
    // Products 2 x 10.00 at 5%, the service 20.00, back bar 2 x 2.00 at 5%: 21.00 + 20.00 + 4.20.
    QCOMPARE(box(2)->text(), QStringLiteral("$21.00"));
    QCOMPARE(box(5)->text(), QStringLiteral("$20.00"));
    QCOMPARE(box(8)->text(), QStringLiteral("$4.20"));
    QCOMPARE(box(9)->text(), QStringLiteral("$45.20"));

    auto* tender = s->findChild<TenderPanel*>();
    tender->optPayment[1]->click();
    type(box(22), QStringLiteral("50"));
    tender->Command21->click();
    QCOMPARE(box(11)->text(), QStringLiteral("$50.00"));
    tender->cmdSale->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{"Ticket will close when you leave this screen. Make any corrections now."});
    QCOMPARE(box(10)->text(), QStringLiteral("$4.80"));
    tender->cmdPost->click();
    const QString pdf = homeFile(QStringLiteral("receipt.pdf"));
    tender->receiptTargetFor = [pdf] { return PrintTarget::pdf(pdf); };
    tender->cmdPrintReceipt->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    const QString receipt = pdfText(pdf);
    for (const char* printed :
         {"Salon Receipt", "CustomerID: ONEIL1", "Colour", "Gel", "$45.20", "Cash", "$4.80"})
        QVERIFY2(receipt.contains(QLatin1String(printed)), printed);
    // The receipt kicked the drawer: one series of 26 bytes.
    QCOMPARE(readBytes(reader, 27).size(), 26);

    // Leaving the screen stores the sale's mark.
    s->SSTab1->setCurrentIndex(0);
    registry.close(QStringLiteral("Customers"));
    prompts().takeMessages();
    QCOMPARE(valueOf(QStringLiteral("SELECT Memo FROM Orders WHERE TicketID = ?"), {ticket}).toString(),
             QStringLiteral("Closed"));
    QCOMPARE(valueOf(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {ticket}).toLongLong(),
             money("45.20"));
    QCOMPARE(valueOf(QStringLiteral("SELECT CashAMT FROM Orders WHERE TicketID = ?"), {ticket}).toLongLong(),
             money("50"));
    QCOMPARE(valueOf(QStringLiteral("SELECT Change FROM Orders WHERE TicketID = ?"), {ticket}).toLongLong(),
             money("4.80"));
    // One ledger row per line: the service's 20.00 untaxed; the product's 20.00 and 4.00 back bar with 1.20
    // tax.
    QCOMPARE(
        column(GetConnection(),
               QStringLiteral("SELECT AccountType || ':' || DepositAmount || ':' || WithdrawalAmount FROM "
                              "BusinessLedger WHERE TicketID = ? ORDER BY AccountID"),
               {ticket}),
        QStringList({QStringLiteral("Sales - Hair:%1:%2").arg(money("24")).arg(money("1.20")),
                     QStringLiteral("Sales - :%1:0").arg(money("20"))}));
    QCOMPARE(
        valueOf(QStringLiteral("SELECT StartingQuantity FROM Products WHERE ProductID = ?"), {gel}).toInt(),
        8);
    QVERIFY(window->close());
}

BRAIDMERE_TEST(TestOneTicket)
#include "TestOneTicket.moc"
