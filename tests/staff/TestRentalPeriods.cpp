// The rental periods screen over a real database file: the periods a contractor shares by last name, new
// periods typed into the grid's last row, the record bar over the contractors, "X" and the report of one
// contractor's periods over a range of dates, read back from PDF.
#include "core/ScreenNames.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/RecordFrame.h"
#include "staff/StaffTesting.h"
#include "staff/screens/RentalPeriodsScreen.h"
#include "support/PrintedReport.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Compared whole against the first question "X" asks, so its wording, punctuation and closing
// newline must match character for character.
const QString kDeletePeriod = QStringLiteral("You will be deleting the Rental Period, continue?.\n");
// The record bar's delete question, its lines joined by "\r" and compared whole in
// recordBarDeleteAsks.
const QString kDeleteContractor = QStringLiteral(
    "Delete the Current Record? \rYou will delete the Contractor from the Database,\rAll existing "
    "records will be deleted\rAll information created for this Contractor will no longer "
    "exist.\rYou cannot undo this delete. Continue?");

// The periods the grid shows: first name and first day, the row under the last left out.
QStringList shownPeriods(RentalPeriodsScreen* s) {
    // Reads the model behind grdDataGrid, so it sees the text the grid shows (dates as m/d/yyyy)
    // rather than what is stored.
    const QAbstractItemModel* grid = s->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->model();
    QStringList shown;
    for (int row = 0; row < grid->rowCount(); ++row) {
        // The row headed "*" is the blank row for typing a new period, so it is skipped and only
        // stored periods are listed.
        if (grid->headerData(row, Qt::Vertical).toString() == u"*")
            continue;
        // Column 1 is the first name and column 3 the first day, giving entries such as "Ivy
        // 3/1/2026".
        shown << grid->index(row, 1).data().toString() + u' ' + grid->index(row, 3).data().toString();
    }
    return shown;
}

// Every row of BoothRental1 as "LastName FirstName" in RowKey order, whatever contractor is
// current, so additions and deletions show in the table itself.
QStringList storedPeriods() {
    return column(GetConnection(),
                  QStringLiteral("SELECT LastName || ' ' || FirstName FROM BoothRental1 ORDER BY RowKey"));
}

} // namespace

class TestRentalPeriods : public StaffScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void sameLastNameSharesPeriods();
    void newPeriodInLastRow_data();
    void newPeriodInLastRow();
    void recordBarDeleteAsks_data();
    void recordBarDeleteAsks();
    void blankContractorRefused_data();
    void blankContractorRefused();
    void deleteHighlighted_data();
    void deleteHighlighted();
    void reportRange_data();
    void reportRange();
    void report();

private:
    // Three contractors, two of them named Moss, and five periods that refer to a contractor only
    // by last name: four Moss and one Nash. Amounts are in ten-thousandths of a dollar, so 1500000
    // is $150.00. For the report range 3/1/2026 to 3/31/2026, the inline notes mark where each
    // period falls.
    void setUp() override {
        startStaff();
        addContractor(1, QStringLiteral("Moss"), QStringLiteral("C-1"), QStringLiteral("1"));
        addContractor(2, QStringLiteral("Nash"), QStringLiteral("C-2"), QStringLiteral("2"));
        addContractor(3, QStringLiteral("Moss"), QStringLiteral("C-3"), QStringLiteral("3"));
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO BoothRental1 (LastName, FirstName, RentalDateBegin, RentalDateEnd, "
                   "RentalAmount) VALUES "
                   "('Moss', 'Ivy', '2026-03-01', '2026-03-07', 1500000), "  // inside, on the first day
                   "('Moss', 'Ian', '2026-02-25', '2026-03-03', 1500000), "  // starts before
                   "('Nash', 'Al', '2026-03-08', '2026-03-14', 2000000), "   // another contractor
                   "('Moss', 'Ivy', '2026-03-22', '2026-03-31', 1250050), "  // inside, on the last day
                   "('Moss', 'Ivy', '2026-03-29', '2026-04-04', 1500000)")); // ends after
    }
    RentalPeriodsScreen* openPeriods() {
        // qobject_cast yields null if the registry shows a screen of another type, which
        // sameLastNameSharesPeriods checks before using it.
        return qobject_cast<RentalPeriodsScreen*>(registry().show(screens::frmPostRentals));
    }
};

