// What a hostile or careless hand can give the rules the counter and the books call: dates that cannot be
// stored, discounts and tax rates outside 0 to 100 per cent, a name longer than its box, and prepaid credits
// that would take value off a customer or mint it. Each is refused with a message that says what and why,
// and the file is left exactly as it was; the values the rules must still take (a discount of 100, a
// return's negative price, a series that ends on the last day that can be stored) are taken.
#include "appointments/AppointmentRecords.h"
#include "appointments/RecurringSeries.h"
#include "catalogue/ProductEntry.h"
#include "catalogue/PurchaseOrders.h"
#include "catalogue/ServiceEntry.h"
#include "giftcards/GiftCredits.h"
#include "giftcards/RenewalReminders.h"
#include "support/FreshDatabase.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/TicketCreation.h"
#include "tickets/TicketLineEdit.h"
#include "tickets/TicketLines.h"

#include <functional>
#include <map>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The salon every case starts from: a customer with a ticket holding one product line and one service
// line, an employee and a task, a booked appointment, a renewal reminder, a vendor and a gift log row.
struct CounterSalon {
    qint64 ticket = 0;
    qint64 shine = 0;   // a product in stock, rates in range
    qint64 cut = 0;     // a service
    qint64 hotRate = 0; // a product an older release stored with a state tax of 1,000 %
    qint64 productLine = 0;
    qint64 serviceLine = 0;
    qint64 appointment = 0;
    qint64 category = 0;
    qint64 serviceCategory = 0;
    qint64 vendor = 0;
    qint64 reminder = 0;
    qint64 giftRow = 0;
    qint64 negativeGiftRow = 0;
};

// The ids of the salon that setUp builds. setUp clears and refills this before it stores new ids,
// and the lambdas in writes() read it only when they are called, so each case sees the ids of its
// own fresh database.
CounterSalon g_salon;

// Builds a product entry as text with every field in range, so that a case can change one field
// and meet exactly one rule. Category and supplier come from g_salon, so this is only meaningful
// after setUp has run.
ProductEntry productEntry(const QString& name) {
    ProductEntry entry;
    entry.categoryId = QString::number(g_salon.category);
    entry.supplierId = QString::number(g_salon.vendor);
    entry.productName = name;
    entry.quantityPerUnit = QStringLiteral("12");
    entry.unitPrice = QStringLiteral("30");
    entry.unitsInStock = QStringLiteral("1");
    entry.unitsOnOrder = QStringLiteral("0");
    entry.reorderLevel = QStringLiteral("0");
    entry.salesPrice = QStringLiteral("8.50");
    entry.wholesalePrice = QStringLiteral("0");
    entry.wholesaleAmount = QStringLiteral("2.50");
    return entry;
}

// supplierId "1" is the SuppliersS row that setUp inserts with SupplierID 1. The price of 35 and
// the unset taxes leave only the field a case changes out of range.
ServiceEntry serviceEntry(const QString& name) {
    return {.categoryId = QString::number(g_salon.serviceCategory),
            .supplierId = QStringLiteral("1"),
            .serviceName = name,
            .salesPrice = QStringLiteral("35")};
}

// One visit by Ann Ray at 9:00 (9 * 60 = 540 minutes) for the customer and task that setUp puts in
// tbl_Personnel and tbl_Tasks. Only the date varies between the cases that use it.
appts::NewAppointment visit(QDate date) {
    return {.employee = QStringLiteral("Ann Ray"),
            .date = date,
            .startMinutes = 9 * 60,
            .customer = QStringLiteral("O'Neil, Pat"),
            .task = QStringLiteral("Cut")};
}

// Reduces any Result<T, E> to Result<void>: it drops the value and keeps the error text. This lets
// writes of different return types share one map type.
template <class T, class E>
Result<void> done(const Result<T, E>& result) {
    if (!result)
        return Failure{result.error()};
    return success();
}

