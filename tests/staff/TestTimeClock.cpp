// The time clock over a real database file: Save's checks and what it stores, a new period begun through the
// picker and cancelled, one row of record buttons in every state, Cancel putting back the stored times,
// Delete, the find by number, the keys while adding, the calendar, coming back to the screen, the two
// printouts read back from PDF, and every box given the texts a front desk may type.
#include "core/AppContext.h"
#include "core/Dates.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "staff/TimeClockTesting.h"
#include "support/InputSweep.h"
#include "support/Pdf.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Picks a time from one of the screen's numbered lists as a click does. setCurrentIndex does not
// emit activated, so the signal is sent by hand to run the screen's handler. A missing list or
// entry fails the test and names the entry. In the cases below, list 1 fills box 3, list 2 box 4,
// list 3 box 6 and list 4 box 5.
void pickTime(TimeClockScreen* screen, int combo, const QString& entry) {
    auto* list = screen->findChild<QComboBox*>(QStringLiteral("Combo%1").arg(combo));
    QVERIFY(list);
    const int index = list->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

// Wraps one UTF-8 message in the list form that prompts().takeMessages() is compared against. The
// text is kept byte for byte, leading space included.
QStringList clockMessage(const char* text) {
    return {QString::fromUtf8(text)};
}

// The captions of the screen's buttons that show (the moves have pictures, no captions), sorted.
QStringList shownButtons(TimeClockScreen* screen) {
    QStringList captions;
    // Only buttons that would show with the screen and carry a caption are counted, so hidden
    // buttons and the picture-only moves drop out. Sorting makes the comparison independent of the
    // order of the children.
    for (QPushButton* button : screen->findChildren<QPushButton*>()) {
        if (button->isVisibleTo(screen) && !button->text().isEmpty())
            captions << button->text();
    }
    captions.sort();
    return captions;
}

// The texts of the fourteen time lists that are not empty.
QStringList timeListTexts(TimeClockScreen* screen) {
    QStringList texts;
    // Looks up lists 1 to 14 by name. If one is missing, a single marker text is returned, so the
    // comparison fails and names it instead of passing on an empty list.
    for (int combo = 1; combo <= 14; ++combo) {
        auto* list = screen->findChild<QComboBox*>(QStringLiteral("Combo%1").arg(combo));
        if (!list)
            return {QStringLiteral("no Combo%1").arg(combo)};
        // Each list that is not empty adds "ComboN=text". An empty result therefore means that no
        // list still holds a pick.
        if (!list->currentText().isEmpty())
            texts << list->objectName() + QLatin1Char('=') + list->currentText();
    }
    return texts;
}

// A time typed into a box as a person types it: the box has the focus and is still being edited.
void typeTime(RecordTextBox* box, const QString& text) {
    // Focus only reaches a widget in the active window, so the window is raised and waited for
    // before the box takes focus. Without this, isEditing stays false.
    box->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box->window()));
    box->setFocus(Qt::MouseFocusReason);
    QVERIFY(box->isEditing());
    // Selecting everything first makes the typed text replace what the box held, which the final
    // comparison relies on.
    box->editor()->selectAll();
    QTest::keyClicks(box->editor(), text);
    QCOMPARE(box->text(), text);
}

} // namespace

// Each case runs on TimeClockCase, which supplies the screen opener, the period helpers, the
// recorded prompts and the database connection.
class TestTimeClock : public TimeClockCase {
    Q_OBJECT
private Q_SLOTS:
    void saveChecks_data();
    void saveChecks();
    void savedPeriodStoresLabelsAndTotal();
    void openingStoresTheFirstTotal();
    void cancelAfterEnterReturns();
    void oneRowOfRecordButtons_data();
    void oneRowOfRecordButtons();
    void cancelPutsBackTheStoredTimes();
    void deleteMovesToFirst_data();
    void deleteMovesToFirst();
    void findByNumber_data();
    void findByNumber();
    void keysWaitWhileAdding();
    void editReadsTheRowAgain();
    void calendarLine_data();
    void calendarLine();
    void opensOnToday();
    void activationKeepsWhatWasTyped();
    void printsNineteenLines();
    void printsTheScreen();
    void helpMessages();
    void inputSweep_data();
    void inputSweep();
    void employeeNumberTakesDigitsOnly_data();
    void employeeNumberTakesDigitsOnly();
    void noPeriodToWorkOn_data();
    void noPeriodToWorkOn();

private:
    // Starts the staff data and adds employee 7, Ames, the employee that every period below is
    // filed under.
    void setUp() override {
        startStaff();
        addEmployee(7, QStringLiteral("Ames"), QStringLiteral("111-11-1111"));
    }
};

