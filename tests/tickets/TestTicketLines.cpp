// Adding and removing ticket lines with their stock, and deleting a ticket, on a real database.
#include "support/FreshDatabase.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/TicketLines.h"

using namespace braidmere;
using namespace braidmere::test;

class TestTicketLines : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void productStock_data();
    void productStock();
    void refusedQuantities_data();
    void refusedQuantities();
    void productLineCopiesTheItem();
    void serviceLineKeepsItsCountBefore();
    void failedInsertLeavesStockAlone();
    void lineBeyondWhatATicketHoldsIsNotAdded();
    void closedTicketTakesNoLinesAndGivesNoneBack();
    void lineStoredBeforeStockWasRecordedGivesBackItsQuantity();
    void deletingAPostedTicketLeavesNothingBehind();

private:
    // Builds the state every test here reads: a fresh database, a hair-products category whose id
    // is kept in m_hair, the customer ONEIL1, and one ticket dated 2026-03-14 by Baker whose id is
    // kept in m_ticket. If the database cannot start, QVERIFY2 stops here with its error text.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        m_hair = addCategory(QStringLiteral("Categories"), QStringLiteral("Hair Care & Styling Products"));
        addCustomer(QStringLiteral("ONEIL1"), QStringLiteral("O'Neil"));
        m_ticket = addTicket(QStringLiteral("ONEIL1"), QDate(2026, 3, 14), QStringLiteral("Baker"));
    }
    static QVariant onHand(qint64 productId) {
        return valueOf(QStringLiteral("SELECT StartingQuantity FROM Products WHERE ProductID = ?"),
                       {productId});
    }
    qint64 m_hair = 0;
    qint64 m_ticket = 0;
};

// Each row gives the count before, the quantity as typed, and the counts expected after adding the
// line and after removing it again.
void TestTicketLines::productStock_data() {
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("afterAdd");
    QTest::addColumn<double>("afterRemove");

    QTest::newRow("10 less 3") << QVariant(10) << "3" << 7.0 << 10.0;
    QTest::newRow("3 less 3") << QVariant(3) << "3" << 0.0 << 3.0;
    // The count is floored at 0, and removing the line gives back the 2 it took, not 5.
    QTest::newRow("2 less 5 floored") << QVariant(2) << "5" << 0.0 << 2.0;
    // A null count of LongLong type: nothing is there to take, so the count reads 0 after adding
    // 4. Removing the line gives back what it took, which is nothing, so the count still reads 0.
    QTest::newRow("empty count") << QVariant(QMetaType(QMetaType::LongLong)) << "4" << 0.0 << 0.0;
    // Counts need not be whole: 10 - 2.5 leaves 7.5, and removing the line gives back the 2.5.
    QTest::newRow("fractional quantity") << QVariant(10) << "2.5" << 7.5 << 10.0;
    // The quantity is the number the text begins with, so "4x" takes 4: 10 - 4 = 6, then back to
    // 10.
    QTest::newRow("number the text starts with") << QVariant(10) << "4x" << 6.0 << 10.0;
}

// Adds one product line, then removes it. The ticket's AllTotal is above zero after the add and 0
// after the remove, so both calls leave the ticket's total matching its lines. No OrderDetails row
// is left behind.
void TestTicketLines::productStock() {
    QFETCH(QVariant, before);
    QFETCH(QString, quantity);
    QFETCH(double, afterAdd);
    QFETCH(double, afterRemove);
    const qint64 product = addProduct({.name = QStringLiteral("Shine"), .sales = "10", .onHand = before});

    // The fields are ticket, item, quantity text and discount text. productLineCopiesTheItem
    // stores a discount of "10" as Discount 10; here the discount text is empty.
    const Result<qint64> line = AddTicketLine(ItemKind::Product, {m_ticket, product, quantity, QString()});
    QVERIFY2(line.ok(), qPrintable(line.error()));
    QCOMPARE(onHand(product).toDouble(), afterAdd);
    QVERIFY(
        valueOf(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {m_ticket}).toLongLong() >
        0);

    const Result<void> removed = RemoveTicketLine(ItemKind::Product, line.value());
    QVERIFY2(removed.ok(), qPrintable(removed.error()));
    QCOMPARE(onHand(product).toDouble(), afterRemove);
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM OrderDetails")).toInt(), 0);
    QCOMPARE(
        valueOf(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {m_ticket}).toLongLong(),
        0);
}

