// Appointments by date: a day clicked or a range typed prints the appointment report, every staff
// member's rows by staff, day and start (by the clock, not the label's text), one staff member's by day
// and start; both ends of a range are included and a range needs two real dates.
#include "appointments/ApptTesting.h"
#include "appointments/tools/screens/AppointmentsByDateScreen.h"
#include "report/screens/ReportWindow.h"
#include "support/FreshDatabase.h"
#include "support/Pdf.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"
#include "widgets/screens/DateRangeBoxes.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>

using namespace braidmere;
using namespace braidmere::test;

namespace {

using Staff = AppointmentsByDateScreen::Staff;

// What one run of the screen produced: the report's text, its page count and whether it was shown.
// It stays at empty, zero and false when the report read back is not the one `printed` expects, so
// every text check on it then fails.
struct Printed {
    QString text;
    int pages = 0;
    bool shown = false;
};

// The customers in the order the text names them; fails on a name missing or out of order.
bool inOrder(const QString& text, const QStringList& names) {
    // `at` starts at -1 so a name found at position 0 still counts as coming after it. A missing
    // name gives -1 from indexOf, which is never above `at`, so it fails like a name out of order.
    // For example, "Ed Gray … Di Fox" checked against {Ed Gray, Di Fox} gives 0 > -1 and then 10 >
    // 0, so the result is true. Only the first occurrence of each name is looked at.
    qsizetype at = -1;
    for (const QString& name : names) {
        const qsizetype next = text.indexOf(name);
        if (next <= at)
            return false;
        at = next;
    }
    return true;
}

} // namespace

// The appointment report screen in its two modes, every staff member (Staff::All) and one chosen
// from its list (Staff::One), each reached by a clicked day or by a typed range and the print
// button.
class TestAppointmentsByDate : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void aDayOfEveryStaffMember();
    void aDayOfOneStaffMember();
    void noStaffMemberChosenFindsNothing();
    void aRangeIncludesBothEnds_data();
    void aRangeIncludesBothEnds();
    void aRangeNeedsTwoDates_data();
    void aRangeNeedsTwoDates();
    void cardsFillPages();

private:
    // The book the tests read from. On kDay, Ann Lee has 10:00 added before 9:15, so the order by
    // clock differs from the order by entry and by text, and Bo O'Neil has 9:00. Flo Hart and Gus
    // Ide fall one and two days later, to test where a range ends.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addStaff(QStringLiteral("Ann"), QStringLiteral("Lee"));
        addStaff(QStringLiteral("Bo"), QStringLiteral("O'Neil"));
        addAppointment(QStringLiteral("Bo O'Neil"), kDay, QStringLiteral("9:00 am"), QStringLiteral("Cy Doe"),
                       QStringLiteral("Cut"), 30);
        addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("10:00 am"), QStringLiteral("Di Fox"),
                       QStringLiteral("Color"), 60);
        addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:15 am"), QStringLiteral("Ed Gray"),
                       QStringLiteral("Cut"), 30);
        addAppointment(QStringLiteral("Ann Lee"), kDay.addDays(1), QStringLiteral("8:00 am"),
                       QStringLiteral("Flo Hart"), QStringLiteral("Cut"), 30);
        addAppointment(QStringLiteral("Ann Lee"), kDay.addDays(2), QStringLiteral("8:00 am"),
                       QStringLiteral("Gus Ide"), QStringLiteral("Cut"), 30);
    }
    // Runs the action on a fresh screen and reads the printed report back.
    Printed printed(Staff staff, const std::function<void(AppointmentsByDateScreen&)>& action) {
        // WA_DeleteOnClose lets close() free the heap screen. The PrintedReport is created before
        // the action runs, and it is read only after the screen has closed.
        auto* s = new AppointmentsByDateScreen(staff);
        s->setAttribute(Qt::WA_DeleteOnClose);
        const PrintedReport report(prompts(), homeFile(QStringLiteral("appointments.pdf")),
                                   QStringLiteral("Appointment Book"));
        action(*s);
        s->close();
        // A report by any other name returns the empty Printed rather than the text of the wrong
        // report.
        if (report.name() != QStringLiteral("DataReport8"))
            return {};
        return {report.text(), report.pageCount(), report.shown()};
    }
};

void TestAppointmentsByDate::aDayOfEveryStaffMember() {
    const Printed p =
        printed(Staff::All, [](AppointmentsByDateScreen& s) { Q_EMIT s.MonthView2->clicked(kDay); });
    QVERIFY(p.shown);
    // Ann Lee's rows (Ed Gray at 9:15, then Di Fox at 10:00) come before Bo O'Neil's Cy Doe,
    // though his 9:00 is the earliest. Within Ann's rows, 9:15 comes before 10:00 by the clock,
    // while "10:00" would sort first as text.
    QVERIFY2(inOrder(p.text, {QStringLiteral("Ed Gray"), QStringLiteral("Di Fox"), QStringLiteral("Cy Doe")}),
             qPrintable(p.text));
    // The start was entered as "9:15 am" and is printed as "9:15 AM".
    QVERIFY(p.text.contains(QStringLiteral("9:15 AM")));
    QVERIFY(p.text.contains(QStringLiteral("3/10/2026")));
    QVERIFY(p.text.contains(QStringLiteral("Employee Requested->:")));
    // Flo Hart is the next day's, so a clicked day prints that day only.
    QVERIFY(!p.text.contains(QStringLiteral("Flo Hart")));
}

