// The sales-tax breakdowns and the net profit report on a small salon the test writes, their figures worked
// out by hand below: each line's tax its share of its ticket's tax as the ticket charged it, each line's net
// profit its amount after the discount less the product's current wholesale cost; the screens' checks of
// their dates, and the reports read back from PDF.
#include "core/Dates.h"
#include "data/Connections.h"
#include "ledger/NetProfitReport.h"
#include "ledger/TaxBreakdownReport.h"
#include "ledger/screens/LedgerScreens.h"
#include "ledger/screens/NetProfitScreen.h"
#include "ledger/screens/TaxBreakdownScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/screens/ReportWindow.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/PrintedReport.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// A line as its ticket stored it: prices in dollars, rates in per cent.
struct StoredLine {
    qint64 ticket;
    qint64 item;
    const char* price;
    const char* backBar;
    const char* quantity;
    double discount;
    double state;
    double city;
    double county;
    const char* date;
};

void addStoredLine(const char* table, const char* item, const StoredLine& l) {
    insertRow(
        QStringLiteral("INSERT INTO %1 (TicketID, %2, SalesPrice, WholesalePrice, Quantity, Discount, "
                       "StateSalesTax, CitySalesTax, CountySalesTax, TicketDate) VALUES (?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?)")
            .arg(QLatin1String(table), QLatin1String(item)),
        {l.ticket, l.item, money(l.price), money(l.backBar), QString::fromLatin1(l.quantity), l.discount,
         l.state, l.city, l.county, QString::fromLatin1(l.date)});
}

// The report's rows as text: each value as the report prints it.
QStringList reportRowsText(const ReportData& data) {
    QStringList rows;
    for (qsizetype r = 0; r < data.rowCount(); ++r) {
        QStringList cells;
        for (const QString& column : data.columns()) {
            const QVariant v = data.value(r, column);
            if (v.canConvert<Money>() && v.metaType() == QMetaType::fromType<Money>())
                cells << v.value<Money>().toCurrency();
            else if (v.metaType() == QMetaType::fromType<QDate>())
                cells << dates::toUs(v.toDate());
            else if (v.metaType() == QMetaType::fromType<Quantity>())
                cells << v.value<Quantity>().toText();
            else if (v.metaType() == QMetaType::fromType<Percent>())
                cells << v.value<Percent>().toText();
            else
                cells << v.toString();
        }
        rows << cells.join(u' ');
    }
    return rows;
}

} // namespace

class TestProfitAndTaxReports : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void taxBreakdown_data();
    void taxBreakdown();
    void taxBreakdownReadBack();
    void taxScreenChecksItsDates_data();
    void taxScreenChecksItsDates();
    void taxScreenTakesOneDay_data();
    void taxScreenTakesOneDay();
    void netProfit_data();
    void netProfit();
    void netProfitFollowsTheCatalogue();
    void netProfitReadBack();
    void netProfitScreenChecksItsDates_data();
    void netProfitScreenChecksItsDates();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerLedgerScreens(ScreenRegistry::instance());
    }
    // Ticket 1 on 3/10: a line of 20.00 x 2 less 10 per cent (36.00; back bar 5.00 x 2 less 10 per cent,
    // 9.00) at 6 per cent state and 1 per cent city tax, and a line of 15.00 at no tax. Ticket 2: a line of
    // 10.00 (back bar 2.00) on 3/12 and one of 5.00 x 3 (no back bar) on 3/13, both at 6 per cent. Ticket 3
    // on 4/2 is outside March. With the services, a service of 50.00 at 6 per cent on ticket 1.
    void addTaxedSalon(bool withServices) {
        addStoredLine("OrderDetails", "ProductID", {1, 1, "20", "5", "2", 10, 6, 1, 0, "2026-03-10"});
        addStoredLine("OrderDetails", "ProductID", {1, 2, "15", "0", "1", 0, 0, 0, 0, "2026-03-10"});
        addStoredLine("OrderDetails", "ProductID", {2, 1, "10", "2", "1", 0, 6, 0, 0, "2026-03-12"});
        addStoredLine("OrderDetails", "ProductID", {2, 2, "5", "0", "3", 0, 6, 0, 0, "2026-03-13 17:45:00"});
        addStoredLine("OrderDetails", "ProductID", {3, 1, "100", "10", "1", 0, 6, 0, 0, "2026-04-02"});
        if (withServices)
            addStoredLine("OrderDetails2", "ServiceID", {1, 1, "50", "0", "1", 0, 6, 0, 0, "2026-03-10"});
    }
};

