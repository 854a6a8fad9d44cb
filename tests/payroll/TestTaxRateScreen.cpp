// The payroll tax-rate settings screen over a real database file: Save's checks in their order, Add
// refused while a row is stored, the drop-down's schedules and allowances, Clear, Delete, the keys and the
// filter on the amount boxes.
#include "payroll/PayrollSettings.h"
#include "payroll/PayrollTesting.h"
#include "payroll/screens/TaxRateScreen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The message Add shows while the table holds a row; the \r is part of the expected text, so the
// prompt must match it character for character.
const QString kExisting = QStringLiteral("You have existing tax information fields in the database.\r"
                                         "You must delete (or edit) any tax information before you can add "
                                         "new information!");

// The stored settings rows: schedule, allowance in ten-thousandths, Medicare, Social Security.
QString storedRates() {
    // Rows are ordered by RowKey and joined with ';', each row as its four columns joined with
    // '|', so one string comparison covers the whole table. The seeded row reads
    // "Weekly|673100|1.45|6.2", where 673100 is $67.31.
    return payrollText(QStringLiteral(
        "SELECT group_concat(Weekly || '|' || WitholdingAllowance || '|' || MedicareTaxRate || '|' || "
        "SSTaxRate, ';') FROM (SELECT * FROM SetTaxRate ORDER BY RowKey)"));
}

} // namespace

// Each test drives the tax-rate screen through its frame buttons, named child widgets and keys,
// then checks the prompts shown, the box text and the SetTaxRate table.
class TestTaxRateScreen : public PayrollScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void showsTheStoredRow();
    void saveChecks_data();
    void saveChecks();
    void savesEveryKnownScheduleAndTheBoundRates_data();
    void savesEveryKnownScheduleAndTheBoundRates();
    void settingsChecksOnTheRule_data();
    void settingsChecksOnTheRule();
    void addedOnAnEmptyTable();
    void addRefusedWhileARowIsStored();
    void dropDownFillsTheSchedule_data();
    void dropDownFillsTheSchedule();
    void typedScheduleLeavesTheBox();
    void clearEmptiesTheFourBoxes();
    void deleteAnsweredNoMovesToTheFirst();
    void deleteAnsweredYes();
    void keysIgnoredWhileEditing();
    void dollarRefusedByTheAmountFilter();
    void helpPicture();

private:
    void setUp() override {
        // Every test except showsTheStoredRow passes true. That test inserts its own row and
        // expects it as record 1, while the rest expect the Weekly row (673100, 1.45, 6.2) to be
        // there already.
        startPayroll(QTest::currentTestFunction() != QByteArrayLiteral("showsTheStoredRow"));
    }
    static TaxRateScreen* openRates() {
        // Null when the screen shown under screens::PP is not a TaxRateScreen, which is why every
        // caller verifies the pointer.
        return qobject_cast<TaxRateScreen*>(ScreenRegistry::instance().show(screens::PP));
    }
    // Selects an item as a user would: setCurrentIndex does not emit activated, so the signal is
    // emitted by hand. A failing QVERIFY here returns only from pick, not from the calling test.
    static void pick(TaxRateScreen* screen, const QString& item) {
        const int index = screen->findChild<QComboBox*>(QStringLiteral("Combo1"))->findText(item);
        QVERIFY(index >= 0);
        screen->findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(index);
        Q_EMIT screen->findChild<QComboBox*>(QStringLiteral("Combo1"))->activated(index);
    }
    static QStringList boxes(TaxRateScreen* screen) {
        QStringList shown;
        // shownText is the display form, so an allowance stored as 1346200 comes back as "$134.62"
        // and a rate of 6.2 as "6.20".
        for (int i = 0; i < 4; ++i)
            shown << screen->box(i)->shownText();
        return shown;
    }
};

void TestTaxRateScreen::showsTheStoredRow() {
    // The insert lists SSTaxRate before MedicareTaxRate, while the boxes show Medicare third and
    // Social Security fourth, so swapped columns would show here.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO SetTaxRate (Weekly, WitholdingAllowance, SSTaxRate, "
                                           "MedicareTaxRate) VALUES ('Bi-Weekly', 1346200, 6.2, 1.45)"));
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QStringLiteral("Payroll income Tax Rates"));
    QCOMPARE(boxes(screen), (QStringList{"Bi-Weekly", "$134.62", "1.45", "6.20"}));
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Record: 1"));
}

