// The book's staff list and its employee browser: names stored as typed and never blank, deleting a staff
// member keeps their appointments, the same names bring them back in any case, and the browser fills only
// a new row.
#include "appointments/ApptTesting.h"
#include "appointments/BookModel.h"
#include "appointments/tools/screens/EmployeeBrowserScreen.h"
#include "appointments/tools/screens/StaffListScreen.h"
#include "record/screens/RecordFrame.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The refusal expected whenever a first or last name is empty or only spaces, on Update or on a
// move away from the row.
const QString kNameBlank = QStringLiteral(
    "You cannot leave the first name or last name blank, or your appointment book will malfunction.");
// The confirmation asked once per Delete click, whether it is answered Yes or No.
const QString kDeleteQuestion =
    QStringLiteral("Are you sure you want to delete this employee from the appointment book. Their records "
                   "will still be in the database and you can re-enter them and all their appointments will "
                   "appear again.");

// Returns the staff table as "first|last" in Index order. ifnull turns a NULL into an empty side,
// so a row with no first name reads "|Adams".
QStringList staff() {
    return column(GetConnection(),
                  QStringLiteral("SELECT ifnull(FirstName, '') || '|' || ifnull(LastName, '') "
                                 "FROM tbl_Personnel ORDER BY \"Index\""));
}

// Adds a row to the Employees table that the browser searches, with fixed pay rate and dependents;
// the ID is text such as "E07".
void addEmployee(const QString& id, const QString& first, const QString& last) {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Employees (EmployeeID1, FirstName, LastName, PayRate, Dependents) "
                          "VALUES (?, ?, ?, 100000, 2)"),
           {id, first, last});
}

} // namespace

// Tests the staff list screen, its record frame's add, update, delete and moves, and the employee
// browser it opens for filling a new row.
class TestStaffList : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void addChecksTheNames_data();
    void addChecksTheNames();
    void aBlankRowHoldsTheMovesButCanBeDeleted();
    void theEndsBeep();
    void deletingKeepsTheAppointmentsAndTheNamesBringThemBack();
    void browserFindsAndFillsTheNewRow_data();
    void browserFindsAndFillsTheNewRow();
    void browserNeverRenamesTheShownStaffMember();

private:
    void setUp() override {
        // Only a fresh database is made here; each test adds the staff and employees it needs.
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    StaffListScreen* open() {
        auto* screen = new StaffListScreen;
        screen->setAttribute(Qt::WA_DeleteOnClose);
        // load() fills the screen before it is returned, so the first record is already shown.
        screen->load();
        return screen;
    }
};

void TestStaffList::addChecksTheNames_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("stored"); // "first|last"; empty: refused with the blank-name message

    QTest::newRow("both names") << "Ann"
                                << "Lee"
                                << "Ann|Lee";
    QTest::newRow("as typed, apostrophe and all") << "Mary Jo"
                                                  << "O'Neil-Smith"
                                                  << "Mary Jo|O'Neil-Smith";
    QTest::newRow("no first name") << ""
                                   << "Lee"
                                   << "";
    QTest::newRow("no last name") << "Ann"
                                  << ""
                                  << "";
    // Spaces alone count as blank, just like an empty box.
    QTest::newRow("spaces only are blank") << "   "
                                           << "Lee"
                                           << "";
}

void TestStaffList::addChecksTheNames() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, stored);
    // Zoe Zimmer is already present, so a stored name must appear as a second row and a refused
    // one leaves her alone.
    addStaff(QStringLiteral("Zoe"), QStringLiteral("Zimmer"));
    StaffListScreen* s = open();
    s->frame().cmdAdd->click();
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Add record"));
    s->txtFields[0]->setText(first);
    s->txtFields[1]->setText(last);
    s->frame().cmdUpdate->click();
    // A refused name keeps the frame adding and leaves the table unchanged. Cancel ends the add
    // before close().
    if (stored.isEmpty()) {
        QCOMPARE(prompts().takeMessages(), QStringList{kNameBlank});
        QVERIFY(s->frame().session().isAdding());
        QCOMPARE(staff(), QStringList{QStringLiteral("Zoe|Zimmer")});
        s->frame().cmdCancel->click();
    } else {
        QCOMPARE(prompts().takeMessages(), QStringList());
        QVERIFY(s->frame().session().isBrowsing());
        QCOMPARE(staff(), (QStringList{QStringLiteral("Zoe|Zimmer"), stored}));
    }
    s->close();
}

