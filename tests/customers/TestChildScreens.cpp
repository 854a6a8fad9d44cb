// The children windows beside both customer screens, driven through their controls over a real database
// file: adding children one after another, the checks, a refused write, correcting a child without moving
// it to another family, and the children list with its Edit-View and its guarded Delete.
#include "core/AppContext.h"
#include "customers/screens/ChildListScreen.h"
#include "customers/screens/ChildRecordScreen.h"
#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"
#include "support/TestHostWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Registry names of the two customer screens. The data-driven tests run the children windows
// beside each of them.
const QString kDeskScreen = QStringLiteral("Customers");
const QString kPosScreen = QStringLiteral("FRMPOS");

// Clears the box and then types key by key, so the box reacts as it would to a user typing.
void typeInto(QLineEdit* box, const QString& text) {
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
}

// One string per child in ChildID order: ID, name, month, employee, age, Female and Male run
// together, CustomerID, CustomerName, CustomerID2, then the four address fields joined by commas.
// "10" means female and "01" male. A null ID or name reads <null>, and null text reads empty.
QStringList childRows() {
    return column(
        GetConnection(),
        QStringLiteral("SELECT ChildID || '|' || ChildName || '|' || ifnull(BirthDayReminder, '') || '|' || "
                       "ifnull(Employee, '') || '|' || ifnull(Age, '') || '|' || Female || Male || '|' || "
                       "ifnull(CustomerID, '<null>') || '|' || ifnull(CustomerName, '<null>') || '|' || "
                       "ifnull(CustomerID2, '<null>') || '|' || ifnull(Address, '') || ',' || "
                       "ifnull(City, '') || ',' || ifnull(Region, '') || ',' || ifnull(PostalCode, '') "
                       "FROM AddChildren ORDER BY ChildID"));
}

} // namespace

class TestChildScreens : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void addChildrenOneAfterAnother();
    void addChecksComeFirst();
    void addRefusedForANewCustomer();
    void closingAsksOnlyOnceAChildIsTyped();
    void refusedWriteStaysAdding();
    void correctingAChildKeepsItsFamily_data();
    void correctingAChildKeepsItsFamily();
    void cancelWhileEditingDiscardsAndCloses();
    void childListEditViewAndDelete_data();
    void childListEditViewAndDelete();
    void childListWithoutChildren();

private:
    void setUp() override;
    void tearDown() override;
    ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    CustomerScreen* openCustomers(const QString& name) {
        return qobject_cast<CustomerScreen*>(registry().show(name));
    }
    ChildRecordScreen* openAdd() {
        return qobject_cast<ChildRecordScreen*>(registry().show(ChildRecordScreen::kAddName));
    }
    // Writes a user line for ann into data.ini in the home folder, then makes ann the current
    // user. The tests show the areas decide deletion: with "4" the delete is refused, with "27" it
    // is allowed.
    void logIn(const QByteArray& areas) {
        writeFile(homeFile(QStringLiteral("data.ini")), "[USER]:ann:Pw1:" + areas + ":E\r\n");
        app().setCurrentUser(QStringLiteral("ann"), QStringLiteral("Pw1"));
    }
    // Fills the name, month and age boxes (0, 1 and 7). It opens and closes the employee list
    // before counting two entries, one per seeded employee. activated is emitted by hand because
    // setCurrentIndex alone does not emit it. Picking entry 1 fills box 6 with "O'Hara Bo". Last,
    // it checks Female.
    static void fillChild(ChildRecordScreen* s, const QString& name) {
        typeInto(s->txtFields.value(0), name);
        typeInto(s->txtFields.value(1), QStringLiteral("June"));
        typeInto(s->txtFields.value(7), QStringLiteral("6"));
        s->CboGroom->showPopup();
        s->CboGroom->hidePopup();
        QCOMPARE(s->CboGroom->count(), 2);
        s->CboGroom->setCurrentIndex(1);
        Q_EMIT s->CboGroom->activated(1);
        s->chkFemale->click();
    }

    TestHostWindow* m_host = nullptr;
};

