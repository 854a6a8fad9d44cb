// Both customer screens driven through their controls over a real database file: loading, browsing with
// the buttons, the keys and the name list, new, save, cancel, close and delete, the ticket list and its
// delete controls, and what other screens reach through the customer context.
#include "core/AppContext.h"
#include "core/PasswordHash.h"
#include "customers/CustomerNameList.h"
#include "customers/screens/CustomerFields.h"
#include "customers/screens/CustomerPanels.h"
#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/DataTesting.h"
#include "platform/screens/ChildWindow.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"
#include "support/TestHostWindow.h"
#include "users/screens/UsersScreens.h"
#include "widgets/screens/FrameEx.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Registry names of the two customer screens and of the lock window that the manager button opens.
const QString kDesk = QStringLiteral("Customers");
const QString kPos = QStringLiteral("FRMPOS");
const QString kLockWindow = QStringLiteral("frmLoginB");

// Reads a single value over the default connection, so a test can check what reached the database
// and not only what the screen shows.
QVariant stored(const QString& sql, const QVariantList& values = {}) {
    return scalar(GetConnection(), sql, values);
}

} // namespace

// Screens are opened through the ScreenRegistry into the host window that setUp creates. prompts()
// replays queued answers to message boxes in order and records their texts, so each answer is
// queued before the action that asks.
class TestCustomerScreens : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void profiles_data();
    void profiles();
    void browseWithButtonsKeysAndNameList_data();
    void browseWithButtonsKeysAndNameList();
    void nameListDropsDownReadingOnlyWhatItShows_data();
    void nameListDropsDownReadingOnlyWhatItShows();
    void nameListElidesANameTooWideForIt();
    void nameListFollowsWritesReadingNoNames();
    void nameBoxCompletesOnceUsed();
    void browseChecksOfTheCustomerScreen_data();
    void browseChecksOfTheCustomerScreen();
    void newCustomerIsSavedAndStaysCurrent_data();
    void newCustomerIsSavedAndStaysCurrent();
    // One row per screen, taken from the saved-customer test.
    void newCustomerIsTypedDownTheColumn_data() { newCustomerIsSavedAndStaysCurrent_data(); }
    void newCustomerIsTypedDownTheColumn();
    void saveNamesTheFirstBlankBox_data();
    void saveNamesTheFirstBlankBox();
    void refusedSaveKeepsTheValues_data();
    void refusedSaveKeepsTheValues();
    void cancelAfterNewShowsTheFirstCustomer();
    void savingNeverDropsTheNameListOpen_data();
    void savingNeverDropsTheNameListOpen();
    void closeStoresOrSaysWhyAndAsks();
    void closeAsksForAMissingId();
    void ticketListFollowsTheCustomerLocked();
    void deleteControlsUnlockThroughTheLockWindow();
    void deleteRefusesACustomerWithRecords();
    void idChangeRefusedWhileTicketsAreFiledUnderIt();
    void cardNumbersAreKeptToFourDigits();
    void amountBoxesShowStoredAmountsAsFormatted();
    void amountBoxesFilterTypedKeys_data();
    void amountBoxesFilterTypedKeys();
    void prepaidTotalsAreWholeCents_data();
    void prepaidTotalsAreWholeCents();
    void emptyTable_data();
    void emptyTable();
    void randomIdNeedsItsArea();
    void packageTypesAndTheirList();
    void openersFollowTheirScreens_data();
    void openersFollowTheirScreens();
    void contextForOtherScreens_data();
    void contextForOtherScreens();
    void panelsPlugIn();
    void formulasAreStoredAsRtf();
    void refresh_data();
    void refresh();

private:
    void setUp() override;
    void tearDown() override;
    ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    // Returns null when the registry gives no screen or a widget that is not a CustomerScreen;
    // emptyTable relies on the null.
    CustomerScreen* open(const QString& name) { return qobject_cast<CustomerScreen*>(registry().show(name)); }
    static RecordTextBox* box(CustomerScreen* s, int index) { return s->fields().box(index); }
    static void type(RecordTextBox* b, const QString& text) {
        // Selecting all and pressing Delete first makes the typed text replace the old value; an
        // empty text leaves the box empty.
        b->selectAll();
        // Keys go to the box, or to its line edit once it is being edited.
        QWidget* keys = b->isEditing() ? static_cast<QWidget*>(b->editor()) : b;
        QTest::keyClick(keys, Qt::Key_Delete);
        QTest::keyClicks(keys, text);
    }
    // The focus is in the box: on the box, or in the line edit it edits with.
    static bool focusIn(CustomerScreen* s, int index) {
        const QWidget* focus = s->window()->focusWidget();
        return focus && (focus == box(s, index) || focus == box(s, index)->editor());
    }
    // The areas are area numbers separated by colons, such as "4:24". Writing the user line and
    // then setting the current user lets a test grant or withhold an area between two clicks.
    void logIn(const QByteArray& areas) {
        writeFile(homeFile(QStringLiteral("data.ini")), "[USER]:ann:Pw1:" + areas + ":E\r\n");
        app().setCurrentUser(QStringLiteral("ann"), QStringLiteral("Pw1"));
    }

    // Set in setUp and given to the registry as the host for every screen; tearDown unsets it.
    TestHostWindow* m_host = nullptr;
};

void TestCustomerScreens::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QSqlDatabase db = GetConnection();
    // A first name never typed, an apostrophe, lower-case and digit IDs, a blank phone, a customer with
    // tickets.
    RUN_OK(db,
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Phone, "
                          "GiftCardBalance) VALUES ('ada1', 'Adams', NULL, 'Mr.', '555-0101', 125000), "
                          "('12345', 'Baker', 'Bo', 'Dr.', '   ', NULL), "
                          "('CAR01', 'Carter', 'Cy', 'Ms.', '555-0103', NULL), "
                          "('ONE01', 'O''Neil', 'Shannon', 'Ms.', '555-0104', NULL)"));
    // CAR01 gets tickets 7, 8 and 9 in date order, with only ticket 7 marked Closed; ONE01 gets
    // ticket 10.
    RUN_OK(db,
           QStringLiteral("INSERT INTO Orders (TicketID, TicketID1, CustomerID, Memo, EmployeeID1, ShipName, "
                          "OrderDate) VALUES (7, 7, 'CAR01', 'Closed', 'Lane', 'Cy Carter', '2026-03-01'), "
                          "(8, 8, 'CAR01', NULL, 'HOUSE', 'Cy Carter', '2026-03-05'), "
                          "(9, 9, 'CAR01', NULL, 'Lane', 'Cy Carter', '2026-03-14'), "
                          "(10, 10, 'ONE01', NULL, 'Lane', 'Shannon O''Neil', '2026-02-02')"));
    // The password is stored as a hash; the lock-window test types the plain text, so this row is
    // what makes the unlock succeed.
    RUN_OK(db, QStringLiteral("INSERT INTO Users (Username, Passwd) VALUES (?, ?)"),
           {QStringLiteral("Mara"), PasswordHash::hash(QStringLiteral("Lock-1"))});
    // The users screens supply the lock window that the customer screens' manager button opens.
    registerCustomersScreens(registry());
    registerUsersScreens(registry());
    m_host = new TestHostWindow;
    registry().setHost(m_host);
    m_host->resize(1400, 900);
    // The host is shown because focus, window activation and drop-down lists only behave this way
    // in a visible window.
    m_host->show();
}

void TestCustomerScreens::tearDown() {
    // Clears the panel factories that some tests add, so panels do not get built into screens in
    // later tests.
    CustomerPanels::clear();
    registry().setHost(nullptr);
}

// The columns hold, for each screen: its title, the object name of its box array, the captions of
// its buttons, the box and text of the gift total, and whether its name box takes typing.
void TestCustomerScreens::profiles_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("array");
    QTest::addColumn<QStringList>("buttons"); // New, Save, Delete, the checkout tab
    QTest::addColumn<QString>("giftBox");     // the box of the gift total and what it shows
    QTest::addColumn<QString>("giftTotal");
    QTest::addColumn<bool>("nameBoxTakesTyping");
    // The customer screen has no caption of its own: it carries the program's name.
    QTest::newRow("customer screen") << kDesk << "Braidmere"
                                     << "txtCustomerfields"
                                     << QStringList{"&New", "&Save", "&Delete Customer", "Check Out"}
                                     << "txtCustomerfields(17)"
                                     << "$12.50" << true; // filtered as typed, shown as any amount
    QTest::newRow("point of sale") << kPos << "POS Screen"
                                   << "txtcustomerfields"
                                   << QStringList{"&New Client", "&Save Client", "&Delete Client",
                                                  "Check Out (POS)"}
                                   << "txtcustomerfields(20)"
                                   << "$12.50" << false;
}

