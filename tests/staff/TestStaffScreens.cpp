// The employee and contractor screens over a real database file: Save's checks before every write of a
// row, a write the database refuses, the finds, the delete and its refusal, the grids' masked Social
// Security numbers, the filing status and the option buttons.
#include "core/AppContext.h"
#include "customers/screens/RecordPhotoView.h"
#include "data/KindProxyModel.h"
#include "record/RecordSession.h"
#include "staff/StaffProfile.h"
#include "staff/StaffTesting.h"
#include "staff/screens/StaffScreen.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// These object names are passed to open() to pick the screen, and the tests also compare against
// them to choose the table, Employees or BoothRental.
const QString kEmployeeScreen = QStringLiteral("frmEmployee");
const QString kContractorScreen = QStringLiteral("frmBoothRental");

// Save's refusal messages are compared exactly, so the leading space on several of them and their
// wording must match the screens' own text.
const QString kDependents =
    QStringLiteral(" You cannot leave the dependents field blank. You must enter a value of at least 0.");
const QString kPayRate =
    QStringLiteral(" You must enter a Pay Rate for this employee. If a flat rate enter Weekly "
                   "or Bi-Weekly amount accordingly.");
const QString kPayType = QStringLiteral(" You must enter either Hourly or Flat for this employee.");
const QString kFiling = QStringLiteral(" You must enter married or single");
const QString kSocialSecurity =
    QStringLiteral("You cannot leave the Social Security field blank. Enter a SS# or a Unique Employee ID.");
const QString kLastName = QStringLiteral("You cannot leave the LastName blank.");
const QString kFirstName = QStringLiteral("You cannot leave the FirstName blank.");
const QString kContractorId =
    QStringLiteral("You cannot leave the Contractor ID field blank. Enter a Unique contractor ID.");
const QString kRentalRate =
    QStringLiteral("You cannot leave the Payrate field blank. Enter a Unique contractor ID.");
// This question follows a failed check when the screen is closed by Close or Esc.
const QString kCloseAnyway =
    QStringLiteral("The changes to this record could not be saved. Close without them?");

using Typed = QList<std::pair<QString, QString>>;

// Counts a table's rows. The name is spliced into the SQL, so only literal table names are passed.
qint64 rows(const char* table) {
    return scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table))
        .toLongLong();
}

} // namespace

// Each test starts from startStaff in setUp and drives a StaffScreen opened by object name,
// reading back what it stored through the connection.
class TestStaffScreens : public StaffScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void saveChecks_data();
    void saveChecks();
    void refusedWriteKeepsEditMode();
    void checksGuardEveryWrite_data();
    void checksGuardEveryWrite();
    void finds_data();
    void finds();
    void newEmployeeFoundAtOnce();
    void deletes_data();
    void deletes();
    void contractorDeleteLeavesPeriods();
    void gridsMaskSocialSecurity_data();
    void gridsMaskSocialSecurity();
    void filingStatus();
    void filingStatusWords_data();
    void filingStatusWords();
    void optionButtons_data();
    void optionButtons();
    void monthlyTakesAmountsOnly();
    void optionsShowTheRowShown_data();
    void optionsShowTheRowShown();
    void addClearsTheOptionsAndSavesTheChosen_data();
    void addClearsTheOptionsAndSavesTheChosen();
    void addGoesToItsBox_data();
    void addGoesToItsBox();
    void newEmployeeIsTypedDownTheColumn();
    void dependentsSignsARefusedKey();
    void refusedSaveGoesToTheBoxNamed_data();
    void refusedSaveGoesToTheBoxNamed();

private:
    // Types into the boxes of the row being shown or begun, by column.
    static void type(StaffScreen* screen, const Typed& typed) {
        // The pairs are typed in order. QVERIFY2 here returns only from type, naming the column
        // that has no box, and the failure is still recorded for the test.
        for (const auto& [column, value] : typed) {
            QWidget* box = screen->boxOf(column);
            QVERIFY2(box, qPrintable(column));
            if (auto* line = qobject_cast<RecordTextBox*>(box))
                line->setText(value);
            else
                qobject_cast<QPlainTextEdit*>(box)->setPlainText(value);
        }
    }
    // The keys 2, 5, 10 and 12 are what the find and delete tests expect. Dale's "Social Security"
    // entry is not a number, for the apostrophe find.
    static void addEmployees() {
        addEmployee(2, QStringLiteral("Adams"), QStringLiteral("111-11-1111"));
        addEmployee(5, QStringLiteral("Baker"), QStringLiteral("222-22-2222"));
        addEmployee(10, QStringLiteral("Cole"), QStringLiteral("333-33-3333"));
        addEmployee(12, QStringLiteral("Dale"), QStringLiteral("O'NEIL-12"));
    }
    // Opens the employee screen over the four employees added just before, so employee 2, Adams,
    // is the row shown first.
    StaffScreen* openEmployees() {
        addEmployees();
        return open(kEmployeeScreen);
    }
    void setUp() override { startStaff(); }
    // Writes the option columns of a stored row (an employee's by EmployeeID, a contractor's by RowKey).
    static void store(const QString& screen, int key, const Typed& values) {
        // Writes one UPDATE per pair. The table and key column are chosen by screen and the column
        // name is spliced in, while the value and key are bound.
        const bool employee = screen == kEmployeeScreen;
        for (const auto& [column, value] : values)
            RUN_OK(GetConnection(),
                   QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                       .arg(employee ? QStringLiteral("Employees") : QStringLiteral("BoothRental"), column,
                            employee ? QStringLiteral("EmployeeID") : QStringLiteral("RowKey")),
                   {value, key});
    }
    // The option buttons shown chosen, by name, sorted.
    static QStringList chosenOptions(const StaffScreen* screen) {
        // Collects every checked QRadioButton by object name and sorts the list, so comparisons do
        // not depend on the order of the widgets.
        QStringList chosen;
        for (const QRadioButton* option : screen->findChildren<QRadioButton*>()) {
            if (option->isChecked())
                chosen << option->objectName();
        }
        chosen.sort();
        return chosen;
    }
};