void TestAppointmentsByDate::aDayOfOneStaffMember() {
    const Printed p = printed(Staff::One, [](AppointmentsByDateScreen& s) {
        // The list holds both staff, and row 1 is Bo O'Neil, whom the test selects before
        // clicking.
        QCOMPARE(s.LstEmp->count(), 2);
        QCOMPARE(s.LstEmp->item(1)->text(), QStringLiteral("Bo O'Neil"));
        s.LstEmp->setCurrentRow(1);
        Q_EMIT s.MonthView2->clicked(kDay);
    });
    QVERIFY2(p.text.contains(QStringLiteral("Cy Doe")), qPrintable(p.text));
    QVERIFY(!p.text.contains(QStringLiteral("Ed Gray")));
    QVERIFY(!p.text.contains(QStringLiteral("Di Fox")));
}

void TestAppointmentsByDate::noStaffMemberChosenFindsNothing() {
    // No row of the list is selected, so no staff member is chosen.
    const Printed p =
        printed(Staff::One, [](AppointmentsByDateScreen& s) { Q_EMIT s.MonthView2->clicked(kDay); });
    // The report still opens with its title but has no customers in it.
    QVERIFY(p.shown);
    QVERIFY(p.text.contains(QStringLiteral("Appointment Book")));
    for (const char* customer : {"Cy Doe", "Di Fox", "Ed Gray"})
        QVERIFY(!p.text.contains(QString::fromLatin1(customer)));
}

void TestAppointmentsByDate::aRangeIncludesBothEnds_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("left");
    // Ann's two days (Ed Gray and Di Fox on 3/10, Flo Hart on 3/11) come before Bo's Cy Doe: first
    // by staff, then by day. Gus Ide, on 3/12, falls outside the range.
    QTest::newRow("two days") << "3/10/2026"
                              << "3/11/2026" << QStringList{"Ed Gray", "Di Fox", "Flo Hart", "Cy Doe"}
                              << QStringList{"Gus Ide"};
    // The same date at both ends still finds that day's row, so the end is counted inclusively.
    QTest::newRow("one day, both ends")
        << "3/11/2026"
        << "3/11/2026" << QStringList{"Flo Hart"} << QStringList{"Cy Doe", "Gus Ide"};
    // Two-digit years read as 2026, so 3/11 to 3/12 finds Flo Hart and Gus Ide, and Cy Doe on 3/10
    // is left out.
    QTest::newRow("two-digit years") << "3/11/26"
                                     << "3/12/26" << QStringList{"Flo Hart", "Gus Ide"}
                                     << QStringList{"Cy Doe"};
}

void TestAppointmentsByDate::aRangeIncludesBothEnds() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, found);
    QFETCH(QStringList, left);
    const Printed p = printed(Staff::All, [&](AppointmentsByDateScreen& s) {
        s.Txtfields48->setText(from);
        s.Txtfields49->setText(to);
        s.Command7->click();
    });
    // A valid range raises no prompt at all.
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY2(inOrder(p.text, found), qPrintable(p.text));
    for (const QString& customer : left)
        QVERIFY2(!p.text.contains(customer), qPrintable(customer));
}

void TestAppointmentsByDate::aRangeNeedsTwoDates_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // Two empty boxes give their own message, with its leading space as stored. An empty first box
    // or a day such as 45 gives DateRangeBoxes' invalid-date text.
    QTest::newRow("both empty") << ""
                                << "" << QStringLiteral(" You must enter a range of dates");
    QTest::newRow("no first date") << ""
                                   << "3/11/2026" << DateRangeBoxes::invalidDateText();
    QTest::newRow("not a date") << "3/10/2026"
                                << "3/45/2026" << DateRangeBoxes::invalidDateText();
}

void TestAppointmentsByDate::aRangeNeedsTwoDates() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    // No report is shown: an unexpected one would be a dialog nobody scripted.
    auto* s = new AppointmentsByDateScreen(Staff::All);
    s->setAttribute(Qt::WA_DeleteOnClose);
    s->Txtfields48->setText(from);
    s->Txtfields49->setText(to);
    s->Command7->click();
    s->close();
    // Exactly one message is expected, the refusal, and nothing besides.
    QCOMPARE(prompts().takeMessages(), QStringList{message});
}

void TestAppointmentsByDate::cardsFillPages() {
    // A card is 2205 twips high: five fit on a letter page under the headings, so six take two pages.
    const QDate day(2002, 4, 5);
    // Six 15-minute appointments start 15 minutes apart: 9*60+15*i minutes, so i from 0 to 5 gives
    // 9:00 through 10:15.
    for (int i = 0; i < 6; ++i)
        addAppointment(QStringLiteral("Ann Lee"), day, timeofday::label(9 * 60 + 15 * i),
                       QStringLiteral("Card %1").arg(i + 1), QStringLiteral("Cut"), 15);
    const Printed p = printed(Staff::All, [](AppointmentsByDateScreen& s) {
        // A two-digit year: "4/5/02" is read as 2002 and printed as 4/5/2002.
        s.Txtfields48->setText(QStringLiteral("4/5/02"));
        s.Txtfields49->setText(QStringLiteral("4/5/02"));
        s.Command7->click();
    });
    QCOMPARE(p.pages, 2);
    // Card 1 still comes before Card 6 across the page break.
    QVERIFY2(inOrder(p.text, {QStringLiteral("Card 1"), QStringLiteral("Card 6")}), qPrintable(p.text));
    QVERIFY(p.text.contains(QStringLiteral("4/5/2002")));
}

BRAIDMERE_TEST(TestAppointmentsByDate)
#include "TestAppointmentsByDate.moc"
