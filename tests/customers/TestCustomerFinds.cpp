// Finding customers and tickets on both customer screens, through their buttons and input boxes, over a
// real database file: by last name and phone, a ticket by its number, the ticket list narrowed to dates, and
// the put-back when nothing matches.
#include "CustomerScreenCase.h"

#include "core/AppContext.h"
#include "customers/screens/CustomerFields.h"
#include "customers/screens/CustomerFinder.h"
#include "customers/screens/CustomerPanels.h"
#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "data/PhoneDigits.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/RecordTextBox.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Screen name that open() takes for the customer desk screen, the one with the phone button and
// the date filter.
const QString kFindDesk = QStringLiteral("Customers");
// Screen name for the point of sale screen. Its prompts drop the trailing period and its message
// boxes use their own title.
const QString kFindPos = QStringLiteral("FRMPOS");

} // namespace

// Each data-driven slot below runs once per row of its _data twin. Every row starts from the
// customers and tickets that setUp seeds.
class TestCustomerFinds : public CustomerScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void findCustomer_data();
    void findCustomer();
    void recordNumberOfACustomerFoundAmongThousands_data();
    void recordNumberOfACustomerFoundAmongThousands();
    void findTicket_data();
    void findTicket();
    void narrowByDates_data();
    void narrowByDates();
    void narrowedListAndTheOtherFinds();
    void pointOfSaleHasNoDateFilter();
    void savedPhoneIsFoundByItsDigits_data();
    void savedPhoneIsFoundByItsDigits();

private:
    void setUp() override;
    // Box 0 holds the last name. Every find is judged by which customer this box shows afterwards.
    static QString lastName(CustomerScreen* s) { return s->fields().box(0)->text(); }
    // The ticket numbers the list shows, in order.
    static QStringList ticketNumbers(CustomerScreen* s) {
        // Stays empty when the list has no rows, as when a date range matches nothing.
        QStringList numbers;
        // Column 1 shows the ticket's number (TicketID1, such as 112), not its key (TicketID, such
        // as 20).
        for (int row = 0; row < s->grdTickets->model()->rowCount(); ++row)
            numbers << s->grdTickets->model()->index(row, 1).data().toString();
        return numbers;
    }
    // Reads the number in the current row's column 1, so it shows which ticket a find or
    // showTicket left selected.
    static QString currentNumber(CustomerScreen* s) {
        return s->grdTickets->model()->index(s->grdTickets->currentIndex().row(), 1).data().toString();
    }
    // Customers come in name order, Adams first, and cmdNav[2] steps one forward. So one click
    // from the first customer reaches Anderson, and two reach Baker.
    static void showAnderson(CustomerScreen* s) {
        s->cmdNav[2]->click();
        QCOMPARE(lastName(s), QStringLiteral("Anderson"));
    }
};

// Seeds five customers and four tickets. Anderson's ticket numbers 112 and 12 contain one another,
// to test which one a partial find picks. Wilson has no phone.
void TestCustomerFinds::setUp() {
    startScreens(
        {QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Phone) "
                        "VALUES ('ada1', 'Adams', 'Al', 'Mr.', '555-0101'), "
                        "('AND1', 'Anderson', 'Ann', 'Ms.', '555-0102'), "
                        "('BAK1', 'Baker', 'Bo', 'Dr.', '555-0103'), "
                        "('ONE1', 'O''Neil', 'Shannon', 'Ms.', '555-0104'), "
                        "('WIL1', 'Wilson', 'Will', 'Mr.', NULL)"),
         // Anderson's tickets: one made at 4 pm; numbers that contain one another.
         QStringLiteral("INSERT INTO Orders (TicketID, TicketID1, CustomerID, OrderDate) VALUES "
                        "(20, 112, 'AND1', '2026-03-01'), (21, 12, 'AND1', '2026-03-05 16:00:00'), "
                        "(22, 130, 'AND1', '2026-03-14'), (23, 140, 'BAK1', '2026-03-05')")});
    // Rows written behind the program's back get their phones' digits as an older file's upgrade gives them.
    const Result<int> filled = phonedigits::FillCustomers(GetConnection());
    QVERIFY2(filled.ok(), qPrintable(filled.error()));
    // Four of the five seeded customers have a phone; Wilson's is NULL.
    QCOMPARE(filled.value(), 4);
}

