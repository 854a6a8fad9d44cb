// The ticket dialogs and finders: adding lines, reviewing and removing them under their rights, finding a
// ticket by number, and the open and closed tickets finder.
#include "core/AppContext.h"
#include "core/Dates.h"
#include "record/screens/RecordFrame.h"
#include "support/FreshDatabase.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/TicketLines.h"
#include "tickets/screens/AddLinesDialog.h"
#include "tickets/screens/CreateTicketDialog.h"
#include "tickets/screens/OpenClosedTicketsScreen.h"
#include "tickets/screens/OrderLinesDialog.h"
#include "tickets/screens/TicketFindScreen.h"
#include "users/Auth.h"
#include "widgets/screens/RefusedInput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Writes a user holding the areas; logs them in when asked.
void writeUser(const QList<int>& areas, bool logIn) {
    // The area list is worked out from the grants just made, so it has to come after the loop; a
    // grant made later would not be in it.
    UserRights user;
    user.userName = QStringLiteral("desk");
    user.password = QStringLiteral("secret");
    for (int area : areas)
        user.grant(area);
    user.areaList = Auth::AreaListOf(user);
    // A failed QVERIFY here returns only from this helper, so the calling test keeps running and
    // fails on its own later checks.
    QVERIFY(Auth::WriteUsers({user}).ok());
    // When logIn is false the user is stored but nobody is current; the "nobody logged in" rows of
    // the review test use this.
    if (logIn)
        app().setCurrentUser(QStringLiteral("desk"), QStringLiteral("secret"));
}

// The message every refused removal is expected to leave, whatever kind of line it was.
QString restricted() {
    return QStringLiteral("You are in a Restricted Area. Contact Administrator");
}

} // namespace

// setUp gives each test a fresh database holding customer ONEIL1 and one ticket of 3/14/2026 for
// Baker, whose key goes in m_ticket; several tests count that ticket or its lines as their
// starting point.
class TestTicketScreens : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    // Each _data slot feeds the test slot of the same name, and QtTest runs that test once per row
    // it adds.
    void createTicket_data();
    void createTicket();
    void createTicketRefusals();
    void enterInABoxSavesTheTicket_data();
    void enterInABoxSavesTheTicket();
    void emptyCatalogueOpensNoDialog();
    void enterAddsLines();
    void totalsThatCannotBeComputedAreSaid();
    void searches();
    void longCatalogueShowsAWindow();
    void serviceDialog();
    void enterInTheQuantityBoxEntersTheLine_data();
    void enterInTheQuantityBoxEntersTheLine();
    void leavingATypedBoxChecksIt_data();
    void leavingATypedBoxChecksIt();
    void reviewRemovesUnderRights_data();
    void reviewRemovesUnderRights();
    void ticketFinder();
    void openAndClosedFinder();
    void aDateBoxTakesAPasteOnlyAsADate_data();
    void aDateBoxTakesAPasteOnlyAsADate();
    void openAndClosedFinderReadsOnAsScrolled();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        // If the database cannot start, setUp stops and reports the error text rather than running
        // the tests against nothing.
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addCustomer(QStringLiteral("ONEIL1"), QStringLiteral("O'Neil"));
        m_ticket = addTicket(QStringLiteral("ONEIL1"), QDate(2026, 3, 14), QStringLiteral("Baker"));
    }
    // Zero until setUp stores the key of the fixture's ticket.
    qint64 m_ticket = 0;
};

void TestTicketScreens::createTicket_data() {
    QTest::addColumn<bool>("pos");
    QTest::addColumn<QString>("button"); // "" keeps the first employee
    // Rows 1 and 2 use the customer screen and row 3 the point of sale. Clicking Command1 stores
    // SplitTicket and Command2 stores HOUSE, while leaving the list alone keeps Young, the first
    // employee added.
    QTest::addColumn<QString>("stored");
    QTest::newRow("customer screen, first employee") << false << ""
                                                     << "Young";
    QTest::newRow("customer screen, employee then split") << false << "Command1"
                                                          << "SplitTicket";
    QTest::newRow("point of sale, house") << true << "Command2"
                                          << "HOUSE";
}