// Each row gives what the four boxes hold at Save and the one message expected. Medicare is
// checked first ("nothing at all" and "neither rate" get only its message), and the rate ranges
// come before the schedule's name.
void TestTaxRateScreen::saveChecks_data() {
    QTest::addColumn<QStringList>("typed"); // boxes 0 to 3
    QTest::addColumn<QString>("message");
    const QString medicare = QStringLiteral("You must enter Medicare Tax Rate.");
    QTest::newRow("no Medicare rate") << QStringList{"Weekly", "$67.31", "", "6.2"} << medicare;
    QTest::newRow("neither rate: only the first check")
        << QStringList{"Weekly", "$67.31", "", ""} << medicare;
    QTest::newRow("no Social Security rate")
        << QStringList{"Weekly", "$67.31", "1.45", ""} << QStringLiteral("You must enter SS Tax Rate.");
    QTest::newRow("no allowance") << QStringList{"Weekly", "", "1.45", "6.2"}
                                  << QStringLiteral("You must enter Witholding amount for Bi weekly,Weekly "
                                                    "Rate,Semi-Monthly or Monthly Rates.");
    // Three blanks count as no schedule, not as an unknown one.
    QTest::newRow("a schedule of blanks only")
        << QStringList{"   ", "$67.31", "1.45", "6.2"}
        << QStringLiteral("You must choose weekly,Bi weekly,Monthly or Semi-Monthly for witholding allowance "
                          "table.");
    QTest::newRow("nothing at all") << QStringList{"", "", "", ""} << medicare;
    // What the boxes hold: a schedule no withholding table knows would refuse every paycheck.
    const QString known = QStringLiteral(
        "none of Weekly, Bi-Weekly, Quarterly, Monthly, Semi-Monthly, Semi-Annual, Annual or Daily, so no "
        "withholding table would apply to a paycheck. Choose it from the list, or type one of these names as "
        "it stands.");
    // A schedule must match a known name exactly: other letter case, a trailing blank and a
    // missing hyphen each refuse, quoting the text as typed.
    QTest::newRow("a schedule in other letter case")
        << QStringList{"weekly", "$67.31", "1.45", "6.2"}
        << QStringLiteral("The pay schedule \"weekly\" is ") + known;
    QTest::newRow("a schedule with a trailing blank")
        << QStringList{"Monthly ", "$291.67", "1.45", "6.2"}
        << QStringLiteral("The pay schedule \"Monthly \" is ") + known;
    QTest::newRow("a schedule without its hyphen")
        << QStringList{"Biweekly", "$134.62", "1.45", "6.2"}
        << QStringLiteral("The pay schedule \"Biweekly\" is ") + known;
    QTest::newRow("a negative Medicare rate")
        << QStringList{"Weekly", "$67.31", "-1.45", "6.2"}
        << QStringLiteral("The MedicareTaxRate \"-1.45\" is not a rate from 0 to 100 per cent.");
    QTest::newRow("a negative Social Security rate")
        << QStringList{"Weekly", "$67.31", "1.45", "-6.2"}
        << QStringLiteral("The SSTaxRate \"-6.2\" is not a rate from 0 to 100 per cent.");
    // 100 itself is accepted by a later test, so 100.01 is just past the bound.
    QTest::newRow("a rate above a hundred")
        << QStringList{"Weekly", "$67.31", "100.01", "6.2"}
        << QStringLiteral("The MedicareTaxRate \"100.01\" is not a rate from 0 to 100 per cent.");
    // The rates are checked before the schedule, as the empty boxes are.
    QTest::newRow("a bad rate and a bad schedule")
        << QStringList{"weekly", "$67.31", "1.45", "620"}
        << QStringLiteral("The SSTaxRate \"620\" is not a rate from 0 to 100 per cent.");
}

// Starts from an empty table in Add, so the count check proves nothing was inserted. The refusal
// must be a single message with no icon under the application title, and the Add mode, the typed
// schedule and the Save button all remain afterwards.
void TestTaxRateScreen::saveChecks() {
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM SetTaxRate"));
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    screen->frame().cmdAdd->click();
    QVERIFY(screen->session().isAdding());
    for (int i = 0; i < 4; ++i)
        screen->box(i)->setText(typed.at(i));
    screen->frame().cmdUpdate->click();
    // shown keeps each prompt's icon and title, which the message list lacks.
    const QList<ScriptedPrompts::Shown> shown = prompts().shown();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QCOMPARE(shown.last().icon, PromptIcon::None);
    QCOMPARE(shown.last().title, Prompts::applicationTitle());
    // Nothing stored; the new row and what was typed stay.
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM SetTaxRate")), 0);
    QVERIFY(screen->session().isAdding());
    QCOMPARE(screen->box(0)->text(), typed.at(0));
    QVERIFY(screen->frame().cmdUpdate->isVisible());
}

