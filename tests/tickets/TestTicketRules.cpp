// Creating a ticket, the checkout panel's amounts and change, and the ticket finders' look-ups.
#include "data/DataAccess.h"
#include "support/FreshDatabase.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/RecalcTicketTotals.h"
#include "tickets/TicketCheckout.h"
#include "tickets/TicketCreation.h"
#include "tickets/TicketLineEdit.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketPanel.h"
#include "tickets/TicketSearch.h"

using namespace braidmere;
using namespace braidmere::test;

// Each test starts from a fresh database holding only the customer ONEIL1. Tickets, employees and
// lines are added inside the tests that need them.
class TestTicketRules : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void createTicket_data();
    void createTicket();
    void createTicketRefusals();
    void employeeList();
    void panel_data();
    void panel();
    void change_data();
    void change();
    void standingTotalsAreNotWrittenAgain_data();
    void standingTotalsAreNotWrittenAgain();
    void paymentOption();
    void findByNumber_data();
    void findByNumber();
    void ticketRange_data();
    void ticketRange();
    void editTicketCell_data();
    void editTicketCell();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addCustomer(QStringLiteral("ONEIL1"), QStringLiteral("O'Neil"));
    }
};

// The employee text is stored as given, whether a person's name or a value such as "SplitTicket"
// or "HOUSE".
void TestTicketRules::createTicket_data() {
    QTest::addColumn<QString>("employee");
    QTest::newRow("one employee") << "Baker";
    QTest::newRow("split") << "SplitTicket";
    QTest::newRow("house") << "HOUSE";
}

// A new ticket's TicketID1 equals its TicketID, and its date is stored as YYYY-MM-DD. EmployeeID1
// holds the employee text, and Memo is empty, so the ticket starts open.
void TestTicketRules::createTicket() {
    QFETCH(QString, employee);
    const Result<qint64> created = CreateTicket({.customerId = QStringLiteral("ONEIL1"),
                                                 .shipName = QStringLiteral("O'Neil"),
                                                 .shipAddress = QStringLiteral("12 Elm St"),
                                                 .shipCity = QStringLiteral("Salem"),
                                                 .shipRegion = QStringLiteral("OR"),
                                                 .shipPostalCode = QStringLiteral("97301"),
                                                 .orderDate = QDate(2026, 3, 12),
                                                 .employee = employee});
    QVERIFY2(created.ok(), qPrintable(created.error()));
    QCOMPARE(
        column(GetConnection(),
               QStringLiteral(
                   "SELECT TicketID1 || '|' || CustomerID || '|' || ShipName || '|' || ShipAddress || '|' "
                   "|| ShipCity || '|' || ShipRegion || '|' || ShipPostalCode || '|' || OrderDate || '|' "
                   "|| EmployeeID1 || '|' || ifnull(Memo, '') FROM Orders WHERE TicketID = ?"),
               {created.value()}),
        QStringList{QStringLiteral("%1|ONEIL1|O'Neil|12 Elm St|Salem|OR|97301|2026-03-12|%2|")
                        .arg(created.value())
                        .arg(employee)});
}

// With both the customer and the employee missing, the customer message comes first. Once the
// customer is set, the employee message follows. Neither refusal writes an Orders row.
void TestTicketRules::createTicketRefusals() {
    NewTicket ticket{.customerId = QString(), .orderDate = QDate(2026, 3, 12), .employee = QString()};
    // The customer's key is checked first.
    QCOMPARE(CreateTicket(ticket).error(),
             QStringLiteral("You must have a customer ID to continue. Add customer First."));
    ticket.customerId = QStringLiteral("ONEIL1");
    QCOMPARE(CreateTicket(ticket).error(),
             QStringLiteral("You must choose an employee. Or Enter Salon as Default"));
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM Orders")).toInt(), 0);
}

// With no employees the list is empty. Otherwise names come in the order added (Young before
// Adams), not sorted.
void TestTicketRules::employeeList() {
    QCOMPARE(EmployeeLastNames().value(), QStringList());
    addEmployee(QStringLiteral("Young"));
    addEmployee(QStringLiteral("Adams"));
    QCOMPARE(EmployeeLastNames().value(), QStringList({QStringLiteral("Young"), QStringLiteral("Adams")}));
}