// Records 1 and 3 are both Moss, so each shows the same four Moss periods in RowKey order, while
// record 2, Nash, shows only Al's.
void TestRentalPeriods::sameLastNameSharesPeriods() {
    RentalPeriodsScreen* s = openPeriods();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Post Rentals"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 1"));
    // The drop-down holds all three contractors but starts with none picked.
    QCOMPARE(s->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->count(), 3);
    QCOMPARE(s->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->currentText(), QString());
    const QStringList moss{"Ivy 3/1/2026", "Ian 2/25/2026", "Ivy 3/22/2026", "Ivy 3/29/2026"};
    QCOMPARE(shownPeriods(s), moss);
    // The grid's columns as the rental periods show them.
    const QAbstractItemModel* grid = s->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->model();
    QCOMPARE(grid->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Rental Rate"));
    // Row 2 holds 1250050, which is $125.005 and shows rounded to $125.01.
    QCOMPARE(grid->index(2, 2).data().toString(), QStringLiteral("$125.01"));
    s->frame().cmdNext->click();
    QCOMPARE(shownPeriods(s), QStringList{"Al 3/8/2026"});
    s->frame().cmdLast->click();
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 3"));
    QCOMPARE(shownPeriods(s), moss);
}

void TestRentalPeriods::newPeriodInLastRow_data() {
    QTest::addColumn<QString>("lastName"); // typed into the new row; empty: none typed
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shown"); // among the current contractor's periods after
    // With no last name typed, the row takes the current contractor's name, Nash, and stays in
    // view. Typing Moss stores it under Moss instead, so it leaves Nash's list.
    QTest::newRow("the current contractor's") << QString() << "Nash Bo" << true;
    QTest::newRow("another name typed") << "Moss"
                                        << "Moss Bo" << false;
}

void TestRentalPeriods::newPeriodInLastRow() {
    QFETCH(QString, lastName);
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    RentalPeriodsScreen* s = openPeriods();
    s->frame().cmdNext->click();
    QAbstractItemModel* grid = s->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->model();
    // The last row is always the blank "*" row, so the new period goes there.
    const int row = grid->rowCount() - 1;
    QCOMPARE(grid->headerData(row, Qt::Vertical).toString(), QStringLiteral("*"));
    if (!lastName.isEmpty())
        QVERIFY(grid->setData(grid->index(row, 0), lastName));
    QVERIFY(grid->setData(grid->index(row, 1), QStringLiteral("Bo")));
    QVERIFY(grid->setData(grid->index(row, 2), QStringLiteral("175.50")));
    QVERIFY(grid->setData(grid->index(row, 3), QStringLiteral("4/1/2026")));
    QVERIFY(grid->setData(grid->index(row, 4), QStringLiteral("4/30/2026")));
    // Command2 saves the typed row. No prompt is expected.
    s->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(storedPeriods().last(), stored);
    // With ORDER BY RowKey DESC, scalar reads the newest row. The typed "175.50" is stored as
    // 1755000, and the dates typed as m/d/yyyy are stored as yyyy-mm-dd.
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT RentalAmount || ' ' || RentalDateBegin || ' ' || "
                                                    "RentalDateEnd FROM BoothRental1 ORDER BY RowKey DESC"))
                 .toString(),
             QStringLiteral("1755000 2026-04-01 2026-04-30"));
    QCOMPARE(shownPeriods(s).contains(QStringLiteral("Bo 4/1/2026")), shown);
    // A fresh row to type the next one into.
    QCOMPARE(grid->headerData(grid->rowCount() - 1, Qt::Vertical).toString(), QStringLiteral("*"));
}

// On record 1, the first Moss: No keeps all three contractors, while Yes removes only that row and
// leaves Nash and the second Moss.
void TestRentalPeriods::recordBarDeleteAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("No") << int(PromptButton::No) << QStringList{"Moss", "Nash", "Moss"};
    QTest::newRow("Yes") << int(PromptButton::Yes) << QStringList{"Nash", "Moss"};
}

void TestRentalPeriods::recordBarDeleteAsks() {
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    RentalPeriodsScreen* s = openPeriods();
    // The answer is queued before the click because the question is asked and answered inside the
    // click.
    prompts().answer(PromptButton(answer));
    s->frame().cmdDelete->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kDeleteContractor});
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT LastName FROM BoothRental ORDER BY RowKey")),
             left);
    // The periods of the name stay.
    QCOMPARE(storedPeriods().size(), 5);
    // The drop-down is refilled after the delete, so its count follows the contractors that are
    // left.
    QCOMPARE(s->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->count(), left.size());
}

void TestRentalPeriods::blankContractorRefused_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Update") << "cmdUpdate";
    QTest::newRow("Save") << "Command2";
}

// Adding a record and then pressing Update or Save with the last name blank is refused. No row is
// written and the session stays in add mode until Cancel returns it to record 1.
void TestRentalPeriods::blankContractorRefused() {
    QFETCH(QString, button);
    RentalPeriodsScreen* s = openPeriods();
    s->frame().cmdAdd->click();
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Add record"));
    s->findChild<QPushButton*>(button)->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("You cannot leave the LastName blank.")});
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM BoothRental")).toInt(), 3);
    QVERIFY(s->frame().session().isAdding());
    s->frame().cmdCancel->click();
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 1"));
}