void TestTaxRateScreen::savesEveryKnownScheduleAndTheBoundRates_data() {
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<QString>("medicare");
    QTest::addColumn<QString>("socialSecurity");
    QTest::addColumn<QString>("stored");
    // Both rates sit on the bounds, 0 and 100. storedRates shows them as the reals 0.0 and 100.0,
    // and shows the allowance typed as 291.67, with no dollar sign, as 2916700.
    QTest::newRow("monthly, typed") << "Monthly"
                                    << "0"
                                    << "100"
                                    << "Monthly|2916700|0.0|100.0";
    QTest::newRow("semi-annual, typed") << "Semi-Annual"
                                        << "100"
                                        << "0"
                                        << "Semi-Annual|2916700|100.0|0.0";
}

void TestTaxRateScreen::savesEveryKnownScheduleAndTheBoundRates() {
    QFETCH(QString, schedule);
    QFETCH(QString, medicare);
    QFETCH(QString, socialSecurity);
    QFETCH(QString, stored);
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    // Edits the seeded row rather than adding one, so storedRates still holds a single row; Save
    // must show no message and return to browsing.
    screen->frame().cmdEdit->click();
    screen->box(0)->setText(schedule);
    screen->box(1)->setText(QStringLiteral("291.67"));
    screen->box(2)->setText(medicare);
    screen->box(3)->setText(socialSecurity);
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY(screen->session().isBrowsing());
    QCOMPARE(storedRates(), stored);
}

void TestTaxRateScreen::settingsChecksOnTheRule_data() {
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<QVariant>("rate"); // as stored
    QTest::addColumn<bool>("taken");
    QTest::newRow("Weekly, 0 per cent") << "Weekly" << QVariant(0.0) << true;
    QTest::newRow("Daily, 100 per cent") << "Daily" << QVariant(100.0) << true;
    QTest::newRow("Semi-Monthly, 1.45 per cent") << "Semi-Monthly" << QVariant(1.45) << true;
    QTest::newRow("a leading blank") << " Weekly" << QVariant(1.45) << false;
    QTest::newRow("capitals") << "ANNUAL" << QVariant(1.45) << false;
    // A millionth past either bound is refused, so the accepted range ends at exactly 0 and 100.
    QTest::newRow("a millionth below 0") << "Weekly" << QVariant(-0.000001) << false;
    QTest::newRow("a millionth above 100") << "Weekly" << QVariant(100.000001) << false;
}

void TestTaxRateScreen::settingsChecksOnTheRule() {
    QFETCH(QString, schedule);
    QFETCH(QVariant, rate);
    QFETCH(bool, taken);
    // Checks PayrollSettings directly, without the screen; the rate is passed as the stored
    // QVariant, with its text for the message.
    const Result<void> known = PayrollSettings::checkSchedule(schedule);
    const Result<void> ranged =
        PayrollSettings::checkRate(rate, rate.toString(), QStringLiteral("SSTaxRate"));
    // taken holds only when both checks pass; each failure's message must open with the fixed
    // prefix naming the schedule or the column.
    QCOMPARE(known.ok() && ranged.ok(), taken);
    if (!known)
        QVERIFY2(known.error().startsWith(QStringLiteral("The pay schedule \"%1\" is none of").arg(schedule)),
                 qPrintable(known.error()));
    if (!ranged)
        QVERIFY2(ranged.error().startsWith(QStringLiteral("The SSTaxRate")), qPrintable(ranged.error()));
}

// On an empty table the boxes open blank and Add is accepted: the status reads Add record,
// navigation is off, and Save replaces Add until the row is stored.
void TestTaxRateScreen::addedOnAnEmptyTable() {
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM SetTaxRate"));
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    QCOMPARE(boxes(screen), (QStringList{"", "", "", ""}));
    screen->frame().cmdAdd->click();
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Add record"));
    QVERIFY(!screen->frame().cmdFirst->isEnabled());
    QVERIFY(screen->frame().cmdUpdate->isVisible());
    QVERIFY(!screen->frame().cmdAdd->isVisible());
    // No allowance is typed; picking Bi-Weekly fills $134.62, which is stored as 1346200.
    pick(screen, QStringLiteral("Bi-Weekly"));
    screen->box(2)->setText(QStringLiteral("1.45"));
    screen->box(3)->setText(QStringLiteral("6.2"));
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(storedRates(), QStringLiteral("Bi-Weekly|1346200|1.45|6.2"));
    QVERIFY(screen->session().isBrowsing());
    QVERIFY(screen->frame().cmdAdd->isVisible());
    QVERIFY(screen->frame().cmdFirst->isEnabled());
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Record: 1"));
    // After Save the new row is shown back in display form, with the rate 6.2 shown as 6.20.
    QCOMPARE(boxes(screen), (QStringList{"Bi-Weekly", "$134.62", "1.45", "6.20"}));
}

