// The ticket-totals routine: every total and tax of a ticket from its lines, exactly, on a real database.
#include "core/Decimal.h"
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "tickets/RecalcTicketTotals.h"
#include "tickets/TaxShare.h"

#include <limits>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The nine total columns of Orders in one fixed order. storedTotals reads them by position and
// every expected string lists its dollars in this order, so reordering the names changes the
// meaning of each case. Tax goes State, County, City here, while a case line gives its rates as
// state, city, county.
const QString kTotalsColumns = QStringLiteral(
    "RetailTotal, WholesaleTotal, ServiceTotal, SalesTaxState, SalesTaxCounty, SalesTaxCity, SubTotal, "
    "TaxTotal, AllTotal");

// A rate or discount as written in a case: "-" is empty (NULL), "#10" the integer 10, else a REAL.
QVariant rateValue(const QString& field) {
    // A typed but null QVariant, which the insert binds as NULL.
    if (field == u"-")
        return QVariant(QMetaType(QMetaType::Double));
    // "#" stores the value as an INTEGER, so a case such as "#10" checks that an integer discount
    // or rate is not worked out with integer division.
    if (field.startsWith(u'#'))
        return field.mid(1).toLongLong();
    return field.toDouble();
}

// Turns a case's dollars into the integer units that the money columns hold ($7 is 70000, as
// addTicket stores it). "-" gives a null LongLong, so the column is NULL.
QVariant moneyValue(const QString& field) {
    if (field == u"-")
        return QVariant(QMetaType(QMetaType::LongLong));
    return Money::parse(field)->units();
}

// Inserts lines written "P|S price backbar quantity discount state city county", ";" between lines.
QString insertLines(QSqlDatabase db, qint64 ticketId, const QString& lines) {
    // Lines split on ";" and fields on spaces, both skipping empties. A space after ";" still
    // leaves eight fields, and an empty case inserts nothing.
    for (const QString& line : lines.split(u';', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        // A line with any other field count stops here. Lines inserted before it stay in the
        // table, and the caller fails on the returned text.
        if (f.size() != 8)
            return QStringLiteral("bad line in case: ") + line;
        // Only "P" goes to OrderDetails. Every other kind letter, "S" among them, goes to
        // OrderDetails2.
        const QString table = f[0] == u"P" ? QStringLiteral("OrderDetails") : QStringLiteral("OrderDetails2");
        // "-" stores a NULL quantity, as the "empty price and quantity count as 0" case needs.
        // Otherwise the quantity is an integer, negative for a return.
        const QVariant quantity =
            f[3] == u"-" ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(f[3].toLongLong());
        // Field order: price, back bar into WholesalePrice, quantity, discount, then the state,
        // city and county rates, bound in that order to the columns listed.
        const QString error =
            run(db,
                QStringLiteral("INSERT INTO %1 (TicketID, SalesPrice, WholesalePrice, Quantity, "
                               "Discount, StateSalesTax, CitySalesTax, CountySalesTax) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                    .arg(table),
                {ticketId, moneyValue(f[1]), moneyValue(f[2]), quantity, rateValue(f[4]), rateValue(f[5]),
                 rateValue(f[6]), rateValue(f[7])});
        // The first failing insert's error is returned at once.
        if (!error.isEmpty())
            return error;
    }
    // An empty string means every line was inserted.
    return {};
}

// The stored totals in the order of kTotalsColumns, each as exact dollars ("<null>" for NULL).
QStringList storedTotals(qint64 ticketId) {
    QSqlQuery query(GetConnection());
    query.prepare(QStringLiteral("SELECT %1 FROM Orders WHERE TicketID = ?").arg(kTotalsColumns));
    query.addBindValue(ticketId);
    QStringList values;
    // A missing row gives the single value "no row". It can never equal a nine-item expected list,
    // so the comparison fails and prints it.
    if (!query.exec() || !query.next())
        return {QStringLiteral("no row")};
    // 9 is the count of columns in kTotalsColumns.
    for (int i = 0; i < 9; ++i) {
        const QVariant v = query.value(i);
        // Stored units go through the same toExact formatting as exactDollars, so amounts are
        // compared, not the way a case wrote them.
        values << (v.isNull() ? QStringLiteral("<null>") : Money::fromUnits(v.toLongLong()).toExact());
    }
    return values;
}

// Parses each space-separated dollar amount of an expected string and formats it like
// storedTotals. For example "0.9" and a stored 9000 units give the same text.
QStringList exactDollars(const QString& expected) {
    QStringList values;
    for (const QString& field : expected.split(u' ', Qt::SkipEmptyParts))
        values << Money::parse(field)->toExact();
    return values;
}

} // namespace

class TestTicketTotals : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void totals_data();
    void totals();
    void otherTicketsAreLeftAlone();
    void failureWritesNothing_data();
    void failureWritesNothing();
    void readScaled_data();
    void readScaled();
    void storedExtremes();
    void totalsBeyondAnAmountAreRefused();
    void shareTax_data();
    void shareTax();

private:
    // Starts a fresh database and fails the test with its error if that cannot be done.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    // A ticket whose totals all hold a stale $7, so a total the routine forgets to write shows.
    static void addTicket(qint64 ticketId) {
        // All nine totals hold 70000 units, $7. A case expecting "7 7 7 7 7 7 7 7 7" therefore
        // proves that a row was left unwritten.
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Orders (TicketID, CustomerID, RetailTotal, WholesaleTotal, ServiceTotal, "
                   "SalesTaxState, SalesTaxCounty, SalesTaxCity, SubTotal, TaxTotal, AllTotal) "
                   "VALUES (?, 'C1', 70000, 70000, 70000, 70000, 70000, 70000, 70000, 70000, 70000)"),
               {ticketId});
    }
};

