// The employee payroll history screen over a real database file: the employee's totals against sums worked
// out by hand, the readout of a clicked paycheck, the moves and the keys, the finds by ID and by dates, Add
// through the paycheck entry screen, and the delete of highlighted paychecks.
#include "payroll/PayrollTesting.h"
#include "payroll/screens/PayrollHistoryScreen.h"
#include "payroll/screens/TaxRateScreen.h"
#include "platform/screens/ChildWindow.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTableView>
#include <QToolButton>
#include <QWindow>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Message shown when one date box is left empty. The \r is part of the compared text, so the
// screen's message must carry it as well.
const QString kRangeMissing = QStringLiteral(" You must enter a range of dates, \r"
                                             "or if searching one date enter the same date into both "
                                             "textboxes.");
// Shown with the title "Statement" when Find by dates is pressed with no employee picked in
// DataCombo1. It also appears after a move has dropped the pick.
const QString kPickFirst = QStringLiteral("Please select a employee first");

// The eight total boxes in the order 19, 18, 6, 5, 8, 9, 10, 16, then the net and gross grids' cells.
QStringList totalsShown(PayrollHistoryScreen* screen) {
    QStringList shown;
    // The setUp data shows what these boxes hold, in order: misc. deductions, Medicare, medical,
    // Social Security, state tax, extra withholding, city tax and federal income tax. For Adams:
    // 1.00 + 0 + 2.50 = $3.50 in box 19, and 7.25 + 8.61 + 3.63 = $19.49 in box 18.
    for (const int box : {19, 18, 6, 5, 8, 9, 10, 16})
        shown << screen->boxText(box);
    // An empty grid gives "-" instead of a cell. This tells an employee with no paycheck apart
    // from one whose sum is $0.00.
    for (QTableView* grid : {screen->findChild<QTableView*>(QStringLiteral("DataGrid1")),
                             screen->findChild<QTableView*>(QStringLiteral("DataGrid2"))})
        shown << (grid->model()->rowCount() ? grid->model()->index(0, 0).data().toString()
                                            : QStringLiteral("-"));
    return shown;
}

// Column 0 of the paycheck grid, one entry per row in grid order. Its values match DatePaid, so
// 2026-01-05 shows as 1/05/26; they do not match PayPeriodEnd.
QStringList payPeriodsShown(PayrollHistoryScreen* screen) {
    QStringList shown;
    const QAbstractItemModel* model = screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->model();
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->index(row, 0).data().toString();
    return shown;
}

} // namespace

// The combo lists four employees. Their IDs in record order are 2, 5, 10 and 12: the first is
// Adams, the second Baker and the last O'Dale. setUp gives paychecks to the first two only.
class TestPayrollHistory : public PayrollScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void opensOnTheFirstEmployee();
    void totalsOfEachEmployee_data();
    void totalsOfEachEmployee();
    void clickedPaycheck_data();
    void clickedPaycheck();
    void readoutAfterAPickAndAfterAMove();
    void activationReadsTheTotalsAgain_data();
    void activationReadsTheTotalsAgain();
    void movesStayAtTheEnds();
    void ctrlKeys();
    void findById_data();
    void findById();
    void findByIdCancelled();
    void findByDates_data();
    void findByDates();
    void findByDatesToTheEndOfTheLastDay_data();
    void findByDatesToTheEndOfTheLastDay();
    void findByDatesRefused_data();
    void findByDatesRefused();
    void findByDatesAfterAMoveAsksForAnEmployee();
    void refreshShowsEveryPaycheck();
    void addWithoutTaxRates();
    void addOpensTheEntryScreen_data();
    void addOpensTheEntryScreen();
    void taxRatesSavedThenAddOpensTheEntryScreen();
    void deleteWithNothingHighlighted();
    void deleteAnsweredNo();
    void deleteTwoHighlighted();
    void socialSecurityMasked();

