// The read-only customer windows through their controls, over a real database file: the birth-month
// lists with their count and printout (read back from the PDF), the address book, and the booking
// look-up's moves, finds, keys and list.
#include "core/AppContext.h"
#include "customers/BirthMonthList.h"
#include "customers/screens/AddressBookScreen.h"
#include "customers/screens/BirthMonthListScreen.h"
#include "customers/screens/BookingLookupScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/PhoneDigits.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "support/FreshDatabase.h"
#include "support/Pdf.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Reads the display text of one column for each row the model reports, top to bottom; a null model
// yields an empty list. rowCount() counts only the rows fetched so far, which birthMonthListLong
// depends on to see the list grow as it is scrolled.
QStringList gridColumn(const QAbstractItemModel* model, int column) {
    QStringList shown;
    for (int row = 0; model && row < model->rowCount(); ++row)
        shown << model->index(row, column).data().toString();
    return shown;
}

// Collects each item's text in list order; unlike gridColumn it expects a non-null list.
QStringList listLines(const QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

} // namespace

// Drives the birth-month lists, the address book and the booking look-up through their widgets,
// over the fixture setUp writes into a fresh database, with a host window set on the registry.
class TestCustomerLookups : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void birthMonthLists_data();
    void birthMonthLists();
    void birthMonthListPrinted();
    void birthMonthListLong();
    void birthMonthCounts_data();
    void birthMonthCounts();
    void birthMonthListClosedWithAMonthTyped();
    void addressBook();
    void addressBookSearchNeedsTextAndField();
    void lookupMovesAndChildren();
    void lookupFinds_data();
    void lookupFinds();
    void lookupListAndKeys();

private:
    void setUp() override;
    void tearDown() override;
    ScreenRegistry& registry() { return ScreenRegistry::instance(); }

    // Host window handed to the registry in setUp; tearDown only takes it back out of the
    // registry.
    TestHostWindow* m_host = nullptr;
};

// Fixture: three customers whose birthday texts differ in case and form ('June', 'july 4', 'May');
// Baker has no address, O'Brien has a fax but no phone, and his quote puts a quote into every
// search and list below.
void TestCustomerLookups::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QSqlDatabase db = GetConnection();
    RUN_OK(
        db,
        QStringLiteral(
            "INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Address, City, "
            "Region, PostalCode, Phone, Fax, BirthDayReminder) VALUES "
            "('W1', 'Wren', 'Ida', 'Ms.', '4 Birch', 'Troy', 'NY', '12180', '555-0104', NULL, 'June'), "
            "('B1', 'Baker', 'Bo', 'Mr.', NULL, NULL, NULL, NULL, '518-555-0101', NULL, 'july 4'), "
            "('O1', 'O''Brien', 'Pat', 'Mr.', '9 Ash', 'Cohoes', 'NY', '12047', NULL, '555-0102', 'May')"));
    // The phones' digits, as the program keeps them beside rows it writes itself.
    QVERIFY(phonedigits::FillCustomers(db).ok());
    // Baker gets two children, Tess (June) and Abe (December), Wren gets Mia (July), and O'Brien
    // none; the grids and the children's month list below expect exactly these.
    RUN_OK(db, QStringLiteral(
                   "INSERT INTO AddChildren (ChildID, ChildName, BirthDayReminder, Age, Employee, Notes, "
                   "CustomerID) VALUES (1, 'Tess', 'June', '4', 'Lane Ann', 'shy', 'B1'), "
                   "(2, 'Abe', 'December', '9', 'Lane Ann', NULL, 'B1'), "
                   "(3, 'Mia', 'July', '2', 'Ruiz Eva', NULL, 'W1')"));
    // Registers the customers screens by name so registry().show() can open them.
    registerCustomersScreens(registry());
    m_host = new TestHostWindow;
    registry().setHost(m_host);
    m_host->resize(1200, 800);
    m_host->show();
}