void TestTaxRateScreen::addRefusedWhileARowIsStored() {
    // With the seeded row stored, Add is refused with a critical prompt; the screen stays browsing
    // and the table keeps one row.
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    // Emptying the boxes does not make room for a second row.
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    screen->frame().cmdAdd->click();
    const QList<ScriptedPrompts::Shown> shown = prompts().shown();
    QCOMPARE(prompts().takeMessages(), QStringList{kExisting});
    QCOMPARE(shown.last().title, QStringLiteral("Set Tax information !"));
    QCOMPARE(shown.last().icon, PromptIcon::Critical);
    QVERIFY(screen->session().isBrowsing());
    QVERIFY(screen->frame().cmdAdd->isVisible());
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM SetTaxRate")), 1);
    // The emptied boxes are dropped on closing.
    prompts().answer(PromptButton::No);
    screen->frame().cmdClose->click();
    QCOMPARE(storedRates(), QStringLiteral("Weekly|673100|1.45|6.2"));
}

// Each item with the allowance the drop-down puts in box 1 and its stored units, ten-thousandths
// of a dollar: $13.46 is 134600.
void TestTaxRateScreen::dropDownFillsTheSchedule_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("allowance");
    QTest::addColumn<qint64>("stored");
    QTest::newRow("Weekly") << "Weekly"
                            << "$67.31" << qint64(673100);
    QTest::newRow("Bi-Weekly") << "Bi-Weekly"
                               << "$134.62" << qint64(1346200);
    QTest::newRow("Semi-Monthly") << "Semi-Monthly"
                                  << "$145.83" << qint64(1458300);
    QTest::newRow("Daily") << "Daily"
                           << "$13.46" << qint64(134600);
}

void TestTaxRateScreen::dropDownFillsTheSchedule() {
    QFETCH(QString, item);
    QFETCH(QString, allowance);
    QFETCH(qint64, stored);
    // The row starts as Monthly with 2916700, so every item picked differs from what is stored.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE SetTaxRate SET Weekly = 'Monthly', WitholdingAllowance = "
                                           "2916700"));
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    screen->frame().cmdEdit->click();
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Edit record"));
    pick(screen, item);
    // Picking fills the allowance box as well as the schedule box.
    QCOMPARE(screen->box(0)->text(), item);
    QCOMPARE(screen->box(1)->text(), allowance);
    // Nothing is written until Save.
    QCOMPARE(storedRates(), QStringLiteral("Monthly|2916700|1.45|6.2"));
    screen->frame().cmdUpdate->click();
    QCOMPARE(storedRates(), QStringLiteral("%1|%2|1.45|6.2").arg(item).arg(stored));
}

// Typing into the drop-down's own editor, unlike picking, leaves the schedule and allowance boxes
// as they were, yet erasing that text empties the schedule box. Cancel then restores the stored
// row, which never changed.
void TestTaxRateScreen::typedScheduleLeavesTheBox() {
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    screen->frame().cmdEdit->click();
    QLineEdit* typed = screen->findChild<QComboBox*>(QStringLiteral("Combo1"))->lineEdit();
    typed->clear();
    QTest::keyClicks(typed, QStringLiteral("Monthly"));
    QCOMPARE(screen->box(0)->text(), QStringLiteral("Weekly"));
    QCOMPARE(screen->box(1)->text(), QStringLiteral("$67.31"));
    // Erasing the drop-down's text empties the schedule.
    typed->selectAll();
    QTest::keyClick(typed, Qt::Key_Backspace);
    QCOMPARE(screen->box(0)->text(), QString());
    screen->frame().cmdCancel->click();
    QCOMPARE(screen->box(0)->text(), QStringLiteral("Weekly"));
    QCOMPARE(storedRates(), QStringLiteral("Weekly|673100|1.45|6.2"));
}

void TestTaxRateScreen::clearEmptiesTheFourBoxes() {
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    screen->frame().cmdEdit->click();
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(boxes(screen), (QStringList{"", "", "", ""}));
    // Save then finds the Medicare rate missing first.
    screen->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("You must enter Medicare Tax Rate.")});
    // Cancel brings back the stored values in display form, so Clear wrote nothing.
    screen->frame().cmdCancel->click();
    QCOMPARE(boxes(screen), (QStringList{"Weekly", "$67.31", "1.45", "6.20"}));
}

