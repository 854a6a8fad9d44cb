// The ticket and checkout panels on both customer screens, driven through their controls over a real
// database file: creating a ticket, the checkout tab's guard, the line grids and their checks, the boxes
// against hand-computed amounts, removing lines, re-opening a closed ticket, and the tender panel's sale,
// "B", "Total", "Clear All" and Post.
#include "checkout/screens/CheckoutScreens.h"
#include "checkout/screens/TenderPanel.h"
#include "core/AppContext.h"
#include "core/SettingKeys.h"
#include "customers/screens/CustomerPanels.h"
#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "support/FreshDatabase.h"
#include "support/SalonFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"
#include "support/TestHostWindow.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketLinesModel.h"
#include "tickets/screens/CreateTicketDialog.h"
#include "tickets/screens/TicketButtons.h"
#include "tickets/screens/TicketLinesPanel.h"
#include "tickets/screens/TicketsScreens.h"
#include "widgets/screens/FrameEx.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The names the registry shows the customer screen and the point of sale under; every data table
// below picks one of them, so each case runs on the screen its row names.
const QString kDesk = QStringLiteral("Customers");
const QString kPos = QStringLiteral("FRMPOS");
// The text a sale gives once it has gone through; cases expect it last in the message list, after
// any short-payment warning, and Clear All in totalAndClearAll also ends with it.
const QString kSaleMessage =
    QStringLiteral("Ticket will close when you leave this screen. Make any corrections now.");
// Given when the amount tendered is below the ticket total, an empty tendered box included; the
// sale still goes on and gives kSaleMessage after it.
const QString kShort =
    QStringLiteral("Your customer did not give you the correct amount. The amount tendered must be "
                   "larger or equal to the ticket total. Check your input again.");

// Reads one value straight from the test database through valueOf, so the checks are made against
// stored rows and not only against what the screens show.
QVariant stored(const QString& sql, const QVariantList& values = {}) {
    return valueOf(sql, values);
}

// Adds a ticket line through AddTicketLine, bypassing the panels. A failure stops the whole run
// with qFatal, because the helper returns a value and so cannot use QVERIFY. A product line takes
// its quantity from stock, which removeLineRights and deleteTicketFromTheList count on.
qint64 addLine(ItemKind kind, qint64 ticket, qint64 item, const char* quantity = "1") {
    const Result<qint64> line = AddTicketLine(kind, {ticket, item, QString::fromLatin1(quantity), QString()});
    if (!line)
        qFatal("fixture: %s", qPrintable(line.error()));
    return line.value();
}

} // namespace

// Each case runs against a database rebuilt by setUp, so it never sees rows an earlier case left.
// Cases add their own tickets, open a screen through the registry and drive its real controls,
// while the scripted prompts give queued answers and record every message for the checks.
class TestTicketPanels : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    // Under QtTest, each slot with a _data partner runs once per row that partner adds, with the
    // row's values read back through QFETCH.
    void createTicket_data();
    void createTicket();
    void addTicketWithoutEmployees_data();
    void addTicketWithoutEmployees();
    void addTicketAfterTheIdWasRetyped();
    void checkoutTabGuard_data();
    void checkoutTabGuard();
    void offersATicketWhenItsTicketHasGone_data();
    void offersATicketWhenItsTicketHasGone();
    void boxesFollowTheLines_data();
    void boxesFollowTheLines();
    void totalsHeadingsStandOverTheirColumns();
    void lineCellChecks_data();
    void lineCellChecks();
    void employeePickList();
    void removeLineRights_data();
    void removeLineRights();
    void chargedCellsNeedTheLineRight_data();
    void chargedCellsNeedTheLineRight();
    void reopenClosedTicket_data();
    void reopenClosedTicket();
    void editTicketRow_data();
    void editTicketRow();
    void lockedTicketCells_data();
    void lockedTicketCells();
    void integerDiscountOnThePanel_data();
    void integerDiscountOnThePanel();
    void sale_data();
    void sale();
    void closingMarkThatCannotBeStoredIsSaid();
    void keepChangeOnBalance_data();
    void keepChangeOnBalance();
    void totalAndClearAll_data();
    void totalAndClearAll();
    void postFromThePanel();
    void postShowsTheLinesAsStored();
    void deleteTicketFromTheList();
    void failedLineReadIsSaid();

private:
    void setUp() override;
    void tearDown() override;
    ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    // Shows a screen by name and casts it to CustomerScreen; a null result means the name is not
    // registered as one. The zero wait lets events posted while showing run before the case goes
    // on.
    CustomerScreen* open(const QString& name) {
        auto* screen = qobject_cast<CustomerScreen*>(registry().show(name));
        if (screen)
            QTest::qWait(0);
        return screen;
    }
    // A user file with ann holding the areas; without areas nobody is logged in.
    void logIn(const QByteArray& areas) {
        // Writes a single user, ann with password Pw1, whose area field is the given
        // colon-separated list, or "0" when none is given; an empty list also clears the current
        // user, so the screens see nobody logged in.
        writeFile(homeFile(QStringLiteral("data.ini")),
                  "[USER]:ann:Pw1:" + (areas.isEmpty() ? "0" : areas) + ":E\r\n");
        if (areas.isEmpty())
            app().clearCurrentUser();
        else
            app().setCurrentUser(QStringLiteral("ann"), QStringLiteral("Pw1"));
    }
    // Makes a row current the way a click on the list does: the current index at column 0 with
    // ClearAndSelect | Rows. The screens react to the current ticket changing, which sale and
    // failedLineReadIsSaid rely on.
    static void selectTicket(CustomerScreen* s, int row) {
        QAbstractItemModel* model = s->grdTickets->model();
        s->grdTickets->selectionModel()->setCurrentIndex(
            model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    static TicketLinesPanel* lines(CustomerScreen* s) { return TicketLinesPanel::of(*s); }
    static TenderPanel* tender(CustomerScreen* s) { return s->findChild<TenderPanel*>(); }
    // Reads a total box by its object name "txtticketfields(n)". As the checks below use them: 0
    // to 8 are the product, service and back-bar rows of subtotal, tax and total, 9 the ticket
    // total, 10 the change, 11 tendered, 12 the tip, 17 the change due and 19 the balance kept.
    static QString box(CustomerScreen* s, int index) {
        return s->findChild<QLineEdit*>(QStringLiteral("txtticketfields(%1)").arg(index))->text();
    }
    // Sets the text with no key events; cases then press a tender button, which reads the boxes as
    // they stand.
    static void setBox(CustomerScreen* s, int index, const QString& text) {
        s->findChild<QLineEdit*>(QStringLiteral("txtticketfields(%1)").arg(index))->setText(text);
    }
    // Shows the checkout tab; the messages it gave.
    QStringList checkout(CustomerScreen* s) {
        // Switching the tab is what runs the checkout guard; when the guard refuses, the tab stays
        // at 0, as checkoutTabGuard checks.
        s->SSTab1->setCurrentIndex(1);
        return prompts().takeMessages();
    }

    // The window the registry shows screens in; setUp sizes it at 1400 by 900 and shows it, so
    // every panel is laid out before a case drives it.
    TestHostWindow* m_host = nullptr;
    // Ids of the fixture rows setUp adds: the employee Young, the Colour service at 20.00 and the
    // Gel product at 10.00 with a 2.00 back bar, a state rate of 5 and 10 on hand.
    qint64 m_young = 0;
    qint64 m_colour = 0;
    qint64 m_gel = 0;
};

void TestTicketPanels::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    // Every case starts with customer ADA1, company Adams and name Ann, and two employees added
    // Young then Lane; the pick lists below expect them in that order after HOUSE.
    addCustomer(QStringLiteral("ADA1"), QStringLiteral("Adams"), QStringLiteral("Ann"));
    m_young = addEmployee(QStringLiteral("Young"));
    addEmployee(QStringLiteral("Lane"));
    m_colour = addService({.name = QStringLiteral("Colour"), .sales = "20", .onHand = 0});
    m_gel =
        addProduct({.name = QStringLiteral("Gel"), .sales = "10", .backBar = "2", .state = 5, .onHand = 10});
    // No drawer on the build machines: the kick must pass quietly.
    app().settings().setValue(keys::CashDrawerPort, home() + QStringLiteral("/no-drawer"));
    // All three registrations are needed: the customer screens, the ticket panels and the checkout
    // panels are plugged in separately, and tearDown clears the panels again.
    registerCustomersScreens(registry());
    registerTicketsScreens(registry());
    registerCheckoutScreens(registry());
    // The registry shows every screen inside this host; tearDown detaches it again with
    // setHost(nullptr).
    m_host = new TestHostWindow;
    registry().setHost(m_host);
    m_host->resize(1400, 900);
    m_host->show();
}

