// The product reports of the reports folder on a small salon the test writes: the gross margin report
// (the plain mean of the product lines' margins and the sum of their profits, worked out by hand below) and
// the products by category screen and report, each report printed and read back from PDF.
#include "platform/screens/ScreenRegistry.h"
#include "report/screens/ReportWindow.h"
#include "reports/GrossMarginReport.h"
#include "reports/ProductsByCategoryReport.h"
#include "reports/screens/GrossMarginScreen.h"
#include "reports/screens/ProductsByCategoryScreen.h"
#include "reports/screens/ReportsScreens.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/PrintedReport.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// A product line as a ticket stored it: its price, quantity and discount, and its ticket's date.
void addProductLine(qint64 product, const char* price, const char* quantity, const char* discount,
                    const char* date) {
    insertRow(QStringLiteral("INSERT INTO OrderDetails (TicketID, ProductID, SalesPrice, Quantity, Discount, "
                             "TicketDate) VALUES (1, ?, ?, ?, ?, ?)"),
              {product, money(price), QString::fromLatin1(quantity), QString::fromLatin1(discount),
               QString::fromLatin1(date)});
}

QStringList itemsOf(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

class TestProductReports : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void grossMargin_data();
    void grossMargin();
    void grossMarginReadBack();
    void grossMarginDatesAreChecked_data();
    void grossMarginDatesAreChecked();
    void productsByCategoryLists();
    void productsByCategoryReport_data();
    void productsByCategoryReport();
    void productsWithoutCategories();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerReportsScreens(ScreenRegistry::instance());
    }
    template <class Screen>
    Screen* open() {
        return qobject_cast<Screen*>(ScreenRegistry::instance().show(Screen::kName));
    }
    // Runs the gross margin report of the range from its screen; the printed lines.
    QStringList grossMarginPrinted(const QString& from, const QString& to) {
        auto* screen = open<GrossMarginScreen>();
        screen->findChild<QLineEdit*>(QStringLiteral("txtFromDate"))->setText(from);
        screen->findChild<QLineEdit*>(QStringLiteral("txtToDate"))->setText(to);
        screen->findChild<QPushButton*>(QStringLiteral("cmdShow"))->click();
        ReportWindow* report = openReport(GrossMarginReport::kName);
        if (!report)
            return {QStringLiteral("<no report>")};
        const PrintedReport printed(*report, homeFile(QStringLiteral("margins.pdf")));
        report->close();
        return printed.lines();
    }
};

void TestProductReports::grossMargin_data() {
    QTest::addColumn<QStringList>("lines"); // each "price quantity wholesale discount date"
    QTest::addColumn<QString>("margin");    // empty: none
    QTest::addColumn<QString>("profit");
    // 5.00 of profit on 10.00 (50 per cent) and 100.00 on 1,000.00 (10 per cent): the plain mean is 30
    // per cent, where a mean weighed by revenue would be 10.40.
    QTest::newRow("the plain mean") << QStringList{"10 1 5 0 2026-03-02", "1000 1 900 0 2026-03-03"}
                                    << "30.00"
                                    << "$105.00";
    QTest::newRow("a line sold at 0 is left out")
        << QStringList{"10 1 5 0 2026-03-02", "1000 1 900 0 2026-03-03", "0 3 4 0 2026-03-04"} << "30.00"
        << "$105.00";
    // 2 at 10.00 with half off still counts 20.00 of revenue against 8.00 of cost: 60 per cent, 12.00.
    QTest::newRow("a discounted line at its full price") << QStringList{"10 2 4 50 2026-03-02"} << "60.00"
                                                         << "$12.00";
    // 1.00 of profit on 200.00: half a per cent, written without a leading zero.
    QTest::newRow("below one per cent") << QStringList{"200 1 199 0 2026-03-02"} << ".50"
                                        << "$1.00";
    // A line of no quantity has no revenue and no margin: the mean is the other line's.
    QTest::newRow("a quantity of 0 is left out of the mean")
        << QStringList{"10 0 5 0 2026-03-02", "10 1 5 0 2026-03-02"} << "50.00"
        << "$5.00";
    // Sold below cost: 1.00 on 3.00 of revenue lost, -33.33 per cent.
    QTest::newRow("a loss") << QStringList{"3 1 4 0 2026-03-02"} << "-33.33"
                            << "-$1.00";
    // The first and the last day count whole, a time of day included; the days around them not.
    QTest::newRow("both end days") << QStringList{"10 1 5 0 2026-02-28", "10 1 5 0 2026-03-01 09:00:00",
                                                  "10 1 9 0 2026-03-14 18:00:00", "10 1 5 0 2026-03-15"}
                                   << "30.00"
                                   << "$6.00";
    QTest::newRow("no line in the range") << QStringList{"10 1 5 0 2026-02-27"} << ""
                                          << "";
}