void TestCustomerFinds::findCustomer_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed"); // a null text: Cancel
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");

    // A null text here means no message box is expected; findCustomer checks this with isEmpty().
    const QString none;
    // "son" matches both Anderson and Wilson. Anderson comes first in name order, so it wins.
    QTest::newRow("part of a last name: the first in name order") << kFindDesk << "cmdSearch"
                                                                  << "son"
                                                                  << "Anderson" << none;
    QTest::newRow("an apostrophe is a character") << kFindDesk << "cmdSearch"
                                                  << "O'Neil"
                                                  << "O'Neil" << none;
    QTest::newRow("case does not matter") << kFindDesk << "cmdSearch"
                                          << "WIL"
                                          << "Wilson" << none;
    // An empty text matches every last name, so the first in name order, Adams, is shown.
    QTest::newRow("an empty text: the first customer with a last name") << kFindDesk << "cmdSearch"
                                                                        << ""
                                                                        << "Adams" << none;
    // Cancel changes nothing and shows no message, so Baker, the customer shown before the find,
    // stays current.
    QTest::newRow("Cancel changes nothing") << kFindDesk << "cmdSearch" << QString() << "Baker" << none;
    QTest::newRow("no match puts the customer back") << kFindDesk << "cmdSearch"
                                                     << "Zed"
                                                     << "Baker"
                                                     << "No results found for \"Zed\".";
    // "B%" is taken literally. No last name contains those two characters, so Baker is put back
    // with a message.
    QTest::newRow("wildcards are characters") << kFindDesk << "cmdSearch"
                                              << "B%"
                                              << "Baker"
                                              << "No results found for \"B%\".";
    QTest::newRow("phone as stored") << kFindDesk << "Command26"
                                     << "555-0104"
                                     << "O'Neil" << none;
    QTest::newRow("phone, the button among the boxes") << kFindDesk << "cmdFindPhone"
                                                       << "0102"
                                                       << "Anderson" << none;
    // Typed digits 5550104 are matched against the stored phones' digits, whose dashes were
    // removed by FillCustomers.
    QTest::newRow("phone typed without its dash") << kFindDesk << "Command26"
                                                  << "5550104"
                                                  << "O'Neil" << none;
    // "(555) 01.01" reduces to the digits 5550101, which are Adams's phone.
    QTest::newRow("phone typed with other marks") << kFindDesk << "Command26"
                                                  << "(555) 01.01"
                                                  << "Adams" << none;
    QTest::newRow("the beginning of a number: the first in name order") << kFindDesk << "cmdFindPhone"
                                                                        << "555"
                                                                        << "Adams" << none;
    // "50" sits inside 5550101 at its third and fourth digits. All four seeded phones share that
    // digit run, so the first by name, Adams, is found.
    QTest::newRow("digits inside a number, neither its beginning nor its end") << kFindDesk << "Command26"
                                                                               << "50"
                                                                               << "Adams" << none;
    // With no digits to compare, the text is matched against the stored phone. Every stored phone
    // holds a dash, so Adams is first.
    QTest::newRow("phone text without digits is matched as stored") << kFindDesk << "Command26"
                                                                    << "-"
                                                                    << "Adams" << none;
    QTest::newRow("phone text without digits, no match") << kFindDesk << "Command26"
                                                         << "HAIR"
                                                         << "Baker"
                                                         << "No results found for \"HAIR\".";
    QTest::newRow("point of sale, last name") << kFindPos << "cmdSearch"
                                              << "son"
                                              << "Anderson" << none;
    // Command26 finds by phone on the point of sale too; "999" appears in no seeded phone.
    QTest::newRow("point of sale, no match") << kFindPos << "Command26"
                                             << "999"
                                             << "Baker"
                                             << "No results found for \"999\".";
}