// Each row leaves one of employee, first day or last day unfit and names the single message Save
// must give. saveStaysOn is false only when there is no employee: that message asks for Cancel,
// and Save is expected to turn off.
void TestTimeClock::saveChecks_data() {
    QTest::addColumn<QString>("employee");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("saveStaysOn");
    QTest::newRow("no employee") << ""
                                 << "3/2/2025"
                                 << "3/8/2025"
                                 << clockMessage(
                                        " You must now click cancel, since you did not choose to enter an "
                                        "employee.")
                                 << false;
    QTest::newRow("no first day") << "7"
                                  << ""
                                  << "3/8/2025"
                                  << clockMessage("You must enter a Date for the Begin Schedule Period.")
                                  << true;
    QTest::newRow("no last day") << "7"
                                 << "3/2/2025"
                                 << "" << clockMessage("You must enter a Date for the End Schedule Period")
                                 << true;
    QTest::newRow("last day before the first")
        << "7"
        << "3/8/2025"
        << "3/2/2025"
        << clockMessage(
               "The Date Schedule End is before the Date Schedule Begin: the period must end on or after "
               "the day it begins.")
        << true;
}

void TestTimeClock::saveChecks() {
    QFETCH(QString, employee);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QStringList, messages);
    QFETCH(bool, saveStaysOn);
    // The one stored period keeps the table non-empty, so after Cancel the screen has period 1 to
    // come back to.
    addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-02"), QStringLiteral("2025-02-08"));
    TimeClockScreen* screen = openTimeClock();
    // An empty employee number also goes in with an empty name. The other rows use 7 and Ames.
    screen->startPeriod(employee, employee.isEmpty() ? QString() : QStringLiteral("Ames"));
    screen->box(1)->setText(begin);
    screen->box(2)->setText(end);
    screen->frame().cmdUpdate->click();
    // A refused Save gives exactly the row's message, stores no second period and stays in the
    // add.
    QCOMPARE(prompts().takeMessages(), messages);
    QCOMPARE(periodCount(), 1);
    QVERIFY(screen->session().isAdding());
    QCOMPARE(screen->frame().cmdUpdate->isEnabled(), saveStaysOn);
    // Cancel drops the new period and turns Save on again.
    screen->frame().cmdCancel->click();
    QVERIFY(!screen->session().isAdding());
    QVERIFY(screen->frame().cmdUpdate->isEnabled());
    // Box 50 shows the period number, so "1" means Cancel returned to the stored period.
    QCOMPARE(screen->box(50)->text(), QStringLiteral("1"));
}

// The totals traced: Sunday 9:00 AM to 2:30 PM is 5.5 hours, and Monday 10P to 2a crosses midnight
// for 4 hours, 9.5 in all. Moving Monday out to 3:00 AM makes Monday 5 hours and the total 10.5.
void TestTimeClock::savedPeriodStoresLabelsAndTotal() {
    addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-02"), QStringLiteral("2025-02-08"));
    TimeClockScreen* screen = openTimeClock();
    screen->startPeriod(7, QStringLiteral("Ames"));
    // Starting a period through startPeriod puts the status label into "Add record".
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Add record"));
    screen->box(1)->setText(QStringLiteral("3/2/2025"));
    screen->box(2)->setText(QStringLiteral("3/8/2025"));
    // The pick lands in box 3 as the list's own text, "9 Am". The form "9:00 AM" appears only once
    // Save has stored the row and it is shown again.
    pickTime(screen, 1, QStringLiteral("9 Am"));
    QCOMPARE(screen->box(3)->text(), QStringLiteral("9 Am"));
    pickTime(screen, 2, QStringLiteral("2:30 PM"));
    // Monday typed, crossing midnight.
    screen->box(5)->setText(QStringLiteral("10P"));
    screen->box(6)->setText(QStringLiteral("2a"));
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY(!screen->session().isAdding());
    QCOMPARE(periodCount(), 2);
    // Shown as saved and read back.
    QCOMPARE(screen->box(50)->text(), QStringLiteral("2"));
    QCOMPARE(screen->box(3)->text(), QStringLiteral("9:00 AM"));
    QCOMPARE(screen->box(4)->text(), QStringLiteral("2:30 PM"));
    QCOMPARE(screen->box(17)->shownText(), QStringLiteral("9.50"));
    // The stored columns hold the times in their saved form, the end date in year-month-day form,
    // and EmpSchedID1 the new period's number as text.
    QCOMPARE(periodValue(2, QStringLiteral("SundayTime")).toString(), QStringLiteral("9:00 AM"));
    QCOMPARE(periodValue(2, QStringLiteral("MondayTime")).toString(), QStringLiteral("10:00 PM"));
    QCOMPARE(periodValue(2, QStringLiteral("MondayTimeE")).toString(), QStringLiteral("2:00 AM"));
    QCOMPARE(periodValue(2, QStringLiteral("AllTotalHours")).toDouble(), 9.5);
    QCOMPARE(periodValue(2, QStringLiteral("EmpSchedID1")).toString(), QStringLiteral("2"));
    QCOMPARE(periodValue(2, QStringLiteral("DateScheduledEnd")).toString(), QStringLiteral("2025-03-08"));
    // Once the add is stored, Add (Command1) is on again.
    QVERIFY(screen->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    // A change to a saved period and Save: the total follows.
    screen->box(6)->setText(QStringLiteral("3:00 AM"));
    screen->frame().cmdUpdate->click();
    QCOMPARE(periodValue(2, QStringLiteral("AllTotalHours")).toDouble(), 10.5);
    QCOMPARE(screen->box(17)->shownText(), QStringLiteral("10.50"));
}

void TestTimeClock::openingStoresTheFirstTotal() {
    // Monday 9 to 5 over one week: 8 hours, where 3 were kept.
    addPeriod(4, 7, QStringLiteral("Ames"), QStringLiteral("2025-03-02"), QStringLiteral("2025-03-08"),
              QStringLiteral("9:00 AM"), QStringLiteral("5:00 PM"), 3.0);
    TimeClockScreen* screen = openTimeClock();
    QCOMPARE(screen->box(17)->shownText(), QStringLiteral("8.00"));
    QCOMPARE(periodValue(4, QStringLiteral("AllTotalHours")).toDouble(), 8.0);
    screen->close();
    // A time an older file kept that does not read: said, naming the day, and the total kept.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE EmpSchedule SET MondayTimeE = 'five', AllTotalHours = 3"));
    screen = openTimeClock();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{QStringLiteral("The total hours of schedule 4 were not worked out: Monday End: \"five\" "
                                   "is not a time of day. Type a time such as 9:00 AM, or 4P for 4:00 PM.")});
    // When the total cannot be worked out, the kept 3 stays shown rather than a partial sum.
    QCOMPARE(screen->box(17)->shownText(), QStringLiteral("3.00"));
}

