// The paycheck entry screen and its employee picker over a real database file: a paycheck from ADD
// through the picker to Compute, Save and Post, Save's checks, the stored paychecks left as stored while
// browsing, the posts again, the find, the rate and hours unlocking, the keys and the picker's closes.
#include "payroll/PayrollTesting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

using Boxes = QList<std::pair<int, QString>>;

// Save shows this when From is empty, and Post shows it too on a new paycheck with no dates,
// because Post saves first.
const QString kSaveDate = QStringLiteral("You must enter a pay period Begin and End.");
// Each post that goes through shows this, including a repost after the old ledger row is removed.
const QString kPosted = QStringLiteral("Transaction has been posted.");
// Post shows this when the paycheck already has a ledger row, and its Yes or No answer decides
// whether that row is removed. The comparison is exact, so the carriage return and the closing
// "?." must stay as the screen writes them.
const QString kAlreadyPosted = QStringLiteral("This transaction has already been posted to the ledger. \r\n"
                                              "Would you like to remove the transaction?.");

// The stored paycheck: the columns a paycheck's computation and its post write.
QString storedPaycheck(qint64 payrollId) {
    // The columns are joined with '|' so one string comparison covers every figure. In SQLite, a
    // NULL anywhere in a || chain makes the whole result NULL, so ifnull turns an unposted
    // paycheck's missing ledger link into an empty last field. Amounts are stored in
    // ten-thousandths of a dollar, so 1000000 is $100.00.
    return payrollText(
        QStringLiteral("SELECT EmployeeID || '|' || LastName || '|' || DatePaid || '|' || "
                       "PayPeriodEnd || '|' || HoursWorked || '|' || OverTime || '|' || Totals || "
                       "'|' || Medicare || '|' || FICA || '|' || FedTax || '|' || "
                       "SubjecttoWithholding || '|' || FederalIncomeTax || '|' || DeductionTotals "
                       "|| '|' || TaxableThisPeriod || '|' || PayrollID1 || '|' || ifnull(ledgerid, '') FROM "
                       "Payroll WHERE PayrollID = %1")
            .arg(payrollId));
}

// The ledger row: account type, description, PaymentID, withdrawal, date.
QString ledgerRow(qint64 accountId) {
    // PaymentID carries the payroll ID and WithdrawalAmount carries the paycheck's
    // TaxableThisPeriod, which is what the screen shows as net pay. The tests match each ledger
    // row back to its paycheck through these two fields.
    return payrollText(
        QStringLiteral("SELECT AccountType || '|' || TransactionDescription || '|' || PaymentID || "
                       "'|' || WithdrawalAmount || '|' || TransactionDate FROM BusinessLedger WHERE "
                       "AccountID = %1")
            .arg(accountId));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data feeds its twin one row per
// run. The tests lean on the four seeded employees: Adams 2, Baker 5, Cole 10 and O'Dale 12. They
// also lean on the Payroll and BusinessLedger tables starting empty.
class TestPaycheckScreen : public PayrollScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void paycheckFromAddToPost_data();
    void paycheckFromAddToPost();
    void saveKeepsThePaycheckCurrent();
    void saveChecks_data();
    void saveChecks();
    void netBelowZeroIsRefusedAtComputeAndSave();
    void storedNetBelowZeroIsNotPosted();
    void browsingLeavesStoredPaychecksAlone();
    void postAgain_data();
    void postAgain();
    void postSavesANewPaycheckFirst();
    void postRefusedWithSave();
    void postFailureChangesNothing();
    void find_data();
    void find();
    void commissionUnlock_data();
    void commissionUnlock();
    void hoursOpenOnOne();
    void keysIgnoredWhileAdding();
    void pickerEscKeepsTheNewPaycheck();
    void pickerCloseCancelsIt();
    void pickerDefaultsFirstDependents();
    void otherScreensFollowTheirRegistration();
    void storedRatesShownToTwoPlaces();

private:
    // This hook starts the payroll fixture. No test here stores a paycheck before it runs.
    void setUp() override { startPayroll(); }
    // ADD, then the employee chosen in the picker as asked, and Enter.
    PaycheckScreen* addFor(const QString& how, const QString& answer);
    // Three stored paychecks: 70 for Adams, 17 for Baker, 7 for Cole, computed and unposted.
    void storeThree();
};

// Returns null when the screen or the picker fails to appear, so each caller's QVERIFY stops the
// test there. An unknown "how" chooses nothing and just presses the picker's Enter.
PaycheckScreen* TestPaycheckScreen::addFor(const QString& how, const QString& answer) {
    PaycheckScreen* screen = openPaycheck();
    if (!screen)
        return nullptr;
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    PayrollEmployeePickerScreen* chooser = picker();
    if (!chooser)
        return nullptr;
    if (how == u"name") {
        // The answer is queued before the click because the find button asks for its text through
        // the prompt double. If the answer were not waiting, the find would get nothing.
        prompts().answerInput(answer);
        chooser->findChild<QToolButton*>(QStringLiteral("bttnFind"))->click();
    } else if (how == u"id") {
        prompts().answerInput(answer);
        chooser->findChild<QToolButton*>(QStringLiteral("Command3"))->click();
    } else if (how == u"list") {
        // findText gives -1 when the name is not listed, and setCurrentIndex(-1) then clears the
        // choice.
        const int index = chooser->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->findText(answer);
        chooser->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->setCurrentIndex(index);
        // Qt emits activated only on a user's choice, not on setCurrentIndex, so the signal is
        // sent by hand to make the picker load the employee.
        Q_EMIT chooser->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->activated(index);
    }
    chooser->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    return screen;
}

