// The employee picker over a real database file: "Enter" beginning the time clock's new period, the window
// opening above the time clock with the focus, the pick list, the find by last name, and its record commands
// held to the Employees right and the employee rules.
#include "core/AppContext.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "staff/TimeClockTesting.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The refusal that each record command gives a user without the right; recordCommandsNeedTheRight
// expects exactly this one message.
const QString kRestricted = QStringLiteral("You are in a Restricted Area. Contact Administrator");

// Reads the table directly, so a refused or kept delete can be told apart from one that went
// through.
qint64 employeeCount() {
    return scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM Employees")).toLongLong();
}

} // namespace

// Works on the picker that the time clock opens, so every test drives the clock as well.
class TestEmployeePicker : public TimeClockCase {
    Q_OBJECT
private Q_SLOTS:
    void enterStartsThePeriod();
    void enterWithNoEmployees();
    void pickList();
    void findByLastName_data();
    void findByLastName();
    void recordCommandsNeedTheRight_data();
    void recordCommandsNeedTheRight();
    void updateFollowsTheEmployeeChecks();
    void deleteFollowsTheEmployeeRules();
    void cancelReturnsToTheKeptRow();
    void windowHasNoMinimiseOrMaximise();
    void opensAboveTheTimeClock();

private:
    void setUp() override { startStaff(); }
    // IDs 2, 5 and 9: the picker opens on 2, and Next steps to 5 and then to 9; Baker has blanks
    // on both sides of the name and O'Neil an apostrophe.
    static void addStaff() {
        addEmployee(2, QStringLiteral("Adams"), QStringLiteral("111-11-1111"));
        addEmployee(5, QStringLiteral("  Baker "), QStringLiteral("222-22-2222"));
        addEmployee(9, QStringLiteral("O'Neil"), QStringLiteral("333-33-3333"));
    }
    // The picker as the time clock's Add opens it.
    EmployeePickerScreen* openPicker() {
        TimeClockScreen* clock = openTimeClock();
        // Command1 on the clock is its Add, which opens the picker; picker() then fetches that
        // picker.
        clock->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        return picker();
    }
};

void TestEmployeePicker::enterStartsThePeriod() {
    addStaff();
    EmployeePickerScreen* screen = openPicker();
    QCOMPARE(screen->windowTitle(), QStringLiteral("Employees"));
    // The picker opens on Adams, ID 2.
    QCOMPARE(screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(5)"))->text(), QStringLiteral("2"));
    screen->frame().cmdNext->click();
    screen->frame().cmdNext->click();
    // Enter on O'Neil, ID 9, after two Nexts; it closes the picker and hands the employee to the
    // clock's new record.
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    TimeClockScreen* clock = openTimeClock();
    QVERIFY(!registry().isOpen(screens::Form3));
    // The clock is left adding, with the chosen ID and name filled in and Save enabled.
    QVERIFY(clock->session().isAdding());
    QCOMPARE(clock->box(19)->text(), QStringLiteral("9"));
    QCOMPARE(clock->box(20)->text(), QStringLiteral("O'Neil"));
    QCOMPARE(clock->frame().lblStatus->text(), QStringLiteral("Add record"));
    QVERIFY(clock->frame().cmdUpdate->isEnabled());
}

void TestEmployeePicker::enterWithNoEmployees() {
    EmployeePickerScreen* screen = openPicker();
    // Enter with no rows still starts the clock's add, with both employee boxes empty.
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    TimeClockScreen* clock = openTimeClock();
    QVERIFY(clock->session().isAdding());
    QCOMPARE(clock->box(19)->text(), QString());
    QCOMPARE(clock->box(20)->text(), QString());
    // Save then says so, and stays off until Cancel.
    clock->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{" You must now click cancel, since you did not choose to enter an employee."});
    QVERIFY(!clock->frame().cmdUpdate->isEnabled());
}

void TestEmployeePicker::pickList() {
    addStaff();
    EmployeePickerScreen* screen = openPicker();
    // All three employees are listed.
    QCOMPARE(screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->count(), 3);
    const int baker =
        screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->findText(QStringLiteral("  Baker "));
    QVERIFY(baker >= 0);
    screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->setCurrentIndex(baker);
    // Emitted by hand because setCurrentIndex does not raise activated.
    Q_EMIT screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->activated(baker);
    QCOMPARE(screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(5)"))->text(), QStringLiteral("5"));
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("Baker"));
}