void TestTimeClock::cancelAfterEnterReturns() {
    // Three periods put Next on the middle one. Period 2, with Monday 10:00 AM to 6:00 PM, is the
    // period Cancel must come back to.
    addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-02"), QStringLiteral("2025-02-08"));
    addPeriod(2, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-09"), QStringLiteral("2025-02-15"),
              QStringLiteral("10:00 AM"), QStringLiteral("6:00 PM"));
    addPeriod(3, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-16"), QStringLiteral("2025-02-22"));
    TimeClockScreen* screen = openTimeClock();
    screen->frame().cmdNext->click();
    // Add (Command1) opens the employee picker, Form3. While the picker is open, Add, Edit,
    // Delete, Close and Save on the screen are all off.
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(registry().isOpen(screens::Form3));
    for (QPushButton* off : {screen->findChild<QPushButton*>(QStringLiteral("Command1")),
                             screen->findChild<QPushButton*>(QStringLiteral("Command2")),
                             screen->frame().cmdDelete, screen->frame().cmdClose, screen->frame().cmdUpdate})
        QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
    // The picker's Enter closes it and begins the new period with the picked employee, 7 and Ames,
    // in boxes 19 and 20.
    picker()->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); // Enter
    QVERIFY(!registry().isOpen(screens::Form3));
    QVERIFY(screen->session().isAdding());
    QCOMPARE(screen->box(19)->text(), QStringLiteral("7"));
    QCOMPARE(screen->box(20)->text(), QStringLiteral("Ames"));
    QVERIFY(screen->frame().cmdUpdate->isEnabled());
    // Add stays off during the add, so a second add cannot begin over the first.
    QVERIFY(!screen->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    // The navigation stays on while adding.
    QVERIFY(screen->frame().cmdNext->isEnabled());
    // Cancel drops the new period with the times typed and picked into it, and shows the period shown
    // before the add as stored.
    pickTime(screen, 4, QStringLiteral("7 Am"));
    QCOMPARE(screen->box(5)->text(), QStringLiteral("7 Am"));
    pickTime(screen, 3, QStringLiteral("2:30 PM"));
    typeTime(screen->box(3), QStringLiteral("8A"));
    screen->frame().cmdCancel->click();
    // After Cancel, the screen shows period 2's stored Monday times, an empty Sunday in box, no
    // list holding a pick, still three periods on file, and the status back to "Record: 2".
    QCOMPARE(screen->box(50)->text(), QStringLiteral("2"));
    QCOMPARE(screen->box(3)->text(), QString());
    QCOMPARE(screen->box(5)->text(), QStringLiteral("10:00 AM"));
    QCOMPARE(screen->box(6)->text(), QStringLiteral("6:00 PM"));
    QCOMPARE(timeListTexts(screen), QStringList());
    QCOMPARE(periodCount(), 3);
    QVERIFY(screen->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Record: 2"));
}

// Each row names the button that ends the add, by object name. The Save and move rows need valid
// dates, which the test types before pressing.
void TestTimeClock::oneRowOfRecordButtons_data() {
    // How the new period ends: each goes back to browsing, where the frame shows its own buttons again.
    QTest::addColumn<QString>("ending");
    QTest::newRow("Cancel") << "cmdCancel";
    QTest::newRow("Save") << "cmdUpdate";
    QTest::newRow("a move stores it") << "cmdFirst";
}

// The frame's record buttons and the screen's Add, Edit, Report and Full Schedules must make one
// row of eight captions at every stage. The stages are browsing, picker open, adding, after the
// add ends, and through a second add. A button shown twice would appear as a ninth caption.
void TestTimeClock::oneRowOfRecordButtons() {
    QFETCH(QString, ending);
    addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-02"), QStringLiteral("2025-02-08"));
    TimeClockScreen* screen = openTimeClock();
    QStringList row{QStringLiteral("&Add"),    QStringLiteral("Edit"),          QStringLiteral("&Save"),
                    QStringLiteral("&Cancel"), QStringLiteral("&Delete"),       QStringLiteral("C&lose"),
                    QStringLiteral("Report"),  QStringLiteral("Full Schedules")};
    // Sorted so it compares with shownButtons, which sorts too.
    row.sort();
    QCOMPARE(shownButtons(screen), row);
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(shownButtons(screen), row);
    picker()->findChild<QPushButton*>(QStringLiteral("Command1"))->click(); // Enter
    QVERIFY(screen->session().isAdding());
    QCOMPARE(shownButtons(screen), row);
    screen->box(1)->setText(QStringLiteral("3/2/2025"));
    screen->box(2)->setText(QStringLiteral("3/8/2025"));
    screen->findChild<QPushButton*>(ending)->click();
    // None of Cancel, Save or a move may give a message once both dates are filled.
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY(!screen->session().isAdding());
    QCOMPARE(shownButtons(screen), row);
    // And again on the next add.
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    picker()->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(shownButtons(screen), row);
    screen->frame().cmdCancel->click();
    QCOMPARE(shownButtons(screen), row);
}

// Period 1 is stored with Monday 9:00 AM to 5:00 PM, as the table checks after Cancel confirm.
// Period 2 has 10:00 AM to 6:00 PM, for the move at the end.
void TestTimeClock::cancelPutsBackTheStoredTimes() {
    addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-02"), QStringLiteral("2025-02-08"));
    addPeriod(2, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-09"), QStringLiteral("2025-02-15"),
              QStringLiteral("10:00 AM"), QStringLiteral("6:00 PM"));
    TimeClockScreen* screen = openTimeClock();
    // New times for the period shown: Monday in typed (the box being edited again at Cancel), Monday out
    // picked from its list, and a Sunday in typed into its list's own text, which changes nothing else.
    typeTime(screen->box(5), QStringLiteral("11A"));
    pickTime(screen, 3, QStringLiteral("7 Pm"));
    QCOMPARE(screen->box(6)->text(), QStringLiteral("7 Pm"));
    // Text typed into the Sunday list's own edit stays in the list. Box 3 is not filled from it.
    auto* sundayList = screen->findChild<QComboBox*>(QStringLiteral("Combo1"));
    sundayList->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(sundayList, QStringLiteral("4P"));
    QCOMPARE(sundayList->currentText(), QStringLiteral("4P"));
    QCOMPARE(screen->box(3)->text(), QString());
    // Focus goes back into box 5, so Cancel meets a box that is still being edited. Its editor
    // must then show the stored 9:00 AM, not the typed 11A.
    screen->box(5)->setFocus(Qt::MouseFocusReason);
    QVERIFY(screen->box(5)->isEditing());
    // The typed and picked times count as changes. Cancel must drop them, not store them.
    QVERIFY(screen->session().hasChanges());

    screen->frame().cmdCancel->click();
    QCOMPARE(screen->box(50)->text(), QStringLiteral("1"));
    QVERIFY(!screen->session().hasChanges());
    QCOMPARE(screen->box(5)->text(), QStringLiteral("9:00 AM"));
    QCOMPARE(screen->box(5)->editor()->text(), QStringLiteral("9:00 AM"));
    QCOMPARE(screen->box(6)->text(), QStringLiteral("5:00 PM"));
    QCOMPARE(screen->box(3)->text(), QString());
    QCOMPARE(timeListTexts(screen), QStringList());
    QCOMPARE(periodValue(1, QStringLiteral("MondayTime")).toString(), QStringLiteral("9:00 AM"));
    QCOMPARE(periodValue(1, QStringLiteral("MondayTimeE")).toString(), QStringLiteral("5:00 PM"));
    // A pick made on one period is not shown beside the next one's times either.
    pickTime(screen, 4, QStringLiteral("8 Am"));
    // The move to period 2 must leave behind the pick made on period 1, so list 4 is empty again.
    screen->frame().cmdNext->click();
    QCOMPARE(screen->box(50)->text(), QStringLiteral("2"));
    QCOMPARE(screen->box(5)->text(), QStringLiteral("10:00 AM"));
    QCOMPARE(timeListTexts(screen), QStringList());
}

// Delete runs on the last of three periods. With either answer the screen ends on the first
// period. Only Yes removes period 3.
void TestTimeClock::deleteMovesToFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("answered No") << false << QStringList{"1", "2", "3"};
    QTest::newRow("answered Yes") << true << QStringList{"1", "2"};
}

void TestTimeClock::deleteMovesToFirst() {
    QFETCH(bool, yes);
    QFETCH(QStringList, left);
    for (int id = 1; id <= 3; ++id)
        addPeriod(id, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-02"), QStringLiteral("2025-02-08"));
    TimeClockScreen* screen = openTimeClock();
    screen->frame().cmdLast->click();
    // The answer is queued before the click, because the question is asked during it.
    prompts().answer(yes ? PromptButton::Yes : PromptButton::No);
    screen->frame().cmdDelete->click();
    // The question is checked for its text, title and icon as the last prompt shown.
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Delete the Current Record"));
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Delete Record"));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Question);
    prompts().takeMessages();
    // The ids are read back as texts, in order, to compare with the row's list.
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT EmpSchedID FROM EmpSchedule ORDER BY 1")), left);
    QCOMPARE(screen->box(50)->text(), QStringLiteral("1"));
}

// With periods 5, 10 and 21 and the screen opening on 5, "1" must find 10 rather than 21, and "2"
// finds 21. A number not found leaves the screen on 5 and says so, with the typed text after the
// message.
void TestTimeClock::findByNumber_data() {
    // std::optional keeps a cancelled dialog (no value) apart from an empty answer. Both leave the
    // screen where it was and say nothing.
    QTest::addColumn<std::optional<QString>>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("1 finds 10 before 21") << std::optional<QString>("1") << "10" << QStringList();
    QTest::newRow("2 finds 21") << std::optional<QString>("2") << "21" << QStringList();
    QTest::newRow("not there") << std::optional<QString>("7") << "5"
                               << QStringList{"Could not find the Schedule by this  Number. 7"};
    QTest::newRow("empty answer") << std::optional<QString>("") << "5" << QStringList();
    QTest::newRow("cancelled") << std::optional<QString>() << "5" << QStringList();
    // Every character stands for itself.
    QTest::newRow("a pattern character") << std::optional<QString>("%") << "5"
                                         << QStringList{"Could not find the Schedule by this  Number. %"};
}

void TestTimeClock::findByNumber() {
    QFETCH(std::optional<QString>, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);
    for (int id : {5, 10, 21})
        addPeriod(id, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-02"), QStringLiteral("2025-02-08"));
    // A copy an older file left empty does not hide the period.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE EmpSchedule SET EmpSchedID1 = NULL"));
    TimeClockScreen* screen = openTimeClock();
    // The answer is queued before Find (Command7) is pressed, since the input box is shown during
    // the click.
    prompts().answerInput(typed);
    screen->findChild<QToolButton*>(QStringLiteral("Command7"))->click();
    // The first prompt must be the input question. Any not-found message comes after it.
    QCOMPARE(prompts().shown().first().kind, QStringLiteral("input"));
    QCOMPARE(prompts().shown().first().text, QStringLiteral("Enter a Employee schedule ID # Number"));
    QCOMPARE(prompts().takeMessages(), messages);
    QCOMPARE(screen->box(50)->text(), shown);
}

// With a period begun, Down, End and Escape go to the screen. None of them may move, close the
// screen (EmpSched stays open) or drop the new period.
void TestTimeClock::keysWaitWhileAdding() {
    addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-02"), QStringLiteral("2025-02-08"));
    addPeriod(2, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-09"), QStringLiteral("2025-02-15"));
    TimeClockScreen* screen = openTimeClock();
    screen->startPeriod(7, QStringLiteral("Ames"));
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Escape})
        QTest::keyClick(screen, key);
    QVERIFY(registry().isOpen(screens::EmpSched));
    QVERIFY(screen->session().isAdding());
    QCOMPARE(periodCount(), 2);
    // A move off the new period stores it as Save does: refused first, then stored with its total.
    screen->frame().cmdFirst->click();
    QCOMPARE(prompts().takeMessages(), clockMessage("You must enter a Date for the Begin Schedule Period."));
    QVERIFY(screen->session().isAdding());
    screen->box(1)->setText(QStringLiteral("3/2/2025"));
    screen->box(2)->setText(QStringLiteral("3/8/2025"));
    // With both dates filled, the move stores period 3. Since no times were typed, its total is 0,
    // and the move still goes on to the first period.
    screen->frame().cmdFirst->click();
    QVERIFY(!screen->session().isAdding());
    QCOMPARE(periodCount(), 3);
    QCOMPARE(periodValue(3, QStringLiteral("AllTotalHours")).toDouble(), 0.0);
    QCOMPARE(screen->box(50)->text(), QStringLiteral("1"));
    // Browsing, the keys move.
    QTest::keyClick(screen, Qt::Key_End);
    QCOMPARE(screen->box(50)->text(), QStringLiteral("3"));
}

// Edit (Command2) reads the shown row again from the table, which picks up a change made
// elsewhere. A change typed on the screen first goes through Save's checks, and a refused change
// stores nothing.
void TestTimeClock::editReadsTheRowAgain() {
    addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-02"), QStringLiteral("2025-02-08"));
    TimeClockScreen* screen = openTimeClock();
    // Another desk renames the employee's period.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE EmpSchedule SET LastName = 'Ames-Cole'"));
    // Until Edit, the screen keeps the name it read on opening.
    QCOMPARE(screen->box(20)->text(), QStringLiteral("Ames"));
    screen->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(screen->box(20)->text(), QStringLiteral("Ames-Cole"));
    // A change typed is stored first, through Save's checks.
    screen->box(2)->setText(QString());
    screen->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(prompts().takeMessages(), clockMessage("You must enter a Date for the End Schedule Period"));
    // The end date emptied on screen is refused, so the table keeps 2025-02-08.
    QCOMPARE(periodValue(1, QStringLiteral("DateScheduledEnd")).toString(), QStringLiteral("2025-02-08"));
}

// Quarters follow the months. The week numbers fit weeks that start on Sunday, counted from the
// week holding January 1. So 31 December 2025 falls in week 53, and 10 March, the Monday after the
// week starting 9 March, in week 11.
void TestTimeClock::calendarLine_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("line");
    QTest::newRow("New Year's Day") << QDate(2025, 1, 1) << "First Quarter of 2025  Week 1";
    QTest::newRow("March") << QDate(2025, 3, 10) << "First Quarter of 2025  Week 11";
    QTest::newRow("May") << QDate(2025, 5, 14) << "Second Quarter of 2025  Week 20";
    QTest::newRow("September") << QDate(2025, 9, 30) << "Third Quarter of 2025  Week 40";
    QTest::newRow("December") << QDate(2025, 12, 31) << "Fourth Quarter of 2025  Week 53";
}

void TestTimeClock::calendarLine() {
    QFETCH(QDate, day);
    QFETCH(QString, line);
    TimeClockScreen* screen = openTimeClock();
    // setSelectedDate does not emit clicked, so the click is sent by hand to run the handler that
    // writes Label7.
    screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))->setSelectedDate(day);
    Q_EMIT screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))->clicked(day);
    QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("Label7"))->text(), line);
}