void TestTicketScreens::createTicket() {
    QFETCH(bool, pos);
    QFETCH(QString, button);
    QFETCH(QString, stored);
    addEmployee(QStringLiteral("Young"));
    addEmployee(QStringLiteral("Adams"));
    const CreateTicketDialog::Customer customer{QStringLiteral("ONEIL1"),    QStringLiteral("O'Neil"),
                                                QStringLiteral("12 Elm St"), QStringLiteral("Salem"),
                                                QStringLiteral("OR"),        QStringLiteral("97301")};
    // Counts the dialog's accepting signal; one save must emit it exactly once, not once per click
    // or check.
    int accepting = 0;
    // answerDialog plays the user: the lambda drives the dialog that showAddTicket opens, and what
    // it returns is taken as the dialog's result.
    prompts().answerDialog([&](QDialog& d) {
        auto& dialog = static_cast<CreateTicketDialog&>(d);
        connect(&dialog, &CreateTicketDialog::accepting, [&] { ++accepting; });
        // The checks run in a lambda called at once because QCOMPARE returns on failure, which
        // only compiles in a void function and not in this lambda that must return an int.
        [&] {
            QCOMPARE(dialog.objectName(), pos ? QStringLiteral("Orders25") : QStringLiteral("Orders"));
            QCOMPARE(dialog.cmdUpdate->text(),
                     pos ? QStringLiteral("&Create Ticket") : QStringLiteral("&Save"));
            QCOMPARE(dialog.cmbEmpList->currentText(), QStringLiteral("Young"));
            // The dialog opens on 3/14/2026, today on the test clock, before the test moves it to
            // 3/16.
            QCOMPARE(dialog.dtpOrderDate->date(), QDate(2026, 3, 14));
            QCOMPARE(dialog.txtfields[1]->text(), QStringLiteral("O'Neil"));
        }();
        if (!button.isEmpty())
            dialog.findChild<QPushButton*>(button)->click();
        dialog.txtfields[2]->setText(QStringLiteral("9 Oak Ave")); // the ticket's copy only
        dialog.dtpOrderDate->setDate(QDate(2026, 3, 16));
        dialog.cmdUpdate->click();
        // cmdUpdate has closed the dialog, so result() reports Accepted and showAddTicket goes on
        // to give the new key.
        return dialog.result();
    });
    // showAddTicket returns the new ticket's key, or nothing when the dialog is refused or
    // cancelled.
    const std::optional<qint64> created = CreateTicketDialog::showAddTicket(
        pos ? CreateTicketDialog::Screen::PointOfSale : CreateTicketDialog::Screen::Customers, customer);
    QVERIFY(created);
    QCOMPARE(accepting, 1);
    // The columns are joined into one string so a single compare checks all four. For the first
    // row it reads "Young|9 Oak Ave|2026-03-16|" followed by the key, so TicketID1 must equal
    // TicketID.
    QCOMPARE(valueOf(QStringLiteral(
                         "SELECT EmployeeID1 || '|' || ShipAddress || '|' || OrderDate || '|' || TicketID1 "
                         "FROM Orders WHERE TicketID = ?"),
                     {*created})
                 .toString(),
             QStringLiteral("%1|9 Oak Ave|2026-03-16|%2").arg(stored).arg(*created));
    // The new address went only to the ticket; the customer row still has the one passed in.
    QCOMPARE(valueOf(QStringLiteral("SELECT Address FROM Customers WHERE CustomerID = 'ONEIL1'")).toString(),
             QStringLiteral("12 Elm St"));
}

void TestTicketScreens::createTicketRefusals() {
    const CreateTicketDialog::Customer customer{
        QStringLiteral("ONEIL1"), QStringLiteral("O'Neil"), {}, {}, {}, {}};
    // The point-of-sale screen with no employee on file: its message, no dialog.
    QVERIFY(!CreateTicketDialog::showAddTicket(CreateTicketDialog::Screen::PointOfSale, customer));
    // takeMessages hands back the messages shown so far and clears them, so each compare sees only
    // its own step.
    QCOMPARE(prompts().takeMessages(),
             QStringList{"Cannot add a Ticket without having an Employee, Please add an Employee first."});
    // The customer screen's dialog opens: the key is checked first, then the employee; cancel adds nothing.
    prompts().answerDialog([&](QDialog& d) {
        auto& dialog = static_cast<CreateTicketDialog&>(d);
        // With the key box empty the first save is refused on the key before the employee is
        // looked at.
        dialog.txtfields[0]->clear();
        dialog.cmdUpdate->click();
        dialog.txtfields[0]->setText(QStringLiteral("ONEIL1"));
        // The key is back but no employee is on file, so this save is refused on the employee.
        dialog.cmdUpdate->click();
        // Cancel leaves the result Rejected, so showAddTicket is expected to return nothing.
        dialog.cmdCancel->click();
        return dialog.result();
    });
    QVERIFY(!CreateTicketDialog::showAddTicket(CreateTicketDialog::Screen::Customers, customer));
    QCOMPARE(prompts().takeMessages(),
             QStringList({"You must have a customer ID to continue. Add customer First.",
                          "You must choose an employee. Or Enter Salon as Default"}));
    // Only the ticket made by setUp is there; neither refused save wrote a row.
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM Orders")).toInt(), 1);
}

void TestTicketScreens::enterInABoxSavesTheTicket_data() {
    QTest::addColumn<bool>("pos");
    QTest::addColumn<int>("key");
    QTest::newRow("customer screen, Return in the name box") << false << int(Qt::Key_Return);
    QTest::newRow("point of sale, Enter in the name box") << true << int(Qt::Key_Enter);
}

void TestTicketScreens::enterInABoxSavesTheTicket() {
    QFETCH(bool, pos);
    QFETCH(int, key);
    addEmployee(QStringLiteral("Young"));
    const CreateTicketDialog::Customer customer{
        QStringLiteral("ONEIL1"), QStringLiteral("O'Neil"), {}, {}, {}, {}};
    prompts().answerDialog([&](QDialog& d) {
        auto& dialog = static_cast<CreateTicketDialog&>(d);
        // The dialog is shown and exposed so that the key press goes through real focus and
        // default-button handling.
        dialog.show();
        [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // Only cmdUpdate may be the default button. Command1 and Command2 set the stored
            // employee, as the createTicket rows show, so Enter landing on either would save the
            // wrong one.
            QVERIFY(dialog.cmdUpdate->isDefault());
            for (QPushButton* other : {dialog.Command1, dialog.Command2, dialog.cmdCancel})
                QVERIFY(!other->isDefault());
            dialog.txtfields[1]->setFocus();
            // Return or keypad Enter in a text box triggers the default button, and so saves the
            // ticket.
            QTest::keyClick(dialog.txtfields[1], Qt::Key(key));
        }();
        return dialog.result();
    });
    const std::optional<qint64> created = CreateTicketDialog::showAddTicket(
        pos ? CreateTicketDialog::Screen::PointOfSale : CreateTicketDialog::Screen::Customers, customer);
    QVERIFY(created);
    // The employee is the first one, and ShipName is copied from the customer's name.
    QCOMPARE(valueOf(QStringLiteral("SELECT EmployeeID1 || '|' || ShipName FROM Orders WHERE TicketID = ?"),
                     {*created})
                 .toString(),
             QStringLiteral("Young|O'Neil"));
}