void TestCustomerScreens::profiles() {
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QString, array);
    QFETCH(QStringList, buttons);
    QFETCH(QString, giftBox);
    QFETCH(QString, giftTotal);
    QFETCH(bool, nameBoxTakesTyping);
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    QCOMPARE(s->objectName(), screen);
    QCOMPARE(s->windowTitle(), caption);
    // Boxes are found by the array name plus "(index)"; the two screens' array names differ only
    // in letter case.
    QCOMPARE(s->findChild<RecordTextBox*>(array + QStringLiteral("(0)"))->text(), QStringLiteral("Adams"));
    QCOMPARE(QStringList({s->cmdAddCustomer->text(), s->cmdSaveChanges->text(), s->cmdDeleteCustomer->text(),
                          s->SSTab1->tabText(1)}),
             buttons);
    // Stored totals are in ten-thousandths of a dollar: 125000 / 10000 gives the $12.50 shown.
    QCOMPARE(s->findChild<RecordTextBox*>(giftBox)->text(), giftTotal);
    // The first name was never typed: the name shows the last name and its two blanks.
    QCOMPARE(s->txtListItem->text(), QStringLiteral("Adams  "));
    QCOMPARE(s->txtListItem->isReadOnly(), !nameBoxTakesTyping);
    // The screen opens on the first customer in last-name order.
    QCOMPARE(s->lblRec->text(), QStringLiteral("Record #1"));
    QVERIFY(!s->cmdDeleteCustomer->isEnabled());
    QVERIFY(!s->CmdDeleteTicket->isEnabled());
    QVERIFY(!s->cmdSaveChanges->isEnabled() && !s->cmdCancelChanges->isEnabled());
    QVERIFY(s->cmdAddCustomer->isEnabled());
    // Nothing is offered to check out until a checkout panel is plugged in.
    QVERIFY(!s->SSTab1->isTabEnabled(1));
    // The name list holds one entry per stored customer, four after setUp.
    QCOMPARE(s->cmbList->count(), 4);
    // The open screen itself serves as the customer context that other screens reach by name.
    QCOMPARE(OpenCustomerContext(screen), static_cast<CustomerContext*>(s));
}

void TestCustomerScreens::browseWithButtonsKeysAndNameList_data() {
    QTest::addColumn<QString>("screen");
    // Browsing off 12345 stores its three-blank phone as 000-0000 on the customer screen, but
    // unchanged on the point of sale.
    QTest::addColumn<QString>("bakersPhone"); // stored after browsing off Baker
    QTest::newRow("customer screen") << kDesk << "000-0000";
    QTest::newRow("point of sale") << kPos << "   ";
}

void TestCustomerScreens::browseWithButtonsKeysAndNameList() {
    QFETCH(QString, screen);
    QFETCH(QString, bakersPhone);
    CustomerScreen* s = open(screen);
    // cmdNav[0] to [3] act as first, previous, next and last, as the tests' moves show.
    s->cmdNav[2]->click();
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Baker"));
    QCOMPARE(s->lblRec->text(), QStringLiteral("Record #2"));
    QCOMPARE(box(s, 3)->text(), QStringLiteral("12345"));
    // Keys sent to the screen browse: End goes to the last customer, Up to the previous one and
    // Home to the first.
    QTest::keyClick(s, Qt::Key_End);
    QCOMPARE(box(s, 0)->text(), QStringLiteral("O'Neil"));
    QCOMPARE(s->txtListItem->text(), QStringLiteral("O'Neil  Shannon"));
    QCOMPARE(s->lblRec->text(), QStringLiteral("Record #4"));
    // The jump to the last customer stored 12345's row on the way, so the database already holds
    // its phone as this screen writes it.
    QCOMPARE(stored(QStringLiteral("SELECT Phone FROM Customers WHERE CustomerID = '12345'")).toString(),
             bakersPhone);
    // Next on the last customer stays there.
    s->cmdNav[2]->click();
    QCOMPARE(s->lblRec->text(), QStringLiteral("Record #4"));
    QTest::keyClick(s, Qt::Key_Up);
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Carter"));
    QTest::keyClick(s, Qt::Key_Home);
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Adams"));

    // The name list: a pick moves to that customer, with its tickets.
    QCOMPARE(s->cmbList->itemText(2), QStringLiteral("Carter  Cy"));
    s->cmbList->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the test emits it the way a pick from the list
    // would.
    Q_EMIT s->cmbList->activated(2);
    QCOMPARE(box(s, 3)->text(), QStringLiteral("CAR01"));
    QCOMPARE(s->lblRec->text(), QStringLiteral("Record #3"));
    // The ticket grid reloads for the picked customer, and its first ticket, 7, is current.
    QCOMPARE(s->grdTickets->model()->rowCount(), 3);
    QCOMPARE(s->currentTicketId().toInt(), 7);
    // Browsing empties the name list.
    s->cmdNav[0]->click();
    // Once the screen moves, the list clears its text, so it no longer names a customer who is not
    // shown.
    QCOMPARE(s->cmbList->currentText(), QString());
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Adams"));
}

void TestCustomerScreens::nameListDropsDownReadingOnlyWhatItShows_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("customer screen") << kDesk;
    QTest::newRow("point of sale") << kPos;
}

void TestCustomerScreens::nameListDropsDownReadingOnlyWhatItShows() {
    QFETCH(QString, screen);
    // Four thousand more customers, between Carter and O'Neil.
    RUN_OK(GetConnection(),
           QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 3999) "
                          "INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle) "
                          "SELECT printf('M%04d', i), printf('Mid%04d', i), 'Al', 'Mr.' FROM n"));
    CustomerScreen* s = open(screen);
    QCOMPARE(s->cmbList->count(), 4004);
    s->cmbList->showPopup();
    // QTRY_VERIFY waits for the popup to show, and processEvents lets it paint before it is
    // grabbed.
    QTRY_VERIFY(s->cmbList->view()->isVisible());
    QCoreApplication::processEvents();
    const QAbstractItemView* list = s->cmbList->view();
    QCOMPARE(list->indexAt(QPoint(1, 1)).data().toString(), QStringLiteral("Adams  "));
    {
        // Painted as a list: the row under the keys on the highlight, each name in the text colour.
        auto* rows = const_cast<QAbstractItemView*>(list);
        // Row 1 becomes current, so it should be the only row painted with the highlight colour.
        rows->setCurrentIndex(rows->model()->index(1, 0));
        const QImage shown = rows->viewport()->grab().toImage();
        const QRect first = rows->visualRect(rows->model()->index(0, 0));
        const QRect second = rows->visualRect(rows->model()->index(1, 0));
        const QPalette& colours = rows->palette();
        const int blank = first.right() - 4; // right of every name
        QCOMPARE(shown.pixelColor(blank, second.center().y()), colours.color(QPalette::Highlight));
        QVERIFY(shown.pixelColor(blank, first.center().y()) != colours.color(QPalette::Highlight));
        // Reports whether any pixel in the left half of the row differs from the given background,
        // which is where the short names lie.
        auto inked = [&shown](const QRect& row, const QColor& background) {
            for (int x = row.left(); x < row.left() + row.width() / 2; ++x) {
                for (int y = row.top(); y <= row.bottom(); ++y) {
                    if (shown.pixelColor(x, y) != background)
                        return true;
                }
            }
            return false;
        };
        QVERIFY(inked(first, shown.pixelColor(blank, first.center().y())));
        QVERIFY(inked(second, colours.color(QPalette::Highlight)));
    }
    // The names in sight, and the last one (the list measures its rows by it): a few pages, not all.
    QVERIFY2(s->names().rowsRead() < 1000, qPrintable(QString::number(s->names().rowsRead())));
    s->cmbList->hidePopup();
    // Picked from the list, the customer is shown.
    s->cmbList->setCurrentIndex(4003);
    // Index 4003 is the last row, so picking it shows that a row never read while the list was
    // open can still be picked.
    Q_EMIT s->cmbList->activated(4003);
    QCOMPARE(box(s, 0)->text(), QStringLiteral("O'Neil"));
    QCOMPARE(s->lblRec->text(), QStringLiteral("Record #4004"));
}

void TestCustomerScreens::nameListElidesANameTooWideForIt() {
    // A last name far wider than the list, first in name order.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle) "
                          "VALUES ('WIDE1', 'Aa' || replace(printf('%0150d', 0), '0', 'W'), 'Al', 'Mr.')"));
    CustomerScreen* s = open(kDesk);
    s->cmbList->showPopup();
    QTRY_VERIFY(s->cmbList->view()->isVisible());
    QCoreApplication::processEvents();
    QAbstractItemView* rows = s->cmbList->view();
    QVERIFY(rows->indexAt(QPoint(1, 1)).data().toString().startsWith(QStringLiteral("AaWWW")));
    const QImage shown = rows->viewport()->grab().toImage();
    const QRect wide = rows->visualRect(rows->model()->index(0, 0));
    const QRect fits = rows->visualRect(rows->model()->index(1, 0));
    // The margin is one space wide, and the elided text must stop short of it.
    const int margin = rows->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    // The row's rightmost pixel lies in the margin, so it gives the background colour of that row.
    const QColor background = shown.pixelColor(wide.right(), wide.center().y());
    // Ink in the columns from `from` up to the row's right edge.
    auto inked = [&shown, &background](const QRect& row, int from) {
        for (int x = from; x <= row.right(); ++x) {
            for (int y = row.top(); y <= row.bottom(); ++y) {
                if (shown.pixelColor(x, y) != background)
                    return true;
            }
        }
        return false;
    };
    // The wide name runs up to its margin, ending in an ellipsis, and not beyond; the next is drawn whole.
    QVERIFY(inked(wide, wide.right() - margin - wide.width() / 8));
    QVERIFY(!inked(wide, wide.right() - margin + 1));
    // The short name is drawn near the left edge and leaves the right half empty.
    QVERIFY(inked(fits, fits.left()));
    QVERIFY(!inked(fits, fits.left() + fits.width() / 2));
    s->cmbList->hidePopup();
}