void TestTicketPanels::tearDown() {
    // Clears the panels plugged into the customer screens and detaches the host, so the next
    // case's registration starts from nothing.
    CustomerPanels::clear();
    registry().setHost(nullptr);
}

// The button pressed in CreateTicketDialog decides EmployeeID1: none leaves the first employee,
// Young; Command2 gives HOUSE and Command1 gives SplitTicket, on both screens.
void TestTicketPanels::createTicket_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button"); // pressed in the dialog before accepting; empty: the first employee
    QTest::addColumn<QString>("employee");
    for (const QString& screen : {kDesk, kPos}) {
        QTest::addRow("%s, first employee", qPrintable(screen)) << screen << ""
                                                                << "Young";
        QTest::addRow("%s, house", qPrintable(screen)) << screen << "Command2"
                                                       << "HOUSE";
        QTest::addRow("%s, split", qPrintable(screen)) << screen << "Command1"
                                                       << "SplitTicket";
    }
}

void TestTicketPanels::createTicket() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, employee);
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    auto* options = tender(s);
    // A payment option is chosen before creating, so the check after the click can show that
    // accepting the dialog clears it.
    options->optPayment[1]->setChecked(true);
    // The dialog is answered from inside: the row's button if any, then cmdUpdate to accept, and
    // its result is handed back as what the dialog returned.
    prompts().answerDialog([&](QDialog& d) {
        auto& dialog = static_cast<CreateTicketDialog&>(d);
        if (!button.isEmpty())
            dialog.findChild<QPushButton*>(button)->click();
        dialog.cmdUpdate->click();
        return dialog.result();
    });
    s->findChild<QPushButton*>(QStringLiteral("cmdAddTicket"))->click();
    // After the click the new ticket is current on the screen; its TicketID1 must equal its own
    // TicketID, and it is filed under ADA1.
    const qint64 ticket = s->currentTicketId().toLongLong();
    QVERIFY(ticket > 0);
    QCOMPARE(stored(QStringLiteral("SELECT EmployeeID1 FROM Orders WHERE TicketID = ?"), {ticket}).toString(),
             employee);
    QCOMPARE(stored(QStringLiteral("SELECT TicketID1 FROM Orders WHERE TicketID = ?"), {ticket}).toLongLong(),
             ticket);
    QCOMPARE(stored(QStringLiteral("SELECT CustomerID FROM Orders WHERE TicketID = ?"), {ticket}).toString(),
             QStringLiteral("ADA1"));
    // Accepting clears the payment choice.
    QVERIFY(!options->optPayment[1]->isChecked());
    // Nothing tendered yet reads as 0: with a line the new ticket reaches checkout, with no change.
    addLine(ItemKind::Service, ticket, m_colour);
    QCOMPARE(checkout(s), QStringList());
    QCOMPARE(s->SSTab1->currentIndex(), 1);
    // Box 9 shows the Colour line's 20.00 as the ticket total.
    QCOMPARE(box(s, 9), QStringLiteral("$20.00"));
    QCOMPARE(stored(QStringLiteral("SELECT Change FROM Orders WHERE TicketID = ?"), {ticket}).toLongLong(),
             0);
}

void TestTicketPanels::addTicketWithoutEmployees_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("dialog"); // the create-ticket dialog opens
    QTest::addColumn<QStringList>("messages");
    // The point of sale says so at once; the customer screen's dialog asks for an employee when saved.
    QTest::newRow("point of sale")
        << kPos << false
        << QStringList{"Cannot add a Ticket without having an Employee, Please add an Employee first."};
    QTest::newRow("customer screen") << kDesk << true
                                     << QStringList{"You must choose an employee. Or Enter Salon as Default"};
}

void TestTicketPanels::addTicketWithoutEmployees() {
    QFETCH(QString, screen);
    QFETCH(bool, dialog);
    QFETCH(QStringList, messages);
    // Deleting every employee leaves no one to make a ticket; insertRow runs any statement, not
    // only inserts.
    insertRow(QStringLiteral("DELETE FROM Employees"), {});
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    // Only the customer screen opens the dialog: Update draws its employee message and Cancel then
    // leaves without a ticket.
    if (dialog) {
        prompts().answerDialog([&](QDialog& d) {
            auto& created = static_cast<CreateTicketDialog&>(d);
            created.cmdUpdate->click();
            created.cmdCancel->click();
            return created.result();
        });
    }
    s->findChild<QPushButton*>(QStringLiteral("cmdAddTicket"))->click();
    QCOMPARE(prompts().takeMessages(), messages);
    // Neither screen stores an order or leaves a ticket current.
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Orders")).toInt(), 0);
    QVERIFY(!s->currentTicketId().isValid());
}

// A ticket is filed under the ID the customer is stored under, never under one typed and not saved.
void TestTicketPanels::addTicketAfterTheIdWasRetyped() {
    CustomerScreen* s = open(kDesk);
    QVERIFY(s);
    // The ID is changed in the record session only; the Customers table still holds ADA1 until the
    // customer is saved.
    s->session().setText(QStringLiteral("CustomerID"), QStringLiteral("ZED9"));
    // No to the save question stops the add: no order is made and ADA1 stays stored.
    prompts().answer(PromptButton::No);
    s->findChild<QPushButton*>(QStringLiteral("cmdAddTicket"))->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{"The Customer ID has been changed to \"ZED9\" and not saved.\r\nSave this customer "
                         "before going on?"});
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Orders")).toInt(), 0);
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Customers WHERE CustomerID = 'ADA1'")).toInt(), 1);

    // Yes saves the customer under ZED9 before the dialog is accepted; the messages from that
    // round are drained, not checked.
    prompts().answer(PromptButton::Yes);
    prompts().answerDialog([](QDialog& d) {
        auto& dialog = static_cast<CreateTicketDialog&>(d);
        dialog.cmdUpdate->click();
        return dialog.result();
    });
    s->findChild<QPushButton*>(QStringLiteral("cmdAddTicket"))->click();
    prompts().takeMessages();
    const qint64 ticket = s->currentTicketId().toLongLong();
    QVERIFY(ticket > 0);
    // The order reads ZED9, and the Customers row under ZED9 carries the company Adams, so the
    // ticket went to the customer as saved.
    QCOMPARE(stored(QStringLiteral("SELECT CustomerID FROM Orders WHERE TicketID = ?"), {ticket}).toString(),
             QStringLiteral("ZED9"));
    QCOMPARE(stored(QStringLiteral("SELECT CompanyName FROM Customers WHERE CustomerID = 'ZED9'")).toString(),
             QStringLiteral("Adams"));
}

// The ticket column picks what checkoutTabGuard builds: "none" adds no ticket, a value ending in
// "empty" adds no line, one starting with "closed" stores the memo Closed, and "lower" stores it
// as closed in lower case.
void TestTicketPanels::checkoutTabGuard_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>(
        "ticket"); // none, empty, closed, lower-case closed, closed without lines, lines
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("messages");
    const QStringList closed = {
        "This Ticket Is Closed. Ask your manager if you need to re-open this ticket."};
    // With no ticket the customer screen stays on tab 0 and says nothing.
    QTest::newRow("customer screen, no ticket") << kDesk << "none" << 0 << QStringList();
    QTest::newRow("customer screen, no lines")
        << kDesk << "empty" << 0
        << QStringList{"Ticket must have Products and or Services before Check out."};
    QTest::newRow("customer screen, closed") << kDesk << "closed" << 0 << closed;
    QTest::newRow("customer screen, lines") << kDesk << "lines" << 1 << QStringList();
    // Only the mark exactly as the sale writes it closes a ticket.
    QTest::newRow("customer screen, \"closed\" in lower case") << kDesk << "lower" << 1 << QStringList();
    QTest::newRow("customer screen, closed without lines")
        << kDesk << "closed empty" << 0
        << QStringList{"Ticket must have Products and or Services before Check out."};
    // The point of sale says "Order" where the customer screen says "Ticket"; the closed message
    // is the same on both.
    QTest::newRow("point of sale, no lines")
        << kPos << "empty" << 0 << QStringList{"Order must have Products and or Services before Check out."};
    QTest::newRow("point of sale, closed") << kPos << "closed" << 0 << closed;
    QTest::newRow("point of sale, lines") << kPos << "lines" << 1 << QStringList();
}