void TestTicketScreens::emptyCatalogueOpensNoDialog() {
    // With an empty catalogue no dialog is scripted or opened; each call gives false and leaves
    // one message, product first.
    QVERIFY(!AddLinesDialog::showFor(ItemKind::Product, m_ticket));
    QVERIFY(!AddLinesDialog::showFor(ItemKind::Service, m_ticket));
    QCOMPARE(
        prompts().takeMessages(),
        QStringList(
            {"You cannot have products added if you have not added them to the main inventory screen. Add "
             "Products to inventory first.",
             "You cannot add services to a ticket if there are no services yet added to the main menu. "
             "Add services to the main menu."}));
}

void TestTicketScreens::enterAddsLines() {
    const qint64 hair = addCategory(QStringLiteral("Categories"), QStringLiteral("Hair"));
    // Polish has no category and comes first, so it is the record the dialog opens on.
    addProduct({.name = QStringLiteral("Polish"), .sales = "5", .onHand = 1});
    const qint64 gel =
        addProduct({.name = QStringLiteral("Gel"), .sales = "10", .onHand = 10, .categoryId = hair});
    prompts().answerDialog([&](QDialog& d) {
        auto& dialog = static_cast<AddLinesDialog&>(d);
        [&] {
            QCOMPARE(dialog.objectName(), QStringLiteral("frmAddProducts"));
            QCOMPARE(dialog.txtfields.value(1)->text(), QStringLiteral("Polish"));
            QCOMPARE(dialog.lblStatus->text(), QStringLiteral("Record: 1"));
            // The category narrows the list.
            dialog.cmbCat->setCurrentIndex(1);
            Q_EMIT dialog.cmbCat->activated(1);
            QCOMPARE(dialog.txtCat->text(), QStringLiteral("Hair"));
            // Only Gel is in Hair, so the grid narrows to one row and the form shows it.
            QCOMPARE(dialog.grdDataGrid->model()->rowCount(), 1);
            QCOMPARE(dialog.txtfields.value(1)->text(), QStringLiteral("Gel"));
            // A quantity of 0 stores nothing.
            dialog.cmdAdd->click();
            QCOMPARE(prompts().takeMessages(),
                     QStringList{"To Enter a Product the Quantity must be greater then zero."});
            dialog.txtfields.value(3)->setText(QStringLiteral("3"));
            // A discount above 100 per cent would pay the customer, below 0 multiply the price: the box
            // refuses them as the rule does, storing nothing and keeping what was typed.
            for (const QString& discount : {QStringLiteral("150"), QStringLiteral("-99999999")}) {
                dialog.txtfields.value(4)->setText(discount);
                dialog.cmdAdd->click();
                QCOMPARE(prompts().takeMessages(),
                         QStringList{"The discount must be a percentage from 0 to 100, such as 10."});
                // A refused discount stays in the box as typed, so the user sees what was wrong.
                QCOMPARE(dialog.txtfields.value(4)->text(), discount);
                QVERIFY(!dialog.linesAdded());
            }
            dialog.txtfields.value(4)->setText(QStringLiteral("10"));
            // With 3 and 10 per cent the line is taken; the quantity and discount boxes go back to
            // 0 and the form stays on Gel.
            dialog.cmdAdd->click();
            QCOMPARE(dialog.txtfields.value(3)->text(), QStringLiteral("0"));
            QCOMPARE(dialog.txtfields.value(4)->text(), QStringLiteral("0"));
            QCOMPARE(dialog.txtfields.value(1)->text(), QStringLiteral("Gel"));
            QVERIFY(dialog.linesAdded());
        }();
        dialog.cmdClose->click();
        return dialog.result();
    });
    QVERIFY(AddLinesDialog::showFor(ItemKind::Product, m_ticket));
    // Gel had 10 on hand and the line took 3, leaving 7.
    QCOMPARE(
        valueOf(QStringLiteral("SELECT StartingQuantity FROM Products WHERE ProductID = ?"), {gel}).toInt(),
        7);
    QCOMPARE(valueOf(QStringLiteral("SELECT Quantity || '|' || Discount FROM OrderDetails")).toString(),
             QStringLiteral("3|10.0"));
    // 10 x 3 x 0.9
    QCOMPARE(
        valueOf(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {m_ticket}).toLongLong(),
        money("27"));

    // A closed ticket takes no line: the dialog says so and stores nothing.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Orders SET Memo = 'Closed'"));
    prompts().answerDialog([&](QDialog& d) {
        auto& dialog = static_cast<AddLinesDialog&>(d);
        dialog.txtfields.value(3)->setText(QStringLiteral("1"));
        dialog.cmdAdd->click();
        // The dialog is rejected and no line was stored, so showFor is expected to give false.
        return int(QDialog::Rejected);
    });
    QVERIFY(!AddLinesDialog::showFor(ItemKind::Product, m_ticket));
    QCOMPARE(prompts().takeMessages(),
             QStringList{"This Ticket is closed. Contact your manager to re-open."});
    // Still only the one line stored before the ticket was closed.
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM OrderDetails")).toInt(), 1);
}