void TestStaffList::aBlankRowHoldsTheMovesButCanBeDeleted() {
    // The empty first name sorts this row first by last name, so the screen opens on it.
    addStaff(QStringLiteral(""), QStringLiteral("Adams")); // stored by other means
    addStaff(QStringLiteral("Bea"), QStringLiteral("Brown"));
    StaffListScreen* s = open();
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Adams"));
    // Both Next and the Down key are refused with the blank-name message, and the screen stays on
    // Adams.
    s->frame().cmdNext->click();
    QTest::keyClick(s->txtFields[1], Qt::Key_Down);
    QCOMPARE(prompts().takeMessages(), (QStringList{kNameBlank, kNameBlank}));
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Adams"));

    // No is no; Yes deletes the row without asking for names.
    prompts().answer(PromptButton::No);
    s->frame().cmdDelete->click();
    // Answering No leaves both rows in place.
    QCOMPARE(staff().size(), 2);
    prompts().answer(PromptButton::Yes);
    s->frame().cmdDelete->click();
    QCOMPARE(prompts().takeMessages(), (QStringList{kDeleteQuestion, kDeleteQuestion}));
    QCOMPARE(staff(), QStringList{QStringLiteral("Bea|Brown")});
    // After the delete, the screen shows the row that remains.
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Brown"));
    s->close();
}

void TestStaffList::theEndsBeep() {
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    addStaff(QStringLiteral("Bea"), QStringLiteral("Brown"));
    StaffListScreen* s = open();
    // Counts the session's beeped signal, which is emitted at each end of the records.
    QSignalSpy beeps(&s->frame().session(), &RecordSession::beeped);
    // The screen opens on the first row by last name, Brown before Lee.
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Brown")); // by last name
    s->frame().cmdPrevious->click();
    // Previous on the first record beeps.
    QCOMPARE(beeps.count(), 1);
    s->frame().cmdLast->click();
    // Last and then Next beeps at the other end and stays on Lee, record 2 of 2.
    s->frame().cmdNext->click();
    QCOMPARE(beeps.count(), 2);
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("Lee"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 2"));
    s->close();
}

void TestStaffList::deletingKeepsTheAppointmentsAndTheNamesBringThemBack() {
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    addTask(QStringLiteral("Cut"), 30);
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:00 AM"),
                                     QStringLiteral("Cy Doe"), QStringLiteral("Cut"), 30);
    StaffListScreen* s = open();
    prompts().answer(PromptButton::Yes);
    s->frame().cmdDelete->click();
    // The staff row is gone while its appointment stays in the table.
    QCOMPARE(staff(), QStringList());
    QCOMPARE(appointmentCount(), 1);
    // BookModel reads the database on its own, apart from the screen. One column per staff member
    // gives 0 columns once Ann Lee is deleted.
    BookModel book;
    QVERIFY(book.fillDay(kDay).ok());
    QCOMPARE(book.columnCount(), 0);

    // Typed again in other capitals, the column comes back with its appointment.
    s->frame().cmdAdd->click();
    s->txtFields[0]->setText(QStringLiteral("ANN"));
    s->txtFields[1]->setText(QStringLiteral("lee"));
    s->frame().cmdUpdate->click();
    // The only message is the earlier delete question; re-adding the names in other capitals
    // raises none.
    QCOMPARE(prompts().takeMessages(), QStringList{kDeleteQuestion});
    QVERIFY(book.fillDay(kDay).ok());
    QCOMPARE(book.columnCount(), 1);
    QCOMPARE(book.appointmentAt(9, 0), id); // 9:00 am is the ninth row
    s->close();
}