void TestRentalPeriods::deleteHighlighted_data() {
    QTest::addColumn<QList<int>>("highlighted");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("messages"); // after the question
    QTest::addColumn<QStringList>("left");
    // The whole table before deleting, used for the cases that delete nothing.
    const QStringList all{"Moss Ivy", "Moss Ian", "Nash Al", "Moss Ivy", "Moss Ivy"};
    // Grid rows are counted within the current contractor's periods, not the table. On record 1,
    // rows 0 and 2 are Ivy 3/1 and Ivy 3/22, which leaves Ian, Al and Ivy 3/29.
    QTest::newRow("two, answered Yes")
        << QList<int>{0, 2} << int(PromptButton::Yes) << QStringList{"Selection will be deleted from grid."}
        << QStringList{"Moss Ian", "Nash Al", "Moss Ivy"};
    // After No there is no second message and nothing is deleted.
    QTest::newRow("answered No") << QList<int>{0} << int(PromptButton::No) << QStringList() << all;
    // With nothing highlighted, the question is still asked first and the hint follows. Yes then
    // deletes nothing.
    QTest::newRow("nothing highlighted")
        << QList<int>() << int(PromptButton::Yes)
        << QStringList{"Highlight row then click X button to delete."} << all;
}

void TestRentalPeriods::deleteHighlighted() {
    QFETCH(QList<int>, highlighted);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, left);
    RentalPeriodsScreen* s = openPeriods();
    // Cleared first so that no row the grid highlights on opening adds to the rows chosen here.
    s->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->clearSelection();
    for (const int row : highlighted)
        s->findChild<QTableView*>(QStringLiteral("grdDataGrid"))
            ->selectionModel()
            ->select(s->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->model()->index(row, 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    prompts().answer(PromptButton(answer));
    s->findChild<QToolButton*>(QStringLiteral("CmdDeleteTicket"))->click();
    // The question always comes first, followed by any message the case expects.
    QCOMPARE(prompts().takeMessages(), QStringList{kDeletePeriod} + messages);
    QCOMPARE(prompts().shown().first().title, QStringLiteral("Delete item"));
    QCOMPARE(storedPeriods(), left);
}

void TestRentalPeriods::reportRange_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // Command6 checks the range before printing, in this order: both boxes empty, then the last
    // box empty, then a first date that does not parse.
    QTest::newRow("both empty")
        << ""
        << ""
        << "Choose contractor from Drop Down List, Enter a range of dates:Example  4/5/02 to "
           "5/5/02";
    QTest::newRow("the last empty") << "3/1/2026"
                                    << ""
                                    << "Enter the last date of the range, for example 5/5/02.";
    QTest::newRow("the first no date")
        << "March"
        << "3/31/2026"
        << "The first date of the range, \"March\", is not a date. Enter it as in "
           "4/5/02.";
}

void TestRentalPeriods::reportRange() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    RentalPeriodsScreen* s = openPeriods();
    s->findChild<QLineEdit*>(QStringLiteral("Txtfields(48)"))->setText(from);
    s->findChild<QLineEdit*>(QStringLiteral("Txtfields(49)"))->setText(to);
    s->findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    // After a refusal, the first box keeps what was typed.
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("Txtfields(48)"))->text(), from);
}

void TestRentalPeriods::report() {
    RentalPeriodsScreen* s = openPeriods();
    // Picked in the drop-down: the report's contractor, whatever the record bar moves to after.
    s->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->setCurrentIndex(2);
    Q_EMIT s->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->activated(2);
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 3"));
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("Moss"));
    // First then Next moves the bar to record 2, Nash. The drop-down then shows nothing, but Text1
    // keeps Moss, so the report below is still Moss's.
    s->frame().cmdFirst->click();
    s->frame().cmdNext->click();
    QCOMPARE(s->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->currentText(), QString());
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("Moss"));

    s->findChild<QLineEdit*>(QStringLiteral("Txtfields(48)"))->setText(QStringLiteral("3/1/2026"));
    s->findChild<QLineEdit*>(QStringLiteral("Txtfields(49)"))->setText(QStringLiteral("3/31/2026"));
    // Built before the click so that it catches the print to rentals.pdf.
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("rentals.pdf")),
                                QStringLiteral("Booth Rental Report"));
    s->findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QCOMPARE(printed.name(), QStringLiteral("rptRental"));
    // The periods wholly inside the range, both ends included, once each, and their sum. The captions are
    // cut to their inch-wide boxes.
    QCOMPARE(
        printed.lines(),
        QStringList({"Booth Rental Report", "Pg# 1 Saturday, March 14, 2026", "Total Pgs 1",
                     "LastName: FirstName: Rental Begin Peri Rental End Period", "Moss Ivy 3/1/2026 3/7/2026",
                     "Rental Amount: $150.00", "LastName: FirstName: Rental Begin Peri Rental End Period",
                     "Moss Ivy 3/22/2026 3/31/2026", "Rental Amount: $125.01",
                     "Sum total this period: $275.01"}));
}

BRAIDMERE_TEST(TestRentalPeriods)

#include "TestRentalPeriods.moc"