// Payroll IDs 70, 17 and 7 run opposite to Employee IDs 2, 5 and 10. The screen orders paychecks
// by EmployeeID, so it shows Adams first and Cole last, and the find tests can tell a match by ID
// from a match by position. ledgerid 0 marks all three as unposted. TaxableThisPeriod 4000000 is
// the $400.00 net shown for Adams.
void TestPaycheckScreen::storeThree() {
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO Payroll (PayrollID, EmployeeID, LastName, DatePaid, PayPeriodEnd, HoursWorked, "
               "OverTime, PayRate, TypeRate, Dependents, Single, Married, Totals, FederalIncomeTax, "
               "TaxableThisPeriod, ledgerid) VALUES "
               "(70, 2, 'Adams', '2026-02-02', '2026-02-08', 40, 0, 125000, 'Hourly', 1, 'Single', '', "
               "5000000, 500000, 4000000, 0), "
               "(17, 5, 'Baker', '2026-02-02', '2026-02-08', 30, 2, 125000, 'Hourly', 1, 'Single', '', "
               "4125000, 300000, 3500000, 0), "
               "(7, 10, 'Cole', '2026-02-02', '2026-02-08', 1, 0, 1000000, 'Flat', 1, 'Single', '', "
               "1000000, 0, 923500, 0)"));
}

// A row runs the full path for one chosen employee: ADD, the picker, typing, Compute, Save and
// Post. The "stored" column leaves off the last two fields, which depend on the keys the database
// hands out.
void TestPaycheckScreen::paycheckFromAddToPost_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Boxes>("typed");
    QTest::addColumn<QStringList>("shown"); // boxes 3, 5, 7, 23, 9, 25, 28, 20 after Compute
    QTest::addColumn<QString>("stored");    // without the payroll ID's copy and ledgerid

    // Dates are typed as month/day/year and stored as ISO, so 3/2/2026 becomes 2026-03-02.
    const Boxes dates{{2, "3/2/2026"}, {36, "3/8/2026"}};
    // For Cole, flat: gross $100.00; Medicare 1.45 % is $1.45; the weekly allowance is $67.31;
    // $32.69 is subject to withholding; Social Security 6.2 % is $6.20; deductions are $7.65;
    // federal is 0 under the threshold; net is 100.00 - 7.65 = $92.35.
    const QStringList flat{"$100.00", "$1.45", "$67.31", "$32.69", "$6.20", "$7.65", "0", "$92.35"};
    // These are the same figures in ten-thousandths, in storedPaycheck's column order. Field 13,
    // 923500, is the net, and the ledger withdrawal is checked against it.
    const QString flatStored =
        "10|Cole|2026-03-02|2026-03-08|1.0|0.0|1000000|14500|62000|673100|326900|0|76500|923500";
    // "ol" finds Cole here, and "BAKER" finds Baker below, so the name find matches neither the
    // whole name nor its case alone.
    QTest::newRow("flat, found by name") << "name"
                                         << "ol" << dates << flat << flatStored;
    QTest::newRow("flat, found by ID") << "id"
                                       << "10" << dates << flat << flatStored;
    QTest::newRow("flat, picked from the list") << "list"
                                                << "Cole" << dates << flat << flatStored;
    // 40 hours and 5 overtime at 12.50; federal 14.70 + 15 % of (526.44 - 198.00).
    QTest::newRow("hourly")
        << "name"
        << "BAKER" << (dates + Boxes{{11, "40"}, {29, "5"}})
        << QStringList{"$593.75", "$8.61", "$67.31", "$526.44", "$36.81", "$45.42", "$63.97", "$484.36"}
        << "5|Baker|2026-03-02|2026-03-08|40.0|5.0|5937500|86100|368100|673100|5264400|639700|"
           "454200|4843600";
}

