// What the history reports are given to print: one customer's lines with their amounts, the employee
// histories' customers with their lines and tender marks, the employee list and the saved queries.
#include "core/Dates.h"
#include "core/ValueFormat.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "reports/history/CustomerHistoryReport.h"
#include "reports/history/EmployeeHistoryReport.h"
#include "reports/history/HistoryEmployees.h"
#include "reports/history/HistoryTesting.h"
#include "reports/history/HistoryTickets.h"
#include "reports/history/HistoryViews.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Turns one report value into the text the expected rows use: a missing value or a null string
// prints "-", Money prints in dollars such as $38.52, a date in the form 3/2/2026, and anything
// else through toString.
QString historyCell(const QVariant& value) {
    // Only a null QString counts as missing, so an empty but non-null string prints as an empty
    // cell, and the expected rows can tell the two apart.
    if (!value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isNull()))
        return QStringLiteral("-");
    // Money is matched by its full meta type and checked before the toString fallback, so amounts
    // print as dollars.
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toDollars();
    if (value.typeId() == QMetaType::QDate)
        return dates::toUs(value.toDate());
    return value.toString();
}

// Each row's named columns joined by "|".
QStringList historyRows(const ReportData& data, const QStringList& columns) {
    QStringList rows;
    // Rows are read in the report's own order, so comparing the lists checks the order as well as
    // the contents.
    for (qsizetype r = 0; r < data.rowCount(); ++r) {
        QStringList cells;
        for (const QString& c : columns)
            cells << historyCell(data.value(r, c));
        // Each row becomes a single string, so a failing QCOMPARE shows the whole row that
        // differs.
        rows << cells.join(u'|');
    }
    return rows;
}

// Columns of an employee history's line rows, in the order the expected strings list them: ticket,
// date, employee, product, sales, back bar, then the five tender marks.
const QStringList kLineColumns = {"Ticket",
                                  "Date",
                                  "EmployeeID",
                                  "Product",
                                  "TotSales",
                                  "TotBackBar",
                                  "Cash",
                                  "Check",
                                  "Credit",
                                  "Debit",
                                  "PaymentGiftCertificate"};

} // namespace

// Each test starts from a fresh database loaded with the history salon, so a test's own UPDATE or
// INSERT does not reach the next test.
class TestHistoryData : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void customerLines_data();
    void customerLines();
    void customerCard();
    void employeeHistories_data();
    void employeeHistories();
    void ticketsCountByTheirOwnDate_data();
    void ticketsCountByTheirOwnDate();
    void customersAreJoinedAsPrinted();
    void employeeNameWithAnApostrophe();
    void employeeTicketsLookUpTheirOwnLines();
    void customersInNameOrder();
    void employeeList();
    void savedQueriesAreFound();

private:
    // The database has to be started before the salon is loaded into it. loadHistorySalon returns
    // an empty string on success and error text otherwise, and either failure stops the test with
    // its message.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        const QString loaded = loadHistorySalon();
        QVERIFY2(loaded.isEmpty(), qPrintable(loaded));
    }
};