// Starts each row on Baker with ticket 140 current, queues the typed answer, and clicks the named
// button. It then checks the customer shown, any message, and the wording of the input prompt.
void TestCustomerFinds::findCustomer() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    // Two steps forward from Adams reach Baker, who is neither first nor last, so a put-back can
    // be told apart from a jump to either end.
    s->cmdNav[2]->click();
    s->cmdNav[2]->click();
    QCOMPARE(lastName(s), QStringLiteral("Baker"));
    // Baker's only ticket is current; a find that fails leaves it so.
    QCOMPARE(currentNumber(s), QStringLiteral("140"));
    // A null text becomes an empty optional, which the scripted prompt answers as Cancel.
    prompts().answerInput(typed.isNull() ? std::optional<QString>() : std::optional<QString>(typed));
    s->findChild<QAbstractButton*>(button)->click();
    QCOMPARE(lastName(s), shown);
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    // The first prompt shown is the input box the find asked with; a message box, if any, comes
    // after it.
    const ScriptedPrompts::Shown& input = prompts().shown().first();
    const bool byName = button == QLatin1String("cmdSearch");
    const bool pos = screen == kFindPos;
    // The two screens word the last-name prompt differently: the desk ends with a period and the
    // point of sale does not. Both phone buttons ask the same text.
    QCOMPARE(input.text, byName ? (pos ? QStringLiteral("Enter Customers Last Name")
                                       : QStringLiteral("Enter Customers Last Name."))
                                : QStringLiteral("Enter Customer Phone Number"));
    QCOMPARE(input.title, byName ? (pos ? QStringLiteral("Find Customer By Last Name")
                                        : QStringLiteral("Find Customer By Last Name."))
                                 : QStringLiteral("Find Customer By Phone Number"));
    // On a failed find the message box takes the screen's own title, and Baker's ticket 140 stays
    // current.
    if (!message.isEmpty()) {
        QCOMPARE(prompts().shown().last().title,
                 screen == kFindPos ? QStringLiteral("POS Screen") : Prompts::applicationTitle());
        QCOMPARE(prompts().shown().last().icon, PromptIcon::Information);
        QCOMPARE(currentNumber(s), QStringLiteral("140"));
    }
}

void TestCustomerFinds::recordNumberOfACustomerFoundAmongThousands_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("number");
    // Adams, Anderson and Baker, then Mid0000 to Mid5999, then O'Neil and Wilson: 6005 customers. A place
    // far from the start is counted from the end, less the number of customers.
    QTest::newRow("the last") << kFindDesk << "Wilson"
                              << "Record #6005";
    QTest::newRow("thousands from the start, near the end") << kFindDesk << "Mid4500"
                                                            << "Record #4504";
    // Mid0100 is at place 3 + 100 + 1 = 104, close to the start.
    QTest::newRow("near the start") << kFindDesk << "Mid0100"
                                    << "Record #104";
    QTest::newRow("point of sale, near the end") << kFindPos << "Mid5900"
                                                 << "Record #5904";
}

