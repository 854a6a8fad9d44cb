// Federal withholding by the percentage method, worked by hand from the published tables: the threshold,
// each row's range, a half cent rounding up, the filing status and the schedule names.
#include "payroll/withholding/FederalWithholding.h"
#include "payroll/withholding/FilingStatus.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

// Checks federal withholding by the percentage method with Qt's data-driven tests: each *_data
// slot adds named rows of columns, and QTest runs the slot of the same name once per row, which
// reads them with QFETCH. withheld parses the wage text into Money, turns the Single and Married
// words into a FilingStatus with filingStatusOf, and compares the text and belowThreshold flag of
// ComputeFedTax's result with the expected tax. filingStatus checks the word matching alone.
// unknownSchedule and noFilingStatus expect a failed Result carrying the exact user message when
// the schedule name or the status selects no table.
class TestFederalWithholding : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void withheld_data();
    void withheld();
    void filingStatus_data();
    void filingStatus();
    void unknownSchedule_data();
    void unknownSchedule();
    void noFilingStatus();
};

// Each row gives the schedule, the two status words (one left empty for a single status), the wage
// as typed and the expected tax text. An expected "0" marks a wage below the threshold, while
// "$0.00" marks a wage exactly at it; withheld tells the two apart through belowThreshold.
void TestFederalWithholding::withheld_data() {
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("married");
    QTest::addColumn<QString>("wage");
    QTest::addColumn<QString>("tax"); // as the paycheck shows it

    const QString s = QStringLiteral("Single");
    const QString m = QStringLiteral("Married");
    // 50.00 and 50.50 fall under the weekly single threshold of 51.00, which the third row sits
    // on.
    QTest::newRow("weekly single 50.00, below") << "Weekly" << s << ""
                                                << "50.00"
                                                << "0";
    QTest::newRow("weekly single 50.50, below") << "Weekly" << s << ""
                                                << "50.50"
                                                << "0";
    QTest::newRow("weekly single 51.00, threshold") << "Weekly" << s << ""
                                                    << "51.00"
                                                    << "$0.00";
    // Row 1: 10 per cent of 197.50 less 51.00, that is of 146.50, gives 14.65.
    QTest::newRow("weekly single 197.50, row 1") << "Weekly" << s << ""
                                                 << "197.50"
                                                 << "$14.65";
    // 198.00 opens row 2 at the base 14.70, which is 10 per cent of 147.00, so the tax runs on
    // without a jump across the bound.
    QTest::newRow("weekly single 198.00, row 2") << "Weekly" << s << ""
                                                 << "198.00"
                                                 << "$14.70";
    // 14.70 plus 15 per cent of the 454.40 above 198.00, that is 68.16, gives 82.86.
    QTest::newRow("weekly single 652.40, row 2") << "Weekly" << s << ""
                                                 << "652.40"
                                                 << "$82.86";
    // 82.95 plus 25 per cent of the 47.00 above 653.00, that is 11.75, gives 94.70.
    QTest::newRow("weekly single 700.00, row 3") << "Weekly" << s << ""
                                                 << "700.00"
                                                 << "$94.70";
    // The wage may carry a dollar sign and thousands commas, and the expected text is written in
    // that same form.
    QTest::newRow("weekly single $1,234.56") << "Weekly" << s << ""
                                             << "$1,234.56"
                                             << "$228.34";
    QTest::newRow("weekly married 500.00") << "Weekly"
                                           << "" << m << "500.00"
                                           << "$36.95";
    QTest::newRow("bi-weekly single 1,000.00") << "Bi-Weekly" << s << ""
                                               << "1,000.00"
                                               << "$120.00";
    QTest::newRow("semi-monthly married 2,000.00") << "Semi-Monthly"
                                                   << "" << m << "2,000.00"
                                                   << "$217.65";
    QTest::newRow("monthly married 3,000.00") << "Monthly"
                                              << "" << m << "3,000.00"
                                              << "$286.00";
    QTest::newRow("quarterly single 10,000.00") << "Quarterly" << s << ""
                                                << "10,000.00"
                                                << "$1,469.20";
    QTest::newRow("annual single 50,000.00") << "Annual" << s << ""
                                             << "50,000.00"
                                             << "$8,377.00";
    QTest::newRow("semi-annual single 5,060.00") << "Semi-Annual" << s << ""
                                                 << "5,060.00"
                                                 << "$373.50";
    QTest::newRow("semi-annual single 6,000.00") << "Semi-Annual" << s << ""
                                                 << "6,000.00"
                                                 << "$514.50";
    // The daily married threshold is 30.80, so one cent less withholds nothing.
    QTest::newRow("daily married 30.79, below") << "Daily"
                                                << "" << m << "30.79"
                                                << "0";
    QTest::newRow("daily married 30.80, threshold") << "Daily"
                                                    << "" << m << "30.80"
                                                    << "$0.00";
    QTest::newRow("daily single 100.00") << "Daily" << s << ""
                                         << "100.00"
                                         << "$12.00";
    QTest::newRow("annual married 400,000.00, row 6") << "Annual"
                                                      << "" << m << "400,000.00"
                                                      << "$109,651.00";
    // Zero and a negative wage both expect "0", below the threshold, rather than a failed Result.
    QTest::newRow("zero") << "Weekly" << s << ""
                          << "0"
                          << "0";
    QTest::newRow("negative") << "Weekly" << s << ""
                              << "-25"
                              << "0";
    // A wage on a row's lower bound gives the same tax from the row below: 82.95 + 25 % of 0.
    QTest::newRow("weekly single 653.00, row 3's bound") << "Weekly" << s << ""
                                                         << "653.00"
                                                         << "$82.95";
    // Half a cent rounds up: 10 % of 102.05 above the threshold is 10.205.
    QTest::newRow("weekly single 153.05, half a cent") << "Weekly" << s << ""
                                                       << "153.05"
                                                       << "$10.21";
    // Both words: the single table (Monthly single 3,000.00 is 354.70 + 25 % of 207.00).
    QTest::newRow("monthly, both statuses") << "Monthly" << s << m << "3,000.00"
                                            << "$406.45";
}

