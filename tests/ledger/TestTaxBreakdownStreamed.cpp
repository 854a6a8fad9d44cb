// The two tax breakdowns read as they are laid out: on a range of many pages, the first page is ready after
// the first few tickets are read, and the report printed to its end, each page read again from its first
// ticket, is the report of every row held, page for page and to the cent.
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "ledger/TaxBreakdownReport.h"
#include "support/FreshDatabase.h"
#include "support/StreamedReportCheck.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The tickets of the range: 1 to 27 but 14, which lies before it among them.
QList<qint64> taxedTickets() {
    QList<qint64> tickets;
    for (qint64 t = 1; t <= 27; ++t) {
        if (t != 14)
            tickets << t;
    }
    return tickets;
}

// Ticket t has one product line a day from 3/10 for 1 + t % 3 days, the k-th of t + k dollars with a back
// bar of 2.00, at 5 per cent state, 1 per cent city and 2 per cent county tax: each line's taxes are whole
// cents, so each line's share of the ticket's taxes is its own.
qint64 taxedDays(qint64 t) {
    return 1 + t % 3;
}

QVariant taxCents(qint64 amount) {
    return QVariant::fromValue(Money::fromCents(amount));
}

// The rows the breakdown holds for the range, written from the rule above.
ReportData heldTaxRows(TaxedPrice price) {
    ReportData rows({"TicketID", "TicketDate", "StateSalesTax", "CitySalesTax", "CountySalesTax"});
    for (qint64 t : taxedTickets()) {
        for (qint64 k = 0; k < taxedDays(t); ++k) {
            const qint64 taxed = price == TaxedPrice::Retail ? t + k : 2;
            rows.addRow({QString::number(t), QVariant(QDate(2026, 3, 10 + int(k))), taxCents(taxed * 5),
                         taxCents(taxed), taxCents(taxed * 2)});
        }
    }
    return rows;
}

} // namespace

class TestTaxBreakdownStreamed : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void streamedPrintsAsHeld_data();
    void streamedPrintsAsHeld();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        QSqlDatabase db = GetConnection();
        const QString line = QStringLiteral(
            "INSERT INTO OrderDetails (TicketID, TicketDate, SalesPrice, WholesalePrice, Quantity, Discount, "
            "StateSalesTax, CitySalesTax, CountySalesTax) VALUES (?, ?, ?, 20000, 1, 0, 5, 1, 2)");
        RUN_OK(db, QStringLiteral("BEGIN"));
        for (qint64 t : taxedTickets()) {
            for (qint64 k = 0; k < taxedDays(t); ++k)
                RUN_OK(db, line, {t, QStringLiteral("2026-03-%1").arg(10 + k), (t + k) * 10000});
        }
        // Before the range, its number among theirs.
        RUN_OK(db, line, {14, QStringLiteral("2026-03-01"), 990000});
        RUN_OK(db, QStringLiteral("COMMIT"));
    }
};

void TestTaxBreakdownStreamed::streamedPrintsAsHeld_data() {
    QTest::addColumn<int>("price");
    QTest::addColumn<QStringList>("totals");
    // 51 lines of 738 dollars in all: 5, 1 and 2 per cent of it.
    QTest::newRow("retail") << int(TaxedPrice::Retail)
                            << QStringList{"Totals State Sales Tax $36.90", "Totals County Sales Tax $14.76",
                                           "Totals City Sales Tax $7.38"};
    // 51 back bars of 2.00: 0.10, 0.02 and 0.04 each.
    QTest::newRow("back bar") << int(TaxedPrice::BackBar)
                              << QStringList{"Totals State Sales Tax $5.10", "Totals County Sales Tax $2.04",
                                             "Totals City Sales Tax $1.02"};
}

void TestTaxBreakdownStreamed::streamedPrintsAsHeld() {
    QFETCH(int, price);
    QFETCH(QStringList, totals);
    const TaxedPrice taxed = TaxedPrice(price);
    const Result<ReportDefinition> layout =
        TaxBreakdownReport::layoutFor(taxed, QStringLiteral("3/10/2026"), QStringLiteral("3/13/2026"));
    QVERIFY(layout.ok());

    Result<StreamedRows> streamed = TaxBreakdownReport::rows(taxed, QDate(2026, 3, 10), QDate(2026, 3, 13));
    QVERIFY2(streamed.ok(), qPrintable(streamed.error()));
    verifyStreamedAsHeld(layout.value(), streamed.value(), heldTaxRows(taxed), 51, totals,
                         homeFile(QStringLiteral("streamed.pdf")), homeFile(QStringLiteral("held.pdf")));
}

BRAIDMERE_TEST(TestTaxBreakdownStreamed)
#include "TestTaxBreakdownStreamed.moc"