// Today is taken from the app's clock, the one the screen reads, so the test does not depend on
// the machine's date.
void TestTimeClock::opensOnToday() {
    TimeClockScreen* screen = openTimeClock();
    const QDate today = app().clock().today();
    QCOMPARE(screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))->selectedDate(), today);
    QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("LblDate"))->text(), dates::toUs(today));
    QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Today's date....") + dates::toUs(today));
    // The calendar starts weeks on Sunday. Only the Sunday heading is bold, which is checked
    // against Monday.
    QCOMPARE(screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))->firstDayOfWeek(), Qt::Sunday);
    QVERIFY(screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))
                ->weekdayTextFormat(Qt::Sunday)
                .font()
                .bold());
    QVERIFY(!screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))
                 ->weekdayTextFormat(Qt::Monday)
                 .font()
                 .bold());
    // An empty table: no row, nothing said.
    QCOMPARE(screen->box(50)->text(), QString());
    // With no periods, the status reads "Record: 0" and box 50 is empty.
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Record: 0"));
}

// activated is what the screen runs on coming back to the front. With a change or an add pending,
// it keeps what is on screen. With nothing pending, it reads the rows again and shows the first.
void TestTimeClock::activationKeepsWhatWasTyped() {
    addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-02"), QStringLiteral("2025-02-08"));
    addPeriod(2, 7, QStringLiteral("Ames"), QStringLiteral("2025-02-09"), QStringLiteral("2025-02-15"));
    TimeClockScreen* screen = openTimeClock();
    screen->frame().cmdNext->click();
    // The memo is typed but not saved, so the table still holds Null while the screen keeps the
    // text.
    screen->memo()->setPlainText(QStringLiteral("Covers for Baker"));
    screen->activated();
    QCOMPARE(screen->box(50)->text(), QStringLiteral("2"));
    QCOMPARE(screen->memo()->toPlainText(), QStringLiteral("Covers for Baker"));
    QVERIFY(periodValue(2, QStringLiteral("Memo")).isNull());
    // A new period begun stays too.
    screen->frame().cmdUpdate->click();
    QCOMPARE(periodValue(2, QStringLiteral("Memo")).toString(), QStringLiteral("Covers for Baker"));
    screen->startPeriod(7, QStringLiteral("Ames"));
    screen->activated();
    QVERIFY(screen->session().isAdding());
    QCOMPARE(screen->box(20)->text(), QStringLiteral("Ames"));
    // With nothing pending, the rows are read again from the first.
    screen->frame().cmdCancel->click();
    // Cancel of the add returns to period 2. The activation that follows has nothing pending and
    // goes back to period 1.
    QCOMPARE(screen->box(50)->text(), QStringLiteral("2"));
    screen->activated();
    QCOMPARE(screen->box(50)->text(), QStringLiteral("1"));
}