void TestProfitAndTaxReports::taxBreakdown_data() {
    QTest::addColumn<int>("price");
    QTest::addColumn<bool>("services");
    QTest::addColumn<QStringList>("rows"); // TicketID, TicketDate, state, city, county
    // Retail: 36.00 x 6% = 2.16 and 36.00 x 1% = 0.36 on ticket 1 (the line at no tax adds nothing); ticket
    // 2's two dates give two rows, 0.60 and 15.00 x 6% = 0.90.
    const QStringList retail{"1 3/10/2026 $2.16 $0.36 $0.00", "2 3/12/2026 $0.60 $0.00 $0.00",
                             "2 3/13/2026 $0.90 $0.00 $0.00"};
    // Back bar: 9.00 x 6% = 0.54 and 0.09; 2.00 x 6% = 0.12; a back bar of 0 carries no tax.
    const QStringList backBar{"1 3/10/2026 $0.54 $0.09 $0.00", "2 3/12/2026 $0.12 $0.00 $0.00",
                              "2 3/13/2026 $0.00 $0.00 $0.00"};
    QTest::newRow("retail") << int(TaxedPrice::Retail) << false << retail;
    QTest::newRow("retail, with a service on the ticket") << int(TaxedPrice::Retail) << true << retail;
    QTest::newRow("back bar") << int(TaxedPrice::BackBar) << false << backBar;
    QTest::newRow("back bar, with a service on the ticket") << int(TaxedPrice::BackBar) << true << backBar;
}

void TestProfitAndTaxReports::taxBreakdown() {
    QFETCH(int, price);
    QFETCH(bool, services);
    QFETCH(QStringList, rows);
    addTaxedSalon(services);
    const Result<ReportData> data =
        TaxBreakdownReport::data(TaxedPrice(price), QDate(2026, 3, 1), QDate(2026, 3, 31));
    QVERIFY2(data.ok(), qPrintable(data.error()));
    QCOMPARE(reportRowsText(data.value()), rows);
    // One day: the lines whose date is that day, a time of day included.
    const Result<ReportData> day =
        TaxBreakdownReport::data(TaxedPrice(price), QDate(2026, 3, 13), QDate(2026, 3, 13));
    QVERIFY(day.ok());
    QCOMPARE(reportRowsText(day.value()), rows.mid(2));
}

// Each line's tax is its share of the ticket's tax cents, as the ticket charged and posted it: two lines of
// 0.10 at 5 per cent carry 0.005 each, the ticket 0.01, and the cent goes to the earlier line.
void TestProfitAndTaxReports::taxBreakdownReadBack() {
    addStoredLine("OrderDetails", "ProductID", {7, 1, "0.10", "0", "1", 0, 5, 0, 0, "2026-03-10"});
    addStoredLine("OrderDetails", "ProductID", {7, 2, "0.10", "0", "1", 0, 5, 0, 0, "2026-03-11"});
    addTaxedSalon(false);
    auto* screen =
        qobject_cast<TaxBreakdownScreen*>(ScreenRegistry::instance().show(screens::frmTaxBreakdown));
    QVERIFY(screen);
    QCOMPARE(screen->firstDateBox()->text(), QString());
    screen->firstDateBox()->setText(QStringLiteral("3/1/26"));
    screen->lastDateBox()->setText(QStringLiteral("03/31/2026"));
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("taxes.pdf")),
                                QStringLiteral("Product Taxes"));
    screen->showButton()->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    const QStringList lines = printed.lines();
    QVERIFY2(lines.contains(QStringLiteral("Sales Tax Breakdown on Products")),
             qPrintable(lines.join(u'\n')));
    // The range's labels show the dates as typed.
    QVERIFY(lines.contains(QStringLiteral("Date From Date To")));
    QVERIFY(lines.contains(QStringLiteral("3/1/26 03/31/2026")));
    const qsizetype first = lines.indexOf(QStringLiteral("TicketID: 1 3/10/2026"));
    QVERIFY2(first > 0, qPrintable(lines.join(u'\n')));
    QCOMPARE(lines.mid(first, 4), QStringList({"TicketID: 1 3/10/2026", "State Sales Tax $2.16",
                                               "County Sales Tax $0.00", "City Sales Tax $0.36"}));
    const qsizetype shared = lines.indexOf(QStringLiteral("TicketID: 7 3/10/2026"));
    QVERIFY(shared > 0);
    QCOMPARE(lines.value(shared + 1), QStringLiteral("State Sales Tax $0.01"));
    QCOMPARE(lines.value(shared + 4), QStringLiteral("TicketID: 7 3/11/2026"));
    QCOMPARE(lines.value(shared + 5), QStringLiteral("State Sales Tax $0.00"));
    // 2.16 + 0.60 + 0.90 + 0.01; the city's 0.36.
    QVERIFY(lines.contains(QStringLiteral("Totals State Sales Tax $3.67")));
    QVERIFY(lines.contains(QStringLiteral("Totals County Sales Tax $0.00")));
    QVERIFY(lines.contains(QStringLiteral("Totals City Sales Tax $0.36")));
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestProfitAndTaxReports::taxScreenChecksItsDates_data() {
    QTest::addColumn<int>("price");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    const QString invalid = QStringLiteral("Date ranges must be a Valid Date format (i.e. 'mm/dd/yy').");
    for (const SweepInput& input : sweepInputs()) {
        QTest::addRow("retail, start: %s", input.name) << int(TaxedPrice::Retail) << input.text << "3/31/2026"
                                                       << invalid << "State, City and County Taxes collected";
        QTest::addRow("back bar, end: %s", input.name)
            << int(TaxedPrice::BackBar) << "3/1/2026" << input.text << invalid << "BackBar Taxes Breakdown";
    }
    QTest::newRow("reversed") << int(TaxedPrice::Retail) << "3/31/2026"
                              << "3/1/2026"
                              << "Start date for range must be less then or equal to the End date."
                              << "Report Date Range";
    QTest::newRow("no product line")
        << int(TaxedPrice::BackBar) << "5/1/2026"
        << "5/31/2026"
        << "No Products were sold between 5/1/2026 and 5/31/2026. Try another date "
           "range."
        << "Products Sold Report";
}