void TestTicketScreens::totalsThatCannotBeComputedAreSaid() {
    addProduct({.name = QStringLiteral("Gel"), .sales = "10", .onHand = 10});
    // While the dialog is open another desk leaves a line whose price is no number: the totals cannot be
    // computed as the dialog closes, and the user is told, not left with totals that look right.
    prompts().answerDialog([&](QDialog& dialog) {
        [&] {
            // 'ten' is stored as text in SalesPrice, so no total can be computed from that line.
            RUN_OK(GetConnection(),
                   QStringLiteral("INSERT INTO OrderDetails (TicketID, ProductName, SalesPrice, Quantity) "
                                  "VALUES (?, 'Gel', 'ten', 1)"),
                   {m_ticket});
        }();
        // Rejecting still closes the dialog, and the totals are worked out as it closes, which is
        // when the message is shown.
        dialog.reject();
        return dialog.result();
    });
    QVERIFY(!AddLinesDialog::showFor(ItemKind::Product, m_ticket));
    QCOMPARE(prompts().takeMessages(),
             QStringList{
                 QStringLiteral("The totals of ticket %1 could not be computed: A line of the ticket has a "
                                "SalesPrice that is not a number.")
                     .arg(m_ticket)});
}

void TestTicketScreens::searches() {
    // Products 1, 2 and 3 of a fresh catalogue.
    QCOMPARE(addProduct({.name = QStringLiteral("Shine"), .sales = "5", .barcode = QStringLiteral("7123")}),
             qint64(1));
    QCOMPARE(
        addProduct({.name = QStringLiteral("O'Neil Gel"), .sales = "5", .barcode = QStringLiteral("123")}),
        qint64(2));
    QCOMPARE(addProduct({.name = QStringLiteral("Wax"), .sales = "5", .barcode = QStringLiteral("ABC-9")}),
             qint64(3));
    AddLinesDialog dialog(ItemKind::Product, m_ticket);
    // Rows count from 0, so row 2 is Wax; the bar-code search must move away from it.
    dialog.setCurrentRow(2);
    // A number finds its bar code exactly, wherever the cursor stood.
    dialog.txtfind2_0->setText(QStringLiteral("123"));
    dialog.Command2->click();
    QCOMPARE(dialog.txtfields.value(1)->text(), QStringLiteral("O'Neil Gel"));
    // Letters find the first bar code holding them.
    dialog.txtfind2_0->setText(QStringLiteral("c-9"));
    dialog.Command2->click();
    QCOMPARE(dialog.txtfields.value(1)->text(), QStringLiteral("Wax"));
    // 999 matches nothing, so the form stays on Wax and a "No Results" message is queued.
    dialog.txtfind2_0->setText(QStringLiteral("999"));
    dialog.Command2->click();
    QCOMPARE(dialog.txtfields.value(1)->text(), QStringLiteral("Wax"));
    // An empty bar-code box is refused with its own message.
    dialog.txtfind2_0->clear();
    dialog.Command2->click();
    // Names match literally, apostrophe included; an ID search rounds halves to even.
    dialog.txtFind->setText(QStringLiteral("o'neil"));
    dialog.cmdFindRun->click();
    QCOMPARE(dialog.txtfields.value(1)->text(), QStringLiteral("O'Neil Gel"));
    dialog.setCurrentRow(2);
    // An ID of 1.5 rounds to 2, and box 5 shows the ID found.
    dialog.txtFind->setText(QStringLiteral("1.5"));
    dialog.cmdFindRun->click();
    QCOMPARE(dialog.txtfields.value(5)->text(), QStringLiteral("2"));
    dialog.setCurrentRow(2);
    // 2.5 also rounds to 2, the even neighbour, and not to 3.
    dialog.txtFind->setText(QStringLiteral("2.5"));
    dialog.cmdFindRun->click();
    QCOMPARE(dialog.txtfields.value(5)->text(), QStringLiteral("2"));
    // The two messages come in the order the searches ran.
    QCOMPARE(prompts().takeMessages(),
             QStringList({"No Results found for 999.", "Must enter a Barcode ID  to Find."}));
}