// Detaches the host so the registry holds no window from this test when the next setUp sets its
// own.
void TestCustomerLookups::tearDown() {
    registry().setHost(nullptr);
}

// One row per list kind on the same screen class, with the names expected unfiltered and after
// typing "ju" (Baker's 'july 4' and Wren's 'June'; Mia's July and Tess's June), each in name
// order.
void TestCustomerLookups::birthMonthLists_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("everyone");
    QTest::addColumn<QStringList>("inJu");
    QTest::newRow("customers") << "Birthdays"
                               << "Birthdays"
                               << "lstList" << QStringList{"Baker", "O'Brien", "Wren"}
                               << QStringList{"Baker", "Wren"};
    QTest::newRow("children") << "FrmChildBirthday"
                              << "Childrens Birthdays by Months"
                              << "lstListChild" << QStringList{"Abe", "Mia", "Tess"}
                              << QStringList{"Mia", "Tess"};
}

void TestCustomerLookups::birthMonthLists() {
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QString, list);
    QFETCH(QStringList, everyone);
    QFETCH(QStringList, inJu);
    auto* s = qobject_cast<BirthMonthListScreen*>(registry().show(screen));
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), caption);
    QCOMPARE(s->lstList->objectName(), list);
    // Twelve months, zero-based, so index 8 is September and index 11 December.
    QCOMPARE(s->Combo10->count(), 12);
    QCOMPARE(s->Combo10->itemText(8), QStringLiteral("September"));
    QCOMPARE(s->Combo10->currentText(), QString());
    // Everyone before a month is chosen; the count itself, not a 0 before it.
    QCOMPARE(gridColumn(s->lstList->model(), 0), everyone);
    QCOMPARE(s->LblLstInfo->text(), QStringLiteral("Total in list: 3"));
    // Every keystroke refilters.
    QTest::keyClicks(s->Combo10->lineEdit(), QStringLiteral("j"));
    QTest::keyClicks(s->Combo10->lineEdit(), QStringLiteral("u"));
    QCOMPARE(s->txtBirthdayReminder->text(), QStringLiteral("ju"));
    QCOMPARE(gridColumn(s->lstList->model(), 0), inJu);
    QCOMPARE(s->LblLstInfo->text(), QStringLiteral("Total in list: 2"));
    // The quote appended gives "ju'", which no month holds: an empty list and a count of 0.
    QTest::keyClicks(s->Combo10->lineEdit(), QStringLiteral("'"));
    QCOMPARE(gridColumn(s->lstList->model(), 0), QStringList());
    QCOMPARE(s->LblLstInfo->text(), QStringLiteral("Total in list: 0"));
    // A month picked from the list.
    s->Combo10->setCurrentIndex(11);
    Q_EMIT s->Combo10->textActivated(s->Combo10->itemText(11));
    // December: no customer has it, the child Abe does.
    QCOMPARE(s->LblLstInfo->text(), QStringLiteral("Total in list: %1").arg(screen == "Birthdays" ? 0 : 1));
    // Clearing the editor drops the filter and brings everyone back.
    s->Combo10->setEditText(QString());
    QCOMPARE(gridColumn(s->lstList->model(), 0), everyone);
}