void TestTicketTotals::totals_data() {
    QTest::addColumn<QString>("lines");
    // RetailTotal WholesaleTotal ServiceTotal SalesTaxState SalesTaxCounty SalesTaxCity SubTotal TaxTotal
    // AllTotal, in dollars.
    QTest::addColumn<QString>("expected");

    // Lines: kind, price, back bar, quantity, discount, state, city and county rates.
    QTest::newRow("discounted product, three rates") << "P 10 0 2 10 5 1 0.5"
                                                     << "19.17 0 0 0.9 0.09 0.18 18 1.17 19.17";
    // $10 plus 5% is 10.5 of retail. The $4 back bar plus its 5% is 4.2 of wholesale. State tax is
    // 0.5 + 0.2 = 0.7, and the subtotal 14 counts the back bar.
    QTest::newRow("back bar charged and taxed on top") << "P 10 4 1 0 5 0 0"
                                                       << "10.5 4.2 0 0.7 0 0 14 0.7 14.7";
    // The service's $30 plus 6% is 31.8 of service. Its $5 back bar plus 0.3 joins the product's
    // 4.2 in wholesale, giving 9.5. State tax is 0.7 + 1.8 + 0.3 = 2.8.
    QTest::newRow("service back bar goes to wholesale") << "P 10 4 1 0 5 0 0; S 30 5 1 0 6 0 0"
                                                        << "10.5 9.5 31.8 2.8 0 0 49 2.8 51.8";
    // A 100 discount zeroes the product's back bar as well as its sale, so retail and wholesale
    // are both 0. The untaxed service alone gives 20.
    QTest::newRow("discount of 100 adds nothing") << "P 25 3 2 100 7 1 1; S 20 0 1 0 0 0 0"
                                                  << "0 0 20 0 0 0 20 0 20";
    // An integer discount must not divide as integers (10/100 would be 0). 19.99 x 3 less 10% is 53.973,
    // charged as 53.97; 6.25% of that is 3.373125, charged as 3.37.
    QTest::newRow("integer discount") << "P 19.99 0 3 #10 6.25 0 0"
                                      << "57.34 0 0 3.37 0 0 53.97 3.37 57.34";
    // State 7% of $40 is 2.8 and city 1% is 0.4. In the expected order (state, county, city) that
    // reads "2.8 0 0.4", for a tax of 3.2.
    QTest::newRow("integer rates") << "S 40 0 1 0 #7 #1 #0"
                                   << "0 0 43.2 2.8 0 0.4 40 3.2 43.2";
    // 3.3333 x 3 is 9.9999, charged as 10.00; its state tax 0.725 is half a cent, which goes up.
    QTest::newRow("sub-cent digits") << "P 3.3333 0 3 0 7.25 0.5 0"
                                     << "10.78 0 0 0.73 0 0.05 10 0.78 10.78";
    // 8.875% of 12.34 is 1.095175, charged as 1.10. Retail is 12.34 + 1.10 = 13.44.
    QTest::newRow("fraction of a per cent") << "P 12.34 0 1 0 8.875 0 0"
                                            << "13.44 0 0 1.1 0 0 12.34 1.1 13.44";
    // The price is stored as 11150 units. The line is charged in whole cents, so its half cent
    // goes up to 1.12.
    QTest::newRow("a price of a fraction of a cent, charged whole: 1.115") << "P 1.115 0 1 0 0 0 0"
                                                                           << "1.12 0 0 0 0 0 1.12 0 1.12";
    // Half a cent goes away from zero, for a return as for its sale.
    QTest::newRow("half a cent of tax") << "P 1 0 1 0 0.5 0 0"
                                        << "1.01 0 0 0.01 0 0 1 0.01 1.01";
    // -0.005 of tax rounds away from zero to -0.01, mirroring the sale.
    QTest::newRow("half a cent of tax on a return") << "P 1 0 -1 0 0.5 0 0"
                                                    << "-1.01 0 0 -0.01 0 0 -1 -0.01 -1.01";
    // State and city are each 0.005, and each rounds on its own to 0.01. The tax is 0.02, not
    // their exact sum rounded.
    QTest::newRow("state and city taxes each half a cent") << "P 1 0 1 0 0.5 0.5 0"
                                                           << "1.02 0 0 0.01 0 0.01 1 0.02 1.02";
    // Each line's tax is 0.4 of a cent: rounded per line it would vanish, over the ticket it is a cent.
    QTest::newRow("a tax rounded once over the ticket") << "P 1 0 1 0 0.4 0 0; P 1 0 1 0 0.4 0 0"
                                                        << "2.01 0 0 0.01 0 0 2 0.01 2.01";
    // The sale's and the back bar's taxes are both 0.4 of a cent: the ticket's one cent goes to the
    // earlier, the sale.
    QTest::newRow("a cent of tax shared to the earlier amount") << "P 1 1 1 0 0.4 0 0"
                                                                << "1.01 1 0 0.01 0 0 2 0.01 2.01";
    // An empty back bar, discount, city and county all count as 0, leaving $10 plus 5%.
    QTest::newRow("empty discount and rates count as 0") << "P 10 - 1 - 5 - -"
                                                         << "10.5 0 0 0.5 0 0 10 0.5 10.5";
    // An empty price zeroes the product's sale but not its $4 back bar (4 + 0.2 wholesale). An
    // empty quantity zeroes the whole service line.
    QTest::newRow("empty price and quantity count as 0") << "P - 4 1 0 5 0 0; S 30 0 - 0 5 0 0"
                                                         << "0 4.2 0 0.2 0 0 4 0.2 4.2";
    // A return's quantity makes every total negative, taxes included.
    QTest::newRow("negative quantity") << "P 10 0 -1 0 5 0 0"
                                       << "-10.5 0 0 -0.5 0 0 -10 -0.5 -10.5";
    // $30 x 2 with no rates: 60 in service, 0 tax.
    QTest::newRow("services only") << "S 30 0 2 0 0 0 0"
                                   << "0 0 60 0 0 0 60 0 60";
    // With no lines, zeros still overwrite the stale $7 in every column.
    QTest::newRow("no lines") << ""
                              << "0 0 0 0 0 0 0 0 0";
}

