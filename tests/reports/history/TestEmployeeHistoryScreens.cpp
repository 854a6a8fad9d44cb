// The employee history screens: the customers an employee served over a date range with their lines, sums
// and tender counts, printed by the four screens and read back from PDF, the employee list, the checks on
// the input and what each screen does after its report.
#include "platform/screens/ScreenRegistry.h"
#include "report/screens/ReportWindow.h"
#include "reports/history/HistoryTesting.h"
#include "reports/history/screens/EmployeeHistoryScreen.h"
#include "reports/history/screens/HistoryScreens.h"
#include "reports/screens/ReportsMenuScreen.h"
#include "reports/screens/ReportsScreens.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Whether the lines appear in the printed report in this order (others may come between).
QString missingFrom(const QStringList& printed, const QStringList& expected) {
    // at is the index just past the last match, so each expected line is searched for only after
    // the one before it, and other lines may come between. Example: for expected {A, C} in printed
    // {A, B, C}, A is found at 0 and sets at to 1, then C is found at 2. The empty string returned
    // means every line matched in order. On a miss, the message gives the line, the index searched
    // from and the whole printout.
    qsizetype at = 0;
    for (const QString& line : expected) {
        const qsizetype found = printed.indexOf(line, at);
        if (found < 0)
            return QStringLiteral("\"%1\" is not printed after line %2 of:\n%3")
                .arg(line)
                .arg(at)
                .arg(printed.join(u'\n'));
        at = found + 1;
    }
    return {};
}

// Column headings of each customer block in the per-employee reports. The daily report adds an Emp
// column and shortens Back Bar to BB, so that test writes its headings out in full.
const QString kHeadings = QStringLiteral(
    "Ticket Date Product/Service Sales Price Back Bar Quantity Cash Credit Check GIft Certs Debit");

} // namespace

class TestEmployeeHistoryScreens : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void plainReportWhole();
    void variantsTotals_data();
    void variantsTotals();
    void dailyWithoutEmployee();
    void employeeList();
    void inputIsChecked_data();
    void inputIsChecked();
    void screenAfterTheReport_data();
    void screenAfterTheReport();
    void endDateTakesTheBeginDate();
    void sweptDates_data();
    void sweptDates();
    void menuOpensEveryHistory_data();
    void menuOpensEveryHistory();

private:
    // Same start as the customer tests: each test gets a new database with the sample data, so no
    // report depends on another test's run.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        const QString loaded = loadHistorySalon();
        QVERIFY2(loaded.isEmpty(), qPrintable(loaded));
        registerHistoryScreens(ScreenRegistry::instance());
    }

    // Returns null when the shown widget is not an EmployeeHistoryScreen. The screen is made
    // active so the focus checks see its boxes.
    EmployeeHistoryScreen* open(const QString& name) {
        auto* screen = qobject_cast<EmployeeHistoryScreen*>(ScreenRegistry::instance().show(name));
        if (screen)
            QApplication::setActiveWindow(screen);
        return screen;
    }

    // The screen's controls, by their given names.
    struct EmployeeHistoryControls {
        QComboBox* cboEmp;
        QLineEdit* txtDate1;
        QLineEdit* txtDate2;
        QPushButton* Command1;
        QProgressBar* pbTaskProgress;
    };
    static EmployeeHistoryControls controlsOf(EmployeeHistoryScreen* screen) {
        return {screen->findChild<QComboBox*>(QStringLiteral("cboEmp")),
                screen->findChild<QLineEdit*>(QStringLiteral("txtDate1")),
                screen->findChild<QLineEdit*>(QStringLiteral("txtDate2")),
                screen->findChild<QPushButton*>(QStringLiteral("Command1")),
                screen->findChild<QProgressBar*>(QStringLiteral("pbTaskProgress"))};
    }

    // findText gives -1 when no item has the text, and setCurrentIndex(-1) leaves no employee
    // chosen. Passing an empty name is how the tests ask for no employee.
    static void choose(EmployeeHistoryScreen* s, const QString& employee, const QString& from,
                       const QString& to) {
        const EmployeeHistoryControls c = controlsOf(s);
        c.cboEmp->setCurrentIndex(c.cboEmp->findText(employee));
        c.txtDate1->setText(from);
        c.txtDate2->setText(to);
    }

    // Runs the report and prints the report window it left open.
    QStringList report(const QString& name, const QString& employee,
                       const QString& from = QStringLiteral("3/1/2026"),
                       const QString& to = QStringLiteral("3/31/2026")) {
        // On failure this returns a one-line list that names the failure, so the QCOMPARE that
        // follows prints what went wrong.
        EmployeeHistoryScreen* s = open(name);
        if (!s)
            return {QStringLiteral("no screen")};
        choose(s, employee, from, to);
        controlsOf(s).Command1->click();
        ReportWindow* window = nullptr;
        // Each screen opens one of three reports. All three names are tried, and the last one
        // found open is kept.
        for (const QString& report : {screens::rptEmp, screens::rptEmp2, screens::rptEmpDaily}) {
            if (ReportWindow* open = openReport(report))
                window = open;
        }
        if (!window)
            return {QStringLiteral("no report")};
        // The report window is printed in landscape to a PDF, and the PDF is read back line by
        // line.
        const PrintedReport printed(*window, homeFile(QStringLiteral("employee.pdf")),
                                    PageOrientation::Landscape);
        const QStringList lines = printed.lines();
        // The window is closed and deleted here so a later lookup by report name cannot find this
        // run's window.
        window->close();
        delete window;
        return lines;
    }
};