// The schedule printout is nineteen "label:value" lines, and the memo is left out. The total
// traced: Monday 9:00 AM to 5:00 PM is 8 hours, and Friday 8:00 AM to 12:20 PM is 4 hours 20
// minutes, 4.33. Together they make 12.33 at two places.
void TestTimeClock::printsNineteenLines() {
    addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2025-03-02"), QStringLiteral("2025-03-08"),
              QStringLiteral("9:00 AM"), QStringLiteral("5:00 PM"));
    RUN_OK(GetConnection(), QStringLiteral("UPDATE EmpSchedule SET FridayTime = '8:00 AM', FridayTimeE = "
                                           "'12:20 PM', Memo = 'not printed'"));
    TimeClockScreen* screen = openTimeClock();
    const QString pdf = homeFile(QStringLiteral("schedule.pdf"));
    // The print dialog's answer is queued before the click. A PDF target writes the file that
    // pdfLines reads back line by line.
    prompts().answerPrint(PrintTarget::pdf(pdf));
    screen->findChild<QToolButton*>(QStringLiteral("Command8"))->click();
    QCOMPARE(prompts().shown().last().kind, QStringLiteral("print"));
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Print"));
    // The end-date line has no colon after its label, and it is compared exactly as printed.
    QCOMPARE(pdfLines(pdf),
             (QStringList{"Employee ID:7", "Last Name:Ames", "Date Schedule Begin:3/2/2025",
                          "Date Schedule End3/8/2025", "Sunday:", "Sunday End:", "Monday:9:00 AM",
                          "Monday End:5:00 PM", "Tuesday:", "Tuesday End:", "Wednesday:", "Wednesday End:",
                          "Thursday:", "Thursday End:", "Friday:8:00 AM", "Friday End:12:20 PM",
                          "Saturday:", "Saturday End:", "All Total Hours:12.33"}));
    // A cancelled dialog prints nothing.
    prompts().answerPrint(std::nullopt);
    screen->findChild<QToolButton*>(QStringLiteral("Command8"))->click();
}

