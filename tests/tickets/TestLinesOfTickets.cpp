// The lines of many tickets read at once, as the sales and tax reports read them: each ticket's lines in
// the order its totals take them, with each line's own date, the tickets in order, on a real database.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "tickets/LinesOfTickets.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// A line of a ticket: its table, date and price (dollars), entered in this order.
struct EnteredLine {
    qint64 ticket;
    const char* table;
    QVariant date;
    qint64 dollars;
};

// Each ticket handed on, one text each: "ticket: P 12 2026-03-01, S 30 -" (kind, price, day or "-").
QStringList linesRead(const QVariantList& range) {
    QStringList read;
    static const QString between = QStringLiteral("TicketID >= ? AND TicketID <= ?");
    const Result<void> done =
        ReadLinesOfTickets(GetConnection(), {between, range}, [&](const LinesOfTicket& t) {
            QStringList lines;
            for (size_t i = 0; i < t.lines.size(); ++i) {
                lines << QStringLiteral("%1 %2 %3")
                             .arg(t.lines[i].kind == ItemKind::Product ? QStringLiteral("P")
                                                                       : QStringLiteral("S"),
                                  t.lines[i].salesPrice.toExact(),
                                  t.dates[i].isValid() ? t.dates[i].toString(Qt::ISODate)
                                                       : QStringLiteral("-"));
            }
            read << QStringLiteral("%1: %2").arg(t.ticket).arg(lines.join(QStringLiteral(", ")));
            return success();
        });
    if (!done)
        read << done.error();
    return read;
}

} // namespace

class TestLinesOfTickets : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void eachTicketsLinesInOrder();
    void aLineThatIsNoNumberNamesItsTicket();
    void oneTicketsLinesKeepEveryColumn();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        const QVariant none(QMetaType(QMetaType::QString));
        // Entered out of ticket order: a service line before its ticket's product line, a ticket with
        // services alone, one with products alone, one whose lines carry two dates (one with a time of day).
        const EnteredLine lines[] = {
            {7, "OrderDetails2", QStringLiteral("2026-03-02"), 30},
            {5, "OrderDetails", QStringLiteral("2026-03-01"), 12},
            {6, "OrderDetails2", none, 45},
            {7, "OrderDetails", QStringLiteral("2026-03-01 09:30:00"), 8},
            {5, "OrderDetails", QStringLiteral("2026-03-01"), 3},
            {7, "OrderDetails2", QStringLiteral("2026-03-01"), 20},
            {11, "OrderDetails", QStringLiteral("2026-03-05"), 99},
        };
        for (const EnteredLine& l : lines) {
            RUN_OK(GetConnection(),
                   QStringLiteral(
                       "INSERT INTO %1 (TicketID, TicketDate, SalesPrice, Quantity) VALUES (?, ?, ?, 1)")
                       .arg(QLatin1String(l.table)),
                   {l.ticket, l.date, l.dollars * 10000});
        }
    }
};

void TestLinesOfTickets::eachTicketsLinesInOrder() {
    QCOMPARE(linesRead({5, 10}),
             (QStringList{QStringLiteral("5: P 12 2026-03-01, P 3 2026-03-01"), QStringLiteral("6: S 45 -"),
                          QStringLiteral("7: P 8 2026-03-01, S 30 2026-03-02, S 20 2026-03-01")}));
    // A ticket without lines is not handed on.
    QCOMPARE(linesRead({8, 10}), QStringList());
    QCOMPARE(linesRead({11, 11}), QStringList{QStringLiteral("11: P 99 2026-03-05")});
}

void TestLinesOfTickets::aLineThatIsNoNumberNamesItsTicket() {
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE OrderDetails2 SET Discount = 'ten' WHERE SalesPrice = 200000"));
    // The read stops at the batch that holds the line, before any ticket of it is handed on.
    QCOMPARE(linesRead({5, 10}),
             QStringList{QStringLiteral("Ticket 7: A line of the ticket has a Discount that "
                                        "is not a number.")});
}

// The grids and Post take a line's other columns from the same read, by LineColumn, in either table.
void TestLinesOfTickets::oneTicketsLinesKeepEveryColumn() {
    RUN_OK(
        GetConnection(),
        QStringLiteral("UPDATE OrderDetails SET ProductID = 4, ProductName = 'Gel', CategoryName = 'Hair', "
                       "EmployeeID = 'Ann' WHERE SalesPrice = 80000"));
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE OrderDetails2 SET ServiceID = 9, ServiceName = 'Cut', EmployeeID = 'Bo' "
                          "WHERE SalesPrice = 200000"));
    const Result<LinesOfTicket> read =
        ReadTicketLines(GetConnection(), 7, {.name = NameInFailure::Line, .keepStored = true});
    QVERIFY2(read.ok(), qPrintable(read.error()));
    const LinesOfTicket& t = read.value();
    QCOMPARE(t.stored.size(), size_t(3));
    QStringList shown;
    for (size_t i = 0; i < t.stored.size(); ++i) {
        QStringList cells;
        for (LineColumn c : {LineColumn::Ticket, LineColumn::Item, LineColumn::Name, LineColumn::Category,
                             LineColumn::SalesPrice, LineColumn::Date, LineColumn::Employee})
            cells << t.storedValue(i, c).toString();
        shown << cells.join(u'|');
    }
    QCOMPARE(shown, (QStringList{QStringLiteral("7|4|Gel|Hair|80000|2026-03-01 09:30:00|Ann"),
                                 QStringLiteral("7||||300000|2026-03-02|"),
                                 QStringLiteral("7|9|Cut||200000|2026-03-01|Bo")}));
    // Its key tells the line apart: the services in the order they were entered.
    QVERIFY(t.storedValue(1, LineColumn::Key).toLongLong() < t.storedValue(2, LineColumn::Key).toLongLong());

    RUN_OK(GetConnection(), QStringLiteral("UPDATE OrderDetails2 SET Quantity = 'two' WHERE ServiceID = 9"));
    QCOMPARE(ReadTicketLines(GetConnection(), 7, {.name = NameInFailure::Line}).error(),
             QStringLiteral("the line \"Cut\": A line of the ticket has a Quantity that is not a number."));
}

BRAIDMERE_TEST(TestLinesOfTickets)
#include "TestLinesOfTickets.moc"