// One customer's March lines under each choice of totals. A ticket without lines still gives a
// row, with its ticket and date alone.
void TestHistoryData::customerLines_data() {
    QTest::addColumn<HistoryTotals>("totals");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QStringList>("rows");
    // TicketID|OrderDate|ProductName|SalesPrice|WholesalePrice|Od_Qun|EmployeeID|TotPrice2|Totprice
    QTest::newRow("with taxes") << HistoryTotals::DiscountAndTaxes << "ANN"
                                << QStringList{"1|3/2/2026|Gel|$20.00|$2.00|2|Lee|$3.86|$38.52",
                                               "1|3/2/2026|Trim|$30.00|-|1|Lee|$0.00|$32.10",
                                               "1|3/2/2026|Color|$50.00|-|1|Kim|$0.00|$53.50",
                                               "2|3/5/2026|Spray|$8.00|-|3|Lee|$0.00|$24.00",
                                               "2|3/5/2026|Cut|$25.00|-|1|Lee|$0.00|$20.00",
                                               "5|3/12/2026|-|-|-|-|-|-|-",
                                               "6|3/15/2026|Color|$50.00|-|1|Kim|$0.00|$53.50"};
    // Plain totals are price times quantity with no discount or taxes: Gel 20.00 x 2 = 40.00 and
    // its back bar 2.00 x 2 = 4.00. The customer given as "ann" finds ANN's lines, so the ID's
    // letter case does not matter.
    QTest::newRow("without") << HistoryTotals::Plain << "ann"
                             << QStringList{"1|3/2/2026|Gel|$20.00|$2.00|2|Lee|$4.00|$40.00",
                                            "1|3/2/2026|Trim|$30.00|-|1|Lee|$0.00|$30.00",
                                            "1|3/2/2026|Color|$50.00|-|1|Kim|$0.00|$50.00",
                                            "2|3/5/2026|Spray|$8.00|-|3|Lee|$0.00|$24.00",
                                            "2|3/5/2026|Cut|$25.00|-|1|Lee|$0.00|$25.00",
                                            "5|3/12/2026|-|-|-|-|-|-|-",
                                            "6|3/15/2026|Color|$50.00|-|1|Kim|$0.00|$50.00"};
    // An unknown customer and a customer without tickets both give an ok result with no rows, not
    // an error.
    QTest::newRow("not a customer") << HistoryTotals::DiscountAndTaxes << "ZED" << QStringList{};
    QTest::newRow("no tickets") << HistoryTotals::DiscountAndTaxes << "CAT" << QStringList{};
}

// The columns carry the report's field names. Going by the Gel line, TotPrice2 holds the line's
// back bar ($3.86 with taxes) and Totprice its sales ($38.52).
void TestHistoryData::customerLines() {
    QFETCH(HistoryTotals, totals);
    QFETCH(QString, customer);
    QFETCH(QStringList, rows);
    const Result<ReportData> data =
        CustomerHistoryReport::data(totals, customer, QDate(2026, 3, 1), QDate(2026, 3, 31));
    QVERIFY2(data.ok(), qPrintable(data.error()));
    QCOMPARE(historyRows(data.value(), {"TicketID", "OrderDate", "ProductName", "SalesPrice",
                                        "WholesalePrice", "Od_Qun", "EmployeeID", "TotPrice2", "Totprice"}),
             rows);
}

// The address line joins street, city, state and zip with bare commas and keeps blank parts. BOB,
// with only a street, gives "9 Oak Ave,,,"; CAT, with none, gives ",,,".
void TestHistoryData::customerCard() {
    const auto ann = CustomerHistoryReport::customer(QStringLiteral("ann"));
    QVERIFY2(ann.ok(), qPrintable(ann.error()));
    QVERIFY(ann.value().has_value());
    QCOMPARE(CustomerHistoryReport::addressLine(*ann.value()),
             QStringLiteral("1 Elm St,Springfield,IL,62701"));
    const auto bob = CustomerHistoryReport::customer(QStringLiteral("BOB"));
    QCOMPARE(CustomerHistoryReport::addressLine(*bob.value()), QStringLiteral("9 Oak Ave,,,"));
    const auto cat = CustomerHistoryReport::customer(QStringLiteral("CAT"));
    QCOMPARE(CustomerHistoryReport::addressLine(*cat.value()), QStringLiteral(",,,"));
    // A customer who is not found is an ok result holding an empty optional, not an error.
    const auto none = CustomerHistoryReport::customer(QStringLiteral("ZED"));
    QVERIFY(none.ok());
    QVERIFY(!none.value().has_value());
}