void TestCustomerScreens::nameListFollowsWritesReadingNoNames() {
    CustomerScreen* s = open(kDesk);
    // Open, the list shows no name and has read none.
    QCOMPARE(s->cmbList->currentIndex(), -1);
    // Opening the screen reads no names; the list stays empty until it is shown.
    QCOMPARE(s->names().rowsRead(), qint64(0));
    // A first name changed on the way to the next customer, and a new customer saved: still none read.
    type(box(s, 1), QStringLiteral("Abe"));
    s->cmdNav[2]->click();
    // New, then the four required boxes and Save, add a customer who takes the list's index 2.
    s->cmdAddCustomer->click();
    type(box(s, 0), QStringLiteral("Brown"));
    type(box(s, 1), QStringLiteral("Bo"));
    type(box(s, 2), QStringLiteral("Mr."));
    type(box(s, 3), QStringLiteral("BRO1"));
    s->cmdSaveChanges->click();
    QCOMPARE(box(s, 3)->text(), QStringLiteral("BRO1"));
    QCOMPARE(s->names().rowsRead(), qint64(0));
    QCOMPARE(s->cmbList->currentIndex(), -1);
    // Shown, the names are as stored, the new one in its place.
    QCOMPARE(s->cmbList->count(), 5);
    QCOMPARE(s->cmbList->itemText(0), QStringLiteral("Adams  Abe"));
    QCOMPARE(s->cmbList->itemText(2), QStringLiteral("Brown  Bo"));
    QCOMPARE(s->cmbList->itemText(3), QStringLiteral("Carter  Cy"));
    // Picked, then its first name changed and saved where it stands: the list shows the new name.
    s->cmbList->setCurrentIndex(3);
    Q_EMIT s->cmbList->activated(3);
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Carter"));
    type(box(s, 1), QStringLiteral("Cyrus"));
    // Moving to the first customer stores "Cyrus", updates index 3 and clears the list's text.
    s->cmdNav[0]->click();
    QCOMPARE(s->cmbList->itemText(3), QStringLiteral("Carter  Cyrus"));
    QCOMPARE(s->cmbList->currentText(), QString());
}

void TestCustomerScreens::nameBoxCompletesOnceUsed() {
    // Counts the connections opened for completion, found by the AutoComplete- prefix in their
    // names.
    auto completions = [] {
        return QSqlDatabase::connectionNames().filter(QStringLiteral("AutoComplete-")).size();
    };
    const qsizetype before = completions();
    CustomerScreen* s = open(kDesk);
    // Opening the screen opens no connection for the name box's completion; using the box does.
    QCOMPARE(completions(), before);
    // Nor does the focus passing through the box (New moves it on from there); the first key typed does.
    s->txtListItem->setFocus(Qt::MouseFocusReason);
    // Focus alone must not open the connection, because New passes the focus through this box.
    QTRY_VERIFY(s->txtListItem->hasFocus());
    QCOMPARE(completions(), before);
    s->txtListItem->selectAll();
    QTest::keyClicks(s->txtListItem, QStringLiteral("Ca"));
    QCOMPARE(completions(), before + 1);
    QCOMPARE(s->txtListItem->text(), QStringLiteral("Carter"));
    // The completed tail is left selected, so the next key typed replaces it.
    QCOMPARE(s->txtListItem->selectedText(), QStringLiteral("rter"));
    // A customer stored since the screen opened completes too.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactTitle) VALUES ('Z1', "
                          "'Zeller', 'Mr.')"));
    s->txtListItem->selectAll();
    QTest::keyClicks(s->txtListItem, QStringLiteral("Ze"));
    QCOMPARE(s->txtListItem->text(), QStringLiteral("Zeller"));
}

void TestCustomerScreens::browseChecksOfTheCustomerScreen_data() {
    // Each row empties one required column of a stored customer and gives the message the customer
    // screen shows for it.
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");
    QTest::newRow("title")
        << "ContactTitle" << 2
        << "You MUST enter the Contact Title Such as Mr, Mrs. Dr etc. This is a required field.";
    QTest::newRow("ID") << "CustomerID" << 3
                        << "You MUST have a Unique Customer ID entered. This is a required field.";
}

void TestCustomerScreens::browseChecksOfTheCustomerScreen() {
    QFETCH(QString, column);
    QFETCH(int, index);
    QFETCH(QString, message);
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactTitle) VALUES "
                          "('AAA', 'Aaron', 'Mr.')"));
    // The column name is put into the SQL text with arg; only the two fixed names in the data are
    // used.
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE Customers SET %1 = '' WHERE CustomerID = 'AAA'").arg(column));
    CustomerScreen* s = open(kDesk);
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Aaron"));
    // A stored customer without the value: the first press asks for it and offers the last name.
    s->cmdNav[2]->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Aaron"));
    // The emptied box is offered the last name, and the first press stays on the same customer.
    QCOMPARE(box(s, index)->text(), QStringLiteral("Aaron"));
    // The second press stores the last name in its place and moves on.
    s->cmdNav[2]->click();
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Adams"));
    QCOMPARE(
        stored(QStringLiteral("SELECT count(*) FROM Customers WHERE CompanyName = 'Aaron' AND %1 = 'Aaron'")
                   .arg(column))
            .toInt(),
        1);

    // The point of sale asks nothing: it stores what the boxes hold and moves.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES ('AA', 'Aa')"));
    // The customer screen is closed first, so only the point of sale is open for the last part.
    registry().close(kDesk);
    CustomerScreen* pos = open(kPos);
    QCOMPARE(box(pos, 0)->text(), QStringLiteral("Aa"));
    pos->cmdNav[2]->click();
    // The point of sale moves from the new Aa row to Aaron without showing a message.
    QCOMPARE(box(pos, 0)->text(), QStringLiteral("Aaron"));
}

void TestCustomerScreens::newCustomerIsSavedAndStaysCurrent_data() {
    QTest::addColumn<QString>("screen");
    QTest::newRow("customer screen") << kDesk;
    QTest::newRow("point of sale") << kPos;
}

void TestCustomerScreens::newCustomerIsSavedAndStaysCurrent() {
    QFETCH(QString, screen);
    CustomerScreen* s = open(screen);
    s->cmdNav[2]->click();
    s->cmdAddCustomer->click();
    QCOMPARE(s->txtListItem->text(), QStringLiteral("{New Customer}"));
    // New shows "{New Customer}" in the name box and puts the screen in new-customer mode.
    QVERIFY(s->isNewCustomer());
    // New starts from the first customer; the record number stays while the new one is typed.
    QCOMPARE(s->lblRec->text(), QStringLiteral("Record #1"));
    // The browse panel is turned off, but the record label stays on.
    QVERIFY(!s->fraNav->contentsEnabled() && s->lblRec->isEnabled());
    QVERIFY(s->cmdSaveChanges->isEnabled() && !s->cmdAddCustomer->isEnabled() && !s->cmdClose->isEnabled());
    QCOMPARE(box(s, 0)->text(), QString());
    // Box 19 shows the check box as No or Yes; the click below turns it to Yes, which is stored as
    // Active = 1.
    QCOMPARE(box(s, 19)->text(), QStringLiteral("No"));
    QCOMPARE(s->grdTickets->model()->rowCount(), 0);

    type(box(s, 0), QStringLiteral("O'Brien"));
    type(box(s, 1), QStringLiteral("Cuts & Styles"));
    type(box(s, 2), QStringLiteral("Ms."));
    // The lowercase ID is stored and shown as typed.
    type(box(s, 3), QStringLiteral("ob1"));
    type(box(s, 4), QStringLiteral("12 O'Connell St"));
    s->fields().Checkfields[0]->click();
    QCOMPARE(box(s, 19)->text(), QStringLiteral("Yes"));
    s->cmdSaveChanges->click();

    // Stored as typed, and the saved customer stays current (fourth by last name).
    QCOMPARE(
        column(GetConnection(), QStringLiteral("SELECT ContactName || '|' || Address || '|' || Active FROM "
                                               "Customers WHERE CustomerID = 'ob1'")),
        QStringList{"Cuts & Styles|12 O'Connell St|1"});
    QCOMPARE(box(s, 3)->text(), QStringLiteral("ob1"));
    QCOMPARE(s->txtListItem->text(), QStringLiteral("O'Brien  Cuts & Styles"));
    // O'Brien sorts after Carter and before O'Neil, so the saved customer is Record #4.
    QCOMPARE(s->lblRec->text(), QStringLiteral("Record #4"));
    QVERIFY(!s->isNewCustomer());
    QVERIFY(s->fraNav->contentsEnabled() && !s->cmdSaveChanges->isEnabled() &&
            s->cmdAddCustomer->isEnabled());
    // Saving does not unlock Delete; only an unlock turns it on.
    QVERIFY(!s->cmdDeleteCustomer->isEnabled());
    QCOMPARE(s->cmbList->count(), 5);
    QCOMPARE(s->cmbList->itemText(3), QStringLiteral("O'Brien  Cuts & Styles"));
    // The next move starts from it.
    s->cmdNav[2]->click();
    // The next customer after the saved one is O'Neil, so the screen's place is the saved row and
    // not the first customer.
    QCOMPARE(box(s, 0)->text(), QStringLiteral("O'Neil"));
}