// Seeds the Adams and Carter customers, two employees and two Carter children both named Tess. It
// then registers the customer screens and shows a host window for them to open in.
void TestChildScreens::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QSqlDatabase db = GetConnection();
    RUN_OK(db,
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Phone, "
                          "Address, City, Region, PostalCode) VALUES "
                          "('ada1', 'Adams', 'Ann', 'Mrs.', '555-0101', '1 Oak', 'Troy', 'NY', '12180'), "
                          "('CAR01', 'Carter', 'Cy', 'Mr.', '555-0103', '7 Elm', 'Cohoes', 'NY', '12047')"));
    RUN_OK(db, QStringLiteral("INSERT INTO Employees (EmployeeID, LastName, FirstName) VALUES "
                              "(1, 'Lane', 'Ann'), (2, 'O''Hara', 'Bo')"));
    // Two children of one name in the Carter family.
    RUN_OK(db, QStringLiteral(
                   "INSERT INTO AddChildren (ChildID, ChildName, BirthDayReminder, Employee, Age, Female, "
                   "Male, CustomerID, CustomerName) VALUES "
                   "(1, 'Tess', 'May', 'Lane Ann', '4', 1, 0, 'CAR01', 'Carter  Cy'), "
                   "(2, 'Tess', 'July', 'Lane Ann', '9', 1, 0, 'CAR01', 'Carter  Cy')"));
    registerCustomersScreens(registry());
    m_host = new TestHostWindow;
    registry().setHost(m_host);
    m_host->resize(1400, 900);
    m_host->show();
}

void TestChildScreens::tearDown() {
    // Clears the host from the shared registry so it keeps no pointer to this test's window.
    registry().setHost(nullptr);
}

void TestChildScreens::addChildrenOneAfterAnother() {
    openCustomers(kDeskScreen);
    ChildRecordScreen* s = openAdd();
    QVERIFY(s);
    // The window opens on a new row that already holds the customer shown.
    QVERIFY(s->frame().session().isAdding());
    QVERIFY(s->frame().cmdUpdate->isVisible() && s->frame().cmdCancel->isVisible());
    QVERIFY(!s->frame().cmdAdd->isVisible() && !s->frame().picStatBox->isVisible());
    // Box 3 holds the CustomerID and box 5 the customer name, with two spaces between last and
    // first name. ada1 is the customer the desk screen shows.
    QCOMPARE(s->txtFields.value(3)->text(), QStringLiteral("ada1"));
    QCOMPARE(s->txtFields.value(5)->text(), QStringLiteral("Adams  Ann"));
    QVERIFY(s->txtFields.value(3)->isReadOnly() && !s->txtFields.value(8)->isVisible());

    fillChild(s, QStringLiteral("O'Neil & Co"));
    QCOMPARE(s->txtFields.value(6)->text(), QStringLiteral("O'Hara Bo"));
    // The answer is queued before the click and is used by the "Add Another Child" question.
    prompts().answer(PromptButton::Yes);
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Add Another Child"));
    QCOMPARE(prompts().takeMessages(), QStringList{"Add Another Child to this Customer?"});
    // Yes: a fresh row, the customer copied again and the gender cleared.
    QVERIFY(s->frame().session().isAdding());
    QCOMPARE(s->txtFields.value(0)->text(), QString());
    QCOMPARE(s->txtFields.value(3)->text(), QStringLiteral("ada1"));
    QVERIFY(!s->chkFemale->isChecked());

    // The QPointer turns null once the window is deleted. QTRY_VERIFY waits for that, since the
    // deletion need not happen at once.
    QPointer<ChildRecordScreen> window = s;
    fillChild(s, QStringLiteral("Bo"));
    // fillChild has just checked Female, so these clicks uncheck it and check Male, and this child
    // is stored as "01".
    s->chkFemale->click();
    s->chkMale->click();
    prompts().answer(PromptButton::No);
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{"Add Another Child to this Customer?"});
    QTRY_VERIFY(window.isNull());
    // The new children get IDs 3 and 4 after the seeded ones. They copy the Adams address and
    // leave CustomerID2 null.
    QCOMPARE(childRows(), (QStringList{
                              "1|Tess|May|Lane Ann|4|10|CAR01|Carter  Cy|<null>|,,,",
                              "2|Tess|July|Lane Ann|9|10|CAR01|Carter  Cy|<null>|,,,",
                              "3|O'Neil & Co|June|O'Hara Bo|6|10|ada1|Adams  Ann|<null>|1 Oak,Troy,NY,12180",
                              "4|Bo|June|O'Hara Bo|6|01|ada1|Adams  Ann|<null>|1 Oak,Troy,NY,12180",
                          }));
}

