// The three sales-by-dates reports read as they are laid out: on a range of many pages, the first page is
// ready after the first few tickets are read, and the report printed to its end, each page read again from
// its first ticket, is the report of every row held, page for page and to the cent.
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "reports/SalesByDatesReport.h"
#include "support/FreshDatabase.h"
#include "support/StreamedReportCheck.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The tickets of the range: 1 to 27 but 14, which lies before it among them.
QList<qint64> streamedSalesTickets() {
    QList<qint64> tickets;
    for (qint64 t = 1; t <= 27; ++t) {
        if (t != 14)
            tickets << t;
    }
    return tickets;
}

// Ticket t has one product line a day from 3/10 for 1 + t % 3 days, the k-th of t + k dollars at 5 per
// cent: each line's tax is whole cents, so each line's share of the ticket's tax is its own.
qint64 productDays(qint64 t) {
    return 1 + t % 3;
}
// Its product dollars, every line.
qint64 productDollars(qint64 t) {
    qint64 dollars = 0;
    for (qint64 k = 0; k < productDays(t); ++k)
        dollars += t + k;
    return dollars;
}
// A service of 10.00 at 6 per cent on 3/12, and on even tickets one more on 3/13. Ticket 29 of 3/11 has
// one service of 10.00 on 3/12 with a back bar of 2.00 and no product: in the whole tickets' stored back-bar
// total, but no product's back-bar tax.
qint64 serviceDays(qint64 t) {
    return t % 2 == 0 ? 2 : 1;
}

QVariant streamedCents(qint64 amount) {
    return QVariant::fromValue(Money::fromCents(amount));
}

QVariant streamedDay(int d) {
    return QVariant(QDate(2026, 3, d));
}

// The rows each report holds for the range, written from the rules above: a product line's total is its
// dollars with 5 per cent, a service's 10.60 with 0.60 of tax.
ReportData heldSalesRows(SalesKind kind) {
    switch (kind) {
    case SalesKind::Products: {
        ReportData rows(
            {"TicketID", "TicketDate", "retail_total", "retail_tax", "wholesale_total", "wholesale_tax"});
        for (qint64 t : streamedSalesTickets()) {
            for (qint64 k = 0; k < productDays(t); ++k)
                rows.addRow({t, streamedDay(10 + int(k)), streamedCents((t + k) * 105),
                             streamedCents((t + k) * 5), streamedCents(0), streamedCents(0)});
        }
        // Ticket 29's service back bar is no product's: it gives no row.
        return rows;
    }
    case SalesKind::Services: {
        ReportData rows({"TicketID", "TicketDate", "service_total", "service_tax"});
        for (qint64 t : streamedSalesTickets()) {
            for (int d = 0; d < serviceDays(t); ++d)
                rows.addRow({t, streamedDay(12 + d), streamedCents(1060), streamedCents(60)});
        }
        rows.addRow({29, streamedDay(12), streamedCents(1060), streamedCents(60)});
        return rows;
    }
    case SalesKind::All:
        break;
    }
    ReportData rows({"TicketID", "TicketDate", "RetailTotal", "WholesaleTotal", "ServiceTotal", "retail_tax",
                     "wholesale_tax", "service_tax"});
    // By date, then ticket: the odd tickets of 3/10, ticket 28 of 3/10 without lines, the even of 3/11.
    QList<qint64> order;
    for (qint64 t : streamedSalesTickets()) {
        if (t % 2 == 1)
            order << t;
    }
    order << 28;
    for (qint64 t : streamedSalesTickets()) {
        if (t % 2 == 0)
            order << t;
    }
    order << 29;
    for (qint64 t : order) {
        if (t == 29) {
            rows.addRow({t, streamedDay(12), streamedCents(0), streamedCents(212), streamedCents(1060),
                         streamedCents(0), streamedCents(0), streamedCents(60)});
            continue;
        }
        if (t == 28) {
            rows.addRow({t, QVariant(QMetaType(QMetaType::QDate)), streamedCents(700), streamedCents(0),
                         streamedCents(0), streamedCents(0), streamedCents(0), streamedCents(0)});
            continue;
        }
        for (int d = 0; d < serviceDays(t); ++d)
            rows.addRow({t, streamedDay(12 + d), streamedCents(productDollars(t) * 105), streamedCents(0),
                         streamedCents(serviceDays(t) * 1060), streamedCents(productDollars(t) * 5),
                         streamedCents(0), streamedCents(serviceDays(t) * 60)});
    }
    return rows;
}

} // namespace