private:
    // Money is in ten-thousandths of a dollar. FedTax 673100 is Adams's $67.31 allowance, and
    // Baker's FedTax of 0 means no allowance. Paycheck 32 has 5 overtime hours, a NULL StateTax
    // and ledgerid 9. The SSN update feeds socialSecurityMasked.
    void setUp() override {
        startPayroll();
        // Adams: three paychecks, one with overtime and no state tax. Baker: a gross of $1,000.00 with no
        // allowance. Cole and O'Dale: none.
        RUN_OK(
            GetConnection(),
            QStringLiteral(
                "INSERT INTO Payroll (PayrollID, EmployeeID, LastName, DatePaid, PayPeriodEnd, HoursWorked, "
                "OverTime, PayRate, TypeRate, Totals, FedTax, Medicare, FICA, StateTax, CityTax, Medical, "
                "MiscDed, XtraWitholding, FederalIncomeTax, TaxableThisPeriod, ledgerid) VALUES "
                "(31, 2, 'Adams', '2026-01-05', '2026-01-11', 40, 0, 125000, 'Hourly', 5000000, 673100, "
                "72500, 310000, 100000, 20000, 50000, 10000, 30000, 200000, 4207500, 0), "
                "(32, 2, 'Adams', '2026-01-12', '2026-01-18', 40, 5, 125000, 'Hourly', 5937500, 673100, "
                "86100, 368100, NULL, 25000, 50000, 0, 0, 300000, 5108300, 9), "
                "(33, 2, 'Adams', '2026-01-19', '2026-01-25', 20, 0, 125000, 'Hourly', 2500000, 673100, "
                "36300, 155000, 50000, 10000, 50000, 25000, 0, 0, 2173700, 0), "
                "(34, 5, 'Baker', '2026-01-05', '2026-01-11', 80, 0, 125000, 'Hourly', 10000000, 0, "
                "145000, 620000, 0, 0, 0, 0, 0, 0, 9000000, 0)"));
        RUN_OK(GetConnection(),
               QStringLiteral("UPDATE Employees SET EmployeeSS = '123-45-6789' WHERE EmployeeID = 2"));
    }
    // Null unless the registry's screen is a PayrollHistoryScreen, and each caller checks that
    // with QVERIFY.
    static PayrollHistoryScreen* openHistory() {
        return qobject_cast<PayrollHistoryScreen*>(ScreenRegistry::instance().show(screens::frmPayroll));
    }
    // setCurrentIndex does not emit activated, which Qt emits only for a user's choice. The test
    // therefore emits it itself, so the screen runs its pick handling as if a person had chosen
    // the name.
    static void pick(PayrollHistoryScreen* screen, const QString& name) {
        const int index = screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->findText(name);
        QVERIFY(index >= 0);
        screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->setCurrentIndex(index);
        Q_EMIT screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->activated(index);
    }
    // Moving the current cell does not emit clicked. Emitting it makes the screen read that row as
    // a person's click would.
    static void click(PayrollHistoryScreen* screen, int row) {
        const QModelIndex cell =
            screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->model()->index(row, 0);
        screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->setCurrentIndex(cell);
        Q_EMIT screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->clicked(cell);
    }
    // Boxes 48 and 49 are the first and last dates of the range that Command7 reads.
    static void typeDates(PayrollHistoryScreen* screen, const QString& from, const QString& to) {
        qobject_cast<QLineEdit*>(screen->box(48))->setText(from);
        qobject_cast<QLineEdit*>(screen->box(49))->setText(to);
    }
};

// The screen opens on record 1, employee 2, with Adams's three paychecks listed.
void TestPayrollHistory::opensOnTheFirstEmployee() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QStringLiteral("Employee Payroll"));
    QCOMPARE(screen->boxText(7), QStringLiteral("2"));
    QCOMPARE(screen->boxText(0), QStringLiteral("2"));
    QCOMPARE(screen->boxText(2), QStringLiteral("Adams"));
    QCOMPARE(screen->boxText(3), QStringLiteral("Ann"));
    QCOMPARE(screen->boxText(4), QStringLiteral("1"));
    QCOMPARE(screen->boxText(14), QStringLiteral("Single"));
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Record: 1"));
    QCOMPARE(payPeriodsShown(screen), (QStringList{"1/05/26", "1/12/26", "1/19/26"}));
    const QAbstractItemModel* grid = screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->model();
    QCOMPARE(grid->headerData(9, Qt::Horizontal).toString(), QStringLiteral("Fed Witholding Allowance"));
    QCOMPARE(grid->headerData(10, Qt::Horizontal).toString(), QStringLiteral("Gross_Total"));
    // Row 1 is the 1/12 paycheck. Its gross column shows the stored Totals 5937500 as $593.75, and
    // column 13 shows its PayrollID 32.
    QCOMPARE(grid->index(1, 10).data().toString(), QStringLiteral("$593.75"));
    QCOMPARE(grid->index(1, 13).data().toString(), QStringLiteral("32"));
    // Nothing clicked yet.
    QCOMPARE(screen->boxText(11), QString());
    QCOMPARE(screen->boxText(15), QString());
    // One combo entry per employee, including the two without paychecks.
    QCOMPARE(screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->count(), 4);
}