void TestPaycheckScreen::paycheckFromAddToPost() {
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(Boxes, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, stored);
    PaycheckScreen* screen = addFor(how, answer);
    QVERIFY(screen);
    QVERIFY(!picker());
    QVERIFY(screen->session().isAdding());
    QVERIFY(screen->frame().cmdUpdate->isEnabled());
    // Only the flat rows start with $100.00, and Option2 is the radio checked for a flat-rate
    // employee.
    const bool flat = shown.first() == u"$100.00";
    QCOMPARE(screen->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked(), flat);
    if (flat) {
        // A flat paycheck gets hours 1 and locks both hours boxes. An hourly one leaves them open
        // for typing.
        QCOMPARE(screen->boxText(11), QStringLiteral("1"));
        QVERIFY(locked(screen->box(11)));
        QVERIFY(locked(screen->box(29)));
    } else {
        QVERIFY(open(screen->box(11)));
        QVERIFY(open(screen->box(29)));
    }
    type(screen, typed);
    screen->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    // An empty list shows that Compute refused nothing.
    QCOMPARE(prompts().messages(), QStringList());
    QStringList boxes;
    for (const int box : {3, 5, 7, 23, 9, 25, 28, 20})
        boxes << screen->boxText(box);
    QCOMPARE(boxes, shown);
    // Box 31 is the pay schedule read from the tax rates, and box 17 is its weekly allowance.
    QCOMPARE(screen->boxText(31), QStringLiteral("Weekly"));
    QCOMPARE(screen->boxText(17), QStringLiteral("$67.31"));

    // Save leaves adding and stays on the new paycheck, which has the largest PayrollID.
    screen->frame().cmdUpdate->click();
    QVERIFY(screen->session().isBrowsing());
    const qint64 payrollId = payrollNumber(QStringLiteral("SELECT max(PayrollID) FROM Payroll"));
    QCOMPARE(screen->session().cursor().currentKey().toLongLong(), payrollId);
    // After the computed columns come the payroll ID's copy in PayrollID1 and an empty ledger
    // link, because Save alone posts nothing.
    QCOMPARE(storedPaycheck(payrollId), stored + QStringLiteral("|%1|").arg(payrollId));
    // Box 28 still shows the threshold's "0" for the stored paycheck.
    QCOMPARE(screen->boxText(28), shown.at(6));

    // The post dialog's OK is queued before Post is pressed, since the dialog asks during the
    // click.
    answerPostDialog(true);
    screen->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    QCOMPARE(prompts().messages(), QStringList{kPosted});
    // The new ledger row is the one with the largest AccountID, and the paycheck's ledgerid must
    // point to it.
    const qint64 accountId = payrollNumber(QStringLiteral("SELECT max(AccountID) FROM BusinessLedger"));
    QCOMPARE(
        payrollNumber(QStringLiteral("SELECT ledgerid FROM Payroll WHERE PayrollID = %1").arg(payrollId)),
        accountId);
    // Field 0 is EmployeeID, which the ledger uses as its description. Field 13 is the net, which
    // becomes the withdrawal.
    const QString employee = stored.section(u'|', 0, 0);
    QCOMPARE(ledgerRow(accountId), QStringLiteral("Payroll|%1|%2|%3|2026-03-02")
                                       .arg(employee)
                                       .arg(payrollId)
                                       .arg(stored.section(u'|', 13, 13)));
}

// Adding a fourth paycheck for O'Dale (12) with only dates typed shows that Save keeps the new row
// current instead of jumping elsewhere.
void TestPaycheckScreen::saveKeepsThePaycheckCurrent() {
    storeThree();
    PaycheckScreen* screen = addFor(QStringLiteral("name"), QStringLiteral("Dale"));
    QVERIFY(screen);
    type(screen, {{2, "3/2/2026"}, {36, "3/8/2026"}});
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().messages(), QStringList());
    const qint64 saved = payrollNumber(QStringLiteral("SELECT max(PayrollID) FROM Payroll"));
    // 71 is one past the largest stored ID, 70, not the row count plus one.
    QCOMPARE(saved, 71);
    // O'Dale (12) comes last in EmployeeID order, and stays shown.
    QCOMPARE(screen->session().cursor().currentKey().toLongLong(), saved);
    QCOMPARE(screen->boxText(1), QStringLiteral("O'Dale"));
    // O'Dale is record 4 because the screen counts in EmployeeID order: 2, 5, 10, 12.
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Record: 4"));
    // Flat 250.00, no allowances (the stored blank), married: row 1 of the married table, 10 % of 96.00.
    QCOMPARE(screen->boxText(28), QStringLiteral("$9.60"));
    // ADD and First enabled show that the screen is back to browsing.
    QVERIFY(screen->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    QVERIFY(screen->frame().cmdFirst->isEnabled());
}