// The variant number indexes the array in employeeHistories: 0 with taxes, 1 plain, 2 discount
// only, 3 daily.
void TestHistoryData::employeeHistories_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("employee"); // empty: none chosen
    QTest::addColumn<QStringList>("customers");
    QTest::addColumn<QStringList>("lines"); // each customer's, "CustID: " before its rows
    const QString X = QStringLiteral("X");
    // Discount and taxes, the marks copied on every line.
    QTest::newRow("with taxes") << 0 << "Lee" << QStringList{"ANN", "BOB"}
                                << QStringList{"ANN: 1|3/2/2026|Lee|Gel|$38.52|$3.86|Cash|-|-|-|-",
                                               "ANN: 1|3/2/2026|Lee|Trim|$32.10|$0.00|Cash|-|-|-|-",
                                               "ANN: 2|3/5/2026|Lee|Spray|$24.00|$0.00|Cash|Check|-|-|-",
                                               "ANN: 2|3/5/2026|Lee|Cut|$20.00|$0.00|Cash|Check|-|-|-",
                                               "BOB: 3|3/10/2026|Lee|Shave|$16.24|$0.00|-|-|CreditCard|-|-"};
    // Price times quantity, each tender marked once per ticket.
    QTest::newRow("plain") << 1 << "Lee" << QStringList{"ANN", "BOB"}
                           << QStringList{"ANN: 1|3/2/2026|Lee|Gel|$40.00|$4.00|X|-|-|-|-",
                                          "ANN: 1|3/2/2026|Lee|Trim|$30.00|$0.00|-|-|-|-|-",
                                          "ANN: 2|3/5/2026|Lee|Spray|$24.00|$0.00|X|X|-|-|-",
                                          "ANN: 2|3/5/2026|Lee|Cut|$25.00|$0.00|-|-|-|-|-",
                                          "BOB: 3|3/10/2026|Lee|Shave|$15.00|$0.00|-|-|X|-|-"};
    // The employee given as "lee" matches Lee's lines, which still print "Lee". Discount only: Gel
    // 20.00 x 2 less 10 per cent = 36.00, and its back bar 3.60.
    QTest::newRow("discount only") << 2 << "lee" << QStringList{"ANN", "BOB"}
                                   << QStringList{"ANN: 1|3/2/2026|Lee|Gel|$36.00|$3.60|X|-|-|-|-",
                                                  "ANN: 1|3/2/2026|Lee|Trim|$30.00|$0.00|-|-|-|-|-",
                                                  "ANN: 2|3/5/2026|Lee|Spray|$24.00|$0.00|X|X|-|-|-",
                                                  "ANN: 2|3/5/2026|Lee|Cut|$20.00|$0.00|-|-|-|-|-",
                                                  "BOB: 3|3/10/2026|Lee|Shave|$15.00|$0.00|-|-|X|-|-"};
    // A daily history for one employee keeps only that employee's lines, here Kim's Color lines on
    // tickets 1 and 6.
    QTest::newRow("daily, one employee") << 3 << "Kim" << QStringList{"ANN"}
                                         << QStringList{"ANN: 1|3/2/2026|Kim|Color|$50.00|$0.00|X|-|-|-|-",
                                                        "ANN: 6|3/15/2026|Kim|Color|$50.00|$0.00|X|-|-|-|-"};
    // Every employee's lines, and the ticket without lines as a row of its own with its date alone: no
    // number and no mark.
    QTest::newRow("daily, every employee")
        << 3 << "" << QStringList{"ANN", "BOB"}
        << QStringList{"ANN: 1|3/2/2026|Lee|Gel|$36.00|$3.60|X|-|-|-|-",
                       "ANN: 1|3/2/2026|Lee|Trim|$30.00|$0.00|-|-|-|-|-",
                       "ANN: 1|3/2/2026|Kim|Color|$50.00|$0.00|-|-|-|-|-",
                       "ANN: 2|3/5/2026|Lee|Spray|$24.00|$0.00|X|X|-|-|-",
                       "ANN: 2|3/5/2026|Lee|Cut|$20.00|$0.00|-|-|-|-|-",
                       "ANN: -|3/12/2026|-|-|-|-|-|-|-|-|-",
                       "ANN: 6|3/15/2026|Kim|Color|$50.00|$0.00|X|-|-|-|-",
                       "BOB: 3|3/10/2026|Lee|Shave|$15.00|$0.00|-|-|X|-|-"};
    // An employee with no lines in the range gives an ok result with no customers.
    QTest::newRow("nobody") << 1 << "Pat" << QStringList{} << QStringList{};
}