void TestTicketTotals::totals() {
    QFETCH(QString, lines);
    QFETCH(QString, expected);
    // Ticket 5 starts with $7 in every total, so each total must be rewritten.
    addTicket(5);
    const QString inserted = insertLines(GetConnection(), 5, lines);
    QVERIFY2(inserted.isEmpty(), qPrintable(inserted));

    const Result<TicketTotals> result = RecalcTicketTotals(5);
    QVERIFY2(result.ok(), qPrintable(result.error()));
    QCOMPARE(storedTotals(5), exactDollars(expected));
    const TicketTotals& t = result.value();
    // The returned totals must add up: subtotal plus tax is the whole total.
    QCOMPARE(t.subTotal + t.taxTotal, t.allTotal);
    // After the routine, the row's TicketID1 holds the ticket number.
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT TicketID1 FROM Orders WHERE TicketID = 5"))
                 .toLongLong(),
             5);
}

// Only ticket 1 is recalculated. Ticket 2 keeps its stale $7s although its lines would give other
// totals.
void TestTicketTotals::otherTicketsAreLeftAlone() {
    addTicket(1);
    addTicket(2);
    QVERIFY(insertLines(GetConnection(), 1, QStringLiteral("P 10 0 1 0 0 0 0")).isEmpty());
    QVERIFY(insertLines(GetConnection(), 2, QStringLiteral("P 99 0 1 0 0 0 0; S 50 0 1 0 0 0 0")).isEmpty());

    QVERIFY(RecalcTicketTotals(1).ok());
    QCOMPARE(storedTotals(1), exactDollars(QStringLiteral("10 0 0 0 0 0 10 0 10")));
    QCOMPARE(storedTotals(2), exactDollars(QStringLiteral("7 7 7 7 7 7 7 7 7")));
}