// In the first row both the last name and the ID are blank, and only the last name's message is
// expected.
void TestCustomerScreens::saveNamesTheFirstBlankBox_data() {
    QTest::addColumn<QStringList>("boxes"); // last, first, title, ID
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    QTest::newRow("last name, and the ID after it")
        << QStringList{"", "Ann", "Ms.", ""} << "The Customer Last Name may not be blank." << 0;
    QTest::newRow("first name") << QStringList{"Ames", "  ", "Ms.", "AM1"}
                                << "The Customer First Name may not be blank." << 1;
    QTest::newRow("contact title") << QStringList{"Ames", "Ann", "", "AM1"}
                                   << "The Customer Contact Title may not be blank." << 2;
    QTest::newRow("ID of blanks") << QStringList{"Ames", "Ann", "Ms.", "   "}
                                  << "The Customer ID may not be blank." << 3;
}

// A new customer typed as a person types one, Tab after each box, lands box by box down the first column.
void TestCustomerScreens::newCustomerIsTypedDownTheColumn() {
    QFETCH(QString, screen);
    CustomerScreen* s = open(screen);
    s->activateWindow();
    // A test waits for the window to be active so that key events reach the focus widget in it.
    QVERIFY(QTest::qWaitForWindowActive(s->window()));
    s->cmdAddCustomer->click();
    // The point of sale leaves the focus where it was: the name box is clicked.
    if (screen == kPos)
        QTest::mouseClick(box(s, 0), Qt::LeftButton);
    QTRY_VERIFY(focusIn(s, 0));
    for (const char* keys : {"Jones", "Mark", "Mr.", "JON01"}) {
        // Keys go to whichever widget holds the focus, so the tab order itself is what is tested.
        QTest::keyClicks(s->window()->focusWidget(), QLatin1String(keys));
        QTest::keyClick(s->window()->focusWidget(), Qt::Key_Tab);
    }
    s->cmdSaveChanges->click();
    // No message: every required box was filled from the keyboard.
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(
        column(GetConnection(), QStringLiteral("SELECT CompanyName || '|' || ContactName || '|' || "
                                               "ContactTitle FROM Customers WHERE CustomerID = 'JON01'")),
        QStringList{QStringLiteral("Jones|Mark|Mr.")});
}

void TestCustomerScreens::saveNamesTheFirstBlankBox() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    QFETCH(int, focus);
    CustomerScreen* s = open(kDesk);
    s->activateWindow();
    s->cmdAddCustomer->click();
    for (int i = 0; i < 4; ++i)
        type(box(s, i), boxes[i]);
    s->cmdSaveChanges->click();
    // The box's message is followed by "Please provide a different value." on a new line, in an
    // information box.
    QCOMPARE(prompts().takeMessages(),
             QStringList{message + QStringLiteral("\r\nPlease provide a different value.")});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Invalid Customer Value."));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Information);
    // The focus goes to the first blank box, so it can be filled straight away.
    QVERIFY(focusIn(s, focus));
    QVERIFY(s->isNewCustomer() && s->cmdSaveChanges->isEnabled());
    QCOMPARE(box(s, 0)->text(), boxes[0]);
    // The count stays at the four customers from setUp, so nothing was stored.
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Customers")).toInt(), 4);
}

void TestCustomerScreens::refusedSaveKeepsTheValues_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    QTest::newRow("an ID in use, in another letter case")
        << "ADA1"
        << "1 Elm St"
        << "The Customer ID (\"ADA1\") is already in use.\r\n"
           "Please try a different value."
        << 3;
    QTest::newRow("a value longer than its column")
        << "AM1" << QString(256, u'x')
        << "A Value Entered was Either to Long or an Invalid Format.\r\n"
           "Value will not be saved. Please try a different value."
        << 4;
}

void TestCustomerScreens::refusedSaveKeepsTheValues() {
    QFETCH(QString, id);
    QFETCH(QString, address);
    QFETCH(QString, message);
    QFETCH(int, focus);
    CustomerScreen* s = open(kDesk);
    s->activateWindow();
    s->cmdAddCustomer->click();
    type(box(s, 0), QStringLiteral("Ames"));
    type(box(s, 1), QStringLiteral("Ann"));
    type(box(s, 2), QStringLiteral("Ms."));
    type(box(s, 3), id);
    // Longer than a box takes, as another window may write it.
    s->session().setText(QStringLiteral("Address"), address);
    s->cmdSaveChanges->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Error Adding New Customer."));
    // The focus goes to the box that caused the refusal: 3 for the ID, 4 for the address.
    QVERIFY(focusIn(s, focus));
    // Nothing was lost: the new customer is still being entered, as typed.
    QVERIFY(s->isNewCustomer() && s->cmdSaveChanges->isEnabled());
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Ames"));
    QCOMPARE(box(s, 3)->text(), id);
    QCOMPARE(s->session().value(QStringLiteral("Address")).toString(), address);
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Customers")).toInt(), 4);
    // Corrected, it saves.
    type(box(s, 3), QStringLiteral("AM2"));
    s->session().setText(QStringLiteral("Address"), QStringLiteral("1 Elm St"));
    s->cmdSaveChanges->click();
    QVERIFY(!s->isNewCustomer());
    QCOMPARE(stored(QStringLiteral("SELECT Address FROM Customers WHERE CustomerID = 'AM2'")).toString(),
             QStringLiteral("1 Elm St"));
}

void TestCustomerScreens::cancelAfterNewShowsTheFirstCustomer() {
    CustomerScreen* s = open(kDesk);
    // New is pressed on the last customer; Cancel then returns to Record #1, not to the customer
    // shown before.
    s->cmdNav[3]->click();
    s->cmdAddCustomer->click();
    type(box(s, 0), QStringLiteral("Zed"));
    s->cmdCancelChanges->click();
    QVERIFY(!s->isNewCustomer());
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Adams"));
    QCOMPARE(s->lblRec->text(), QStringLiteral("Record #1"));
    // After Cancel the browse panel and Refresh are back on and Cancel is off again.
    QVERIFY(s->fraNav->contentsEnabled() && s->CmdRefresh->isEnabled() && !s->cmdCancelChanges->isEnabled());
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Customers")).toInt(), 4);
}

void TestCustomerScreens::savingNeverDropsTheNameListOpen_data() {
    QTest::addColumn<QString>("screen");
    // Each row says where the focus is before New, whether the button takes the focus from a mouse
    // click, and which button ends the edit.
    QTest::addColumn<bool>("fromBrowseButtons"); // the focus on the first browse button as New is pressed
    QTest::addColumn<bool>("clicked");           // Save or Cancel clicked with the mouse (it takes the focus)
    QTest::addColumn<bool>("save");              // Save, or Cancel
    QTest::newRow("customer screen, New from the browse buttons, Save") << kDesk << true << false << true;
    QTest::newRow("customer screen, Save clicked") << kDesk << false << true << true;
    QTest::newRow("customer screen, Cancel clicked") << kDesk << true << true << false;
    QTest::newRow("point of sale, New from the browse buttons, Save") << kPos << true << false << true;
    QTest::newRow("point of sale, Save clicked") << kPos << true << true << true;
}

void TestCustomerScreens::savingNeverDropsTheNameListOpen() {
    QFETCH(QString, screen);
    QFETCH(bool, fromBrowseButtons);
    QFETCH(bool, clicked);
    QFETCH(bool, save);
    CustomerScreen* s = open(screen);
    QVERIFY(QTest::qWaitForWindowActive(s->window()));
    QAbstractItemView* list = s->cmbList->view();
    if (fromBrowseButtons)
        QTest::mouseClick(s->cmdNav[0], Qt::LeftButton);
    // New turns the browse panel off: a focus there passes on through the name list.
    s->cmdAddCustomer->click();
    type(box(s, 0), QStringLiteral("Dale"));
    type(box(s, 1), QStringLiteral("Di"));
    type(box(s, 2), QStringLiteral("Ms."));
    type(box(s, 3), QStringLiteral("DAL1"));
    QPushButton* button = save ? s->cmdSaveChanges : s->cmdCancelChanges;
    // Clicked, the button has the focus as the screen leaves editing and turns it off: the focus passes on.
    if (clicked)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        button->click();
    QVERIFY(!s->isEditMode());
    // Save keeps the new DAL1 current; Cancel goes back to ada1, the first customer.
    QCOMPARE(box(s, 3)->text(), save ? QStringLiteral("DAL1") : QStringLiteral("ada1"));
    // The wait gives a popup time to open before the test checks that none did.
    QTest::qWait(50);
    QVERIFY(!list->isVisible());

    // Tabbing into the list still drops it open.
    s->cmdNav[3]->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(s->cmdNav[3], Qt::Key_Tab);
    QVERIFY(s->cmbList->hasFocus());
    QTRY_VERIFY(list->isVisible());
    s->cmbList->hidePopup();
}