// Each row starts at the first employee and presses Next that many times. 0 stays on Adams, 1
// reaches Baker, and 2 reaches the third employee, who has no paycheck.
void TestPayrollHistory::totalsOfEachEmployee_data() {
    QTest::addColumn<int>("moves"); // Next clicks from the first employee
    QTest::addColumn<QStringList>("totals");
    // Adams by hand: Medicare 7.25 + 8.61 + 3.63; Social Security 31.00 + 36.81 + 15.50; state tax
    // 10.00 + 5.00, the paycheck without one left out; gross 500.00 + 593.75 (overtime in) + 250.00; net
    // 420.75 + 510.83 + 217.37.
    QTest::newRow("three paychecks") << 0
                                     << QStringList{"$3.50", "$19.49", "$15.00", "$83.31",    "$15.00",
                                                    "$3.00", "$5.50",  "$50.00", "$1,148.95", "$1,343.75"};
    // Baker's single paycheck gives Medicare 14.50, Social Security 62.00, net 900.00 and gross
    // 1,000.00. The other boxes are zero.
    QTest::newRow("one paycheck") << 1 << QStringList{"$0.00", "$14.50", "$0.00", "$62.00",  "$0.00",
                                                      "$0.00", "$0.00",  "$0.00", "$900.00", "$1,000.00"};
    // With no paycheck the eight boxes read $0.00, while both grids are empty and so read "-".
    QTest::newRow("no paycheck") << 2 << QStringList{"$0.00", "$0.00", "$0.00", "$0.00", "$0.00",
                                                     "$0.00", "$0.00", "$0.00", "-",     "-"};
}

void TestPayrollHistory::totalsOfEachEmployee() {
    QFETCH(int, moves);
    QFETCH(QStringList, totals);
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    for (int i = 0; i < moves; ++i)
        screen->frame().cmdNext->click();
    QCOMPARE(totalsShown(screen), totals);
    // Text2 and Text3 mirror the net and gross grid cells. They are left empty, not "-", when the
    // grids have no row.
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("Text2"))->text(),
             totals.at(8) == u"-" ? QString() : totals.at(8));
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("Text3"))->text(),
             totals.at(9) == u"-" ? QString() : totals.at(9));
}

// Box 11 is the gross minus the allowance: 500.00 − 67.31 = 432.69, and 593.75 − 67.31 = 526.44.
// Baker has a zero allowance, so his box 11 is the full 1,000.00. Box 15 is the stored
// TaxableThisPeriod.
void TestPayrollHistory::clickedPaycheck_data() {
    QTest::addColumn<QString>("employee");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("taxable"); // box 11
    QTest::addColumn<QString>("net");     // box 15
    QTest::addColumn<QString>("period");  // Text4
    QTest::newRow("gross 500.00, allowance 67.31") << "Adams" << 0 << "$432.69"
                                                   << "$420.75"
                                                   << "1/05/26";
    QTest::newRow("with overtime") << "Adams" << 1 << "$526.44"
                                   << "$510.83"
                                   << "1/12/26";
    QTest::newRow("gross 1,000.00, no allowance") << "Baker" << 0 << "$1,000.00"
                                                  << "$900.00"
                                                  << "1/05/26";
}

void TestPayrollHistory::clickedPaycheck() {
    QFETCH(QString, employee);
    QFETCH(int, row);
    QFETCH(QString, taxable);
    QFETCH(QString, net);
    QFETCH(QString, period);
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    pick(screen, employee);
    click(screen, row);
    QCOMPARE(screen->boxText(11), taxable);
    QCOMPARE(screen->boxText(15), net);
    // Text4 shows the clicked paycheck's paid date.
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("Text4"))->text(), period);
}

// Clicking row 2 (gross 250.00) gives 250.00 − 67.31 = 182.69 in box 11. Picking Baker then fills
// box 2 and Text1, clears the readout, and swaps the totals to Baker's Medicare of $14.50.
void TestPayrollHistory::readoutAfterAPickAndAfterAMove() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    click(screen, 2);
    QCOMPARE(screen->boxText(11), QStringLiteral("$182.69"));
    pick(screen, QStringLiteral("Baker"));
    QCOMPARE(screen->boxText(2), QStringLiteral("Baker"));
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("Baker"));
    QCOMPARE(screen->boxText(11), QString());
    QCOMPARE(screen->boxText(15), QString());
    QCOMPARE(totalsShown(screen).at(1), QStringLiteral("$14.50"));
    // A move shows the new employee's first paycheck and forgets the pick.
    screen->frame().cmdPrevious->click();
    QCOMPARE(screen->boxText(2), QStringLiteral("Adams"));
    QCOMPARE(screen->boxText(11), QStringLiteral("$432.69"));
    QCOMPARE(screen->boxText(15), QStringLiteral("$420.75"));
    // After the move Text1 is empty, so the pick is gone.
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QString());
    // The totals are Adams's again.
    QCOMPARE(totalsShown(screen).at(1), QStringLiteral("$19.49"));
}