class TestSalesByDatesStreamed : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void streamedPrintsAsHeld_data();
    void streamedPrintsAsHeld();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        QSqlDatabase db = GetConnection();
        const QString ticket = QStringLiteral("INSERT INTO Orders (TicketID, OrderDate, RetailTotal, "
                                              "WholesaleTotal, ServiceTotal) VALUES (?, ?, ?, "
                                              "?, ?)");
        const QString line = QStringLiteral(
            "INSERT INTO %1 (TicketID, TicketDate, SalesPrice, WholesalePrice, Quantity, Discount, "
            "StateSalesTax, CitySalesTax, CountySalesTax) VALUES (?, ?, ?, 0, 1, 0, ?, 0, 0)");
        RUN_OK(db, QStringLiteral("BEGIN"));
        for (qint64 t : streamedSalesTickets()) {
            // Stored totals in ten-thousandths, as the ticket's own rules stored them.
            RUN_OK(db, ticket,
                   {t, t % 2 == 1 ? QStringLiteral("2026-03-10") : QStringLiteral("2026-03-11"),
                    productDollars(t) * 10500, 0, serviceDays(t) * 106000});
            for (qint64 k = 0; k < productDays(t); ++k)
                RUN_OK(db, line.arg(u"OrderDetails"),
                       {t, QStringLiteral("2026-03-%1").arg(10 + k), (t + k) * 10000, 5});
            for (int d = 0; d < serviceDays(t); ++d)
                RUN_OK(db, line.arg(u"OrderDetails2"),
                       {t, QStringLiteral("2026-03-%1").arg(12 + d), 100000, 6});
        }
        // Before the range, its number among theirs; and a ticket of the range without lines.
        const QString before = QStringLiteral("2026-03-01");
        RUN_OK(db, ticket, {14, before, 990000, 0, 530000});
        RUN_OK(db, line.arg(u"OrderDetails"), {14, before, 990000, 5});
        RUN_OK(db, line.arg(u"OrderDetails2"), {14, before, 500000, 6});
        RUN_OK(db, ticket, {28, QStringLiteral("2026-03-10"), 70000, 0, 0});
        RUN_OK(db, ticket, {29, QStringLiteral("2026-03-11"), 0, 21200, 106000});
        RUN_OK(db,
               QStringLiteral("INSERT INTO OrderDetails2 (TicketID, TicketDate, SalesPrice, WholesalePrice, "
                              "Quantity, Discount, StateSalesTax, CitySalesTax, CountySalesTax) VALUES (29, "
                              "'2026-03-12', 100000, 20000, 1, 0, 6, 0, 0)"));
        RUN_OK(db, QStringLiteral("COMMIT"));
    }
};

void TestSalesByDatesStreamed::streamedPrintsAsHeld_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("totals");
    // 51 product rows of 738 dollars in all: 774.90 with 36.90 of tax; no product back bar.
    QTest::newRow("products") << int(SalesKind::Products) << 51
                              << QStringList{"Total Of All Products Sold $774.90",
                                             "Product Tax Totals $36.90", "BackBar Totals by Dates $0.00"};
    // 38 service rows and ticket 29's: 39 x 10.60 and 39 x 0.60.
    QTest::newRow("services") << int(SalesKind::Services) << 39
                              << QStringList{"Total Of All Services Sold $413.40",
                                             "Total Of All Service Tax $23.40"};
    // A row per service day, and ticket 28's. Each ticket's stored totals on each of its rows: 14 tickets of
    // one service day (29 among them), 12 of two (their 21.20 twice), 14 x 10.60 + 12 x 42.40 = 667.80; their
    // product dollars once or twice, 1,086 x 1.05, and ticket 28's 7.00.
    QTest::newRow("tickets") << int(SalesKind::All) << 40
                             << QStringList{"Service Totals by Dates $667.80",
                                            "Product Totals by Dates $1,147.30"};
}

void TestSalesByDatesStreamed::streamedPrintsAsHeld() {
    QFETCH(int, kind);
    QFETCH(int, rows);
    QFETCH(QStringList, totals);
    const SalesKind sales = SalesKind(kind);
    const Result<ReportDefinition> layout =
        SalesByDatesReport::layoutFor(sales, QStringLiteral("Dates 3/10/2026 to 3/13/2026"));
    QVERIFY(layout.ok());
    const QDate from(2026, 3, 10);
    const QDate to(2026, 3, 13);

    Result<StreamedRows> streamed = SalesByDatesReport::rows(sales, from, to);
    QVERIFY2(streamed.ok(), qPrintable(streamed.error()));
    verifyStreamedAsHeld(layout.value(), streamed.value(), heldSalesRows(sales), rows, totals,
                         homeFile(QStringLiteral("streamed.pdf")), homeFile(QStringLiteral("held.pdf")));
}

BRAIDMERE_TEST(TestSalesByDatesStreamed)
#include "TestSalesByDatesStreamed.moc"