// Worked totals: the first customer has 40.00 + 30.00 + 24.00 + 25.00 = 119.00, the second 15.00,
// for a grand total of 134.00. Only the chosen employee's lines print, so the other employee's
// Color line on ticket 1 is absent. Per-customer counts follow the headings (Cash, Credit, Check,
// Gift, Debit), but the grand counts line uses Cash, Credit, Check, Debit, Gift Cert. That gives
// cash 2 (tickets 1 and 2), credit 1 (ticket 3) and check 1 (ticket 2).
void TestEmployeeHistoryScreens::plainReportWhole() {
    // Price times quantity; each tender marked "X" on its ticket's first line only, so the counts count
    // tickets: Ann's ticket 1 (paid in cash) counts 1 under Cash, her ticket 2 (cash and check) one under
    // each.
    const QStringList expected{
        "Employee Information Transaction History of Lee from 3/1/2026 to 3/31/2026",
        "Customer Name : Ms. Ann Adams Birth Month : March",
        "Address : 1 Elm St, Springfield, IL, 62701, USA Card No : 4242",
        "Phone : 555-0101 E Mail : ann@example.com",
        "Transaction Information",
        kHeadings,
        "1 3/2/2026 Gel $20.00 $2.00 2 X",
        "1 3/2/2026 Trim $30.00 1",
        "2 3/5/2026 Spray $8.00 3 X X",
        "2 3/5/2026 Cut $25.00 1",
        "Total Sales $119.00 2 0 1 0 0",
        "Back Bar Total $4.00",
        "Count of Services 4",
        // No title: the name begins with a blank; only a street: the separators stay.
        "Customer Name : Bob O'Neil Birth Month :",
        "Address : 9 Oak Ave, , , , Card No :",
        "Phone : E Mail :",
        "Transaction Information",
        kHeadings,
        "3 3/10/2026 Shave $15.00 1 X",
        "Total Sales $15.00 0 1 0 0 0",
        "Back Bar Total $0.00",
        "Count of Services 1",
        "Grand Total Sales $134.00",
        "Grand Back Bar Total $4.00",
        "Counts of Payment Types",
        "Cash Credit Check Debit Gift Cert",
        "2 1 1 0 0",
        "Page 1 of 1 Saturday, March 14, 2026",
    };
    QCOMPARE(report(screens::FrmCustHistEmp, QStringLiteral("Lee")), expected);
}

// Each row checks one screen's report for the same employee and default range. The expected lines
// must appear in that order, and the absent lines must appear nowhere.
void TestEmployeeHistoryScreens::variantsTotals_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    // With discount and taxes on both amounts: Gel 38.52 (back bar 3.86), Trim 32.10 (no discount
    // given), Spray 24.00 (no taxes given), Cut 20.00; Shave 15.00 with 8.25 per cent, 16.24. The stored
    // tender names on every line, and no counts.
    QTest::newRow("frmEmpHistory") << screens::frmEmpHistory
                                   << QStringList{"1 3/2/2026 Gel $20.00 $2.00 2 Cash",
                                                  "1 3/2/2026 Trim $30.00 1 Cash",
                                                  "2 3/5/2026 Spray $8.00 3 Cash Check",
                                                  "2 3/5/2026 Cut $25.00 1 Cash Check",
                                                  "Total Sales $114.62",
                                                  "Back Bar Total $3.86",
                                                  "Count of Services 4",
                                                  "3 3/10/2026 Shave $15.00 1 CreditCard",
                                                  "Total Sales $16.24",
                                                  "Grand Total Sales $130.86",
                                                  "Grand Back Bar Total $3.86"}
                                   << QStringList{"Counts of Payment Types", "Total Sales $114.62 2 0 1 0 0"};
    // Plain: 40.00 + 30.00 + 24.00 + 25.00.
    QTest::newRow("FrmCustHistEmp") << screens::FrmCustHistEmp
                                    << QStringList{"Total Sales $119.00 2 0 1 0 0", "Back Bar Total $4.00",
                                                   "Grand Total Sales $134.00"}
                                    << QStringList{};
    // Discount only: 36.00 + 30.00 + 24.00 + 20.00, back bar 3.60.
    QTest::newRow("frmCustHistEmp2")
        << screens::frmCustHistEmp2
        << QStringList{"Employee Information Transaction History of Lee from 3/1/2026 to "
                       "3/31/2026",
                       "Total Sales $110.00 2 0 1 0 0",
                       "Back Bar Total $3.60",
                       "Total Sales $15.00 0 1 0 0 0",
                       "Grand Total Sales $125.00",
                       "Grand Back Bar Total $3.60"}
        << QStringList{};
}