// Print Screen (Command9) prints one page holding the screen's picture, even with no periods on
// file.
void TestTimeClock::printsTheScreen() {
    TimeClockScreen* screen = openTimeClock();
    const QString pdf = homeFile(QStringLiteral("screen.pdf"));
    prompts().answerPrint(PrintTarget::pdf(pdf));
    screen->findChild<QToolButton*>(QStringLiteral("Command9"))->click();
    QCOMPARE(pdfPageCount(pdf), 1);
    // One picture: the screen, as wide as it stands (or the page), below two empty lines.
    QProcess images;
    // Runs the pdfimages tool, which must be on the path. Its list output has two heading lines
    // and then one line per image.
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY(images.waitForFinished());
    const QStringList listed =
        QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(listed.size(), 3); // two heading lines and the one image
    // Fields are split on single spaces after simplified(). Fields 3 and 4 of the image line are
    // its width and height.
    const QStringList image = listed.at(2).simplified().split(u' ');
    // Compared with a fresh grab of the screen, so the printed picture kept the screen's pixel
    // size.
    QCOMPARE(image.at(3).toInt(), screen->grab().width());
    QCOMPARE(image.at(4).toInt(), screen->grab().height());
}

void TestTimeClock::helpMessages() {
    TimeClockScreen* screen = openTimeClock();
    // Picture4 and Picture3 each give one help text, in that order. The second text keeps its \r
    // breaks and leading spaces exactly.
    screen->findChild<QToolButton*>(QStringLiteral("Picture4"))->click();
    screen->findChild<QToolButton*>(QStringLiteral("Picture3"))->click();
    QCOMPARE(prompts().takeMessages(),
             (QStringList{
                 "This will print the screen EXACTLY as you now view it. Print Schedule above will print "
                 "only the records.",
                 " Type in the hour in or out and use P or A for PM or AM \r Use drop down box as needed. "
                 "For example:Type in 4P in to 9P out.\r Schedules entered here will not appear on "
                 "appointment screen.\r This screen should be used for salaried employees or as a "
                 "general employee time clock."}));
    // The memo panel.
    QVERIFY(!screen->findChild<QFrame*>(QStringLiteral("Picture2"))->isVisibleTo(screen));
    // Picture1 shows the memo panel, Picture2, and Command5 hides it again.
    screen->findChild<QToolButton*>(QStringLiteral("Picture1"))->click();
    QVERIFY(screen->findChild<QFrame*>(QStringLiteral("Picture2"))->isVisibleTo(screen));
    screen->findChild<QToolButton*>(QStringLiteral("Command5"))->click();
    QVERIFY(!screen->findChild<QFrame*>(QStringLiteral("Picture2"))->isVisibleTo(screen));
}