void TestProductReports::grossMargin() {
    QFETCH(QStringList, lines);
    QFETCH(QString, margin);
    QFETCH(QString, profit);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList l = lines[i].split(u' ');
        const QByteArray wholesale = l[2].toLatin1();
        const qint64 product = addProduct({.name = QStringLiteral("Product %1").arg(i)});
        insertRow(QStringLiteral("UPDATE Products SET WholesaleAmount = ? WHERE ProductID = ?"),
                  {money(wholesale.constData()), product});
        addProductLine(product, qPrintable(l[0]), qPrintable(l[1]), qPrintable(l[3]),
                       qPrintable(l.mid(4).join(u' ')));
    }
    // A service line of the range counts for nothing.
    insertRow(
        QStringLiteral("INSERT INTO OrderDetails2 (TicketID, ServiceID, SalesPrice, Quantity, TicketDate) "
                       "VALUES (1, 1, ?, 1, '2026-03-05')"),
        {money("80")});
    const QStringList printed =
        grossMarginPrinted(QStringLiteral("03/01/2026"), QStringLiteral("03/14/2026"));
    const qsizetype headings = printed.indexOf(QStringLiteral("Gross Margin (%)(Approx) Net Profit ($)"));
    QVERIFY2(headings > 0, qPrintable(printed.join(u'\n')));
    // The one line under the headings: both boxes empty when no line counts.
    const QString figures = (margin + u' ' + profit).trimmed();
    QCOMPARE(printed.mid(headings + 1), figures.isEmpty() ? QStringList() : QStringList{figures});
}