// Each line gives kind, sales price, back-bar price, quantity, discount percent and state tax
// percent. The nine boxes are the product, service and back-bar groups, each as subtotal, tax and
// total.
void TestTicketRules::panel_data() {
    QTest::addColumn<QString>("lines"); // "P|S sales backbar quantity discount state", ";" between lines
    // Boxes 0 to 8, in dollars.
    QTest::addColumn<QString>("expected");
    QTest::newRow("two products at 5%") << "P 10 0 1 0 5; P 10 0 1 0 5"
                                        << "20 1 21 0 0 0 0 0 0";
    // A service line's back-bar price of 4 is taxed apart at the same 6%: 4 x 0.06 = 0.24, for a
    // total of 4.24. The sales price alone fills the service boxes: 30 + 1.8 = 31.8.
    QTest::newRow("services only") << "S 30 4 1 0 6"
                                   << "0 0 0 30 1.8 31.8 4 0.24 4.24";
    // A product line's back-bar price also goes to the back-bar boxes: 4 x 0.05 = 0.2, while the
    // product boxes show 10 + 0.5.
    QTest::newRow("products only, back bar") << "P 10 4 1 0 5"
                                             << "10 0.5 10.5 0 0 0 4 0.2 4.2";
    // A discount of 100 takes 100% off: 10 x 2 x 0 = 0 in every box.
    QTest::newRow("discount of 100") << "P 10 0 2 100 5"
                                     << "0 0 0 0 0 0 0 0 0";
    // A "#" binds the discount as an integer. The row checks that 10 still takes 10%: 40 x 0.9 =
    // 36.
    QTest::newRow("integer discount divides exactly") << "S 40 0 1 #10 0"
                                                      << "0 0 0 36 0 36 0 0 0";
    // 3.3333 x 3 = 9.9999 is charged as $10.00, and its tax at 7.25%, 0.725, as $0.73: the row adds up.
    QTest::newRow("a row of whole cents that adds up") << "P 3.3333 0 3 0 7.25"
                                                       << "10 0.73 10.73 0 0 0 0 0 0";
}

// Lines are inserted directly and the totals recomputed before the panel loads. Boxes are compared
// through toExact, so any fraction of a cent left in a box would show as a mismatch.
void TestTicketRules::panel() {
    QFETCH(QString, lines);
    QFETCH(QString, expected);
    const qint64 ticket = addTicket(QStringLiteral("ONEIL1"), QDate(2026, 3, 14));
    for (const QString& line : lines.split(u';', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        // An integer QVariant gives the stored Discount integer type, and a double gives it real
        // type.
        const QVariant discount =
            f[4].startsWith(u'#') ? QVariant(f[4].mid(1).toLongLong()) : QVariant(f[4].toDouble());
        insertRow(
            QStringLiteral("INSERT INTO %1 (TicketID, SalesPrice, WholesalePrice, Quantity, Discount, "
                           "StateSalesTax, CitySalesTax, CountySalesTax) VALUES (?, ?, ?, ?, ?, ?, 0, 0)")
                .arg(f[0] == u"P" ? QStringLiteral("OrderDetails") : QStringLiteral("OrderDetails2")),
            {ticket, Money::parse(f[1])->units(), Money::parse(f[2])->units(), f[3].toLongLong(), discount,
             f[5].toDouble()});
    }
    // Recomputing the totals comes before loading, so the panel reads the totals of the lines just
    // inserted.
    QVERIFY(RecalcTicketTotals(ticket).ok());
    const Result<TicketPanel> loaded = TicketPanel::load(ticket);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error()));
    const TicketPanel& p = loaded.value();
    QStringList shown;
    for (Money m : {p.productSubTotal, p.productTax, p.productTotal, p.serviceSubTotal, p.serviceTax,
                    p.serviceTotal, p.backBarSubTotal, p.backBarTax, p.backBarTotal})
        shown << m.toExact();
    QStringList wanted;
    for (const QString& dollars : expected.split(u' '))
        wanted << Money::parse(dollars)->toExact();
    QCOMPARE(shown, wanted);
    QVERIFY(p.hasLines());
}