void TestTicketPanels::checkoutTabGuard() {
    QFETCH(QString, screen);
    QFETCH(QString, ticket);
    QFETCH(int, tab);
    QFETCH(QStringList, messages);
    // The ticket is dated and filed under ADA1; a single Colour line is enough to pass the lines
    // check.
    if (ticket != QLatin1String("none")) {
        const qint64 id = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
        if (!ticket.endsWith(QLatin1String("empty")))
            addLine(ItemKind::Service, id, m_colour);
        // "closed empty" gets both, no line and the Closed memo, and its row expects only the
        // no-lines message, so that check decides first.
        if (ticket.startsWith(QLatin1String("closed")))
            insertRow(QStringLiteral("UPDATE Orders SET Memo = 'Closed' WHERE TicketID = ?"), {id});
        if (ticket == QLatin1String("lower"))
            insertRow(QStringLiteral("UPDATE Orders SET Memo = 'closed' WHERE TicketID = ?"), {id});
    }
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    QCOMPARE(checkout(s), messages);
    QCOMPARE(s->SSTab1->currentIndex(), tab);
    // Browsing is locked while the checkout tab shows, and free again after.
    QCOMPARE(s->fraNav->contentsEnabled(), tab == 0);
    // Going back to tab 0 must free navigation whether or not checkout was reached.
    s->SSTab1->setCurrentIndex(0);
    QVERIFY(s->fraNav->contentsEnabled());
}

void TestTicketPanels::offersATicketWhenItsTicketHasGone_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("point of sale") << kPos;
    QTest::newRow("customer screen") << kDesk;
}

void TestTicketPanels::offersATicketWhenItsTicketHasGone() {
    QFETCH(QString, screen);
    const qint64 gone = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    // Opening the screen makes the only ADA1 ticket current.
    QCOMPARE(s->currentTicketId().toLongLong(), gone);
    // Another desk deletes the ticket while it is listed here.
    insertRow(QStringLiteral("DELETE FROM Orders WHERE TicketID = ?"), {gone});
    // Both answers are queued before the tab switch: Yes to the add question, then an accept of
    // the create dialog.
    prompts().answer(PromptButton::Yes);
    prompts().answerDialog([](QDialog& d) {
        auto& dialog = static_cast<CreateTicketDialog&>(d);
        dialog.cmdUpdate->click();
        return dialog.result();
    });
    s->SSTab1->setCurrentIndex(1);
    // shown() records each prompt with its title, buttons and icon; the first one is the question,
    // checked whole.
    const ScriptedPrompts::Shown asked = prompts().shown().value(0);
    QCOMPARE(asked.text, QStringLiteral("Customer must have a Ticket with Products and or Services to Check "
                                        "Out.\r\nWould you like to Add a Ticket?"));
    QCOMPARE(asked.title, QStringLiteral("Add Products"));
    QCOMPARE(asked.buttons, PromptButtons(PromptButton::Yes | PromptButton::No));
    QCOMPARE(asked.icon, PromptIcon::Information);
    QCOMPARE(s->SSTab1->currentIndex(), 0);
    // Yes made a new ticket for the customer, listed and current.
    const qint64 added = s->currentTicketId().toLongLong();
    QVERIFY(added > 0 && added != gone);
    QCOMPARE(stored(QStringLiteral("SELECT CustomerID FROM Orders WHERE TicketID = ?"), {added}).toString(),
             QStringLiteral("ADA1"));
    // Clearing the record lets the second half count only its own prompts.
    prompts().clearShown();

    // No adds nothing.
    insertRow(QStringLiteral("DELETE FROM Orders WHERE TicketID = ?"), {added});
    // No must show just the question, a single prompt, and add no order, leaving the Orders table
    // empty.
    prompts().answer(PromptButton::No);
    s->SSTab1->setCurrentIndex(1);
    QCOMPARE(prompts().shown().size(), 1);
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Orders")).toInt(), 0);
    prompts().clearShown();
}

void TestTicketPanels::boxesFollowTheLines_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("customer screen") << kDesk;
    QTest::newRow("point of sale") << kPos;
}

void TestTicketPanels::boxesFollowTheLines() {
    QFETCH(QString, screen);
    // Two products at 10.00 with a 2.00 back bar and 5% state tax; then a service line of 30.00 with a
    // 5.00 back bar, untaxed, whose quantity is edited to 2.
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    // Each Gel line takes 1 from stock, leaving 8 on hand.
    addLine(ItemKind::Product, ticket, m_gel);
    addLine(ItemKind::Product, ticket, m_gel);
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    // Products only: 2 × 10.00 = 20.00, taxed 5% = 1.00, 21.00; the service row is zero; back bar
    // 2 × 2.00 = 4.00, taxed 0.20, 4.20. Box 9 adds the three row totals: 21.00 + 0.00 + 4.20 =
    // 25.20.
    QCOMPARE(checkout(s), QStringList());
    const QStringList products = {"$20.00", "$1.00", "$21.00", "$0.00", "$0.00",
                                  "$0.00",  "$4.00", "$0.20",  "$4.20"};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(box(s, i), products[i]);
    QCOMPARE(box(s, 9), QStringLiteral("$25.20"));
    QCOMPARE(lines(s)->grdDetails[1]->model()->rowCount(), 2);
    // Remove Product is enabled and Remove Service disabled, matching which grid has rows.
    QVERIFY(lines(s)->cmdRemoveProduct->isEnabled());
    QVERIFY(!lines(s)->cmdRemoveService->isEnabled());

    // A service with its own back bar, so the back-bar row collects from services too.
    const qint64 cut =
        addService({.name = QStringLiteral("Cut"), .sales = "30", .backBar = "5", .onHand = 0});
    // The Cut line goes straight into the database; the tab is switched away and back below so
    // checkout reads the lines again.
    addLine(ItemKind::Service, ticket, cut);
    // A service line's quantity changes what it charges: the services right.
    logIn("25");
    // Going back to tab 0 first makes the following checkout a fresh switch that runs the guard
    // and reads the lines.
    s->SSTab1->setCurrentIndex(0);
    QCOMPARE(checkout(s), QStringList());
    QTableView* services = lines(s)->grdDetails[0];
    const auto* model = static_cast<TicketLinesModel*>(services->model());
    // Quantity is set through the model as an editor would; setData returns true when the edit is
    // stored.
    QVERIFY(services->model()->setData(
        services->model()->index(0, model->columnOf(QStringLiteral("Quantity"))), "2"));
    QTest::qWait(0);
    // After: services 2 × 30.00 = 60.00, untaxed; back bar 4.00 + 2 × 5.00 = 14.00, taxed only on
    // the products' 4.00, so 0.20, 14.20. Total 21.00 + 60.00 + 14.20 = 95.20, and AllTotal holds
    // the same in money units.
    const QStringList both = {"$20.00", "$1.00",  "$21.00", "$60.00", "$0.00",
                              "$60.00", "$14.00", "$0.20",  "$14.20"};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(box(s, i), both[i]);
    QCOMPARE(box(s, 9), QStringLiteral("$95.20"));
    // money() turns the text into the units AllTotal is stored in.
    QCOMPARE(stored(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {ticket}).toLongLong(),
             money("95.20"));
    QCOMPARE(services->model()->index(0, model->columnOf(QStringLiteral("Quantity"))).data().toString(),
             QStringLiteral("2"));
}

// "Subtotal" stands over the subtotals (boxes 0, 3, 6) and "Sales Tax" over the taxes (1, 4, 7).
void TestTicketPanels::totalsHeadingsStandOverTheirColumns() {
    // The layout is checked without a ticket; the headings and boxes are there either way.
    CustomerScreen* s = open(kDesk);
    QVERIFY(s);
    TicketLinesPanel* panel = lines(s);
    // Finds the column of the grid layout under the widget's parent that holds it, or -1 when no
    // layout there does.
    const auto columnOf = [](QWidget* w) {
        QWidget* parent = w->parentWidget();
        for (QGridLayout* grid : parent->findChildren<QGridLayout*>()) {
            const int at = grid->indexOf(w);
            if (at < 0)
                continue;
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(at, &row, &column, &rows, &columns);
            return column;
        }
        return -1;
    };
    QLabel* subtotal = nullptr;
    QLabel* tax = nullptr;
    // The Subtotal label is matched after trimming, Sales Tax exactly as written.
    for (QLabel* label : panel->findChildren<QLabel*>()) {
        if (label->text().trimmed() == QLatin1String("Subtotal"))
            subtotal = label;
        else if (label->text() == QLatin1String("Sales Tax"))
            tax = label;
    }
    QVERIFY(subtotal && tax);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(columnOf(subtotal), columnOf(panel->txtticketfields[row * 3]));
        QCOMPARE(columnOf(tax), columnOf(panel->txtticketfields[row * 3 + 1]));
    }
    // Both sides being -1 would also compare equal, so the heading must be found in a layout too.
    QVERIFY(columnOf(subtotal) >= 0);
}