void TestStaffScreens::saveChecks_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("message"); // empty: saved
    // The columns are listed in the order the employee checks run: Dependents, PayRate, TypeRate,
    // filing status, then Social Security.
    const Typed employee = {{"LastName", "Baker"},  {"Dependents", "2"},    {"PayRate", "12.50"},
                            {"TypeRate", "Hourly"}, {"Married", "Married"}, {"EmployeeSS", "123-45-6789"}};
    // Replaces the values of columns already present and keeps their order. A change that names a
    // column not in typed is dropped, so rows that add a column append it with + instead.
    const auto with = [](Typed typed, const Typed& changes) {
        for (const auto& change : changes) {
            for (auto& [column, value] : typed) {
                if (column == change.first)
                    value = change.second;
            }
        }
        return typed;
    };
    const QString e = kEmployeeScreen;
    QTest::newRow("employee: every box filled") << e << employee << QString();
    QTest::newRow("employee: dependents alone") << e << with(employee, {{"Dependents", ""}}) << kDependents;
    QTest::newRow("employee: pay rate alone") << e << with(employee, {{"PayRate", ""}}) << kPayRate;
    QTest::newRow("employee: pay type alone") << e << with(employee, {{"TypeRate", ""}}) << kPayType;
    QTest::newRow("employee: filing status alone") << e << with(employee, {{"Married", ""}}) << kFiling;
    // Both filing boxes are filled with blanks only, and the filing check treats that as no
    // status.
    QTest::newRow("employee: filing status of blanks")
        << e << with(employee, {{"Married", "  "}}) + Typed{{"Single", " "}} << kFiling;
    QTest::newRow("employee: social security alone")
        << e << with(employee, {{"EmployeeSS", ""}}) << kSocialSecurity;
    // Only one message is given, the first check's, so the checks stop at the first that fails.
    QTest::newRow("employee: all of them, the first said")
        << e
        << with(employee,
                {{"Dependents", ""}, {"PayRate", ""}, {"TypeRate", ""}, {"Married", ""}, {"EmployeeSS", ""}})
        << kDependents;
    // EmployeeSS and TypeRate pass with a single space. PayRate refuses " " with the field-named
    // message instead of the blank-field one.
    QTest::newRow("employee: a space passes the social security check")
        << e << with(employee, {{"EmployeeSS", " "}}) << QString();
    QTest::newRow("employee: a space passes the pay type check")
        << e << with(employee, {{"TypeRate", " "}}) << QString();
    QTest::newRow("employee: a space in the pay rate is no amount")
        << e << with(employee, {{"PayRate", " "}})
        << QStringLiteral("The value \" \" is not valid for the field PayRate.");
    // A pay rate is stored only where a row of it can be summed exactly.
    QTest::newRow("employee: a pay rate beyond a row")
        << e << with(employee, {{"PayRate", "1,000,000,000"}})
        << QStringLiteral("The value \"1,000,000,000\" is not valid for the field PayRate.");
    // Allowances are a whole number from 0 to 99: a paycheck withholds by them.
    const QString wholeDependents = QStringLiteral("The Dependents must be a whole number from 0 to 99.");
    QTest::newRow("employee: negative dependents")
        << e << with(employee, {{"Dependents", "-100"}}) << wholeDependents;
    QTest::newRow("employee: half a dependent")
        << e << with(employee, {{"Dependents", "1.5"}}) << wholeDependents;
    QTest::newRow("employee: a hundred dependents")
        << e << with(employee, {{"Dependents", "100"}}) << wholeDependents;
    QTest::newRow("employee: ninety-nine dependents")
        << e << with(employee, {{"Dependents", "99"}}) << QString();
    QTest::newRow("employee: no dependents") << e << with(employee, {{"Dependents", "0"}}) << QString();
    // Every required box is filled here, so the refusal comes from the date box alone and names
    // BirthDate.
    QTest::newRow("employee: text in a date box is refused, named")
        << e << employee + Typed{{"BirthDate", "13/45/99"}}
        << QStringLiteral("The value \"13/45/99\" is not valid for the field BirthDate.");

    // The contractor checks run in this order: LastName, FirstName, SocialSecurityNumber,
    // Contractor, RentalRate.
    const Typed contractor = {{"LastName", "Moss"},
                              {"FirstName", "Ivy"},
                              {"SocialSecurityNumber", "987-65-4321"},
                              {"Contractor", "C-7"},
                              {"RentalRate", "150"}};
    const QString c = kContractorScreen;
    // No Daily, Weekly or Monthly option is chosen, and the contractor still saves.
    QTest::newRow("contractor: every box filled, no rent period") << c << contractor << QString();
    QTest::newRow("contractor: last name alone") << c << with(contractor, {{"LastName", ""}}) << kLastName;
    QTest::newRow("contractor: first name alone") << c << with(contractor, {{"FirstName", ""}}) << kFirstName;
    QTest::newRow("contractor: social security alone")
        << c << with(contractor, {{"SocialSecurityNumber", ""}}) << kSocialSecurity;
    QTest::newRow("contractor: contractor ID alone")
        << c << with(contractor, {{"Contractor", ""}}) << kContractorId;
    QTest::newRow("contractor: rental rate alone")
        << c << with(contractor, {{"RentalRate", ""}}) << kRentalRate;
    QTest::newRow("contractor: all of them, the first said")
        << c
        << with(contractor, {{"LastName", ""},
                             {"FirstName", ""},
                             {"SocialSecurityNumber", ""},
                             {"Contractor", ""},
                             {"RentalRate", ""}})
        << kLastName;
    QTest::newRow("contractor: a space passes the name check")
        << c << with(contractor, {{"FirstName", " "}}) << QString();
    QTest::newRow("contractor: a space in the rate is no amount")
        << c << with(contractor, {{"RentalRate", " "}})
        << QStringLiteral("The value \" \" is not valid for the field RentalRate.");
}

