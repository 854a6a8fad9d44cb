// A history line's amounts: with the discount and the line's shares of its ticket's taxes, plain, or with
// the discount only, in whole cents as the ticket charged them.
#include "reports/history/HistoryAmounts.h"
#include "reports/history/HistoryTesting.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// A line in cents and per cent; a negative discount stands for an empty one.
TicketLine amountsLine(qint64 priceCents, qint64 wholesaleCents, qint64 quantity, int discount, QString state,
                       QString city, QString county) {
    TicketLine line;
    line.salesPrice = Money::fromCents(priceCents);
    line.wholesalePrice = Money::fromCents(wholesaleCents);
    line.quantity = Quantity::fromUnits(quantity * Quantity::kScale);
    line.discount = discount < 0 ? Percent() : Percent::fromUnits(discount * Percent::kScale);
    line.stateTax = *Percent::parse(state);
    line.cityTax = *Percent::parse(city);
    line.countyTax = *Percent::parse(county);
    return line;
}

} // namespace

class TestHistoryAmounts : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void oneLine_data();
    void oneLine();
    void taxesAreTheTicketsSharedOut();
};

void TestHistoryAmounts::oneLine_data() {
    QTest::addColumn<HistoryTotals>("totals");
    QTest::addColumn<qint64>("wholesale");
    QTest::addColumn<int>("discount");
    QTest::addColumn<qint64>("sales");
    QTest::addColumn<qint64>("backBar");
    // 20.00 x 2 less 10 per cent is 36.00; with taxes of 5, 1 and 1 per cent 36.00 x 1.07 = 38.52.
    QTest::newRow("discount and taxes")
        << HistoryTotals::DiscountAndTaxes << qint64(0) << 10 << qint64(3852) << qint64(0);
    QTest::newRow("plain") << HistoryTotals::Plain << qint64(0) << 10 << qint64(4000) << qint64(0);
    QTest::newRow("discount only") << HistoryTotals::Discount << qint64(0) << 10 << qint64(3600) << qint64(0);
    // An empty discount counts as none: 40.00 x 1.07.
    QTest::newRow("empty discount") << HistoryTotals::DiscountAndTaxes << qint64(0) << -1 << qint64(4280)
                                    << qint64(0);
    QTest::newRow("empty discount, discount only")
        << HistoryTotals::Discount << qint64(0) << -1 << qint64(4000) << qint64(0);
    // The back bar, 2.00 x 2 less 10 per cent = 3.60, pays its shares of the ticket's three taxes on
    // 39.60: 1.98 (its share 0.18), and 0.40 twice, of which the sale's exact 0.36 leaves one cent, given
    // to the back bar's larger remainder (0.036): 3.60 + 0.18 + 0.04 + 0.04 = 3.86.
    QTest::newRow("back bar with taxes")
        << HistoryTotals::DiscountAndTaxes << qint64(200) << 10 << qint64(3852) << qint64(386);
    QTest::newRow("back bar plain") << HistoryTotals::Plain << qint64(200) << 10 << qint64(4000)
                                    << qint64(400);
    QTest::newRow("back bar less discount")
        << HistoryTotals::Discount << qint64(200) << 10 << qint64(3600) << qint64(360);
}

void TestHistoryAmounts::oneLine() {
    QFETCH(HistoryTotals, totals);
    QFETCH(qint64, wholesale);
    QFETCH(int, discount);
    QFETCH(qint64, sales);
    QFETCH(qint64, backBar);
    const auto amounts = HistoryAmounts(totals, {amountsLine(2000, wholesale, 2, discount, "5", "1", "1")});
    QVERIFY2(amounts.ok(), qPrintable(amounts.error()));
    QCOMPARE(amounts.value().size(), std::size_t(1));
    QCOMPARE(amounts.value()[0].sales.toDollars(), Money::fromCents(sales).toDollars());
    QCOMPARE(amounts.value()[0].backBar.toDollars(), Money::fromCents(backBar).toDollars());
}

void TestHistoryAmounts::taxesAreTheTicketsSharedOut() {
    // Two lines of 0.10 at 5 per cent: the ticket's tax is 0.01 (0.005 + 0.005, rounded once), which goes
    // to the first line, the earlier of two equal remainders; a line's own rounding would charge 0.02.
    const std::vector<TicketLine> lines{amountsLine(10, 0, 1, 0, "5", "0", "0"),
                                        amountsLine(10, 0, 1, 0, "5", "0", "0")};
    const auto amounts = HistoryAmounts(HistoryTotals::DiscountAndTaxes, lines);
    QVERIFY2(amounts.ok(), qPrintable(amounts.error()));
    QCOMPARE(amounts.value()[0].sales.toDollars(), QStringLiteral("$0.11"));
    QCOMPARE(amounts.value()[1].sales.toDollars(), QStringLiteral("$0.10"));
}

BRAIDMERE_TEST(TestHistoryAmounts)

#include "TestHistoryAmounts.moc"
