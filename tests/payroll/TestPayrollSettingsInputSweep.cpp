// What a front desk may type or paste into the tax-rate settings' four boxes and the payroll history's two
// date boxes: each is stored as the box took it, or searched with, or refused with a message that keeps
// the text and changes nothing.
#include "core/Dates.h"
#include "core/Money.h"
#include "core/TypedEntry.h"
#include "payroll/PayrollTesting.h"
#include "payroll/screens/PayrollHistoryScreen.h"
#include "payroll/screens/TaxRateScreen.h"
#include "support/InputSweep.h"

#include <QComboBox>
#include <QLineEdit>

using namespace braidmere;
using namespace braidmere::test;

// Two data-driven sweeps: each row pastes one text into one box, and the screen must then do one
// of two things. It takes the text and stores or searches with it as the test itself reads it, or
// it refuses the text with a message and nothing changes.
class TestPayrollSettingsInputSweep : public PayrollScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void rateBoxTakesOrRefuses_data();
    void rateBoxTakesOrRefuses();
    void dateBoxSearchesOrRefuses_data();
    void dateBoxSearchesOrRefuses();

private:
    // Runs startPayroll with no argument; the rate sweep then edits the SetTaxRate row whose
    // RowKey is 1.
    void setUp() override { startPayroll(); }
};

// Box indices 0 to 3 are schedule, allowance, Medicare and Social Security, each paired with the
// SetTaxRate column it writes; the first string labels the rows addSweepRows adds.
void TestPayrollSettingsInputSweep::rateBoxTakesOrRefuses_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("input");
    addSweepRows(QStringLiteral("schedule"), 0, QStringLiteral("Weekly"));
    addSweepRows(QStringLiteral("allowance"), 1, QStringLiteral("WitholdingAllowance"));
    addSweepRows(QStringLiteral("Medicare"), 2, QStringLiteral("MedicareTaxRate"));
    addSweepRows(QStringLiteral("Social Security"), 3, QStringLiteral("SSTaxRate"));
}

void TestPayrollSettingsInputSweep::rateBoxTakesOrRefuses() {
    QFETCH(int, box);
    QFETCH(QString, column);
    QFETCH(QString, input);
    // place labels every failure with the column and the swept text, so a failing row can be told
    // apart from the others.
    const QString place = sweptWith(column, input);
    auto* screen = qobject_cast<TaxRateScreen*>(ScreenRegistry::instance().show(screens::PP));
    QVERIFY(screen);
    // Edit is pressed before pasting so Save works on the stored row; a refusal must leave the
    // screen in this editing state.
    screen->frame().cmdEdit->click();
    const RowKey row{QStringLiteral("SetTaxRate"), QStringLiteral("RowKey"), 1};
    const QVariantMap before = rowOf(row);
    // Every other row is dumped before Save and again after, so a Save that touched more than
    // RowKey 1 fails even when the edited row looks right.
    const QStringList others = dumpWithout({row});

    RecordTextBox* typed = screen->box(box);
    pasteInto(typed, input);
    // The expectation is built from the box's text after the paste, not from input, because the
    // box may drop or reshape pasted characters.
    const QString taken = typed->text();
    screen->frame().cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();
    const QVariantMap after = rowOf(row);
    QVERIFY2(dumpWithout({row}) == others, qPrintable(place + QStringLiteral(": another row changed")));

    // What the column reads of the text; nothing when it is none of the column's values or is empty. A
    // schedule is one of the eight the withholding tables know; a rate is from 0 to 100 per cent.
    static const QStringList schedules{"Weekly",       "Bi-Weekly",   "Quarterly", "Monthly",
                                       "Semi-Monthly", "Semi-Annual", "Annual",    "Daily"};
    // read stays empty when the text is none of the column's values; its kind per box (string,
    // integer units, double) matches how the stored value is compared later.
    std::optional<QVariant> read;
    if (box == 0) {
        // An exact match: "weekly", "Monthly " and "Biweekly" do not read as schedules.
        if (schedules.contains(taken))
            read = taken;
    } else if (box == 1) {
        // An allowance, as every amount a row holds, is within one row's range.
        if (const std::optional<Money> amount = Money::parse(taken);
            amount && !taken.trimmed().isEmpty() && WithinRowRange(*amount))
            read = qlonglong(amount->units());
    } else if (const std::optional<Percent> rate = Percent::parse(taken);
               rate && !taken.trimmed().isEmpty() && rate->toDouble() >= 0 && rate->toDouble() <= 100) {
        // Bounds are inclusive, so 0 and 100 read while 100.01 and -1.45 do not; an all-blank text
        // never reads, whatever parse makes of it.
        read = rate->toDouble();
    }
    // A message means refusal. refusalFault checks the messages against the taken text and what
    // the box holds now. The row must then be unchanged, the text must not have read as a value,
    // and the screen must still be editing so the user can correct it.
    if (!messages.isEmpty()) {
        const QString fault = refusalFault(messages, taken, typed->text());
        QVERIFY2(fault.isEmpty(), qPrintable(place + fault));
        QVERIFY2(after == before, qPrintable(place + QStringLiteral(": refused, yet stored")));
        QVERIFY2(!read, qPrintable(place + QStringLiteral(": refused what reads: ") + messages.join(u' ')));
        QVERIFY2(screen->session().isEditing(), qPrintable(place + QStringLiteral(": left editing")));
        return;
    }
    // No message means Save went through, so the text must have read; only its first 20 characters
    // go into the failure.
    QVERIFY2(read,
             qPrintable(place + QStringLiteral(": stored \"%1\", which is no value").arg(taken.left(20))));
    const QVariant stored = after.value(column);
    // Compared by kind: the schedule as text, the allowance as whole units (673100 for $67.31),
    // the rates as doubles.
    const bool same = box == 0   ? stored.toString() == read->toString()
                      : box == 1 ? stored.toLongLong() == read->toLongLong()
                                 : stored.toDouble() == read->toDouble();
    QVERIFY2(
        same,
        qPrintable(place + QStringLiteral(": stored %1, not %2").arg(stored.toString(), read->toString())));
}