void TestCustomerScreens::closeStoresOrSaysWhyAndAsks() {
    // Changes that can be stored are stored without a word.
    QPointer<CustomerScreen> s = open(kDesk);
    type(box(s, 10), QStringLiteral("555-0199"));
    s->cmdClose->click();
    QTRY_VERIFY(s.isNull());
    QVERIFY(!registry().isOpen(kDesk));
    QCOMPARE(stored(QStringLiteral("SELECT Fax FROM Customers WHERE CustomerID = 'ada1'")).toString(),
             QStringLiteral("555-0199"));

    // Changes that cannot be stored: why, then whether to close without them; No keeps them on screen.
    s = open(kPos);
    // CAR01 belongs to another customer, so the point of sale cannot store this change.
    type(box(s, 3), QStringLiteral("CAR01"));
    // Answers are used in order: OK for the message that explains, No to closing without the
    // changes.
    prompts().answer(PromptButton::Ok); // why
    prompts().answer(PromptButton::No);
    // close() returns false when the screen refuses to close.
    QVERIFY(!s->close());
    QCOMPARE(prompts().takeMessages(),
             QStringList({"The Customer ID (\"CAR01\") is already in use.\r\nPlease try a different value.",
                          "The changes to this record could not be saved. Close without them?"}));
    QVERIFY(!s.isNull());
    QCOMPARE(box(s, 3)->text(), QStringLiteral("CAR01"));
    prompts().answer(PromptButton::Ok);
    // Yes closes the screen without storing, so ada1 is still there.
    prompts().answer(PromptButton::Yes);
    QVERIFY(s->close());
    prompts().takeMessages();
    QTRY_VERIFY(s.isNull());
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Customers WHERE CustomerID = 'ada1'")).toInt(), 1);
}

void TestCustomerScreens::closeAsksForAMissingId() {
    QPointer<CustomerScreen> s = open(kDesk);
    type(box(s, 3), QString());
    s->cmdClose->click();
    // Clearing the ID stops the close: the message is shown, and the last name fills the ID box.
    QCOMPARE(prompts().takeMessages(),
             QStringList{"You MUST have a unique Customer ID entered. This is a required field."});
    QVERIFY(!s.isNull());
    QCOMPARE(box(s, 3)->text(), QStringLiteral("Adams"));
    // The second Close stores the last name as the ID (no tickets are filed under the old one).
    s->cmdClose->click();
    QTRY_VERIFY(s.isNull());
    QCOMPARE(
        stored(QStringLiteral("SELECT CustomerID FROM Customers WHERE CompanyName = 'Adams'")).toString(),
        QStringLiteral("Adams"));
}

void TestCustomerScreens::ticketListFollowsTheCustomerLocked() {
    CustomerScreen* s = open(kDesk);
    QStringList shown;
    // Each reload of the ticket grid adds its row count, so the list shows one reload per
    // customer.
    connect(s, &CustomerScreen::ticketsReloaded, this,
            [s, &shown] { shown << QString::number(s->grdTickets->model()->rowCount()); });
    s->cmdNav[2]->click(); // Baker: none
    s->cmdNav[2]->click(); // Carter: three
    s->cmdNav[2]->click(); // O'Neil: one
    QCOMPARE(shown, QStringList({"0", "3", "1"}));
    s->cmdNav[1]->click();
    const QAbstractItemModel* tickets = s->grdTickets->model();
    // Column 2 shows the Memo under the header ClosedTicket, and column 6 shows the stored order
    // date month first, without a leading zero on the month.
    QCOMPARE(tickets->headerData(2, Qt::Horizontal).toString(), QStringLiteral("ClosedTicket"));
    QCOMPARE(tickets->data(tickets->index(0, 2)).toString(), QStringLiteral("Closed"));
    QCOMPARE(tickets->data(tickets->index(2, 6)).toString(), QStringLiteral("3/14/2026"));
    // Read again for the same customer, the current ticket stays current.
    s->grdTickets->setCurrentIndex(tickets->index(1, 0));
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Orders (TicketID, CustomerID) VALUES (11, 'CAR01')"));
    s->refreshTickets();
    QCOMPARE(s->grdTickets->model()->rowCount(), 4);
    QCOMPARE(s->currentTicketId().toInt(), 8);

    // The "X" and the list's row deletion: the ticket folder's action, only after a manager's unlock.
    QVariantList deleted;
    // The deleter removes the Orders row and records which ticket it was given; a failed write
    // returns its error.
    s->setTicketDeleter([&deleted](const QVariant& ticket) -> Result<void> {
        deleted << ticket;
        const Result<Written> gone =
            Write(GetConnection(), {QStringLiteral("DELETE FROM Orders WHERE TicketID = ?"), {ticket}});
        return gone ? success() : Result<void>(Failure{gone.error()});
    });
    QVERIFY(!s->CmdDeleteTicket->isEnabled());
    // With deletes locked, the Delete key on the grid calls nothing.
    QTest::keyClick(s->grdTickets, Qt::Key_Delete);
    QVERIFY(deleted.isEmpty());
    s->setDeletesUnlocked(true);
    QVERIFY(s->CmdDeleteTicket->isEnabled() && s->cmdDeleteCustomer->isEnabled());
    // Yes is queued before the click, for the confirmation that comes before any ticket is
    // deleted.
    prompts().answer(PromptButton::Yes);
    s->CmdDeleteTicket->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{"Are you sure you want to Permanently Delete this Ticket?"});
    // The current ticket, 8, is the one passed to the deleter.
    QCOMPARE(deleted, QVariantList{8});
    QCOMPARE(s->grdTickets->model()->rowCount(), 3);
    // Locked again after the deletion, and browsing.
    QVERIFY(!s->CmdDeleteTicket->isEnabled() && !s->cmdDeleteCustomer->isEnabled());
    QVERIFY(s->fraNav->contentsEnabled());
}

void TestCustomerScreens::deleteControlsUnlockThroughTheLockWindow() {
    CustomerScreen* desk = open(kDesk);
    CustomerScreen* pos = open(kPos);
    pos->setTicketDeleter([](const QVariant&) { return success(); });
    desk->setTicketDeleter([](const QVariant&) { return success(); });
    // Without area 24 the manager button refuses.
    logIn("4");
    desk->Command22->click();
    QCOMPARE(prompts().takeMessages(), QStringList{"You are in a Restricted Area. Contact Administrator"});
    logIn("4:24");
    m_host->mdiArea()->setActiveSubWindow(childWindowOf(*desk));
    desk->Command22->click();
    QVERIFY(registry().isOpen(kLockWindow));
    QWidget* lock = registry().screen(kLockWindow);
    // The user name and plain password match the user seeded in setUp; OK unlocks the screen that
    // opened the window.
    lock->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(QStringLiteral("Mara"));
    lock->findChild<QLineEdit*>(QStringLiteral("TxtPassword"))->setText(QStringLiteral("Lock-1"));
    lock->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    QVERIFY(desk->cmdDeleteCustomer->isEnabled() && desk->CmdDeleteTicket->isEnabled());
    QVERIFY(desk->deletesUnlocked());
    // Back from the lock window to the customer screen in front, where Delete is pressed: still unlocked.
    const auto focusOn = [](QWidget* window) {
        window->windowHandle()->requestActivate();
        return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
    };
    // Moving focus to the lock window and back to the host does not lock the customer screen.
    QVERIFY(focusOn(lock));
    QVERIFY(focusOn(m_host));
    QVERIFY(desk->cmdDeleteCustomer->isEnabled() && desk->CmdDeleteTicket->isEnabled());
    // The point of sale is never unlocked.
    QVERIFY(!pos->cmdDeleteCustomer->isEnabled() && !pos->CmdDeleteTicket->isEnabled());
    // An unlock asked for on the point of sale leaves its delete buttons off.
    pos->setDeletesUnlocked(true);
    QVERIFY(!pos->cmdDeleteCustomer->isEnabled());
    // "Lock" locks again; so does moving to another customer after a new unlock.
    lock->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(!desk->cmdDeleteCustomer->isEnabled() && !desk->CmdDeleteTicket->isEnabled());
    desk->setDeletesUnlocked(true);
    // Moving to another customer locks the delete buttons again.
    desk->cmdNav[2]->click();
    QVERIFY(!desk->cmdDeleteCustomer->isEnabled());
    // Coming back to the screen from another of the work area locks them as well.
    desk->setDeletesUnlocked(true);
    // Making another sub-window active and then this one again counts as coming back, which locks
    // them.
    m_host->mdiArea()->setActiveSubWindow(childWindowOf(*pos));
    m_host->mdiArea()->setActiveSubWindow(childWindowOf(*desk));
    QVERIFY(!desk->cmdDeleteCustomer->isEnabled());
}

