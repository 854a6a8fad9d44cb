// The payroll history's printouts read back from PDF: the paycheck grid with the print panel's options
// and margins, and the employee's statement.
#include "payroll/PayrollTesting.h"
#include "payroll/screens/PayrollHistoryScreen.h"
#include "support/Pdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Each test opens the payroll history screen over seeded paychecks and scripts the answers to its
// prompts and print dialog before clicking a print button, because the dialogs come up during the
// click. setUp adds two paychecks for Adams and one for Baker and gives Adams a social security
// number. printGrid aims the print dialog at a PDF with the chosen orientation. The tests then
// read that PDF back as text, or as word boxes that firstWordCorner turns into a position in
// points. kStatementQuestion is the message the statement button shows before it prints.
const QString kStatementQuestion =
    QStringLiteral("Print or Cancel Print? Click on grid for the payperiod before printing.");

// Every word of the printout joined, page by page, line by line.
QString printedWords(const QString& pdf) {
    // Joined into one string so that QVERIFY2 can show the whole printout when a check fails.
    return pdfLines(pdf).join(u'\n');
}

} // namespace

// Every test starts from the same three seeded paychecks, so the dollar amounts the tests expect
// follow from the rows in setUp.
class TestPayrollPrinting : public PayrollScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void gridWithThePanelUntouched();
    void gridWithHeaderAndCaption();
    void gridInLandscape();
    void marginsHeldFromZeroToThree_data();
    void marginsHeldFromZeroToThree();
    void marginThatIsNoNumber();
    void gridAfterADateSearch();
    void statement();
    void statementBeforeAnyClick();
    void statementCancelled();

private:
    // The money columns are stored scaled by ten thousand, as the tests expect: 5937500 prints as
    // $593.75 and 4207500 as $420.75. Paycheck 32 has a NULL state tax, which the statement totals
    // must treat as nothing.
    void setUp() override {
        startPayroll();
        RUN_OK(
            GetConnection(),
            QStringLiteral(
                "INSERT INTO Payroll (PayrollID, EmployeeID, LastName, DatePaid, HoursWorked, PayRate, "
                "Totals, "
                "FedTax, Medicare, FICA, StateTax, CityTax, Medical, MiscDed, XtraWitholding, "
                "FederalIncomeTax, TaxableThisPeriod) VALUES "
                "(31, 2, 'Adams', '2026-01-05', 40, 125000, 5000000, 673100, 72500, 310000, 100000, 20000, "
                "50000, 10000, 30000, 200000, 4207500), "
                "(32, 2, 'Adams', '2026-01-12', 40, 125000, 5937500, 673100, 86100, 368100, NULL, 25000, "
                "50000, 0, 0, 300000, 5108300), "
                "(35, 5, 'Baker', '2026-01-12', 10, 125000, 1250000, 0, 18100, 77500, 0, 0, 0, 0, 0, 0, "
                "1154400)"));
        // Gives the statement a number to mask, which it prints as ***-**-6789.
        RUN_OK(GetConnection(),
               QStringLiteral("UPDATE Employees SET EmployeeSS = '123-45-6789' WHERE EmployeeID = 2"));
    }
    // A null result from show or from the cast is returned unchanged, so each caller's QVERIFY can
    // report it.
    static PayrollHistoryScreen* openHistory() {
        auto* screen =
            qobject_cast<PayrollHistoryScreen*>(ScreenRegistry::instance().show(screens::frmPayroll));
        // Every value whole in its column, as a user would widen them.
        if (screen)
            screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->resizeColumnsToContents();
        return screen;
    }
    // The print target is queued before the click because the print dialog opens while cmdPrint's
    // click runs.
    void printGrid(PayrollHistoryScreen* screen, const QString& pdf,
                   PageOrientation orientation = PageOrientation::Portrait) {
        prompts().answerPrint(PrintTarget::pdf(pdf, orientation));
        screen->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    }
    // The top left of the printed words, in points.
    static QPointF firstWordCorner(const QString& pdf) {
        const QList<PdfWord> words = pdfWords(pdf);
        QPointF corner(1e9, 1e9);
        for (const PdfWord& word : words) {
            corner.setX(std::min(corner.x(), word.box.left()));
            corner.setY(std::min(corner.y(), word.box.top()));
        }
        return corner;
    }
};