// Add must put the screen in "Add record" before typing. Save's messages are taken at once, so
// each run sees only its own.
void TestStaffScreens::saveChecks() {
    QFETCH(QString, screen);
    QFETCH(Typed, typed);
    QFETCH(QString, message);
    StaffScreen* s = open(screen);
    QVERIFY(s);
    const char* table = screen == kEmployeeScreen ? "Employees" : "BoothRental";
    s->frame().cmdAdd->click();
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Add record"));
    type(s, typed);
    s->frame().cmdUpdate->click();
    const QStringList said = prompts().takeMessages();
    // On a refusal there is exactly one message and no row, and the screen stays adding with
    // Update shown. The first typed box also keeps its text, since typed.first() is the column the
    // message concerns in most rows.
    if (!message.isEmpty()) {
        QCOMPARE(said, QStringList{message});
        QCOMPARE(rows(table), 0);
        // The mode and what was typed stay.
        QVERIFY(s->frame().session().isAdding());
        QVERIFY(!s->frame().cmdUpdate->isHidden());
        QCOMPARE(StaffScreen::boxText(s->boxOf(typed.first().first)), typed.first().second);
        return;
    }
    // On success the one row is browsed as "Record: 1", and each typed value is read back from
    // that single row.
    QCOMPARE(said, QStringList());
    QCOMPARE(rows(table), 1);
    QVERIFY(s->frame().session().isBrowsing());
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 1"));
    for (const auto& [column, value] : typed) {
        const QVariant stored =
            scalar(GetConnection(), QStringLiteral("SELECT %1 FROM %2").arg(column, table));
        // Rates are stored as whole numbers at ten thousand per unit, so "12.50" must read back as
        // 125000. Every other column is stored as typed, blanks included.
        if (column == u"PayRate" || column == u"RentalRate")
            QCOMPARE(stored.toLongLong(), value.toDouble() * 10000);
        else
            QCOMPARE(stored.toString(), value);
    }
    if (screen == kEmployeeScreen) {
        // The key's copy goes with the row: the new employee is found by ID at once.
        QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT EmployeeID1 = CAST(EmployeeID AS TEXT) FROM "
                                                        "Employees"))
                     .toInt(),
                 1);
        // Box 24 shows the same text as box 20, the key.
        QCOMPARE(text(s, 24)->text(), text(s, 20)->text());
    }
}

// The trigger aborts every insert into Employees with its own text. Save must report that text in
// its one message and keep the typed row in Add mode with Add hidden, writing nothing.
void TestStaffScreens::refusedWriteKeepsEditMode() {
    RUN_OK(GetConnection(), QStringLiteral("CREATE TRIGGER refuseEmployees BEFORE INSERT ON Employees BEGIN "
                                           "SELECT RAISE(ABORT, 'the disk is full'); END"));
    StaffScreen* s = open(kEmployeeScreen);
    s->frame().cmdAdd->click();
    type(s, {{"LastName", "Baker"},
             {"Dependents", "0"},
             {"PayRate", "9"},
             {"TypeRate", "Flat"},
             {"Single", "Single"},
             {"EmployeeSS", "1"}});
    s->frame().cmdUpdate->click();
    const QStringList said = prompts().takeMessages();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(QStringLiteral("the disk is full")), qPrintable(said.first()));
    QVERIFY(s->frame().session().isAdding());
    QVERIFY(!s->frame().cmdUpdate->isHidden());
    QVERIFY(s->frame().cmdAdd->isHidden());
    QCOMPARE(text(s, 1)->text(), QStringLiteral("Baker"));
    QCOMPARE(rows("Employees"), 0);
}

// answer is 0 on the paths that ask no question. On Close or Esc, Yes closes without the changes
// and No keeps the screen open.
void TestStaffScreens::checksGuardEveryWrite_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer"); // to the question whether to close without the changes
    QTest::addColumn<bool>("closes");
    QTest::newRow("a move") << "next" << 0 << false;
    QTest::newRow("a pick in the grid") << "grid" << 0 << false;
    QTest::newRow("a find") << "find" << 0 << false;
    QTest::newRow("Refresh") << "refresh" << 0 << false;
    QTest::newRow("Close, kept open") << "close" << int(PromptButton::No) << false;
    QTest::newRow("Close, without them") << "close" << int(PromptButton::Yes) << true;
    QTest::newRow("Esc, kept open") << "escape" << int(PromptButton::No) << false;
}