// The expected change is tendered minus the total. changeDue is that change less the tips, so it
// can go negative. A short payment reports change 0 and a changeDue of 0.
void TestTicketRules::change_data() {
    QTest::addColumn<QString>("allTotal");
    QTest::addColumn<QString>("tendered");
    QTest::addColumn<QString>("tips");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("changeDue");
    QTest::addColumn<bool>("shortPayment");
    QTest::newRow("50 with 60") << "50"
                                << "60"
                                << "0"
                                << "10"
                                << "10" << false;
    QTest::newRow("50 with 50") << "50"
                                << "50"
                                << "0"
                                << "0"
                                << "0" << false;
    QTest::newRow("50 with 40") << "50"
                                << "40"
                                << "0"
                                << "0"
                                << "0" << true;
    // Change of 60 - 50 = 10, less a 15 tip, leaves -5.
    QTest::newRow("tip larger than the change") << "50"
                                                << "60"
                                                << "15"
                                                << "10"
                                                << "-5" << false;
    // Change of 25 - 20 = 5, less a 2 tip, leaves 3.
    QTest::newRow("20 with 25, tip 2") << "20"
                                       << "25"
                                       << "2"
                                       << "5"
                                       << "3" << false;
    QTest::newRow("new ticket, nothing tendered") << "0"
                                                  << "0"
                                                  << "0"
                                                  << "0"
                                                  << "0" << false;
}

// First checks TicketChange::compute alone, then the same case through RecalcTicketCheckout. One
// untaxed service line priced at allTotal makes the ticket's AllTotal equal that amount.
void TestTicketRules::change() {
    QFETCH(QString, allTotal);
    QFETCH(QString, tendered);
    QFETCH(QString, tips);
    QFETCH(QString, change);
    QFETCH(QString, changeDue);
    QFETCH(bool, shortPayment);
    const TicketChange c =
        TicketChange::compute(*Money::parse(allTotal), *Money::parse(tendered), *Money::parse(tips));
    QCOMPARE(c.change, *Money::parse(change));
    QCOMPARE(c.changeDue, *Money::parse(changeDue));
    QCOMPARE(c.shortPayment, shortPayment);

    // The checkout pass stores it with the totals: one line of the ticket's total, the amount tendered and
    // the tip as stored (empty ones read as 0).
    const qint64 ticket = addTicket(QStringLiteral("ONEIL1"), QDate(2026, 3, 14));
    insertRow(
        QStringLiteral("INSERT INTO OrderDetails2 (TicketID, SalesPrice, WholesalePrice, Quantity, "
                       "Discount, StateSalesTax, CitySalesTax, CountySalesTax) VALUES (?, ?, 0, 1, 0, 0, "
                       "0, 0)"),
        {ticket, Money::parse(allTotal)->units()});
    // A zero amount is stored as null, so empty AmountTendered and Tips columns are exercised too.
    const auto storedAmount = [](const QString& dollars) {
        const Money m = *Money::parse(dollars);
        return m.isZero() ? QVariant() : QVariant(m.units());
    };
    insertRow(QStringLiteral("UPDATE Orders SET AmountTendered = ?, Tips = ? WHERE TicketID = ?"),
              {storedAmount(tendered), storedAmount(tips), ticket});
    const Result<TicketCheckout> shown = RecalcTicketCheckout(ticket);
    QVERIFY2(shown.ok(), qPrintable(shown.error()));
    QCOMPARE(shown.value().change.change, *Money::parse(change));
    QCOMPARE(shown.value().change.changeDue, *Money::parse(changeDue));
    // In SQLite, || with a null yields null. A Tips stored as null must therefore come back as 0,
    // or the whole string would be null and fail the comparison.
    QCOMPARE(
        valueOf(QStringLiteral("SELECT AllTotal || '|' || Change || '|' || Tips || '|' || ChangeDue FROM "
                               "Orders WHERE TicketID = ?"),
                {ticket})
            .toString(),
        QStringLiteral("%1|%2|%3|%4")
            .arg(Money::parse(allTotal)->units())
            .arg(Money::parse(change)->units())
            .arg(Money::parse(tips)->units())
            .arg(Money::parse(changeDue)->units()));
}