void TestCustomerFinds::recordNumberOfACustomerFoundAmongThousands() {
    QFETCH(QString, screen);
    QFETCH(QString, typed);
    QFETCH(QString, number);
    // The recursive query counts i from 0 to 5999 and inserts 6000 customers named Mid0000 to
    // Mid5999 without phones. They sort between Baker and O'Neil.
    RUN_OK(GetConnection(),
           QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 5999) "
                          "INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle) "
                          "SELECT printf('M%04d', i), printf('Mid%04d', i), 'Al', 'Mr.' FROM n"));
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    // The screen opens on the first customer, so a later record number comes from the find and not
    // from where the screen started.
    QCOMPARE(s->lblRec->text(), QStringLiteral("Record #1"));
    prompts().answerInput(typed);
    s->finder().cmdSearch->click();
    // Every name typed here is unique and whole, so the found customer's last name equals the
    // text.
    QCOMPARE(lastName(s), typed);
    QCOMPARE(s->lblRec->text(), number);
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestCustomerFinds::findTicket_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("message");
    // "12" is contained in 112 and matches 12 exactly. 112 stands first in the list, so it is the
    // one selected.
    QTest::newRow("a number inside a longer one comes first") << kFindDesk << "Command12"
                                                              << "12"
                                                              << "112" << QString();
    QTest::newRow("a whole number") << kFindDesk << "Command12"
                                    << "130"
                                    << "130" << QString();
    // 140 belongs to Baker. The find searches only Anderson's list, so it fails and ticket 12
    // stays current.
    QTest::newRow("another customer's ticket is not found") << kFindDesk << "Command12"
                                                            << "140"
                                                            << "12"
                                                            << "No results found for \"140\".";
    QTest::newRow("Cancel") << kFindDesk << "Command12" << QString() << "12" << QString();
    // On the point of sale the ticket find is Command4. "13" matches only 130.
    QTest::newRow("point of sale") << kFindPos << "Command4"
                                   << "13"
                                   << "130" << QString();
    QTest::newRow("point of sale, no match") << kFindPos << "Command4"
                                             << "9"
                                             << "12"
                                             << "No results found for \"9\".";
}

// Opens on Anderson with ticket 12 current. The find then must move the selection to the matching
// row, or leave it on 12 with a message.
void TestCustomerFinds::findTicket() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, current);
    QFETCH(QString, message);
    CustomerScreen* s = open(screen);
    showAnderson(s);
    // Anderson's three tickets, listed by number. The order decides which partial match comes
    // first.
    QCOMPARE(ticketNumbers(s), (QStringList{"112", "12", "130"}));
    // showTicket takes the ticket key, so key 21 selects the row numbered 12.
    s->showTicket(21);
    QCOMPARE(currentNumber(s), QStringLiteral("12"));
    prompts().answerInput(typed.isNull() ? std::optional<QString>() : std::optional<QString>(typed));
    auto* find = s->findChild<QAbstractButton*>(button);
    QVERIFY(find && find->isVisible());
    // The point of sale label has two spaces between its words.
    QCOMPARE(find->text(),
             screen == kFindPos ? QStringLiteral("Find  Ticket") : QStringLiteral("Find Ticket"));
    find->click();
    QCOMPARE(currentNumber(s), current);
    // The screen's current ticket key must follow the selected row of the list, not only the
    // highlight.
    QCOMPARE(s->currentTicketId(), s->tickets().rows()->keyAt(s->grdTickets->currentIndex().row()));
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(lastName(s), QStringLiteral("Anderson"));
}

void TestCustomerFinds::narrowByDates_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("tickets");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    const QStringList all = {"112", "12", "130"};
    // The end date counts as the whole day, so ticket 12, made at 16:00 on 3/5, is inside a
    // 3/5-to-3/5 range.
    QTest::newRow("one day counts whole: the ticket at 4 pm is inside")
        << "3/5/2026"
        << "3/5/2026"
        << "en_US" << QStringList{"12"} << QString() << "Anderson";
    QTest::newRow("two-digit years, both ends inside") << "3/1/26"
                                                       << "3/14/26"
                                                       << "en_US" << all << QString() << "Anderson";
    // Under en_GB, 3/5 is still read as March 5. The range 3/5 to 3/14 holds tickets 12 and 130,
    // not ticket 112 from 3/1.
    QTest::newRow("a day-first locale reads the dates the same")
        << "3/5/2026"
        << "3/14/2026"
        << "en_GB" << QStringList{"12", "130"} << QString() << "Anderson";
    // An invalid range shows its message and leaves Anderson's full list as it was.
    QTest::newRow("start after end") << "3/14/2026"
                                     << "3/1/2026"
                                     << "en_US" << all
                                     << "Start date for search must be less then or equal to the End date."
                                     << "Anderson";
    QTest::newRow("an empty box") << ""
                                  << "3/1/2026"
                                  << "en_US" << all
                                  << "Date ranges must be a Valid Date format (i.e. 'mm/dd/yy')"
                                  << "Anderson";
    QTest::newRow("not a date") << "3/1/2026"
                                << "soon"
                                << "en_US" << all
                                << "Date ranges must be a Valid Date format (i.e. 'mm/dd/yy')"
                                << "Anderson";
    // Then Refresh, which reads the customers again from the first.
    QTest::newRow("no ticket in the range")
        << "3/6/2026"
        << "3/13/2026"
        << "en_US" << QStringList() << "No records were found for this date range."
        << "Adams";
}

