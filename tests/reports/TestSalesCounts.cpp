// The "Reports" screen's retention, services sold and products sold reports, read back from PDF.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/screens/ReportWindow.h"
#include "reports/screens/ReportsScreens.h"
#include "reports/screens/SalesCountScreen.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace braidmere;
using namespace braidmere::test;

namespace {

struct CountedLine {
    qint64 ticket;
    const char* date;
    QVariant item; // the service or product ID; null for none
    const char* name;
    qint64 priceCents;
    QVariant employee;
};

QVariant noValue() {
    return QVariant(QMetaType(QMetaType::QString));
}

// The lines between the report's column captions and its page footer.
QStringList rowsOf(const QStringList& printed, const QString& captions) {
    const qsizetype first = printed.indexOf(captions);
    qsizetype last = first + 1;
    while (last < printed.size() &&
           !printed[last].startsWith(QStringLiteral("Saturday, March 14, 2026 Page")))
        ++last;
    return first < 0 ? QStringList{QStringLiteral("no captions")} : printed.mid(first + 1, last - first - 1);
}

int openWindows(const QString& name) {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<ReportWindow*>(top) && top->objectName() == name && top->isVisible())
            ++count;
    }
    return count;
}

const QString kRetentionCaptions = QStringLiteral("Employee Name Service Count Customer Count CR Rate");
const QString kServiceCaptions =
    QStringLiteral("Service ID Service Name Count Services Sold on Tickets SalesPrice");
const QString kProductCaptions =
    QStringLiteral("Product ID Product Name Count Products Sold On Tickets SalesPrice");

} // namespace

class TestSalesCounts : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void retention_data() { histories(); }
    void retention();
    void walkInsAreOneCustomer_data() { histories(); }
    void walkInsAreOneCustomer();
    void servicesSold_data() { histories(); }
    void servicesSold();
    void productsSold_data() { histories(); }
    void productsSold();
    void runningAgainReplacesTheWindow();
    void datesOpenAsToday();
    void productsPanelCoversTheServiceBoxes();
    void badDatesAreRefused_data();
    void badDatesAreRefused();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerReportsScreens(ScreenRegistry::instance());
        // Smith's five tickets, one customer each (C1 twice), hold twelve of her service lines; Jones's two
        // lines are on a house ticket; one line has no employee. Ticket 8 is before the range.
        addTicket(1, "2026-03-02", "C1", "Smith");
        addTicket(2, "2026-03-03", "C2", "Smith");
        addTicket(3, "2026-03-04", "C3", "Smith");
        addTicket(4, "2026-03-05", "C4", "Smith");
        addTicket(5, "2026-03-06", "C5", "Smith");
        addTicket(6, "2026-03-07", "C1", "Smith");
        addTicket(7, "2026-03-08", "C6", "HOUSE");
        addTicket(8, "2026-02-28", "C7", "Smith");
        const QVariant smith = QStringLiteral("Smith");
        for (int i = 0; i < 4; ++i)
            addService({1, "2026-03-02", 1, "Cut", 2500, smith});
        for (qint64 ticket : {2, 3})
            for (int i = 0; i < 2; ++i)
                addService({ticket, "2026-03-03", 1, "Cut", 2500, smith});
        for (int i = 0; i < 2; ++i)
            addService({4, "2026-03-05", 1, "Cut", 3000, smith});
        for (int i = 0; i < 2; ++i)
            addService({5, "2026-03-06", 2, "Color", 6000, smith});
        for (int i = 0; i < 2; ++i)
            addService({7, "2026-03-08", 2, "Color", 6000, QStringLiteral("Jones")});
        addService({1, "2026-03-02", noValue(), "Misc", 500, noValue()});
        addService({8, "2026-02-28", 1, "Cut", 2500, smith});

        addProduct(1, "Shampoo", 1200);
        addProduct(2, "Gel", 800);
        // Sold at older prices; product 99 is no longer in the catalogue.
        addProductLine({1, "2026-03-02", 1, "Shampoo", 1000, smith});
        addProductLine({6, "2026-03-07", 1, "Shampoo", 1100, smith});
        addProductLine({6, "2026-03-07", 2, "Gel", 800, smith});
        addProductLine({6, "2026-03-07", 99, "Old wax", 900, smith});
        addProductLine({8, "2026-02-28", 1, "Shampoo", 1000, smith});
    }

    void addTicket(qint64 id, const char* date, const char* customer, const char* employee) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Orders (TicketID, OrderDate, CustomerID, EmployeeID1) VALUES (?, ?, ?, ?)"),
               {id, QString::fromLatin1(date), QString::fromLatin1(customer), QString::fromLatin1(employee)});
    }
    void addService(const CountedLine& l) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO OrderDetails2 (TicketID, TicketDate, ServiceID, ServiceName, SalesPrice, "
                   "EmployeeID, Quantity) VALUES (?, ?, ?, ?, ?, ?, 1)"),
               {l.ticket, QString::fromLatin1(l.date), l.item, QString::fromLatin1(l.name),
                l.priceCents * 100, l.employee});
    }
    void addProductLine(const CountedLine& l) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO OrderDetails (TicketID, TicketDate, ProductID, ProductName, SalesPrice, "
                   "EmployeeID, Quantity) VALUES (?, ?, ?, ?, ?, ?, 3)"),
               {l.ticket, QString::fromLatin1(l.date), l.item, QString::fromLatin1(l.name),
                l.priceCents * 100, l.employee});
    }
    void addProduct(qint64 id, const char* name, qint64 priceCents) {
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Products (ProductID, ProductName, SalesPrice) VALUES (?, ?, ?)"),
               {id, QString::fromLatin1(name), priceCents * 100});
    }

    // The same reports with March the whole of the salon's history, and with March a month of ten years of
    // tickets: the counts read a long range from other indexes than a short one, and both print alike.
    static void histories() {
        QTest::addColumn<bool>("tenYears");
        QTest::newRow("march alone") << false;
        QTest::newRow("ten years") << true;
    }
    // With ten years, a ticket of 2016 with a line of each kind, before every range.
    void addHistory() {
        QFETCH(bool, tenYears);
        if (!tenYears)
            return;
        addTicket(20, "2016-01-04", "C1", "Smith");
        addService({20, "2016-01-04", 1, "Cut", 2500, QStringLiteral("Smith")});
        addProductLine({20, "2016-01-04", 1, "Shampoo", 1000, QStringLiteral("Smith")});
    }

    SalesCountScreen* open() {
        return qobject_cast<SalesCountScreen*>(ScreenRegistry::instance().show(SalesCountScreen::kName));
    }
    // Types March into the boxes, presses Show and reads the report's window back.
    QStringList run(const char* from, const char* to, const char* show, const QString& report) {
        addHistory();
        SalesCountScreen* screen = open();
        screen->findChild<QLineEdit*>(QString::fromLatin1(from))->setText(QStringLiteral("3/1/2026"));
        screen->findChild<QLineEdit*>(QString::fromLatin1(to))->setText(QStringLiteral("3/31/26"));
        screen->findChild<QPushButton*>(QString::fromLatin1(show))->click();
        ReportWindow* window = openReport(report);
        if (!window)
            return {QStringLiteral("no report window")};
        [&] { QVERIFY(window->isMaximized()); }();
        const PrintedReport printed(*window, homeFile(QStringLiteral("counts.pdf")));
        return printed.lines();
    }
};

