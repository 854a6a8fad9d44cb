// The task list: New and Edit turn into "&Update", blank fields and unpaintable lengths are refused on
// both paths, names are stored as typed, and Delete asks first.
#include "appointments/ApptTesting.h"
#include "appointments/tools/screens/TaskListScreen.h"
#include "record/screens/RecordFrame.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QLineEdit>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Shown when either field is blank; a name of one space counts as blank.
const QString kBlank = QStringLiteral("You cannot leave a field blank.");
const QString kNotNumeric = QStringLiteral("You can only enter numbers in this field!");

// Lists each task as "name|length" in TaskName order; ifnull turns a null Length into empty text
// after the bar, so such a task still shows up instead of vanishing from the concatenation.
QStringList tasks() {
    return column(
        GetConnection(),
        QStringLiteral("SELECT TaskName || '|' || ifnull(Length, '') FROM tbl_Tasks ORDER BY TaskName"));
}

} // namespace

class TestTaskList : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void newTask_data();
    void newTask();
    void editChecksLikeNew_data();
    void editChecksLikeNew();
    void deleteAsksFirst();
    void nothingToEditOrDelete();

private:
    // Each test starts from a fresh database and fails with its error text if that cannot be made.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    // WA_DeleteOnClose makes Qt delete the screen when close() runs, so each test calls close()
    // last and never touches the pointer after it; load() fills the screen before it is returned.
    TaskListScreen* open() {
        auto* screen = new TaskListScreen;
        screen->setAttribute(Qt::WA_DeleteOnClose);
        screen->load();
        return screen;
    }
};

// A row with an empty stored value expects the Update to be refused with its message and the
// screen to stay in adding mode.
void TestTaskList::newTask_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // "name|length"; empty: nothing stored, still adding

    QTest::newRow("an hour") << "Color"
                             << "60"
                             << ""
                             << "Color|60";
    QTest::newRow("as typed, apostrophe and all") << "Man's cut"
                                                  << "30"
                                                  << ""
                                                  << "Man's cut|30";
    QTest::newRow("2.5 is stored as the even 2, time in") << "TimeIN"
                                                          << "2.5"
                                                          << ""
                                                          << "TimeIN|2";
    QTest::newRow("no name") << " "
                             << "30" << kBlank << "";
    QTest::newRow("no length") << "Perm"
                               << "" << kBlank << "";
    // The whole refusal text is spelt out so that the comparison is exact.
    QTest::newRow("a length the book cannot paint")
        << "Perm"
        << "24"
        << QStringLiteral("The time entered must be in 15 minute increments "
                          "up to 240 or 4 hours for appointment blocks\r1,2,"
                          "15,30,45,60,75,90,105,120,135,150,165,180,195,210,"
                          "225,240, or 720 which is DAY OFF. 12 hours x 60 "
                          "min =720")
        << "";
    QTest::newRow("not a number") << "Perm"
                                  << "1h" << kNotNumeric << "";
}

void TestTaskList::newTask() {
    QFETCH(QString, name);
    QFETCH(QString, length);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    // Two tasks give the list a first and a last record; moving to the last before New lets a
    // successful add be seen jumping back to the first name.
    addTask(QStringLiteral("Blowdry"), 15);
    addTask(QStringLiteral("Wax"), 15);
    TaskListScreen* s = open();
    s->frame().cmdLast->click();
    s->cmdNew->click();
    // While adding, the button reads &Update and Edit, Delete and Close are disabled, so the add
    // can only be finished or refused; the name box starts empty.
    QCOMPARE(s->cmdNew->text(), QStringLiteral("&Update"));
    QVERIFY(!s->cmdEdit->isEnabled() && !s->cmdDelete->isEnabled() && !s->cmdClose->isEnabled());
    QCOMPARE(s->txtTask->text(), QString());
    s->txtTask->setText(name);
    s->txtLength->setText(length);
    // This second click of the same button is the Update that checks the fields and stores the
    // task.
    s->cmdNew->click();

    QStringList expected{QStringLiteral("Blowdry|15"), QStringLiteral("Wax|15")};
    // A refusal shows exactly one message and keeps the screen adding, with Close still disabled,
    // so the fields can be corrected and Update clicked again.
    if (stored.isEmpty()) {
        QCOMPARE(prompts().takeMessages(), QStringList{message});
        QCOMPARE(s->cmdNew->text(), QStringLiteral("&Update"));
        QVERIFY(!s->cmdClose->isEnabled());
    } else {
        QCOMPARE(prompts().takeMessages(), QStringList());
        expected << stored;
        // The new row joins the expected list in sorted order, to match the query's TaskName order
        // for these names.
        expected.sort(Qt::CaseInsensitive);
        QCOMPARE(s->cmdNew->text(), QStringLiteral("&New"));
        QVERIFY(s->cmdEdit->isEnabled() && s->cmdDelete->isEnabled() && s->cmdClose->isEnabled());
        // The list starts again from its first name.
        QCOMPARE(s->txtTask->text(), QStringLiteral("Blowdry"));
    }
    QCOMPARE(tasks(), expected);
    // The session is cancelled before close(), while the screen still exists, because close()
    // deletes it.
    s->frame().session().cancel();
    s->close();
}