// Coming back to the screen from another window reads the totals again, a paycheck changed meanwhile
// counted, and leaves the readout as the totals' walk does: no paycheck current, the taxable income kept.
void TestPayrollHistory::activationReadsTheTotalsAgain_data() {
    QTest::addColumn<int>("left"); // 0 another screen of the work area, 1 a window of its own, 2 a message
    QTest::newRow("from another screen of the work area") << 0;
    QTest::newRow("from a window of its own") << 1;
    // A message box closed is no coming back: what the screen shows stays.
    QTest::newRow("not from a message box") << 2;
}

void TestPayrollHistory::activationReadsTheTotalsAgain() {
    QFETCH(int, left);
    // The focus moved to a window as a person's click moves it (a window over its owner counts as active
    // with it, so activateWindow() would not move it).
    const auto focusOn = [](QWidget* window) {
        window->windowHandle()->requestActivate();
        return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
    };
    QVERIFY(focusOn(m_host));
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    // The third paycheck's net, 217.37, is on show before leaving. This is what shows later
    // whether coming back cleared box 15.
    click(screen, 2);
    QCOMPARE(screen->boxText(15), QStringLiteral("$217.37"));
    // left 2 makes a message box owned by the host. left 1 makes a window of its own parented to
    // the host. left 0 makes a parentless widget that becomes a subwindow of the work area.
    QWidget* other = left == 2   ? new QMessageBox(QMessageBox::Information, QString(),
                                                   QStringLiteral("Saved."), QMessageBox::Ok, m_host)
                     : left == 1 ? new QWidget(m_host, Qt::Window)
                                 : new QWidget;
    if (left == 0) {
        QMdiSubWindow* frame = m_host->addChild(other);
        frame->show();
        m_host->mdiArea()->setActiveSubWindow(frame);
    } else {
        other->show();
        QVERIFY(focusOn(other));
    }
    // Meanwhile the third paycheck's Medicare becomes 5.63: 7.25 + 8.61 + 5.63.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Payroll SET Medicare = 56300 WHERE PayrollID = 33"));
    // While away, Medicare still reads $19.49. The changed row is not read until the screen is
    // active again.
    QCOMPARE(totalsShown(screen).at(1), QStringLiteral("$19.49"));
    // Coming back means activating the screen's subwindow in the work area. For the two separate
    // windows it means moving the focus back to the host.
    if (left == 0)
        m_host->mdiArea()->setActiveSubWindow(childWindowOf(*screen));
    else
        QVERIFY(focusOn(m_host));
    delete other;
    if (left == 2) {
        QCOMPARE(totalsShown(screen).at(1), QStringLiteral("$19.49"));
        QCOMPARE(screen->boxText(15), QStringLiteral("$217.37"));
        return;
    }
    // After the return, Medicare reads 7.25 + 8.61 + 5.63 = 21.49. Box 11 keeps the clicked
    // paycheck's 182.69, while box 15 and Text4 are emptied.
    QCOMPARE(totalsShown(screen).at(1), QStringLiteral("$21.49"));
    QCOMPARE(screen->boxText(11), QStringLiteral("$182.69"));
    QCOMPARE(screen->boxText(15), QString());
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("Text4"))->text(), QString());
}

// Previous on the first record stays on ID 2, showing its first paycheck's net of 420.75 and the
// full net total. Next on the last record stays on 12: O'Dale, Record 4, no paycheck, an empty box
// 11 and $0.00 Medicare.
void TestPayrollHistory::movesStayAtTheEnds() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    screen->frame().cmdPrevious->click();
    QCOMPARE(screen->boxText(7), QStringLiteral("2"));
    QCOMPARE(screen->boxText(15), QStringLiteral("$420.75"));
    QCOMPARE(totalsShown(screen).at(8), QStringLiteral("$1,148.95"));
    screen->frame().cmdLast->click();
    QCOMPARE(screen->boxText(7), QStringLiteral("12"));
    screen->frame().cmdNext->click();
    QCOMPARE(screen->boxText(7), QStringLiteral("12"));
    QCOMPARE(screen->boxText(2), QStringLiteral("O'Dale"));
    QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Record: 4"));
    QCOMPARE(payPeriodsShown(screen), QStringList());
    QCOMPARE(screen->boxText(11), QString());
    QCOMPARE(totalsShown(screen).at(1), QStringLiteral("$0.00"));
}

