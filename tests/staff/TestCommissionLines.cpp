// The commissions rules over a real database file: an employee's product and service lines of a range of
// dates and their totals after discounts, the lines a missing figure keeps out of a sum, the names matched,
// the range read from the two date boxes, and the commission at a typed rate.
#include "data/DataAccess.h"
#include "staff/CommissionLines.h"
#include "staff/CommissionTesting.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The range runs from 5 April to 5 May 2002, and lines on both end days count.
const DateRangeText::Range kApril{QDate(2002, 4, 5), QDate(2002, 5, 5)};

// Plain text without the currency sign, such as "29.97", unlike toCurrency's "$750.00".
QString amount(const Money& money) {
    return money.toPlain();
}

} // namespace

class TestCommissionLines : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void productSums_data();
    void productSums();
    void serviceSums_data();
    void serviceSums();
    void rangeAndName_data();
    void rangeAndName();
    void noLines();
    void gridRows();
    void linesReadFromTheIndexAlone();
    void readRange_data();
    void readRange();
    void commission_data();
    void commission();
    void employees();

private:
    // Each test gets a new database; a failed start stops the test with the error text.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
};

void TestCommissionLines::productSums_data() {
    QTest::addColumn<QVariantList>("line"); // quantity, price, back bar, discount; null: empty
    QTest::addColumn<QString>("products");
    QTest::addColumn<QString>("backBar");
    // 3 × 9.99 = 29.97 in products, and 3 × 4.00 = 12.00 in back bar.
    QTest::newRow("3 at 9.99, back bar 4.00") << QVariantList{3, "9.99", "4.00", 0} << "29.97"
                                              << "12.00";
    // The discount applies to both sums: 30.00 less 10% is 27.00, and back bar 12.00 less 10% is
    // 10.80.
    QTest::newRow("2 at 15.00, 10 per cent off") << QVariantList{2, "15.00", "6.00", 10} << "27.00"
                                                 << "10.80";
    QTest::newRow("2 at 15.00, no discount") << QVariantList{2, "15.00", "6.00", 0} << "30.00"
                                             << "12.00";
    // A missing figure keeps the line out of the sums that need it.
    QTest::newRow("no quantity") << QVariantList{QVariant(), "9.99", "4.00", 0} << "0.00"
                                 << "0.00";
    // A null discount keeps the line out of both sums, not only one of them.
    QTest::newRow("no discount") << QVariantList{3, "9.99", "4.00", QVariant()} << "0.00"
                                 << "0.00";
    // Without a back-bar price the products sum still counts the line: 29.97 and 0.00.
    QTest::newRow("no back bar") << QVariantList{3, "9.99", QVariant(), 0} << "29.97"
                                 << "0.00";
    // Without a retail price only the back-bar sum counts the line: 0.00 and 12.00.
    QTest::newRow("no price") << QVariantList{3, QVariant(), "4.00", 0} << "0.00"
                              << "12.00";
}

void TestCommissionLines::productSums() {
    QFETCH(QVariantList, line);
    QFETCH(QString, products);
    QFETCH(QString, backBar);
    addProductLine(1, QStringLiteral("Ames"), QStringLiteral("2002-04-20"), line[0], line[1], line[2],
                   line[3]);
    // Another line of the same day beside it, so the line's sum is added to one already there.
    addProductLine(2, QStringLiteral("Ames"), QStringLiteral("2002-04-20"), 1, QStringLiteral("1.00"),
                   QStringLiteral("0.50"), 0);
    // For the first row the sums come back as 30.97 and 12.50, covering both lines.
    const Result<CommissionLines::ProductTotals> sums =
        CommissionLines::SumProductLines(QStringLiteral("Ames"), kApril);
    QVERIFY2(sums.ok(), qPrintable(sums.error()));
    // Subtracting the second line's 1.00 and 0.50 leaves the tested line's share alone.
    QCOMPARE(amount(sums.value().products - Money::fromDollars(1)), products);
    QCOMPARE(amount(sums.value().backBar - Money::fromCents(50)), backBar);
}