// For a row, any SQL in "rates" is run before the screen opens. The row expects exactly one
// message and no stored paycheck.
void TestPaycheckScreen::saveChecks_data() {
    QTest::addColumn<Boxes>("typed");
    QTest::addColumn<QString>("rates"); // a statement on the tax rates, or the employee's record, first
    QTest::addColumn<QString>("message");
    const Boxes dates{{2, "3/2/2026"}, {36, "3/8/2026"}, {11, "40"}};
    QTest::newRow("no From date") << Boxes{{36, "3/8/2026"}, {11, "40"}} << "" << kSaveDate;
    // A missing To date shows only a reminder, yet saveChecks still finds nothing stored.
    QTest::newRow("no To date") << Boxes{{2, "3/2/2026"}, {11, "40"}} << ""
                                << "Reminder:Don't forget to enter pay period Begin and End.";
    QTest::newRow("no hours") << Boxes{{2, "3/2/2026"}, {36, "3/8/2026"}} << ""
                              << "You must enter hours worked.";
    // The expected text starts with a space because the comparison is exact.
    QTest::newRow("no tax rates")
        << dates << "DELETE FROM SetTaxRate"
        << " You must have not entered the payroll schedule. Return to payroll main "
           "screen and add tax rates.";
    // A lowercase schedule does not match Weekly, so the schedule names are compared case by case.
    QTest::newRow("a schedule in other letters")
        << dates << "UPDATE SetTaxRate SET Weekly = 'weekly'"
        << "The pay schedule \"weekly\" of the tax rates is none of Weekly, Bi-Weekly, Quarterly, Monthly, "
           "Semi-Monthly, Semi-Annual, Annual or Daily, so no withholding table applies. Correct it in the "
           "tax "
           "rates.";
    // Both parse refusals name the box's caption and quote its text, so the clerk knows which box
    // to correct.
    QTest::newRow("hours that are no number")
        << Boxes{{2, "3/2/2026"}, {36, "3/8/2026"}, {11, "4x"}} << ""
        << "The box \"HoursWorked:\" holds \"4x\", which is not a number. Correct it and compute again.";
    QTest::newRow("a date that is no date") << Boxes{{2, "3/2/2026"}, {36, "13/45/2026"}, {11, "40"}} << ""
                                            << "The box \"PayPeriod To\" holds \"13/45/2026\", which is not "
                                               "a date. Correct it and compute again.";
    // Deductions are typed in whole cents within a row's range; allowances are whole, 0 to 99.
    QTest::newRow("a state tax with half a cent")
        << (dates + Boxes{{8, "0.005"}}) << ""
        << "The State Income Tax must be in whole cents: \"0.005\" has a fraction of a cent.";
    QTest::newRow("an additional tax with five places")
        << (dates + Boxes{{30, "2.00001"}}) << ""
        << "The Addtional Taxes must be in whole cents: \"2.00001\" has a fraction of a cent.";
    QTest::newRow("a miscellaneous deduction with a tenth of a cent")
        << (dates + Boxes{{6, "12.341"}}) << ""
        << "The MiscDed must be in whole cents: \"12.341\" has a fraction of a cent.";
    // Both range rows sit just past ±$999,999,999.99, the most a row's amount may hold.
    QTest::newRow("a city tax below a row's range")
        << (dates + Boxes{{13, "-1000000000"}}) << ""
        << "The City Income Tax may not be more than $999,999,999.99 or less than ($999,999,999.99).";
    QTest::newRow("a medical deduction beyond a row")
        << (dates + Boxes{{10, "1,000,000,000"}}) << ""
        << "The Medical may not be more than $999,999,999.99 or less than ($999,999,999.99).";
    // The rate comes from Baker's record, not a box: 9999999999900 ten-thousandths is
    // $999,999,999.99. At 40 hours that is $39,999,999,999.60 gross, which is beyond a row.
    QTest::newRow("a pay rate whose gross is beyond a row")
        << dates << "UPDATE Employees SET PayRate = 9999999999900 WHERE EmployeeID = 5"
        << "The gross pay of this paycheck, $39,999,999,999.60, is beyond the $999,999,999.99 a paycheck may "
           "hold.";
    // The allowances come from the employee's record. Both a fraction and a value below 0 give the
    // same refusal.
    QTest::newRow("half a dependent on the employee's record")
        << dates << "UPDATE Employees SET Dependents = 1.5 WHERE EmployeeID = 5"
        << "The Allowances (ie. Dependents) must be a whole number from 0 to 99.";
    QTest::newRow("negative dependents on the employee's record")
        << dates << "UPDATE Employees SET Dependents = -100 WHERE EmployeeID = 5"
        << "The Allowances (ie. Dependents) must be a whole number from 0 to 99.";
}

// ADD and the employee come after the SQL, so the picker and the computation see the changed
// employee and tax rates.
void TestPaycheckScreen::saveChecks() {
    QFETCH(Boxes, typed);
    QFETCH(QString, rates);
    QFETCH(QString, message);
    if (!rates.isEmpty())
        RUN_OK(GetConnection(), rates);
    PaycheckScreen* screen = addFor(QStringLiteral("name"), QStringLiteral("Baker"));
    QVERIFY(screen);
    type(screen, typed);
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().messages(), QStringList{message});
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM Payroll")), 0);
    // The screen stays in ADD mode, so the clerk can correct the boxes and Save again.
    QVERIFY(screen->session().isAdding());
    // What was typed stays, to be mended.
    for (const auto& [box, value] : typed)
        QCOMPARE(text(screen, box)->text(), value);
}

// 2,038.25 in deductions is 7.25 + 31.00 + 2,000. So the net is 500.00 - 49.90 - 2,038.25 =
// -1,588.15, and both Compute and Save must refuse it.
void TestPaycheckScreen::netBelowZeroIsRefusedAtComputeAndSave() {
    // 40 hours at 12.50: gross 500.00, Medicare 7.25, Social Security 31.00, federal 14.70 + 15 % of
    // (432.69 - 198.00) = 49.90; with a medical deduction of 2,000 nothing is left to pay by check.
    const QString refusal = QStringLiteral(
        "The federal withholding of $49.90 and the deductions of $2,038.25 of this paycheck are more than "
        "its "
        "gross pay of $500.00: its net pay would be -$1,588.15, for which no check can be written. Correct "
        "the deductions and compute again.");
    PaycheckScreen* screen = addFor(QStringLiteral("name"), QStringLiteral("Baker"));
    QVERIFY(screen);
    const Boxes typed{{2, "3/2/2026"}, {36, "3/8/2026"}, {11, "40"}, {10, "2,000"}};
    type(screen, typed);
    screen->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    // takeMessages empties the prompt log, so the Save below is judged only on its own message.
    QCOMPARE(prompts().takeMessages(), QStringList{refusal});
    // No figure of the refused paycheck is shown as if it could be paid.
    QCOMPARE(screen->boxText(20), QString());
    QCOMPARE(screen->boxText(3), QString());

    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{refusal});
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM Payroll")), 0);
    QVERIFY(screen->session().isAdding());
    for (const auto& [box, value] : typed)
        QCOMPARE(text(screen, box)->text(), value);

    // Mended, the paycheck computes and is saved: 500.00 - (49.90 + 38.25 + 411.84) leaves a cent.
    type(screen, {{10, "411.84"}});
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    // 100 ten-thousandths is the one cent left over.
    QCOMPARE(payrollText(QStringLiteral("SELECT TaxableThisPeriod FROM Payroll")), QStringLiteral("100"));
}