void TestEmployeePicker::findByLastName_data() {
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("anywhere in the name") << std::optional<QString>("ake") << "5" << QStringList();
    // Case does not matter: 'n finds O'Neil.
    QTest::newRow("an apostrophe") << std::optional<QString>("'n") << "9" << QStringList();
    // "a" finds Adams first even though Baker is current, so the search starts from the top.
    QTest::newRow("the first match") << std::optional<QString>("a") << "2" << QStringList();
    // A miss, an empty answer and a cancel all leave the record on ID 5; only the miss raises a
    // message, which names what was typed.
    QTest::newRow("no such name") << std::optional<QString>("Zed") << "5"
                                  << QStringList{"Could not find the Employee Name. Zed"};
    QTest::newRow("empty answer") << std::optional<QString>("") << "5" << QStringList();
    QTest::newRow("cancelled") << std::optional<QString>() << "5" << QStringList();
}

void TestEmployeePicker::findByLastName() {
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);
    addStaff();
    EmployeePickerScreen* screen = openPicker();
    // One Next moves to Baker, ID 5, so a search that finds nothing can be seen to stay put.
    screen->frame().cmdNext->click();
    prompts().answerInput(typed);
    screen->findChild<QToolButton*>(QStringLiteral("bttnFind"))->click();
    QCOMPARE(prompts().shown().first().kind, QStringLiteral("input"));
    QCOMPARE(prompts().shown().first().text, QStringLiteral("Enter an employee's Last Name"));
    QCOMPARE(prompts().takeMessages(), messages);
    QCOMPARE(screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(5)"))->text(), shown);
}

void TestEmployeePicker::recordCommandsNeedTheRight_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Add") << "cmdAdd";
    QTest::newRow("Update") << "cmdUpdate";
    QTest::newRow("Delete") << "cmdDelete";
}

void TestEmployeePicker::recordCommandsNeedTheRight() {
    QFETCH(QString, command);
    addStaff();
    logInWithAreas("8"); // the time clock alone
    EmployeePickerScreen* screen = openPicker();
    // Update needs an edit in progress first; the rename lets the check below show that nothing
    // was saved.
    if (command == QLatin1String("cmdUpdate")) {
        screen->frame().cmdEdit->click();
        screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(1)"))->setText(QStringLiteral("Addams"));
    }
    screen->findChild<QPushButton*>(command)->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kRestricted});
    QCOMPARE(employeeCount(), 3);
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT LastName FROM Employees WHERE EmployeeID = 2"))
                 .toString(),
             QStringLiteral("Adams"));
    // Add too was refused before add mode began.
    QVERIFY(!screen->session().isAdding());
}

void TestEmployeePicker::updateFollowsTheEmployeeChecks() {
    addStaff();
    // Areas 5 and 8 give the Employees right as well as the time clock.
    logInWithAreas("5:8");
    EmployeePickerScreen* screen = openPicker();
    // A new employee has none of the columns the checks need: the first check says so.
    screen->frame().cmdAdd->click();
    QVERIFY(screen->session().isAdding());
    screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(1)"))->setText(QStringLiteral("Cole"));
    screen->frame().cmdUpdate->click();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{" You cannot leave the dependents field blank. You must enter a value of at least 0."});
    QCOMPARE(employeeCount(), 3);
    // A rename of a whole employee passes them.
    screen->frame().cmdCancel->click();
    // Cancel returns to the row that was shown before Add, ID 2.
    QCOMPARE(screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(5)"))->text(), QStringLiteral("2"));
    screen->frame().cmdEdit->click();
    screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(1)"))->setText(QStringLiteral("Addams"));
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT LastName FROM Employees WHERE EmployeeID = 2"))
                 .toString(),
             QStringLiteral("Addams"));
    // The pick list is reloaded after the save.
    QVERIFY(screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->findText(QStringLiteral("Addams")) >=
            0);
}