void TestEmployeeHistoryScreens::variantsTotals() {
    QFETCH(QString, screen);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    // Every row uses the same employee and range, so only the screen makes the difference.
    const QStringList printed = report(screen, QStringLiteral("Lee"));
    const QString missing = missingFrom(printed, expected);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // An absent line is compared as a whole line, so the same words inside a longer line do not
    // count.
    for (const QString& line : absent)
        QVERIFY2(!printed.contains(line), qPrintable(line));
}

void TestEmployeeHistoryScreens::dailyWithoutEmployee() {
    EmployeeHistoryScreen* s = open(screens::frmCustHistEmp3);
    QCOMPARE(s->windowTitle(), QStringLiteral("Daily Sales History"));
    // No employee picked: every employee's lines with the "Emp" column, the ticket without lines as one
    // line with its date alone (no number, no mark), and a title that names no employee.
    const QStringList printed = report(screens::frmCustHistEmp3, QString());
    // Grand counts: cash on tickets 1, 2 and 6 gives 3, credit on ticket 3 gives 1, and check on
    // ticket 2 gives 1. The grand total is 210.00 + 15.00 = 225.00.
    const QString missing = missingFrom(
        printed,
        {"Daily Sales Report W/O Taxes |With Discounts Transaction History from 3/1/2026 to 3/31/2026",
         "Customer Name : Ms. Ann Adams Birth Month : March",
         "Ticket Date Emp Product/Service Sales Price BB Quantity Cash Credit Check GIft Certs Debit",
         "1 3/2/2026 Lee Gel $20.00 $2.00 2 X", "1 3/2/2026 Lee Trim $30.00 1",
         "1 3/2/2026 Kim Color $50.00 1", "2 3/5/2026 Lee Spray $8.00 3 X X", "2 3/5/2026 Lee Cut $25.00 1",
         "3/12/2026", "6 3/15/2026 Kim Color $50.00 1 X",
         // 36.00 + 30.00 + 50.00 + 24.00 + 20.00 + 50.00; the ticket without lines adds nothing but
         // counts a line: its debit is not marked, so no debit is counted.
         "Total Sales $210.00 3 0 1 0 0", "Back Bar Total $3.60", "Count of Services 7",
         "3 3/10/2026 Lee Shave $15.00 1 X", "Total Sales $15.00 0 1 0 0 0", "Grand Total Sales $225.00",
         "Cash Credit Check Debit Gift Cert", "3 1 1 0 0"});
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    // The daily layout has no Transaction Information heading, unlike the per-employee reports.
    QVERIFY(!printed.join(u'\n').contains(QStringLiteral("Transaction Information")));
}

void TestEmployeeHistoryScreens::employeeList() {
    EmployeeHistoryScreen* s = open(screens::frmEmpHistory);
    const EmployeeHistoryControls c = controlsOf(s);
    // Exactly two employees are listed, in this order, and none is chosen when the screen opens.
    QCOMPARE(c.cboEmp->count(), 2);
    QCOMPARE(c.cboEmp->itemText(0), QStringLiteral("Kim"));
    QCOMPARE(c.cboEmp->itemText(1), QStringLiteral("Lee"));
    QCOMPARE(c.cboEmp->currentText(), QString());
    QVERIFY(c.pbTaskProgress->isHidden());
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("Label4"))->text(),
             QStringLiteral("If there is a lot of data you are trying to access, please wait "
                            "until the report completely loads."));
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("Label5"))->text(),
             QStringLiteral("Totals Reflect Discounts and sales taxes."));
    QCOMPARE(c.cboEmp->toolTip(), QStringLiteral("Select an employee"));
    QCOMPARE(c.Command1->toolTip(), QStringLiteral("Show the report"));
}