// Zero, empty, negative and non-numeric texts are all refused, while productStock accepts "4x"
// because it begins with a number.
void TestTicketLines::refusedQuantities_data() {
    QTest::addColumn<QString>("quantity");
    QTest::newRow("zero") << "0";
    QTest::newRow("empty") << "";
    QTest::newRow("negative") << "-2";
    QTest::newRow("letters") << "abc";
}

// Both kinds are refused with the same message, although it names a Product. Afterwards the
// product still has its 10, and neither OrderDetails nor OrderDetails2 holds a row.
void TestTicketLines::refusedQuantities() {
    QFETCH(QString, quantity);
    const qint64 product = addProduct({.name = QStringLiteral("Shine"), .sales = "10", .onHand = 10});
    const qint64 service = addService({.name = QStringLiteral("Cut"), .sales = "30", .onHand = 10});
    for (auto [kind, item] : {std::pair{ItemKind::Product, product}, std::pair{ItemKind::Service, service}}) {
        const Result<qint64> line = AddTicketLine(kind, {m_ticket, item, quantity, QString()});
        QVERIFY(!line.ok());
        QCOMPARE(line.error(), QStringLiteral("To Enter a Product the Quantity must be greater then zero."));
    }
    QCOMPARE(onHand(product).toInt(), 10);
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM OrderDetails")).toInt() +
                 valueOf(QStringLiteral("SELECT count(*) FROM OrderDetails2")).toInt(),
             0);
}

// The product's name holds a single and a double quote, so the stored name shows the text is
// carried whole into the line. Ticket date, employee, prices, taxes and category are all copied
// onto the OrderDetails row.
void TestTicketLines::productLineCopiesTheItem() {
    const qint64 product = addProduct({.name = QStringLiteral("O'Neil's \"Best\" Gel"),
                                       .sales = "10",
                                       .backBar = "4",
                                       .unit = "2.5",
                                       .state = 5,
                                       .city = 1,
                                       .county = 0.5,
                                       .onHand = 9,
                                       .categoryId = m_hair});
    const Result<qint64> line =
        AddTicketLine(ItemKind::Product, {m_ticket, product, QStringLiteral("2"), QStringLiteral("10")});
    QVERIFY2(line.ok(), qPrintable(line.error()));
    // Reads back the row whose OrderDetailID is the id AddTicketLine returned.
    QSqlQuery row(GetConnection());
    row.prepare(
        QStringLiteral("SELECT TicketID, TicketDate, EmployeeID, ProductID, ProductName, Quantity, Discount, "
                       "SalesPrice, WholesalePrice, UnitPrice, StateSalesTax, CitySalesTax, CountySalesTax, "
                       "CategoryID, CategoryName, StockTaken FROM OrderDetails WHERE OrderDetailID = ?"));
    row.addBindValue(line.value());
    QVERIFY(row.exec() && row.next());
    // The values follow the SELECT's column order. money() gives the stored units of a dollar
    // amount, and StockTaken is the 2 that the 9 on hand could supply.
    const QVariantList expected{m_ticket, QStringLiteral("2026-03-14"), QStringLiteral("Baker"), product,
                                QStringLiteral("O'Neil's \"Best\" Gel"), 2, 10.0, money("10"), money("4"),
                                money("2.5"), 5.0, 1.0, 0.5, m_hair,
                                // The line's category name holds 15 characters.
                                QStringLiteral("Hair Care & Sty"), 2.0};
    // Values are compared as strings, so integer ids, real taxes and money units can share one
    // expected list.
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(row.value(i).toString(), expected[i].toString());
    // The ticket's totals: (10 + 4) x 2 x 0.9 = 25.20; its taxes each in cents over the ticket, 5% state
    // 1.26, 1% city 0.252 -> 0.25, 0.5% county 0.126 -> 0.13: 26.84 in all.
    QCOMPARE(
        valueOf(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {m_ticket}).toLongLong(),
        money("26.84"));
}

// A service line goes into OrderDetails2. UnitsInStock records the service's count before the line
// (5), and both UnitPrice and SalesPrice hold the sales price of 30, not the service's unit of
// "1". Adding 2 takes the count from 5 to 3, and removing the line restores 5.
void TestTicketLines::serviceLineKeepsItsCountBefore() {
    const qint64 category = addCategory(QStringLiteral("ServiceCategory"), QStringLiteral("Color"));
    const qint64 service = addService({.name = QStringLiteral("Highlights"),
                                       .sales = "30",
                                       .unit = "1",
                                       .onHand = 5,
                                       .categoryId = category});
    const Result<qint64> line =
        AddTicketLine(ItemKind::Service, {m_ticket, service, QStringLiteral("2"), QString()});
    QVERIFY2(line.ok(), qPrintable(line.error()));
    QCOMPARE(valueOf(QStringLiteral("SELECT UnitsInStock || '|' || UnitPrice || '|' || SalesPrice || '|' || "
                                    "CategoryName FROM OrderDetails2 WHERE OrderDetail2ID = ?"),
                     {line.value()})
                 .toString(),
             QStringLiteral("5|%1|%1|Color").arg(money("30")));
    QCOMPARE(valueOf(QStringLiteral("SELECT StartingQuantity FROM Services WHERE ServiceID = ?"), {service})
                 .toInt(),
             3);
    QVERIFY(RemoveTicketLine(ItemKind::Service, line.value()).ok());
    QCOMPARE(valueOf(QStringLiteral("SELECT StartingQuantity FROM Services WHERE ServiceID = ?"), {service})
                 .toInt(),
             5);
}