void TestCustomerLookups::birthMonthListLong() {
    // More customers than the list is given at once: scrolling to its end brings the rest, in name order,
    // each once; the count tells them all from the start.
    RUN_OK(GetConnection(),
           QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                          "INSERT INTO Customers (CustomerID, CompanyName, ContactName, BirthDayReminder) "
                          "SELECT 'L' || i, printf('Lane %03d', i), 'Jo', CASE WHEN i % 3 = 0 THEN 'October' "
                          "ELSE 'March' END FROM n"));
    // 600 more customers, 'Lane 001' to 'Lane 600', zero-padded so text order is number order;
    // every third (i % 3 = 0) is October, 200 in all, the rest March. By name they fall between
    // Baker and O'Brien, so the list expected is Baker, the lanes, O'Brien, Wren.
    QStringList everyone{QStringLiteral("Baker")};
    for (int i = 1; i <= 600; ++i)
        everyone << QStringLiteral("Lane %1").arg(i, 3, 10, QLatin1Char('0'));
    everyone << QStringLiteral("O'Brien") << QStringLiteral("Wren");
    auto* s = qobject_cast<BirthMonthListScreen*>(registry().show(BirthMonthListScreen::kCustomersName));
    QAbstractItemModel* rows = s->lstList->model();
    // The label counts all 603 rows from the start while the model has fetched fewer.
    QCOMPARE(s->LblLstInfo->text(), QStringLiteral("Total in list: 603"));
    QVERIFY(rows->rowCount() < 603);
    // Scrolls to the bottom and lets the view fetch, pass after pass, until a pass adds no rows;
    // before starts at -1 so at least one pass runs.
    const auto scrollToEnd = [&] {
        for (int before = -1; before != rows->rowCount();) {
            before = rows->rowCount();
            s->lstList->scrollToBottom();
            QCoreApplication::processEvents();
        }
    };
    scrollToEnd();
    QCOMPARE(gridColumn(rows, 0), everyone);
    // A month read afresh: its first rows again, and the rest as the list is scrolled.
    s->Combo10->setEditText(QStringLiteral("Oct"));
    QCOMPARE(s->LblLstInfo->text(), QStringLiteral("Total in list: 200"));
    QVERIFY(rows->rowCount() < 200);
    QCOMPARE(rows->index(0, 0).data().toString(), QStringLiteral("Lane 003"));
    scrollToEnd();
    QCOMPARE(rows->rowCount(), 200);
    QCOMPARE(rows->index(199, 0).data().toString(), QStringLiteral("Lane 600"));
}

void TestCustomerLookups::birthMonthCounts_data() {
    // Beside June, "july 4" and May: the month in other letter cases and with a blank after it, blank and
    // no month, and a text holding the characters a pattern would read as wildcards.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");
    // With the five rows birthMonthCounts adds ('JUNE', 'june ', '', NULL, 'Dec 1%_'), "ju"
    // matches June, july 4, JUNE and 'june ': four, letter case ignored; "JUNE" drops july 4,
    // leaving three.
    QTest::newRow("two letters") << "ju" << 4;
    QTest::newRow("capitals") << "JUNE" << 3;
    // "e " is only in 'june ' (july 4 has "y "); % and _ are only in 'Dec 1%_', so each counts one
    // only when taken as a plain character; "a" is only in May.
    QTest::newRow("with the blank") << "e " << 1;
    QTest::newRow("percent sign") << "%" << 1;
    QTest::newRow("underscore") << "_" << 1;
    QTest::newRow("one letter") << "a" << 1;
    QTest::newRow("nothing holds it") << "q" << 0;
}

// Uses BirthMonthList without a screen: open(), count() and setMonth() each return a result read
// with ok() or value().
void TestCustomerLookups::birthMonthCounts() {
    QFETCH(QString, typed);
    QFETCH(int, count);
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO Customers (CustomerID, CompanyName, BirthDayReminder) VALUES ('X1', 'Xu', "
               "'JUNE'), ('X2', 'Xi', 'june '), ('X3', 'Xo', ''), ('X4', 'Xa', NULL), ('X5', 'Xe', "
               "'Dec 1%_')"));
    BirthMonthList list(BirthMonthList::Kind::Customers);
    QVERIFY(list.open().ok());
    // Eight before any month is set: the three fixture rows and all five added, the empty and NULL
    // months included.
    QCOMPARE(list.count().value(), qint64(8));
    QVERIFY(list.setMonth(typed).ok());
    // The count the label shows is the number of rows the list holds.
    QCOMPARE(list.count().value(), qint64(count));
    QCOMPARE(list.lines().value().size(), count);
}