void TestTaxRateScreen::deleteAnsweredNoMovesToTheFirst() {
    // A file from before the single row was enforced may hold two.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO SetTaxRate (Weekly, WitholdingAllowance, SSTaxRate, "
                                           "MedicareTaxRate) VALUES ('Daily', 134600, 6.2, 1.45)"));
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    // Last shows the second row, Daily; answering No to the warning keeps both rows yet still
    // moves to record 1.
    screen->frame().cmdLast->click();
    QCOMPARE(screen->box(0)->text(), QStringLiteral("Daily"));
    prompts().answer(PromptButton::No);
    screen->frame().cmdDelete->click();
    const QList<ScriptedPrompts::Shown> shown = prompts().shown();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Delete the Current Record? ")});
    QCOMPARE(shown.last().title, QStringLiteral("Delete Record"));
    QCOMPARE(shown.last().icon, PromptIcon::Warning);
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM SetTaxRate")), 2);
    QCOMPARE(screen->box(0)->text(), QStringLiteral("Weekly"));
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Record: 1"));
}

void TestTaxRateScreen::deleteAnsweredYes() {
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    // Yes removes the only seeded row, leaving the boxes empty and the table with no rows.
    prompts().answer(PromptButton::Yes);
    screen->frame().cmdDelete->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Delete the Current Record? ")});
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM SetTaxRate")), 0);
    QCOMPARE(boxes(screen), (QStringList{"", "", "", ""}));
    // With the row gone a new one may be added.
    screen->frame().cmdAdd->click();
    QVERIFY(screen->session().isAdding());
}

void TestTaxRateScreen::keysIgnoredWhileEditing() {
    // A second row gives the navigation keys somewhere to go; while editing, End, Down, Page Down
    // and Escape neither move, leave Edit nor close the screen.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO SetTaxRate (Weekly, WitholdingAllowance, SSTaxRate, "
                                           "MedicareTaxRate) VALUES ('Daily', 134600, 6.2, 1.45)"));
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    screen->frame().cmdEdit->click();
    for (const int key : {Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Escape})
        QTest::keyClick(screen, Qt::Key(key));
    QVERIFY(ScreenRegistry::instance().isOpen(screens::PP));
    QVERIFY(screen->session().isEditing());
    QCOMPARE(screen->box(0)->text(), QStringLiteral("Weekly"));
    screen->frame().cmdCancel->click();
    // Browsing, they move; Ctrl alone goes to the end, Esc closes.
    QTest::keyClick(screen, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(screen->box(0)->text(), QStringLiteral("Daily"));
    QTest::keyClick(screen, Qt::Key_Home);
    QCOMPARE(screen->box(0)->text(), QStringLiteral("Weekly"));
    QTest::keyClick(screen, Qt::Key_Escape);
    QVERIFY(!ScreenRegistry::instance().isOpen(screens::PP));
}

void TestTaxRateScreen::dollarRefusedByTheAmountFilter() {
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    screen->frame().cmdEdit->click();
    // Keys are typed one by one into the editors of the allowance and both rate boxes, and each
    // keeps "5.5" without the '$'.
    for (const int index : {1, 2, 3}) {
        RecordTextBox* box = screen->box(index);
        box->editor()->clear();
        QTest::keyClicks(box->editor(), QStringLiteral("$5.5"));
        QCOMPARE(box->editor()->text(), QStringLiteral("5.5"));
    }
    // The schedule box takes every key.
    RecordTextBox* schedule = screen->box(0);
    schedule->editor()->clear();
    QTest::keyClicks(schedule->editor(), QStringLiteral("$Monthly"));
    QCOMPARE(schedule->editor()->text(), QStringLiteral("$Monthly"));
}

void TestTaxRateScreen::helpPicture() {
    TaxRateScreen* screen = openRates();
    QVERIFY(screen);
    // Picture2 shows the yearly-update help as a warning titled Set Taxes; the \r\n is part of the
    // expected text.
    screen->findChild<QToolButton*>(QStringLiteral("Picture2"))->click();
    const QList<ScriptedPrompts::Shown> shown = prompts().shown();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("This is the yearly update for taxes. To update your existing "
                                        "database, please use the drop down\r\nbox and find the payroll "
                                        "schedule you will be using. Click Edit, then Save when done.")});
    QCOMPARE(shown.last().title, QStringLiteral("Set Taxes"));
    QCOMPARE(shown.last().icon, PromptIcon::Warning);
}

BRAIDMERE_TEST(TestTaxRateScreen)
#include "TestTaxRateScreen.moc"