// The trigger aborts every insert into OrderDetails. The database's message reaches the caller,
// the count stays at 10 and AllTotal stays null, so neither the stock nor the ticket shows any
// trace of the failed line.
void TestTicketLines::failedInsertLeavesStockAlone() {
    const qint64 product = addProduct({.name = QStringLiteral("Shine"), .sales = "10", .onHand = 10});
    RUN_OK(GetConnection(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON OrderDetails "
                                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    const Result<qint64> line =
        AddTicketLine(ItemKind::Product, {m_ticket, product, QStringLiteral("3"), QString()});
    QVERIFY(!line.ok());
    QVERIFY2(line.error().contains(QStringLiteral("disk full")), qPrintable(line.error()));
    QCOMPARE(onHand(product).toInt(), 10);
    QVERIFY(valueOf(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {m_ticket}).isNull());
}

// The most a catalogue price may be, bought twice: the line is refused whole, its stock and the ticket as
// they were.
void TestTicketLines::lineBeyondWhatATicketHoldsIsNotAdded() {
    const qint64 product =
        addProduct({.name = QStringLiteral("Chair"), .sales = "999999999.99", .onHand = 10});
    const Result<qint64> line =
        AddTicketLine(ItemKind::Product, {m_ticket, product, QStringLiteral("2"), QString()});
    // Only part of the message is checked, so the rest of its wording may change.
    QVERIFY(!line.ok());
    QVERIFY2(line.error().contains(QStringLiteral("beyond what one ticket may hold")),
             qPrintable(line.error()));
    QCOMPARE(onHand(product).toInt(), 10);
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM OrderDetails")).toInt(), 0);
    QVERIFY(valueOf(QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {m_ticket}).isNull());
    // Once, it is within a row and sold.
    QVERIFY(AddTicketLine(ItemKind::Product, {m_ticket, product, QStringLiteral("1"), QString()}).ok());
}

// Memo = 'Closed' closes the ticket. Adding a product and adding a service are refused with
// messages that differ only in the case of "closed". Removing a product line gives the product
// message, while the service removal is only checked to fail. The one unit taken stays taken, and
// the product row stays in place.
void TestTicketLines::closedTicketTakesNoLinesAndGivesNoneBack() {
    const qint64 product = addProduct({.name = QStringLiteral("Shine"), .sales = "10", .onHand = 10});
    const qint64 service = addService({.name = QStringLiteral("Cut"), .sales = "30", .onHand = 10});
    const Result<qint64> productLine =
        AddTicketLine(ItemKind::Product, {m_ticket, product, QStringLiteral("1"), {}});
    const Result<qint64> serviceLine =
        AddTicketLine(ItemKind::Service, {m_ticket, service, QStringLiteral("1"), {}});
    QVERIFY(productLine.ok() && serviceLine.ok());
    // The update has no WHERE clause, but setUp made only one ticket.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Orders SET Memo = 'Closed'"));
    QCOMPARE(IsTicketClosed(m_ticket).value(), true);

    const Result<qint64> moreProduct =
        AddTicketLine(ItemKind::Product, {m_ticket, product, QStringLiteral("1"), {}});
    QCOMPARE(moreProduct.error(), QStringLiteral("This Ticket is closed. Contact your manager to re-open."));
    const Result<qint64> moreService =
        AddTicketLine(ItemKind::Service, {m_ticket, service, QStringLiteral("1"), {}});
    QCOMPARE(moreService.error(), QStringLiteral("This Ticket is Closed. Contact your manager to re-open."));
    QCOMPARE(RemoveTicketLine(ItemKind::Product, productLine.value()).error(),
             QStringLiteral("This Ticket is closed. Contact your manager to re-open."));
    QVERIFY(!RemoveTicketLine(ItemKind::Service, serviceLine.value()).ok());
    QCOMPARE(onHand(product).toInt(), 9);
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM OrderDetails")).toInt(), 1);

    // Only the exact mark closes a ticket.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE Orders SET Memo = 'closed'"));
    QCOMPARE(IsTicketClosed(m_ticket).value(), false);
    // With the memo now 'closed', the ticket counts as open and the product line can be removed.
    QVERIFY(RemoveTicketLine(ItemKind::Product, productLine.value()).ok());
}

// A row inserted directly carries only ticket, product and quantity, with no stock recorded.
// Removing it still gives back its Quantity of 3, so the count goes from 0 to 3.
void TestTicketLines::lineStoredBeforeStockWasRecordedGivesBackItsQuantity() {
    const qint64 product = addProduct({.name = QStringLiteral("Shine"), .sales = "10", .onHand = 0});
    // insertRow returns the new row's id, which is used here as the line id.
    const qint64 line =
        insertRow(QStringLiteral("INSERT INTO OrderDetails (TicketID, ProductID, Quantity) VALUES (?, ?, 3)"),
                  {m_ticket, product});
    QVERIFY(RemoveTicketLine(ItemKind::Product, line).ok());
    QCOMPARE(onHand(product).toInt(), 3);
    // A line whose product left the catalogue is still removed.
    const qint64 orphan = insertRow(
        QStringLiteral("INSERT INTO OrderDetails (TicketID, ProductID, Quantity) VALUES (?, 999, 1)"),
        {m_ticket});
    QVERIFY(RemoveTicketLine(ItemKind::Product, orphan).ok());
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM OrderDetails")).toInt(), 0);
}

// The product has 2 on hand, so the line for 5 is floored and takes 2. The service line takes 1 of
// 6. The other ticket's line then finds 0 and takes nothing. Deleting the ticket must give back
// exactly what its lines took, remove its lines and its sales ledger row, and leave the other
// ticket alone.
void TestTicketLines::deletingAPostedTicketLeavesNothingBehind() {
    const qint64 product = addProduct({.name = QStringLiteral("Shine"), .sales = "10", .onHand = 2});
    const qint64 service = addService({.name = QStringLiteral("Cut"), .sales = "30", .onHand = 6});
    QVERIFY(AddTicketLine(ItemKind::Product, {m_ticket, product, QStringLiteral("5"), {}}).ok());
    QVERIFY(AddTicketLine(ItemKind::Service, {m_ticket, service, QStringLiteral("1"), {}}).ok());
    // A second ticket for the same customer, made without an employee.
    const qint64 other = addTicket(QStringLiteral("ONEIL1"), QDate(2026, 3, 15));
    QVERIFY(AddTicketLine(ItemKind::Product, {other, product, QStringLiteral("1"), {}}).ok());
    // The ticket's sales row, and a check that shares its number as transaction.
    insertRow(QStringLiteral("INSERT INTO BusinessLedger (TransactionID, TicketID, PaymentID, AccountType) "
                             "VALUES (?, ?, 1, 'Sales - ')"),
              {m_ticket, m_ticket});
    insertRow(
        QStringLiteral(
            "INSERT INTO BusinessLedger (TransactionID, PaymentID, AccountType) VALUES (?, 2, 'Checks')"),
        {m_ticket});

    const Result<void> deleted = DeleteTicket(m_ticket);
    QVERIFY2(deleted.ok(), qPrintable(deleted.error()));
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM Orders WHERE TicketID = ?"), {m_ticket}).toInt(),
             0);
    QCOMPARE(
        valueOf(QStringLiteral("SELECT count(*) FROM OrderDetails WHERE TicketID = ?"), {m_ticket}).toInt(),
        0);
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM OrderDetails2")).toInt(), 0);
    // The ticket took the 2 there were and gives back 2; the other ticket took nothing from the 0 left.
    QCOMPARE(onHand(product).toInt(), 2);
    // The service count is back to 6 after the one taken is given back.
    QCOMPARE(valueOf(QStringLiteral("SELECT StartingQuantity FROM Services")).toInt(), 6);
    // The check row shares only the TransactionID and has no TicketID; it is kept, while the sales
    // row carrying the TicketID is gone.
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT AccountType FROM BusinessLedger")),
             QStringList{QStringLiteral("Checks")});
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM OrderDetails WHERE TicketID = ?"), {other}).toInt(),
             1);
    // Deleting the same ticket a second time fails, since it no longer exists.
    QVERIFY(!DeleteTicket(m_ticket).ok());
}

BRAIDMERE_TEST(TestTicketLines)
#include "TestTicketLines.moc"