void TestEmployeePicker::deleteFollowsTheEmployeeRules() {
    addStaff();
    // A schedule period for Adams, ID 2, is what the delete rule finds.
    addPeriod(1, 2, QStringLiteral("Adams"), QStringLiteral("2025-03-02"), QStringLiteral("2025-03-08"));
    logInWithAreas("5:8");
    EmployeePickerScreen* screen = openPicker();
    // Adams has a schedule: asked, then kept.
    prompts().answer(PromptButton::Yes);
    screen->frame().cmdDelete->click();
    // The confirmation is the second-to-last prompt and the refusal the last.
    QVERIFY(prompts()
                .shown()
                .at(prompts().shown().size() - 2)
                .text.startsWith(QStringLiteral("Delete the Current Record? \r")));
    QCOMPARE(prompts().shown().last().text,
             QStringLiteral(
                 "This employee cannot be deleted: schedules for this employee are on file and would be "
                 "left without their employee. To keep the employee from being scheduled and paid, "
                 "enter a Termination Date instead."));
    // Clears the messages so the checks on Baker start empty.
    prompts().takeMessages();
    QCOMPARE(employeeCount(), 3);
    // Baker has none: No keeps, Yes deletes.
    screen->frame().cmdNext->click();
    prompts().answer(PromptButton::No);
    screen->frame().cmdDelete->click();
    QCOMPARE(employeeCount(), 3);
    prompts().answer(PromptButton::Yes);
    screen->frame().cmdDelete->click();
    prompts().takeMessages();
    QCOMPARE(employeeCount(), 2);
    // The pick list shrinks along with the deleted row.
    QCOMPARE(screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->count(), 2);
}

void TestEmployeePicker::cancelReturnsToTheKeptRow() {
    addStaff();
    logInWithAreas("5:8");
    EmployeePickerScreen* screen = openPicker();
    // Next moves to Baker, ID 5, and then an Add is begun and cancelled.
    screen->frame().cmdNext->click();
    screen->frame().cmdAdd->click();
    screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(1)"))->setText(QStringLiteral("Dale"));
    screen->frame().cmdCancel->click();
    QVERIFY(!screen->session().isAdding());
    QCOMPARE(screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(5)"))->text(), QStringLiteral("5"));
    QCOMPARE(employeeCount(), 3);
    // Esc closes the picker while browsing.
    QTest::keyClick(screen, Qt::Key_Escape);
    QVERIFY(!registry().isOpen(screens::Form3));
}

void TestEmployeePicker::windowHasNoMinimiseOrMaximise() {
    EmployeePickerScreen* screen = openPicker();
    QVERIFY(screen->isWindow());
    QVERIFY(!(screen->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(screen->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(screen->windowFlags() & Qt::WindowCloseButtonHint);
    // Command2 closes the picker.
    screen->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QVERIFY(!registry().isOpen(screens::Form3));
}

void TestEmployeePicker::opensAboveTheTimeClock() {
    addStaff();
    // The main window is made active first, so the check below can see activation move to the
    // picker.
    m_host->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(m_host));
    // Runs twice to show that a closed picker is rebuilt rather than reused.
    for (int opening = 1; opening <= 2; ++opening) {
        EmployeePickerScreen* screen = openPicker();
        QVERIFY(screen->isWindow());
        QVERIFY(screen->isVisible());
        // Owned by the main window, whose work area holds the time clock, and kept above it.
        QCOMPARE(screen->parentWidget(), static_cast<QWidget*>(m_host));
        QVERIFY(screen->windowHandle());
        QCOMPARE(screen->windowHandle()->transientParent(), m_host->windowHandle());
        // A tool window stays above its transient parent, the main window.
        QCOMPARE(screen->windowType(), Qt::Tool);
        // The picker, not its opener, has the focus.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(screen));
        QVERIFY(screen->isAncestorOf(QApplication::focusWidget()));
        // Closed, it goes; the next Add makes a fresh one.
        QPointer<EmployeePickerScreen> closed(screen);
        screen->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QTRY_VERIFY(closed.isNull());
        // The clock's Cancel ends the record state its Add left behind, before the next pass
        // clicks Add again.
        registry().screenAs<TimeClockScreen>(screens::EmpSched)->frame().cmdCancel->click();
    }
}

BRAIDMERE_TEST(TestEmployeePicker)
#include "TestEmployeePicker.moc"