void TestProfitAndTaxReports::taxScreenChecksItsDates() {
    QFETCH(int, price);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QFETCH(QString, title);
    addTaxedSalon(true);
    auto* screen = qobject_cast<TaxBreakdownScreen*>(
        ScreenRegistry::instance().show(TaxBreakdownScreen::nameOf(TaxedPrice(price))));
    QVERIFY(screen);
    screen->firstDateBox()->setText(from);
    screen->lastDateBox()->setText(to);
    // No report comes: an answer to a report window would be left over.
    screen->showButton()->click();
    QCOMPARE(prompts().shown().value(0).title, title);
    QCOMPARE(prompts().shown().value(0).icon, PromptIcon::Information);
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QCOMPARE(screen->firstDateBox()->text(), from);
    QCOMPARE(screen->lastDateBox()->text(), to);
    // Clear empties both boxes.
    screen->clearButton()->click();
    QCOMPARE(screen->firstDateBox()->text() + screen->lastDateBox()->text(), QString());
}

void TestProfitAndTaxReports::taxScreenTakesOneDay_data() {
    QTest::addColumn<int>("price");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("block"); // the day's one ticket
    // Ticket 2's lines of 3/12: 10.00 at 6 per cent, 0.60, and its back bar of 2.00, 0.12.
    QTest::newRow("retail") << int(TaxedPrice::Retail) << "3/12/2026"
                            << "Product Taxes"
                            << QStringList{"TicketID: 2 3/12/2026", "State Sales Tax $0.60",
                                           "County Sales Tax $0.00", "City Sales Tax $0.00"};
    QTest::newRow("back bar") << int(TaxedPrice::BackBar) << "3/12/2026"
                              << "BackBar Tax Breakdown"
                              << QStringList{"TicketID: 2 3/12/2026", "State Sales Tax $0.12",
                                             "County Sales Tax $0.00", "City Sales Tax $0.00"};
    // Its line of 3/13, stored with a time of day: 15.00 at 6 per cent.
    QTest::newRow("retail, a line with a time of day")
        << int(TaxedPrice::Retail) << "3/13/2026"
        << "Product Taxes"
        << QStringList{"TicketID: 2 3/13/2026", "State Sales Tax $0.90", "County Sales Tax $0.00",
                       "City Sales Tax $0.00"};
}