void TestStaffList::browserFindsAndFillsTheNewRow_data() {
    QTest::addColumn<QString>("find"); // "bttnFind" by last name, "Command3" by ID
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // the staff row after Enter and Update

    // Both Marsh and Parker contain "ar", and Carla Marsh is the one found and stored.
    QTest::newRow("a fragment inside a last name, the first in order") << "bttnFind"
                                                                       << "AR"
                                                                       << ""
                                                                       << "Carla|Marsh";
    // "07" is found inside the ID E07, giving Dee Parker.
    QTest::newRow("by ID, inside the text") << "Command3"
                                            << "07"
                                            << ""
                                            << "Dee|Parker";
    // After a failed find the browser stays on its first employee, so Al Brook is the one stored.
    QTest::newRow("no such name: stays on the first") << "bttnFind"
                                                      << "zz"
                                                      << "Could not find the Employee Name. zz"
                                                      << "Al|Brook";
    QTest::newRow("no such ID") << "Command3"
                                << "99"
                                << "Could not find the Employee by ID. 99"
                                << "Al|Brook";
    // An empty answer raises no message and moves nothing.
    QTest::newRow("an empty answer changes nothing") << "bttnFind"
                                                     << ""
                                                     << ""
                                                     << "Al|Brook";
}

void TestStaffList::browserFindsAndFillsTheNewRow() {
    QFETCH(QString, find);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    addEmployee(QStringLiteral("E01"), QStringLiteral("Al"), QStringLiteral("Brook"));
    addEmployee(QStringLiteral("E02"), QStringLiteral("Carla"), QStringLiteral("Marsh"));
    addEmployee(QStringLiteral("E07"), QStringLiteral("Dee"), QStringLiteral("Parker"));
    StaffListScreen* s = open();
    // Command1 opens the browser and puts the frame into adding, and the browser shows its first
    // employee, Brook.
    s->Command1->click();
    EmployeeBrowserScreen* browser = s->browser();
    QVERIFY(browser);
    QVERIFY(s->frame().session().isAdding());
    QCOMPARE(browser->Txtfields.value(1)->text(), QStringLiteral("Brook"));
    // Pay rate and dependents are shown, never edited here.
    QVERIFY(browser->Txtfields.value(12)->isReadOnly());
    QVERIFY(browser->Txtfields.value(19)->isReadOnly());

    prompts().answerInput(typed);
    // The find button is looked up by the object name given in the data row.
    browser->findChild<QAbstractButton*>(find)->click();
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    // The browser's Command1 copies the shown employee into the new row, and Update stores it.
    browser->Command1->click();
    s->frame().cmdUpdate->click();
    QCOMPARE(staff(), QStringList{stored});
    s->close();
}

void TestStaffList::browserNeverRenamesTheShownStaffMember() {
    addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
    addEmployee(QStringLiteral("E01"), QStringLiteral("Al"), QStringLiteral("Brook"));
    StaffListScreen* s = open();
    s->Command1->click();
    // The browser stays open after Cancel, while the frame goes back to browsing Ann Lee.
    s->frame().cmdCancel->click(); // back to browsing Ann Lee, the browser still open
    QVERIFY(s->frame().session().isBrowsing());
    // Picking the browser's first entry shows Brook.
    Q_EMIT s->browser()->DataCombo1->activated(0);
    QCOMPARE(s->browser()->Text1->text(), QStringLiteral("Brook"));
    s->browser()->Command1->click();
    s->frame().cmdUpdate->click();
    // Ann Lee's row is left as it was, and Al Brook is stored as a second row.
    QCOMPARE(staff(), (QStringList{QStringLiteral("Ann|Lee"), QStringLiteral("Al|Brook")}));
    s->close();
}

BRAIDMERE_TEST(TestStaffList)
#include "TestStaffList.moc"