// s is a QPointer, so it turns null once the screen is deleted, which is how closes is checked.
void TestStaffScreens::checksGuardEveryWrite() {
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QPointer<StaffScreen> s = openEmployees();
    // A browsed row's changes, typed without Edit, that fail the first check.
    text(s, 19)->setText(QString());
    text(s, 1)->setText(QStringLiteral("Adamson"));
    if (how == u"next") {
        s->frame().cmdNext->click();
    } else if (how == u"grid") {
        // Index (2, 1) picks another row in the grid. qWait lets the selection change be handled
        // before the messages are read.
        s->grid()->setCurrentIndex(s->grid()->model()->index(2, 1));
        QTest::qWait(20);
    } else if (how == u"find") {
        // The find's answer is queued before the click, and "10" names an existing employee.
        prompts().answerInput(QStringLiteral("10"));
        s->findChild<QToolButton*>(QStringLiteral("bttnFind"))->click();
    } else if (how == u"refresh") {
        s->frame().cmdRefresh->click();
    } else {
        // The check's message first, then the question.
        prompts().answer(PromptButton::Ok);
        prompts().answer(PromptButton(answer));
        if (how == u"close")
            s->frame().cmdClose->click();
        else
            QTest::keyClick(s, Qt::Key_Escape);
        // Delivers the pending deferred deletions so that, after Yes, the closed screen is gone
        // before s is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Only the close and Esc paths set an answer, so only they expect the question after the
    // Dependents message.
    QStringList expected{kDependents};
    if (answer)
        expected << kCloseAnyway;
    QCOMPARE(prompts().takeMessages(), expected);
    QCOMPARE(!s, closes);
    // Nothing was written.
    QCOMPARE(
        column(GetConnection(), QStringLiteral("SELECT LastName || ':' || Dependents FROM Employees WHERE "
                                               "EmployeeID = 2")),
        QStringList{"Adams:1"});
    if (closes)
        return;
    // The row stays, with what was typed.
    QCOMPARE(text(s, 20)->text(), QStringLiteral("2"));
    QCOMPARE(text(s, 1)->text(), QStringLiteral("Adamson"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 1"));
}

// bttnFind searches by ID and Command1 by Social Security number. An empty optional answer stands
// for a cancelled input box.
void TestStaffScreens::finds_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("shown");   // the key shown after
    QTest::addColumn<QString>("message"); // empty: none
    // Keys 10 and 12 both hold a 1, and the find shows 10.
    QTest::newRow("by ID, 1 is in 10")
        << "bttnFind" << std::optional<QString>(QStringLiteral("1")) << "10" << QString();
    QTest::newRow("by ID, an empty answer")
        << "bttnFind" << std::optional<QString>(QString()) << "2" << QString();
    QTest::newRow("by ID, cancelled") << "bttnFind" << std::optional<QString>() << "2" << QString();
    QTest::newRow("by ID, no match") << "bttnFind" << std::optional<QString>(QStringLiteral("99")) << "2"
                                     << "Could not find the Employee by ID#. 99";
    // A part of the stored number, "22-2222", finds employee 5.
    QTest::newRow("by social security, the whole number")
        << "Command1" << std::optional<QString>(QStringLiteral("22-2222")) << "5" << QString();
    // "o'neil" finds the stored "O'NEIL-12", so the apostrophe does not break the search and
    // letter case is ignored.
    QTest::newRow("by social security, an apostrophe")
        << "Command1" << std::optional<QString>(QStringLiteral("o'neil")) << "12" << QString();
    QTest::newRow("by social security, no match")
        << "Command1" << std::optional<QString>(QStringLiteral("x%_")) << "2"
        << "Could not find this Employee by Social Security#. x%_";
}

// Employee 2's photo file is removed after the screen shows it. If the screen loads row 2 again it
// finds no picture, so a picture still present means row 2 was not reloaded.
void TestStaffScreens::finds() {
    QFETCH(QString, button);
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    // The first employee's photo: an empty answer does not even show it again.
    addEmployees();
    const QString photo = picture(QStringLiteral("adams.bmp"), QSize(40, 40));
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Employees SET Photo = ? WHERE EmployeeID = 2"), {photo});
    StaffScreen* s = open(kEmployeeScreen);
    QVERIFY(!s->photo()->picture().isNull());
    QVERIFY(QFile::remove(photo));
    prompts().answerInput(answer);
    s->findChild<QToolButton*>(button)->click();
    // The last prompt is the input box when the find is silent, and the message otherwise.
    QCOMPARE(prompts().shown().last().kind,
             message.isEmpty() ? QStringLiteral("input") : QStringLiteral("message"));
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(text(s, 20)->text(), shown);
    // Only employee 2 has a photo, so any other row shown must have none.
    QCOMPARE(s->photo()->picture().isNull(), shown != u"2");
}

// The new employee is given key 13, one past the largest key, 12. Moving to the first row and
// finding 13 again must show Evans without reopening the screen.
void TestStaffScreens::newEmployeeFoundAtOnce() {
    StaffScreen* s = openEmployees();
    s->frame().cmdAdd->click();
    type(s, {{"LastName", "Evans"},
             {"Dependents", "0"},
             {"PayRate", "500"},
             {"TypeRate", "Flat"},
             {"Single", "Single"},
             {"EmployeeSS", "555-55-5555"}});
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    const QString key = text(s, 20)->text();
    QCOMPARE(key, QStringLiteral("13"));
    s->frame().cmdFirst->click();
    QCOMPARE(text(s, 20)->text(), QStringLiteral("2"));
    prompts().answerInput(key);
    s->findChild<QToolButton*>(QStringLiteral("bttnFind"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(text(s, 20)->text(), key);
    QCOMPARE(text(s, 1)->text(), QStringLiteral("Evans"));
}

// left is the key list that must remain, shown is the key on screen afterwards, and refusal is the
// message that follows the confirmation, if any.
void TestStaffScreens::deletes_data() {
    QTest::addColumn<QString>("onFile");
    QTest::addColumn<bool>("last");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refusal");
    const QStringList all{"2", "5", "10", "12"};
    QTest::newRow("refused with a paycheck")
        << "INSERT INTO Payroll (EmployeeID, LastName) VALUES (2, 'Adams')" << false << int(PromptButton::Yes)
        << all << "2"
        << "This employee cannot be deleted: paychecks for this employee are on file and would be left "
           "without "
           "their employee. To keep the employee from being scheduled and paid, enter a Termination Date "
           "instead.";
    QTest::newRow("refused with a schedule period")
        << "INSERT INTO EmpSchedule (EmployeeID, LastName) VALUES (2, 'Adams')" << false
        << int(PromptButton::Yes) << all << "2"
        << "This employee cannot be deleted: schedules for this employee are on file and would be left "
           "without "
           "their employee. To keep the employee from being scheduled and paid, enter a Termination Date "
           "instead.";
    // The ticket line names the employee by last name, so it keeps nobody. After 2 is deleted the
    // screen shows 5, the next row.
    QTest::newRow("done without them, and ticket lines stay")
        << "INSERT INTO OrderDetails2 (TicketID, EmployeeID, ServiceName) VALUES (1, 'Adams', 'Cut')" << false
        << int(PromptButton::Yes) << QStringList{"5", "10", "12"} << "5" << QString();
    QTest::newRow("another's paycheck keeps nobody")
        << "INSERT INTO Payroll (EmployeeID, LastName) VALUES (5, 'Baker')" << false << int(PromptButton::Yes)
        << QStringList{"5", "10", "12"} << "5" << QString();
    QTest::newRow("answered No") << QString() << false << int(PromptButton::No) << all << "2" << QString();
    // Deleting 12, the last row, leaves 10 shown as the new last row.
    QTest::newRow("on the last row, the new last row current")
        << QString() << true << int(PromptButton::Yes) << QStringList{"2", "5", "10"} << "10" << QString();
}

// The confirmation is always asked first, answered by the queued button, and the refusal, if any,
// comes after it.
void TestStaffScreens::deletes() {
    QFETCH(QString, onFile);
    QFETCH(bool, last);
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    if (!onFile.isEmpty())
        RUN_OK(GetConnection(), onFile);
    StaffScreen* s = openEmployees();
    if (last)
        s->frame().cmdLast->click();
    prompts().answer(PromptButton(answer));
    s->frame().cmdDelete->click();
    QStringList expected{QStringLiteral(
        "Delete the Current Record? \rYou will delete the Employee from the Database,\rAll existing payroll "
        "records will be deleted\rschedules created for this employee will no longer exist.\rYou cannot undo "
        "this delete. Continue?")};
    if (!refusal.isEmpty())
        expected << refusal;
    QCOMPARE(prompts().takeMessages(), expected);
    QCOMPARE(prompts().shown().first().title, QStringLiteral("Delete Record"));
    QCOMPARE(prompts().shown().first().icon, PromptIcon::Warning);
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT EmployeeID FROM Employees ORDER BY EmployeeID")),
             left);
    QCOMPARE(text(s, 20)->text(), shown);
    // The record number is the shown key's position in left plus one. For example, shown "10" in
    // {"2", "5", "10"} gives "Record: 3".
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: %1").arg(left.indexOf(shown) + 1));
    // What named the employee stays.
    QCOMPARE(rows("Payroll") + rows("EmpSchedule") + rows("OrderDetails2"), onFile.isEmpty() ? 0 : 1);
}

// Moss, shown first, is deleted after Yes. The BoothRental1 period bearing Moss's last name stays,
// and the screen moves on to Nash.
void TestStaffScreens::contractorDeleteLeavesPeriods() {
    addContractor(1, QStringLiteral("Moss"), QStringLiteral("C-1"), QStringLiteral("1"));
    addContractor(2, QStringLiteral("Nash"), QStringLiteral("C-2"), QStringLiteral("2"));
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO BoothRental1 (LastName, RentalAmount) VALUES ('Moss', 10000)"));
    StaffScreen* s = open(kContractorScreen);
    prompts().answer(PromptButton::Yes);
    s->frame().cmdDelete->click();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{QStringLiteral("Delete the Current Record? \rYou will delete the Contractor from the "
                                   "Database,\rAll existing records will be deleted\rAll information created "
                                   "for this Contractor will no longer exist.\rYou cannot undo this delete. "
                                   "Continue?")});
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT LastName FROM BoothRental")),
             QStringList{"Nash"});
    QCOMPARE(rows("BoothRental1"), 1);
    QCOMPARE(text(s, 1)->text(), QStringLiteral("Nash"));
}

// Both screens keep the Social Security column first in the grid and the number's own box at 13.
void TestStaffScreens::gridsMaskSocialSecurity_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("caption");
    QTest::newRow("employees") << kEmployeeScreen << 13 << "Employee SS";
    QTest::newRow("contractors") << kContractorScreen << 13 << "Contractor SS #";
}