void TestTicketScreens::longCatalogueShowsAWindow() {
    // More products than a grid is given at once: moves, finds and lines reach every one of them.
    RUN_OK(GetConnection(),
           QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                          "INSERT INTO Products (ProductName, SalesPrice, StartingQuantity) "
                          "SELECT 'Item ' || i, 50000, 10 FROM n"));
    AddLinesDialog dialog(ItemKind::Product, m_ticket);
    // The size gives the grid a fixed number of visible rows, which sets how large its window of
    // the catalogue is.
    dialog.resize(1000, 700);
    dialog.show();
    QAbstractItemModel* grid = dialog.grdDataGrid->model();
    // The grid's model holds a window of the catalogue, not all 3000 rows.
    QVERIFY(grid->rowCount() < 3000);
    QScrollBar* bar = dialog.gridScrollBar();
    QVERIFY(bar && bar->isVisible());
    // The scroll bar ranges over the whole catalogue, so its maximum is above the window's row
    // count.
    QVERIFY(bar->maximum() > grid->rowCount()); // the bar stands for every product
    // The item shown is the grid's current row, wherever the window stands.
    auto shows = [&](int place) {
        const QString name = QStringLiteral("Item %1").arg(place);
        QCOMPARE(dialog.txtfields.value(1)->text(), name);
        QCOMPARE(dialog.lblStatus->text(), QStringLiteral("Record: %1").arg(place));
        const QModelIndex current = dialog.grdDataGrid->currentIndex();
        QCOMPARE(grid->index(current.row(), 2).data().toString(), name);
    };
    dialog.cmdLast->click();
    shows(3000);
    dialog.cmdPrevious->click();
    shows(2999);
    dialog.cmdFirst->click();
    shows(1);
    // setCurrentRow counts from 0, so row 2499 is Item 2500.
    dialog.setCurrentRow(2499);
    shows(2500);
    dialog.cmdFind->click();
    dialog.txtFind->setText(QStringLiteral("2750"));
    // The find runs as an ID search; since IDs equal item numbers, 2750 lands on Item 2750 even if
    // it lies outside the window.
    dialog.cmdFindRun->click();
    shows(2750);
    // The bar moves the window: its last rows are the last products.
    bar->setValue(bar->maximum());
    QCOMPARE(grid->index(grid->rowCount() - 1, 2).data().toString(), QStringLiteral("Item 3000"));
    dialog.txtfields.value(3)->setText(QStringLiteral("3"));
    // The line is added for the current item, 2750, even though the window has moved away from it.
    dialog.cmdAdd->click();
    shows(2750);
    // The line lowered the on-hand count the grid shows.
    QCOMPARE(grid->index(dialog.grdDataGrid->currentIndex().row(), 6).data().toString(), QStringLiteral("7"));
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestTicketScreens::serviceDialog() {
    const qint64 cut = addService({.name = QStringLiteral("Cut"), .sales = "30", .onHand = 5});
    addService({.name = QStringLiteral("Color"), .sales = "60", .onHand = 5});
    AddLinesDialog dialog(ItemKind::Service, m_ticket);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Services"));
    // Services have no bar code, so they have neither field 0 nor the bar-code find box.
    QVERIFY(!dialog.txtfields.contains(0));
    QVERIFY(!dialog.txtfind2_0);
    // A service ID must be whole: 7.5 finds nothing.
    dialog.txtFind->setText(QString::number(cut) + QStringLiteral(".5"));
    dialog.cmdFindRun->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("No Results found for %1.5.").arg(cut)});
    dialog.cmdFind->click();
    dialog.txtFind->setText(QStringLiteral("col"));
    dialog.cmdFindRun->click();
    QCOMPARE(dialog.txtfields.value(1)->text(), QStringLiteral("Color"));
    // The picture is hidden for services.
    QVERIFY(dialog.Picture1->isHidden());
    dialog.txtfields.value(3)->setText(QStringLiteral("2"));
    dialog.cmdAdd->click();
    // The line goes to OrderDetails2 and records 5 in UnitsInStock for Color, which had 5 on hand.
    QCOMPARE(
        valueOf(QStringLiteral("SELECT ServiceName || '|' || UnitsInStock FROM OrderDetails2")).toString(),
        QStringLiteral("Color|5"));
}

void TestTicketScreens::enterInTheQuantityBoxEntersTheLine_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("linesTable");
    // Each row gives the kind, the key pressed and the table its lines go to.
    QTest::newRow("products, Return") << int(ItemKind::Product) << int(Qt::Key_Return) << "OrderDetails";
    QTest::newRow("services, keypad Enter")
        << int(ItemKind::Service) << int(Qt::Key_Enter) << "OrderDetails2";
}

void TestTicketScreens::enterInTheQuantityBoxEntersTheLine() {
    QFETCH(int, kind);
    QFETCH(int, key);
    QFETCH(QString, linesTable);
    addProduct({.name = QStringLiteral("Gel"), .sales = "10", .onHand = 10});
    addService({.name = QStringLiteral("Cut"), .sales = "30", .onHand = 5});
    AddLinesDialog dialog(ItemKind(kind), m_ticket);
    // The dialog must be shown and exposed before the key press reaches the quantity box.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* quantity = dialog.txtfields.value(3);
    quantity->setFocus();
    // A quantity of 0 is refused as the button refuses it.
    QTest::keyClick(quantity, Qt::Key(key));
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("To Enter a Product the Quantity must be greater then zero.")});
    // Selecting all first makes the typed 2 replace the 0 rather than join it.
    quantity->selectAll();
    QTest::keyClicks(quantity, QStringLiteral("2"));
    QTest::keyClick(quantity, Qt::Key(key));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY(dialog.linesAdded());
    QCOMPARE(quantity->text(), QStringLiteral("0"));
    // group_concat would list several quantities with commas; "2" proves that exactly one line of
    // 2 was stored.
    QCOMPARE(
        valueOf(QStringLiteral("SELECT group_concat(Quantity) FROM %1 WHERE TicketID = ?").arg(linesTable),
                {m_ticket})
            .toString(),
        QStringLiteral("2"));
}