// With every box empty, the name is reported first. Once name, month and employee are typed (the
// employee straight into box 6), the missing gender is reported. No row is written and the window
// stays adding.
void TestChildScreens::addChecksComeFirst() {
    openCustomers(kDeskScreen);
    ChildRecordScreen* s = openAdd();
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{"You must enter the Childs Name to this field."});
    typeInto(s->txtFields.value(0), QStringLiteral("Tess"));
    typeInto(s->txtFields.value(1), QStringLiteral("May"));
    typeInto(s->txtFields.value(6), QStringLiteral("Lane Ann"));
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{"You must enter the Gender of the Child."});
    QVERIFY(s->frame().session().isAdding());
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM AddChildren")).toInt(), 2);
    // Esc does nothing while a row is being added; Cancel drops it and closes.
    QPointer<ChildRecordScreen> window = s;
    QTest::keyClick(s->txtFields.value(0), Qt::Key_Escape);
    QVERIFY(!window.isNull() && s->isVisible());
    s->frame().cmdCancel->click();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM AddChildren")).toInt(), 2);
}

// After Add Customer, the child is refused even with every box filled. The window keeps adding
// until Cancel closes it, and no row is written.
void TestChildScreens::addRefusedForANewCustomer() {
    CustomerScreen* customers = openCustomers(kDeskScreen);
    customers->cmdAddCustomer->click();
    // The customer screen says a new customer is being entered, whatever its name box reads.
    customers->txtListItem->setText(QStringLiteral("{new customer}"));
    ChildRecordScreen* s = openAdd();
    fillChild(s, QStringLiteral("Tess"));
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{"You must enter the customer first and save customer, then add children to the "
                         "customer. Cancel now."});
    QVERIFY(s->frame().session().isAdding());
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM AddChildren")).toInt(), 2);
    QPointer<ChildRecordScreen> window = s;
    s->frame().cmdCancel->click();
    QTRY_VERIFY(window.isNull());
}

// With only the copied customer in place, the window closes without asking. Once a name is typed,
// closing asks to save. Cancel keeps the window open; No closes it without storing.
void TestChildScreens::closingAsksOnlyOnceAChildIsTyped() {
    openCustomers(kDeskScreen);
    QPointer<ChildRecordScreen> s = openAdd();
    // Only the customer copied in: the window closes without a word.
    s->close();
    QTRY_VERIFY(s.isNull());
    s = openAdd();
    typeInto(s->txtFields.value(0), QStringLiteral("Tess"));
    prompts().answer(PromptButton::Cancel);
    s->close();
    QCOMPARE(prompts().takeMessages(), QStringList{"Do you want to save the changes to this record?"});
    QVERIFY(!s.isNull() && s->isVisible());
    prompts().answer(PromptButton::No);
    s->close();
    // The question is cleared so it does not carry into the count check.
    prompts().takeMessages();
    QTRY_VERIFY(s.isNull());
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM AddChildren")).toInt(), 2);
}

void TestChildScreens::refusedWriteStaysAdding() {
    // The trigger aborts every insert into AddChildren with this message. That is how the test
    // makes the write fail.
    RUN_OK(GetConnection(), QStringLiteral("CREATE TRIGGER refuse_child BEFORE INSERT ON AddChildren BEGIN "
                                           "SELECT RAISE(ABORT, 'database or disk is full'); END"));
    openCustomers(kDeskScreen);
    ChildRecordScreen* s = openAdd();
    fillChild(s, QStringLiteral("Tess"));
    s->frame().cmdUpdate->click();
    // Said, and no question as if it had been stored: the child is still there to store again.
    const QStringList said = prompts().takeMessages();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(QStringLiteral("database or disk is full")), qPrintable(said.first()));
    QVERIFY(s->frame().session().isAdding());
    QCOMPARE(s->txtFields.value(0)->text(), QStringLiteral("Tess"));

    // With the trigger gone, the same Update stores the child: a third Tess, for ada1, after the
    // two Carter ones.
    RUN_OK(GetConnection(), QStringLiteral("DROP TRIGGER refuse_child"));
    prompts().answer(PromptButton::No);
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{"Add Another Child to this Customer?"});
    QCOMPARE(
        column(GetConnection(), QStringLiteral("SELECT CustomerID FROM AddChildren WHERE ChildName = 'Tess' "
                                               "ORDER BY ChildID")),
        (QStringList{"CAR01", "CAR01", "ada1"}));
}