// End goes to the last record (12). Ctrl+Shift+Up steps back one (10) and Ctrl+Up goes to the
// first (2). Ctrl+Shift+Down steps on one (5) and Ctrl+Down goes to the last (12). Escape closes
// the screen.
void TestPayrollHistory::ctrlKeys() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    QTest::keyClick(screen, Qt::Key_End);
    QCOMPARE(screen->boxText(7), QStringLiteral("12"));
    QTest::keyClick(screen, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(screen->boxText(7), QStringLiteral("10"));
    QTest::keyClick(screen, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(screen->boxText(7), QStringLiteral("2"));
    QTest::keyClick(screen, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(screen->boxText(7), QStringLiteral("5"));
    QTest::keyClick(screen, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(screen->boxText(7), QStringLiteral("12"));
    QTest::keyClick(screen, Qt::Key_Escape);
    QVERIFY(!ScreenRegistry::instance().isOpen(screens::frmPayroll));
}

// An answer found within an ID matches it, so "12" finds 120, while "5" finds 5 whole. A failed
// find keeps employee 10 and shows the message with the answer appended, even a quote-bearing
// name.
void TestPayrollHistory::findById_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("found"); // EmployeeID shown after; the message when none is found
    QTest::addColumn<QString>("message");
    QTest::newRow("12 within 120") << "12"
                                   << "120" << QString();
    QTest::newRow("whole ID") << "5"
                              << "5" << QString();
    QTest::newRow("no match") << "77"
                              << "10"
                              << "Could not find the Employee ID # Number. 77";
    QTest::newRow("not a number") << "O'Dale"
                                  << "10"
                                  << "Could not find the Employee ID # Number. O'Dale";
}

void TestPayrollHistory::findById() {
    QFETCH(QString, answer);
    QFETCH(QString, found);
    QFETCH(QString, message);
    // No employee 12; 120 holds "12".
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Employees SET EmployeeID = 120 WHERE EmployeeID = 12"));
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    // Two Nexts from employee 2 pass 5 and land on 10, the record a failed find must leave in
    // place.
    screen->frame().cmdNext->click();
    screen->frame().cmdNext->click();
    QCOMPARE(screen->boxText(7), QStringLiteral("10"));
    // The answer is queued before the click that asks for it.
    prompts().answerInput(answer);
    screen->findChild<QToolButton*>(QStringLiteral("Command13"))->click();
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(screen->boxText(7), found);
    // Everything shown follows the employee found: the paychecks and both totals.
    if (found == u"5") {
        QCOMPARE(payPeriodsShown(screen), QStringList{QStringLiteral("1/05/26")});
        QCOMPARE(totalsShown(screen).at(8), QStringLiteral("$900.00"));
        QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Record: 2"));
    }
}

// nullopt stands for a cancelled input box and the empty string for OK with nothing typed. Both
// leave employee 5 on Record 2 with no message.
void TestPayrollHistory::findByIdCancelled() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    screen->frame().cmdNext->click();
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        prompts().answerInput(answer);
        screen->findChild<QToolButton*>(QStringLiteral("Command13"))->click();
        QCOMPARE(prompts().takeMessages(), QStringList());
        QCOMPARE(screen->boxText(7), QStringLiteral("5"));
        QCOMPARE(screen->frame().lblStatus->text(), QStringLiteral("Record: 2"));
    }
}