void TestCustomerLookups::birthMonthListClosedWithAMonthTyped() {
    // A whole month typed, the box still holding the focus, then the list closed: the box takes the month as
    // chosen as it loses the focus, which must not reach the screen that is going.
    auto* s = new BirthMonthListScreen(BirthMonthList::Kind::Customers);
    s->load();
    s->show();
    s->Combo10->lineEdit()->setFocus();
    QTest::keyClicks(s->Combo10->lineEdit(), QStringLiteral("June"));
    // "June" matches only Wren: 'july 4' does not hold it.
    QCOMPARE(s->LblLstInfo->text(), QStringLiteral("Total in list: 1"));
    // The QPointer turns null once the screen is destroyed, confirming the delete ran to its end.
    QPointer<BirthMonthListScreen> gone(s);
    delete s;
    QVERIFY(gone.isNull());
}

// "ju" leaves Baker and Wren; the scripted answer sends the print to a PDF file, read back as
// words with their boxes.
void TestCustomerLookups::birthMonthListPrinted() {
    auto* s = qobject_cast<BirthMonthListScreen*>(registry().show(BirthMonthListScreen::kCustomersName));
    s->Combo10->setEditText(QStringLiteral("ju"));
    const QString pdf = homeFile(QStringLiteral("birthdays.pdf"));
    prompts().answerPrint(PrintTarget::pdf(pdf));
    s->Command1->click();
    QList<PdfWord> words = pdfWords(pdf);
    // Read as printed: line by line, left to right.
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return qRound(a.box.top()) != qRound(b.box.top()) ? a.box.top() < b.box.top()
                                                          : a.box.left() < b.box.left();
    });
    QStringList printed;
    for (const PdfWord& word : words)
        printed << word.text;
    // The lines in the list's order, each field at its tab.
    QCOMPARE(printed, (QStringList{"Baker", "Bo", "Wren", "Ida", "4", "Birch", "Troy", "NY", "12180"}));
    // Baker and Bo share a top, Bo starts right of Baker's end, and Wren's line starts below
    // Baker's bottom. Baker's NULL address fields print nothing, so his line holds two words.
    QCOMPARE(words[0].box.top(), words[1].box.top());
    QVERIFY(words[1].box.left() > words[0].box.right());
    QVERIFY(words[2].box.top() > words[0].box.bottom());
    // One empty line comes first: Baker stands a line below the top of the printed area.
    const double lineHeight = words[2].box.top() - words[0].box.top();
    QVERIFY2(words[0].box.top() >= lineHeight, qPrintable(QString::number(words[0].box.top())));
    // A cancelled print dialog prints nothing.
    prompts().answerPrint(std::nullopt);
    s->Command1->click();
}