// The message column is compared whole; empty means the edit must be stored with no message at
// all.
void TestTicketPanels::lineCellChecks_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: stored
    const QString numeric = QStringLiteral(" This cell is restricted to numeric data only.");
    const QString format = QStringLiteral(
        "A Value Entered was Either to Long or an Invalid Format.\r\nValue will not be saved. Please "
        "try a different value.");
    const QString required =
        QStringLiteral("Please don't leave any cell blank!Please Enter the required information!");
    QTest::newRow("a letter in a tax rate") << kDesk << "CitySalesTax"
                                            << "7x" << numeric;
    // An empty tax rate is refused with its own text, asking for zero, where an empty price gets
    // the plain required text.
    QTest::newRow("an empty tax rate") << kPos << "StateSalesTax"
                                       << ""
                                       << QString("Please don't leave any cell "
                                                  "blank!Please Enter Zero -0 instead!");
    QTest::newRow("a price that is no amount") << kDesk << "SalesPrice"
                                               << "ten" << format;
    QTest::newRow("an empty price, customer screen") << kDesk << "SalesPrice"
                                                     << "" << required;
    QTest::newRow("an empty date, customer screen") << kDesk << "TicketDate"
                                                    << "" << required;
    // The point of sale takes an empty date with no message, where the customer screen refuses it.
    QTest::newRow("an empty date, point of sale") << kPos << "TicketDate"
                                                  << ""
                                                  << "";
    // An apostrophe must be stored as typed, and a price may carry the currency sign.
    QTest::newRow("a name with an apostrophe") << kDesk << "ProductName"
                                               << "O'Neil's Gel"
                                               << "";
    QTest::newRow("a new price") << kPos << "SalesPrice"
                                 << "$12.50"
                                 << "";
    // Rates outside 0 to 100 are refused with a message naming the column and the typed value.
    QTest::newRow("a discount above 100") << kDesk << "Discount"
                                          << "150"
                                          << "Discount takes a rate from 0 to 100 per cent, not 150.";
    QTest::newRow("a negative tax rate") << kPos << "CountySalesTax"
                                         << "-7"
                                         << "CountySalesTax takes a rate from 0 to 100 per cent, not -7.";
}

void TestTicketPanels::lineCellChecks() {
    QFETCH(QString, screen);
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    const qint64 line = addLine(ItemKind::Product, ticket, m_gel);
    const QString select = QStringLiteral("SELECT %1 FROM OrderDetails WHERE OrderDetailID = ?").arg(column);
    // The products right, which a product line's price and discount need.
    logIn("26");
    // Read before the screen opens, so a refused edit can be checked against the stored value.
    const QVariant before = stored(select, {line});
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    QCOMPARE(checkout(s), QStringList());
    QTableView* grid = lines(s)->grdDetails[1];
    const auto* model = static_cast<TicketLinesModel*>(grid->model());
    // The cell is found by its stored column name through columnOf, not by position.
    const QModelIndex cell = grid->model()->index(0, model->columnOf(column));
    QVERIFY(cell.flags() & Qt::ItemIsEditable);
    // setData's result is not checked here; the messages and the stored value decide.
    grid->model()->setData(cell, text);
    QTest::qWait(0);
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    // A refused edit leaves the stored value as it was.
    if (!message.isEmpty()) {
        QCOMPARE(stored(select, {line}), before);
        return;
    }
    // 12.50 is stored in money units; box 0, the product subtotal, follows it.
    if (column == QLatin1String("SalesPrice")) {
        QCOMPARE(stored(select, {line}).toLongLong(), money("12.50"));
        // 12.50 and the 2.00 back bar, taxed at 5%: 0.725 of tax, charged as 0.73.
        QCOMPARE(
            stored(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {ticket}).toLongLong(),
            money("15.23"));
        QCOMPARE(box(s, 0), QStringLiteral("$12.50"));
    } else {
        // The other stored cells, such as the name and the empty point-of-sale date, read back as
        // the text typed.
        QCOMPARE(stored(select, {line}).toString(), text);
    }
    // The product's quantity took stock: it is never edited here.
    QVERIFY(
        !(grid->model()->index(0, model->columnOf(QStringLiteral("Quantity"))).flags() & Qt::ItemIsEditable));
}

void TestTicketPanels::employeePickList() {
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    const qint64 line = addLine(ItemKind::Service, ticket, m_colour);
    CustomerScreen* s = open(kDesk);
    QVERIFY(s);
    QCOMPARE(checkout(s), QStringList());
    TicketLinesPanel* panel = lines(s);
    QTableView* grid = panel->grdDetails[0];
    const auto* model = static_cast<TicketLinesModel*>(grid->model());
    const QModelIndex cell = grid->model()->index(0, model->columnOf(QStringLiteral("EmployeeID")));
    // A double-click on the employee cell opens the pick list instead of an editor.
    Q_EMIT grid->doubleClicked(cell);
    QVERIFY(panel->lstEmployees->isVisible());
    QStringList listed;
    for (int i = 0; i < panel->lstEmployees->count(); ++i)
        listed << panel->lstEmployees->item(i)->text();
    // HOUSE leads, then the employees in the order setUp added them.
    QCOMPARE(listed, QStringList({"HOUSE", "Young", "Lane"}));
    QCOMPARE(panel->lstEmployees->property("tag").toString(), QStringLiteral("0,14"));
    // Keys typed into the grid meanwhile are dropped.
    QTest::keyClick(grid, Qt::Key_A);
    QVERIFY(panel->lstEmployees->isVisible());
    // Picking the third entry and sending itemClicked stores Lane on the service line and hides
    // the list.
    panel->lstEmployees->setCurrentRow(2);
    Q_EMIT panel->lstEmployees->itemClicked(panel->lstEmployees->item(2));
    QTest::qWait(0);
    QVERIFY(!panel->lstEmployees->isVisible());
    QCOMPARE(stored(QStringLiteral("SELECT EmployeeID FROM OrderDetails2 WHERE OrderDetail2ID = ?"), {line})
                 .toString(),
             QStringLiteral("Lane"));
}

// Rows pair a line kind and column with the areas held: "25" is the services right and "26" the
// products right, as the rows below name them. Stored says both what setData returns and whether
// AllTotal moves.
void TestTicketPanels::chargedCellsNeedTheLineRight_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("product");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QByteArray>("areas"); // empty: nobody logged in
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stored");
    // A line's price and discount change what it charges as taking it off does: the same rights.
    QTest::newRow("nobody, product price") << kPos << true << "SalesPrice" << QByteArray() << "0.01" << false;
    QTest::newRow("nobody, service discount")
        << kDesk << false << "Discount" << QByteArray() << "90" << false;
    QTest::newRow("services right, product back bar")
        << kDesk << true << "WholesalePrice" << QByteArray("25") << "0" << false;
    QTest::newRow("products right, service quantity")
        << kPos << false << "Quantity" << QByteArray("26") << "1" << false;
    QTest::newRow("products right, product discount")
        << kDesk << true << "Discount" << QByteArray("26") << "15" << true;
    QTest::newRow("services right, service price")
        << kPos << false << "SalesPrice" << QByteArray("25") << "18.00" << true;
    // The line's tax rates, date and employee are not charged by the desk: no right is asked.
    QTest::newRow("nobody, product tax rate")
        << kDesk << true << "CitySalesTax" << QByteArray() << "2" << true;
}

