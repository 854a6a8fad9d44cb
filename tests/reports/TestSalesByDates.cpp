// The sales-by-dates screen and its three reports, read back from PDF: each ticket's product, back-bar and
// service totals with their shares of the ticket's taxes, by line date or by ticket, and the grand totals.
#include "checkout/PostTicket.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "reports/screens/ReportsScreens.h"
#include "reports/screens/SalesByDatesScreen.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"
#include "tickets/RecalcTicketTotals.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Amounts as typed into the database: dollars and cents written as cents.
qint64 stored(qint64 cents) {
    // Each stored unit is a hundredth of a cent, so 20.00, passed as 2000 cents, goes in as
    // 200000; this is why the ledger rows checked below read 140000 for 14.00.
    return cents * 100;
}

// One row for OrderDetails (product lines) or OrderDetails2 (service lines), with fields in the
// same order addLine binds them. Prices are in cents and pass through stored(); discount and the
// three tax rates are percentages, so 10 means 10 per cent.
struct SalesLine {
    qint64 ticket;
    const char* date;
    qint64 priceCents;
    // The line's back bar in cents, before tax. The reports show it with tax added at the line's
    // rates, so 5.00 at 5 + 1 per cent prints as 5.30.
    qint64 backBarCents;
    int quantity;
    double discount;
    double state;
    double city;
    double county;
};

// Expected for every empty or unparsable date box, on each of the three range buttons, under the
// caption used in datesAreChecked_data.
const QString kValidDate = QStringLiteral("Date ranges must be a Valid Date format (i.e. 'mm/dd/yy').");
// Expected only when both dates parse and the start falls after the end, shown under the title
// "Report Date Range".
const QString kReversed = QStringLiteral("Start date for range must be less then or equal to the End date.");

} // namespace

// Drives the real screen through its widgets, found by object name, and compares the printed
// report, read back as text lines, against lines rebuilt from the fixture's figures.
class TestSalesByDates : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void productsByRange();
    void productsOfOneDay_data();
    void productsOfOneDay();
    void servicesByRange();
    void ticketsWithTheirStoredTotals();
    void backBarAgreesWithTheTicketAndItsLedgerRows();
    void dayWithNothingSold_data();
    void dayWithNothingSold();
    void rangeWithNothingSold_data();
    void rangeWithNothingSold();
    void failedQueryIsSaid();
    void datesAreChecked_data();
    void datesAreChecked();
    void sweptBoxesAreRefused_data();
    void sweptBoxesAreRefused();
    void clearEmptiesTheBoxes();