// The same day in both boxes is a range of one day: it is taken, and the report holds that day alone.
void TestProfitAndTaxReports::taxScreenTakesOneDay() {
    QFETCH(int, price);
    QFETCH(QString, day);
    QFETCH(QString, title);
    QFETCH(QStringList, block);
    addTaxedSalon(true);
    auto* screen = qobject_cast<TaxBreakdownScreen*>(
        ScreenRegistry::instance().show(TaxBreakdownScreen::nameOf(TaxedPrice(price))));
    QVERIFY(screen);
    screen->firstDateBox()->setText(day);
    screen->lastDateBox()->setText(day);
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("day.pdf")), title);
    screen->showButton()->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    const QStringList lines = printed.lines();
    QVERIFY(lines.contains(QStringLiteral("%1 %1").arg(day)));
    QStringList tickets;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("TicketID: ")))
            tickets << line;
    }
    QCOMPARE(tickets, QStringList{block.first()});
    const qsizetype at = lines.indexOf(block.first());
    QCOMPARE(lines.mid(at, block.size()), block);
    QVERIFY2(lines.contains(QStringLiteral("Totals ") + block.at(1)), qPrintable(lines.join(u'\n')));
}

void TestProfitAndTaxReports::netProfit_data() {
    QTest::addColumn<double>("discount");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("rows");
    // 25.00 x 2 = 50.00, less 10 per cent, 45.00; less 2 x 8.00 wholesale: 29.00. Without the discount 34.00.
    QTest::newRow("discounted") << 10.0 << "2026-03-01"
                                << "2026-03-31" << QStringList{"11 Shine Hair 2 10 $8.00 $25.00 $29.00"};
    QTest::newRow("no discount") << 0.0 << "2026-03-01"
                                 << "2026-03-31" << QStringList{"11 Shine Hair 2 0 $8.00 $25.00 $34.00"};
    QTest::newRow("one day") << 0.0 << "2026-03-14"
                             << "2026-03-14" << QStringList{"11 Shine Hair 2 0 $8.00 $25.00 $34.00"};
    QTest::newRow("the day before") << 0.0 << "2026-03-13"
                                    << "2026-03-13" << QStringList{};
    QTest::newRow("reversed") << 0.0 << "2026-03-31"
                              << "2026-03-01" << QStringList{};
}

void TestProfitAndTaxReports::netProfit() {
    QFETCH(double, discount);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, rows);
    const qint64 hair = addCategory(QStringLiteral("Categories"), QStringLiteral("Hair"));
    const qint64 shine = addProduct({.name = QStringLiteral("Shine"), .sales = "25", .categoryId = hair});
    insertRow(QStringLiteral("UPDATE Products SET WholesaleAmount = ? WHERE ProductID = ?"),
              {money("8"), shine});
    // A product with no category, and one deleted from the catalogue: their lines are not listed.
    const qint64 loose = addProduct({.name = QStringLiteral("Comb"), .sales = "3"});
    const qint64 gone = addProduct({.name = QStringLiteral("Old wax"), .sales = "9", .categoryId = hair});
    addStoredLine("OrderDetails", "ProductID",
                  {11, shine, "25", "0", "2", discount, 6, 0, 0, "2026-03-14 11:00:00"});
    addStoredLine("OrderDetails", "ProductID", {12, loose, "3", "0", "1", 0, 0, 0, 0, "2026-03-14"});
    addStoredLine("OrderDetails", "ProductID", {13, gone, "9", "0", "1", 0, 0, 0, 0, "2026-03-14"});
    insertRow(QStringLiteral("DELETE FROM Products WHERE ProductID = ?"), {gone});
    // A service line counts for nothing.
    addStoredLine("OrderDetails2", "ServiceID", {11, 1, "40", "0", "1", 0, 0, 0, 0, "2026-03-14"});
    const Result<ReportData> data = NetProfitReport::data(*dates::fromIso(from), *dates::fromIso(to));
    QVERIFY2(data.ok(), qPrintable(data.error()));
    QCOMPARE(reportRowsText(data.value()), rows);
}