void TestStaffScreens::gridsMaskSocialSecurity() {
    QFETCH(QString, screen);
    QFETCH(int, box);
    QFETCH(QString, caption);
    // Contractors are added along with the employees, so the same numbers appear whichever screen
    // is opened.
    addEmployee(2, QStringLiteral("Adams"), QStringLiteral("123-45-6789"));
    addEmployee(3, QStringLiteral("Baker"), QStringLiteral("987654321"));
    addContractor(1, QStringLiteral("Moss"), QStringLiteral("C-1"), QStringLiteral("123-45-6789"));
    addContractor(2, QStringLiteral("Nash"), QStringLiteral("C-2"), QStringLiteral("987654321"));
    StaffScreen* s = open(screen);
    const QAbstractItemModel* grid = s->grid()->model();
    QCOMPARE(grid->headerData(0, Qt::Horizontal).toString(), caption);
    // Every character before the last four is masked, dashes kept: "123-45-6789" shows
    // "***-**-6789" and "987654321" shows "*****4321".
    QCOMPARE(grid->index(0, 0).data().toString(), QStringLiteral("***-**-6789"));
    QCOMPARE(grid->index(1, 0).data().toString(), QStringLiteral("*****4321"));
    // Its own box shows it whole, and the finds search the whole number.
    QCOMPARE(text(s, box)->text(), QStringLiteral("123-45-6789"));
    // "98765" is found in the stored number, not in the masked grid text.
    prompts().answerInput(QStringLiteral("98765"));
    s->findChild<QToolButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(text(s, box)->text(), QStringLiteral("987654321"));
}

void TestStaffScreens::filingStatus() {
    addEmployee(2, QStringLiteral("Adams"), QStringLiteral("1"));
    addEmployee(3, QStringLiteral("Baker"), QStringLiteral("2"));
    // Employee 2 gets "Single" on top of the "Married" that the box check below shows it holding.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Employees SET Single = 'Single' WHERE EmployeeID = 2"));
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE Employees SET Married = '', Single = 'Single' WHERE EmployeeID = 3"));
    StaffScreen* s = open(kEmployeeScreen);
    // Both words: "Married" wins, and the emptied "Single" is stored with the row's next write.
    QCOMPARE(text(s, 25)->text(), QStringLiteral("Married"));
    QCOMPARE(text(s, 26)->text(), QString());
    QVERIFY(!text(s, 25)->isHidden());
    QVERIFY(text(s, 26)->isHidden());
    // Moving on is the write: the empty Single box reaches employee 2's row, while employee 3's
    // "Single" is read and its box is shown.
    s->frame().cmdNext->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT ifnull(Married, '') || ':' || "
                                                    "ifnull(Single, '') FROM Employees ORDER BY EmployeeID")),
             QStringList({"Married:", ":Single"}));
    QVERIFY(text(s, 25)->isHidden());
    QVERIFY(!text(s, 26)->isHidden());
    QCOMPARE(text(s, 26)->text(), QStringLiteral("Single"));
}

// Employee 2, shown first, holds "Married", so box 25 is in view on arriving at employee 5 and
// stays there whenever 5 holds no exact word.
void TestStaffScreens::filingStatusWords_data() {
    QTest::addColumn<QString>("married"); // the stored words
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("chosen"); // the filing option shown chosen; empty: none
    QTest::addColumn<int>("shownBox");   // the filing box in view
    QTest::addColumn<QString>("stored"); // Married:Single once the row is written again
    // The payroll withholds by the exact words "Single" and "Married": the screen shows a filing status
    // only where the payroll finds one. A row with neither word keeps the box in view as it was: the
    // row before it holds "Married".
    QTest::newRow("Married") << "Married"
                             << ""
                             << "Option5" << 25 << "Married:";
    QTest::newRow("Single") << ""
                            << "Single"
                            << "Option6" << 26 << ":Single";
    QTest::newRow("MARRIED") << "MARRIED"
                             << ""
                             << "" << 25 << "MARRIED:";
    QTest::newRow("married") << "married"
                             << ""
                             << "" << 25 << "married:";
    QTest::newRow("single") << ""
                            << "single"
                            << "" << 25 << ":single";
    QTest::newRow("Single with a blank after it") << ""
                                                  << "Single "
                                                  << "" << 25 << ":Single ";
    QTest::newRow("Married with a blank before it") << " Married"
                                                    << ""
                                                    << "" << 25 << " Married:";
    QTest::newRow("neither") << ""
                             << ""
                             << "" << 25 << ":";
    // With one exact word beside an inexact one, the exact word wins and the other box is emptied
    // when written back. Rows with no exact word are stored unchanged.
    QTest::newRow("married beside Single") << "married"
                                           << "Single"
                                           << "Option6" << 26 << ":Single";
    QTest::newRow("Married beside single") << "Married"
                                           << "single"
                                           << "Option5" << 25 << "Married:";
}