private:
    // Builds the fixture that every expected report is worked out from: six Orders rows with
    // stored totals and eight detail lines. Tickets 7 and 8 are added only by the cases that need
    // them.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        // A database that fails to start stops setUp here, before any rows are inserted.
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Registering the screens lets open() look up SalesByDatesScreen::kName.
        registerReportsScreens(ScreenRegistry::instance());
        // Ticket 1: the worked line (20.00 x 2 less 10 per cent, taxes 5 and 1 per cent), a product with a
        // back bar of 5.00 at the same rates, and an untaxed service of 30.00.
        // Ticket 2: two product lines of 0.10 at 5 per cent on two days; the ticket's tax is one cent, which
        // the earlier line carries.
        // Ticket 3: one service of 50.00 at 6 per cent. Ticket 4: no lines at all. Ticket 5: a product
        // returned, -20.00 at 5 per cent. Ticket 6: before the range.
        addTicket(1, "2026-03-10", 4876, 530, 3000);
        // Stored retail 21 is the two 0.10 lines plus the one cent of tax the ticket carries,
        // 0.21.
        addTicket(2, "2026-03-11", 21, 0, 0);
        // Stored service 5300 is the 50.00 service plus 6 per cent, 3.00.
        addTicket(3, "2026-03-12", 0, 0, 5300);
        // No detail lines, so only reports that read stored Orders totals can show this ticket,
        // and then as $7.00.
        addTicket(4, "2026-03-12", 700, 0, 0);
        // A return: -20.00 plus -1.00 of tax gives the stored -21.00, which the reports print as
        // -$21.00.
        addTicket(5, "2026-03-13", -2100, 0, 0);
        // Dated 3/1, outside the 3/10 to 3/13 ranges. The services range from 3/1 includes the
        // day, but this ticket has no service line.
        addTicket(6, "2026-03-01", 9900, 0, 0);
        // 20.00 x 2 = 40.00, less 10 per cent = 36.00; tax at 5 + 1 = 6 per cent is 2.16, so
        // 38.16.
        addLine(u"OrderDetails", {1, "2026-03-10", 2000, 0, 2, 10, 5, 1, 0});
        // 10.00 taxed 0.60 gives 10.60, and 38.16 + 10.60 = 48.76, ticket 1's stored retail. The
        // back bar 5.00 at 6 per cent gives 5.30, its stored wholesale.
        addLine(u"OrderDetails", {1, "2026-03-10", 1000, 500, 1, 0, 5, 1, 0});
        // OrderDetails2 holds service lines. At zero rates the 30.00 service prints with $0.00 of
        // service tax.
        addLine(u"OrderDetails2", {1, "2026-03-10", 3000, 0, 1, 0, 0, 0, 0});
        // 0.10 at 5 per cent is half a cent per line. The report gives the ticket's single cent to
        // this earlier-dated line and 0.00 to the next.
        addLine(u"OrderDetails", {2, "2026-03-11", 10, 0, 1, 0, 5, 0, 0});
        addLine(u"OrderDetails", {2, "2026-03-12", 10, 0, 1, 0, 5, 0, 0});
        addLine(u"OrderDetails2", {3, "2026-03-12", 5000, 0, 1, 0, 6, 0, 0});
        // The negative price carries a negative tax, -1.00, and the reports keep that sign instead
        // of treating it as zero.
        addLine(u"OrderDetails", {5, "2026-03-13", -2000, 0, 1, 0, 5, 0, 0});
        addLine(u"OrderDetails", {6, "2026-03-01", 9900, 0, 1, 0, 0, 0, 0});
    }

    // Inserts an Orders row with the ISO date as text and each total scaled by stored(). The
    // screen later shows dates as m/d/yyyy.
    void addTicket(qint64 id, const char* date, qint64 retail, qint64 wholesale, qint64 service) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Orders (TicketID, OrderDate, RetailTotal, WholesaleTotal, ServiceTotal) "
                   "VALUES (?, ?, ?, ?, ?)"),
               {id, QString::fromLatin1(date), stored(retail), stored(wholesale), stored(service)});
    }
    // Identifiers cannot be bound as parameters, so the table name goes in through %1. It comes
    // only from literals in this file. The nine values are bound in SalesLine's field order.
    void addLine(QStringView table, const SalesLine& l) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO %1 (TicketID, TicketDate, SalesPrice, WholesalePrice, Quantity, "
                   "Discount, StateSalesTax, CitySalesTax, CountySalesTax) VALUES (?, ?, ?, ?, ?, ?, ?, "
                   "?, ?)")
                   .arg(table),
               {l.ticket, QString::fromLatin1(l.date), stored(l.priceCents), stored(l.backBarCents),
                l.quantity, l.discount, l.state, l.city, l.county});
    }

    SalesByDatesScreen* open() {
        // qobject_cast yields null if the registry shows a widget of another type, so later
        // findChild calls would dereference null.
        return qobject_cast<SalesByDatesScreen*>(ScreenRegistry::instance().show(SalesByDatesScreen::kName));
    }
    // The range's two boxes, by their given names.
    static QLineEdit* fromBox(SalesByDatesScreen* screen) {
        // Object names are matched exactly, including the parentheses.
        return screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(48)"));
    }
    static QLineEdit* toBox(SalesByDatesScreen* screen) {
        return screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(49)"));
    }
    // Types the range, presses the button and reads the printed report back.
    QStringList byRange(const char* button, const QString& from, const QString& to, const QString& title) {
        SalesByDatesScreen* screen = open();
        fromBox(screen)->setText(from);
        toBox(screen)->setText(to);
        // The reader is created before the click because the report is printed during the click
        // and printed() is checked right after it.
        const PrintedReport printed(prompts(), homeFile(QStringLiteral("sales.pdf")), title);
        screen->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        // QVERIFY2 expands to a bare return on failure, which cannot appear in a function
        // returning QStringList. The void lambda holds it: a failure is recorded and byRange still
        // returns whatever lines were read.
        [&] { QVERIFY2(printed.printed(), qPrintable(printed.error())); }();
        return printed.lines();
    }
    QStringList byDay(const char* calendar, QDate day, const QString& title) {
        SalesByDatesScreen* screen = open();
        const PrintedReport printed(prompts(), homeFile(QStringLiteral("sales.pdf")), title);
        // Emitting the calendar's clicked signal stands in for picking the day, with no range
        // boxes involved. The header then has no range line.
        Q_EMIT screen->findChild<QCalendarWidget*>(QString::fromLatin1(calendar))->clicked(day);
        [&] { QVERIFY2(printed.printed(), qPrintable(printed.error())); }();
        return printed.lines();
    }
    // Requires exactly one queued message with this text. The most recent prompt must carry the
    // title and the information icon.
    void expectMessage(const QString& text, const QString& title) {
        QCOMPARE(prompts().takeMessages(), QStringList{text});
        QCOMPARE(prompts().shown().last().title, title);
        QCOMPARE(prompts().shown().last().icon, PromptIcon::Information);
    }
};