void TestTicketPanels::chargedCellsNeedTheLineRight() {
    QFETCH(QString, screen);
    QFETCH(bool, product);
    QFETCH(QString, column);
    QFETCH(QByteArray, areas);
    QFETCH(QString, text);
    QFETCH(bool, stored);
    // Logged in first; empty areas leave nobody logged in.
    logIn(areas);
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    // Lines of quantity 2, so the "1" typed into Quantity is a real change.
    const qint64 line =
        addLine(product ? ItemKind::Product : ItemKind::Service, ticket, product ? m_gel : m_colour, "2");
    const QString select =
        product ? QStringLiteral("SELECT %1 FROM OrderDetails WHERE OrderDetailID = ?").arg(column)
                : QStringLiteral("SELECT %1 FROM OrderDetails2 WHERE OrderDetail2ID = ?").arg(column);
    const QVariant before = valueOf(select, {line});
    const QVariant total =
        valueOf(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {ticket});
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    QCOMPARE(checkout(s), QStringList());
    QTableView* grid = lines(s)->grdDetails[product ? 1 : 0];
    const auto* model = static_cast<TicketLinesModel*>(grid->model());
    const QModelIndex cell = grid->model()->index(0, model->columnOf(column));
    QVERIFY(cell.flags() & Qt::ItemIsEditable);
    // setData returns whether the edit was stored; a refused one must answer false.
    QCOMPARE(grid->model()->setData(cell, text), stored);
    QTest::qWait(0);
    if (stored) {
        QCOMPARE(prompts().takeMessages(), QStringList());
        // A stored edit must move AllTotal, which shows the totals were worked out again.
        QVERIFY(valueOf(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {ticket}) != total);
        return;
    }
    // A refusal gives the restricted-area message and leaves both the cell and AllTotal as they
    // were.
    QCOMPARE(prompts().takeMessages(), QStringList{"You are in a Restricted Area. Contact Administrator"});
    QCOMPARE(valueOf(select, {line}), before);
    QCOMPARE(valueOf(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {ticket}), total);
}

void TestTicketPanels::removeLineRights_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QByteArray>("areas"); // empty: nobody logged in
    QTest::addColumn<bool>("product");
    QTest::addColumn<bool>("removed");
    // Removing a line needs the right of its own kind, as removing follows the same rights as
    // editing charged cells.
    QTest::newRow("nobody, product") << kDesk << QByteArray() << true << false;
    QTest::newRow("nobody, service") << kPos << QByteArray() << false << false;
    QTest::newRow("services right only, product") << kDesk << QByteArray("25") << true << false;
    QTest::newRow("services right, service") << kDesk << QByteArray("25") << false << true;
    QTest::newRow("products right, product") << kPos << QByteArray("26") << true << true;
}

void TestTicketPanels::removeLineRights() {
    QFETCH(QString, screen);
    QFETCH(QByteArray, areas);
    QFETCH(bool, product);
    QFETCH(bool, removed);
    logIn(areas);
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    // Stock: Gel starts with 10 on hand and the lines of 3 and 1 take 4, leaving 6, which the
    // refused rows must still read.
    addLine(ItemKind::Service, ticket, m_colour);
    addLine(ItemKind::Product, ticket, m_gel, "3");
    addLine(ItemKind::Product, ticket, m_gel, "1");
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    QCOMPARE(checkout(s), QStringList());
    // Yes is queued only when removal is allowed: a refused row shows just the restricted message
    // and asks nothing.
    if (removed)
        prompts().answer(PromptButton::Yes);
    (product ? lines(s)->cmdRemoveProduct : lines(s)->cmdRemoveService)->click();
    // A refusal leaves the lines and stock as they were.
    if (!removed) {
        QCOMPARE(prompts().takeMessages(),
                 QStringList{"You are in a Restricted Area. Contact Administrator"});
        QCOMPARE(stored(QStringLiteral("SELECT StartingQuantity FROM Products WHERE ProductID = ?"), {m_gel})
                     .toInt(),
                 6);
        return;
    }
    if (product) {
        // The first product line, of 3, goes and gives its 3 back; the other stays on the panel.
        QCOMPARE(prompts().takeMessages(),
                 QStringList{"Are you sure you want to remove this Product from the Order "
                             "and Return it to Inventory.?"});
        // The returned 3 brings stock from 6 to 9.
        QCOMPARE(stored(QStringLiteral("SELECT StartingQuantity FROM Products WHERE ProductID = ?"), {m_gel})
                     .toInt(),
                 9);
        QCOMPARE(lines(s)->grdDetails[1]->model()->rowCount(), 1);
        // The remaining line of 1 gives a product subtotal of 10.00, and the screen stays on
        // checkout.
        QCOMPARE(box(s, 0), QStringLiteral("$10.00"));
        QCOMPARE(s->SSTab1->currentIndex(), 1);
    } else {
        QCOMPARE(prompts().takeMessages(),
                 QStringList{"Are you sure you want to remove this Service from the Order?"});
        QCOMPARE(
            stored(QStringLiteral("SELECT count(*) FROM OrderDetails2 WHERE TicketID = ?"), {ticket}).toInt(),
            0);
        // With its only service line gone the service subtotal, box 3, reads 0.00.
        QCOMPARE(box(s, 3), QStringLiteral("$0.00"));
    }
}

void TestTicketPanels::reopenClosedTicket_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QByteArray>("areas"); // empty: nobody logged in
    QTest::addColumn<bool>("reopened");
    QTest::addColumn<bool>("loggedOutBeforeTheChange");
    for (const QString& screen : {kDesk, kPos}) {
        const QByteArray on = screen.toLatin1();
        // "34" is the right to re-open; "25:26" holds both line rights but not it.
        QTest::addRow("%s, with the right", on.data()) << screen << QByteArray("34") << true << false;
        // Holding both line rights does not re-open a ticket.
        QTest::addRow("%s, without it", on.data()) << screen << QByteArray("25:26") << false << false;
        QTest::addRow("%s, nobody logged in", on.data()) << screen << QByteArray() << false << false;
    }
    // The right is asked for again when the mark is cleared: an unlock never outlives its user.
    QTest::newRow("customer screen, logged out before the change")
        << kDesk << QByteArray("34") << false << true;
}

void TestTicketPanels::reopenClosedTicket() {
    QFETCH(QString, screen);
    QFETCH(QByteArray, areas);
    QFETCH(bool, reopened);
    QFETCH(bool, loggedOutBeforeTheChange);
    logIn(areas);
    // Made by HOUSE with the memo Closed already stored.
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14), QStringLiteral("HOUSE"),
                                    QStringLiteral("Closed"));
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    TicketLinesPanel* panel = lines(s);
    // Column 2 of the ticket list shows the memo; double-clicking it runs the re-open guard.
    const QModelIndex closed = s->grdTickets->model()->index(0, 2);
    QCOMPARE(closed.data().toString(), QStringLiteral("Closed"));
    Q_EMIT s->grdTickets->doubleClicked(closed);
    const QStringList messages = prompts().takeMessages();
    QCOMPARE(messages.size(), 1);
    // With the right, the guard shows txtClosedTicket for the change, the logged-out row included,
    // since that user is only cleared afterwards.
    QCOMPARE(panel->txtClosedTicket->isVisible(), reopened || loggedOutBeforeTheChange);
    if (!reopened && !loggedOutBeforeTheChange) {
        QCOMPARE(messages[0], QStringLiteral("Re-Opening a ticket is a manager function.\r\n\r\n"));
    } else {
        QVERIFY(messages[0].startsWith(QStringLiteral("Only a Manager can re-open a ticket.")));
        if (loggedOutBeforeTheChange)
            app().clearCurrentUser();
        // Clearing the mark and finishing the edit is what stores the change; the right is asked
        // again here, so after clearCurrentUser the guard refuses with the manager message and
        // Memo stays.
        panel->txtClosedTicket->clear();
        Q_EMIT panel->txtClosedTicket->editingFinished();
        // Locked again after the change.
        QVERIFY(!panel->txtClosedTicket->isVisible());
        QCOMPARE(prompts().takeMessages(),
                 loggedOutBeforeTheChange
                     ? QStringList{QStringLiteral("Re-Opening a ticket is a manager function.\r\n\r\n")}
                     : QStringList());
    }
    // Memo is NULL only when the re-open went through.
    QCOMPARE(stored(QStringLiteral("SELECT Memo FROM Orders WHERE TicketID = ?"), {ticket}).isNull(),
             reopened);
}