// Each row damages one stored value after the first checkout pass, and "written" says whether the
// second pass must update the ticket's row.
void TestTicketRules::standingTotalsAreNotWrittenAgain_data() {
    QTest::addColumn<QString>("stored"); // set on the ticket after its first pass; empty for nothing
    QTest::addColumn<bool>("written");
    QTest::newRow("as computed") << "" << false;
    QTest::newRow("total gone") << "AllTotal = NULL" << true;
    QTest::newRow("total a cent off") << "AllTotal = AllTotal + 1" << true;
    // Adding 0.25 turns AllTotal into a real value a quarter unit off. The typeof check below
    // shows it is written back as an integer.
    QTest::newRow("total with part of a cent") << "AllTotal = AllTotal + 0.25" << true;
    QTest::newRow("change a cent off") << "Change = Change - 1" << true;
    QTest::newRow("ticket number gone") << "TicketID1 = NULL" << true;
}

// The checkout pass shown again over a ticket whose totals and change stand as it computes them writes
// nothing (so clicking the checkout tab waits for no write); any of them stored otherwise is written again.
void TestTicketRules::standingTotalsAreNotWrittenAgain() {
    QFETCH(QString, stored);
    QFETCH(bool, written);
    // A $30.00 service taxed 5% by the state: $31.50, against $40.00 tendered with a $2.00 tip.
    const qint64 ticket = addTicket(QStringLiteral("ONEIL1"), QDate(2026, 3, 14));
    // 30 x 1.05 = 31.50. Change is 40 - 31.50 = 8.50, and changeDue is 8.50 - 2 = 6.50.
    insertRow(QStringLiteral(
                  "INSERT INTO OrderDetails2 (TicketID, SalesPrice, WholesalePrice, Quantity, "
                  "Discount, StateSalesTax, CitySalesTax, CountySalesTax) VALUES (?, ?, 0, 1, 0, 5, 0, 0)"),
              {ticket, money("30")});
    insertRow(QStringLiteral("UPDATE Orders SET AmountTendered = ?, Tips = ? WHERE TicketID = ?"),
              {money("40"), money("2"), ticket});
    QVERIFY(RecalcTicketCheckout(ticket).ok());
    // The damage is applied before the trigger exists, so only the second pass's updates are
    // counted.
    if (!stored.isEmpty())
        insertRow(QStringLiteral("UPDATE Orders SET %1 WHERE TicketID = ?").arg(stored), {ticket});
    // The writes of the ticket's row, counted apart from the rows kept totals change as they follow it.
    insertRow(QStringLiteral("CREATE TEMP TABLE ticket_writes (TicketID INTEGER)"), {});
    // The trigger logs every update of an Orders row into ticket_writes. A pass that leaves
    // everything standing logs nothing, and a pass that rewrites logs exactly one row.
    insertRow(
        QStringLiteral("CREATE TEMP TRIGGER ticket_written AFTER UPDATE ON main.Orders BEGIN INSERT INTO "
                       "ticket_writes VALUES (new.TicketID); END"),
        {});
    const Result<TicketCheckout> shown = RecalcTicketCheckout(ticket);
    QVERIFY2(shown.ok(), qPrintable(shown.error()));
    QCOMPARE(
        valueOf(QStringLiteral("SELECT count(*) FROM ticket_writes WHERE TicketID = ?"), {ticket}).toInt(),
        written ? 1 : 0);
    QCOMPARE(shown.value().totals.allTotal, *Money::parse(QStringLiteral("31.50")));
    // typeof(AllTotal) must be integer, so money is kept in whole units, and TicketID1 is restored
    // to the ticket's own id.
    QCOMPARE(valueOf(QStringLiteral("SELECT AllTotal || '|' || typeof(AllTotal) || '|' || Change || '|' || "
                                    "ChangeDue || '|' || TicketID1 FROM Orders WHERE TicketID = ?"),
                     {ticket})
                 .toString(),
             QStringLiteral("%1|integer|%2|%3|%4")
                 .arg(money("31.50"))
                 .arg(money("8.50"))
                 .arg(money("6.50"))
                 .arg(ticket));
}

// The four texts are credit card, check, cash and gift certificate, and the result depends on
// which are filled. Credit card with cash gives 0, check with cash gives 2, and cash with a gift
// certificate gives 1. A gift certificate alone gives 4, and nothing filled gives -1.
void TestTicketRules::paymentOption() {
    QCOMPARE(PaymentOptionFor(QStringLiteral("CreditCard"), {}, QStringLiteral("Cash"), {}), 0);
    QCOMPARE(PaymentOptionFor({}, QStringLiteral("Check"), QStringLiteral("Cash"), {}), 2);
    QCOMPARE(PaymentOptionFor({}, {}, QStringLiteral("Cash"), QStringLiteral("GiftCertificate")), 1);
    QCOMPARE(PaymentOptionFor({}, {}, {}, QStringLiteral("GiftCertificate")), 4);
    QCOMPARE(PaymentOptionFor({}, {}, {}, {}), -1);
}