void TestCommissionLines::serviceSums_data() {
    QTest::addColumn<QVariantList>("line"); // quantity, price, discount
    QTest::addColumn<QString>("services");
    QTest::newRow("2 at 15.00, 10 per cent off") << QVariantList{2, "15.00", 10} << "27.00";
    QTest::newRow("2 at 15.00") << QVariantList{2, "15.00", 0} << "30.00";
    // 10.00 less 33.3333% is 6.66667, which shows as 6.67.
    QTest::newRow("a third off 10.00") << QVariantList{1, "10.00", 33.3333} << "6.67";
    QTest::newRow("no price") << QVariantList{2, QVariant(), 10} << "0.00";
    // A null quantity sums to 0.00 even though the line has a price.
    QTest::newRow("no quantity") << QVariantList{QVariant(), "15.00", 10} << "0.00";
    // As a product line: a line missing any of its figures adds nothing.
    QTest::newRow("no discount") << QVariantList{2, "15.00", QVariant()} << "0.00";
}

void TestCommissionLines::serviceSums() {
    QFETCH(QVariantList, line);
    QFETCH(QString, services);
    addServiceLine(1, QStringLiteral("Ames"), QStringLiteral("2002-05-01"), line[0], line[1], line[2]);
    const Result<Money> sum = CommissionLines::SumServiceLines(QStringLiteral("Ames"), kApril);
    QVERIFY2(sum.ok(), qPrintable(sum.error()));
    QCOMPARE(amount(sum.value()), services);
}

void TestCommissionLines::rangeAndName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("services"); // of the lines dated 4/5/2002 to 5/5/2002
    QTest::newRow("the employee") << "Ames"
                                  << "30.00";
    // The name is matched without regard to letter case: "AMES" finds the "Ames" and "ames" lines,
    // 10.00 + 20.00.
    QTest::newRow("in other letter case") << "AMES"
                                          << "30.00";
    // The apostrophe is matched as part of the name and finds the 7.00 line.
    QTest::newRow("an apostrophe") << "O'Neil"
                                   << "7.00";
    QTest::newRow("the house") << "HOUSE"
                               << "100.00";
    // An empty name matches no line.
    QTest::newRow("no name") << ""
                             << "0.00";
}

void TestCommissionLines::rangeAndName() {
    QFETCH(QString, name);
    QFETCH(QString, services);
    // Lines on either end of the range count; the days beside it do not.
    addServiceLine(1, QStringLiteral("Ames"), QStringLiteral("2002-04-04"), 1, QStringLiteral("1000.00"), 0);
    // The first day of the range counts.
    addServiceLine(2, QStringLiteral("Ames"), QStringLiteral("2002-04-05"), 1, QStringLiteral("10.00"), 0);
    // The last day counts too, and so does a name stored in lower case.
    addServiceLine(3, QStringLiteral("ames"), QStringLiteral("2002-05-05"), 1, QStringLiteral("20.00"), 0);
    addServiceLine(4, QStringLiteral("Ames"), QStringLiteral("2002-05-06"), 1, QStringLiteral("1000.00"), 0);
    addServiceLine(5, QStringLiteral("O'Neil"), QStringLiteral("2002-04-30"), 1, QStringLiteral("7.00"), 0);
    addServiceLine(6, QStringLiteral("HOUSE"), QStringLiteral("2002-04-30"), 1, QStringLiteral("100.00"), 0);
    // For "Ames" the sum is 10.00 + 20.00 = 30.00; the two 1000.00 lines, a day outside each end,
    // are left out.
    const Result<Money> sum = CommissionLines::SumServiceLines(name, kApril);
    QVERIFY2(sum.ok(), qPrintable(sum.error()));
    QCOMPARE(amount(sum.value()), services);
}