// The profit is worked out from the catalogue's wholesale amount as the report runs, and from the price the
// line was sold at.
void TestProfitAndTaxReports::netProfitFollowsTheCatalogue() {
    const qint64 hair = addCategory(QStringLiteral("Categories"), QStringLiteral("Hair"));
    const qint64 shine = addProduct({.name = QStringLiteral("Shine"), .sales = "25", .categoryId = hair});
    insertRow(QStringLiteral("UPDATE Products SET WholesaleAmount = ? WHERE ProductID = ?"),
              {money("8"), shine});
    addStoredLine("OrderDetails", "ProductID", {11, shine, "25", "0", "2", 10, 6, 0, 0, "2026-03-14"});
    const auto profit = [] {
        const Result<ReportData> data = NetProfitReport::data(QDate(2026, 3, 14), QDate(2026, 3, 14));
        return data ? data.value().value(0, u"NetProfit").value<Money>().toCurrency() : data.error();
    };
    QCOMPARE(profit(), QStringLiteral("$29.00"));
    insertRow(QStringLiteral("UPDATE Products SET WholesaleAmount = ? WHERE ProductID = ?"),
              {money("9.50"), shine});
    QCOMPARE(profit(), QStringLiteral("$26.00"));
    insertRow(QStringLiteral("UPDATE Products SET SalesPrice = ? WHERE ProductID = ?"), {money("40"), shine});
    QCOMPARE(profit(), QStringLiteral("$26.00"));
}

void TestProfitAndTaxReports::netProfitReadBack() {
    const qint64 hair = addCategory(QStringLiteral("Categories"), QStringLiteral("Hair"));
    const qint64 shine = addProduct({.name = QStringLiteral("Shine"), .sales = "25", .categoryId = hair});
    insertRow(QStringLiteral("UPDATE Products SET WholesaleAmount = ? WHERE ProductID = ?"),
              {money("8"), shine});
    addStoredLine("OrderDetails", "ProductID", {11, shine, "25", "0", "2", 10, 6, 0, 0, "2026-03-14"});
    addStoredLine("OrderDetails", "ProductID", {12, shine, "1250", "0", "1", 0, 6, 0, 0, "2026-03-14"});
    auto* screen = qobject_cast<NetProfitScreen*>(ScreenRegistry::instance().show(NetProfitScreen::kName));
    QVERIFY(screen);
    // Today's date in both boxes and on both calendars as the screen opens; a day clicked goes into its box.
    QCOMPARE(screen->firstDateBox()->text(), QStringLiteral("03/14/2026"));
    QCOMPARE(screen->lastDateBox()->text(), QStringLiteral("03/14/2026"));
    QCOMPARE(screen->firstCalendar()->selectedDate(), QDate(2026, 3, 14));
    Q_EMIT screen->firstCalendar()->clicked(QDate(2026, 3, 2));
    QCOMPARE(screen->firstDateBox()->text(), QStringLiteral("03/02/2026"));
    screen->showButton()->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    ReportWindow* report = openReport(NetProfitReport::kName);
    QVERIFY(report);
    QCOMPARE(report->windowTitle(), QStringLiteral("Net Profit Report"));
    const PrintedReport printed(*report, homeFile(QStringLiteral("profit.pdf")));
    // 29.00 and 1,250.00 less 8.00: 1,271.00 in all.
    QCOMPARE(
        printed.lines(),
        QStringList({"Net Profit Report", "Date of Report : 03/14/2026", "Number of Pages in Report : 1",
                     "Date Range of Report : 03/02/2026 03/14/2026",
                     "Ticket ID Product Name Category Name Qty Disc % WhslAmt Rtl Price Net Profit",
                     "11 Shine Hair 2 10.00 $8.00 $25.00 $29.00",
                     "12 Shine Hair 1 0.00 $8.00 $1,250.00 $1,242.00", "Total Net Profit", "$1,271.00"}));
    QVERIFY(screen->isVisible());
}

void TestProfitAndTaxReports::netProfitScreenChecksItsDates_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    for (int box : {0, 1})
        addSweepRows(box == 0 ? QStringLiteral("first") : QStringLiteral("last"), box);
}

void TestProfitAndTaxReports::netProfitScreenChecksItsDates() {
    QFETCH(int, box);
    QFETCH(QString, text);
    auto* screen = qobject_cast<NetProfitScreen*>(ScreenRegistry::instance().show(NetProfitScreen::kName));
    QVERIFY(screen);
    QLineEdit* typed = box == 0 ? screen->firstDateBox() : screen->lastDateBox();
    typed->setText(text);
    screen->showButton()->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{
                 QStringLiteral("The %1 date of the range, \"%2\", is not a date: type it as mm/dd/yyyy or "
                                "pick it on the calendar above it.")
                     .arg(box == 0 ? QStringLiteral("first") : QStringLiteral("last"), text)});
    QVERIFY(!openReport(NetProfitReport::kName));
    QCOMPARE(typed->text(), text);
}

BRAIDMERE_TEST(TestProfitAndTaxReports)
#include "TestProfitAndTaxReports.moc"