void TestStaffScreens::filingStatusWords() {
    QFETCH(QString, married);
    QFETCH(QString, single);
    QFETCH(QString, chosen);
    QFETCH(int, shownBox);
    QFETCH(QString, stored);
    addEmployee(2, QStringLiteral("Adams"), QStringLiteral("111-11-1111"));
    addEmployee(5, QStringLiteral("Baker"), QStringLiteral("222-22-2222"));
    // Only employee 5 gets the words under test. Next moves to it and Previous writes it back.
    store(kEmployeeScreen, 5, {{"Married", married}, {"Single", single}});
    StaffScreen* s = open(kEmployeeScreen);
    QCOMPARE(text(s, 25)->text(), QStringLiteral("Married"));
    s->frame().cmdNext->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    // Only Option5 and Option6, the filing options, are kept, so Gender and pay-type choices do
    // not count here.
    QStringList filing = chosenOptions(s).filter(QRegularExpression(QStringLiteral("^Option[56]$")));
    QCOMPARE(filing, chosen.isEmpty() ? QStringList() : QStringList{chosen});
    QVERIFY(!text(s, shownBox)->isHidden());
    QVERIFY(text(s, shownBox == 25 ? 26 : 25)->isHidden());
    // What the screen emptied reaches the row with its next write, for the payroll to read.
    s->frame().cmdPrevious->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral("SELECT ifnull(Married, '') || ':' || ifnull(Single, '') FROM Employees "
                                   "WHERE EmployeeID = 5"))
                 .toString(),
             stored);
}

// On the employee screen, Option1/2 are Male/Female, Option3/4 are Hourly/Flat and Option5/6 are
// Married/Single. On the contractor screen, Option3, 5 and 4 are Daily, Weekly and Monthly.
void TestStaffScreens::optionButtons_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("clicked");
    QTest::addColumn<Typed>("shown");
    const QString e = kEmployeeScreen;
    const QString c = kContractorScreen;
    // A click writes its word into its box and empties the other boxes of its group, as the rows
    // with two clicks show.
    QTest::newRow("Flat") << e << QStringList{"Option4"} << Typed{{"TypeRate", "Flat"}};
    QTest::newRow("Flat, then Hourly")
        << e << QStringList{"Option4", "Option3"} << Typed{{"TypeRate", "Hourly"}};
    QTest::newRow("Single empties Married")
        << e << QStringList{"Option6"} << Typed{{"Single", "Single"}, {"Married", ""}};
    QTest::newRow("Single, then Married")
        << e << QStringList{"Option6", "Option5"} << Typed{{"Married", "Married"}, {"Single", ""}};
    QTest::newRow("Female") << e << QStringList{"Option2"} << Typed{{"Gender", "Female"}};
    QTest::newRow("Daily") << c << QStringList{"Option3"}
                           << Typed{{"Daily", "Daily"}, {"Weekly", ""}, {"Monthly", ""}};
    QTest::newRow("Daily, then Weekly") << c << QStringList{"Option3", "Option5"}
                                        << Typed{{"Daily", ""}, {"Weekly", "Weekly"}, {"Monthly", ""}};
    QTest::newRow("Weekly, then Monthly") << c << QStringList{"Option5", "Option4"}
                                          << Typed{{"Daily", ""}, {"Weekly", ""}, {"Monthly", "Monthly"}};
    QTest::newRow("a contractor's gender") << c << QStringList{"Option1"} << Typed{{"Gender", "Male"}};
}

void TestStaffScreens::optionButtons() {
    QFETCH(QString, screen);
    QFETCH(QStringList, clicked);
    QFETCH(Typed, shown);
    addEmployee(2, QStringLiteral("Adams"), QStringLiteral("1"));
    addContractor(1, QStringLiteral("Moss"), QStringLiteral("C-1"), QStringLiteral("1"));
    // Each table holds a single row, so the SELECT below, with no WHERE, reads that row.
    StaffScreen* s = open(screen);
    for (const QString& option : clicked)
        s->findChild<QRadioButton*>(option)->click();
    for (const auto& [column, word] : shown)
        QCOMPARE(StaffScreen::boxText(s->boxOf(column)), word);
    if (screen == kEmployeeScreen) {
        // The filing status shows the box that holds its word.
        const bool single = StaffScreen::boxText(s->boxOf(QStringLiteral("Single"))) == u"Single";
        QCOMPARE(text(s, 26)->isHidden(), !single);
        QCOMPARE(text(s, 25)->isHidden(), single);
    }
    // Stored with the row's next write.
    s->frame().cmdClose->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    for (const auto& [column, word] : shown) {
        const QString table =
            screen == kEmployeeScreen ? QStringLiteral("Employees") : QStringLiteral("BoothRental");
        QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT ifnull(%1, '') FROM %2").arg(column, table))
                     .toString(),
                 word);
    }
}

// On the contractor screen, box 19 is Monthly.
void TestStaffScreens::monthlyTakesAmountsOnly() {
    addContractor(1, QStringLiteral("Moss"), QStringLiteral("C-1"), QStringLiteral("1"));
    StaffScreen* s = open(kContractorScreen);
    RecordTextBox* monthly = text(s, 19);
    monthly->setFocus();
    // Only characters that form an amount are kept: the letters go, as do a "-" that is not in
    // front and a second ".", so "ab1-2.5.x" becomes "12.5".
    QTest::keyClicks(monthly->editor(), QStringLiteral("ab1-2.5.x"));
    QCOMPARE(monthly->text(), QStringLiteral("12.5"));
    // The option still writes its word.
    s->findChild<QRadioButton*>(QStringLiteral("Option4"))->click();
    QCOMPARE(monthly->text(), QStringLiteral("Monthly"));
}

