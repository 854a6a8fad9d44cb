// The schedule report screen over a real database file: a range and a calendar day listed in its grid and
// printed to PDF and read back (one block per period, the page count in the report's header), a day without
// periods, and the range's refusals.
#include "core/AppContext.h"
#include "core/Dates.h"
#include "staff/TimeClockTesting.h"
#include "staff/screens/ScheduleReportScreen.h"
#include "support/PrintedReport.h"

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextCharFormat>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The same text must be the screen's window title, and PrintedReport is given it as the printed
// report's title.
const QString kReportTitle = QStringLiteral("Employee Schedule Report");

// One period's block as printed: Monday's times only, the others empty.
QStringList periodBlock(const QString& employee, const QString& lastName, const QString& dates,
                        const QString& monday, const QString& total) {
    // Each period prints eleven lines as read back from the PDF. Each weekday line holds its two
    // captions with nothing after them, except Monday's, which is passed whole.
    return {"EmployeeID: " + employee,
            "LastName: " + lastName,
            dates,
            "Sunday In: Sunday Out:",
            monday,
            "Tuesday In: Tuesday Out:",
            "Wednesday In: Wednesday Out:",
            "Thursday In: Thursday Out:",
            "Friday In: Friday Out:",
            "Saturday In: Saturday Out:",
            "AllTotalHours: " + total};
}

} // namespace

class TestScheduleReport : public TimeClockCase {
    Q_OBJECT
private Q_SLOTS:
    void rangeReport();
    void dayReport();
    void dayWithoutPeriods();
    void refusals_data();
    void refusals();

private:
    // Periods 1 to 3 have Monday times only, for employees 7 Ames, 3 Cole and 5 Baker. The last
    // number is the stored total, printed as stored. Cole's 8.00, for example, is two overnight
    // Mondays of 4 hours.
    void setUp() override {
        startStaff();
        addPeriod(1, 7, QStringLiteral("Ames"), QStringLiteral("2025-03-02"), QStringLiteral("2025-03-08"),
                  QStringLiteral("9:00 AM"), QStringLiteral("5:00 PM"), 8.0);
        addPeriod(2, 3, QStringLiteral("Cole"), QStringLiteral("2025-03-02"), QStringLiteral("2025-03-15"),
                  QStringLiteral("10:00 PM"), QStringLiteral("2:00 AM"), 8.0);
        // Begins inside the range and ends after it.
        addPeriod(3, 5, QStringLiteral("Baker"), QStringLiteral("2025-03-09"), QStringLiteral("2025-03-22"),
                  QStringLiteral("9:00 AM"), QStringLiteral("9:20 AM"), 0.67);
    }
    // qobject_cast gives null if the registry shows another type under Form7, so a wrong screen
    // fails at its first use.
    static ScheduleReportScreen* openReportScreen() {
        return qobject_cast<ScheduleReportScreen*>(registry().show(screens::Form7));
    }
    // The report fits one page, so the header reads page 1 of 1. It carries today's date, from the
    // app's clock, in long form.
    QStringList reportHeader() const {
        return {"Page 1 Total pgs In report 1 " + dates::toLong(app().clock().today()), kReportTitle};
    }
};