void TestTicketPanels::editTicketRow_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("column"); // of grdTickets: 4 Employee, 5 Customer Name, 6 Appt Date
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refusedByTheDatabase");
    QTest::addColumn<QString>("message"); // empty: stored
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("kept"); // the column afterwards (made by HOUSE for ADA1 on 2026-03-14)
    QTest::addColumn<QString>("shown");
    // Kept is the stored column and shown what the grid cell reads: dates are stored ISO and shown
    // M/d/yyyy, so 3/15/2026 is kept as 2026-03-15.
    const QString required = QStringLiteral(
        "You have edited and now moved off a required field. You cannot leave this cell empty!Please Enter "
        "the correct information or this screen will no longer function correctly!");
    const QString format = QStringLiteral(
        "A Value Entered was Either to Long or an Invalid Format.\r\nValue will not be saved. Please "
        "try a different value.");
    const QString order = QStringLiteral("Error Updating Order.");
    for (const QString& screen : {kDesk, kPos}) {
        const QByteArray on = screen.toLatin1();
        QTest::addRow("%s, employee", on.data()) << screen << 4 << "Lane" << false << ""
                                                 << ""
                                                 << "Lane"
                                                 << "Lane";
        QTest::addRow("%s, name", on.data()) << screen << 5 << "O'Neil & Sons" << false << ""
                                             << ""
                                             << "O'Neil & Sons"
                                             << "O'Neil & Sons";
        QTest::addRow("%s, date", on.data()) << screen << 6 << "3/15/2026" << false << ""
                                             << ""
                                             << "2026-03-15"
                                             << "3/15/2026";
        // Blank cells are refused with the required text under the title Braidmere, and the cell
        // keeps its stored value.
        QTest::addRow("%s, blank employee", on.data())
            << screen << 4 << "" << false << required << "Braidmere"
            << "HOUSE"
            << "HOUSE";
        // A single space counts as blank; the name column reads ADA1 before and after.
        QTest::addRow("%s, blank name", on.data()) << screen << 5 << " " << false << required << "Braidmere"
                                                   << "ADA1"
                                                   << "ADA1";
        QTest::addRow("%s, blank date", on.data()) << screen << 6 << "" << false << required << "Braidmere"
                                                   << "2026-03-14"
                                                   << "3/14/2026";
        // 2/30/2026 is no day: it gets the format text under "Error Updating Order." and the date
        // stays 2026-03-14.
        QTest::addRow("%s, no such day", on.data())
            << screen << 6 << "2/30/2026" << false << format << order << "2026-03-14"
            << "3/14/2026";
    }
    // A write that fails is said and the cell shows what is stored.
    QTest::newRow("customer screen, write refused")
        << kDesk << 5 << "Adams" << true << "the disk is full" << order << "ADA1"
        << "ADA1";
    // A write the database refuses is said with its own error under the same title, and the cell
    // shows what is stored.
    QTest::newRow("point of sale, write refused")
        << kPos << 4 << "Lane" << true << "the disk is full" << order << "HOUSE"
        << "HOUSE";
}

void TestTicketPanels::editTicketRow() {
    QFETCH(QString, screen);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, refusedByTheDatabase);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, kept);
    QFETCH(QString, shown);
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    // The trigger aborts every UPDATE on Orders with "the disk is full", so the screen's write
    // fails at the database and its message must carry that text.
    if (refusedByTheDatabase)
        insertRow(QStringLiteral("CREATE TRIGGER refuse_orders BEFORE UPDATE ON Orders BEGIN SELECT "
                                 "RAISE(ABORT, 'the disk is full'); END"),
                  {});
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    QTableView* grid = s->grdTickets;
    const QModelIndex cell = grid->model()->index(0, column);
    // The cell is made current before edit opens its editor, which indexWidget then returns.
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    // Each edited column must open an editor; a combo for the employee, a line edit for the
    // others.
    QWidget* editor = grid->indexWidget(cell);
    QVERIFY(editor);
    if (auto* names = qobject_cast<QComboBox*>(editor)) {
        // The employee is picked from the ticket's own choices and the employees, or typed.
        QStringList listed;
        for (int i = 0; i < names->count(); ++i)
            listed << names->itemText(i);
        // The combo lists HOUSE and SplitTicket before the employees, and starts at the stored
        // HOUSE.
        QCOMPARE(listed, QStringList({"HOUSE", "SplitTicket", "Young", "Lane"}));
        QCOMPARE(names->currentText(), QStringLiteral("HOUSE"));
        // setEditText types into the combo's line as a user would, rather than picking an item.
        names->setEditText(text);
    } else {
        auto* line = qobject_cast<QLineEdit*>(editor);
        QVERIFY(line);
        line->setText(text);
    }
    // The editor hands its text over once the key has been handled.
    QTest::keyClick(editor, Qt::Key_Return);
    // The zero wait lets the edit finish and any message be shown before they are taken.
    QTest::qWait(0);
    const QStringList messages = prompts().takeMessages();
    if (message.isEmpty()) {
        QCOMPARE(messages, QStringList());
    } else {
        // Messages are matched by containing the expected text, since a database refusal adds its
        // own wording.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(message), qPrintable(messages[0]));
        QCOMPARE(prompts().shown().last().title, title);
        // After a refusal the grid keeps the edited cell current.
        QCOMPARE(grid->currentIndex(), cell);
    }
    // The stored column is named by ticketColumns at the grid's column position.
    const QString name = CustomerScreen::ticketColumns().at(column);
    QCOMPARE(
        stored(QStringLiteral("SELECT %1 FROM Orders WHERE TicketID = ?").arg(name), {ticket}).toString(),
        kept);
    QCOMPARE(grid->model()->index(0, column).data().toString(), shown);
}

void TestTicketPanels::lockedTicketCells_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("customer screen") << kDesk;
    QTest::newRow("point of sale") << kPos;
}

void TestTicketPanels::lockedTicketCells() {
    QFETCH(QString, screen);
    // A closed ticket made by HOUSE, the only one, so it sits in row 0.
    addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14), QStringLiteral("HOUSE"), QStringLiteral("Closed"));
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    QTableView* grid = s->grdTickets;
    // The customer, the ticket's numbers and its "Closed" mark are never typed into: the mark has the
    // re-open guard, from the first row shown.
    for (int column : {0, 1, 2, 3}) {
        // Neither edit nor a typed key may open an editor on columns 0 to 3.
        const QModelIndex cell = grid->model()->index(0, column);
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        QVERIFY2(!grid->indexWidget(cell), qPrintable(QString::number(column)));
        // A typed key is also how a table starts editing, so it is tried as well.
        QTest::keyClick(grid, Qt::Key_X);
        QVERIFY2(!grid->indexWidget(cell), qPrintable(QString::number(column)));
    }
    // The four columns read as one string: on a fresh database the ticket is number 1, and
    // TicketID1 and the Closed memo are untouched.
    QCOMPARE(stored(QStringLiteral("SELECT CustomerID || '|' || TicketID1 || '|' || Memo || '|' || TicketID "
                                   "FROM Orders")),
             QVariant(QStringLiteral("ADA1|1|Closed|1")));
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestTicketPanels::integerDiscountOnThePanel_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("customer screen") << kDesk;
    QTest::newRow("point of sale") << kPos;
}

void TestTicketPanels::integerDiscountOnThePanel() {
    QFETCH(QString, screen);
    // A whole-number discount divides exactly: 40.00 less 10 per cent is 36.00, never 40.00.
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    // The line goes in by SQL with Discount 10 and zero back bar and taxes, so the discount is the
    // only change from 40.00; money() gives the price in units.
    insertRow(
        QStringLiteral("INSERT INTO OrderDetails2 (TicketID, ServiceID, ServiceName, SalesPrice, "
                       "WholesalePrice, Quantity, Discount, StateSalesTax, CitySalesTax, CountySalesTax, "
                       "TicketDate, EmployeeID) VALUES (?, ?, 'Colour', ?, 0, 1, 10, 0, 0, 0, "
                       "'2026-03-14', 'HOUSE')"),
        {ticket, m_colour, money("40")});
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    QCOMPARE(checkout(s), QStringList());
    // The service subtotal, the service total and the ticket total all read 36.00.
    QCOMPARE(box(s, 3), QStringLiteral("$36.00"));
    QCOMPARE(box(s, 5), QStringLiteral("$36.00"));
    QCOMPARE(box(s, 9), QStringLiteral("$36.00"));
}

void TestTicketPanels::sale_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("tendered");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("changeDue");
    QTest::addColumn<bool>("shortPayment");
    // A ticket of 20.00.
    QTest::newRow("more than the total") << kDesk << "25"
                                         << ""
                                         << "$5.00"
                                         << "$5.00" << false;
    // Tendered with the currency sign: 20.00 against 20.00 leaves no change.
    QTest::newRow("exactly the total") << kPos << "$20.00"
                                       << ""
                                       << "$0.00"
                                       << "$0.00" << false;
    // 15 against 20 is short: change reads 0.00 and the short warning comes before the sale text.
    QTest::newRow("less than the total") << kDesk << "15"
                                         << ""
                                         << "$0.00"
                                         << "$0.00" << true;
    // Change due is the change less the tip: 5.00 − 7.00 = −2.00, shown in parentheses.
    QTest::newRow("a tip above the change") << kPos << "25"
                                            << "7"
                                            << "$5.00"
                                            << "($2.00)" << false;
    // An empty tendered box counts as nothing given and draws the short warning.
    QTest::newRow("nothing tendered") << kDesk << ""
                                      << ""
                                      << "$0.00"
                                      << "$0.00" << true;
}

