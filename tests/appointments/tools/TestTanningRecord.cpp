// The services and tanning record: one customer's appointments of a day or a range (both ends included)
// by day and start, the tanning minutes totalled; the customer box completes names of the book as typed.
#include "appointments/ApptTesting.h"
#include "appointments/tools/screens/TanningRecordScreen.h"
#include "report/screens/ReportWindow.h"
#include "support/FreshDatabase.h"
#include "support/Pdf.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"
#include "widgets/screens/DateRangeBoxes.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Books a 30-minute appointment with Ann Lee in Bed 2, then sets its TanLength directly by Index.
// The check expects run to return an empty string.
void tan(const QString& customer, QDate day, const QString& start, const QString& task, int tanMinutes) {
    const qint64 id = addAppointment(QStringLiteral("Ann Lee"), day, start, customer, task, 30, false,
                                     QStringLiteral("Bed 2"));
    QCOMPARE(run(GetConnection(),
                 QStringLiteral("UPDATE tbl_Appointments SET TanLength = ? WHERE \"Index\" = ?"),
                 {tanMinutes, id}),
             QString());
}

} // namespace

class TestTanningRecord : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void aRangeTotalsTheTanningMinutes();
    void aDayClicked();
    void aCustomerWithNothingThatDay();
    void aRangeNeedsTwoDates_data();
    void aRangeNeedsTwoDates();
    void theCustomerBoxCompletesAsTyped();
    void help();

private:
    // Cy O'Doe has two appointments on kDay, added with 10:00 before 9:00, plus one on the next
    // day and one two days later; Di Fox has one on kDay. Their tanning minutes are 20, 15, 10, 40
    // and 30.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        tan(QStringLiteral("Cy O'Doe"), kDay, QStringLiteral("10:00 am"), QStringLiteral("Tan Late"), 20);
        tan(QStringLiteral("Cy O'Doe"), kDay, QStringLiteral("9:00 am"), QStringLiteral("Tan Early"), 15);
        tan(QStringLiteral("Cy O'Doe"), kDay.addDays(1), QStringLiteral("8:00 am"),
            QStringLiteral("Tan Next"), 10);
        tan(QStringLiteral("Cy O'Doe"), kDay.addDays(2), QStringLiteral("8:00 am"), QStringLiteral("Tan Out"),
            40);
        tan(QStringLiteral("Di Fox"), kDay, QStringLiteral("9:00 am"), QStringLiteral("Tan Other"), 30);
    }
    // Returns the text of the DtrTan report only, and an empty string for any other report or
    // none.
    QString printed(const std::function<void(TanningRecordScreen&)>& action) {
        auto* s = new TanningRecordScreen;
        s->setAttribute(Qt::WA_DeleteOnClose);
        s->load();
        const PrintedReport printed(prompts(), homeFile(QStringLiteral("tan.pdf")),
                                    QStringLiteral("Customer Tanning and Service Records"));
        action(*s);
        s->close();
        return printed.name() == QStringLiteral("DtrTan") ? printed.text() : QString();
    }
};

void TestTanningRecord::aRangeTotalsTheTanningMinutes() {
    const QString text = printed([](TanningRecordScreen& s) {
        s.LstCust->setText(QStringLiteral("Cy O'Doe"));
        // One end has a two-digit year and the other a four-digit one. The range covers kDay and
        // the next day, but not the day of Tan Out.
        s.Txtfields48->setText(QStringLiteral("3/10/26"));
        s.Txtfields49->setText(QStringLiteral("3/11/2026"));
        s.Command7->click();
    });
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY2(text.contains(QStringLiteral("Service Appointments & Length of Tanning times for Customers")),
             qPrintable(text));
    const qsizetype early = text.indexOf(QStringLiteral("Tan Early"));
    const qsizetype late = text.indexOf(QStringLiteral("Tan Late"));
    const qsizetype next = text.indexOf(QStringLiteral("Tan Next"));
    // early >= 0 guards against a missing Tan Early, whose -1 would otherwise sort first. The
    // order is 9:00 before 10:00 on kDay, then the next day.
    QVERIFY2(early >= 0 && early < late && late < next, qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Tan Out")));
    QVERIFY(!text.contains(QStringLiteral("Tan Other")));
    QVERIFY(text.contains(QStringLiteral("9:00 AM")));
    QVERIFY(text.contains(QStringLiteral("Bed 2")));
    // 15 + 20 + 10 minutes.
    QVERIFY2(
        text.contains(QRegularExpression(QStringLiteral("Tanning Appt Length totals in minutes:\\s+45\\b"))),
        qPrintable(text));
}

void TestTanningRecord::aDayClicked() {
    const QString text = printed([](TanningRecordScreen& s) {
        // The name typed in lower case still matches Cy O'Doe's appointments.
        s.LstCust->setText(QStringLiteral("cy o'doe"));
        // Only the clicked day counts, two days on, so just Tan Out and its 40 minutes appear.
        Q_EMIT s.MonthView2->clicked(kDay.addDays(2));
    });
    QVERIFY2(text.contains(QStringLiteral("Tan Out")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Tan Early")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("totals in minutes:\\s+40\\b"))));
}

void TestTanningRecord::aCustomerWithNothingThatDay() {
    // The report still opens, with no rows and a total of nothing.
    const QString text = printed([](TanningRecordScreen& s) {
        s.LstCust->setText(QStringLiteral("Di Fox"));
        // Di Fox's only appointment is on kDay, not on the clicked day.
        Q_EMIT s.MonthView2->clicked(kDay.addDays(1));
    });
    QVERIFY2(text.contains(QStringLiteral("Tanning Appt Length totals in minutes:")), qPrintable(text));
    for (const char* task : {"Tan Early", "Tan Late", "Tan Next", "Tan Out", "Tan Other"})
        QVERIFY2(!text.contains(QString::fromLatin1(task)), task);
}

void TestTanningRecord::aRangeNeedsTwoDates_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // Two empty boxes give the range message; a single empty box gives the invalid-date text.
    QTest::newRow("both empty") << ""
                                << "" << QStringLiteral(" You must enter a range of dates");
    QTest::newRow("no last date") << "3/10/2026"
                                  << "" << DateRangeBoxes::invalidDateText();
}

void TestTanningRecord::aRangeNeedsTwoDates() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    auto* s = new TanningRecordScreen;
    s->setAttribute(Qt::WA_DeleteOnClose);
    // The customer is filled in, so only the dates can stop the report.
    s->LstCust->setText(QStringLiteral("Cy O'Doe"));
    s->Txtfields48->setText(from);
    s->Txtfields49->setText(to);
    s->Command7->click();
    s->close();
    QCOMPARE(prompts().takeMessages(), QStringList{message});
}

void TestTanningRecord::theCustomerBoxCompletesAsTyped() {
    TanningRecordScreen s;
    s.load();
    s.LstCust->setFocus();
    // Typing "di" completes to Di Fox and selects the added " Fox", so further typing replaces it.
    QTest::keyClicks(s.LstCust, QStringLiteral("di"));
    QCOMPARE(s.LstCust->text(), QStringLiteral("Di Fox"));
    QCOMPARE(s.LstCust->selectedText(), QStringLiteral(" Fox"));
}

void TestTanningRecord::help() {
    TanningRecordScreen s;
    // Picture3 shows the help text as a message.
    s.Picture3->click();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{QStringLiteral("You will only find your customers listed on the drop down box if they "
                                   "have been added to the appointment book. Use the report to print out "
                                   "a copy for your customers. ")});
}

BRAIDMERE_TEST(TestTanningRecord)
#include "TestTanningRecord.moc"