void TestPayrollHistory::findByDates_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("periods");
    QTest::addColumn<QStringList>("totals");
    // Both ends count: 1/12 and 1/19 together give Medicare 8.61 + 3.63 = 12.24 and Social
    // Security 36.81 + 15.50 = 52.31. The NULL state tax adds nothing to 5.00. Net is 510.83 +
    // 217.37 = 728.20 and gross 593.75 + 250.00 = 843.75.
    QTest::newRow("both ends within") << "1/12/26"
                                      << "1/19/2026" << QStringList{"1/12/26", "1/19/26"}
                                      << QStringList{"$2.50", "$12.24", "$10.00", "$52.31",  "$5.00",
                                                     "$0.00", "$3.50",  "$30.00", "$728.20", "$843.75"};
    QTest::newRow("the same date twice") << "1/12/26"
                                         << "1/12/26" << QStringList{"1/12/26"}
                                         << QStringList{"$0.00", "$8.61", "$5.00",  "$36.81",  "$0.00",
                                                        "$0.00", "$2.50", "$30.00", "$510.83", "$593.75"};
    // February holds no Adams paycheck, so the eight boxes read $0.00 and both grids are empty.
    QTest::newRow("a range without paychecks")
        << "2/1/26"
        << "2/28/26" << QStringList{}
        << QStringList{"$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "$0.00", "-", "-"};
}

void TestPayrollHistory::findByDates() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, periods);
    QFETCH(QStringList, totals);
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    pick(screen, QStringLiteral("Adams"));
    typeDates(screen, from, to);
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(payPeriodsShown(screen), periods);
    QCOMPARE(totalsShown(screen), totals);
    // Clear empties the dates alone.
    screen->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    QCOMPARE(screen->boxText(48), QString());
    QCOMPARE(screen->boxText(49), QString());
    QCOMPARE(payPeriodsShown(screen), periods);
}

void TestPayrollHistory::findByDatesToTheEndOfTheLastDay_data() {
    QTest::addColumn<QString>("paid"); // a paycheck of Adams's, paid then
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("periods");
    // The paycheck alone, in both the grid and the totals: misc. 1.00, Medicare 2.00, medical 3.00, Social
    // Security 4.00, state 5.00, extra 6.00, city 7.00, federal 8.00, net 90.00, gross 100.00.
    // 12/31/9999 is the last day a date box takes: the day after it cannot be stored.
    QTest::newRow("the last storable day") << "9999-12-31"
                                           << "12/31/9999"
                                           << "12/31/9999" << QStringList{"12/31/99"};
    QTest::newRow("a paycheck at the end of the last day") << "2026-02-27 23:59:59"
                                                           << "2/1/26"
                                                           << "2/27/26" << QStringList{"2/27/26"};
}

void TestPayrollHistory::findByDatesToTheEndOfTheLastDay() {
    QFETCH(QString, paid);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, periods);
    // Paycheck 40's DatePaid is bound to the placeholder from the row's paid value. Every other
    // Adams paycheck falls in January 2026, outside both ranges, so the totals hold paycheck 40
    // alone. A 23:59:59 payment must count for a range ending that same day.
    RUN_OK(
        GetConnection(),
        QStringLiteral("INSERT INTO Payroll (PayrollID, EmployeeID, LastName, DatePaid, Totals, MiscDed, "
                       "Medicare, Medical, FICA, StateTax, XtraWitholding, CityTax, FederalIncomeTax, "
                       "TaxableThisPeriod) VALUES (40, 2, 'Adams', ?, 1000000, 10000, 20000, 30000, 40000, "
                       "50000, 60000, 70000, 80000, 900000)"),
        {paid});
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    pick(screen, QStringLiteral("Adams"));
    typeDates(screen, from, to);
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(payPeriodsShown(screen), periods);
    QCOMPARE(totalsShown(screen), (QStringList{"$1.00", "$2.00", "$3.00", "$4.00", "$5.00", "$6.00", "$7.00",
                                               "$8.00", "$90.00", "$100.00"}));
}

// An empty title stands for the application's own title; only the no-employee case shows
// "Statement". "1/5/" has no year, and "13/40/26" has no month 13.
void TestPayrollHistory::findByDatesRefused_data() {
    QTest::addColumn<bool>("picked");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("only the first date") << true << "1/5/26"
                                         << "" << kRangeMissing << QString();
    QTest::newRow("only the last date") << true << ""
                                        << "1/5/26" << kRangeMissing << QString();
    QTest::newRow("no employee picked") << false << "1/5/26"
                                        << "1/19/26" << kPickFirst << "Statement";
    QTest::newRow("no date in the first box")
        << true << "1/5/"
        << "1/19/26"
        << "The first date of the range, \"1/5/\", is not a date. Type it as in 5/5/02." << QString();
    QTest::newRow("no date in the last box")
        << true << "1/5/26"
        << "13/40/26"
        << "The last date of the range, \"13/40/26\", is not a date. Type it as in 5/5/02." << QString();
}