void TestTicketPanels::sale() {
    QFETCH(QString, screen);
    QFETCH(QString, tendered);
    QFETCH(QString, tip);
    QFETCH(QString, change);
    QFETCH(QString, changeDue);
    QFETCH(bool, shortPayment);
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    addLine(ItemKind::Service, ticket, m_colour);
    // A second ticket to move to after the sale, so leaving the first can be watched.
    const qint64 other = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 13));
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    QCOMPARE(checkout(s), QStringList());
    QCOMPARE(box(s, 9), QStringLiteral("$20.00"));
    // Box 11 is the amount tendered and 12 the tip.
    setBox(s, 11, tendered);
    setBox(s, 12, tip);
    tender(s)->cmdSale->click();
    QStringList expected;
    if (shortPayment)
        expected << kShort;
    expected << kSaleMessage;
    QCOMPARE(prompts().takeMessages(), expected);
    QCOMPARE(box(s, 10), change);
    QCOMPARE(box(s, 17), changeDue);
    // The tip box is written back in plain form: empty reads 0.00, and "7" reads as Money's
    // toPlain of 7.
    QCOMPARE(box(s, 12), tip.isEmpty() ? QStringLiteral("0.00") : Money::parse(tip)->toPlain());
    // ChangeDue is stored in units; turning it back into currency text lets it be compared with
    // box 17.
    QCOMPARE(
        Money::fromUnits(
            stored(QStringLiteral("SELECT ChangeDue FROM Orders WHERE TicketID = ?"), {ticket}).toLongLong())
            .toCurrency(),
        changeDue);
    // The correction window: the mark waits until the ticket is left.
    QVERIFY(stored(QStringLiteral("SELECT Memo FROM Orders WHERE TicketID = ?"), {ticket}).isNull());
    // closingTicket names the ticket waiting for its Closed mark.
    QCOMPARE(tender(s)->closingTicket(), ticket);
    s->SSTab1->setCurrentIndex(0);
    // The list order is not assumed: whichever row is not the sold ticket is picked.
    const int otherRow = s->currentTicketId().toLongLong() == ticket ? 1 : 0;
    selectTicket(s, otherRow);
    QCOMPARE(s->currentTicketId().toLongLong(), other);
    // Leaving stores Closed on the sold ticket, and only on it.
    QCOMPARE(stored(QStringLiteral("SELECT Memo FROM Orders WHERE TicketID = ?"), {ticket}).toString(),
             QStringLiteral("Closed"));
    QVERIFY(stored(QStringLiteral("SELECT Memo FROM Orders WHERE TicketID = ?"), {other}).isNull());
}

void TestTicketPanels::closingMarkThatCannotBeStoredIsSaid() {
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    addLine(ItemKind::Service, ticket, m_colour);
    CustomerScreen* s = open(kDesk);
    QVERIFY(s);
    QCOMPARE(checkout(s), QStringList());
    setBox(s, 11, QStringLiteral("20"));
    tender(s)->cmdSale->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kSaleMessage});
    QCOMPARE(tender(s)->closingTicket(), ticket);
    // The ticket goes meanwhile; the panel goes before the ticket is left, so its mark is stored as it
    // goes, and that fails.
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM Orders WHERE TicketID = ?"), {ticket});
    // Deleting the panel while a ticket waits makes it try to store the mark; the failure names
    // the ticket twice.
    delete tender(s);
    QCOMPARE(prompts().takeMessages(),
             QStringList{
                 QStringLiteral("Ticket %1 could not be marked closed: There is no ticket %1.").arg(ticket)});
}

void TestTicketPanels::keepChangeOnBalance_data() {
    QTest::addColumn<QString>("tendered");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("balance"); // empty: refused
    // 25 − 20 = 5.00 of change, less the 2.00 tip, leaves 3.00 to keep.
    QTest::newRow("change above the tip") << "25"
                                          << "2"
                                          << "3.00";
    // 20 exactly leaves no change to keep.
    QTest::newRow("no change") << "20"
                               << ""
                               << "";
    // A 7.00 tip above the 5.00 change leaves nothing to keep.
    QTest::newRow("a tip above the change") << "25"
                                            << "7"
                                            << "";
}

void TestTicketPanels::keepChangeOnBalance() {
    QFETCH(QString, tendered);
    QFETCH(QString, tip);
    QFETCH(QString, balance);
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    addLine(ItemKind::Service, ticket, m_colour);
    CustomerScreen* s = open(kDesk);
    QVERIFY(s);
    QCOMPARE(checkout(s), QStringList());
    setBox(s, 11, tendered);
    setBox(s, 12, tip);
    // Yes is queued only where a question is asked; a refusal gives one message and asks nothing.
    if (!balance.isEmpty())
        prompts().answer(PromptButton::Yes);
    // Command9 keeps the change on the customer's balance.
    tender(s)->Command9->click();
    QStringList messages = prompts().takeMessages();
    if (balance.isEmpty()) {
        QCOMPARE(messages.size(), 1);
        QVERIFY(
            messages[0].startsWith(QStringLiteral("There is no change to keep on the customer's balance")));
        QVERIFY(
            stored(QStringLiteral("SELECT CashBalance FROM Orders WHERE TicketID = ?"), {ticket}).isNull());
        return;
    }
    // The question names the amount and Ann Adams from setUp; the sale text follows, and box 19
    // and CashBalance hold 3.00.
    QCOMPARE(
        messages.takeFirst(),
        QStringLiteral("Keep the change less the tip, $%1, on the gift certificate balance of Ann Adams?")
            .arg(balance));
    QCOMPARE(messages, QStringList{kSaleMessage});
    QCOMPARE(box(s, 19), balance);
    QCOMPARE(
        stored(QStringLiteral("SELECT CashBalance FROM Orders WHERE TicketID = ?"), {ticket}).toLongLong(),
        Money::parse(balance)->units());
    // "B" settles without closing.
    QCOMPARE(tender(s)->closingTicket(), 0);
}

void TestTicketPanels::totalAndClearAll_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("tenderedAfterTotal");
    QTest::addColumn<QString>("balanceAfterTotal");
    // The customer screen writes the amount tendered in the currency form, the point of sale as a number.
    QTest::newRow("customer screen") << kDesk << "$15.50"
                                     << "0.00";
    // The point of sale writes 15.50 as a plain number and leaves box 19 empty.
    QTest::newRow("point of sale") << kPos << "15.50"
                                   << "";
}

void TestTicketPanels::totalAndClearAll() {
    QFETCH(QString, screen);
    QFETCH(QString, tenderedAfterTotal);
    QFETCH(QString, balanceAfterTotal);
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    addLine(ItemKind::Service, ticket, m_colour);
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    QCOMPARE(checkout(s), QStringList());
    // Eight boxes are blanked first, so after Total the amount tendered is just the 10 and 5.50
    // set next: 15.50.
    for (int i : {12, 19, 20, 21, 22, 23, 27, 31})
        setBox(s, i, QString());
    setBox(s, 22, QStringLiteral("10"));
    setBox(s, 23, QStringLiteral("5.50"));
    // The Cash option writes "Cash" into box 14.
    tender(s)->optPayment[1]->click();
    QCOMPARE(box(s, 14), QStringLiteral("Cash"));
    // Choosing the card option afterwards keeps Cash stored beside CreditCard.
    tender(s)->optPayment[0]->click();
    // Both words stay on the ticket.
    QCOMPARE(
        stored(QStringLiteral("SELECT Cash || '+' || CreditCard FROM Orders WHERE TicketID = ?"), {ticket})
            .toString(),
        QStringLiteral("Cash+CreditCard"));
    // Command21 puts 10 + 5.50 = 15.50 into the amount tendered and sets the tip and box 20 to
    // 0.00.
    tender(s)->Command21->click();
    QCOMPARE(box(s, 11), tenderedAfterTotal);
    QCOMPARE(box(s, 12), QStringLiteral("0.00"));
    QCOMPARE(box(s, 20), QStringLiteral("0.00"));
    QCOMPARE(box(s, 19), balanceAfterTotal);

    // No to Clear All's question keeps the payment types: box 14 still reads Cash.
    prompts().answer(PromptButton::No);
    tender(s)->Command20->click();
    QCOMPARE(prompts().takeMessages().size(), 1);
    QCOMPARE(box(s, 14), QStringLiteral("Cash"));
    // Yes empties the payment boxes and columns and stores AmountTendered as 0; the short-payment
    // and sale texts follow the question, yet no ticket is left waiting to close.
    prompts().answer(PromptButton::Yes);
    tender(s)->Command20->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList(
                 {"Do you want to clear all the payment types from the screen?\r\nThis will clear Tendered "
                  "and any tips as well.\r\n",
                  kShort, kSaleMessage}));
    for (int i : {13, 14, 15, 26, 18})
        QCOMPARE(box(s, i), QString());
    QCOMPARE(stored(QStringLiteral("SELECT coalesce(Cash, '') || coalesce(CreditCard, '') FROM Orders WHERE "
                                   "TicketID = ?"),
                    {ticket})
                 .toString(),
             QString());
    QCOMPARE(
        stored(QStringLiteral("SELECT AmountTendered FROM Orders WHERE TicketID = ?"), {ticket}).toLongLong(),
        0);
    QCOMPARE(tender(s)->closingTicket(), 0);
}