void TestTicketScreens::leavingATypedBoxChecksIt_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("box"); // 3 the quantity, 4 the discount
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    const int product = int(ItemKind::Product);
    const int service = int(ItemKind::Service);
    // Quantity must be a number above zero, and a fraction such as 2.5 passes. The discount may be
    // empty or 0, but not below 0.
    QTest::newRow("quantity emptied") << product << 3 << "" << true;
    QTest::newRow("quantity 0") << product << 3 << "0" << true;
    QTest::newRow("quantity below 0") << product << 3 << "-1" << true;
    QTest::newRow("quantity of a point") << product << 3 << "." << true;
    QTest::newRow("quantity 2.5") << product << 3 << "2.5" << false;
    QTest::newRow("discount emptied") << product << 4 << "" << false;
    QTest::newRow("discount 0") << product << 4 << "0" << false;
    QTest::newRow("discount below 0") << product << 4 << "-5" << true;
    QTest::newRow("service quantity emptied") << service << 3 << "" << true;
    QTest::newRow("service quantity 2") << service << 3 << "2" << false;
}

void TestTicketScreens::leavingATypedBoxChecksIt() {
    QFETCH(int, kind);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    addProduct({.name = QStringLiteral("Gel"), .sales = "10", .onHand = 10});
    addService({.name = QStringLiteral("Cut"), .sales = "30", .onHand = 5});
    AddLinesDialog dialog(ItemKind(kind), m_ticket);
    dialog.show();
    // Activating the window lets focus changes deliver the focus-out event that runs the check.
    dialog.activateWindow();
    QLineEdit* typedBox = dialog.txtfields.value(box);
    QLineEdit* other = dialog.txtfields.value(box == 3 ? 4 : 3);
    // TabFocusReason makes the focus change look like the user tabbing, which is the case the
    // check handles.
    typedBox->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), typedBox);
    typedBox->selectAll();
    // Deleting the selection first clears the box, so the "emptied" rows really leave it empty.
    QTest::keyClick(typedBox, Qt::Key_Delete);
    QTest::keyClicks(typedBox, typed);
    QCOMPARE(typedBox->text(), typed);
    // Tabbing to the other box leaves the typed one, which runs the check.
    other->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    if (refused) {
        // The first prompt shown must be a warning titled like the dialog, and focus goes back to
        // the box that was refused.
        const ScriptedPrompts::Shown said = prompts().shown().value(0);
        QCOMPARE(said.text, QStringLiteral("Values must be numeric and more than zero."));
        QCOMPARE(said.title, dialog.windowTitle());
        QCOMPARE(said.icon, PromptIcon::Warning);
        QTRY_COMPARE(QApplication::focusWidget(), typedBox);
    } else {
        QVERIFY(prompts().shown().isEmpty());
        QCOMPARE(QApplication::focusWidget(), other);
    }
    // The typed text is kept either way; a refusal does not clear it.
    QCOMPARE(typedBox->text(), typed);
    // Leaving it again: a text refused is refused again, one passed is not asked about.
    prompts().clearShown();
    other->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCOMPARE(prompts().shown().size(), refused ? 1 : 0);
    prompts().clearShown();
    // Leaving it for Close asks nothing.
    typedBox->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), typedBox);
    // Moving focus to Close is the one way of leaving the box that asks nothing, so the dialog can
    // still be closed.
    dialog.cmdClose->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QVERIFY(prompts().shown().isEmpty());
}

void TestTicketScreens::reviewRemovesUnderRights_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("areas");
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("removed");
    // Product lines need area 26 and service lines area 25. Holding both does not help when nobody
    // is logged in.
    QTest::newRow("product, nobody logged in")
        << int(ItemKind::Product) << QList<int>{25, 26} << false << false;
    QTest::newRow("product, area 25 only") << int(ItemKind::Product) << QList<int>{25} << true << false;
    QTest::newRow("product, area 26") << int(ItemKind::Product) << QList<int>{26} << true << true;
    QTest::newRow("service, nobody logged in")
        << int(ItemKind::Service) << QList<int>{25, 26} << false << false;
    QTest::newRow("service, area 26 only") << int(ItemKind::Service) << QList<int>{26} << true << false;
    QTest::newRow("service, area 25") << int(ItemKind::Service) << QList<int>{25} << true << true;
}

void TestTicketScreens::reviewRemovesUnderRights() {
    QFETCH(int, kind);
    QFETCH(QList<int>, areas);
    QFETCH(bool, loggedIn);
    QFETCH(bool, removed);
    const ItemKind k = ItemKind(kind);
    const qint64 item = k == ItemKind::Product
                            ? addProduct({.name = QStringLiteral("Gel"), .sales = "10", .onHand = 4})
                            : addService({.name = QStringLiteral("Cut"), .sales = "30", .onHand = 4});
    // Two lines of 3 and 1 take all 4 on hand, leaving 0.
    QVERIFY(AddTicketLine(k, {m_ticket, item, QStringLiteral("3"), {}}).ok());
    QVERIFY(AddTicketLine(k, {m_ticket, item, QStringLiteral("1"), {}}).ok());
    writeUser(areas, loggedIn);
    prompts().answerDialog([&](QDialog& d) {
        auto& dialog = static_cast<OrderLinesDialog&>(d);
        [&] {
            QCOMPARE(dialog.Txtfields[0]->text(), QStringLiteral("ONEIL1"));
            QCOMPARE(dialog.grdDataGrid->model()->rowCount(), 2);
            // Txtfields[3] shows the item of the current line, the first line added.
            QCOMPARE(dialog.Txtfields[3]->text().toLongLong(), item);
        }();
        // Remove acts on the current line, the one of 3. The rights are checked then, and a
        // refusal leaves the restricted message.
        dialog.cmdRemove->click();
        dialog.cmdOk->click();
        return dialog.result();
    });
    // showFor reports whether a line was removed.
    QCOMPARE(OrderLinesDialog::showFor(k, m_ticket), removed);
    // LineTables::of gives the lines and items table names for the kind.
    const LineTables& t = LineTables::of(k);
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM %1").arg(t.lines)).toInt(), removed ? 1 : 2);
    // The first line took 3 of the 4: removing it gives back exactly 3.
    QCOMPARE(valueOf(QStringLiteral("SELECT StartingQuantity FROM %1").arg(t.items)).toInt(),
             removed ? 3 : 0);
    QCOMPARE(prompts().takeMessages(), removed ? QStringList() : QStringList{restricted()});
}