// The report is two-level: each top row is a customer, with its CustID, and children(c) holds that
// customer's lines. Each line is printed with its customer's ID in front, so one list checks both
// levels.
void TestHistoryData::employeeHistories() {
    QFETCH(int, variant);
    QFETCH(QString, employee);
    QFETCH(QStringList, customers);
    QFETCH(QStringList, lines);
    // The order of this array must match the variant numbers in the data rows.
    const EmployeeHistoryVariant* variants[] = {
        &EmployeeHistoryVariant::withTaxes(), &EmployeeHistoryVariant::plain(),
        &EmployeeHistoryVariant::discounted(), &EmployeeHistoryVariant::daily()};
    // An empty employee name becomes nullopt, which asks for every employee's lines.
    const Result<ReportData> data = EmployeeHistoryReport::BuildEmployeeHistory(
        *variants[variant], employee.isEmpty() ? std::nullopt : std::optional(employee), QDate(2026, 3, 1),
        QDate(2026, 3, 31));
    QVERIFY2(data.ok(), qPrintable(data.error()));
    QCOMPARE(historyRows(data.value(), {"CustID"}), customers);
    QStringList printed;
    for (qsizetype c = 0; c < data.value().rowCount(); ++c) {
        for (const QString& row : historyRows(data.value().children(c), kLineColumns))
            printed << data.value().value(c, u"CustID").toString() + QStringLiteral(": ") + row;
    }
    QCOMPARE(printed, lines);
}

// Runs each date range twice, once without and once with an old ticket widening the file's
// history, so both ways of reading an employee's tickets are checked.
void TestHistoryData::ticketsCountByTheirOwnDate_data() {
    QTest::addColumn<bool>("tenYears"); // a ticket ten years before: the month is a short range of history
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("customers");
    QTest::addColumn<QStringList>("bob"); // BOB's lines
    // Ticket 3 of 3/10/2026 whose one line, Lee's, carries 4/5/2026: in March's history by the ticket's
    // date, with that date, and not in April's; whether the employee's tickets are read by their numbers or
    // each by its own lines.
    for (const bool tenYears : {false, true}) {
        // Suffix that keeps the row names distinct between the two passes of the loop.
        const char* const history = tenYears ? ", of ten years" : ", of one month";
        // March still holds ticket 3 and prints the ticket's date, 3/10/2026, not its line's
        // 4/5/2026.
        QTest::addRow("the ticket's month%s", history)
            << tenYears << QDate(2026, 3, 1) << QDate(2026, 3, 31) << QStringList{"ANN", "BOB"}
            << QStringList{"3|3/10/2026|Lee|Shave|$15.00|$0.00|-|-|X|-|-"};
        // April holds nothing, even though ticket 3's line is dated in April.
        QTest::addRow("the line's month%s", history)
            << tenYears << QDate(2026, 4, 1) << QDate(2026, 4, 30) << QStringList{} << QStringList{};
    }
}

void TestHistoryData::ticketsCountByTheirOwnDate() {
    QFETCH(bool, tenYears);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, customers);
    QFETCH(QStringList, bob);
    // Gives ticket 3's one service line a date in April, a month after its ticket.
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE OrderDetails2 SET TicketDate = '2026-04-05' WHERE TicketID = 3"));
    // Ticket 90, dated ten years earlier, makes March a short part of the history, which switches
    // the report to reading each ticket by its own lines.
    if (tenYears)
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Orders (TicketID, OrderDate) VALUES (90, '2016-03-01')"));
    const Result<ReportData> data = EmployeeHistoryReport::BuildEmployeeHistory(
        EmployeeHistoryVariant::plain(), QStringLiteral("Lee"), from, to);
    QVERIFY2(data.ok(), qPrintable(data.error()));
    QCOMPARE(historyRows(data.value(), {"CustID"}), customers);
    // When BOB is not listed, as in April, indexOf gives -1 and the expected empty list stands in
    // for his lines.
    const qsizetype at = customers.indexOf(QStringLiteral("BOB"));
    QCOMPARE(at < 0 ? QStringList() : historyRows(data.value().children(at), kLineColumns), bob);
}

// Name and address parts are joined with spaces and ", " and blanks are kept. BOB's empty first
// part leaves a leading space in " Bob O'Neil" and four empty fields after his street, and his
// null fields print "-".
void TestHistoryData::customersAreJoinedAsPrinted() {
    const Result<ReportData> data = EmployeeHistoryReport::BuildEmployeeHistory(
        EmployeeHistoryVariant::plain(), QStringLiteral("Lee"), QDate(2026, 3, 1), QDate(2026, 3, 31));
    QVERIFY2(data.ok(), qPrintable(data.error()));
    QCOMPARE(historyRows(data.value(),
                         {"CustID", "CustomerName", "Address", "Phone", "BirthMonth", "CreditCard", "EMail"}),
             (QStringList{"ANN|Ms. Ann Adams|1 Elm St, Springfield, IL, 62701, USA|555-0101|March|4242|"
                          "ann@example.com",
                          "BOB| Bob O'Neil|9 Oak Ave, , , , |-|-|-|-"}));
}

