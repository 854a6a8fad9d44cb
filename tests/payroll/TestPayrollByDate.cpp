// Payroll by dates: the paychecks of a range of dates with their gross or net pay, and of a day clicked in
// the calendar, printed from the payroll report and read back from PDF.
#include "payroll/PayrollTesting.h"
#include "payroll/screens/PayrollByDateScreen.h"
#include "support/PrintedReport.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Title handed to every PrintedReport below. It is not the screen's window title, which
// rangeGrossAndNet checks as "Find Payroll By Dates".
const QString kReportTitle = QStringLiteral("Payroll By Pay Dates");

// Keeps the lines that begin with start, in their printed order, and gives an empty list when none
// do. Comparing the result with an expected list therefore checks the count and the order as well
// as the text.
QStringList startingWith(const QStringList& lines, const QString& start) {
    QStringList found;
    for (const QString& line : lines) {
        if (line.startsWith(start))
            found << line;
    }
    return found;
}

} // namespace

// Each test opens the by-date screen through openScreen and works on the four paychecks that setUp
// inserts.
class TestPayrollByDate : public PayrollScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void rangeGrossAndNet_data();
    void rangeGrossAndNet();
    void onePaycheckPage();
    void dayClicked_data();
    void dayClicked();
    void rangeRefused_data();
    void rangeRefused();
    void clearEmptiesTheBoxes();

private:
    // Stored money reads in ten-thousandths of a dollar. Adams's Totals 5000000 prints as $500.00
    // and his TaxableThisPeriod 4207500 as the net $420.75. Cole's PayRate 1000000 prints as
    // $100.00. Adams's 1/12 paycheck has a NULL StateTax.
    void setUp() override {
        startPayroll();
        // Paid on 1/5: Adams, Baker; on 1/12: Adams; on 2/2: Cole.
        RUN_OK(
            GetConnection(),
            QStringLiteral(
                "INSERT INTO Payroll (PayrollID, EmployeeID, LastName, FirstName, DatePaid, HoursWorked, "
                "PayRate, Totals, FedTax, Medicare, FICA, StateTax, Medical, MiscDed, FederalIncomeTax, "
                "TaxableThisPeriod) VALUES "
                "(41, 5, 'Baker', 'Bo', '2026-01-05', 80, 125000, 10000000, 0, 145000, 620000, 0, 0, 0, 0, "
                "9000000), "
                "(31, 2, 'Adams', 'Ann', '2026-01-05', 40, 125000, 5000000, 673100, 72500, 310000, 100000, "
                "50000, 10000, 200000, 4207500), "
                "(32, 2, 'Adams', 'Ann', '2026-01-12', 40, 125000, 5937500, 673100, 86100, 368100, NULL, "
                "50000, 0, 300000, 5108300), "
                "(36, 10, 'Cole', 'Cy', '2026-02-02', 1, 1000000, 1000000, 673100, 14500, 62000, 0, 0, 0, 0, "
                "923500)"));
    }
    // The cast gives null if the registry shows some other screen, so every caller runs QVERIFY on
    // the result before using it.
    static PayrollByDateScreen* openScreen() {
        return qobject_cast<PayrollByDateScreen*>(ScreenRegistry::instance().show(screens::PayrollByDate));
    }
};

// Worked range 1/5 to 1/12 takes three paychecks. Adams 1/5 is $500.00 gross and $420.75 net,
// Baker 1/5 is $1,000.00 and $900.00, and Adams 1/12 is $593.75 and $510.83. The gross sum is
// 2,093.75 and the net sum 1,831.58. Cole's 2/2 paycheck falls outside the range.
void TestPayrollByDate::rangeGrossAndNet_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("income");
    QTest::addColumn<QString>("total");
    // Both end days included; by date paid, then employee.
    QTest::newRow("Find Gross") << "Command1" << QStringList{"$500.00", "$1,000.00", "$593.75"}
                                << "$2,093.75";
    QTest::newRow("Find Net") << "Command7" << QStringList{"$420.75", "$900.00", "$510.83"} << "$1,831.58";
}

void TestPayrollByDate::rangeGrossAndNet() {
    QFETCH(QString, button);
    QFETCH(QStringList, income);
    QFETCH(QString, total);
    PayrollByDateScreen* screen = openScreen();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QStringLiteral("Find Payroll By Dates"));
    // The boxes take a two-digit year ("1/5/26") and a four-digit year ("1/12/2026") alike. The
    // printed dates still come out as 1/05/26 and 1/12/26.
    screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(48)"))->setText(QStringLiteral("1/5/26"));
    screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(49)"))->setText(QStringLiteral("1/12/2026"));
    // Built ahead of the click that prints, from the scripted prompts, a PDF path under home and
    // the report title. The button click below is what produces the report it reads back.
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("payroll.pdf")), kReportTitle);
    screen->findChild<QPushButton*>(button)->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QCOMPARE(printed.name(), QStringLiteral("DataReport2"));
    // One paycheck a page, the total on a page of its own.
    QCOMPARE(printed.pageCount(), 4);
    const QStringList lines = printed.lines();
    QCOMPARE(startingWith(lines, QStringLiteral("EmployeeID:")),
             (QStringList{"EmployeeID: 2", "EmployeeID: 5", "EmployeeID: 2"}));
    QCOMPARE(startingWith(lines, QStringLiteral("DatePaid:")),
             (QStringList{"DatePaid: 1/05/26", "DatePaid: 1/05/26", "DatePaid: 1/12/26"}));
    // Each paycheck's amount is expected on two Income lines, so every entry is doubled: $500.00,
    // $500.00, $1,000.00, $1,000.00 and so on.
    QStringList incomeLines;
    for (const QString& amount : income)
        incomeLines << QStringLiteral("Income: ") + amount << QStringLiteral("Income: ") + amount;
    QCOMPARE(startingWith(lines, QStringLiteral("Income:")), incomeLines);
    // The total is read from the line right after this caption. If the caption were the last line,
    // QList::value would give an empty string, so the compare fails instead of reading past the
    // end.
    const int footer = lines.indexOf(QStringLiteral("All Income Totals of Employees by Range of dates:"));
    QVERIFY2(footer >= 0, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.value(footer + 1), total);
    QVERIFY(lines.contains(QStringLiteral("Employee Payroll")));
    QVERIFY(lines.contains(QStringLiteral("Total Pgs 4")));
}