// The range 3/1/25 to 3/15/25 holds Ames's and Cole's periods. Baker's begins inside but ends
// 3/22, so it is left out. PrintedReport is built before Command7 is clicked, then asked whether
// printing happened.
void TestScheduleReport::rangeReport() {
    ScheduleReportScreen* screen = openReportScreen();
    QCOMPARE(screen->windowTitle(), kReportTitle);
    screen->findChild<QLineEdit*>(QStringLiteral("txtfields(48)"))->setText(QStringLiteral("3/1/25"));
    screen->findChild<QLineEdit*>(QStringLiteral("txtfields(49)"))->setText(QStringLiteral("3/15/25"));
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("range.pdf")), kReportTitle);
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    // By employee: Cole (3) before Ames (7); Baker runs past the range.
    QStringList expected = reportHeader();
    expected << periodBlock("3", "Cole", "Date Begin: 3/02/25 Date End: 3/15/25",
                            "Monday In: 10:00 PM Monday Out: 2:00 AM", "8.00")
             << periodBlock("7", "Ames", "Date Begin: 3/02/25 Date End: 3/08/25",
                            "Monday In: 9:00 AM Monday Out: 5:00 PM", "8.00");
    QCOMPARE(printed.lines(), expected);
    // The grid lists the same, by employee, under the captions.
    QAbstractItemModel* rows = screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->model();
    // A range gives nineteen columns, against twenty-three for one day in dayReport. Row 0 is
    // Cole, the lower employee number.
    QCOMPARE(rows->rowCount(), 2);
    QCOMPARE(rows->columnCount(), 19);
    QCOMPARE(rows->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Total Hours"));
    QCOMPARE(rows->data(rows->index(0, 1)).toString(), QStringLiteral("Cole"));
}

// The calendar shows Sunday in bold. Showing 3/9/2025 prints only Baker's period, which begins
// that day. Cole's runs from 3/2 to 3/15 and covers the day, yet is not listed.
void TestScheduleReport::dayReport() {
    ScheduleReportScreen* screen = openReportScreen();
    QVERIFY(screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView2"))
                ->weekdayTextFormat(Qt::Sunday)
                .font()
                .bold());
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("day.pdf")), kReportTitle);
    screen->showDay(QDate(2025, 3, 9));
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QCOMPARE(printed.lines(),
             reportHeader() + periodBlock("5", "Baker", "Date Begin: 3/09/25 Date End: 3/22/25",
                                          "Monday In: 9:00 AM Monday Out: 9:20 AM", "0.67"));
    // Every column of the period, under its own name.
    QAbstractItemModel* rows = screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->model();
    // A day's grid lists every column of the table under its own name, starting with the key.
    QCOMPARE(rows->rowCount(), 1);
    QCOMPARE(rows->headerData(0, Qt::Horizontal).toString(), QStringLiteral("EmpSchedID"));
    QCOMPARE(rows->columnCount(), 23);
}

// 3/3/2025 falls inside Ames's and Cole's periods, but neither begins then. The report prints only
// its header and the grid has no rows.
void TestScheduleReport::dayWithoutPeriods() {
    ScheduleReportScreen* screen = openReportScreen();
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("none.pdf")), kReportTitle);
    screen->showDay(QDate(2025, 3, 3));
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QCOMPARE(printed.lines(), reportHeader());
    QCOMPARE(screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))->model()->rowCount(), 0);
}

// Both empty gets the screen's own message, leading space included. The other rows carry the same
// refusals that TestScheduleHours::readRange expects from ReadRange.
void TestScheduleReport::refusals_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    QTest::newRow("both empty") << ""
                                << ""
                                << " You must enter a range of dates.";
    QTest::newRow("one empty") << ""
                               << "3/15/25"
                               << "Enter a date in both boxes, or the same date in both to search one day.";
    QTest::newRow("not a date") << "3/1/25"
                                << "ides of March"
                                << "\"ides of March\" is not a date. Enter dates such as 5/5/02.";
}

// Each refusal shows exactly one message. Command8 then clears both boxes, whatever they held.
void TestScheduleReport::refusals() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    ScheduleReportScreen* screen = openReportScreen();
    auto* from = screen->findChild<QLineEdit*>(QStringLiteral("txtfields(48)"));
    auto* to = screen->findChild<QLineEdit*>(QStringLiteral("txtfields(49)"));
    from->setText(first);
    to->setText(last);
    screen->findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    // Clear empties both boxes.
    screen->findChild<QPushButton*>(QStringLiteral("Command8"))->click();
    QCOMPARE(from->text(), QString());
    QCOMPARE(to->text(), QString());
}

BRAIDMERE_TEST(TestScheduleReport)
#include "TestScheduleReport.moc"