void TestPayrollPrinting::gridWithThePanelUntouched() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    QVERIFY(screen->findChild<QCheckBox*>(QStringLiteral("chkGrid"))->isChecked());
    QVERIFY(!screen->findChild<QCheckBox*>(QStringLiteral("chkHeader"))->isChecked());
    QVERIFY(!screen->findChild<QCheckBox*>(QStringLiteral("chkCaption"))->isChecked());
    // The left box holds ".75" and the right box "0.75". Both are 0.75 inch, so the margin check
    // below holds either way.
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtMarginLeft"))->text(), QStringLiteral(".75"));
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtMarginRight"))->text(), QStringLiteral("0.75"));
    const QString pdf = homeFile(QStringLiteral("grid.pdf"));
    printGrid(screen, pdf);
    // Printing with the default options raises no message.
    QCOMPARE(prompts().takeMessages(), QStringList());
    const QString printed = printedWords(pdf);
    // Adams's two paychecks as the grid shows them, no captions above them, Baker's not at all.
    QVERIFY2(printed.contains(QStringLiteral("1/05/26")) && printed.contains(QStringLiteral("1/12/26")),
             qPrintable(printed));
    // Adams's second paycheck: 5937500 in Totals prints as $593.75. The $510.83 below is its
    // 5108300.
    QVERIFY2(printed.contains(QStringLiteral("$593.75")), qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("$510.83")));
    // $115.44 is Baker's only value that appears nowhere in Adams's rows, so its absence shows
    // Baker's row was left out.
    QVERIFY(!printed.contains(QStringLiteral("$115.44")));
    // These are the header and caption texts. gridWithHeaderAndCaption shows that both appear once
    // their boxes are checked.
    QVERIFY(!printed.contains(QStringLiteral("PayPeriod")));
    QVERIFY(!printed.contains(QStringLiteral("Click Grid")));
    // Only the start is matched, because the total page count depends on the layout.
    QVERIFY(printed.contains(QStringLiteral("Page 1 of ")));
    QVERIFY(!pdfIsLandscape(pdf));
    // 0.75 inch is 54 points; a cell's text stands a little inside its border.
    const QPointF corner = firstWordCorner(pdf);
    // A 12-point window above 54 allows for cell padding but would fail for a margin of 0.25 inch
    // or more off.
    QVERIFY2(corner.x() >= 54 && corner.x() < 66, qPrintable(QString::number(corner.x())));
    QVERIFY2(corner.y() >= 54 && corner.y() < 66, qPrintable(QString::number(corner.y())));
}

void TestPayrollPrinting::gridWithHeaderAndCaption() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    screen->findChild<QCheckBox*>(QStringLiteral("chkHeader"))->setChecked(true);
    screen->findChild<QCheckBox*>(QStringLiteral("chkCaption"))->setChecked(true);
    const QString pdf = homeFile(QStringLiteral("grid.pdf"));
    printGrid(screen, pdf);
    const QString printed = printedWords(pdf);
    QVERIFY2(printed.contains(QStringLiteral("PayPeriod")), qPrintable(printed));
    QVERIFY(printed.contains(QStringLiteral("Click Grid to get Net and Taxable income per period.")));
}

void TestPayrollPrinting::gridInLandscape() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    const QString pdf = homeFile(QStringLiteral("grid.pdf"));
    printGrid(screen, pdf, PageOrientation::Landscape);
    QVERIFY(pdfIsLandscape(pdf));
    QVERIFY(printedWords(pdf).contains(QStringLiteral("1/12/26")));
}

// Each row gives a margin box, the text typed into it, and the text the box must show after
// editing ends. Out-of-range values are clamped and rewritten with two decimals ("5" becomes
// "3.00", "-1" becomes "0.00"). Values within range, including both ends 0 and 3, stay as typed.
void TestPayrollPrinting::marginsHeldFromZeroToThree_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("top 5") << "txtMarginTop"
                           << "5"
                           << "3.00";
    QTest::newRow("right -1") << "txtMarginRight"
                              << "-1"
                              << "0.00";
    QTest::newRow("left 2.5") << "txtMarginLeft"
                              << "2.5"
                              << "2.5";
    QTest::newRow("bottom 3") << "txtMarginBottom"
                              << "3"
                              << "3";
    QTest::newRow("top 0") << "txtMarginTop"
                           << "0"
                           << "0";
}