void TestCustomerScreens::deleteRefusesACustomerWithRecords() {
    CustomerScreen* s = open(kDesk);
    s->cmdNav[2]->click();
    s->cmdNav[2]->click();
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Carter"));
    s->setDeletesUnlocked(true);
    s->cmdDeleteCustomer->click();
    // CAR01 has only tickets on file, so the message names just the three tickets.
    QCOMPARE(prompts().takeMessages(),
             QStringList{"This customer cannot be deleted: the customer has 3 tickets on file."});
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Customers WHERE CustomerID = 'CAR01'")).toInt(), 1);
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Carter"));

    // A customer with a gift total is refused too.
    s->cmdNav[0]->click();
    s->setDeletesUnlocked(true);
    s->cmdDeleteCustomer->click();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{"This customer cannot be deleted: the customer has a gift or package balance on file."});

    // Baker has nothing on file: asked, No keeps it and shows the first customer again.
    s->cmdNav[2]->click();
    s->setDeletesUnlocked(true);
    // No is queued for the confirmation: 12345 is kept and the screen goes back to the first
    // customer.
    prompts().answer(PromptButton::No);
    s->cmdDeleteCustomer->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{"Are you sure you want to Permanently Delete this Customer?\r\n"
                         "Caution! this will remove all records related to the Customer."});
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Adams"));
    s->cmdNav[2]->click();
    s->setDeletesUnlocked(true);
    // Yes deletes 12345; the screen shows the first customer, the list holds three names and
    // Delete is locked again.
    prompts().answer(PromptButton::Yes);
    s->cmdDeleteCustomer->click();
    prompts().takeMessages();
    QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Customers WHERE CustomerID = '12345'")).toInt(), 0);
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Adams"));
    QCOMPARE(s->cmbList->count(), 3);
    QVERIFY(!s->cmdDeleteCustomer->isEnabled());
}

void TestCustomerScreens::idChangeRefusedWhileTicketsAreFiledUnderIt() {
    CustomerScreen* s = open(kPos);
    s->cmdNav[2]->click();
    s->cmdNav[2]->click();
    // CAR01 has three tickets, so moving on with a new ID is refused.
    type(box(s, 3), QStringLiteral("CAR99"));
    s->cmdNav[2]->click();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{
            "The Customer ID cannot be changed: this customer's records are filed under it (3 tickets)."});
    QCOMPARE(box(s, 0)->text(), QStringLiteral("Carter"));
    // After the refusal the screen stays on the customer and keeps the typed ID for correction.
    QCOMPARE(box(s, 3)->text(), QStringLiteral("CAR99"));
    // The same ID in another letter case is the same customer: its tickets still find it.
    type(box(s, 3), QStringLiteral("car01"));
    s->cmdNav[2]->click();
    QCOMPARE(box(s, 0)->text(), QStringLiteral("O'Neil"));
    QCOMPARE(
        stored(QStringLiteral("SELECT CustomerID FROM Customers WHERE CompanyName = 'Carter'")).toString(),
        QStringLiteral("car01"));
    // Without anything filed under it, an ID may change.
    s->cmdNav[0]->click();
    s->cmdNav[2]->click();
    type(box(s, 3), QStringLiteral("BAK1"));
    s->cmdNav[0]->click();
    QCOMPARE(
        stored(QStringLiteral("SELECT CustomerID FROM Customers WHERE CompanyName = 'Baker'")).toString(),
        QStringLiteral("BAK1"));
}

void TestCustomerScreens::cardNumbersAreKeptToFourDigits() {
    CustomerScreen* s = open(kPos);
    // On the point of sale, box 16 keeps only the last four digits when the screen moves and
    // stores the row.
    type(box(s, 16), QStringLiteral("4111111111111111"));
    s->cmdNav[2]->click();
    QCOMPARE(
        stored(QStringLiteral("SELECT CreditCardNumber FROM Customers WHERE CustomerID = 'ada1'")).toString(),
        QStringLiteral("1111"));
    // The point of sale's gift card number shares the column and is kept as typed.
    type(box(s, 17), QStringLiteral("GC-12345"));
    s->cmdNav[0]->click();
    QCOMPARE(stored(QStringLiteral("SELECT CreditCardNumber FROM Customers WHERE CustomerID = '12345'"))
                 .toString(),
             QStringLiteral("GC-12345"));
    // Back on ada1, both boxes read the one stored column, so both hold 1111.
    QCOMPARE(box(s, 16)->text(), QStringLiteral("1111"));
    QCOMPARE(box(s, 17)->text(), QStringLiteral("1111"));
    // The kept digits are shown masked, but for the gift card number; editing shows what is stored.
    QCOMPARE(box(s, 16)->shownText(), QStringLiteral("XXXX-XXXX-XXXX-1111"));
    QCOMPARE(box(s, 17)->shownText(), QStringLiteral("1111"));
    s->activateWindow();
    box(s, 16)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box(s, 16)->isEditing());
    // While the box is edited, its line edit holds the stored digits, not the masked text.
    QCOMPARE(box(s, 16)->editor()->text(), QStringLiteral("1111"));
    // What was not kept from a card is shown as stored.
    s->cmdNav[2]->click();
    // A value that was not kept from a card number is shown as stored, without a mask.
    QCOMPARE(box(s, 16)->shownText(), QStringLiteral("GC-12345"));
}

void TestCustomerScreens::amountBoxesShowStoredAmountsAsFormatted() {
    // The amount boxes filter what is typed, not what the screen shows: a balance owed keeps its
    // parentheses, and storing another change leaves it as it is.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Customers SET GiftCardBalance = -12345000, "
                                           "PackageIssuedAmt = 25000 WHERE CustomerID = 'ada1'"));
    QPointer<CustomerScreen> s = open(kDesk);
    QCOMPARE(box(s, 3)->text(), QStringLiteral("ada1"));
    QCOMPARE(box(s, 17)->text(), QStringLiteral("($1,234.50)"));
    QCOMPARE(box(s, 20)->text(), QStringLiteral("$2.50"));
    type(box(s, 10), QStringLiteral("555-0199"));
    s->cmdClose->click();
    QTRY_VERIFY(s.isNull());
    // Closing stored the fax, and both amounts come back as they were stored, not run through the
    // typing filter.
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT GiftCardBalance || '|' || PackageIssuedAmt || "
                                                    "'|' || Fax FROM Customers WHERE CustomerID = 'ada1'")),
             QStringList{"-12345000|25000|555-0199"});
}

void TestCustomerScreens::amountBoxesFilterTypedKeys_data() {
    // Each row gives the screen, the box, whether the keys go to the line edit while it is being
    // edited, and the column that should change.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("column");
    QTest::newRow("card number, keys sent to the box") << kDesk << 16 << false << "CreditCardNumber";
    QTest::newRow("card number, typed while it is edited") << kDesk << 16 << true << "CreditCardNumber";
    QTest::newRow("package total, typed while it is edited") << kDesk << 20 << true << "PackageIssuedAmt";
    QTest::newRow("point of sale card number, typed while it is edited")
        << kPos << 16 << true << "CreditCardNumber";
}

void TestCustomerScreens::amountBoxesFilterTypedKeys() {
    // The amount boxes take digits and a point only, whether the keys reach the box before it is edited
    // or the line edit that takes over while it is.
    QFETCH(QString, screen);
    QFETCH(int, index);
    QFETCH(bool, focused);
    QFETCH(QString, column);
    CustomerScreen* s = open(screen);
    RecordTextBox* b = box(s, index);
    if (focused) {
        s->activateWindow();
        b->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(b->isEditing());
        // Once editing, the line edit holds the focus, so the keys below go to it and not to the
        // box.
        QCOMPARE(s->window()->focusWidget(), static_cast<QWidget*>(b->editor()));
    }
    type(b, QStringLiteral("1a2.5x"));
    // The letters are dropped and the digits and point kept: "1a2.5x" becomes "12.5".
    QCOMPARE(b->text(), QStringLiteral("12.5"));
    // What the box took is the customer's pending change.
    QCOMPARE(s->session().changedColumns(), QStringList{column});
}

void TestCustomerScreens::prepaidTotalsAreWholeCents_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    // The stored column is the gift total and the package total joined by '|', as the test's query
    // reads them.
    QTest::addColumn<QString>("refusal"); // empty: stored
    QTest::addColumn<QString>("stored");  // the gift and package totals after
    // Ann's gift total is $12.50 and her package total none.
    QTest::newRow("gift total, a tenth of a cent below zero")
        << kDesk << 17 << "-0.001"
        << "The gift total must be in whole cents: \"-0.001\" has a fraction of a cent."
        << "125000|";
    QTest::newRow("package total, a tenth of a cent below zero")
        << kDesk << 20 << "-0.001"
        << "The package total must be in whole cents: \"-0.001\" has a fraction of a cent."
        << "125000|";
    // 10.005 dollars is 100050 in ten-thousandths, which is not a multiple of 100, so it has half
    // a cent and is refused.
    QTest::newRow("package total, half a cent")
        << kDesk << 20 << "10.005"
        << "The package total must be in whole cents: \"10.005\" has a fraction of a cent."
        << "125000|";
    QTest::newRow("point of sale gift total, a tenth of a cent below zero")
        << kPos << 20 << "-0.001"
        << "The gift total must be in whole cents: \"-0.001\" has a fraction of a cent."
        << "125000|";
    // 10.05 dollars is stored as 100500 ten-thousandths; the gift total stays 125000.
    QTest::newRow("package total in cents") << kDesk << 20 << "10.05"
                                            << ""
                                            << "125000|100500";
    // Box 20 of the point of sale is the gift total: -0.01 dollars is stored as -100 and the
    // package total stays empty.
    QTest::newRow("point of sale gift total in cents") << kPos << 20 << "-0.01"
                                                       << ""
                                                       << "-100|";
}