void TestCustomerFinds::narrowByDates() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, locale);
    QFETCH(QStringList, tickets);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // The default locale is changed to test that the date boxes read month-first under any locale.
    // It is put back to en_US at the end for the following rows and tests.
    QLocale::setDefault(QLocale(locale));
    CustomerScreen* s = open(kFindDesk);
    showAnderson(s);
    CustomerFinder& f = s->finder();
    f.txtFindDateFrom->setText(from);
    f.txtFindDateTo->setText(to);
    f.cmdFindAppoint->click();
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(lastName(s), shown);
    // When the range finds nothing, the screen moves to Adams, whose tickets are not the ones this
    // row lists, so the list is checked only on Anderson.
    if (shown == QLatin1String("Anderson"))
        QCOMPARE(ticketNumbers(s), tickets);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}

// Narrows Anderson's list to one day, then checks how clearing the boxes, a ticket find and a
// customer find each treat that narrowed list.
void TestCustomerFinds::narrowedListAndTheOtherFinds() {
    CustomerScreen* s = open(kFindDesk);
    showAnderson(s);
    CustomerFinder& f = s->finder();
    f.txtFindDateFrom->setText(QStringLiteral("3/14/2026"));
    f.txtFindDateTo->setText(QStringLiteral("3/14/2026"));
    // Only ticket 130 is dated 3/14, so it becomes both the whole list and the current row.
    f.cmdFindAppoint->click();
    QCOMPARE(ticketNumbers(s), QStringList{"130"});
    QCOMPARE(currentNumber(s), QStringLiteral("130"));
    // Emptying the boxes leaves the list as it is.
    f.Command10->click();
    QVERIFY(f.txtFindDateFrom->text().isEmpty() && f.txtFindDateTo->text().isEmpty());
    QCOMPARE(ticketNumbers(s), QStringList{"130"});
    // The ticket find looks only at the tickets the list holds.
    prompts().answerInput(QStringLiteral("12"));
    f.cmdFindTicket->click();
    QCOMPARE(prompts().takeMessages(), QStringList{"No results found for \"12\"."});
    QCOMPARE(ticketNumbers(s), QStringList{"130"});
    // A customer find, found or not, shows the whole list again.
    prompts().answerInput(QStringLiteral("Nobody"));
    f.cmdSearch->click();
    QCOMPARE(prompts().takeMessages(), QStringList{"No results found for \"Nobody\"."});
    QCOMPARE(lastName(s), QStringLiteral("Anderson"));
    QCOMPARE(ticketNumbers(s), (QStringList{"112", "12", "130"}));
    QCOMPARE(currentNumber(s), QStringLiteral("130"));
}