// -9699900 ten-thousandths is -$969.99. No post dialog answer is queued, so the post must stop
// before asking anything.
void TestPaycheckScreen::storedNetBelowZeroIsNotPosted() {
    // Adams's paycheck, stored before a net below zero was refused.
    storeThree();
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE Payroll SET TaxableThisPeriod = -9699900 WHERE PayrollID = 70"));
    const QStringList before = dataDump(GetConnection());
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    QCOMPARE(screen->boxText(1), QStringLiteral("Adams"));
    screen->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{
                 QStringLiteral("The net pay of this paycheck is -$969.99: no check can be written for it, "
                                "so it is not posted. Correct its deductions, compute and save it again.")});
    // The refusal must show as a warning, not as an ordinary notice.
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
    // The whole database dump is unchanged, so neither a ledger row nor a ledger link was written.
    QCOMPARE(dataDump(GetConnection()), before);
}

// The tax rates change after storing, so a screen that recomputed while browsing would show new
// figures. Instead each stored net shows as stored: $400.00 for Adams and $92.35 for Cole.
void TestPaycheckScreen::browsingLeavesStoredPaychecksAlone() {
    storeThree();
    const QStringList before = dataDump(GetConnection());
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE SetTaxRate SET SSTaxRate = 7.65, WitholdingAllowance = 10000"));
    // This dump is taken after the settings change, so the final comparison looks only for writes
    // made by browsing.
    const QStringList settingsChanged = dataDump(GetConnection());
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    QCOMPARE(screen->boxText(20), QStringLiteral("$400.00"));
    screen->frame().cmdLast->click();
    QCOMPARE(screen->boxText(20), QStringLiteral("$92.35"));
    screen->frame().cmdPrevious->click();
    screen->frame().cmdFirst->click();
    screen->frame().cmdNext->click();
    prompts().answerInput(QStringLiteral("7"));
    screen->findChild<QToolButton*>(QStringLiteral("Command13"))->click();
    screen->frame().cmdRefresh->click();
    screen->activateWindow();
    // The new Social Security rate does show, so box 15 reads the settings afresh after Refresh
    // and activation.
    QCOMPARE(screen->boxText(15), QStringLiteral("7.65"));
    screen->close();
    QCOMPARE(prompts().messages(), QStringList());
    QCOMPARE(dataDump(GetConnection()), settingsChanged);
    // This guards that the UPDATE really changed something; otherwise the equality above would
    // prove nothing.
    QVERIFY(before != settingsChanged);
}

// "remove" answers the already-posted question, and "ok" answers the post dialog that follows a
// Yes.
void TestPaycheckScreen::postAgain_data() {
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("ok");
    QTest::newRow("No: nothing changes") << false << true;
    QTest::newRow("Yes and OK: the row replaced") << true << true;
    QTest::newRow("Yes and Cancel: the row removed") << true << false;
}

// The first press posts Adams's unposted paycheck. The second press meets the ledger link and asks
// before doing anything.
void TestPaycheckScreen::postAgain() {
    QFETCH(bool, remove);
    QFETCH(bool, ok);
    storeThree();
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    // The first post asks nothing.
    answerPostDialog(true);
    screen->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kPosted});
    const qint64 first = payrollNumber(QStringLiteral("SELECT max(AccountID) FROM BusinessLedger"));
    QCOMPARE(payrollNumber(QStringLiteral("SELECT ledgerid FROM Payroll WHERE PayrollID = 70")), first);
    // The withdrawal is Adams's stored TaxableThisPeriod, 4000000, or $400.00.
    QCOMPARE(ledgerRow(first), QStringLiteral("Payroll|2|70|4000000|2026-02-02"));
    const QStringList posted = dataDump(GetConnection());

    // Answers are queued in the order they are asked: first the Yes or No, then the dialog.
    prompts().answer(remove ? PromptButton::Yes : PromptButton::No);
    if (remove)
        answerPostDialog(ok);
    screen->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    QStringList expected{kAlreadyPosted};
    if (remove)
        expected << (ok ? kPosted : QStringLiteral("Cancelled transaction posting."));
    QCOMPARE(prompts().takeMessages(), expected);
    if (!remove) {
        QCOMPARE(dataDump(GetConnection()), posted);
        return;
    }
    // After Yes, the old ledger row is gone whether the repost is confirmed or cancelled.
    QCOMPARE(
        payrollNumber(QStringLiteral("SELECT count(*) FROM BusinessLedger WHERE AccountID = %1").arg(first)),
        0);
    const qint64 linked = payrollNumber(QStringLiteral("SELECT ledgerid FROM Payroll WHERE PayrollID = 70"));
    if (ok) {
        QVERIFY(linked > first);
        QCOMPARE(ledgerRow(linked), QStringLiteral("Payroll|2|70|4000000|2026-02-02"));
    } else {
        // After a cancel, the link is reset to 0 and the ledger is empty, so the paycheck counts
        // as unposted again.
        QCOMPARE(linked, 0);
        QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM BusinessLedger")), 0);
    }
}