namespace {

// Window titles passed to PrintedReport for each of the three reports.
const QString kProductsTitle = QStringLiteral("Braidmere -Products");
const QString kServicesTitle = QStringLiteral("Braidmere -Services");
const QString kAllTitle = QStringLiteral("Braidmere - Products and Services");

// The range line follows the page lines only for range reports. byDay passes an empty range, which
// omits it.
QStringList pageHeader(const QString& range) {
    QStringList lines{QStringLiteral("Pg# 1 Saturday, March 14, 2026"), QStringLiteral("Total Pgs 1")};
    if (!range.isEmpty())
        lines << range;
    return lines;
}

QStringList productsHeader(const QString& range) {
    return QStringList{QStringLiteral("Products Sold by Salon"),
                       QStringLiteral("Product and Backbar totals shown include sales tax")} +
           pageHeader(range);
}

// In the read-back text, the "Date:" label leads the second line and the date itself leads the
// third.
QStringList productBlock(const QString& ticket, const QString& date, const char* total, const char* backBar,
                         const char* tax, const char* backBarTax) {
    return {QStringLiteral("TicketID: %1 Product Total This Ticket: %2").arg(ticket, QLatin1String(total)),
            QStringLiteral("Date: Backbar Total This Ticket: %1").arg(QLatin1String(backBar)),
            QStringLiteral("%1 Product Tax This Ticket %2").arg(date, QLatin1String(tax)),
            QStringLiteral("BackBar Tax This Ticket %1").arg(QLatin1String(backBarTax))};
}

// Ticket 1's products: the worked line contributes 36.00 + 2.16 = 38.16, the second line 10.00 with 0.60
// of tax, and its back bar 5.00 with 0.25 + 0.05 of tax.
const QStringList kTicket1Products = productBlock("1", "3/10/2026", "$48.76", "$5.30", "$2.76", "$0.30");

} // namespace

void TestSalesByDates::productsByRange() {
    const QStringList printed =
        byRange("cmdProductByRange", QStringLiteral("3/10/2026"), QStringLiteral("3/13/26"), kProductsTitle);
    QStringList expected = productsHeader(QStringLiteral("Product Transactions Dates 3/10/2026 to 3/13/26"));
    // Tickets 3 and 4 have no product lines and ticket 6 is out of range, so none of them appears.
    // Totals: 48.76 + 0.11 + 0.10 - 21.00 = 27.97; tax: 2.76 + 0.01 + 0.00 - 1.00 = 1.77.
    expected << kTicket1Products
             // Ticket 2's lines of two days: two rows, the ticket's one cent of tax on the earlier line.
             << productBlock("2", "3/11/2026", "$0.11", "$0.00", "$0.01", "$0.00")
             << productBlock("2", "3/12/2026", "$0.10", "$0.00", "$0.00", "$0.00")
             << productBlock("5", "3/13/2026", "-$21.00", "$0.00", "-$1.00", "$0.00")
             << QStringLiteral("Total Of All Products Sold $27.97")
             << QStringLiteral("BackBar Totals by Dates $5.30") << QStringLiteral("Product Tax Totals $1.77")
             << QStringLiteral("BackBar Tax Totals $0.30");
    QCOMPARE(printed, expected);
}