// The point of sale hides the phone-button copy and the whole date filter. On the desk, a new
// customer being edited disables every customer find until the changes are cancelled.
void TestCustomerFinds::pointOfSaleHasNoDateFilter() {
    CustomerScreen* s = open(kFindPos);
    CustomerFinder& f = s->finder();
    for (QWidget* w : std::initializer_list<QWidget*>{f.cmdFindPhone, f.txtFindDateFrom, f.txtFindDateTo,
                                                      f.Label17, f.cmdFindAppoint, f.Command10})
        QVERIFY(!w->isVisible());
    // While a customer is edited the finds wait: browsing is locked.
    CustomerScreen* desk = open(kFindDesk);
    desk->cmdAddCustomer->click();
    QVERIFY(!desk->finder().cmdSearch->isEnabled());
    QVERIFY(!desk->finder().Command26->isEnabled());
    QVERIFY(!desk->finder().cmdFindPhone->isEnabled());
    // Cancelling ends the edit, so the finds are enabled again.
    desk->cmdCancelChanges->click();
    QVERIFY(desk->finder().cmdFindPhone->isEnabled());
}

void TestCustomerFinds::savedPhoneIsFoundByItsDigits_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("adding");
    QTest::newRow("customer screen, a changed phone") << kFindDesk << false;
    QTest::newRow("customer screen, a new customer") << kFindDesk << true;
    QTest::newRow("point of sale, a changed phone") << kFindPos << false;
    QTest::newRow("point of sale, a new customer") << kFindPos << true;
}

// Saves a phone, either as Anderson's new number or on a new customer. It then checks that the
// phone finder matches the saved number by its digits, however they are typed.
void TestCustomerFinds::savedPhoneIsFoundByItsDigits() {
    QFETCH(QString, screen);
    QFETCH(bool, adding);
    CustomerScreen* s = open(screen);
    QVERIFY(s);
    showAnderson(s);
    // Replaces a box's whole text by selecting it, deleting, and typing, as a user would.
    const auto type = [&](int index, const QString& text) {
        RecordTextBox* b = s->fields().box(index);
        b->selectAll();
        // Keys go to the box, or to its line edit once it is being edited.
        QWidget* keys = b->isEditing() ? static_cast<QWidget*>(b->editor()) : b;
        QTest::keyClick(keys, Qt::Key_Delete);
        QTest::keyClicks(keys, text);
    };
    // Boxes 0 to 3 take the last name, first name, title and customer ID a new customer needs
    // before it can be saved.
    if (adding) {
        s->cmdAddCustomer->click();
        type(0, QStringLiteral("Young"));
        type(1, QStringLiteral("Yve"));
        type(2, QStringLiteral("Ms."));
        type(3, QStringLiteral("YOU1"));
    }
    // Box 9 is the phone. Saving must store its digits, 6025557788, for the digit find to see it.
    type(9, QStringLiteral("(602) 555-7788"));
    s->cmdSaveChanges->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    const QString expected = adding ? QStringLiteral("Young") : QStringLiteral("Anderson");
    // Each text's digits occur only in 6025557788. "2555" spans the area code and the exchange,
    // while the seeded 555-010x numbers hold none of these runs.
    for (const QString& typed : {QStringLiteral("7788"), QStringLiteral("602-555"),
                                 QStringLiteral("555 7788"), QStringLiteral("2555")}) {
        // Going back to Adams first means a success has to move the screen to the saved customer,
        // rather than leave it where it already was.
        s->cmdNav[0]->click();
        QCOMPARE(lastName(s), QStringLiteral("Adams"));
        prompts().answerInput(typed);
        s->findChild<QAbstractButton*>(QStringLiteral("Command26"))->click();
        QCOMPARE(lastName(s), expected);
        QCOMPARE(prompts().takeMessages(), QStringList());
    }
    // The old number is no longer found by the digits it had.
    if (!adding) {
        prompts().answerInput(QStringLiteral("0102"));
        s->findChild<QAbstractButton*>(QStringLiteral("Command26"))->click();
        QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("No results found for \"0102\".")});
    }
}

BRAIDMERE_TEST(TestCustomerFinds)
#include "TestCustomerFinds.moc"