// expected indexes the ids list built in findByNumber, where -1 means no ticket is found.
void TestTicketRules::findByNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // index into the tickets made below, -1 for none
    // An exact match on 12 wins even though ticket 112, made earlier, also contains "12".
    QTest::newRow("exact number first") << "12" << 1;
    // No ticket is numbered 31, so the ticket whose number contains it, 312, is found.
    QTest::newRow("contains when no exact number") << "31" << 2;
    QTest::newRow("no match") << "999" << -1;
    // The quote is matched as text: nothing is found, and the look-up still succeeds.
    QTest::newRow("quote taken literally") << "1'2" << -1;
}

void TestTicketRules::findByNumber() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    // Tickets 112, 12 and 312, in that order of creation.
    QList<qint64> ids;
    // TicketID and TicketID1 are set to the same number, so the ticket number can be checked
    // against the row id.
    for (qint64 number : {112, 12, 312}) {
        insertRow(
            QStringLiteral("INSERT INTO Orders (TicketID, TicketID1, CustomerID) VALUES (?, ?, 'ONEIL1')"),
            {number, number});
        ids << number;
    }
    const Result<std::optional<qint64>> found = FindTicketByNumber(text);
    QVERIFY2(found.ok(), qPrintable(found.error()));
    if (expected < 0)
        QVERIFY(!found.value().has_value());
    else
        QCOMPARE(found.value().value_or(-1), ids[expected]);
}

// Dates are typed as month/day/year, and two-digit years are accepted. A leading "!" in expected
// marks a refusal and gives the start of its message.
void TestTicketRules::ticketRange_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("closedOnly");
    QTest::addColumn<QString>("expected"); // ShipNames in TicketID order, or the message
    // A and G (dated 3/2 though made last) fall inside the range, and so do C and D on the 14th. F
    // on 2/28 and E on 3/15 fall outside.
    QTest::newRow("range, ends included") << "3/1/2026"
                                          << "3/14/2026" << false << "A B C D G";
    QTest::newRow("one day") << "3/14/2026"
                             << "3/14/2026" << false << "C D";
    // The closed filter matches the memo in any case, so D's "closed" counts. Ticket F is closed
    // but dated February.
    QTest::newRow("closed, any case") << "3/1/26"
                                      << "3/31/26" << true << "B D E";
    // A first date after the last gives an empty list, not a refusal.
    QTest::newRow("first after last") << "3/14/2026"
                                      << "3/1/2026" << false << "";
    // Whitespace counts as empty. Both boxes empty give the example message, while one empty box
    // or letters give an "Error 13" message.
    QTest::newRow("both empty") << ""
                                << " " << false << "!Enter a range of dates:Example  4/5/02 to 5/5/02";
    QTest::newRow("one empty") << "3/1/2026"
                               << "" << false << "!Error 13";
    QTest::newRow("letters") << "soon"
                             << "3/1/2026" << false << "!Error 13";
}

void TestTicketRules::ticketRange() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, closedOnly);
    QFETCH(QString, expected);
    const struct {
        const char* name;
        QDate date;
        const char* memo;
    } tickets[] = {{"A", {2026, 3, 1}, ""},
                   {"B", {2026, 3, 2}, "Closed"},
                   {"C", {2026, 3, 14}, ""},
                   {"D", {2026, 3, 14}, "closed"},
                   {"E", {2026, 3, 15}, "Closed"},
                   {"F", {2026, 2, 28}, "Closed"},
                   // Made last but dated early: the range is in ticket order, not in date order.
                   {"G", {2026, 3, 2}, ""}};
    // No TicketID is given, so tickets are numbered in the order inserted, the order the range
    // returns.
    for (const auto& t : tickets)
        insertRow(
            QStringLiteral(
                "INSERT INTO Orders (CustomerID, ShipName, OrderDate, Memo) VALUES ('ONEIL1', ?, ?, ?)"),
            {QString::fromLatin1(t.name), t.date.toString(Qt::ISODate), QString::fromLatin1(t.memo)});

    const Result<TicketListFilter> filter = TicketListFilter::fromBoxes(first, last, closedOnly);
    if (expected.startsWith(u'!')) {
        QVERIFY(!filter.ok());
        QVERIFY2(filter.error().startsWith(expected.mid(1)), qPrintable(filter.error()));
        return;
    }
    QVERIFY2(filter.ok(), qPrintable(filter.error()));
    // The finder's own read: its sixth column is ShipName.
    QStringList found;
    // The filter's own statement is run as the finder would run it.
    QVERIFY(Read(GetConnection(), filter.value().statement(),
                 [&found](const DataRow& row) { found << row.text(5); }));
    QCOMPARE(found.join(u' '), expected);
}