// Boxes 19, 20, 1, 2, 3 and 16 each get addSweepRows' texts. Each row is named after the box's
// txtFields name.
void TestTimeClock::inputSweep_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    for (int box : {19, 20, 1, 2, 3, 16})
        addSweepRows(QStringLiteral("txtFields(%1)").arg(box), box);
}

// Each text is pasted into one box of period 1 and saved, and the stored row is compared before
// and after. A refusal must leave the text in the box and the row unchanged. An accepted text may
// change only its own column, and also AllTotalHours when a time moves the total.
void TestTimeClock::inputSweep() {
    QFETCH(int, box);
    QFETCH(QString, text);
    addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2025-03-02"), QStringLiteral("2025-03-08"));
    TimeClockScreen* screen = openTimeClock();
    // The stored column is read from the box's "column" property, so the checks follow the box and
    // not a fixed list.
    const QString column = screen->box(box)->property("column").toString();
    const RowKey key{QStringLiteral("EmpSchedule"), QStringLiteral("EmpSchedID"), 1};
    const QVariantMap before = rowOf(key);
    pasteInto(screen->box(box), text);
    // took is what the box kept from the paste, which can differ from the pasted text. The later
    // checks compare against it.
    const QString took = screen->box(box)->text();
    screen->frame().cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();
    const QVariantMap after = rowOf(key);
    const QString place = sweptWith(column, text);
    if (!messages.isEmpty()) {
        // Refused: said, naming the box or its check, the text kept, nothing stored.
        QVERIFY2(refusalFault(messages, took, screen->box(box)->text()).isEmpty(), qPrintable(place));
        QCOMPARE(after, before);
        return;
    }
    QVERIFY2(changedBesides(before, after, column).isEmpty() ||
                 changedBesides(before, after, column) == QStringList{QStringLiteral("AllTotalHours")},
             qPrintable(place));
    const QString stored = storedText(after.value(column));
    // Time columns are stored in the saved time form, so only emptiness must agree with what was
    // taken. EmployeeID is stored trimmed, and every other column exactly as taken.
    if (column.endsWith(QLatin1String("Time")) || column.endsWith(QLatin1String("TimeE")))
        QVERIFY2(took.trimmed().isEmpty() ? stored.isEmpty() : !stored.isEmpty(), qPrintable(place));
    else if (column == QLatin1String("EmployeeID"))
        QCOMPARE(stored, took.trimmed());
    else
        QCOMPARE(stored, took);
}