// Post on a paycheck still being added saves it first, then posts it. Both the payroll ID copy and
// the new ledger link land in the stored row.
void TestPaycheckScreen::postSavesANewPaycheckFirst() {
    PaycheckScreen* screen = addFor(QStringLiteral("id"), QStringLiteral("10"));
    QVERIFY(screen);
    type(screen, {{2, "3/2/2026"}, {36, "3/8/2026"}});
    answerPostDialog(true);
    screen->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    QCOMPARE(prompts().messages(), QStringList{kPosted});
    const qint64 payrollId = payrollNumber(QStringLiteral("SELECT max(PayrollID) FROM Payroll"));
    const qint64 accountId = payrollNumber(QStringLiteral("SELECT max(AccountID) FROM BusinessLedger"));
    QCOMPARE(
        storedPaycheck(payrollId),
        QStringLiteral(
            "10|Cole|2026-03-02|2026-03-08|1.0|0.0|1000000|14500|62000|673100|326900|0|76500|923500|%1|%2")
            .arg(payrollId)
            .arg(accountId));
    QCOMPARE(ledgerRow(accountId), QStringLiteral("Payroll|10|%1|923500|2026-03-02").arg(payrollId));
}

// With no dates, Save's refusal stops Post before anything is written to either table.
void TestPaycheckScreen::postRefusedWithSave() {
    PaycheckScreen* screen = addFor(QStringLiteral("id"), QStringLiteral("10"));
    QVERIFY(screen);
    screen->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    QCOMPARE(prompts().messages(), QStringList{kSaveDate});
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM Payroll")), 0);
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM BusinessLedger")), 0);
}

// The trigger makes every insert into BusinessLedger abort with "disk full". So the repost fails
// after Yes has asked to remove the old row.
void TestPaycheckScreen::postFailureChangesNothing() {
    storeThree();
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    answerPostDialog(true);
    screen->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    // The dump is taken after the first post, so the comparison at the end shows that the old
    // ledger row and its link survive the failed repost.
    const QStringList posted = dataDump(GetConnection());
    RUN_OK(GetConnection(),
           QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON BusinessLedger BEGIN SELECT "
                          "RAISE(ABORT, 'disk full'); END"));
    prompts().answer(PromptButton::Yes);
    answerPostDialog(true);
    screen->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    // messages() was never taken in this test, so the log holds all three: the first post, the
    // question and the error. The database's reason is appended to the error.
    QCOMPARE(
        prompts().messages(),
        (QStringList{kPosted, kAlreadyPosted,
                     "An a value entered is either an incorrect format or empty.\r\nPlease check all values "
                     "and try again.\r\n\r\nThe transaction could not be posted: disk full"}));
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Payroll Post Error."));
    QCOMPARE(dataDump(GetConnection()), posted);
}

// "shown" is the last name after the find. An empty message list means the find said nothing.
void TestPaycheckScreen::find_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown"); // the last name shown after
    QTest::addColumn<QStringList>("messages");
    // In EmployeeID order: 70 (Adams), 17 (Baker), 7 (Cole); the screen shows Baker when asked.
    QTest::newRow("7 finds the first in employee order") << "7"
                                                         << "Adams" << QStringList();
    QTest::newRow("17") << "17"
                        << "Baker" << QStringList();
    QTest::newRow("no match") << "9"
                              << "Baker"
                              << QStringList{QStringLiteral("Could not find the Payroll ID # Number. 9")};
    // "%" is found in no ID, so it is not treated as an SQL LIKE wildcard.
    QTest::newRow("a wildcard is only text")
        << "%"
        << "Baker" << QStringList{QStringLiteral("Could not find the Payroll ID # Number. %")};
    QTest::newRow("an empty answer") << ""
                                     << "Baker" << QStringList();
}

// Moving to Baker first lets a failed or empty find prove that it left the current paycheck alone.
void TestPaycheckScreen::find() {
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(QStringList, messages);
    storeThree();
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    screen->frame().cmdNext->click();
    // Next from the first paycheck reaches Baker, the second in EmployeeID order.
    QCOMPARE(screen->boxText(1), QStringLiteral("Baker"));
    prompts().answerInput(answer);
    screen->findChild<QToolButton*>(QStringLiteral("Command13"))->click();
    QCOMPARE(screen->boxText(1), shown);
    QCOMPARE(prompts().messages(), messages);
}