// Both rows expect ticket 1 alone. The only difference is the range line in the header.
void TestSalesByDates::productsOfOneDay_data() {
    QTest::addColumn<bool>("asRange");
    QTest::newRow("calendar day") << false;
    // Equal start and end dates give the day's rows.
    QTest::newRow("range of one day") << true;
}

void TestSalesByDates::productsOfOneDay() {
    QFETCH(bool, asRange);
    const QStringList printed = asRange ? byRange("cmdProductByRange", QStringLiteral("3/10/2026"),
                                                  QStringLiteral("3/10/2026"), kProductsTitle)
                                        : byDay("MonthView1", QDate(2026, 3, 10), kProductsTitle);
    QStringList expected = productsHeader(
        asRange ? QStringLiteral("Product Transactions Dates 3/10/2026 to 3/10/2026") : QString());
    expected << kTicket1Products << QStringLiteral("Total Of All Products Sold $48.76")
             << QStringLiteral("BackBar Totals by Dates $5.30") << QStringLiteral("Product Tax Totals $2.76")
             << QStringLiteral("BackBar Tax Totals $0.30");
    QCOMPARE(printed, expected);
}

void TestSalesByDates::servicesByRange() {
    const QStringList printed =
        byRange("cmdServiceByRange", QStringLiteral("3/1/2026"), QStringLiteral("3/13/2026"), kServicesTitle);
    QStringList expected{QStringLiteral("Services Sold by Salon"),
                         QStringLiteral("Service totals include any sales tax")};
    // Ticket 3 shows 50.00 + 3.00 = 53.00 with 3.00 of tax; the grand total is 30.00 + 53.00 =
    // 83.00.
    expected << pageHeader(QStringLiteral("Service Transactions Dates 3/1/2026 to 3/13/2026"))
             << QStringLiteral("TicketID: 1 Service Total This Ticket: $30.00")
             << QStringLiteral("Date: Sales Tax Services $0.00") << QStringLiteral("3/10/2026")
             << QStringLiteral("TicketID: 3 Service Total This Ticket: $53.00")
             << QStringLiteral("Date: Sales Tax Services $3.00") << QStringLiteral("3/12/2026")
             << QStringLiteral("Total Of All Services Sold $83.00")
             << QStringLiteral("Total Of All Service Tax $3.00");
    QCOMPARE(printed, expected);
}

void TestSalesByDates::ticketsWithTheirStoredTotals() {
    // Unlike the products report, this one lists every Orders row in range, including ticket 4,
    // which has no lines.
    const QStringList printed =
        byRange("cmdAllByRange", QStringLiteral("3/10/2026"), QStringLiteral("3/13/2026"), kAllTitle);
    // Builds one ticket's six lines. The date is prefixed to the back-bar line only when given,
    // and the rows below leave it empty for tickets without a service line.
    const auto block = [](const char* ticket, const char* date, const char* service, const char* retail,
                          const char* backBar, const char* retailTax, const char* backBarTax,
                          const char* serviceTax) {
        const QString day = QLatin1String(date);
        return QStringList{QStringLiteral("TicketID: %1 Service Total This Ticket: %2")
                               .arg(QLatin1String(ticket), QLatin1String(service)),
                           QStringLiteral("Date: Product Total This Ticket: %1").arg(QLatin1String(retail)),
                           (day.isEmpty() ? QString() : day + u' ') +
                               QStringLiteral("Backbar Total This Ticket: %1").arg(QLatin1String(backBar)),
                           QStringLiteral("Product Tax This Ticket %1").arg(QLatin1String(retailTax)),
                           QStringLiteral("BackBar Tax This Ticket %1").arg(QLatin1String(backBarTax)),
                           QStringLiteral("Service Tax This Ticket %1").arg(QLatin1String(serviceTax))};
    };
    QStringList expected{
        QStringLiteral("Products and Services Sold by Salon"),
        QStringLiteral("All Products ,Service and Backbar totals include sales tax."),
        QStringLiteral("Taxes are totaled for County,State and City for Products, Backbar and Services.")};
    // Product totals: 48.76 + 0.21 + 0.00 + 7.00 - 21.00 = 34.97. This is 7.00 above the products
    // report because of ticket 4's stored retail.
    expected << pageHeader(QStringLiteral("All Sales Transactions Dates 3/10/2026 to 3/13/2026"))
             << block("1", "3/10/2026", "$30.00", "$48.76", "$5.30", "$2.76", "$0.30", "$0.00")
             // Product lines only: no service date.
             << block("2", "", "$0.00", "$0.21", "$0.00", "$0.01", "$0.00", "$0.00")
             // Service lines only: the product taxes 0.
             << block("3", "3/12/2026", "$53.00", "$0.00", "$0.00", "$0.00", "$0.00", "$3.00")
             // No lines: the stored totals, taxes 0.
             << block("4", "", "$0.00", "$7.00", "$0.00", "$0.00", "$0.00", "$0.00")
             // A negative tax is kept.
             << block("5", "", "$0.00", "-$21.00", "$0.00", "-$1.00", "$0.00", "$0.00")
             << QStringLiteral("Service Totals by Dates $83.00")
             << QStringLiteral("Product Totals by Dates $34.97")
             << QStringLiteral("BackBar Totals by Dates $5.30") << QStringLiteral("Product Tax Totals $1.77")
             << QStringLiteral("BackBar Tax Totals $0.30") << QStringLiteral("Service Tax Totals $3.00");
    QCOMPARE(printed, expected);
}