BRAIDMERE_TEST(TestTicketRules)
#include "TestTicketRules.moc"

void TestTicketRules::editTicketCell_data() {
    // Each row edits one column of a ticket made by HOUSE for ONEIL1 on 2026-03-14, with ShipName
    // holding "ONEIL1". It gives the fault expected, or -1 when the text is stored, and the
    // column's value afterwards.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fault");      // LineEditFault; -1: stored
    QTest::addColumn<QString>("stored"); // the column afterwards; the ticket was made by HOUSE for ONEIL1 on
                                         // 2026-03-14
    const int none = -1;
    const int blank = int(LineEditFault::Blank);
    const int bad = int(LineEditFault::BadValue);
    const int other = int(LineEditFault::Other);
    QTest::newRow("employee") << "EmployeeID1"
                              << "Lane" << none << "Lane";
    QTest::newRow("name as typed") << "ShipName"
                                   << "O'Neil; \"Cuts & Styles\"" << none << "O'Neil; \"Cuts & Styles\"";
    // A date typed as 3/15/2026 is stored as 2026-03-15.
    QTest::newRow("date") << "OrderDate"
                          << "3/15/2026" << none << "2026-03-15";
    // Text of only spaces counts as blank, and the employee stays HOUSE.
    QTest::newRow("blank employee") << "EmployeeID1"
                                    << "  " << blank << "HOUSE";
    QTest::newRow("blank name") << "ShipName"
                                << "" << blank << "ONEIL1";
    QTest::newRow("blank date") << "OrderDate"
                                << "" << blank << "2026-03-14";
    // February 30 does not exist, so it is refused as a bad value rather than rolled into March.
    QTest::newRow("no such day") << "OrderDate"
                                 << "2/30/2026" << bad << "2026-03-14";
    QTest::newRow("not a date") << "OrderDate"
                                << "soon" << bad << "2026-03-14";
    // The customer, the closed mark and the ticket number are refused as Other, and their stored
    // values stay unchanged.
    QTest::newRow("customer") << "CustomerID"
                              << "OTHER1" << other << "ONEIL1";
    QTest::newRow("closed mark") << "Memo"
                                 << "Closed" << other << "";
    QTest::newRow("number") << "TicketID1"
                            << "7" << other << "1";
}

// Requires the new ticket to be number 1, because the ticket-number row expects "1" to remain
// stored.
void TestTicketRules::editTicketCell() {
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(int, fault);
    QFETCH(QString, stored);
    const qint64 ticket = addTicket(QStringLiteral("ONEIL1"), QDate(2026, 3, 14));
    QCOMPARE(ticket, 1);
    const LineEditResult edited = EditTicketCell(ticket, column, text);
    // A successful edit maps to -1 so it can be compared with the fault column.
    QCOMPARE(edited.ok() ? -1 : int(edited.failure().fault), fault);
    QCOMPARE(
        valueOf(QStringLiteral("SELECT ifnull(%1, '') FROM Orders WHERE TicketID = ?").arg(column), {ticket})
            .toString(),
        stored);
    // A ticket that is gone is said, never taken as stored.
    if (fault < 0) {
        // Ticket + 1 was never made, so the same edit must fail with Other instead of reporting
        // success.
        const LineEditResult gone = EditTicketCell(ticket + 1, column, text);
        QVERIFY(!gone.ok());
        QCOMPARE(int(gone.failure().fault), int(LineEditFault::Other));
    }
}