// The doubled quote in the SQL stores the name D'Arcy on ticket 3's service line. Asking for
// D'Arcy must find that line and print the name unchanged, and only BOB, the ticket's customer, is
// listed.
void TestHistoryData::employeeNameWithAnApostrophe() {
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE OrderDetails2 SET EmployeeID = 'D''Arcy' WHERE TicketID = 3"));
    const Result<ReportData> data = EmployeeHistoryReport::BuildEmployeeHistory(
        EmployeeHistoryVariant::discounted(), QStringLiteral("D'Arcy"), QDate(2026, 3, 1),
        QDate(2026, 3, 31));
    QVERIFY2(data.ok(), qPrintable(data.error()));
    QCOMPARE(historyRows(data.value(), {"CustID"}), QStringList{"BOB"});
    QCOMPARE(historyRows(data.value().children(0), kLineColumns),
             QStringList{"3|3/10/2026|D'Arcy|Shave|$15.00|$0.00|-|-|X|-|-"});
}

// The histories list customers by last name, first name and ID as the database orders them: letter case
// ignored for A to Z only, an empty name first, a letter past Z after every plain one; and each
// customer's tickets by date and number.
// An employee's history over a few months tests each ticket of the range by its own lines; over a longer
// range it reads the numbers of the tickets the employee's lines name once. Never the index of every line
// the employee sold read again for each ticket (a month of a busy salon took minutes), and both reads give
// the same history.
void TestHistoryData::employeeTicketsLookUpTheirOwnLines() {
    // Collects the query plans of the tickets, products and services reads for Lee in March, one
    // plan per line, so the checks below can search the text.
    const auto planOf = [] {
        const HistoryReads reads =
            EmployeeHistoryTickets(QStringLiteral("Lee"), QDate(2026, 3, 1), QDate(2026, 3, 31));
        QString plans;
        for (const Statement* read : {&reads.tickets, &reads.products, &reads.services})
            plans += queryPlan(GetConnection(), read->sql, read->values) + u'\n';
        return plans;
    };
    // On failure this returns the error text as the only row, so a comparison shows why the
    // history failed.
    const auto history = [] {
        const Result<ReportData> data = EmployeeHistoryReport::BuildEmployeeHistory(
            EmployeeHistoryVariant::withTaxes(), QStringLiteral("lee"), QDate(2026, 3, 1),
            QDate(2026, 3, 31));
        QStringList rows;
        for (qsizetype c = 0; data && c < data.value().rowCount(); ++c)
            rows << historyRows(data.value().children(c), kLineColumns);
        return data ? rows : QStringList{data.error()};
    };
    // March is the whole of the file's history: the employee's tickets by number.
    const QString wide = planOf();
    // Across the three plans, Orders (o) is looked up by rowid three times and no correlated
    // subquery appears.
    QVERIFY2(wide.count(QStringLiteral("SEARCH o USING INTEGER PRIMARY KEY (rowid=?)")) == 3 &&
                 !wide.contains(QStringLiteral("CORRELATED")),
             qPrintable(wide));
    const QStringList whole = history();
    // Lee has five lines in March: ticket 1's Gel and Trim, ticket 2's Spray and Cut, and ticket
    // 3's Shave.
    QCOMPARE(whole.size(), 5);

    // With a ticket ten years before, March is a short range: each ticket by its own lines.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Orders (TicketID, OrderDate) VALUES (90, '2016-03-01')"));
    const QString narrow = planOf();
    // Each of the two line tables is searched three times through its TicketID index, once per
    // ticket.
    QVERIFY2(
        narrow.count(QStringLiteral("SEARCH d USING INDEX idx_OrderDetails_TicketID (TicketID=?)")) == 3 &&
            narrow.count(QStringLiteral("SEARCH d USING INDEX idx_OrderDetails2_TicketID (TicketID=?)")) == 3,
        qPrintable(narrow));
    // The per-ticket read must give the same rows as the read by ticket numbers.
    QCOMPARE(history(), whole);
}