// A service's back bar is the ticket's back bar as a product's is: in its stored WholesaleTotal, in the
// ledger row Post writes for the line, and in the whole-ticket report's stored back-bar total; the back-bar
// tax of every report is the product lines' alone, and the services' report holds no back bar.
void TestSalesByDates::backBarAgreesWithTheTicketAndItsLedgerRows() {
    // A product of 10.00 with a back bar of 4.00 and a service of 50.00 with a back bar of 12.00, all at 5
    // per cent state tax: 76.00 taxed 3.80, of which the back bars' 0.20 + 0.60 = 0.80.
    addTicket(7, "2026-03-20", 0, 0, 0);
    // Product 10.00 with a 4.00 back bar, taxed 0.50 and 0.20.
    addLine(u"OrderDetails", {7, "2026-03-20", 1000, 400, 1, 0, 5, 0, 0});
    // Service 50.00 with a 12.00 back bar, taxed 2.50 and 0.60.
    addLine(u"OrderDetails2", {7, "2026-03-20", 5000, 1200, 1, 0, 5, 0, 0});
    // The ticket was inserted with zero totals. The stored 168000 checked below appears only after
    // RecalcTicketTotals and PostTicket run, in that order.
    const Result<TicketTotals> totals = RecalcTicketTotals(7);
    QVERIFY2(totals.ok(), qPrintable(totals.error()));
    const Result<int> posted = PostTicket(7);
    QVERIFY2(posted.ok(), qPrintable(posted.error()));
    // Each line's row: its amounts as the deposit, their taxes as the withdrawal. The service's row holds
    // its back bar, 12.00, and that back bar's 0.60 of tax.
    QCOMPARE(
        column(GetConnection(),
               QStringLiteral("SELECT DepositAmount || ' ' || WithdrawalAmount FROM BusinessLedger WHERE "
                              "TicketID = 7 ORDER BY PaymentID")),
        (QStringList{"140000 7000", "620000 31000"}));
    // 4.20 + 12.60 = 16.80, the back bars of both lines with tax.
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT WholesaleTotal FROM Orders WHERE TicketID = 7")),
             QStringList{"168000"});

    // The products' report: the product's back bar alone, 4.20 with 0.20 of tax.
    const QString day = QStringLiteral("3/20/2026");
    QStringList products =
        productsHeader(QStringLiteral("Product Transactions Dates 3/20/2026 to 3/20/2026"));
    // The service's back bar is left out here: back bar 4.20, back-bar tax 0.20.
    products << productBlock("7", day, "$10.50", "$4.20", "$0.50", "$0.20")
             << QStringLiteral("Total Of All Products Sold $10.50")
             << QStringLiteral("BackBar Totals by Dates $4.20") << QStringLiteral("Product Tax Totals $0.50")
             << QStringLiteral("BackBar Tax Totals $0.20");
    QCOMPARE(byRange("cmdProductByRange", day, day, kProductsTitle), products);
    // The whole ticket: its stored back bar 4.20 + 12.60, and the products' back-bar tax alone, 0.20, as the
    // products' report gives it.
    const QStringList all = byRange("cmdAllByRange", day, day, kAllTitle);
    // The last twelve lines are ticket 7's six-line block and the six grand totals. Earlier lines
    // are tickets 1 to 5 and the header. The back-bar total includes the service's 12.60, but the
    // back-bar tax stays at 0.20.
    QCOMPARE(
        all.mid(all.size() - 12),
        (QStringList{"TicketID: 7 Service Total This Ticket: $52.50",
                     "Date: Product Total This Ticket: $10.50", "3/20/2026 Backbar Total This Ticket: $16.80",
                     "Product Tax This Ticket $0.50", "BackBar Tax This Ticket $0.20",
                     "Service Tax This Ticket $2.50", "Service Totals by Dates $52.50",
                     "Product Totals by Dates $10.50", "BackBar Totals by Dates $16.80",
                     "Product Tax Totals $0.50", "BackBar Tax Totals $0.20", "Service Tax Totals $2.50"}));
    // And the services' report holds none of it: 50.00 with 2.50 of tax.
    const QStringList services = byRange("cmdServiceByRange", day, day, kServicesTitle);
    // The last five lines are ticket 7's three lines and the two grand totals. The service total,
    // 52.50, leaves out its back bar.
    QCOMPARE(
        services.mid(services.size() - 5),
        (QStringList{"TicketID: 7 Service Total This Ticket: $52.50", "Date: Sales Tax Services $2.50",
                     "3/20/2026", "Total Of All Services Sold $52.50", "Total Of All Service Tax $2.50"}));
}