// The expected lists are sorted by object name, as chosenOptions returns them.
void TestStaffScreens::optionsShowTheRowShown_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Typed>("first"); // the first row's option columns, and what its options show
    QTest::addColumn<QStringList>("firstShown");
    QTest::addColumn<Typed>("second");
    QTest::addColumn<QStringList>("secondShown");
    const QString e = kEmployeeScreen;
    const QString c = kContractorScreen;
    const Typed hourlySingleFemale{
        {"TypeRate", "Hourly"}, {"Married", ""}, {"Single", "Single"}, {"Gender", "Female"}};
    const QStringList hourlySingleFemaleShown{"Option2", "Option3", "Option6"};
    QTest::newRow("Hourly, Single, Female; then Flat, Married, Male")
        << e << hourlySingleFemale << hourlySingleFemaleShown
        << Typed{{"TypeRate", "Flat"}, {"Married", "Married"}, {"Single", ""}, {"Gender", "Male"}}
        << QStringList{"Option1", "Option4", "Option5"};
    QTest::newRow("then an employee who holds none of the words")
        << e << hourlySingleFemale << hourlySingleFemaleShown
        << Typed{{"TypeRate", ""}, {"Married", ""}, {"Single", ""}, {"Gender", ""}} << QStringList();
    // Both filing words: "Married" wins, as the boxes show it.
    QTest::newRow("both filing words, then Single")
        << e << Typed{{"TypeRate", "Flat"}, {"Married", "Married"}, {"Single", "Single"}, {"Gender", "Male"}}
        << QStringList{"Option1", "Option4", "Option5"} << hourlySingleFemale << hourlySingleFemaleShown;
    // The payroll reads the pay type and the filing status by their exact words: a word in another case
    // is none of them, and shows no choice.
    QTest::newRow("words typed in another case")
        << e << Typed{{"TypeRate", "flat"}, {"Married", ""}, {"Single", "SINGLE"}, {"Gender", "male"}}
        << QStringList() << hourlySingleFemale << hourlySingleFemaleShown;
    QTest::newRow("a contractor: Weekly, Female; then Monthly, Male")
        << c << Typed{{"Daily", ""}, {"Weekly", "Weekly"}, {"Monthly", ""}, {"Gender", "Female"}}
        << QStringList{"Option2", "Option5"}
        << Typed{{"Daily", ""}, {"Weekly", ""}, {"Monthly", "Monthly"}, {"Gender", "Male"}}
        << QStringList{"Option1", "Option4"};
    QTest::newRow("a contractor: Daily; then none")
        << c << Typed{{"Daily", "Daily"}, {"Weekly", ""}, {"Monthly", ""}, {"Gender", ""}}
        << QStringList{"Option3"} << Typed{{"Daily", ""}, {"Weekly", ""}, {"Monthly", ""}, {"Gender", ""}}
        << QStringList();
}

void TestStaffScreens::optionsShowTheRowShown() {
    QFETCH(QString, screen);
    QFETCH(Typed, first);
    QFETCH(QStringList, firstShown);
    QFETCH(Typed, second);
    QFETCH(QStringList, secondShown);
    if (screen == kEmployeeScreen) {
        addEmployee(2, QStringLiteral("Adams"), QStringLiteral("111-11-1111"));
        addEmployee(5, QStringLiteral("Baker"), QStringLiteral("222-22-2222"));
    } else {
        addContractor(1, QStringLiteral("Moss"), QStringLiteral("C-1"), QStringLiteral("111-11-1111"));
        addContractor(2, QStringLiteral("Nash"), QStringLiteral("C-2"), QStringLiteral("222-22-2222"));
    }
    // Employees are keyed 2 and 5, and contractors 1 and 2 by RowKey.
    store(screen, screen == kEmployeeScreen ? 2 : 1, first);
    store(screen, screen == kEmployeeScreen ? 5 : 2, second);
    StaffScreen* s = open(screen);
    QCOMPARE(chosenOptions(s), firstShown);
    s->frame().cmdNext->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(chosenOptions(s), secondShown);
    // Coming back to the first row must restore its choices, not keep the second row's.
    s->frame().cmdPrevious->click();
    QCOMPARE(chosenOptions(s), firstShown);
    // A word typed into an option's box shows in its options too.
    if (screen == kEmployeeScreen) {
        // Typing "Male" checks Option1, and a word matching no option leaves both gender options
        // unchecked.
        type(s, {{"Gender", "Male"}});
        QVERIFY(s->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
        type(s, {{"Gender", "Other"}});
        QVERIFY(!s->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
        QVERIFY(!s->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
    }
}

void TestStaffScreens::addClearsTheOptionsAndSavesTheChosen_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Typed>("shown"); // the stored row shown before Add, and the options it shows
    QTest::addColumn<QStringList>("shownChosen");
    QTest::addColumn<Typed>("typed"); // the new row's other boxes, as Save requires them
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<Typed>("stored"); // the new row's option columns once saved
    const QString e = kEmployeeScreen;
    // employee fills every box Save requires except the option columns, which the clicked options
    // must fill.
    const Typed employee{
        {"LastName", "Quinn"}, {"Dependents", "2"}, {"PayRate", "15.50"}, {"EmployeeSS", "555-55-5555"}};
    const Typed hourlySingleFemale{
        {"TypeRate", "Hourly"}, {"Married", ""}, {"Single", "Single"}, {"Gender", "Female"}};
    const QStringList hourlySingleFemaleShown{"Option2", "Option3", "Option6"};
    // The Hourly, Single and Female options must be clicked again on the new row, since Add clears
    // them and a row saved without them would store no words.
    QTest::newRow("Hourly after an Hourly employee")
        << e << hourlySingleFemale << hourlySingleFemaleShown << employee << hourlySingleFemaleShown
        << hourlySingleFemale;
    QTest::newRow("Flat and Married after an Hourly and Single employee")
        << e << hourlySingleFemale << hourlySingleFemaleShown << employee
        << QStringList{"Option1", "Option4", "Option5"}
        << Typed{{"TypeRate", "Flat"}, {"Married", "Married"}, {"Single", ""}, {"Gender", "Male"}};
    QTest::newRow("a contractor: Weekly after a Weekly one")
        << QString(kContractorScreen)
        << Typed{{"Daily", ""}, {"Weekly", "Weekly"}, {"Monthly", ""}, {"Gender", "Female"}}
        << QStringList{"Option2", "Option5"}
        << Typed{{"LastName", "Quinn"},
                 {"FirstName", "Ann"},
                 {"SocialSecurityNumber", "555-55-5555"},
                 {"Contractor", "C-9"},
                 {"RentalRate", "100"}}
        << QStringList{"Option2", "Option5"}
        << Typed{{"Daily", ""}, {"Weekly", "Weekly"}, {"Monthly", ""}, {"Gender", "Female"}};
}

void TestStaffScreens::addClearsTheOptionsAndSavesTheChosen() {
    QFETCH(QString, screen);
    QFETCH(Typed, shown);
    QFETCH(QStringList, shownChosen);
    QFETCH(Typed, typed);
    QFETCH(QStringList, chosen);
    QFETCH(Typed, stored);
    const bool employee = screen == kEmployeeScreen;
    if (employee)
        addEmployee(2, QStringLiteral("Adams"), QStringLiteral("111-11-1111"));
    else
        addContractor(1, QStringLiteral("Moss"), QStringLiteral("C-1"), QStringLiteral("111-11-1111"));
    store(screen, employee ? 2 : 1, shown);
    StaffScreen* s = open(screen);
    // The stored row's words must show as chosen before any click.
    QCOMPARE(chosenOptions(s), shownChosen);
    // Chosen again by a person on the row shown, they stay as they were.
    for (const QString& option : shownChosen)
        QTest::mouseClick(s->findChild<QRadioButton*>(option), Qt::LeftButton);
    QCOMPARE(chosenOptions(s), shownChosen);
    // A new row holds no choice yet, and shows none: a click on any option chooses it.
    s->frame().cmdAdd->click();
    QVERIFY(s->session().isAdding());
    QCOMPARE(chosenOptions(s), QStringList());
    type(s, typed);
    for (const QString& option : chosen)
        QTest::mouseClick(s->findChild<QRadioButton*>(option), Qt::LeftButton);
    QCOMPARE(chosenOptions(s), chosen);
    // The row saves without messages, so the clicked options filled the pay type and filing
    // columns Save checks.
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY(s->session().isBrowsing());
    // What showed as chosen is what was stored, and the saved row shows it still.
    for (const auto& [column, word] : stored)
        QCOMPARE(
            scalar(GetConnection(),
                   QStringLiteral("SELECT ifnull(%1, '') FROM %2 WHERE LastName = 'Quinn'")
                       .arg(column, employee ? QStringLiteral("Employees") : QStringLiteral("BoothRental")))
                .toString(),
            word);
    QCOMPARE(chosenOptions(s), chosen);
}

// box is the text box that should take the focus after Add.
void TestStaffScreens::addGoesToItsBox_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("box");
    QTest::newRow("employees: LastName") << kEmployeeScreen << 1;
    // The first box, the contractor's ID: Monthly takes amounts only, and would refuse a name.
    QTest::newRow("contractors: Contractor") << kContractorScreen << 24;
}

void TestStaffScreens::addGoesToItsBox() {
    QFETCH(QString, screen);
    QFETCH(int, box);
    StaffScreen* s = open(screen);
    // The window is activated so the focus can land in it. The focus may sit in the RecordTextBox
    // itself or in its inner editor.
    s->activateWindow();
    s->frame().cmdAdd->click();
    QTRY_VERIFY(text(s, box)->hasFocus() || text(s, box)->editor()->hasFocus());
}

// A new employee typed as a person types one, Tab after each box, lands box by box down the first column.
void TestStaffScreens::newEmployeeIsTypedDownTheColumn() {
    // keyClicks below go to QApplication::focusWidget, so the window must be active and the
    // last-name box focused before typing.
    StaffScreen* s = openEmployees();
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s->window()));
    s->frame().cmdAdd->click();
    QTRY_VERIFY(text(s, 1)->hasFocus() || text(s, 1)->editor()->hasFocus());
    const QStringList typed{QStringLiteral("Rivera"), QStringLiteral("Ana"), QStringLiteral("12 Elm St")};
    for (const QString& keys : typed) {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE((QStringList{text(s, 1)->text(), text(s, 2)->text(), text(s, 3)->text()}), typed);
    // Dependents, box 19, stays empty, so Tab does not jump from box 3 to it.
    QCOMPARE(text(s, 19)->text(), QString());
}