void TestPayrollHistory::findByDatesRefused() {
    QFETCH(bool, picked);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QFETCH(QString, title);
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    if (picked)
        pick(screen, QStringLiteral("Adams"));
    typeDates(screen, from, to);
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    // Copied before takeMessages so that its last entry, the refusal's prompt, can be checked for
    // title and icon.
    const QList<ScriptedPrompts::Shown> shown = prompts().shown();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QCOMPARE(shown.last().title, title.isEmpty() ? Prompts::applicationTitle() : title);
    QCOMPARE(shown.last().icon, PromptIcon::Information);
    // Nothing narrowed; the typed dates stay.
    QCOMPARE(payPeriodsShown(screen).size(), 3);
    // No range is in force after a refusal.
    QVERIFY(!screen->range());
    QCOMPARE(screen->boxText(48), from);
    QCOMPARE(screen->boxText(49), to);
}

// Picking Baker and then moving Previous back to Adams forgets the pick, so the find asks for an
// employee. Picking Adams again finds the 1/5 paycheck alone.
void TestPayrollHistory::findByDatesAfterAMoveAsksForAnEmployee() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    pick(screen, QStringLiteral("Baker"));
    screen->frame().cmdPrevious->click();
    typeDates(screen, QStringLiteral("1/5/26"), QStringLiteral("1/5/26"));
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kPickFirst});
    pick(screen, QStringLiteral("Adams"));
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(payPeriodsShown(screen), QStringList{QStringLiteral("1/05/26")});
    // A move drops the range: the next employee shows every paycheck.
    screen->frame().cmdNext->click();
    QVERIFY(!screen->range());
    QCOMPARE(payPeriodsShown(screen), QStringList{QStringLiteral("1/05/26")});
    // Baker's one paycheck is also dated 1/05/26, so Baker's view cannot show that the range was
    // dropped. Returning to Adams and seeing three rows does.
    screen->frame().cmdPrevious->click();
    QCOMPARE(payPeriodsShown(screen).size(), 3);
}

// Refresh (Command3) after a one-day find restores all three rows and Adams's full net of
// 1,148.95. It also empties date box 48 and the pick shown in Text1.
void TestPayrollHistory::refreshShowsEveryPaycheck() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    pick(screen, QStringLiteral("Adams"));
    typeDates(screen, QStringLiteral("1/19/26"), QStringLiteral("1/19/26"));
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    QCOMPARE(payPeriodsShown(screen).size(), 1);
    screen->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(payPeriodsShown(screen).size(), 3);
    QCOMPARE(totalsShown(screen).at(8), QStringLiteral("$1,148.95"));
    QCOMPARE(screen->boxText(48), QString());
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QString());
    // Without employees Refresh says so.
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM Payroll"));
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM Employees"));
    screen->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    // The first Refresh over the emptied tables leaves no current employee, and its messages are
    // discarded. The second Refresh is the one whose message is checked.
    prompts().takeMessages();
    QCOMPARE(screen->boxText(7), QString());
    screen->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral(
                 " You do not have any employees listed in the database, and have no payroll records.")});
}

// With SetTaxRate empty, Add (Command2) is refused. The entry screen stays shut and the history
// screen stays open.
void TestPayrollHistory::addWithoutTaxRates() {
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM SetTaxRate"));
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    screen->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{QStringLiteral(" You must set your tax rates first, then add employees to payroll.")});
    QVERIFY(!ScreenRegistry::instance().isOpen(screens::frmPayroll2));
    QVERIFY(ScreenRegistry::instance().isOpen(screens::frmPayroll));
}

void TestPayrollHistory::addOpensTheEntryScreen_data() {
    QTest::addColumn<bool>("paychecksStored");
    QTest::newRow("the entry screen shows a paycheck: ADD is not pressed") << true;
    QTest::newRow("the entry screen shows none: ADD is pressed") << false;
}

// With stored paychecks the entry screen opens on employee 2, not adding, and the history screen
// stays open. With none, ADD is pressed: the session is adding, frmEmployees1a opens too, and the
// history screen closes.
void TestPayrollHistory::addOpensTheEntryScreen() {
    QFETCH(bool, paychecksStored);
    if (!paychecksStored)
        RUN_OK(GetConnection(), QStringLiteral("DELETE FROM Payroll"));
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    screen->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    ScreenRegistry& registry = ScreenRegistry::instance();
    QVERIFY(registry.isOpen(screens::frmPayroll2));
    auto* paycheck = registry.screenAs<PaycheckScreen>(screens::frmPayroll2);
    QCOMPARE(paycheck->session().isAdding(), !paychecksStored);
    QCOMPARE(registry.isOpen(screens::frmEmployees1a), !paychecksStored);
    // ADD closes the history screen as it begins a paycheck.
    QCOMPARE(registry.isOpen(screens::frmPayroll), paychecksStored);
    if (paychecksStored)
        QCOMPARE(paycheck->boxText(0), QStringLiteral("2"));
}