void TestCustomerScreens::prepaidTotalsAreWholeCents() {
    QFETCH(QString, screen);
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    CustomerScreen* s = open(screen);
    QCOMPARE(box(s, 3)->text(), QStringLiteral("ada1"));
    type(box(s, index), typed);
    // Moving on to the next customer stores what was typed.
    s->cmdNav[2]->click();
    const QString totals = QStringLiteral(
        "SELECT ifnull(GiftCardBalance, '') || '|' || ifnull(PackageIssuedAmt, '') FROM Customers WHERE "
        "CustomerID = 'ada1'");
    QCOMPARE(column(GetConnection(), totals), QStringList{stored});
    if (refusal.isEmpty()) {
        QCOMPARE(prompts().takeMessages(), QStringList());
        // Once the total is stored, the move goes through to 12345.
        QCOMPARE(box(s, 3)->text(), QStringLiteral("12345"));
        return;
    }
    // Said naming the total; the customer stays, the text in its box to be mended.
    QCOMPARE(prompts().takeMessages(), QStringList{refusal});
    // When it is refused, the screen stays on ada1 with the focus and the typed text in the box,
    // so the total can be corrected.
    QCOMPARE(box(s, 3)->text(), QStringLiteral("ada1"));
    QVERIFY(focusIn(s, index));
    QCOMPARE(box(s, index)->text(), typed);
}

void TestCustomerScreens::emptyTable_data() {
    QTest::addColumn<QString>("screen");
    // The answer is queued before opening, because the message comes while the screen opens; None
    // queues nothing, as the point of sale asks no question.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("opens");
    QTest::newRow("customer screen, OK")
        << kDesk << int(PromptButton::Ok) << "No customers where found in the database, you must add one now."
        << true;
    QTest::newRow("customer screen, Cancel")
        << kDesk << int(PromptButton::Cancel)
        << "No customers where found in the database, you must add one now." << false;
    QTest::newRow("point of sale") << kPos << int(PromptButton::None)
                                   << "There are no customers in the main customers screen yet. Please close "
                                      "this POS screen and go to the Main "
                                      "Customers screen and add your customers from there. You cannot use "
                                      "this POS screen unless you have added "
                                      "at least one customer to the database."
                                   << false;
}

void TestCustomerScreens::emptyTable() {
    QFETCH(QString, screen);
    QFETCH(int, answer);
    QFETCH(QString, message);
    QFETCH(bool, opens);
    // Orders rows go first, then every customer, which leaves the customer table empty.
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM Orders"));
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM Customers"));
    if (answer != int(PromptButton::None))
        prompts().answer(PromptButton(answer));
    CustomerScreen* s = open(screen);
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    // OK opens the customer screen; Cancel, or the point of sale's message, leaves nothing open.
    QCOMPARE(s != nullptr, opens);
    QCOMPARE(registry().isOpen(screen), opens);
    if (!s)
        return;
    // With no customer to show, the screen opens straight into entering a new one.
    QCOMPARE(s->txtListItem->text(), QStringLiteral("{New Customer}"));
    QVERIFY(s->isNewCustomer());
}

void TestCustomerScreens::randomIdNeedsItsArea() {
    CustomerScreen* s = open(kDesk);
    QPushButton* random = s->fields().Command3;
    // Without area 31, the random ID button is refused and the ID is left alone.
    logIn("4");
    random->click();
    QCOMPARE(prompts().takeMessages(), QStringList{"You are in a Restricted Area. Contact Administrator"});
    QCOMPARE(box(s, 3)->text(), QStringLiteral("ada1"));
    logIn("4:31");
    // With the area, the button asks first: No keeps the ID, and Yes replaces it with a number in
    // the same range that the record test checks.
    prompts().answer(PromptButton::No);
    random->click();
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Random ID Generator"));
    QCOMPARE(box(s, 3)->text(), QStringLiteral("ada1"));
    prompts().answer(PromptButton::Yes);
    random->click();
    prompts().takeMessages();
    bool number = false;
    const int id = box(s, 3)->text().toInt(&number);
    QVERIFY(number && id >= 1 && id <= 97545);
    // The point of sale has no random ID button.
    QVERIFY(!open(kPos)->fields().Command3);
}

void TestCustomerScreens::packageTypesAndTheirList() {
    // The doubled quotes store "Perm 'n' Color"; each item keeps the row's ID as its data.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Renewal_Tbl (ID, PackageName) VALUES (1, 'Tan 10'), "
                                           "(2, 'Perm ''n'' Color')"));
    CustomerScreen* s = open(kDesk);
    QComboBox* types = s->fields().cboInsurance;
    QCOMPARE(types->count(), 2);
    QCOMPARE(types->itemText(1), QStringLiteral("Perm 'n' Color"));
    QCOMPARE(types->itemData(1).toInt(), 2);
    // The types arriving pick none: the first customer has no package.
    QCOMPARE(types->currentIndex(), -1);
    QCOMPARE(types->currentText(), QString());
    // The list shows the package of the customer shown, as each is shown (Baker's none).
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Customers SET PackageName = 'Tan 10' WHERE CustomerID = "
                                           "'ada1'"));
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Customers SET PackageName = 'Gloss' WHERE CustomerID = "
                                           "'CAR01'"));
    // Refresh reads ada1 again, so its new package is selected in the list.
    s->CmdRefresh->click();
    QCOMPARE(types->currentText(), QStringLiteral("Tan 10"));
    QCOMPARE(types->currentIndex(), 0);
    s->cmdNav[2]->click();
    QCOMPARE(types->currentText(), QString());
    QCOMPARE(types->currentIndex(), -1);
    s->cmdNav[2]->click();
    // Gloss is not one of the types: the box and the list text show it while the index stays -1.
    QCOMPARE(box(s, 32)->text(), QStringLiteral("Gloss"));
    QCOMPARE(types->currentText(), QStringLiteral("Gloss"));
    QCOMPARE(types->currentIndex(), -1);
    // A pick is the customer's package, pending until stored.
    types->setCurrentIndex(1);
    // textActivated is emitted the way a user pick would emit it, so the pick is copied into box
    // 32 and the session.
    Q_EMIT types->textActivated(types->itemText(1));
    QCOMPARE(box(s, 32)->text(), QStringLiteral("Perm 'n' Color"));
    QCOMPARE(s->session().value(QStringLiteral("PackageName")), QVariant(QStringLiteral("Perm 'n' Color")));
    // Discarding the pending change brings the list back to the stored Gloss.
    s->session().discard();
    QCOMPARE(types->currentText(), QStringLiteral("Gloss"));
    // The list's own screen is not there: its button stays off until it is.
    QVERIFY(!s->fields().cmdInsuranceCo->isEnabled());
    registry().close(kDesk);
    registry().add({QStringLiteral("frmRenewalAdd"), ScreenMode::Modal, ScreenInstances::Shared,
                    [] { return new QWidget; }});
    QVERIFY(open(kDesk)->fields().cmdInsuranceCo->isEnabled());
    // The point of sale has no package type list.
    QVERIFY(!open(kPos)->fields().cboInsurance);
}

void TestCustomerScreens::openersFollowTheirScreens_data() {
    // Each row gives a button, its caption and tooltip, and the screen it opens.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("opens");
    QTest::newRow("desk GiftLog") << kDesk << QStringLiteral("Command24") << QStringLiteral("GiftLog")
                                  << QStringLiteral("Gift Certificate Log") << QStringLiteral("GiftLog");
    QTest::newRow("desk add to gift")
        << kDesk << QStringLiteral("Command30") << QStringLiteral("A")
        << QStringLiteral("Add more $ to Gifts- It is cumulative") << QStringLiteral("frmaddtogift");
    QTest::newRow("desk add to package")
        << kDesk << QStringLiteral("Command31") << QStringLiteral("A")
        << QStringLiteral("Add more to Packages-it is cumulative") << QStringLiteral("frmaddtopackage");
    QTest::newRow("desk gift balances")
        << kDesk << QStringLiteral("Command6") << QStringLiteral("Gift Bal")
        << QStringLiteral("Gift Certificate") << QStringLiteral("frmCustBalances");
    QTest::newRow("desk ticket finder")
        << kDesk << QStringLiteral("Command33") << QStringLiteral("Tickets")
        << QStringLiteral("View And Find Tickets on Grid by dates") << QStringLiteral("FrmOpenClosedTickets");
    QTest::newRow("pos GiftLog") << kPos << QStringLiteral("Command2") << QStringLiteral("GiftLog")
                                 << QStringLiteral("Gift Certificate Log") << QStringLiteral("GiftLog2");
    QTest::newRow("pos view balances")
        << kPos << QStringLiteral("Command6") << QStringLiteral("View Balances")
        << QStringLiteral("Gift Certificate") << QStringLiteral("frmCustBalances");
    QTest::newRow("pos package balances")
        << kPos << QStringLiteral("Command29") << QStringLiteral("Pkg Bal")
        << QStringLiteral("Package Balance") << QStringLiteral("FrmPackagesRpt");
}