void TestTicketScreens::ticketFinder() {
    addCustomer(QStringLiteral("AB2"), QStringLiteral("Baker"), QStringLiteral("Ann"));
    // Tickets 112 and 12 both contain "12", so finding 12 must match the number exactly.
    for (qint64 number : {112, 12})
        insertRow(QStringLiteral("INSERT INTO Orders (TicketID, TicketID1, CustomerID, EmployeeID1) VALUES "
                                 "(?, ?, 'AB2', 'HOUSE')"),
                  {number, number});
    auto* screen = new TicketFindScreen;
    // load starts on the fixture's ticket, the only one of ONEIL1, so its grid has one row.
    screen->load();
    QCOMPARE(screen->txtFields3->text(), QString::number(m_ticket));
    QCOMPARE(screen->grdDataGrid->model()->rowCount(), 1);

    // answerInput scripts the text typed into the input box that Command1 opens.
    prompts().answerInput(QStringLiteral("12"));
    screen->Command1->click();
    QCOMPARE(screen->txtFields3->text(), QStringLiteral("12"));
    QCOMPARE(screen->txtFields0->text(), QStringLiteral("AB2"));
    // The grid's first cell holds the customer's last name, Baker.
    QCOMPARE(screen->grdDataGrid->model()->data(screen->grdDataGrid->model()->index(0, 0)).toString(),
             QStringLiteral("Baker"));
    prompts().answerInput(QStringLiteral("99"));
    screen->Command1->click();
    // An unknown number leaves a message ending in what was typed, and the screen stays on ticket
    // 12.
    QCOMPARE(prompts().takeMessages(), QStringList{"Could not find the TicketID# Try again. 99"});
    QCOMPARE(screen->txtFields3->text(), QStringLiteral("12"));
    // nullopt stands for a cancelled input box, which changes nothing.
    prompts().answerInput(std::nullopt);
    screen->Command1->click();
    QCOMPARE(screen->txtFields3->text(), QStringLiteral("12"));
    screen->close();
}

void TestTicketScreens::openAndClosedFinder() {
    // Today is 3/14/2026 on the test clock; the fixture's ticket is today's.
    insertRow(
        QStringLiteral(
            "INSERT INTO Orders (CustomerID, OrderDate, Memo) VALUES ('ONEIL1', '2026-03-02', 'Closed')"),
        {});
    // Lower-case 'closed' must still count as closed.
    insertRow(
        QStringLiteral(
            "INSERT INTO Orders (CustomerID, OrderDate, Memo) VALUES ('ONEIL1', '2026-03-14', 'closed')"),
        {});
    insertRow(QStringLiteral("INSERT INTO Orders (CustomerID, OrderDate) VALUES ('ONEIL1', '2026-02-27')"),
              {});
    OpenClosedTicketsScreen screen;
    // The fixture's ticket and the three inserted here.
    QCOMPARE(screen.rows()->rowCount(), 4);
    QCOMPARE(screen.grddatagrid->model()->headerData(2, Qt::Horizontal).toString(),
             QStringLiteral("ClosedTicket"));
    // Dates are shown as M/d/yyyy.
    QCOMPARE(screen.grddatagrid->model()->data(screen.grddatagrid->model()->index(0, 6)).toString(),
             QStringLiteral("3/14/2026"));
    // The grid is read-only.
    QCOMPARE(screen.grddatagrid->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Today's tickets are the fixture's and the lower-case closed one, both of 3/14.
    screen.Command3->click(); // today's
    QCOMPARE(screen.rows()->rowCount(), 2);
    // Choosing a From date writes it into Txtfields48 as M/d/yyyy.
    screen.DTPicker1->setDate(QDate(2026, 3, 1));
    QCOMPARE(screen.Txtfields48->text(), QStringLiteral("3/1/2026"));
    // The closed ones are 3/2 'Closed' and 3/14 'closed', whatever their case.
    screen.Command4->click(); // closed, any case
    QCOMPARE(screen.rows()->rowCount(), 2);
    // From 3/1 onwards gives the 3/2 ticket and both of 3/14; the 2/27 ticket is left out.
    screen.Command1->click();
    QCOMPARE(screen.rows()->rowCount(), 3);
    screen.Txtfields48->clear();
    screen.Txtfields49->clear();
    // With both boxes empty the range search is refused with its example, and the grid keeps its 3
    // rows.
    screen.Command1->click();
    QCOMPARE(prompts().takeMessages(), QStringList{"Enter a range of dates:Example  4/5/02 to 5/5/02"});
    QCOMPARE(screen.rows()->rowCount(), 3);
    screen.Command2->click(); // every ticket again, the boxes as they were
    QCOMPARE(screen.rows()->rowCount(), 4);
    QVERIFY(screen.Txtfields48->text().isEmpty());
}

void TestTicketScreens::aDateBoxTakesAPasteOnlyAsADate_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown"); // the date taken; empty: refused, the box keeps 3/1/2026
    QTest::newRow("a date") << "3/14/2026"
                            << "3/14/2026";
    // A two-digit year is read as 2026.
    QTest::newRow("a two-digit year") << "3/14/26"
                                      << "3/14/2026";
    // Each went into the box's text and stayed there after the box was emptied.
    QTest::newRow("private-use U+E000") << "\uE000"
                                        << "";
    QTest::newRow("mathematical bold 2") << "\U0001D7D0"
                                         << "";
    QTest::newRow("no-break space") << "\u00A0"
                                    << "";
    QTest::newRow("fullwidth 2") << "\uFF12"
                                 << "";
    // A single refused character refuses the whole pasted date.
    QTest::newRow("a fullwidth digit in a date") << "3/14/\uFF12026"
                                                 << "";
}