// Dependents takes a number only: a letter typed into it is refused with a note by the box, and what it
// held stays.
void TestStaffScreens::dependentsSignsARefusedKey() {
    // The box is focused as by Tab and the test waits until its inner editor holds the focus,
    // since the keys are sent to that editor.
    StaffScreen* s = openEmployees();
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s->window()));
    s->frame().cmdAdd->click();
    RecordTextBox* dependents = text(s, 19);
    dependents->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(dependents->editor()->hasFocus());
    // The 2 is kept and the A is refused, which shows the note named "refusedNote" inside the
    // editor.
    QTest::keyClicks(dependents->editor(), QStringLiteral("2A"));
    QCOMPARE(dependents->text(), QStringLiteral("2"));
    const auto* note = dependents->editor()->findChild<QLabel*>(QStringLiteral("refusedNote"));
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("A number only: digits, one \".\" and a \"-\" in front."));
}

// Each row fills the boxes up to the one that must fail, so the refusal names that box.
void TestStaffScreens::refusedSaveGoesToTheBoxNamed_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("named"); // the column of the box the message names
    const QString c = kContractorScreen;
    QTest::newRow("a contractor without a last name")
        << c << Typed{} << kLastName << QStringLiteral("LastName");
    QTest::newRow("a contractor without a first name")
        << c << Typed{{"LastName", "Quinn"}} << kFirstName << QStringLiteral("FirstName");
    QTest::newRow("a contractor without a Social Security number")
        << c << Typed{{"LastName", "Quinn"}, {"FirstName", "Ann"}} << kSocialSecurity
        << QStringLiteral("SocialSecurityNumber");
    QTest::newRow("a contractor without a rate") << c
                                                 << Typed{{"LastName", "Quinn"},
                                                          {"FirstName", "Ann"},
                                                          {"SocialSecurityNumber", "555-55-5555"},
                                                          {"Contractor", "Q1"}}
                                                 << kRentalRate << QStringLiteral("RentalRate");
    // Every pay and filing box is also missing here, but PayRate is checked before them.
    QTest::newRow("an employee without a pay rate")
        << QString(kEmployeeScreen) << Typed{{"LastName", "Quinn"}, {"Dependents", "2"}} << kPayRate
        << QStringLiteral("PayRate");
}

// The message of a refused Save names a box: the focus goes there, not to the option clicked last.
void TestStaffScreens::refusedSaveGoesToTheBoxNamed() {
    // Option2, Female on both screens, is clicked so that it holds the focus before Save. The
    // failure text prints the object name of whatever holds the focus.
    QFETCH(QString, screen);
    QFETCH(Typed, typed);
    QFETCH(QString, message);
    QFETCH(QString, named);
    StaffScreen* s = open(screen);
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s->window()));
    s->frame().cmdAdd->click();
    type(s, typed);
    auto* female = s->findChild<QRadioButton*>(QStringLiteral("Option2"));
    QVERIFY(female);
    QTest::mouseClick(female, Qt::LeftButton);
    QTRY_VERIFY(female->hasFocus());
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QVERIFY(s->session().isAdding());
    QWidget* box = s->boxOf(named);
    QVERIFY(box);
    // The focus counts as in the box when it is on the box or on any widget inside it, such as an
    // inner editor.
    QTRY_VERIFY2(
        QApplication::focusWidget() &&
            (QApplication::focusWidget() == box || box->isAncestorOf(QApplication::focusWidget())),
        qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()));
}

BRAIDMERE_TEST(TestStaffScreens)

#include "TestStaffScreens.moc"