void TestTicketTotals::failureWritesNothing_data() {
    QTest::addColumn<qint64>("ticket");
    QTest::addColumn<QString>("badLine");
    QTest::addColumn<QString>("error");
    // Only ticket 1 exists. The check at the end still expects ticket 1's row untouched.
    QTest::newRow("no such ticket") << qint64(404) << ""
                                    << "there is no such ticket.";
    // Raw SQL stores text in a numeric column, which insertLines cannot do. One unreadable line
    // fails the whole ticket.
    QTest::newRow("discount that is no number")
        << qint64(1)
        << "INSERT INTO OrderDetails (TicketID, SalesPrice, Quantity, Discount) VALUES (1, 0, 1, 'ten')"
        << "has a Discount that is not a number";
    // The same refusal reaches the service table's rates.
    QTest::newRow("service rate that is no number")
        << qint64(1)
        << "INSERT INTO OrderDetails2 (TicketID, SalesPrice, Quantity, CitySalesTax) VALUES (1, 0, 1, '5%')"
        << "has a CitySalesTax that is not a number";
    // What one ticket may hold is what one row may: $999,999,999.99 either way, each line and each total.
    QTest::newRow("a line beyond a row")
        << qint64(1)
        << "INSERT INTO OrderDetails2 (TicketID, SalesPrice, Quantity) VALUES (1, 9999999999900, 2)"
        << "its amounts would be more than $999,999,999.99, beyond what one ticket may hold.";
    // 9999999999900 units is $999,999,999.99, the most one amount holds. The line fits on its own,
    // but the $10.50 product line pushes the ticket beyond it.
    QTest::newRow("lines within a row, their total beyond")
        << qint64(1)
        << "INSERT INTO OrderDetails2 (TicketID, SalesPrice, Quantity) VALUES (1, 9999999999900, 1)"
        << "its amounts would be more than $999,999,999.99, beyond what one ticket may hold.";
}