// The finder's From box takes a paste only as a date, and then searches from it; anything else is
// refused with the sign, and the box and its search keep the date they had.
void TestTicketScreens::aDateBoxTakesAPasteOnlyAsADate() {
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    // Installs the handler that shows refused input in spin boxes, which QDateEdit is, as the
    // program does on start.
    SignRefusedInSpinBoxes(*qApp); // as the program's start does
    OpenClosedTicketsScreen screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QDateEdit* from = screen.DTPicker1;
    // 3/1/2026 is the date a refused paste must leave in place.
    from->setDate(QDate(2026, 3, 1));
    from->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText(pasted);
    // Ctrl+V pastes the clipboard into the focused box, the same path a user's paste takes.
    QTest::keyClick(from, Qt::Key_V, Qt::ControlModifier);
    // kept is the date taken, or 3/1/2026 when the paste was refused.
    const QString kept = shown.isEmpty() ? QStringLiteral("3/1/2026") : shown;
    QCOMPARE(from->text(), kept);
    QCOMPARE(dates::toUs(from->date()), kept);
    // The search box follows the date box, so a refused paste leaves the search on its old date
    // too.
    QCOMPARE(screen.Txtfields48->text(), kept);
    // The note label is found by name; if there is none it is compared as empty, which passes only
    // when nothing was refused.
    const auto* note = from->findChild<QLabel*>(QStringLiteral("refusedNote"));
    QCOMPARE(note ? note->text() : QString(),
             shown.isEmpty() ? QStringLiteral("A date only, as M/d/yyyy.") : QString());
}

// A long range is read as the grid is scrolled: every ticket of it once, in ticket order, across the edges
// of the reads; a search made part way through lists from its own first ticket.
void TestTicketScreens::openAndClosedFinderReadsOnAsScrolled() {
    // 700 tickets of 3/2/2026, every tenth of 3/3 instead, every seventh closed.
    QList<qint64> ofTheDay;
    QList<qint64> closed;
    // One transaction makes the 700 inserts a single commit.
    QVERIFY(GetConnection().transaction());
    // Of the 700, i % 10 == 9 moves 70 to 3/3, leaving 630 of 3/2. i % 7 == 3 closes 100, 10 of
    // which fall on 3/3, so 90 closed ones are of 3/2.
    for (int i = 0; i < 700; ++i) {
        const bool other = i % 10 == 9;
        const bool isClosed = i % 7 == 3;
        const qint64 ticket = insertRow(
            QStringLiteral("INSERT INTO Orders (CustomerID, OrderDate, Memo) VALUES ('ONEIL1', ?, ?)"),
            {other ? QStringLiteral("2026-03-03") : QStringLiteral("2026-03-02"),
             isClosed ? QStringLiteral("Closed") : QString()});
        if (!other)
            ofTheDay << ticket;
        if (!other && isClosed)
            closed << ticket;
    }
    QVERIFY(GetConnection().commit());
    OpenClosedTicketsScreen screen;
    QAbstractItemModel* rows = screen.rows();
    // listed fetches until the model has no more, then reads the ticket number in column 3 of each
    // row.
    const auto listed = [rows] {
        while (rows->canFetchMore({}))
            rows->fetchMore({});
        QList<qint64> tickets;
        for (int r = 0; r < rows->rowCount(); ++r)
            tickets << rows->index(r, 3).data().toLongLong();
        return tickets;
    };
    screen.Txtfields48->setText(QStringLiteral("3/2/2026"));
    screen.Txtfields49->setText(QStringLiteral("3/2/2026"));
    screen.Command1->click();
    // The first read gives fewer than the 630, so the later reads and their edges are exercised.
    QVERIFY2(rows->rowCount() < ofTheDay.size(), qPrintable(QString::number(rows->rowCount())));
    QVERIFY(rows->canFetchMore({}));
    // After every fetch each ticket of the day appears once, in ticket order.
    QCOMPARE(listed(), ofTheDay);
    QVERIFY(!rows->canFetchMore({}));
    // Searched again, and the closed ones, each while the one before is part way read.
    screen.Command1->click();
    QCOMPARE(rows->index(0, 3).data().toLongLong(), ofTheDay.first());
    QVERIFY(rows->canFetchMore({}));
    // Switching to closed ones while the day's list is part read must list only the 90 closed
    // tickets of 3/2.
    screen.Command4->click();
    QCOMPARE(listed(), closed);
    screen.Command1->click();
    QCOMPARE(listed(), ofTheDay);
    QCOMPARE(prompts().takeMessages(), QStringList());
}

// The test class is declared in this .cpp with Q_OBJECT, so the moc output for it is included
// right after.
BRAIDMERE_TEST(TestTicketScreens)
#include "TestTicketScreens.moc"