// 0 moves stays on Adams, who is hourly; 2 moves reach Cole, who is flat.
void TestPaycheckScreen::commissionUnlock_data() {
    QTest::addColumn<int>("moves"); // Next presses from the first paycheck
    QTest::addColumn<bool>("yes");
    QTest::newRow("hourly") << 0 << true;
    QTest::newRow("flat") << 2 << true;
    QTest::newRow("No") << 2 << false;
}

// Command10 asks whether to open the flat rate for a commission. The prompt's title is checked on
// the first prompt shown.
void TestPaycheckScreen::commissionUnlock() {
    QFETCH(int, moves);
    QFETCH(bool, yes);
    storeThree();
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    for (int i = 0; i < moves; ++i)
        screen->frame().cmdNext->click();
    prompts().answer(yes ? PromptButton::Yes : PromptButton::No);
    screen->findChild<QToolButton*>(QStringLiteral("Command10"))->click();
    QCOMPARE(prompts().shown().first().title, QStringLiteral("Edit Flat Rate to Commission"));
    if (!yes) {
        // With No, the question is the only message, and nothing opens.
        QCOMPARE(prompts().messages().size(), 1);
        QVERIFY(locked(screen->box(12)));
        QVERIFY(locked(screen->box(21)));
        QVERIFY(screen->findChild<QToolButton*>(QStringLiteral("Command10"))->isVisible());
        QCOMPARE(screen->boxText(21), QStringLiteral("$100.00"));
        return;
    }
    QCOMPARE(prompts().messages().last(),
             QStringLiteral("If this is Flat Rate,the rate box is now open for editing."));
    QVERIFY(!screen->findChild<QToolButton*>(QStringLiteral("Command10"))->isVisible());
    QVERIFY(screen->findChild<QToolButton*>(QStringLiteral("Command11"))->isVisible());
    if (moves == 0) {
        // An hourly paycheck gets the follow-up message, but boxes 12 and 21 stay locked, marked
        // in red.
        QVERIFY(locked(screen->box(12), Qt::red));
        QVERIFY(locked(screen->box(21), Qt::red));
        return;
    }
    QVERIFY(locked(screen->box(12)));
    QVERIFY(open(screen->box(21)));
    // Box 21 is emptied so this period's commission can be typed in place of the $100.00 rate.
    QCOMPARE(screen->boxText(21), QString());
    // The period's commission is typed and computed as the flat rate.
    type(screen, {{21, "180"}});
    screen->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    // A commission of 180 becomes the gross as a flat rate: $180.00.
    QCOMPARE(screen->boxText(3), QStringLiteral("$180.00"));
    // Command11 ends the commission edit: it locks box 21 again and brings back Command10.
    screen->findChild<QToolButton*>(QStringLiteral("Command11"))->click();
    QVERIFY(locked(screen->box(21)));
    QVERIFY(screen->findChild<QToolButton*>(QStringLiteral("Command10"))->isVisible());
}

// Command5 opens the hours boxes only on a paycheck whose hours are 1, as a flat paycheck's are.
void TestPaycheckScreen::hoursOpenOnOne() {
    storeThree();
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    screen->frame().cmdLast->click();
    QVERIFY(locked(screen->box(11)));
    screen->findChild<QToolButton*>(QStringLiteral("Command5"))->click();
    QVERIFY(open(screen->box(11)));
    QVERIFY(open(screen->box(29)));
    // Moving on locks a flat paycheck's hours again; hours other than 1 open nothing.
    screen->frame().cmdPrevious->click();
    screen->frame().cmdNext->click();
    QVERIFY(locked(screen->box(11)));
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Payroll SET HoursWorked = 2 WHERE PayrollID = 7"));
    // Refresh makes the screen reread Cole's row, now with 2 hours, before Command5 is tried
    // again.
    screen->frame().cmdRefresh->click();
    screen->frame().cmdLast->click();
    screen->findChild<QToolButton*>(QStringLiteral("Command5"))->click();
    QVERIFY(locked(screen->box(11)));
}