void TestTicketPanels::postFromThePanel() {
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    addLine(ItemKind::Service, ticket, m_colour);
    addLine(ItemKind::Product, ticket, m_gel);
    CustomerScreen* s = open(kPos);
    QVERIFY(s);
    QCOMPARE(checkout(s), QStringList());
    setBox(s, 11, QStringLiteral("40"));
    // Post is pressed twice, to show a second post adds no rows; neither gives a message.
    for (int twice = 0; twice < 2; ++twice) {
        tender(s)->cmdPost->click();
        QCOMPARE(prompts().takeMessages(), QStringList());
    }
    // One row per line, however often it was posted: the product's 10.00 and 2.00 back bar with 5% tax, the
    // service's 20.00.
    QCOMPARE(
        stored(QStringLiteral("SELECT count(*) FROM BusinessLedger WHERE TicketID = ?"), {ticket}).toInt(),
        2);
    // Deposits total 32.00 (20.00 + 10.00 + 2.00) and withdrawals 0.60, which is 5% of the
    // product's 12.00; together they make the 32.60 total.
    QCOMPARE(
        stored(QStringLiteral("SELECT sum(DepositAmount) FROM BusinessLedger WHERE TicketID = ?"), {ticket})
            .toLongLong(),
        money("32"));
    QCOMPARE(stored(QStringLiteral("SELECT sum(WithdrawalAmount) FROM BusinessLedger WHERE TicketID = ?"),
                    {ticket})
                 .toLongLong(),
             money("0.60"));
    // 40 against 32.60.
    QCOMPARE(box(s, 10), QStringLiteral("$7.40"));
    // Post does not close the ticket.
    QVERIFY(stored(QStringLiteral("SELECT Memo FROM Orders WHERE TicketID = ?"), {ticket}).isNull());
}

// Post shows the ticket as it stored it: a price another desk changed meanwhile reaches the product grid,
// its line's total and the boxes, while the grid keeps the cell the user was on.
void TestTicketPanels::postShowsTheLinesAsStored() {
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    const qint64 gel = addLine(ItemKind::Product, ticket, m_gel);
    CustomerScreen* s = open(kDesk);
    QVERIFY(s);
    QCOMPARE(checkout(s), QStringList());
    // Before the change: 10.50 for the gel and 2.10 for its back bar, 12.60.
    QCOMPARE(box(s, 9), QStringLiteral("$12.60"));
    QTableView* products = lines(s)->grdDetails[1];
    const auto* model = static_cast<TicketLinesModel*>(products->model());
    const QModelIndex price = model->index(0, model->columnOf(QStringLiteral("SalesPrice")));
    // The price cell is made current, and must still be current after Post.
    products->setCurrentIndex(price);
    QCOMPARE(price.data().toString(), QStringLiteral("$10.00"));
    // The price changes behind the screen through SQL, so only Post reading the lines again can
    // show it.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE OrderDetails SET SalesPrice = ? WHERE OrderDetailID = ?"),
           {money("12"), gel});
    setBox(s, 11, QStringLiteral("40"));
    // The spy records each dataChanged the model sends during Post.
    QSignalSpy told(model, &QAbstractItemModel::dataChanged);
    tender(s)->cmdPost->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    // The grid is told of the new price, so it paints it.
    const bool priceTold = std::any_of(told.cbegin(), told.cend(), [&](const QList<QVariant>& signal) {
        // Any range that covers row 0 and the price column counts.
        const auto from = signal.value(0).value<QModelIndex>();
        const auto to = signal.value(1).value<QModelIndex>();
        return from.row() <= 0 && to.row() >= 0 && from.column() <= price.column() &&
               to.column() >= price.column();
    });
    QVERIFY(priceTold);
    // The gel at 12.00 with its 2.00 back bar, both taxed 5%: 12.60 and 2.10, 14.70 against the 40 given.
    QCOMPARE(model->index(0, model->columnOf(QStringLiteral("SalesPrice"))).data().toString(),
             QStringLiteral("$12.00"));
    // The Retail Total column is found by its header text.
    const int retail = [&] {
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->headerData(c, Qt::Horizontal).toString() == QLatin1String("Retail Total"))
                return c;
        }
        return -1;
    }();
    QCOMPARE(model->index(0, retail).data().toString(), QStringLiteral("$12.60"));
    const QStringList boxes = {"$12.00", "$0.60", "$12.60", "$0.00", "$0.00",
                               "$0.00",  "$2.00", "$0.10",  "$2.10"};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(box(s, i), boxes[i]);
    QCOMPARE(box(s, 9), QStringLiteral("$14.70"));
    QCOMPARE(box(s, 10), QStringLiteral("$25.30"));
    // The ledger deposits follow the new price: 12.00 + 2.00 = 14.00.
    QCOMPARE(
        stored(QStringLiteral("SELECT sum(DepositAmount) FROM BusinessLedger WHERE TicketID = ?"), {ticket})
            .toLongLong(),
        money("14"));
    QCOMPARE(products->currentIndex(), price);
}

void TestTicketPanels::deleteTicketFromTheList() {
    const qint64 ticket = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    // The line of 4 takes stock from 10 to 6.
    addLine(ItemKind::Product, ticket, m_gel, "4");
    CustomerScreen* s = open(kDesk);
    QVERIFY(s);
    // Deletes are unlocked directly, which enables the delete button.
    s->setDeletesUnlocked(true);
    QVERIFY(s->CmdDeleteTicket->isEnabled());
    prompts().answer(PromptButton::Yes);
    s->CmdDeleteTicket->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{"Are you sure you want to Permanently Delete this Ticket?"});
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Orders WHERE TicketID = ?"), {ticket}).toInt(), 0);
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM OrderDetails WHERE TicketID = ?"), {ticket}).toInt(),
             0);
    // Deleting the ticket gives its 4 back, restoring 10 on hand.
    QCOMPARE(
        stored(QStringLiteral("SELECT StartingQuantity FROM Products WHERE ProductID = ?"), {m_gel}).toInt(),
        10);
}

// Another ticket chosen in the list reads its lines again: a read that fails is said, never dropped.
void TestTicketPanels::failedLineReadIsSaid() {
    const qint64 first = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 14));
    addLine(ItemKind::Service, first, m_colour);
    const qint64 second = addTicket(QStringLiteral("ADA1"), QDate(2026, 3, 13));
    addLine(ItemKind::Service, second, m_colour);
    CustomerScreen* s = open(kDesk);
    QVERIFY(s);
    QCOMPARE(prompts().takeMessages(), QStringList());
    // Dropping OrderDetails2 makes the service lines fail to read for whichever ticket is chosen
    // next.
    RUN_OK(GetConnection(), QStringLiteral("DROP TABLE OrderDetails2"));
    // The ticket that is not current is chosen, so the selection really changes.
    selectTicket(s, s->currentTicketId().toLongLong() == first ? 1 : 0);
    // The failure is shown with a warning icon, and its message names the table.
    QCOMPARE(prompts().shown().value(0).icon, PromptIcon::Warning);
    const QStringList messages = prompts().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QStringLiteral("OrderDetails2")), qPrintable(messages[0]));
}

BRAIDMERE_TEST(TestTicketPanels)
#include "TestTicketPanels.moc"