// Command9 opens the tax-rate screen. A new row typed into boxes 0 to 3 is saved with no message.
// After that, Add opens the entry screen without refusal.
void TestPayrollHistory::taxRatesSavedThenAddOpensTheEntryScreen() {
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM SetTaxRate"));
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    screen->findChild<QPushButton*>(QStringLiteral("Command9"))->click();
    auto* rates = ScreenRegistry::instance().screenAs<TaxRateScreen>(screens::PP);
    QVERIFY(rates);
    rates->frame().cmdAdd->click();
    for (const auto& [index, text] : {std::pair{0, "Weekly"}, {1, "$67.31"}, {2, "1.45"}, {3, "6.2"}})
        rates->box(index)->setText(QString::fromLatin1(text));
    rates->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    screen->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY(ScreenRegistry::instance().isOpen(screens::frmPayroll2));
}

// With no row highlighted the delete is refused, and all four stored paychecks remain.
void TestPayrollHistory::deleteWithNothingHighlighted() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->clearSelection();
    screen->findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("You have nothing to delete.")});
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM Payroll")), 4);
}

// Answering No to the "Delete Order" question leaves the table and the grid unchanged.
void TestPayrollHistory::deleteAnsweredNo() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    click(screen, 0);
    prompts().answer(PromptButton::No);
    screen->findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    const QList<ScriptedPrompts::Shown> shown = prompts().shown();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("This will delete this Payroll Period. Continue?\n")});
    QCOMPARE(shown.last().title, QStringLiteral("Delete Order"));
    QCOMPARE(shown.last().icon, PromptIcon::Question);
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM Payroll")), 4);
    QCOMPARE(payPeriodsShown(screen).size(), 3);
}

void TestPayrollHistory::deleteTwoHighlighted() {
    // The second paycheck was posted as ledger row 9.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO BusinessLedger (AccountID, TransactionID, PaymentID, TransactionDate, "
                          "TransactionDescription, AccountType, WithdrawalAmount, DepositAmount) VALUES "
                          "(9, 1, '32', '2026-01-12', '2', 'Payroll', 5108300, 0)"));
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    QItemSelectionModel* selection =
        screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->selectionModel();
    const QAbstractItemModel* grid = screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->model();
    // Rows 0 and 1 are paychecks 31 and 32. Both are selected as whole rows, the way Command6
    // finds what to delete.
    selection->select(grid->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selection->select(grid->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The Yes is queued before the click that asks.
    prompts().answer(PromptButton::Yes);
    screen->findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    QCOMPARE(prompts().takeMessages(),
             (QStringList{QStringLiteral("This will delete this Payroll Period. Continue?\n"),
                          QStringLiteral("Selection will be deleted from grid.")}));
    // Only paychecks 33 and 34 are left in the table.
    QCOMPARE(payrollText(QStringLiteral("SELECT group_concat(PayrollID) FROM Payroll ORDER BY PayrollID")),
             QStringLiteral("33,34"));
    // Ledger row 9, posted for paycheck 32, is still there after the delete.
    QCOMPARE(payrollNumber(QStringLiteral("SELECT count(*) FROM BusinessLedger WHERE AccountID = 9")), 1);
    QCOMPARE(payPeriodsShown(screen), QStringList{QStringLiteral("1/19/26")});
    // The totals now cover paycheck 33 alone: misc. 2.50, Medicare 3.63, medical 5.00, Social
    // Security 15.50, state 5.00, city 1.00, net 217.37 and gross 250.00.
    QCOMPARE(totalsShown(screen), (QStringList{"$2.50", "$3.63", "$5.00", "$15.50", "$5.00", "$0.00", "$1.00",
                                               "$0.00", "$217.37", "$250.00"}));
}

// The SSN set in setUp, 123-45-6789, shows only its last four digits, and box 1 cannot take the
// focus.
void TestPayrollHistory::socialSecurityMasked() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    QCOMPARE(screen->boxText(1), QStringLiteral("***-**-6789"));
    QCOMPARE(screen->box(1)->focusPolicy(), Qt::NoFocus);
}

BRAIDMERE_TEST(TestPayrollHistory)
#include "TestPayrollHistory.moc"