void TestProductReports::grossMarginReadBack() {
    const qint64 product = addProduct({.name = QStringLiteral("Gel")});
    insertRow(QStringLiteral("UPDATE Products SET WholesaleAmount = ? WHERE ProductID = ?"),
              {money("1.25"), product});
    addProductLine(product, "2500", "1", "0", "2026-03-14");
    auto* screen = open<GrossMarginScreen>();
    // Today's date in both boxes as the screen opens.
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtFromDate"))->text(),
             QStringLiteral("03/14/2026"));
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtToDate"))->text(),
             QStringLiteral("03/14/2026"));
    screen->findChild<QPushButton*>(QStringLiteral("cmdShow"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    ReportWindow* report = openReport(GrossMarginReport::kName);
    QVERIFY(report);
    QCOMPARE(report->windowTitle(), QStringLiteral("Gross and Net Profit Margins"));
    const PrintedReport printed(*report, homeFile(QStringLiteral("margins.pdf")));
    // 2,498.75 of profit on 2,500.00: 99.95 per cent; the money format's thousands separator.
    QCOMPARE(
        printed.lines(),
        QStringList({"Product Gross Margin shown as Percentage and Net Profit Reports- Does not include any "
                     "discounts.",
                     "Pg# 1 Saturday, March 14, 2026", "Total Pgs 1",
                     "Gross Margin (%)(Approx) Net Profit ($)", "99.95 $2,498.75"}));
    // The screen stays for another run.
    QVERIFY(screen->isVisible());
}

void TestProductReports::grossMarginDatesAreChecked_data() {
    QTest::addColumn<int>("box"); // 0 from, 1 to
    QTest::addColumn<QString>("text");
    for (int box : {0, 1})
        addSweepRows(box == 0 ? QStringLiteral("From") : QStringLiteral("To"), box);
    QTest::newRow("From: a date past 9999") << 0 << "1/1/10000";
}

void TestProductReports::grossMarginDatesAreChecked() {
    QFETCH(int, box);
    QFETCH(QString, text);
    auto* screen = open<GrossMarginScreen>();
    auto* typed =
        screen->findChild<QLineEdit*>(box == 0 ? QStringLiteral("txtFromDate") : QStringLiteral("txtToDate"));
    typed->setText(text);
    screen->findChild<QPushButton*>(QStringLiteral("cmdShow"))->click();
    const QString expected = text.trimmed().isEmpty() ? QStringLiteral("Enter From Date and To Date")
                             : box == 0               ? QStringLiteral("Not a valid From date")
                                                      : QStringLiteral("Not a valid To date");
    QCOMPARE(prompts().shown().value(0).icon, PromptIcon::Information);
    QCOMPARE(prompts().takeMessages(), QStringList{expected});
    QVERIFY(!openReport(GrossMarginReport::kName));
    QCOMPARE(typed->text(), text);
}

void TestProductReports::productsByCategoryLists() {
    const qint64 nails = addCategory(QStringLiteral("Categories"), QStringLiteral("Nails"));
    const qint64 hair = addCategory(QStringLiteral("Categories"), QStringLiteral("Hair"));
    addCategory(QStringLiteral("Categories"), QStringLiteral("Skin"));
    addProduct({.name = QStringLiteral("Shine"), .categoryId = hair});
    addProduct({.name = QStringLiteral("Gel"), .categoryId = hair});
    addProduct({.name = QStringLiteral("Polish"), .categoryId = nails});
    addProduct({.name = QStringLiteral("Loose comb")});
    auto* screen = open<ProductsByCategoryScreen>();
    QVERIFY(screen);
    auto* categories = screen->findChild<QListWidget*>(QStringLiteral("lstCategory"));
    auto* category = screen->findChild<QLineEdit*>(QStringLiteral("txtCategory"));
    auto* productList = screen->findChild<QListWidget*>(QStringLiteral("lstProduct"));
    // The first category by name is chosen as the screen opens.
    QCOMPARE(itemsOf(categories), QStringList({"Hair", "Nails", "Skin"}));
    QCOMPARE(categories->currentRow(), 0);
    QCOMPARE(category->text(), QStringLiteral("Hair"));
    QCOMPARE(itemsOf(productList), QStringList({"Gel", "Shine"}));
    // A click lists the category's products; one without products lists none.
    for (const auto& [row, products] : {std::pair{1, QStringList{"Polish"}}, std::pair{2, QStringList{}},
                                        std::pair{0, QStringList{"Gel", "Shine"}}}) {
        QListWidgetItem* item = categories->item(row);
        categories->setCurrentItem(item);
        Q_EMIT categories->itemClicked(item);
        QCOMPARE(category->text(), item->text());
        QCOMPARE(itemsOf(productList), products);
    }
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestProductReports::productsByCategoryReport_data() {
    QTest::addColumn<QString>("category"); // as it stands in the Category box
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("a category") << "Hair"
                                << QStringList{"2 Gel Quantity: 4 Hair", "1 Shine Quantity: 12 Hair"};
    QTest::newRow("letter case aside")
        << "hAIR" << QStringList{"2 Gel Quantity: 4 Hair", "1 Shine Quantity: 12 Hair"};
    // Two categories of one name report together.
    QTest::newRow("two categories of one name")
        << "Color" << QStringList{"3 Dye Quantity: 2 Color", "4 Toner Quantity: 0 Color"};
    QTest::newRow("an apostrophe") << "Men's" << QStringList{"5 Beard oil Quantity: 7 Men's"};
    QTest::newRow("a category without products") << "Skin" << QStringList{};
    QTest::newRow("a name no category has") << "Nails" << QStringList{};
}

void TestProductReports::productsByCategoryReport() {
    QFETCH(QString, category);
    QFETCH(QStringList, rows);
    const qint64 hair = addCategory(QStringLiteral("Categories"), QStringLiteral("Hair"));
    const qint64 color = addCategory(QStringLiteral("Categories"), QStringLiteral("Color"));
    const qint64 color2 = addCategory(QStringLiteral("Categories"), QStringLiteral("Color"));
    const qint64 mens = addCategory(QStringLiteral("Categories"), QStringLiteral("Men's"));
    addCategory(QStringLiteral("Categories"), QStringLiteral("Skin"));
    addProduct({.name = QStringLiteral("Shine"), .onHand = 12, .categoryId = hair});
    addProduct({.name = QStringLiteral("Gel"), .onHand = 4, .categoryId = hair});
    addProduct({.name = QStringLiteral("Dye"), .onHand = 2, .categoryId = color});
    addProduct({.name = QStringLiteral("Toner"), .onHand = 0, .categoryId = color2});
    addProduct({.name = QStringLiteral("Beard oil"), .onHand = 7, .categoryId = mens});
    // Without a category: never listed (a category in use cannot be deleted).
    addProduct({.name = QStringLiteral("Loose comb"), .onHand = 1});
    auto* screen = open<ProductsByCategoryScreen>();
    screen->findChild<QLineEdit*>(QStringLiteral("txtCategory"))->setText(category);
    screen->findChild<QPushButton*>(QStringLiteral("cmdProductList"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    ReportWindow* report = openReport(ProductsByCategoryReport::kName);
    QVERIFY(report);
    QCOMPARE(report->windowTitle(), QStringLiteral("Productlist..."));
    const PrintedReport printed(*report, homeFile(QStringLiteral("products.pdf")));
    const QStringList expected =
        QStringList{"Products", "Pg# 1 Saturday, March 14, 2026", "Total Pgs 1"} + rows;
    QCOMPARE(printed.lines(), expected);
    // The screen stays usable beside the report.
    QVERIFY(screen->isVisible());
}

void TestProductReports::productsWithoutCategories() {
    addProduct({.name = QStringLiteral("Shine")});
    addProduct({.name = QStringLiteral("Gel")});
    auto* screen = open<ProductsByCategoryScreen>();
    // No category: every product is listed, and no category is named.
    QCOMPARE(itemsOf(screen->findChild<QListWidget*>(QStringLiteral("lstCategory"))), QStringList());
    QCOMPARE(itemsOf(screen->findChild<QListWidget*>(QStringLiteral("lstProduct"))),
             QStringList({"Gel", "Shine"}));
    QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtCategory"))->text(), QString());
    QCOMPARE(prompts().takeMessages(), QStringList());
}

BRAIDMERE_TEST(TestProductReports)
#include "TestProductReports.moc"