void TestPayrollPrinting::marginsHeldFromZeroToThree() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    auto* margin = screen->findChild<QLineEdit*>(box);
    QVERIFY(margin);
    const QStringList before = {screen->findChild<QLineEdit*>(QStringLiteral("txtMarginLeft"))->text(),
                                screen->findChild<QLineEdit*>(QStringLiteral("txtMarginRight"))->text(),
                                screen->findChild<QLineEdit*>(QStringLiteral("txtMarginTop"))->text(),
                                screen->findChild<QLineEdit*>(QStringLiteral("txtMarginBottom"))->text()};
    // setText alone does not emit editingFinished, so the signal is emitted by hand to run the
    // screen's check.
    margin->setText(typed);
    // As the box is left.
    Q_EMIT margin->editingFinished();
    QCOMPARE(margin->text(), shown);
    // Each box changes only itself.
    int changed = 0;
    const QStringList after = {screen->findChild<QLineEdit*>(QStringLiteral("txtMarginLeft"))->text(),
                               screen->findChild<QLineEdit*>(QStringLiteral("txtMarginRight"))->text(),
                               screen->findChild<QLineEdit*>(QStringLiteral("txtMarginTop"))->text(),
                               screen->findChild<QLineEdit*>(QStringLiteral("txtMarginBottom"))->text()};
    // The four texts are compared pair by pair. Clamping one box must leave the other three as
    // they were.
    for (int i = 0; i < 4; ++i)
        changed += before.at(i) != after.at(i);
    QVERIFY(changed <= 1);
    // Only the clamped top margin is printed, which shows that the printout uses the clamped 3
    // inches and not the typed 5.
    if (box == u"txtMarginTop" && typed == u"5") {
        // Printed three inches (216 points) from the top.
        const QString pdf = homeFile(QStringLiteral("grid.pdf"));
        printGrid(screen, pdf);
        const QPointF corner = firstWordCorner(pdf);
        QVERIFY2(corner.y() >= 216 && corner.y() < 228, qPrintable(QString::number(corner.y())));
    }
}

// No print target is scripted, so the refusal must come before any print dialog. The box keeps its
// bad text for the user to correct.
void TestPayrollPrinting::marginThatIsNoNumber() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    screen->findChild<QLineEdit*>(QStringLiteral("txtMarginLeft"))->setText(QStringLiteral("1/2"));
    screen->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("The left margin, \"1/2\", is not a number of inches. Type a number "
                                        "from 0 to 3.")});
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtMarginLeft"))->text(), QStringLiteral("1/2"));
}

void TestPayrollPrinting::gridAfterADateSearch() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    const int adams =
        screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->findText(QStringLiteral("Adams"));
    // setCurrentIndex does not emit activated, which only user choices raise, so the signal is
    // emitted by hand to load Adams's paychecks.
    screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->setCurrentIndex(adams);
    Q_EMIT screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->activated(adams);
    // The begin and end dates are the same day, so after Command7's search only the 1/12/26
    // paycheck should remain to print.
    qobject_cast<QLineEdit*>(screen->box(48))->setText(QStringLiteral("1/12/26"));
    qobject_cast<QLineEdit*>(screen->box(49))->setText(QStringLiteral("1/12/26"));
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    const QString pdf = homeFile(QStringLiteral("grid.pdf"));
    printGrid(screen, pdf);
    const QString printed = printedWords(pdf);
    QVERIFY2(printed.contains(QStringLiteral("1/12/26")), qPrintable(printed));
    QVERIFY(!printed.contains(QStringLiteral("1/05/26")));
}

