// The back-bar tax of one day as three reports of two folders give it: the products sold by dates, the
// whole tickets' report and the back-bar tax breakdown all read the product lines alone and agree to the
// cent, though the ticket's stored back-bar total beside the whole tickets' tax holds a service's back bar.
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "ledger/TaxBreakdownReport.h"
#include "reports/SalesByDatesReport.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "tickets/RecalcTicketTotals.h"

#include <QDate>

using namespace braidmere;
using namespace braidmere::test;

class TestBackBarTaxAcrossReports : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void threeReportsAgreeOnTheProductsBackBarTax();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
};

namespace {

// The sum of some columns over every row of a report.
Money summedOver(const Result<ReportData>& data, const QStringList& columns) {
    Money sum;
    for (qsizetype r = 0; r < data.value().rowCount(); ++r)
        for (const QString& column : columns)
            sum += data.value().value(r, column).value<Money>();
    return sum;
}

} // namespace

void TestBackBarTaxAcrossReports::threeReportsAgreeOnTheProductsBackBarTax() {
    // One ticket of 4/2/2026: a product of 10.00 with a back bar of 4.00 and a service of 50.00 with a back
    // bar of 12.00, each taxed 5 per cent state and 2 per cent city. The product's back bar carries
    // 0.20 + 0.08 = 0.28 of tax, the service's 0.60 + 0.24 = 0.84.
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("INSERT INTO Orders (TicketID, OrderDate) VALUES (1, '2026-04-02')"));
    for (const char* table : {"OrderDetails", "OrderDetails2"}) {
        const bool product = QLatin1String(table) == QLatin1String("OrderDetails");
        RUN_OK(db,
               QStringLiteral("INSERT INTO %1 (TicketID, TicketDate, SalesPrice, WholesalePrice, Quantity, "
                              "Discount, StateSalesTax, CitySalesTax, CountySalesTax) VALUES (1, "
                              "'2026-04-02', ?, ?, 1, 0, 5, 2, 0)")
                   .arg(QLatin1String(table)),
               {product ? 100000 : 500000, product ? 40000 : 120000});
    }
    const Result<TicketTotals> totals = RecalcTicketTotals(1);
    QVERIFY2(totals.ok(), qPrintable(totals.error()));

    const QDate day(2026, 4, 2);
    const Result<ReportData> products = SalesByDatesReport::data(SalesKind::Products, day, day);
    const Result<ReportData> breakdown = TaxBreakdownReport::data(TaxedPrice::BackBar, day, day);
    const Result<ReportData> tickets = SalesByDatesReport::data(SalesKind::All, day, day);
    QVERIFY2(products.ok(), qPrintable(products.error()));
    QVERIFY2(breakdown.ok(), qPrintable(breakdown.error()));
    QVERIFY2(tickets.ok(), qPrintable(tickets.error()));

    const Money productBackBarTax = Money::fromCents(28);
    QCOMPARE(summedOver(breakdown, {QStringLiteral("StateSalesTax"), QStringLiteral("CitySalesTax"),
                                    QStringLiteral("CountySalesTax")}),
             productBackBarTax);
    QCOMPARE(summedOver(products, {QStringLiteral("wholesale_tax")}), productBackBarTax);
    // The whole ticket's back-bar tax leaves the service's 0.84 out, though its stored back-bar total keeps
    // the service's back bar: 4.28 + 12.84.
    QCOMPARE(summedOver(tickets, {QStringLiteral("wholesale_tax")}), productBackBarTax);
    QCOMPARE(summedOver(tickets, {QStringLiteral("WholesaleTotal")}), Money::fromCents(428 + 1284));
    // And the products' back bar itself is the product's: 4.00 with its tax.
    QCOMPARE(summedOver(products, {QStringLiteral("wholesale_total")}), Money::fromCents(428));
}

BRAIDMERE_TEST(TestBackBarTaxAcrossReports)
#include "TestBackBarTaxAcrossReports.moc"