// Each text reads as a number to a floating-point parser but is not a whole number that fits in 64
// bits.
void TestTimeClock::employeeNumberTakesDigitsOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("exponent") << "1e308";
    QTest::newRow("beyond 64 bits") << "99999999999999999999";
    QTest::newRow("fraction") << "7.5";
}

// The employee number is a whole number: what is no whole number, or does not fit, is refused as typed,
// never stored as a floating number close to it.
void TestTimeClock::employeeNumberTakesDigitsOnly() {
    QFETCH(QString, text);
    addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2025-03-02"), QStringLiteral("2025-03-08"));
    TimeClockScreen* screen = openTimeClock();
    const RowKey key{QStringLiteral("EmpSchedule"), QStringLiteral("EmpSchedID"), 1};
    const QVariantMap before = rowOf(key);
    pasteInto(screen->box(19), text);
    screen->frame().cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();
    // The refusal has to name the EmployeeID column, and both the row and the box's text stay as
    // they were.
    QVERIFY2(!messages.isEmpty(), qPrintable(text));
    QVERIFY2(messages.join(u' ').contains(u"EmployeeID"), qPrintable(messages.join(u' ')));
    QCOMPARE(rowOf(key), before);
    QCOMPARE(screen->box(19)->text(), text);
}

// typed says whether a whole period is filled into the boxes before the press. Save is tried with
// it filled, and Edit with the boxes left empty.
void TestTimeClock::noPeriodToWorkOn_data() {
    QTest::addColumn<bool>("typed"); // a period typed into the boxes first
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("Save") << true << QStringLiteral("cmdUpdate")
                          << clockMessage("There is no record to save. Click Add to enter a new one.");
    QTest::newRow("Edit") << false << QStringLiteral("Command2")
                          << clockMessage("There is no record to edit. Click Add to enter a new one.");
}

// With no period on file, what was typed has no row to go to: the screen says so in the salon's words and
// what to do, never the database library's text, and stores nothing.
void TestTimeClock::noPeriodToWorkOn() {
    QFETCH(bool, typed);
    QFETCH(QString, button);
    QFETCH(QStringList, messages);
    TimeClockScreen* screen = openTimeClock();
    // Opening on an empty table gives no message, so any message taken later comes from the press.
    QCOMPARE(prompts().takeMessages(), QStringList());
    if (typed) {
        screen->box(19)->setText(QStringLiteral("7"));
        screen->box(1)->setText(QStringLiteral("3/2/2025"));
        screen->box(2)->setText(QStringLiteral("3/8/2025"));
    }
    auto* pressed = screen->findChild<QPushButton*>(button);
    // Both buttons must be on with no periods, so the press reaches the screen's own check.
    QVERIFY(pressed && pressed->isEnabled());
    pressed->click();
    QCOMPARE(prompts().takeMessages(), messages);
    QCOMPARE(periodCount(), 0);
}

BRAIDMERE_TEST(TestTimeClock)
#include "TestTimeClock.moc"