// A wage that does not parse fails the row before any tax is computed, and a failed Result prints
// its error through QVERIFY2.
void TestFederalWithholding::withheld() {
    QFETCH(QString, schedule);
    QFETCH(QString, single);
    QFETCH(QString, married);
    QFETCH(QString, wage);
    QFETCH(QString, tax);
    const std::optional<Money> amount = Money::parse(wage);
    QVERIFY(amount);
    const Result<FederalTax> withheld = ComputeFedTax(*amount, filingStatusOf(single, married), schedule);
    QVERIFY2(withheld.ok(), qPrintable(withheld.error()));
    QCOMPARE(withheld.value().text(), tax);
    // belowThreshold must be set exactly when the expected text is "0", so a wage at the
    // threshold, taxed $0.00, does not count as below it.
    QCOMPARE(withheld.value().belowThreshold, tax == QLatin1String("0"));
}

// The status column holds the FilingStatus cast to int, and filingStatus casts the result the same
// way before comparing. The rows expect exact words, sensitive to letter case and blanks, with
// Single chosen when both words are given.
void TestFederalWithholding::filingStatus_data() {
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("married");
    QTest::addColumn<int>("status");
    QTest::newRow("single") << "Single"
                            << "" << int(FilingStatus::Single);
    QTest::newRow("married") << ""
                             << "Married" << int(FilingStatus::Married);
    QTest::newRow("both") << "Single"
                          << "Married" << int(FilingStatus::Single);
    QTest::newRow("neither") << ""
                             << "" << int(FilingStatus::None);
    QTest::newRow("other letter case") << "single"
                                       << "MARRIED" << int(FilingStatus::None);
    QTest::newRow("a trailing blank") << "Single "
                                      << " Married" << int(FilingStatus::None);
}

void TestFederalWithholding::filingStatus() {
    QFETCH(QString, single);
    QFETCH(QString, married);
    QFETCH(int, status);
    QCOMPARE(int(filingStatusOf(single, married)), status);
}

// Each row is a near miss of a valid name: another letter case, a missing hyphen, a trailing
// blank, or empty.
void TestFederalWithholding::unknownSchedule_data() {
    QTest::addColumn<QString>("schedule");
    QTest::newRow("other letter case") << "weekly";
    QTest::newRow("without its hyphen") << "Biweekly";
    QTest::newRow("a trailing blank") << "Monthly ";
    QTest::newRow("empty") << "";
}

// The wage and status are valid, so each row varies only the schedule, and the expected message
// quotes the name exactly as given.
void TestFederalWithholding::unknownSchedule() {
    QFETCH(QString, schedule);
    const Result<FederalTax> withheld =
        ComputeFedTax(Money::fromDollars(500), FilingStatus::Single, schedule);
    QVERIFY(!withheld.ok());
    QCOMPARE(
        withheld.error(),
        QStringLiteral("The pay schedule \"%1\" of the tax rates is none of Weekly, Bi-Weekly, Quarterly, "
                       "Monthly, Semi-Monthly, Semi-Annual, Annual or Daily, so no withholding table "
                       "applies. Correct it in the tax rates.")
            .arg(schedule));
}

// Even with a valid Monthly schedule, FilingStatus::None must give a failed Result with the
// message asking for the status on the employee's record.
void TestFederalWithholding::noFilingStatus() {
    const Result<FederalTax> withheld = ComputeFedTax(Money::fromDollars(500), FilingStatus::None, "Monthly");
    QVERIFY(!withheld.ok());
    QCOMPARE(withheld.error(),
             QStringLiteral("The paycheck has no filing status (Single or Married), so no "
                            "withholding table applies. Set it on the employee's record and "
                            "add the paycheck again."));
}

BRAIDMERE_TEST(TestFederalWithholding)
#include "TestFederalWithholding.moc"