// MonthView1 runs the products report and MonthView2 the services report. The message and title
// are compared exactly.
void TestSalesByDates::dayWithNothingSold_data() {
    QTest::addColumn<bool>("products");
    QTest::addColumn<bool>("serviceWithBackBar");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    const QString noProducts = QStringLiteral("No Products were sold on 3/2/2026. Try another date");
    QTest::newRow("products") << true << false << noProducts << QStringLiteral("Products Sold Report");
    // A service's back bar is no product sold.
    QTest::newRow("products, a service with back bar")
        << true << true << noProducts << QStringLiteral("Products Sold Report");
    QTest::newRow("services") << false << false
                              << QStringLiteral("No Services were sold on 3/11/2026. Try another date")
                              << QStringLiteral("Services Sold Report");
}

void TestSalesByDates::dayWithNothingSold() {
    QFETCH(bool, products);
    QFETCH(bool, serviceWithBackBar);
    QFETCH(QString, message);
    QFETCH(QString, title);
    if (serviceWithBackBar) {
        // Stored wholesale 2100 is the 20.00 back bar plus 5 per cent; stored service 3150 is
        // 30.00 plus 1.50.
        addTicket(8, "2026-03-02", 0, 2100, 3150);
        addLine(u"OrderDetails2", {8, "2026-03-02", 3000, 2000, 1, 0, 5, 0, 0});
    }
    SalesByDatesScreen* screen = open();
    // No service line on the 11th, no product line on the 2nd.
    Q_EMIT screen
        ->findChild<QCalendarWidget*>(products ? QStringLiteral("MonthView1") : QStringLiteral("MonthView2"))
        ->clicked(products ? QDate(2026, 3, 2) : QDate(2026, 3, 11));
    expectMessage(message, title);
}

// The button column indexes the array in rangeWithNothingSold. The messages differ in
// capitalisation by report ("No services" against "No Products") and are compared as written.
void TestSalesByDates::rangeWithNothingSold_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("products") << 0
                              << QStringLiteral(
                                     "No Products were sold between 3/2/2026 and 3/9/26. Try another date "
                                     "range.")
                              << QStringLiteral("Products Sold Report");
    QTest::newRow("services") << 1
                              << QStringLiteral(
                                     "No services were sold between 3/2/2026 and 3/9/26. Try another date "
                                     "range.")
                              << QStringLiteral("Services Sold Report");
    QTest::newRow("all") << 2
                         << QStringLiteral(
                                "No Products or Services were sold between 3/2/2026 and 3/9/26. Try "
                                "another date range.")
                         << QStringLiteral("Products and Services Sold Report");
}