void TestSalesCounts::retention() {
    const QStringList printed = run("txtFrom1", "txtTo1", "cmdShow1", QStringLiteral("Rpt1"));
    QCOMPARE(printed.first(), QStringLiteral("Customer Retention Report"));
    const QStringList expected{
        // The line without an employee: no customers, rate 0.
        QStringLiteral("0 0 0.00"),
        // Jones's lines are all on a house ticket.
        QStringLiteral("Jones 2 0 0.00"),
        // Twelve lines over five customers (ticket 8 is before the range).
        QStringLiteral("Smith 12 5 2.40"),
    };
    QCOMPARE(rowsOf(printed, kRetentionCaptions), expected);
    QCOMPARE(printed.last(), QStringLiteral("Saturday, March 14, 2026 Page 1 of 1"));
}

// Tickets without a customer make one pair with their employee text, however many there are; the text
// matched without regard to case.
void TestSalesCounts::walkInsAreOneCustomer() {
    for (qint64 ticket : {9, 10}) {
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Orders (TicketID, OrderDate, CustomerID, EmployeeID1) VALUES (?, "
                              "'2026-03-09', ?, 'jones')"),
               {ticket, noValue()});
        addService({ticket, "2026-03-09", 1, "Cut", 2500, QStringLiteral("Jones")});
    }
    const QStringList printed = run("txtFrom1", "txtTo1", "cmdShow1", QStringLiteral("Rpt1"));
    // Jones's four lines over the one pair of the two walk-in tickets.
    const QStringList expected{QStringLiteral("0 0 0.00"), QStringLiteral("Jones 4 1 4.00"),
                               QStringLiteral("Smith 12 5 2.40")};
    QCOMPARE(rowsOf(printed, kRetentionCaptions), expected);
}