// The title carries the count of all customers, 3; the list stays empty until a letter or a search
// fills it.
void TestCustomerLookups::addressBook() {
    auto* s = qobject_cast<AddressBookScreen*>(registry().show(AddressBookScreen::kName));
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("General Customer Lookup - 3 Contacts"));
    QCOMPARE(s->lstContacts->count(), 0);
    // The letter buttons are not in alphabetical order: index 0 is C, 13 is M, 2 is B.
    QCOMPARE(s->tbttnAlphaNum[0]->text(), QStringLiteral("C"));
    QCOMPARE(s->tbttnAlphaNum[13]->text(), QStringLiteral("M"));
    s->tbttnAlphaNum[2]->click(); // B
    QCOMPARE(listLines(s->lstContacts), QStringList{"Baker"});
    s->lstContacts->setCurrentRow(0);
    // setCurrentRow does not emit itemClicked, so the click is emitted by hand to fill the
    // details.
    Q_EMIT s->lstContacts->itemClicked(s->lstContacts->item(0));
    QCOMPARE(s->txtCustomerID->text(), QStringLiteral("B1"));
    QCOMPARE(s->txtFirstName->text(), QStringLiteral("Bo"));
    QCOMPARE(s->txtPhone->text(), QStringLiteral("518-555-0101"));
    QCOMPARE(s->txtAddress->text(), QString());
    QVERIFY(s->txtPhone->isReadOnly());
    // A search: the details empty again, the phone found through its regrouped form.
    s->txtSearch->setText(QStringLiteral("5550102"));
    s->optPhone->setChecked(true);
    s->cmdSearch->click();
    QCOMPARE(s->txtCustomerID->text(), QString());
    // Only O'Brien's fax, 555-0102, holds these digits; his phone is NULL and Wren's is 555-0104.
    QCOMPARE(listLines(s->lstContacts), QStringList{"O'Brien"});
    QCOMPARE(s->listedIds(), QStringList{"O1"});
    // A last name with a quote, searched as typed; the search text is left selected afterwards.
    s->txtSearch->setText(QStringLiteral("O'B"));
    s->optLastName->setChecked(true);
    s->cmdSearch->click();
    QCOMPARE(listLines(s->lstContacts), QStringList{"O'Brien"});
    QCOMPARE(s->txtSearch->selectedText(), QStringLiteral("O'B"));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM Customers")).toInt(), 3);
}

// W lists Wren; each refused search shows its titled message and leaves that list alone.
void TestCustomerLookups::addressBookSearchNeedsTextAndField() {
    auto* s = qobject_cast<AddressBookScreen*>(registry().show(AddressBookScreen::kName));
    s->tbttnAlphaNum[23]->click(); // W
    // Empty search text is refused before the field choice is checked.
    s->cmdSearch->click();
    QCOMPARE(prompts().shown().last().title, QStringLiteral("No Search Data"));
    QCOMPARE(prompts().takeMessages(), QStringList{"You have to enter your search data."});
    s->txtSearch->setText(QStringLiteral("Wren"));
    // With text but no field option checked, the second refusal.
    s->cmdSearch->click();
    QCOMPARE(prompts().shown().last().title, QStringLiteral("No Search Field Selected"));
    QCOMPARE(prompts().takeMessages(), QStringList{"You have to choose the field to search on."});
    // Neither changed the list.
    QCOMPARE(listLines(s->lstContacts), QStringList{"Wren"});
}

// Opens on the first customer in last-name order, Baker, whose children the grid shows in ChildID
// order (Tess before Abe), not name order; column 2's header ends in a blank.
void TestCustomerLookups::lookupMovesAndChildren() {
    auto* s = qobject_cast<BookingLookupScreen*>(registry().show(BookingLookupScreen::kName));
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Lookup Clients and Children"));
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("Baker"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 1"));
    QCOMPARE(gridColumn(s->grdDataGrid->model(), 0), (QStringList{"Tess", "Abe"}));
    QCOMPARE(s->grdDataGrid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Employee "));
    // The boxes only show: a look-up never edits a customer.
    for (QLineEdit* box : s->txtFields)
        QVERIFY(box->isReadOnly());
    // Previous at the first record stays there, as Next at the last does below.
    s->frame().cmdPrevious->click();
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 1"));
    s->frame().cmdLast->click();
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("Wren"));
    QCOMPARE(gridColumn(s->grdDataGrid->model(), 0), QStringList{"Mia"});
    s->frame().cmdNext->click();
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 3"));
    s->frame().cmdPrevious->click();
    // Back from Wren to O'Brien, who has no children, so the grid empties; the database name is
    // unchanged after all the moves.
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("O'Brien"));
    QCOMPARE(gridColumn(s->grdDataGrid->model(), 0), QStringList());
    QCOMPARE(
        scalar(GetConnection(), QStringLiteral("SELECT CompanyName FROM Customers WHERE CustomerID = 'O1'")),
        QVariant(QStringLiteral("O'Brien")));
}