// Boxes 48 and 49 are the history screen's first and last date boxes; the two plain dates give
// each box a row whose text is expected to search.
void TestPayrollSettingsInputSweep::dateBoxSearchesOrRefuses_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("input");
    addSweepRows(QStringLiteral("first date"), 48);
    addSweepRows(QStringLiteral("last date"), 49);
    QTest::newRow("first date: a date") << 48 << QStringLiteral("1/5/26");
    QTest::newRow("last date: a date") << 49 << QStringLiteral("1/31/26");
}

void TestPayrollSettingsInputSweep::dateBoxSearchesOrRefuses() {
    QFETCH(int, box);
    QFETCH(QString, input);
    const QString place = sweptWith(QStringLiteral("box %1").arg(box), input);
    // One paycheck for Adams dated 2026-01-12, which lies between 1/5/26 and 1/31/26, the bounds
    // the plain-date rows and the other box use.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Payroll (PayrollID, EmployeeID, LastName, DatePaid, Totals) VALUES "
                          "(1, 2, 'Adams', '2026-01-12', 5000000)"));
    auto* screen = qobject_cast<PayrollHistoryScreen*>(ScreenRegistry::instance().show(screens::frmPayroll));
    QVERIFY(screen);
    const int adams =
        screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->findText(QStringLiteral("Adams"));
    screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->setCurrentIndex(adams);
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to make the
    // screen take Adams as a user's pick.
    Q_EMIT screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->activated(adams);
    // The whole database is dumped after the employee is chosen and before the search, so any
    // write by the search shows.
    const QStringList everything = dumpWithout({});
    auto* other = qobject_cast<QLineEdit*>(screen->box(box == 48 ? 49 : 48));
    // The box not under test always holds a plain date, so a refusal or a narrowed range can only
    // come from the swept box.
    other->setText(box == 48 ? QStringLiteral("1/31/26") : QStringLiteral("1/5/26"));
    auto* typed = qobject_cast<QLineEdit*>(screen->box(box));
    pasteInto(typed, input);
    const QString taken = typed->text();
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    const QStringList messages = prompts().takeMessages();
    QVERIFY2(dumpWithout({}) == everything, qPrintable(place + QStringLiteral(": the search wrote")));
    // The test's own reading of the trimmed text decides which outcome is allowed.
    const std::optional<QDate> day = dates::parse(taken.trimmed());
    if (!messages.isEmpty()) {
        const QString fault = refusalFault(messages, taken, typed->text());
        QVERIFY2(fault.isEmpty(), qPrintable(place + fault));
        QVERIFY2(!screen->range(), qPrintable(place + QStringLiteral(": refused, yet narrowed")));
        // A refusal is allowed only for text that is no date, or a date dates::isStorable rejects.
        QVERIFY2(!day || !dates::isStorable(*day),
                 qPrintable(place + QStringLiteral(": refused a date: ") + messages.join(u' ')));
        return;
    }
    QVERIFY2(day && screen->range(), qPrintable(place + QStringLiteral(": searched with no date")));
    // Box 48 must set the range's from and box 49 its to, each equal to the parsed day.
    QCOMPARE(box == 48 ? screen->range()->from : screen->range()->to, *day);
}

BRAIDMERE_TEST(TestPayrollSettingsInputSweep)
#include "TestPayrollSettingsInputSweep.moc"
