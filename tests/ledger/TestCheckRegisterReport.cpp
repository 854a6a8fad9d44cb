// The check register report: the checks of a range of dates read back from PDF, with the total paid out,
// and the range's messages.
#include "ledger/ChecksTesting.h"
#include "ledger/screens/CheckRegisterReportScreen.h"
#include "support/PrintedReport.h"

#include <QLineEdit>

using namespace braidmere;
using namespace braidmere::test;

// Each case starts from the four checks of setUp: two dated 2026-03-05, with account numbers 200
// and 300, and one each on March 2 and March 6, so a one-day range on March 5 has to keep exactly
// the middle pair.
class TestCheckRegisterReport : public ChecksScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void checksOfTheRange();
    void rangeRefused_data();
    void rangeRefused();

private:
    void setUp() override {
        startLedger();
        addCheck({"100", "2026-03-02", "1001", "Acme Color", "125.5", "color order"});
        addCheck({"200", "2026-03-05", "1002", "O'Neil Salon Goods", "40", "towels"});
        addCheck({"300", "2026-03-05", "1003", "Zeta Beauty", "80.25"});
        addCheck({"400", "2026-03-06", "1004", "Late Supply", "9"});
    }
    static CheckRegisterReportScreen* openReport() {
        // Opens the report screen straight from the registry, without going through the check
        // register the way checksOfTheRange does.
        return qobject_cast<CheckRegisterReportScreen*>(registry().show(screens::FrmCheckregister));
    }
};

void TestCheckRegisterReport::checksOfTheRange() {
    CheckRegisterScreen* checks = openChecks();
    QVERIFY(checks);
    // The report screen is reached through the register's report button; the test then takes the
    // first open instance of it.
    checks->reportButton()->click();
    CheckRegisterReportScreen* screen = qobject_cast<CheckRegisterReportScreen*>(
        registry().openInstances(screens::FrmCheckregister).value(0));
    QVERIFY(screen);
    QVERIFY(screen->isVisible());
    // The same day as first and last.
    screen->firstDateBox()->setText(QStringLiteral("03/05/26"));
    // The first date uses two-digit parts and the last a four-digit year with no leading zeros, so
    // both forms must read as March 5, 2026.
    screen->lastDateBox()->setText(QStringLiteral("3/5/2026"));
    // The printed-report catcher is built before Find is clicked, because Find is what prints; it
    // names the PDF file and the title the print is expected under.
    PrintedReport printed(prompts(), homeFile(QStringLiteral("checks.pdf")), QStringLiteral("Check Report"));
    screen->findButton()->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QCOMPARE(printed.name(), screens::CheckReport);
    const QString text = printed.lines().join(u'\n');
    QVERIFY(text.contains(QStringLiteral("Report of Checks Paid")));
    QVERIFY(text.contains(QStringLiteral("Go to last page for totals this period.")));
    // Only the two checks dated 3/5 appear, with their payees, amounts, memo and field labels.
    for (const char* shown : {"O'Neil Salon Goods", "Zeta Beauty", "3/5/2026", "$40.00", "$80.25", "towels",
                              "Payto:", "Dollaramount:", "Accountnumber:"})
        QVERIFY2(text.contains(QLatin1String(shown)), shown);
    for (const char* other : {"Acme Color", "Late Supply"})
        QVERIFY2(!text.contains(QLatin1String(other)), other);
    // The total counts only the range's two checks: $40.00 + $80.25 = $120.25, leaving out the
    // $125.50 and $9.00 checks.
    QVERIFY(text.contains(QStringLiteral("Total Amount Payout for this period. $120.25")));
    // A good range ends with no message box.
    QCOMPARE(prompts().messages(), QStringList());
}

void TestCheckRegisterReport::rangeRefused_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    // Each row expects one message with a leading space; both dates empty gives the range message
    // alone, not one per date.
    QTest::newRow("both empty") << ""
                                << ""
                                << " You must enter a range of dates.";
    QTest::newRow("the last empty") << "3/1/26"
                                    << ""
                                    << " You must enter the last date of the range.";
    QTest::newRow("the first empty") << ""
                                     << "3/1/26"
                                     << " You must enter the first date of the range.";
    // March has no 32nd day, so the first date is refused by name even though the last one is
    // valid.
    QTest::newRow("no date") << "3/32/26"
                             << "4/1/26"
                             << " The first date \"3/32/26\" is not a date.";
}

void TestCheckRegisterReport::rangeRefused() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    CheckRegisterReportScreen* screen = openReport();
    QVERIFY(screen);
    screen->firstDateBox()->setText(first);
    screen->lastDateBox()->setText(last);
    screen->findButton()->click();
    // Exactly one message per row, so a refused range stops at the first fault it finds.
    QCOMPARE(prompts().messages(), QStringList{message});
}

BRAIDMERE_TEST(TestCheckRegisterReport)
#include "TestCheckRegisterReport.moc"