// The writes of the table, by name.
const std::map<QString, std::function<Result<void>()>>& writes() {
    // Built once, on the first call. No lambda captures anything, so ids are read from g_salon at
    // run time rather than frozen at construction.
    static const std::map<QString, std::function<Result<void>()>> all = {
        {QStringLiteral("ticket"),
         [] {
             // Year 10000 is the first year past four digits.
             return done(CreateTicket({.customerId = QStringLiteral("C1"),
                                       .orderDate = QDate(10000, 1, 1),
                                       .employee = QStringLiteral("HOUSE")}));
         }},
        {QStringLiteral("ticket before year 1"),
         [] {
             // QDate has no year 0, so year -1 is the year just before year 1.
             return done(CreateTicket({.customerId = QStringLiteral("C1"),
                                       .orderDate = QDate(-1, 12, 31),
                                       .employee = QStringLiteral("HOUSE")}));
         }},
        {QStringLiteral("appointment"),
         [] { return done(appts::BookAppointment(visit(QDate(10000, 1, 3)))); }},
        {QStringLiteral("appointment moved"),
         [] {
             // Moves the appointment that setUp booked for 3/16/2026 to a date past year 9999,
             // keeping the same employee.
             return done(appts::MoveAppointment(g_salon.appointment, QStringLiteral("Ann Ray"),
                                                QDate(10000, 1, 3), 10 * 60));
         }},
        {QStringLiteral("monthly series of 24 from 11/15/9999"),
         [] {
             const appts::NewAppointment first = visit(QDate(9999, 11, 15));
             // Monthly from 11/15/9999 the dates run 11/15/9999, 12/15/9999, then 1/15/10000. The
             // third is the first that cannot be stored, and it is the date the refusal row
             // expects.
             return done(appts::BookSeries(first, 30, appts::SeriesDates(first.date, appts::kMonthly, 24)));
         }},
        {QStringLiteral("monthly series of 2 from 11/15/9999"),
         []() -> Result<void> {
             const appts::NewAppointment first = visit(QDate(9999, 11, 15));
             // Two dates end on 12/15/9999, the last month that can be stored, so the whole series
             // must be taken.
             const Result<appts::SeriesOutcome> booked =
                 appts::BookSeries(first, 30, appts::SeriesDates(first.date, appts::kMonthly, 2));
             if (!booked)
                 return Failure{booked.error()};
             // What it reports is what it stored.
             if (booked.value().booked != QList<QDate>{QDate(9999, 11, 15), QDate(9999, 12, 15)})
                 return Failure{QStringLiteral("reported %1 booked").arg(booked.value().booked.size())};
             return success();
         }},
        {QStringLiteral("reminder"),
         [] { return done(RenewalReminders::move({g_salon.reminder}, QDate(10000, 2, 1))); }},
        {QStringLiteral("purchase order"),
         [] {
             // One order line for the in-stock product, with its quantity and cost given in the
             // units of Quantity and Money. Only the year 10000 order date is meant to be refused.
             return done(StorePurchaseOrder(
                 QDate(10000, 1, 1), g_salon.vendor,
                 {{g_salon.shine, Quantity::fromUnits(10'000), Money::fromUnits(30'000)}}));
         }},
        {QStringLiteral("product line discount 150"),
         [] {
             // A quantity of one at a discount of 150, which is above the 0 to 100 range.
             return done(AddTicketLine(ItemKind::Product, {g_salon.ticket, g_salon.shine, QStringLiteral("1"),
                                                           QStringLiteral("150")}));
         }},
        {QStringLiteral("service line discount -99999999"),
         [] {
             return done(AddTicketLine(ItemKind::Service, {g_salon.ticket, g_salon.cut, QStringLiteral("1"),
                                                           QStringLiteral("-99999999")}));
         }},
        {QStringLiteral("product line discount 100"),
         [] {
             return done(AddTicketLine(ItemKind::Product, {g_salon.ticket, g_salon.shine, QStringLiteral("1"),
                                                           QStringLiteral("100")}));
         }},
        {QStringLiteral("product line at a stored rate of 1000"),
         [] {
             // The discount here is 0. The rate the line would inherit from the product is the
             // out-of-range value, so the refusal names StateSalesTax.
             return done(AddTicketLine(ItemKind::Product, {g_salon.ticket, g_salon.hotRate,
                                                           QStringLiteral("1"), QStringLiteral("0")}));
         }},
        {QStringLiteral("line discount edited to 150"),
         [] {
             // Edits go by column name, and the refusal text repeats that name together with the
             // refused value.
             return done(EditTicketLine(ItemKind::Product, g_salon.productLine, QStringLiteral("Discount"),
                                        QStringLiteral("150")));
         }},
        {QStringLiteral("line state tax edited to -5"),
         [] {
             return done(EditTicketLine(ItemKind::Service, g_salon.serviceLine,
                                        QStringLiteral("StateSalesTax"), QStringLiteral("-5")));
         }},
        {QStringLiteral("line price edited to -12.50"),
         [] {
             // A negative price is a return, not a rate, so no range applies and the edit must be
             // taken.
             return done(EditTicketLine(ItemKind::Product, g_salon.productLine, QStringLiteral("SalesPrice"),
                                        QStringLiteral("-12.50")));
         }},
        {QStringLiteral("product state tax 1000"),
         [] {
             ProductEntry entry = productEntry(QStringLiteral("Gloss"));
             entry.stateTax = QStringLiteral("1000");
             return done(StoreNewProduct(entry));
         }},
        {QStringLiteral("product city tax -6.5"),
         [] {
             ProductEntry entry = productEntry(QStringLiteral("Gloss"));
             entry.cityTax = QStringLiteral("-6.5");
             return done(StoreNewProduct(entry));
         }},
        {QStringLiteral("product name of 10,000 characters"),
         [] { return done(StoreNewProduct(productEntry(QString(10'000, u'x')))); }},
        {QStringLiteral("product priced -5 with taxes 0 and 100"),
         [] {
             // Fifty characters is exactly the longest name a product takes. With a negative price
             // and taxes at the ends of the range (0 and 100), everything here sits on a limit
             // that must be accepted.
             ProductEntry entry = productEntry(QString(50, u'y'));
             entry.salesPrice = QStringLiteral("-5");
             entry.stateTax = QStringLiteral("100");
             entry.cityTax = QStringLiteral("0");
             return done(StoreNewProduct(entry));
         }},
        {QStringLiteral("service county tax 1000"),
         [] {
             ServiceEntry entry = serviceEntry(QStringLiteral("Perm"));
             entry.countyTax = QStringLiteral("1000");
             return done(StoreNewService(entry));
         }},
        {QStringLiteral("service name of 10,000 characters"),
         [] { return done(StoreNewService(serviceEntry(QString(10'000, u'z')))); }},
        {QStringLiteral("gift total credited -50"),
         [] {
             // A negative credit would take value off the customer's gift total.
             return done(
                 AddToPrepaidTotal(QStringLiteral("C1"), PrepaidTotal::Gift, Money::fromUnits(-500'000)));
         }},
        {QStringLiteral("package total credited 0"),
         [] { return done(AddToPrepaidTotal(QStringLiteral("C1"), PrepaidTotal::Package, Money())); }},
        {QStringLiteral("gift log row of -50 credited"),
         [] {
             // A gift log row whose sold amount is negative, so crediting it would add nothing
             // real.
             return done(CreditGiftLogRow(g_salon.negativeGiftRow, QStringLiteral("C1"),
                                          QStringLiteral("Owner"),
                                          QDateTime(QDate(2026, 3, 14), QTime(10, 30))));
         }},
        {QStringLiteral("gift log row of 25 credited"),
         [] {
             // The row sold for 25 is the one credit of this table that must be taken.
             return done(CreditGiftLogRow(g_salon.giftRow, QStringLiteral("C1"), QStringLiteral("Owner"),
                                          QDateTime(QDate(2026, 3, 14), QTime(10, 30))));
         }},
    };
    return all;
}

} // namespace

// A data-driven test. Each data row names a write from writes() and the text its refusal must
// contain, or nothing when the write must be taken. setUp overrides TestCase's hook and fills the
// database and g_salon that the writes act on.
class TestCounterFaults : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void ruleRefusesOrTakes_data();
    void ruleRefusesOrTakes();

private:
    void setUp() override;
};

// The order of steps matters. Categories and the vendor come before products, products before
// ticket lines, and personnel and task before the appointment, because each later step uses the
// ids or names of an earlier one.
void TestCounterFaults::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    addCustomer(QStringLiteral("C1"), QStringLiteral("O'Neil"), QStringLiteral("Pat"));
    addEmployee(QStringLiteral("Ray"));
    // Cleared only after the fresh database is started. The category and vendor ids stored next
    // then come from this database, not from an earlier case.
    g_salon = {};
    g_salon.category = addCategory(QStringLiteral("Categories"), QStringLiteral("Hair"));
    g_salon.serviceCategory = addCategory(QStringLiteral("ServiceCategory"), QStringLiteral("Cuts"));
    g_salon.vendor = insertRow(QStringLiteral("INSERT INTO Suppliers (CompanyName) VALUES (?)"),
                               {QStringLiteral("O'Neil Supply")});
    // Gives serviceEntry's supplierId "1" a row to point to.
    insertRow(QStringLiteral("INSERT INTO SuppliersS (SupplierID, CompanyName) VALUES (1, ?)"),
              {QStringLiteral("Salon")});
    g_salon.shine = addProduct({.name = QStringLiteral("Shine"),
                                .sales = "12.50",
                                .state = 6.5,
                                .onHand = 10,
                                .categoryId = g_salon.category});
    // A product kept at a state tax of 1000. The row "product at a state tax of 1000" shows that
    // StoreNewProduct itself refuses that rate; this row is the stored value a sale must still
    // refuse.
    g_salon.hotRate = addProduct({.name = QStringLiteral("Old Gel"),
                                  .sales = "9",
                                  .state = 1000,
                                  .onHand = 5,
                                  .categoryId = g_salon.category});
    g_salon.cut = addService(
        {.name = QStringLiteral("Cut"), .sales = "35", .onHand = 100, .categoryId = g_salon.serviceCategory});
    g_salon.ticket = addTicket(QStringLiteral("C1"), QDate(2026, 3, 14));
    // A quantity of 2 at a discount of 10 gives the grid edits an existing product line to change.
    const Result<qint64> product = AddTicketLine(
        ItemKind::Product, {g_salon.ticket, g_salon.shine, QStringLiteral("2"), QStringLiteral("10")});
    const Result<qint64> service = AddTicketLine(
        ItemKind::Service, {g_salon.ticket, g_salon.cut, QStringLiteral("1"), QStringLiteral("0")});
    // Reports the product line's error when it failed, otherwise the service line's. Both ids are
    // only read after this check.
    QVERIFY2(product.ok() && service.ok(), qPrintable(product.ok() ? service.error() : product.error()));
    g_salon.productLine = product.value();
    g_salon.serviceLine = service.value();
    // The name parts 'Ann' and 'Ray' and the task 'Cut' with its length of 30 match what visit()
    // books.
    insertRow(QStringLiteral("INSERT INTO tbl_Personnel (FirstName, LastName) VALUES ('Ann', 'Ray')"), {});
    insertRow(QStringLiteral("INSERT INTO tbl_Tasks (TaskName, Length) VALUES ('Cut', 30)"), {});
    // A booked appointment for the "appointment moved" case to move.
    const Result<qint64> booked = appts::BookAppointment(visit(QDate(2026, 3, 16)));
    QVERIFY2(booked.ok(), qPrintable(booked.error()));
    g_salon.appointment = booked.value();
    // A reminder for the same customer as the visits, dated 2026-04-01. RenewalReminders::move
    // then tries to push it to year 10000.
    g_salon.reminder = insertRow(
        QStringLiteral(
            "INSERT INTO RenewalPackages (CustomerName, DateRenewalReminder) VALUES (?, '2026-04-01')"),
        {QStringLiteral("O'Neil, Pat")});
    g_salon.giftRow =
        insertRow(QStringLiteral(
                      "INSERT INTO GiftCertificates (GiftCertificateSoldAmount, PurchasedFor) VALUES (?, ?)"),
                  {money("25"), QStringLiteral("O'Neil, Pat")});
    // The second gift row is sold at -50, the case of a log row that must not be credited.
    g_salon.negativeGiftRow =
        insertRow(QStringLiteral(
                      "INSERT INTO GiftCertificates (GiftCertificateSoldAmount, PurchasedFor) VALUES (?, ?)"),
                  {money("-50"), QStringLiteral("O'Neil, Pat")});
}

// An empty refusal means the write must succeed and change the data. Otherwise the error must
// contain the given text and the data must stay as it was.
void TestCounterFaults::ruleRefusesOrTakes_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("refusal"); // what the message says; empty: the write is taken
    // Dates past what "yyyy-MM-dd" holds were stored as no date at all.
    QTest::newRow("ticket dated 1/1/10000") << "ticket"
                                            << "The date 1/1/10000 cannot be stored";
    // Only the phrase is checked, so the row does not fix how a date before year 1 is printed.
    QTest::newRow("ticket dated before year 1") << "ticket before year 1"
                                                << "cannot be stored";
    QTest::newRow("appointment on 1/3/10000") << "appointment"
                                              << "The date 1/3/10000 cannot be stored";
    QTest::newRow("appointment moved to 1/3/10000") << "appointment moved"
                                                    << "The date 1/3/10000 cannot be stored";
    // The whole series or none of it: it reported 24 booked and stored 22 rows with no date.
    QTest::newRow("monthly series of 24 from 11/15/9999") << "monthly series of 24 from 11/15/9999"
                                                          << "The date 1/15/10000 cannot be stored";
    QTest::newRow("monthly series of 2 from 11/15/9999") << "monthly series of 2 from 11/15/9999"
                                                         << "";
    QTest::newRow("renewal reminder moved to 2/1/10000") << "reminder"
                                                         << "The date 2/1/10000 cannot be stored";
    QTest::newRow("purchase order dated 1/1/10000") << "purchase order"
                                                    << "The date 1/1/10000 cannot be stored";
    // A discount above 100 stored a negative line; below 0 it multiplied the price.
    QTest::newRow("discount of 150 on a new line") << "product line discount 150"
                                                   << "The discount must be a percentage from 0 to 100";
    QTest::newRow("discount of -99,999,999 on a new line")
        << "service line discount -99999999"
        << "The discount must be a percentage from 0 to 100";
    // 100 is the top of the range and must be accepted; 150 and -99,999,999 fall outside it on
    // either side.
    QTest::newRow("discount of 100 on a new line") << "product line discount 100"
                                                   << "";
    QTest::newRow("a product stored at a tax rate of 1000 sold")
        << "product line at a stored rate of 1000"
        << "StateSalesTax takes a rate from 0 to 100 per cent, not 1000";
    QTest::newRow("discount edited to 150 in the grid")
        << "line discount edited to 150"
        << "Discount takes a rate from 0 to 100 per cent, not 150";
    QTest::newRow("state tax edited to -5 in the grid")
        << "line state tax edited to -5"
        << "StateSalesTax takes a rate from 0 to 100 per cent, not -5";
    // A return: the only negative value among the grid edits that must be taken.
    QTest::newRow("price edited to -12.50 in the grid (a return)") << "line price edited to -12.50"
                                                                   << "";
    QTest::newRow("product at a state tax of 1000")
        << "product state tax 1000"
        << "State Tax % takes a rate from 0 to 100 per cent, not 1000";
    QTest::newRow("product at a city tax of -6.5")
        << "product city tax -6.5"
        << "City Tax % takes a rate from 0 to 100 per cent, not -6.5";
    QTest::newRow("product named with 10,000 characters") << "product name of 10,000 characters"
                                                          << "Product Name takes at most 50 characters";
    QTest::newRow("product priced -5, taxes 0 and 100") << "product priced -5 with taxes 0 and 100"
                                                        << "";
    QTest::newRow("service at a county tax of 1000")
        << "service county tax 1000"
        << "County Tax % takes a rate from 0 to 100 per cent, not 1000";
    QTest::newRow("service named with 10,000 characters") << "service name of 10,000 characters"
                                                          << "Service Name takes at most 50 characters";
    // A credit only adds.
    QTest::newRow("gift total credited -$50")
        << "gift total credited -50"
        << "The amount to add to the gift total must be above zero; ($50.00) is not";
    QTest::newRow("package total credited $0")
        << "package total credited 0"
        << "The amount to add to the package total must be above zero; $0.00 is not";
    QTest::newRow("gift log row of -$50 credited")
        << "gift log row of -50 credited"
        << "Only a gift certificate sold for an amount above zero can be credited; this one's sold amount is "
           "($50.00)";
    QTest::newRow("gift log row of $25 credited") << "gift log row of 25 credited"
                                                  << "";
}

// Runs one named write against the salon that setUp has just built.
void TestCounterFaults::ruleRefusesOrTakes() {
    QFETCH(QString, write);
    QFETCH(QString, refusal);
    const auto found = writes().find(write);
    // A row naming a write that is not in the map fails here with that name, rather than later on
    // a null function.
    QVERIFY2(found != writes().end(), qPrintable(write));
    // Taken before the write, so both outcomes are compared against the same snapshot.
    const QStringList before = dataDump(GetConnection());

    const Result<void> result = found->second();
    // A taken write must also leave a trace. A call that reports success while storing nothing
    // fails here.
    if (refusal.isEmpty()) {
        QVERIFY2(result.ok(), qPrintable(result.error()));
        QVERIFY(dataDump(GetConnection()) != before);
        return;
    }
    QVERIFY(!result.ok());
    // contains() lets a row pin only part of the message, as the year-before-1 row does.
    QVERIFY2(result.error().contains(refusal), qPrintable(result.error()));
    // Nothing of it is stored.
    QCOMPARE(dataDump(GetConnection()), before);
}

BRAIDMERE_TEST(TestCounterFaults)

#include "TestCounterFaults.moc"