// Going by the expected order, CompanyName is the last name and ContactName the first. DEE's null
// last name sorts first. ANN, GUS and EVE all have Adams in some letter case, and among them ANN
// and GUS tie on ann, so ID puts ANN first. Zorn comes next, and Ávila, starting past Z, comes
// last.
void TestHistoryData::customersInNameOrder() {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Customers (CustomerID, ContactName, CompanyName) VALUES "
                          "('DEE', 'Dee', NULL), ('EVE', 'Eve', 'adams'), ('GUS', 'ann', 'ADAMS'), "
                          "('FAY', 'Fay', '\u00C1vila'), ('HAL', 'Hal', 'Zorn')"));
    // ANN's ticket 27 falls on April 1 and 26 on April 2, so ordering by date puts 27 first. EVE's
    // 23 and 25 share a date and go by number.
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO Orders (TicketID, CustomerID, OrderDate) VALUES (20, 'HAL', '2026-04-01'), "
               "(21, 'FAY', '2026-04-01'), (22, 'GUS', '2026-04-01'), (23, 'EVE', '2026-04-01'), "
               "(24, 'DEE', '2026-04-01'), (25, 'EVE', '2026-04-01'), (26, 'ANN', '2026-04-02'), "
               "(27, 'ANN', '2026-04-01')"));
    // A line each, so that each ticket's row shows its number (a ticket without lines shows its date alone).
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO OrderDetails (TicketID, ProductName, EmployeeID) SELECT TicketID, "
                          "'Gel', 'Lee' FROM Orders WHERE TicketID BETWEEN 20 AND 27"));
    // A daily history for every employee over April 1 to 2.
    const Result<ReportData> data = EmployeeHistoryReport::BuildEmployeeHistory(
        EmployeeHistoryVariant::daily(), std::nullopt, QDate(2026, 4, 1), QDate(2026, 4, 2));
    QVERIFY2(data.ok(), qPrintable(data.error()));
    QCOMPARE(historyRows(data.value(), {"CustID"}), (QStringList{"DEE", "ANN", "GUS", "EVE", "HAL", "FAY"}));
    QStringList tickets;
    for (qsizetype c = 0; c < data.value().rowCount(); ++c)
        tickets << historyRows(data.value().children(c), {"Ticket"});
    QCOMPARE(tickets, (QStringList{"24", "27", "26", "22", "23", "25", "20", "21"}));
}

// The employee names come from both product and service lines: Ada appears only through a service
// line. A NULL name, an empty name and LEE add no entry, which leaves three names in order. Only
// the third name's letters are compared without case, so either spelling of Lee passes.
void TestHistoryData::employeeList() {
    // A line without an employee, a blank one and a name in other letter case add nothing.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO OrderDetails (TicketID, ProductName, EmployeeID) VALUES "
                          "(2, 'Comb', NULL), (2, 'Brush', ''), (3, 'Wax', 'LEE')"));
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO OrderDetails2 (TicketID, ServiceName, EmployeeID) VALUES "
                          "(4, 'Wash', 'Ada')"));
    const Result<QStringList> names = HistoryEmployees();
    QVERIFY2(names.ok(), qPrintable(names.error()));
    QCOMPARE(names.value().size(), 3);
    QCOMPARE(names.value()[0], QStringLiteral("Ada"));
    QCOMPARE(names.value()[1], QStringLiteral("Kim"));
    QCOMPARE(names.value()[2].toLower(), QStringLiteral("lee"));
}

// After the EmployeeHistory view is dropped, the employee history check fails with an error that
// names the view. EnsureSavedQueries still succeeds afterwards, so it does not fail when that view
// is absent.
void TestHistoryData::savedQueriesAreFound() {
    QVERIFY(EnsureSavedQueries().ok());
    QVERIFY(EnsureEmployeeHistoryQuery().ok());
    RUN_OK(GetConnection(), QStringLiteral("DROP VIEW EmployeeHistory"));
    const Result<void> missing = EnsureEmployeeHistoryQuery();
    QVERIFY(!missing.ok());
    QVERIFY(missing.error().contains(QStringLiteral("EmployeeHistory")));
    QVERIFY(EnsureSavedQueries().ok());
}

BRAIDMERE_TEST(TestHistoryData)

#include "TestHistoryData.moc"