// Each row has one bad input on a different screen. The last column names the box that must hold
// the focus after the message.
void TestEmployeeHistoryScreens::inputIsChecked_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("employee");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no employee") << screens::FrmCustHistEmp << ""
                                 << "3/1/2026"
                                 << "3/31/2026"
                                 << "Please select Employee ID"
                                 << "cboEmp";
    QTest::newRow("begin no date") << screens::frmEmpHistory << "Lee"
                                   << "March"
                                   << "3/31/2026"
                                   << "Please enter valid date"
                                   << "txtDate1";
    QTest::newRow("month 13") << screens::frmCustHistEmp2 << "Lee"
                              << "13/1/2026"
                              << "3/31/2026"
                              << "Please enter valid date"
                              << "txtDate1";
    // The daily screen needs no employee, so with an empty name the check that fires is the end
    // date's.
    QTest::newRow("empty end") << screens::frmCustHistEmp3 << ""
                               << "3/1/2026"
                               << ""
                               << "Please enter valid date"
                               << "txtDate2";
}

void TestEmployeeHistoryScreens::inputIsChecked() {
    QFETCH(QString, screen);
    QFETCH(QString, employee);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    EmployeeHistoryScreen* s = open(screen);
    const EmployeeHistoryControls c = controlsOf(s);
    choose(s, employee, begin, end);
    c.Command1->click();
    // The employee screens show a warning titled Employee with only an OK button, unlike the
    // customer screens' plain box under the application's title.
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    const auto& box = prompts().shown().last();
    QCOMPARE(box.title, QStringLiteral("Employee"));
    QCOMPARE(box.icon, PromptIcon::Warning);
    QCOMPARE(box.buttons, PromptButtons(PromptButton::Ok));
    // The focus moves only after the box closes, so the check waits for it. With no focus widget,
    // the name compared is empty.
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    // No report, the screen open and the button ready again.
    QVERIFY(!openReport(screens::rptEmp) && !openReport(screens::rptEmp2) &&
            !openReport(screens::rptEmpDaily));
    QVERIFY(ScreenRegistry::instance().isOpen(screen));
    QVERIFY(c.Command1->isEnabled());
    QVERIFY(c.pbTaskProgress->isHidden());
}

// Which report each screen opens, and whether the screen stays open after it. Only the screen with
// taxes stays.
void TestEmployeeHistoryScreens::screenAfterTheReport_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("frmEmpHistory") << screens::frmEmpHistory << screens::rptEmp2 << true;
    QTest::newRow("FrmCustHistEmp") << screens::FrmCustHistEmp << screens::rptEmp << false;
    QTest::newRow("frmCustHistEmp2") << screens::frmCustHistEmp2 << screens::rptEmp << false;
    QTest::newRow("frmCustHistEmp3") << screens::frmCustHistEmp3 << screens::rptEmpDaily << false;
}

void TestEmployeeHistoryScreens::screenAfterTheReport() {
    QFETCH(QString, screen);
    QFETCH(QString, report);
    QFETCH(bool, staysOpen);
    // A QPointer clears itself when the screen is deleted, which is how the closing screens are
    // seen to go.
    QPointer<EmployeeHistoryScreen> s = open(screen);
    const EmployeeHistoryControls c = controlsOf(s);
    choose(s, QStringLiteral("Lee"), QStringLiteral("3/1/2026"), QStringLiteral("3/31/2026"));
    c.Command1->click();
    ReportWindow* window = openReport(report);
    QVERIFY(window);
    // The daily report has its own window title; the other two reports share one.
    QCOMPARE(window->windowTitle(), report == screens::rptEmpDaily ? QStringLiteral("Daily Sales Report")
                                                                   : QStringLiteral("Employee History"));
    QCOMPARE(ScreenRegistry::instance().isOpen(screen), staysOpen);
    if (staysOpen) {
        QVERIFY(c.Command1->isEnabled());
        QCOMPARE(c.cboEmp->currentText(), QStringLiteral("Lee"));
    } else {
        // The instance goes; the next opening makes a fresh one with its list loaded again.
        QTRY_VERIFY(s.isNull());
        EmployeeHistoryScreen* again = open(screen);
        QVERIFY(again);
        QCOMPARE(controlsOf(again).cboEmp->count(), 2);
        QCOMPARE(controlsOf(again).txtDate1->text(), QString());
    }
    // The report stays open either way.
    QVERIFY(openReport(report));
    // Nothing else in this test closes the report window, so it is deleted here.
    delete window;
}