void TestTicketTotals::failureWritesNothing() {
    QFETCH(qint64, ticket);
    QFETCH(QString, badLine);
    QFETCH(QString, error);
    // Ticket 1 always has one valid product line, so a failure comes from the case, not from an
    // empty ticket.
    addTicket(1);
    QVERIFY(insertLines(GetConnection(), 1, QStringLiteral("P 10 0 1 0 5 0 0")).isEmpty());
    // An empty badLine adds nothing, as for the ticket that does not exist.
    if (!badLine.isEmpty())
        RUN_OK(GetConnection(), badLine);

    const Result<TicketTotals> result = RecalcTicketTotals(ticket);
    QVERIFY(!result.ok());
    QVERIFY2(result.error().contains(error), qPrintable(result.error()));
    // The error names the ticket asked for, including 404.
    QVERIFY2(result.error().contains(QString::number(ticket)), qPrintable(result.error()));
    // Nothing is written on failure: the stale $7s remain.
    QCOMPARE(storedTotals(1), exactDollars(QStringLiteral("7 7 7 7 7 7 7 7 7")));
}

void TestTicketTotals::readScaled_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<qint64>("scaled");
    QTest::newRow("REAL 7.5") << QVariant(7.5) << 6 << true << qint64(7'500'000);
    // The double closest to 0.1 is not a tenth, yet it reads as 100,000.
    QTest::newRow("REAL 0.1 is exactly a tenth") << QVariant(0.1) << 6 << true << qint64(100'000);
    QTest::newRow("REAL 8.875") << QVariant(8.875) << 6 << true << qint64(8'875'000);
    QTest::newRow("REAL written with an exponent") << QVariant(0.00001) << 6 << true << qint64(10);
    QTest::newRow("REAL third rounds at the last place")
        << QVariant(100.0 / 3) << 6 << true << qint64(33'333'333);
    QTest::newRow("REAL 0.3, just below in binary") << QVariant(0.3) << 6 << true << qint64(300'000);
    QTest::newRow("REAL negative rate") << QVariant(-6.25) << 6 << true << qint64(-6'250'000);
    QTest::newRow("REAL of fifteen digits")
        << QVariant(123456789.123456) << 6 << true << qint64(123'456'789'123'456);
    // A double is read as its shortest text. "2.675" at 2 places is a tie that goes to the even
    // 268, even though the binary value lies below 2.675.
    QTest::newRow("REAL 2.675 reads as its text, a tie to even")
        << QVariant(2.675) << 2 << true << qint64(268);
    // The tie "2.665" stays at the even 266.
    QTest::newRow("REAL 2.665 reads as its text, a tie to even")
        << QVariant(2.665) << 2 << true << qint64(266);
    // At 15 places, the sixteenth digit 6 rounds ...0123456 up to ...012346.
    QTest::newRow("REAL of sixteen digits rounds at the fifteenth")
        << QVariant(0.1234567890123456) << 15 << true << qint64(123'456'789'012'346);
    // Negative zero reads as plain 0.
    QTest::newRow("REAL zero below zero") << QVariant(-0.0) << 6 << true << qint64(0);
    QTest::newRow("INTEGER") << QVariant(qint64(10)) << 6 << true << qint64(10'000'000);
    QTest::newRow("NULL counts as 0") << QVariant(QMetaType(QMetaType::Double)) << 6 << true << qint64(0);
    QTest::newRow("blank text counts as 0") << QVariant(QStringLiteral("  ")) << 4 << true << qint64(0);
    // Surrounding spaces are ignored, and the sign is kept.
    QTest::newRow("text number") << QVariant(QStringLiteral(" -2.25 ")) << 4 << true << qint64(-22'500);
    // The seventh decimal 5 is an exact tie and goes to the even ...000. From ...001 it goes up to
    // ...002.
    QTest::newRow("tie goes to even")
        << QVariant(QStringLiteral("1.0000005")) << 6 << true << qint64(1'000'000);
    QTest::newRow("tie goes to even, upward")
        << QVariant(QStringLiteral("1.0000015")) << 6 << true << qint64(1'000'002);
    // At 0 places, 2.5 ties to the even 2.
    QTest::newRow("fraction of a money unit") << QVariant(2.5) << 0 << true << qint64(2);
    // A value far below the last place reads as 0, not as unreadable.
    QTest::newRow("far below the last place") << QVariant(QStringLiteral("5e-400")) << 6 << true << qint64(0);
    QTest::newRow("text that is no number") << QVariant(QStringLiteral("5%")) << 6 << false << qint64(0);
    // 1e30 at 6 places would not fit in 64 bits, so it is refused rather than wrapped.
    QTest::newRow("too large") << QVariant(QStringLiteral("1e30")) << 6 << false << qint64(0);
    QTest::newRow("exponent without digits") << QVariant(QStringLiteral("1e")) << 6 << false << qint64(0);
}

void TestTicketTotals::readScaled() {
    QFETCH(QVariant, value);
    QFETCH(int, places);
    QFETCH(bool, readable);
    QFETCH(qint64, scaled);
    const std::optional<qint64> read = decimal::readScaled(value, places);
    QCOMPARE(read.has_value(), readable);
    // The scaled value matters only when the read succeeds.
    if (readable)
        QCOMPARE(*read, scaled);
}

// Rates and discounts are read from the database as any 64-bit count of millionths of a per cent; the
// factors 100 - discount and 100 + the rates are worked out without overflow.
void TestTicketTotals::storedExtremes() {
    constexpr qint64 smallest = std::numeric_limits<qint64>::min();
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    TicketLine discounted;
    discounted.salesPrice = Money::fromDollars(1);
    discounted.quantity = Quantity::fromUnits(Quantity::kScale);
    // 100 - discount is 100 + 9,223,372,036,854.775808. Divided by 100, that gives the factor
    // traced below.
    discounted.discount = Percent::fromUnits(smallest); // -9,223,372,036,854.775808 %
    // $1 x (1 + 92,233,720,368.54775808) = $92,233,720,369.54775808, in cents.
    const Result<TicketTotals> a = TicketTotals::fromLines({discounted});
    // fromLines accepts totals far above the $999,999,999.99 that RecalcTicketTotals refuses, so
    // that limit is not applied here.
    QVERIFY2(a, qPrintable(a.error()));
    QCOMPARE(a.value().retailTotal.toExact(), QStringLiteral("92233720369.55"));
    // With no rates, the subtotal, retail and whole totals are one amount and the tax is zero.
    QCOMPARE(a.value().allTotal, a.value().retailTotal);
    QCOMPARE(a.value().subTotal, a.value().retailTotal);
    QVERIFY(a.value().taxTotal.isZero());

    TicketLine taxed;
    // A service line, so its taxed amount lands in the service total.
    taxed.kind = ItemKind::Service;
    taxed.salesPrice = Money::fromDollars(1);
    taxed.quantity = Quantity::fromUnits(Quantity::kScale);
    taxed.stateTax = taxed.cityTax = taxed.countyTax =
        Percent::fromUnits(largest); // 9,223,372,036,854.775807 % each
    // Each tax: $1 x 92,233,720,368.54775807 = $92,233,720,368.55 in cents; the total is $1 and the three.
    const Result<TicketTotals> b = TicketTotals::fromLines({taxed});
    QVERIFY2(b, qPrintable(b.error()));
    const TicketTotals& t = b.value();
    QCOMPARE(t.salesTaxState.toExact(), QStringLiteral("92233720368.55"));
    QCOMPARE(t.salesTaxCity, t.salesTaxState);
    QCOMPARE(t.salesTaxCounty, t.salesTaxState);
    // Three times 92,233,720,368.55 is 276,701,161,105.65.
    QCOMPARE(t.taxTotal.toExact(), QStringLiteral("276701161105.65"));
    // The $1 sale plus the three taxes.
    QCOMPARE(t.allTotal.toExact(), QStringLiteral("276701161106.65"));
    // The service total carries its taxes, so it equals the whole total.
    QCOMPARE(t.serviceTotal, t.allTotal);
    QCOMPARE(t.subTotal.toExact(), QStringLiteral("1"));
}

void TestTicketTotals::totalsBeyondAnAmountAreRefused() {
    // $400 trillion taxed at 100 % three times: each tax fits in an amount, their sum and the total do not.
    TicketLine line;
    // 4e18 units still fits in 64 bits, and so does each 100% tax, but 1.2e19 for three taxes does
    // not.
    line.salesPrice = Money::fromDollars(400'000'000'000'000);
    line.quantity = Quantity::fromUnits(Quantity::kScale);
    line.stateTax = line.cityTax = line.countyTax = Percent::fromUnits(100 * Percent::kScale);
    const Result<TicketTotals> totals = TicketTotals::fromLines({line});
    QVERIFY(!totals);
    // The sum is refused with this exact text instead of wrapping around.
    QCOMPARE(totals.error(), QStringLiteral("The ticket's amounts are too large to total."));
}

void TestTicketTotals::shareTax_data() {
    // The amounts' exact taxes, in hundredths of a cent; the shares, in cents.
    QTest::addColumn<QList<qint64>>("exact");
    QTest::addColumn<QList<qint64>>("shares");
    QTest::newRow("no amounts") << QList<qint64>{} << QList<qint64>{};
    // 50 hundredths is half a cent and rounds to 1.
    QTest::newRow("half a cent goes up") << QList<qint64>{50} << QList<qint64>{1};
    QTest::newRow("half a cent of a return goes down") << QList<qint64>{-50} << QList<qint64>{-1};
    // 140 hundredths is 1.4 cents, so one cent goes to the largest remainder, 90.
    QTest::newRow("the largest remainder takes the cent")
        << QList<qint64>{30, 90, 20} << QList<qint64>{0, 1, 0};
    // 120 hundredths makes one cent. With three equal remainders, the first takes it.
    QTest::newRow("a tie goes to the earlier") << QList<qint64>{40, 40, 40} << QList<qint64>{1, 0, 0};
    // 210 makes two cents, for the first two of three equal remainders.
    QTest::newRow("two cents over three") << QList<qint64>{70, 70, 70} << QList<qint64>{1, 1, 0};
    // 500 is 5 cents. Floors give 1, 3 and 0, and the missing cent goes to the 75 remainder,
    // giving 1, 3, 1.
    QTest::newRow("whole cents stay whole") << QList<qint64>{125, 300, 75} << QList<qint64>{1, 3, 1};
    // 0.6 and -0.4 of a cent make 0.2, which is none: the sale keeps its cent, the return gives one.
    QTest::newRow("a sale and a return") << QList<qint64>{60, -40} << QList<qint64>{1, -1};
}

void TestTicketTotals::shareTax() {
    QFETCH(QList<qint64>, exact);
    QFETCH(QList<qint64>, shares);
    // Each case number becomes an exact tax of that many units, and the same units are summed for
    // the check at the end.
    std::vector<ExactMoney> taxes;
    Money exactSum;
    for (qint64 hundredths : exact) {
        taxes.push_back(ExactMoney(Money::fromUnits(hundredths)));
        exactSum += Money::fromUnits(hundredths);
    }
    const std::optional<std::vector<Money>> shared = ShareTax(taxes);
    QVERIFY(shared);
    QList<qint64> cents;
    Money sum;
    for (Money share : *shared) {
        // Shares are whole cents, so dividing units by 100 loses nothing.
        cents << share.units() / 100;
        sum += share;
    }
    QCOMPARE(cents, shares);
    // The shares always add up to the exact total rounded half away from zero, so no cent is lost
    // or made.
    QCOMPARE(sum, exactSum.roundedToCents(Rounding::HalfAwayFromZero));
}

BRAIDMERE_TEST(TestTicketTotals)

#include "TestTicketTotals.moc"