// Searches all of January for Adams, clicks the first paycheck and then prints the statement. That
// gives both period totals and the figures for one paycheck.
void TestPayrollPrinting::statement() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    const int adams =
        screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->findText(QStringLiteral("Adams"));
    screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->setCurrentIndex(adams);
    Q_EMIT screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->activated(adams);
    qobject_cast<QLineEdit*>(screen->box(48))->setText(QStringLiteral("1/1/26"));
    qobject_cast<QLineEdit*>(screen->box(49))->setText(QStringLiteral("1/31/26"));
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    const QModelIndex first =
        screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->model()->index(0, 0);
    screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->setCurrentIndex(first);
    // As with the combo box, setCurrentIndex raises no clicked signal, so it is emitted by hand to
    // fill in the single-paycheck lines.
    Q_EMIT screen->findChild<QTableView*>(QStringLiteral("grdDataGrid"))->clicked(first);
    const QString pdf = homeFile(QStringLiteral("statement.pdf"));
    // The OK answers the statement's question, and the print target answers the print dialog that
    // follows.
    prompts().answer(PromptButton::Ok);
    prompts().answerPrint(PrintTarget::pdf(pdf));
    screen->findChild<QToolButton*>(QStringLiteral("cmdPrintReceipt"))->click();
    const QList<ScriptedPrompts::Shown> shown = prompts().shown();
    QCOMPARE(prompts().takeMessages(), QStringList{kStatementQuestion});
    // The question text is the prompt's message, and this longer text is its title.
    QCOMPARE(shown.first().title,
             QStringLiteral("Print individual Payroll Information? This will give you the totals."));
    QCOMPARE(shown.first().icon, PromptIcon::Warning);
    QCOMPARE(pdfPageCount(pdf), 1);
    // Adams by hand: Medicare 7.25 + 8.61, Social Security 31.00 + 36.81, state tax 10.00 (the second
    // paycheck has none), net 420.75 + 510.83, gross 500.00 + 593.75; the first paycheck clicked: 500.00
    // less 67.31.
    QCOMPARE(pdfLines(pdf), (QStringList{"Search Date Period Begin:1/1/26",
                                         "Search Date Period End: 1/31/26",
                                         "EmployeeID:2",
                                         "Employee SS: ***-**-6789",
                                         "Dependents: 1",
                                         "Married:",
                                         "Single:Single",
                                         "LastName:Adams",
                                         "FirstName: Ann",
                                         "Medicare Totals:$15.86",
                                         "Misc Ded Totals: $1.00",
                                         "Medical Totals: $10.00",
                                         "SS Tax Totals: $67.81",
                                         "State Tax Totals: $10.00",
                                         "City Tax Totals:$4.50",
                                         "Xtra Taxes Totals: $3.00",
                                         "Net Totals this period: $931.58",
                                         "Gross Totals this period:$1,093.75",
                                         "___________________________",
                                         "Net Pay this period: $420.75",
                                         "Taxable Income this period: $432.69",
                                         "PayPeriod:1/05/26",
                                         "____________________________",
                                         "Federal Income Taxes Paid Totals:$50.00"}));
}

// Without a search or a click, the date and per-paycheck lines print empty, but the net totals
// still come to $931.58 from Adams's two paychecks.
void TestPayrollPrinting::statementBeforeAnyClick() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    const QString pdf = homeFile(QStringLiteral("statement.pdf"));
    prompts().answer(PromptButton::Ok);
    prompts().answerPrint(PrintTarget::pdf(pdf));
    screen->findChild<QToolButton*>(QStringLiteral("cmdPrintReceipt"))->click();
    prompts().takeMessages();
    const QStringList lines = pdfLines(pdf);
    // value() gives an empty string for a missing line, so a short printout fails the comparison
    // instead of reading past the end.
    QCOMPARE(lines.value(0), QStringLiteral("Search Date Period Begin:"));
    QCOMPARE(lines.value(1), QStringLiteral("Search Date Period End:"));
    QVERIFY(lines.contains(QStringLiteral("PayPeriod:")));
    QVERIFY(lines.contains(QStringLiteral("Net Pay this period:")));
    QVERIFY(lines.contains(QStringLiteral("Net Totals this period: $931.58")));
}

void TestPayrollPrinting::statementCancelled() {
    PayrollHistoryScreen* screen = openHistory();
    QVERIFY(screen);
    // No print target is queued, so with Cancel the statement must stop after its question.
    prompts().answer(PromptButton::Cancel);
    screen->findChild<QToolButton*>(QStringLiteral("cmdPrintReceipt"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kStatementQuestion});
    // No print dialog was asked for: the prompts would report it unanswered.
}

BRAIDMERE_TEST(TestPayrollPrinting)
#include "TestPayrollPrinting.moc"