void TestCommissionLines::noLines() {
    // A range that ends before it begins holds nothing: every total is zero.
    addProductLine(1, QStringLiteral("Ames"), QStringLiteral("2002-04-20"), 3, QStringLiteral("9.99"),
                   QStringLiteral("4.00"), 0);
    // The two ends are swapped, giving 5 May to 5 April.
    const DateRangeText::Range backwards{kApril.to, kApril.from};
    const Result<CommissionLines::ProductTotals> sums =
        CommissionLines::SumProductLines(QStringLiteral("Ames"), backwards);
    QVERIFY(sums.ok());
    // A default Money compares equal to a zero total.
    QCOMPARE(sums.value().products, Money());
    QCOMPARE(sums.value().backBar, Money());
}

void TestCommissionLines::gridRows() {
    addProductLine(7, QStringLiteral("Ames"), QStringLiteral("2002-05-05"), 3, QStringLiteral("9.99"),
                   QStringLiteral("4.00"), 0, QStringLiteral("Gel"));
    addProductLine(5, QStringLiteral("Ames"), QStringLiteral("2002-04-05"), 1, QStringLiteral("2.00"),
                   QStringLiteral("1.00"), 5, QStringLiteral("Spray"));
    addProductLine(6, QStringLiteral("Baker"), QStringLiteral("2002-04-10"), 1, QStringLiteral("2.00"),
                   QStringLiteral("1.00"), 0);
    // "ames" is given in lower case, yet it finds both Ames lines.
    const Result<RowSet> rows =
        ReadAll(GetConnection(), CommissionLines::ProductLines(QStringLiteral("ames"), kApril));
    QVERIFY2(rows.ok(), qPrintable(rows.error()));
    // Baker's line is left out, so two rows remain.
    QCOMPARE(rows.value().rows(), 2);
    // In date order, each with the columns the grid shows.
    QCOMPARE(rows.value().value(0, 0).toInt(), 5);
    QCOMPARE(rows.value().value(0, 1).toString(), QStringLiteral("Ames"));
    QCOMPARE(rows.value().value(0, 2).toString(), QStringLiteral("Spray"));
    QCOMPARE(rows.value().value(1, 2).toString(), QStringLiteral("Gel"));
    // Column 7 holds the day as ISO text.
    QCOMPARE(rows.value().value(1, 7).toString(), QStringLiteral("2002-05-05"));
    addServiceLine(8, QStringLiteral("Ames"), QStringLiteral("2002-04-06"), 1, QStringLiteral("2.00"), 0,
                   QStringLiteral("Trim"));
    const Result<RowSet> services =
        ReadAll(GetConnection(), CommissionLines::ServiceLines(QStringLiteral("Ames"), kApril));
    QVERIFY(services.ok());
    // Only the Trim line is returned, because the product lines are not service lines.
    QCOMPARE(services.value().rows(), 1);
    QCOMPARE(services.value().value(0, 2).toString(), QStringLiteral("Trim"));
}

// A busy month's lines lie among every other employee's: the grids read them, and the sums their figures,
// from an index alone, never from the table's pages.
void TestCommissionLines::linesReadFromTheIndexAlone() {
    for (const Statement& statement : {CommissionLines::ProductLines(QStringLiteral("Ames"), kApril),
                                       CommissionLines::ServiceLines(QStringLiteral("Ames"), kApril)}) {
        // Asks the database for the plan of the exact statement and values the grid runs.
        const QString steps = queryPlan(GetConnection(), statement.sql, statement.values);
        QVERIFY2(steps.contains(u"USING COVERING INDEX") &&
                     steps.contains(u"(EmployeeID=? AND TicketDate>? AND "
                                    "TicketDate<?)"),
                 qPrintable(steps));
    }
}

