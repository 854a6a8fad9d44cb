// The wait-list report: a day or a range (both ends included) of a list whose dates and times are text,
// read as dates and times, by employee in any case, day and time; the range needs two real dates.
#include "appointments/tools/screens/WaitListScreen.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "report/screens/ReportWindow.h"
#include "support/FreshDatabase.h"
#include "support/Pdf.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"
#include "widgets/screens/DateRangeBoxes.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Adds a waiting 'Cut' row; day and time go in as text exactly as given, which lets setUp mix date
// and time spellings.
void wait(const QString& employee, const QString& customer, const QString& day, const QString& time,
          const QString& comments = {}) {
    RUN_OK(
        GetConnection(),
        QStringLiteral("INSERT INTO tbl_WaitList (Employee, Customer, Subject, Status, WaitDate, WaitTime, "
                       "Comments) VALUES (?, ?, 'Cut', 'Waiting', ?, ?, ?)"),
        {employee, customer, day, time, comments});
}

} // namespace

class TestWaitList : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void aRangeByEmployeeDayAndTime();
    void aDayClicked();
    void aRangeNeedsTwoDates_data();
    void aRangeNeedsTwoDates();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // 10 March is spelt three ways, employee names and AM/am differ in case, 12 March lies
        // outside the tested range, and "soon" is not a date at all.
        wait(QStringLiteral("Bea Brown"), QStringLiteral("Cy Doe"), QStringLiteral("3/10/2026"),
             QStringLiteral("10:00 AM"), QStringLiteral("Call after 3"));
        wait(QStringLiteral("ann lee"), QStringLiteral("Di Fox"), QStringLiteral("03/11/2026"),
             QStringLiteral("9:00 am"));
        wait(QStringLiteral("Ann Lee"), QStringLiteral("Ed Gray"), QStringLiteral("2026-03-10"),
             QStringLiteral("10:00 AM"));
        wait(QStringLiteral("Ann Lee"), QStringLiteral("Flo Hart"), QStringLiteral("3/10/2026"),
             QStringLiteral("9:00 AM"));
        wait(QStringLiteral("Ann Lee"), QStringLiteral("Out Side"), QStringLiteral("3/12/2026"),
             QStringLiteral("9:00 AM"));
        wait(QStringLiteral("Ann Lee"), QStringLiteral("No Day"), QStringLiteral("soon"),
             QStringLiteral("9:00 AM"));
    }
    // Runs the action on a fresh screen and reads the printed report back ("" when none was shown).
    QString printed(const std::function<void(WaitListScreen&)>& action) {
        // The screen deletes itself on close; the PrintedReport is made before the action so that
        // the report the action shows is caught, and its text is read after the screen closes.
        auto* s = new WaitListScreen;
        s->setAttribute(Qt::WA_DeleteOnClose);
        const PrintedReport printed(prompts(), homeFile(QStringLiteral("wait.pdf")),
                                    QStringLiteral("Appointment Wait List"));
        action(*s);
        s->close();
        return printed.text();
    }
};

void TestWaitList::aRangeByEmployeeDayAndTime() {
    const QString text = printed([](WaitListScreen& s) {
        // A two-digit year is accepted as the start of the range.
        s.txtDtStart->setText(QStringLiteral("3/10/26"));
        s.txtDtEnd->setText(QStringLiteral("3/11/2026"));
        s.cmdReport->click();
    });
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY2(text.contains(QStringLiteral("Appointment Wait List")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Date Time")));
    // Ann Lee's rows come first, with "ann lee" grouped among them; within her rows 10 March comes
    // before 11 March and 9:00 before 10:00, so Flo Hart (9:00) precedes Ed Gray (10:00) although
    // their dates are spelt differently; Bea Brown's row is last.
    const QStringList order{QStringLiteral("Flo Hart"), QStringLiteral("Ed Gray"), QStringLiteral("Di Fox"),
                            QStringLiteral("Cy Doe")};
    // at starts at -1 so the first name only has to be present; indexOf gives -1 for a missing
    // name, which then fails the order check.
    qsizetype at = -1;
    for (const QString& customer : order) {
        const qsizetype next = text.indexOf(customer);
        QVERIFY2(next > at, qPrintable(customer + QStringLiteral(" out of order:\n") + text));
        at = next;
    }
    // The date is printed as month/day/two-digit year, whatever spelling it was stored with.
    QVERIFY(text.contains(QStringLiteral("3/11/26")));
    QVERIFY(text.contains(QStringLiteral("Call after 3")));
    // 12 March falls after the range's end, and "soon", not being a date, is left out of any
    // range.
    QVERIFY(!text.contains(QStringLiteral("Out Side")));
    QVERIFY(!text.contains(QStringLiteral("No Day")));
}

void TestWaitList::aDayClicked() {
    // Emitting clicked directly runs the single-day report for 12 March, which holds only the Out
    // Side row.
    const QString text = printed([](WaitListScreen& s) { Q_EMIT s.dtCalendar->clicked(QDate(2026, 3, 12)); });
    QVERIFY2(text.contains(QStringLiteral("Out Side")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Flo Hart")));
}

void TestWaitList::aRangeNeedsTwoDates_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");

    // The leading space is part of the expected message.
    QTest::newRow("both empty") << ""
                                << "" << QStringLiteral(" You must enter a range of dates");
    QTest::newRow("no last date") << "3/10/2026"
                                  << "" << DateRangeBoxes::invalidDateText();
    QTest::newRow("not a date") << "5/45/2026"
                                << "3/11/2026" << DateRangeBoxes::invalidDateText();
}

void TestWaitList::aRangeNeedsTwoDates() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    // No report is shown: an unexpected one would be a dialog nobody scripted.
    auto* s = new WaitListScreen;
    s->setAttribute(Qt::WA_DeleteOnClose);
    // No PrintedReport is set up here, so the refusal must come before any report is shown.
    s->txtDtStart->setText(from);
    s->txtDtEnd->setText(to);
    s->cmdReport->click();
    s->close();
    // Each row expects exactly one message.
    QCOMPARE(prompts().takeMessages(), QStringList{message});
}

BRAIDMERE_TEST(TestWaitList)
#include "TestWaitList.moc"