void TestSalesCounts::servicesSold() {
    const QStringList printed = run("txtFrom2", "txtTo2", "cmdShow2", QStringLiteral("Rpt2"));
    QCOMPARE(printed.first(), QStringLiteral("Services Sold Report"));
    // Lines, not quantities; one service at two prices is two rows; the line without a service is left out.
    const QStringList expected{QStringLiteral("1 Cut 8 $25.00"), QStringLiteral("1 Cut 2 $30.00"),
                               QStringLiteral("2 Color 4 $60.00")};
    QCOMPARE(rowsOf(printed, kServiceCaptions), expected);
}

void TestSalesCounts::productsSold() {
    const QStringList printed = run("Text1", "Text2", "Command1", QStringLiteral("Rpt3"));
    QCOMPARE(printed.first(), QStringLiteral("Products Sold Report"));
    // At the catalogue's price today; the product no longer in the catalogue is not counted.
    const QStringList expected{QStringLiteral("1 Shampoo 2 $12.00"), QStringLiteral("2 Gel 1 $8.00")};
    QCOMPARE(rowsOf(printed, kProductCaptions), expected);
}

void TestSalesCounts::runningAgainReplacesTheWindow() {
    SalesCountScreen* screen = open();
    auto* to = screen->findChild<QLineEdit*>(QStringLiteral("txtTo2"));
    auto* show = screen->findChild<QPushButton*>(QStringLiteral("cmdShow2"));
    screen->findChild<QLineEdit*>(QStringLiteral("txtFrom2"))->setText(QStringLiteral("3/1/2026"));
    to->setText(QStringLiteral("3/2/2026"));
    show->click();
    QCOMPARE(openWindows(QStringLiteral("Rpt2")), 1);
    to->setText(QStringLiteral("3/3/2026"));
    show->click();
    QCOMPARE(openWindows(QStringLiteral("Rpt2")), 1);
    const PrintedReport printed(*openReport(QStringLiteral("Rpt2")), homeFile(QStringLiteral("again.pdf")));
    QCOMPARE(rowsOf(printed.lines(), kServiceCaptions), QStringList{QStringLiteral("1 Cut 8 $25.00")});
    // The screen stays usable behind the report.
    QVERIFY(screen->isVisible());
}

void TestSalesCounts::datesOpenAsToday() {
    SalesCountScreen* screen = open();
    for (const char* box : {"txtFrom1", "txtTo1", "txtFrom2", "txtTo2", "Text1", "Text2"})
        QCOMPARE(screen->findChild<QLineEdit*>(QString::fromLatin1(box))->text(),
                 QStringLiteral("3/14/2026"));
}

void TestSalesCounts::productsPanelCoversTheServiceBoxes() {
    SalesCountScreen* screen = open();
    auto* products = screen->findChild<QGroupBox*>(QStringLiteral("Frame3"));
    auto* serviceFrom = screen->findChild<QLineEdit*>(QStringLiteral("txtFrom2"));
    products->hide();
    QVERIFY(serviceFrom->isVisibleTo(screen));
    products->show();
    QVERIFY(screen->findChild<QLineEdit*>(QStringLiteral("Text1"))->isVisibleTo(screen));
    QVERIFY(!serviceFrom->isVisibleTo(screen));
    QVERIFY(!screen->findChild<QPushButton*>(QStringLiteral("cmdShow2"))->isVisibleTo(screen));
}

void TestSalesCounts::badDatesAreRefused_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    for (int box = 0; box < 6; ++box)
        addSweepRows(QStringLiteral("box %1").arg(box), box);
    QTest::newRow("no such day") << 0 << QStringLiteral("2/30/2026");
}

void TestSalesCounts::badDatesAreRefused() {
    QFETCH(int, box);
    QFETCH(QString, text);
    SalesCountScreen* screen = open();
    const std::array boxes{"txtFrom1", "txtTo1", "txtFrom2", "txtTo2", "Text1", "Text2"};
    const std::array buttons{"cmdShow1", "cmdShow2", "Command1"};
    auto* typed = screen->findChild<QLineEdit*>(QString::fromLatin1(boxes[size_t(box)]));
    typed->setText(text);
    screen->findChild<QPushButton*>(QString::fromLatin1(buttons[size_t(box / 2)]))->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{box % 2 == 0 ? QStringLiteral("Please enter a valid From date.")
                                      : QStringLiteral("Please enter a valid To date.")});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Reports"));
    QCOMPARE(typed->text(), text);
    for (const char* report : {"Rpt1", "Rpt2", "Rpt3"})
        QCOMPARE(openWindows(QString::fromLatin1(report)), 0);
}

BRAIDMERE_TEST(TestSalesCounts)
#include "TestSalesCounts.moc"