void TestCommissionLines::readRange_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("refusal"); // empty: read
    // Two-digit years and surrounding blanks are both read, and the result equals kApril.
    QTest::newRow("both") << "4/5/02"
                          << " 5/5/2002 "
                          << "";
    // When both boxes are empty, a single refusal asks for the whole range.
    QTest::newRow("both empty") << ""
                                << ""
                                << "Enter a range of dates:Example  4/5/02 to 5/5/02";
    QTest::newRow("no last date") << "4/5/02"
                                  << ""
                                  << "Enter the last date of the range, for example 5/5/02.";
    QTest::newRow("no first date") << ""
                                   << "5/5/02"
                                   << "Enter the first date of the range, for example 4/5/02.";
    // Text that is not a date is quoted back inside the refusal.
    QTest::newRow("not a date")
        << "4/5/02"
        << "May"
        << "The last date of the range, \"May\", is not a date. Enter it as in 5/5/02.";
}

void TestCommissionLines::readRange() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, refusal);
    const Result<DateRangeText::Range> range = CommissionLines::ReadRange(from, to);
    QCOMPARE(range.ok(), refusal.isEmpty());
    if (range.ok()) {
        QCOMPARE(range.value().from, kApril.from);
        QCOMPARE(range.value().to, kApril.to);
    } else {
        QCOMPARE(range.error(), refusal);
    }
}

void TestCommissionLines::commission_data() {
    QTest::addColumn<QString>("total"); // empty: none worked out
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("commission"); // empty: none
    // 1250.00 × .60 = 750.00.
    QTest::newRow(".60") << "1250.00"
                         << ".60"
                         << "$750.00";
    // "60" is taken as a multiplier, not as a per cent: 1250.00 × 60 = 75,000.00.
    QTest::newRow("60") << "1250.00"
                        << "60"
                        << "$75,000.00";
    QTest::newRow(".6") << "1250.00"
                        << ".6"
                        << "$750.00";
    QTest::newRow("0.60") << "1250.00"
                          << "0.60"
                          << "$750.00";
    // An empty rate works out to $0.00, not to no commission.
    QTest::newRow("empty rate") << "1250.00"
                                << ""
                                << "$0.00";
    // A rate with a per-cent sign gives no commission.
    QTest::newRow("60%") << "1250.00"
                         << "60%"
                         << "";
    // Blanks alone give no commission, unlike an empty rate.
    QTest::newRow("blanks") << "1250.00"
                            << "  "
                            << "";
    QTest::newRow("no total") << ""
                              << ".60"
                              << "";
    // 0.01 × .125 = 0.00125, which shows as $0.00.
    QTest::newRow("to four places") << "0.01"
                                    << ".125"
                                    << "$0.00";
}

void TestCommissionLines::commission() {
    QFETCH(QString, total);
    QFETCH(QString, rate);
    QFETCH(QString, commission);
    // An empty total is passed as no sum at all.
    const std::optional<Money> sum = total.isEmpty() ? std::nullopt : Money::parse(total);
    const std::optional<Money> worked = CommissionLines::Commission(sum, rate);
    QCOMPARE(worked ? worked->toCurrency() : QString(), commission);
    // The stored units are checked only for the four-places row.
    if (total == QLatin1String("0.01"))
        QCOMPARE(worked->units(), 12); // 0.00125 kept to four places, half to even
}

void TestCommissionLines::employees() {
    // Money columns hold ten thousandths of a dollar, so 1250000 is $125.00 and 5000 is $0.50.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Employees (EmployeeID, LastName, CommissionsPaid, Totals) "
                          "VALUES (4, 'Baker', 1250000, NULL), (2, 'Ames', NULL, 5000)"));
    const Result<QList<CommissionLines::Employee>> list = CommissionLines::Employees();
    QVERIFY(list.ok());
    QCOMPARE(list.value().size(), 2);
    // Ames comes before Baker.
    QCOMPARE(list.value()[0].lastName, QStringLiteral("Ames"));
    // A null CommissionsPaid reads as no value.
    QVERIFY(!list.value()[0].commissionsPaid);
    // 5000 units are 50 cents.
    QCOMPARE(list.value()[0].totals, Money::fromCents(50));
    // 1250000 units are $125.
    QCOMPARE(list.value()[1].commissionsPaid, Money::fromDollars(125));
}

BRAIDMERE_TEST(TestCommissionLines)
#include "TestCommissionLines.moc"