void TestChildScreens::correctingAChildKeepsItsFamily_data() {
    QTest::addColumn<QString>("customerScreen");
    QTest::addColumn<int>("kind");
    QTest::newRow("customer screen") << kDeskScreen << int(ChildRecordScreen::Kind::DeskView);
    QTest::newRow("point of sale") << kPosScreen << int(ChildRecordScreen::Kind::PosView);
}

// view opens child 2 by its ID. Its CustomerID comes from the child's row, CAR01, not from Adams
// on the customer screen, and the stored row keeps CAR01 after the update.
void TestChildScreens::correctingAChildKeepsItsFamily() {
    QFETCH(QString, customerScreen);
    QFETCH(int, kind);
    // The customer screen shows Adams; the child belongs to the Carters.
    openCustomers(customerScreen);
    auto* s = qobject_cast<ChildRecordScreen*>(ChildRecordScreen::view(ChildRecordScreen::Kind(kind), 2));
    QVERIFY(s);
    QCOMPARE(s->objectName(), ChildRecordScreen::nameOf(ChildRecordScreen::Kind(kind)));
    QCOMPARE(s->txtFields.value(0)->text(), QStringLiteral("Tess"));
    QCOMPARE(s->txtFields.value(1)->text(), QStringLiteral("July"));
    QCOMPARE(s->txtFields.value(3)->text(), QStringLiteral("CAR01"));
    // In a view window box 8 does not exist at all; in the add window it exists but is hidden.
    QVERIFY(!s->txtFields.contains(8));
    // A child is neither added, deleted nor refreshed here.
    QVERIFY(!s->frame().cmdAdd->isVisible() && !s->frame().cmdDelete->isVisible() &&
            !s->frame().cmdRefresh->isVisible());
    QVERIFY(s->frame().cmdEdit->isVisible() && s->frame().cmdClose->isVisible());

    s->frame().cmdEdit->click();
    QVERIFY(!s->frame().cmdAdd->isVisible() && !s->frame().cmdDelete->isVisible());
    typeInto(s->txtFields.value(7), QStringLiteral("10"));
    s->notes->setPlainText(QStringLiteral("Likes a \"fade\""));
    s->frame().cmdUpdate->click();
    // After Update the window goes back to browsing and stays open. Refresh stays hidden and First
    // stays disabled.
    QVERIFY(s->frame().session().isBrowsing() && s->isVisible());
    QVERIFY(!s->frame().cmdRefresh->isVisible() && !s->frame().cmdFirst->isEnabled());
    // Only the age changed, from 9 to 10. The family fields are unchanged.
    QCOMPARE(childRows().value(1), QStringLiteral("2|Tess|July|Lane Ann|10|10|CAR01|Carter  Cy|<null>|,,,"));
    QCOMPARE(
        scalar(GetConnection(), QStringLiteral("SELECT Notes FROM AddChildren WHERE ChildID = 2")).toString(),
        QStringLiteral("Likes a \"fade\""));

    // Both genders: refused with its message, still editing.
    s->frame().cmdEdit->click();
    s->chkMale->click();
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{"You cannot have both boxes for gender checked. Please uncheck one."});
    // A refused Update leaves the record still being edited.
    QVERIFY(s->frame().session().isEditing());
}

// Cancel drops the typed "Tessa" and closes the window. The stored row still reads Tess.
void TestChildScreens::cancelWhileEditingDiscardsAndCloses() {
    openCustomers(kDeskScreen);
    auto* s = qobject_cast<ChildRecordScreen*>(ChildRecordScreen::view(ChildRecordScreen::Kind::DeskView, 1));
    QPointer<ChildRecordScreen> window = s;
    s->frame().cmdEdit->click();
    typeInto(s->txtFields.value(0), QStringLiteral("Tessa"));
    s->frame().cmdCancel->click();
    QTRY_VERIFY(window.isNull());
    QCOMPARE(childRows().value(0), QStringLiteral("1|Tess|May|Lane Ann|4|10|CAR01|Carter  Cy|<null>|,,,"));
}

void TestChildScreens::childListEditViewAndDelete_data() {
    QTest::addColumn<QString>("customerScreen");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("view");
    QTest::newRow("customer screen") << kDeskScreen << "FrmChildView"
                                     << "addChildView";
    QTest::newRow("point of sale") << kPosScreen << "FrmChildView2"
                                   << "addChildView2";
}