// While browsing, End and Home move to the last and first paychecks. Once ADD has opened the
// picker, the same keys and Escape pressed on the screen must not leave the new paycheck.
void TestPaycheckScreen::keysIgnoredWhileAdding() {
    storeThree();
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    QTest::keyClick(screen, Qt::Key_End);
    QCOMPARE(screen->boxText(1), QStringLiteral("Cole"));
    QTest::keyClick(screen, Qt::Key_Home);
    QCOMPARE(screen->boxText(1), QStringLiteral("Adams"));
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(picker());
    QTest::keyClick(screen, Qt::Key_End);
    QTest::keyClick(screen, Qt::Key_Escape);
    QVERIFY(screen->session().isAdding());
    QVERIFY(screen->isVisible());
    // ADD, Close and First stay disabled until the new paycheck is saved or cancelled.
    QVERIFY(!screen->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    QVERIFY(!screen->frame().cmdClose->isEnabled());
    QVERIFY(!screen->frame().cmdFirst->isEnabled());
}

void TestPaycheckScreen::pickerEscKeepsTheNewPaycheck() {
    storeThree();
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    PayrollEmployeePickerScreen* chooser = picker();
    QVERIFY(chooser);
    // Escape in the picker closes only the picker. The paycheck stays in ADD mode with Save
    // disabled, since no employee was chosen, and Cancel available.
    QTest::keyClick(chooser->box(1), Qt::Key_Escape);
    QVERIFY(!picker());
    QVERIFY(screen->session().isAdding());
    QVERIFY(!screen->frame().cmdEdit->isVisible());
    QVERIFY(screen->frame().cmdUpdate->isVisible());
    QVERIFY(!screen->frame().cmdUpdate->isEnabled());
    QVERIFY(screen->frame().cmdCancel->isEnabled());
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM Payroll")), 3);
}

void TestPaycheckScreen::pickerCloseCancelsIt() {
    storeThree();
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    screen->frame().cmdNext->click();
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    PayrollEmployeePickerScreen* chooser = picker();
    QVERIFY(chooser);
    // The picker's Command2 closes it and cancels the ADD as well, so the screen returns to
    // browsing.
    chooser->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QVERIFY(!picker());
    QVERIFY(screen->session().isBrowsing());
    // Back on the paycheck shown when ADD began.
    QCOMPARE(screen->boxText(1), QStringLiteral("Baker"));
    QVERIFY(screen->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM Payroll")), 3);
}

// Adams and Baker have no dependents recorded. The picker shows 1 for the first employee when it
// opens, but a stored blank when any row is shown again.
void TestPaycheckScreen::pickerDefaultsFirstDependents() {
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE Employees SET Dependents = NULL WHERE EmployeeID IN (2, 5)"));
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    PayrollEmployeePickerScreen* chooser = picker();
    QVERIFY(chooser);
    QCOMPARE(chooser->box(19)->text(), QStringLiteral("1"));
    QCOMPARE(chooser->findChild<QLabel*>(QStringLiteral("lblStatus"))->text(), QStringLiteral("Record: 1"));
    // Shown again, the stored blank shows; a later row's blank too.
    QTest::keyClick(chooser->box(1), Qt::Key_Down);
    QCOMPARE(chooser->box(1)->text(), QStringLiteral("Baker"));
    QCOMPARE(chooser->box(19)->text(), QString());
    QTest::keyClick(chooser->box(1), Qt::Key_Up);
    QCOMPARE(chooser->box(19)->text(), QString());
    // Ctrl+Down jumps to the last employee. A plain Down there stays on record 4.
    QTest::keyClick(chooser->box(1), Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(chooser->box(1)->text(), QStringLiteral("O'Dale"));
    QCOMPARE(chooser->findChild<QLabel*>(QStringLiteral("lblStatus"))->text(), QStringLiteral("Record: 4"));
    QTest::keyClick(chooser->box(1), Qt::Key_Down);
    QCOMPARE(chooser->findChild<QLabel*>(QStringLiteral("lblStatus"))->text(), QStringLiteral("Record: 4"));
    prompts().answerInput(QStringLiteral("Zed"));
    chooser->findChild<QToolButton*>(QStringLiteral("bttnFind"))->click();
    // A failed name find leaves the picker on O'Dale, who Enter then brings into the paycheck as a
    // flat-rate employee.
    QCOMPARE(prompts().messages(), QStringList{QStringLiteral("Could not find the Employee Name. Zed")});
    QCOMPARE(chooser->box(1)->text(), QStringLiteral("O'Dale"));
    chooser->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(screen->boxText(1), QStringLiteral("O'Dale"));
    QVERIFY(screen->findChild<QRadioButton*>(QStringLiteral("Option2"))->isChecked());
}

// The Command3 and Command7 buttons are enabled only when their screens are registered.
// Registering the calculator on an open screen enables Command3 at once and no other button.
void TestPaycheckScreen::otherScreensFollowTheirRegistration() {
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    QVERIFY(!screen->findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());
    QVERIFY(!screen->findChild<QPushButton*>(QStringLiteral("Command7"))->isEnabled());
    ScreenRegistry::instance().add(
        {screens::Calculator, ScreenMode::Window, ScreenInstances::Shared, [] { return new QWidget; }});
    QVERIFY(screen->findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());
    QVERIFY(!screen->findChild<QPushButton*>(QStringLiteral("Command2"))->isEnabled());
    QVERIFY(!screen->findChild<QToolButton*>(QStringLiteral("Command9"))->isEnabled());
}

void TestPaycheckScreen::storedRatesShownToTwoPlaces() {
    // 1.005 has no exact double: read through one it would show 1.00.
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE SetTaxRate SET SSTaxRate = 6.2, MedicareTaxRate = '1.005'"));
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    // The boxes are found by object name, and the QVERIFY guards against null before either is
    // read.
    auto* socialSecurity = screen->findChild<QLineEdit*>(QStringLiteral("txtfields(15)"));
    auto* medicare = screen->findChild<QLineEdit*>(QStringLiteral("txtfields(16)"));
    QVERIFY(socialSecurity && medicare);
    QCOMPARE(socialSecurity->text(), QStringLiteral("6.20"));
    // The stored text is rounded as a decimal, half away from zero, so 1.005 shows as 1.01, and
    // 6.2 is padded to 6.20.
    QCOMPARE(medicare->text(), QStringLiteral("1.01"));
}

BRAIDMERE_TEST(TestPaycheckScreen)
#include "TestPaycheckScreen.moc"