void TestCustomerScreens::openersFollowTheirScreens() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    QFETCH(QString, opens);
    // Some sit on the checkout tab, which a checkout panel makes available.
    CustomerPanels::add(CustomerPanelPlace::CheckoutTab, [](CustomerScreen&) { return new QWidget; });
    QAbstractButton* opener = open(screen)->findChild<QAbstractButton*>(button);
    QVERIFY(opener);
    QCOMPARE(opener->text(), caption);
    QCOMPARE(opener->toolTip(), tip);
    // Off while the screen it opens is not there, on once it is.
    QVERIFY(!opener->isEnabled());
    // The screen is closed and reopened after the target screen is registered; the reopened button
    // is on and opens that screen when clicked.
    registry().close(screen);
    registry().add({opens, ScreenMode::Window, ScreenInstances::Shared, [] { return new QWidget; }});
    opener = open(screen)->findChild<QAbstractButton*>(button);
    QVERIFY(opener->isEnabled());
    opener->click();
    QVERIFY(registry().isOpen(opens));
}

void TestCustomerScreens::contextForOtherScreens_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("giftBox");
    QTest::newRow("customer screen") << kDesk << 17;
    QTest::newRow("point of sale") << kPos << 20;
}

void TestCustomerScreens::contextForOtherScreens() {
    QFETCH(QString, screen);
    QFETCH(int, giftBox);
    // No context is found until the screen is open.
    QVERIFY(!OpenCustomerContext(screen));
    CustomerScreen* s = open(screen);
    CustomerContext* context = OpenCustomerContext(screen);
    QVERIFY(context);
    QCOMPARE(context->screenName(), screen);
    s->cmdNav[3]->click();
    type(box(s, 10), QStringLiteral("555-0150"));
    const CustomerDetails shown = context->currentCustomer();
    QCOMPARE(shown.customerId, QStringLiteral("ONE01"));
    QCOMPARE(shown.contactInfo(), QStringLiteral("O'Neil  Shannon"));
    QCOMPARE(shown.cell, QStringLiteral("555-0150")); // as shown, not yet stored
    QVERIFY(!context->isNewCustomer());

    s->cmdNav[0]->click();
    // $25 added to $12.50 shows 37.50 in the gift total box, but the row keeps 125000 until the
    // screen stores it.
    QVERIFY(context->addToGiftTotal(Money::fromDollars(25)).ok());
    QVERIFY(box(s, giftBox)->text().endsWith(QStringLiteral("37.50")));
    QVERIFY(context->addToPackageTotal(Money::fromCents(1999)).ok());
    // The row takes the totals when the screen next stores it.
    QCOMPARE(stored(QStringLiteral("SELECT GiftCardBalance FROM Customers WHERE CustomerID = 'ada1'"))
                 .toLongLong(),
             125000);
    s->cmdNav[2]->click();
    QCOMPARE(column(GetConnection(),
                    QStringLiteral("SELECT GiftCardBalance || '|' || PackageIssuedAmt FROM Customers "
                                   "WHERE CustomerID = 'ada1'")),
             QStringList{"375000|199900"});
    // A total never set counts from nothing.
    QVERIFY(context->addToGiftTotal(Money::fromDollars(10)).ok());
    QVERIFY(box(s, giftBox)->text().endsWith(QStringLiteral("10.00")));

    s->cmdAddCustomer->click();
    QVERIFY(context->isNewCustomer());
    // During New, the context reports a new customer with no ID.
    QCOMPARE(context->currentCustomer().customerId, QString());
}

void TestCustomerScreens::panelsPlugIn() {
    QStringList built;
    // Factories are kept by place and called with each screen as it is built; the list records the
    // order of the calls.
    CustomerPanels::add(CustomerPanelPlace::CheckoutTab, [&built](CustomerScreen& screen) {
        built << QStringLiteral("checkout ") + screen.screenName();
        auto* panel = new QLabel(QStringLiteral("tender"));
        panel->setObjectName(QStringLiteral("tenderPanel"));
        return panel;
    });
    CustomerPanels::add(CustomerPanelPlace::TicketButtons, [&built](CustomerScreen& screen) -> QWidget* {
        built << QStringLiteral("buttons ") + screen.screenName();
        // A factory can return nullptr to place nothing on a screen, as it does here for the point
        // of sale.
        if (screen.profile().isPointOfSale())
            return nullptr;
        auto* add = new QPushButton(QStringLiteral("Add Ticket"));
        add->setObjectName(QStringLiteral("cmdAddTicket"));
        // editModeChanged drives setDisabled, so the button is off while the screen is editing.
        QObject::connect(&screen, &CustomerScreen::editModeChanged, add, &QWidget::setDisabled);
        return add;
    });
    CustomerScreen* desk = open(kDesk);
    CustomerScreen* pos = open(kPos);
    // For each screen the ticket-button factory is called before the checkout one, and the
    // customer screen is built before the point of sale.
    QCOMPARE(built,
             QStringList({"buttons Customers", "checkout Customers", "buttons FRMPOS", "checkout FRMPOS"}));
    QVERIFY(desk->findChild<QLabel*>(QStringLiteral("tenderPanel")));
    QVERIFY(pos->findChild<QLabel*>(QStringLiteral("tenderPanel")));
    QVERIFY(!pos->findChild<QPushButton*>(QStringLiteral("cmdAddTicket")));
    QVERIFY(desk->SSTab1->isTabEnabled(1));
    auto* add = desk->findChild<QPushButton*>(QStringLiteral("cmdAddTicket"));
    QVERIFY(add && add->isEnabled());
    // Editing a customer locks the checkout tab and the panel's buttons follow the mode.
    desk->cmdAddCustomer->click();
    // New turns off the checkout tab and the panel's button, and Cancel turns them back on.
    QVERIFY(!desk->SSTab1->isTabEnabled(1) && !add->isEnabled());
    desk->cmdCancelChanges->click();
    QVERIFY(desk->SSTab1->isTabEnabled(1) && add->isEnabled());
}

void TestCustomerScreens::formulasAreStoredAsRtf() {
    // The stored RTF shows as plain text with its markup dropped, bold included.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Customers SET Formulas = ? WHERE CustomerID = '12345'"),
           {QStringLiteral(
               "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Color 6N \\b 20 vol\\b0\\par}")});
    CustomerScreen* s = open(kDesk);
    s->cmdNav[2]->click();
    QCOMPARE(s->rtfFormula->toPlainText(), QStringLiteral("Color 6N 20 vol"));
    s->cmdNav[0]->click();
    // The first customer has no formula, so the box is empty, and nothing remains from the
    // customer shown before.
    QCOMPARE(s->rtfFormula->toPlainText(), QString());
    // cmdCustomerEx[0] is clicked before the keys are typed into the formula box.
    s->cmdCustomerEx[0]->click();
    QTest::keyClicks(s->rtfFormula, QStringLiteral("Perm: O'Neil & Co rods"));
    // Closing the notes panel stores them.
    s->cmdFrameClose[1]->click();
    const QString formulas =
        stored(QStringLiteral("SELECT Formulas FROM Customers WHERE CustomerID = 'ada1'")).toString();
    // The typed text is stored wrapped in RTF, not as plain text.
    QVERIFY2(formulas.startsWith(QStringLiteral("{\\rtf")), qPrintable(formulas));
    QVERIFY(formulas.contains(QStringLiteral("Perm: O'Neil & Co rods")));
    // Moving away and back reads the formula again from the database.
    s->cmdNav[2]->click();
    s->cmdNav[0]->click();
    QCOMPARE(s->rtfFormula->toPlainText(), QStringLiteral("Perm: O'Neil & Co rods"));
}

void TestCustomerScreens::refresh_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("after");
    QTest::newRow("customer screen: the first customer") << kDesk << "Adams";
    // Refresh takes the customer screen back to the first customer, while the point of sale stays
    // on CAR01 and its ticket list picks up the new ticket.
    QTest::newRow("point of sale: the same customer") << kPos << "Carter";
}

void TestCustomerScreens::refresh() {
    QFETCH(QString, screen);
    QFETCH(QString, after);
    CustomerScreen* s = open(screen);
    s->cmdNav[2]->click();
    s->cmdNav[2]->click();
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Orders (TicketID, CustomerID) VALUES (12, 'CAR01')"));
    s->CmdRefresh->click();
    QCOMPARE(box(s, 0)->text(), after);
    if (after == QLatin1String("Carter"))
        QCOMPARE(s->grdTickets->model()->rowCount(), 4);
}

BRAIDMERE_TEST(TestCustomerScreens)
#include "TestCustomerScreens.moc"