// cmdNav[2] moves the customer screen to the Carters. The grid lists their two children with
// column 0 hidden. Edit and Delete stay disabled until a cell is clicked.
void TestChildScreens::childListEditViewAndDelete() {
    QFETCH(QString, customerScreen);
    QFETCH(QString, list);
    QFETCH(QString, view);
    CustomerScreen* customers = openCustomers(customerScreen);
    customers->cmdNav[2]->click(); // the Carters
    QCOMPARE(customers->currentCustomer().customerId, QStringLiteral("CAR01"));
    auto* s = qobject_cast<ChildListScreen*>(registry().show(list));
    QVERIFY(s);
    QCOMPARE(s->MSHFlexGrid1->rowCount(), 2);
    QCOMPARE(s->MSHFlexGrid1->item(1, 1)->text(), QStringLiteral("Tess"));
    QVERIFY(s->MSHFlexGrid1->isColumnHidden(0));
    QVERIFY(!s->cmdEdit->isEnabled() && !s->CmdDelete->isEnabled());
    s->MSHFlexGrid1->setCurrentCell(1, 1);
    QTest::mouseClick(s->MSHFlexGrid1->viewport(), Qt::LeftButton, {},
                      s->MSHFlexGrid1->visualItemRect(s->MSHFlexGrid1->item(1, 1)).center());
    QVERIFY(s->cmdEdit->isEnabled() && s->CmdDelete->isEnabled());

    // Without the right to delete children: refused before any question.
    logIn("4");
    s->CmdDelete->click();
    QCOMPARE(prompts().takeMessages(), QStringList{"You are in a Restricted Area. Contact Administrator"});
    // With the right in place and No answered, the question names the child, and nothing is
    // removed.
    logIn("27");
    prompts().answer(PromptButton::No);
    s->CmdDelete->click();
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Confirm Delete?"));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Question);
    QCOMPARE(prompts().takeMessages(),
             QStringList{"Are you sure you want to remove 'Tess' from the Child List-it is not reversible."});
    QCOMPARE(childRows().size(), 2);
    // Yes removes only the selected row, ChildID 2, the July Tess.
    prompts().answer(PromptButton::Yes);
    s->CmdDelete->click();
    prompts().takeMessages();
    // Only the selected Tess went; the list shows the other, its buttons still on.
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT ChildID FROM AddChildren")), QStringList{"1"});
    QCOMPARE(s->MSHFlexGrid1->rowCount(), 1);
    QVERIFY(s->cmdEdit->isEnabled() && s->CmdDelete->isEnabled());

    QPointer<ChildListScreen> listWindow = s;
    s->MSHFlexGrid1->setCurrentCell(0, 1);
    // Edit closes the list and opens the view window that belongs to this customer screen, showing
    // the remaining Tess with May.
    s->cmdEdit->click();
    QTRY_VERIFY(listWindow.isNull());
    auto* shown = qobject_cast<ChildRecordScreen*>(registry().screen(view));
    QVERIFY(shown && registry().isOpen(view));
    QCOMPARE(shown->txtFields.value(0)->text(), QStringLiteral("Tess"));
    QCOMPARE(shown->txtFields.value(1)->text(), QStringLiteral("May"));
}

// The grid is empty, yet a click still enables Edit. Edit then says there is nothing to view and
// opens no view window. Delete, even with the right, is refused, and both seeded children remain.
void TestChildScreens::childListWithoutChildren() {
    openCustomers(kDeskScreen); // the Adamses have none
    auto* s = qobject_cast<ChildListScreen*>(registry().show(ChildListScreen::kDeskName));
    QCOMPARE(s->MSHFlexGrid1->rowCount(), 0);
    QTest::mouseClick(s->MSHFlexGrid1->viewport(), Qt::LeftButton);
    QVERIFY(s->cmdEdit->isEnabled());
    s->cmdEdit->click();
    QCOMPARE(prompts().takeMessages(), QStringList{"You must have a Child entered first to view."});
    QVERIFY(s->isVisible() && !registry().isOpen(ChildRecordScreen::kDeskViewName));
    logIn("27");
    s->CmdDelete->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{"You cannot delete a Child that does not yet exist. Please Add Child or Cancel."});
    QCOMPARE(childRows().size(), 2);
}

BRAIDMERE_TEST(TestChildScreens)
#include "TestChildScreens.moc"