// Putting the same date in both boxes selects one day. Here that is Cole's 2/2 paycheck alone: one
// hour at $100.00.
void TestPayrollByDate::onePaycheckPage() {
    PayrollByDateScreen* screen = openScreen();
    QVERIFY(screen);
    screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(48)"))->setText(QStringLiteral("2/2/26"));
    screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(49)"))->setText(QStringLiteral("2/2/26"));
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("payroll.pdf")), kReportTitle);
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    // Each expected line comes straight from Cole's row. Medicare 14500 prints as $1.45, FICA
    // 62000 as $6.20, and FedTax 673100 as With/Allow $67.31. The zero StateTax, Medical, MiscDed
    // and FederalIncomeTax print as $0.00.
    const QStringList lines = printed.lines();
    // Cole's flat paycheck: every line of its block.
    for (const char* line :
         {"EmployeeID: 10", "LastName: Cole", "First Name: Cy", "DatePaid: 2/02/26", "Medicare: $1.45",
          "Medical: $0.00", "FICA: $6.20", "StateTax: $0.00", "With/Allow: $67.31", "MiscDed: $0.00",
          "Fed Inc Tx: $0.00", "Income: $100.00", "PayRate: $100.00"})
        QVERIFY2(lines.contains(QString::fromLatin1(line)),
                 qPrintable(QString::fromLatin1(line) + QStringLiteral(" in\n") + lines.join(u'\n')));
}

void TestPayrollByDate::dayClicked_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("employees");
    QTest::addColumn<QString>("total");
    QTest::newRow("two paychecks, by employee")
        << QDate(2026, 1, 5) << QStringList{"EmployeeID: 2", "EmployeeID: 5"} << "$1,500.00";
    QTest::newRow("no paycheck") << QDate(2026, 1, 6) << QStringList{} << "$0.00";
}

void TestPayrollByDate::dayClicked() {
    QFETCH(QDate, day);
    QFETCH(QStringList, employees);
    QFETCH(QString, total);
    PayrollByDateScreen* screen = openScreen();
    QVERIFY(screen);
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("payroll.pdf")), kReportTitle);
    // setSelectedDate does not emit clicked, so the signal is emitted by hand with the same day,
    // as a mouse click would do.
    screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView2"))->setSelectedDate(day);
    Q_EMIT screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView2"))->clicked(day);
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    const QStringList lines = printed.lines();
    QCOMPARE(startingWith(lines, QStringLiteral("EmployeeID:")), employees);
    const int footer = lines.indexOf(QStringLiteral("All Income Totals of Employees by Range of dates:"));
    QVERIFY2(footer >= 0, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.value(footer + 1), total);
}

// Both empty boxes give their own message. One empty box gives the shared message. Text that is no
// date names the box and echoes the text back.
void TestPayrollByDate::rangeRefused_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    const QString one =
        QStringLiteral("You must enter both dates of the range, or the same date in both boxes for one day.");
    QTest::newRow("both boxes empty") << ""
                                      << ""
                                      << " You must enter a range of dates.";
    QTest::newRow("the first box empty") << ""
                                         << "1/12/26" << one;
    QTest::newRow("the last box empty") << "1/5/26"
                                        << "" << one;
    QTest::newRow("no date")
        << "1/5/26"
        << "Friday"
        << "The last date of the range, \"Friday\", is not a date. Type it as in 5/5/02.";
}

void TestPayrollByDate::rangeRefused() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    PayrollByDateScreen* screen = openScreen();
    QVERIFY(screen);
    screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(48)"))->setText(from);
    screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(49)"))->setText(to);
    // Gross and Net are held to the same refusal, each checked right after its own click.
    for (QPushButton* button : {screen->findChild<QPushButton*>(QStringLiteral("Command1")),
                                screen->findChild<QPushButton*>(QStringLiteral("Command7"))}) {
        button->click();
        // No report: the prompts would report its window unanswered.
        QCOMPARE(prompts().takeMessages(), QStringList{message});
    }
    // A refused range leaves the typed first date in its box.
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(48)"))->text(), from);
}

// Command8 empties both date boxes. Gross then meets two empty boxes and gives the both-empty
// message, so the clear reached the very boxes the find reads.
void TestPayrollByDate::clearEmptiesTheBoxes() {
    PayrollByDateScreen* screen = openScreen();
    QVERIFY(screen);
    screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(48)"))->setText(QStringLiteral("1/5/26"));
    screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(49)"))->setText(QStringLiteral("1/12/26"));
    screen->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(48)"))->text(), QString());
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(49)"))->text(), QString());
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral(" You must enter a range of dates.")});
}

BRAIDMERE_TEST(TestPayrollByDate)
#include "TestPayrollByDate.moc"