// Stored is the single task after the Update; on a refusal it stays the untouched Blowdry|15.
void TestTaskList::editChecksLikeNew_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // "name|length" after the Update

    QTest::newRow("renamed") << "Blow dry"
                             << "45"
                             << ""
                             << "Blow dry|45";
    // 1.4 rounds down to 1, so the edited task is stored with length 1.
    QTest::newRow("1.4 is time out") << "TimeOUT"
                                     << "1.4"
                                     << ""
                                     << "TimeOUT|1";
    QTest::newRow("a blank name is refused") << ""
                                             << "45" << kBlank << "Blowdry|15";
    QTest::newRow("a day off") << "OFF"
                               << "720"
                               << ""
                               << "OFF|720";
}

// With one task on file the screen opens on it, which gives Edit an active record.
void TestTaskList::editChecksLikeNew() {
    QFETCH(QString, name);
    QFETCH(QString, length);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    addTask(QStringLiteral("Blowdry"), 15);
    TaskListScreen* s = open();
    s->cmdEdit->click();
    QCOMPARE(s->cmdEdit->text(), QStringLiteral("&Update"));
    QVERIFY(!s->cmdNew->isEnabled() && !s->cmdClose->isEnabled());
    s->txtTask->setText(name);
    s->txtLength->setText(length);
    s->cmdEdit->click();
    // A message is expected only on a refusal; a successful Update turns the button back to &Edit,
    // while a refused one leaves it as &Update.
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(s->cmdEdit->text(), message.isEmpty() ? QStringLiteral("&Edit") : QStringLiteral("&Update"));
    QCOMPARE(tasks(), QStringList{stored});
    s->frame().session().cancel();
    s->close();
}

// Answers are used in the order given: No to the first question leaves both rows, Yes to the
// second deletes the current record, Blowdry, and the screen then shows Wax; both clicks ask the
// same question.
void TestTaskList::deleteAsksFirst() {
    addTask(QStringLiteral("Blowdry"), 15);
    addTask(QStringLiteral("Wax"), 15);
    TaskListScreen* s = open();
    prompts().answer(PromptButton::No);
    s->cmdDelete->click();
    QCOMPARE(tasks().size(), 2);
    prompts().answer(PromptButton::Yes);
    s->cmdDelete->click();
    QCOMPARE(prompts().takeMessages(),
             (QStringList{QStringLiteral("Delete? Are you sure?"), QStringLiteral("Delete? Are you sure?")}));
    QCOMPARE(tasks(), QStringList{QStringLiteral("Wax|15")});
    QCOMPARE(s->txtTask->text(), QStringLiteral("Wax"));
    s->close();
}

// A fresh database holds no tasks, so each button gives its own message and Edit never switches to
// &Update.
void TestTaskList::nothingToEditOrDelete() {
    TaskListScreen* s = open();
    s->cmdEdit->click();
    s->cmdDelete->click();
    QCOMPARE(prompts().takeMessages(),
             (QStringList{QStringLiteral("There is no active record to edit!"),
                          QStringLiteral("There is not an active record to delete!")}));
    QCOMPARE(s->cmdEdit->text(), QStringLiteral("&Edit"));
    s->close();
}

BRAIDMERE_TEST(TestTaskList)
#include "TestTaskList.moc"