// Phone rows are matched by digits, so punctuation is ignored and "8555" from the middle of
// 5185550101 finds Baker, while % finds nobody.
void TestCustomerLookups::lookupFinds_data() {
    QTest::addColumn<bool>("byPhone");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found"); // empty: not found
    QTest::newRow("part of a last name") << false << "re"
                                         << "Wren";
    QTest::newRow("a quote") << false << "'Br"
                             << "O'Brien";
    QTest::newRow("phone") << true << "0104"
                           << "Wren";
    QTest::newRow("phone typed with other punctuation") << true << "(518) 555 0101"
                                                        << "Baker";
    QTest::newRow("phone digits from the middle") << true << "8555"
                                                  << "Baker";
    QTest::newRow("a last name nobody has") << false << "Zed"
                                            << "";
    QTest::newRow("a % is only a %") << true << "%"
                                     << "";
}

// Starts from O'Brien after Next, so a failed find can be seen to leave the record where it was.
void TestCustomerLookups::lookupFinds() {
    QFETCH(bool, byPhone);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    auto* s = qobject_cast<BookingLookupScreen*>(registry().show(BookingLookupScreen::kName));
    s->frame().cmdNext->click(); // from O'Brien
    // answerInput scripts what the input prompt returns; Command26 searches by phone, Command1 by
    // last name.
    prompts().answerInput(typed);
    (byPhone ? s->Command26 : s->Command1)->click();
    const ScriptedPrompts::Shown asked = prompts().shown().first();
    QCOMPARE(asked.kind, QStringLiteral("input"));
    QCOMPARE(asked.title, byPhone ? QStringLiteral("Find Customer By Phone Number")
                                  : QStringLiteral("Find Customer By LastName"));
    if (found.isEmpty()) {
        QCOMPARE(prompts().takeMessages(), QStringList{"No results found for \"" + typed + "\"."});
        QCOMPARE(prompts().shown().last().title, QStringLiteral("Lookup Clients and Children"));
        QCOMPARE(s->txtFields[0]->text(), QStringLiteral("O'Brien"));
    } else {
        QCOMPARE(s->txtFields[0]->text(), found);
    }
    // Cancel changes nothing.
    prompts().answerInput(std::nullopt);
    s->Command1->click();
}

// Text1 shows a placeholder until a customer is picked, then the chosen "LastName FirstName"; the
// combo lists all three in record order.
void TestCustomerLookups::lookupListAndKeys() {
    auto* s = qobject_cast<BookingLookupScreen*>(registry().show(BookingLookupScreen::kName));
    QCOMPARE(s->Text1->text(), QStringLiteral("Customer Lookup ->"));
    QCOMPARE(s->DataCombo1->count(), 3);
    QCOMPARE(s->DataCombo1->itemText(1), QStringLiteral("O'Brien Pat"));
    s->DataCombo1->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so it is emitted by hand; index 2 is Wren, record
    // 3.
    Q_EMIT s->DataCombo1->activated(2);
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("Wren"));
    QCOMPARE(s->Text1->text(), QStringLiteral("Wren Ida"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 3"));
    // Home, then Ctrl alone with Down jumps to the last; Ctrl and Shift with Down is a plain Down.
    QTest::keyClick(s, Qt::Key_Home);
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("Baker"));
    QTest::keyClick(s, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("O'Brien"));
    QTest::keyClick(s, Qt::Key_Home);
    QTest::keyClick(s, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("Wren"));
    QCOMPARE(s->Text1->text(), QStringLiteral("Wren Ida"));
    // Escape closes the screen; QTRY_VERIFY polls because the close may land after later events.
    QTest::keyClick(s, Qt::Key_Escape);
    QTRY_VERIFY(!registry().isOpen(BookingLookupScreen::kName));
}

BRAIDMERE_TEST(TestCustomerLookups)
#include "TestCustomerLookups.moc"