// Entering the end box while it holds text that is not a date replaces that text with the begin
// date and selects it.
void TestEmployeeHistoryScreens::endDateTakesTheBeginDate() {
    EmployeeHistoryScreen* s = open(screens::frmEmpHistory);
    const EmployeeHistoryControls c = controlsOf(s);
    c.txtDate1->setText(QStringLiteral("3/2/2026"));
    c.txtDate2->setText(QStringLiteral("soon"));
    c.txtDate2->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(c.txtDate2->hasFocus());
    QCOMPARE(c.txtDate2->text(), QStringLiteral("3/2/2026"));
    // QTRY_COMPARE allows the selection to be set after the focus change.
    QTRY_COMPARE(c.txtDate2->selectedText(), QStringLiteral("3/2/2026"));
    // An end date that is a date keeps it.
    c.txtDate2->setText(QStringLiteral("3/9/2026"));
    // Tabbing into the begin box selects its whole text.
    c.txtDate1->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(c.txtDate1->hasFocus());
    QTRY_COMPARE(c.txtDate1->selectedText(), QStringLiteral("3/2/2026"));
    c.txtDate2->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(c.txtDate2->hasFocus());
    // Tabbing back into the end box keeps a text that is a real date.
    QCOMPARE(c.txtDate2->text(), QStringLiteral("3/9/2026"));
}

void TestEmployeeHistoryScreens::sweptDates_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    addSweepRows(QStringLiteral("txtDate1"), QStringLiteral("txtDate1"));
    addSweepRows(QStringLiteral("txtDate2"), QStringLiteral("txtDate2"));
}

void TestEmployeeHistoryScreens::sweptDates() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    EmployeeHistoryScreen* s = open(screens::frmEmpHistory);
    const EmployeeHistoryControls c = controlsOf(s);
    // All inputs start valid, so the message comes from the swept box alone. Here both date boxes
    // give the same message.
    choose(s, QStringLiteral("Lee"), QStringLiteral("3/1/2026"), QStringLiteral("3/31/2026"));
    QLineEdit* date = box == QLatin1String("txtDate1") ? c.txtDate1 : c.txtDate2;
    date->setText(text);
    c.Command1->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Please enter valid date")});
    QCOMPARE(date->text(), text);
    // rptEmp2 is the report this screen opens, so its absence shows the run stopped at the check.
    QVERIFY2(!openReport(screens::rptEmp2), qPrintable(sweptWith(box, text)));
}

// Each row gives a button on the reports menu, its text, and the title of the window it must bring
// up. Doubled blanks and mixed case are compared as stored.
void TestEmployeeHistoryScreens::menuOpensEveryHistory_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::newRow("Label23") << "Label23"
                             << "Customer History With Sales Taxes"
                             << "Customer History";
    QTest::newRow("Label33") << "Label33"
                             << "Customer History W/O sales taxes"
                             << "Customer History report Without sales tax/discounts";
    QTest::newRow("Label32") << "Label32"
                             << "Employee History of Customers"
                             << "Customer History by Employee";
    QTest::newRow("Label34") << "Label34"
                             << "Employee History of Customers W/O TX  and +  WO Discounts"
                             << "Customer History by Individual  Employees";
    QTest::newRow("Label35") << "Label35"
                             << "Employee History of customer sales + WO Tax + WITH discounts"
                             << "Customer History By Employee";
    QTest::newRow("Label47") << "Label47"
                             << "Daily Sales History With Details"
                             << "Daily Sales History";
}

void TestEmployeeHistoryScreens::menuOpensEveryHistory() {
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    // The reports menu and its screens are registered only in this test; setUp registers the
    // history screens alone.
    registerReportsScreens(ScreenRegistry::instance());
    QWidget* menu = ScreenRegistry::instance().show(ReportsMenuScreen::kName);
    QVERIFY(menu);
    auto* entry = menu->findChild<QPushButton*>(label);
    QVERIFY(entry);
    QCOMPARE(entry->text(), caption);
    QVERIFY(entry->isEnabled());
    entry->click();
    QStringList visible;
    // The click returns nothing, so the opened screen is looked for by title among the visible
    // top-level windows. When it is missing, the list of visible titles is printed.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            visible << top->windowTitle();
    }
    QVERIFY2(visible.contains(title), qPrintable(visible.join(QStringLiteral(", "))));
}

BRAIDMERE_TEST(TestEmployeeHistoryScreens)

#include "TestEmployeeHistoryScreens.moc"