void TestSalesByDates::rangeWithNothingSold() {
    QFETCH(int, button);
    QFETCH(QString, message);
    QFETCH(QString, title);
    SalesByDatesScreen* screen = open();
    // 3/2 to 3/9 sits between ticket 6 on 3/1 and ticket 1 on 3/10. Days with sales lie just
    // outside each end of the range.
    fromBox(screen)->setText(QStringLiteral("3/2/2026"));
    toBox(screen)->setText(QStringLiteral("3/9/26"));
    const std::array buttons{"cmdProductByRange", "cmdServiceByRange", "cmdAllByRange"};
    screen->findChild<QPushButton*>(QString::fromLatin1(buttons[size_t(button)]))->click();
    expectMessage(message, title);
}

void TestSalesByDates::failedQueryIsSaid() {
    // Without the service lines table the services query fails, and its error must reach the user
    // as one message.
    RUN_OK(GetConnection(), QStringLiteral("DROP TABLE OrderDetails2"), {});
    SalesByDatesScreen* screen = open();
    Q_EMIT screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView2"))->clicked(QDate(2026, 3, 10));
    const QStringList said = prompts().takeMessages();
    QCOMPARE(said.size(), 1);
    // Only the database's error text is required in the message. Any other wording around it is
    // left unchecked.
    QVERIFY2(said.first().contains(QStringLiteral("no such table: OrderDetails2")), qPrintable(said.first()));
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Services Sold Report"));
}

// A reversed range has its own message and title. Empty boxes, an impossible day such as 2/30, and
// plain text all give kValidDate under the caption, whose double space is matched exactly.
void TestSalesByDates::datesAreChecked_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    const QString caption = QStringLiteral("Find Products and  Services sold by Dates");
    QTest::newRow("end before start") << QStringLiteral("3/13/2026") << QStringLiteral("3/10/2026")
                                      << kReversed << QStringLiteral("Report Date Range");
    QTest::newRow("start empty") << QString() << QStringLiteral("3/10/2026") << kValidDate << caption;
    QTest::newRow("end empty") << QStringLiteral("3/10/2026") << QString() << kValidDate << caption;
    QTest::newRow("no such day") << QStringLiteral("2/30/2026") << QStringLiteral("3/10/2026") << kValidDate
                                 << caption;
    QTest::newRow("text") << QStringLiteral("3/10/2026") << QStringLiteral("today") << kValidDate << caption;
}

void TestSalesByDates::datesAreChecked() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QFETCH(QString, title);
    SalesByDatesScreen* screen = open();
    // The boxes are refilled before each button, so all three reports are tested with the same
    // input.
    for (const char* button : {"cmdProductByRange", "cmdServiceByRange", "cmdAllByRange"}) {
        fromBox(screen)->setText(from);
        toBox(screen)->setText(to);
        // A report shown would be a dialog nobody answered, which fails the case.
        screen->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        expectMessage(message, title);
    }
}

// Each sweep row carries the text to type and whether it goes into the start box (true) or the end
// box (false).
void TestSalesByDates::sweptBoxesAreRefused_data() {
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("text");
    addSweepRows(QStringLiteral("start"), true);
    addSweepRows(QStringLiteral("end"), false);
}

void TestSalesByDates::sweptBoxesAreRefused() {
    QFETCH(bool, start);
    QFETCH(QString, text);
    SalesByDatesScreen* screen = open();
    // The other box gets a valid date, so only the swept text can cause the refusal.
    fromBox(screen)->setText(start ? text : QStringLiteral("3/10/2026"));
    toBox(screen)->setText(start ? QStringLiteral("3/13/2026") : text);
    screen->findChild<QPushButton*>(QStringLiteral("cmdAllByRange"))->click();
    expectMessage(kValidDate, QStringLiteral("Find Products and  Services sold by Dates"));
    // A refused entry stays in its box exactly as typed.
    QCOMPARE((start ? fromBox(screen) : toBox(screen))->text(), text);
}

void TestSalesByDates::clearEmptiesTheBoxes() {
    SalesByDatesScreen* screen = open();
    fromBox(screen)->setText(QStringLiteral("3/10/2026"));
    toBox(screen)->setText(QStringLiteral("3/13/2026"));
    // The clear button empties both range boxes.
    screen->findChild<QPushButton*>(QStringLiteral("cmdDateRangeClear"))->click();
    QVERIFY(fromBox(screen)->text().isEmpty());
    QVERIFY(toBox(screen)->text().isEmpty());
}

BRAIDMERE_TEST(TestSalesByDates)
#include "TestSalesByDates.moc"
