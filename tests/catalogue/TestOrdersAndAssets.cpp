// Purchase orders (the stock colours, lines, totals, saving, deleting, finding and the printed order) and
// the business assets (deduct and restock, finds, the check on names, the printed list and the export),
// on a real database file, with the printed pages read back from PDF and the export file byte by byte.
#include "catalogue/PurchaseOrders.h"
#include "catalogue/screens/AssetScreen.h"
#include "catalogue/screens/FindPurchaseOrderScreen.h"
#include "catalogue/screens/PurchaseOrderScreen.h"
#include "core/Dates.h"
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "report/screens/ReportWindow.h"
#include "support/FreshDatabase.h"
#include "support/Pdf.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"

#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>

using namespace braidmere;
using namespace braidmere::test;

namespace {

QStringList columnOf(const char* sql) {
    return column(GetConnection(), QString::fromLatin1(sql));
}

// The report window a screen left open, printed to PDF and closed.
QStringList printOpenReport(const QString& pdf) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<ReportWindow*>(w); window && window->isVisible()) {
            const PrintedReport printed(*window, pdf);
            window->close();
            window->deleteLater();
            return printed.lines();
        }
    }
    return {};
}

// The entries of the order finder's list; every one of them, as scrolling to the end would read them, when
// asked.
QStringList listedOrders(QListView& list, bool scrolled = false) {
    QAbstractItemModel* model = list.model();
    while (scrolled && model->canFetchMore({}))
        model->fetchMore({});
    QStringList texts;
    for (int i = 0; i < model->rowCount(); ++i)
        texts << model->index(i, 0).data().toString();
    return texts;
}

} // namespace

class TestOrdersAndAssets : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void stockState_data();
    void stockState();
    void lookUpColoursAndOneVendor();
    void linesChecksTotalAndSave();
    void priceNotWhollyAnAmountIsRefused_data();
    void priceNotWhollyAnAmountIsRefused();
    void deleteByNumberAsksFirst();
    void findByNumberRangeAndVendor();
    void findReadsALongRangeAsItIsScrolled();
    void foundOrdersNameTheirOwnVendor();
    void printedOrderShowsItsOwnVendor();
    void assetDeductAndRestock();
    void assetQuantityTakesAFraction_data();
    void assetQuantityTakesAFraction();
    void assetFindsAndNames();
    void assetReportPrinted();
    void exportWrittenByteByByte();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        QSqlDatabase db = GetConnection();
        RUN_OK(db,
               QStringLiteral("INSERT INTO Suppliers (CompanyName, Fax, Address, City, Region, PostalCode, "
                              "Country) VALUES ('Zeta Beauty', '555-0100', '1 Main St', 'Springfield', 'IL', "
                              "'62701', 'USA'), (?, NULL, '9 Elm', 'Dover', 'DE', '19901', 'USA')"),
               {QStringLiteral("O'Neil Supply")});
        RUN_OK(db, QStringLiteral("INSERT INTO Categories (CategoryName) VALUES ('Hair'), ('Nails')"));
        // Zeta: Gel (30 of 10 a pack, re-order at 2), Wax (none on hand), Foil (5 of 10: no whole pack).
        RUN_OK(db, QStringLiteral(
                       "INSERT INTO Products (CategoryID, SupplierID, ProductName, QuantityPerUnit, "
                       "StartingQuantity, ReorderLevel, WholesaleAmount, SalesPrice) VALUES "
                       "(1, 1, 'Gel', 10, 30, 2, 45000, 99900), (2, 1, 'Wax', 10, 0, 0, 20000, 50000), "
                       "(1, 1, 'Foil', 10, 5, 0, 10000, 25000), (1, 2, 'Spray', 6, 12, 1, 30000, 70000)"));
    }
    PurchaseOrderScreen* openOrders() {
        auto* screen = new PurchaseOrderScreen;
        screen->load();
        screen->show();
        return screen;
    }
    static void chooseByName(PurchaseOrderScreen& s, const QString& name) {
        const int index = s.cmbSup->findText(name);
        s.cmbSup->setCurrentIndex(index);
        Q_EMIT s.cmbSup->activated(index);
    }
    // Adds the look-up list's row as a line, with Enter as a drop would.
    static void addLookUpRow(PurchaseOrderScreen& s, int row) {
        const QModelIndex product = s.LVLookUp->model()->index(row, 0);
        s.LVLookUp->setFocus();
        s.LVLookUp->setCurrentIndex(product);
        Q_EMIT s.LVLookUp->activated(product);
    }
    static void clickLine(PurchaseOrderScreen& s, int line) {
        s.LVMain->setCurrentItem(s.LVMain->topLevelItem(line));
        Q_EMIT s.LVMain->itemClicked(s.LVMain->topLevelItem(line), 0);
    }
    void addOrder(const char* date, qint64 supplier, qint64 total) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO PurchaseOrder (DateOrdered, TotalAmount, SupplierID) VALUES (?, ?, ?)"),
               {QString::fromLatin1(date), total, supplier});
    }
};

void TestOrdersAndAssets::stockState_data() {
    QTest::addColumn<QVariant>("onHand");
    QTest::addColumn<QVariant>("perPack");
    QTest::addColumn<QVariant>("level");
    QTest::addColumn<int>("state");
    const int ok = int(StockState::Ok);
    const int level = int(StockState::ReorderLevel);
    const int none = int(StockState::OutOfStock);
    QTest::newRow("3 packs over 2") << QVariant(30) << QVariant(10) << QVariant(2) << ok;
    QTest::newRow("3 packs at 3") << QVariant(30) << QVariant(10) << QVariant(3) << level;
    QTest::newRow("none, level 0") << QVariant(0) << QVariant(10) << QVariant(0) << none;
    QTest::newRow("none, level -1") << QVariant(0) << QVariant(10) << QVariant(-1) << ok;
    // Halves go to the even number of packs.
    QTest::newRow("25 of 10 is 2 packs") << QVariant(25) << QVariant(10) << QVariant(2) << level;
    QTest::newRow("35 of 10 is 4 packs") << QVariant(35) << QVariant(10) << QVariant(3) << ok;
    QTest::newRow("5 of 10 is 0 packs") << QVariant(5) << QVariant(10) << QVariant(0) << level;
    QTest::newRow("pack size 0") << QVariant(5) << QVariant(0) << QVariant(-1) << level;
    QTest::newRow("no level") << QVariant(30) << QVariant(10) << QVariant() << level;
}

void TestOrdersAndAssets::stockState() {
    QFETCH(QVariant, onHand);
    QFETCH(QVariant, perPack);
    QFETCH(QVariant, level);
    QFETCH(int, state);
    QCOMPARE(int(StockStateOf(onHand, perPack, level)), state);
}

void TestOrdersAndAssets::lookUpColoursAndOneVendor() {
    PurchaseOrderScreen* s = openOrders();
    QCOMPARE(s->windowTitle(), QStringLiteral("Purchase Order Form"));
    QCOMPARE(s->lblPONumber->text(), QStringLiteral("1"));
    QCOMPARE(s->dtpOrderedDate->date(), kTestNow.date());
    // Names in order, each with its number; the other list by number.
    QCOMPARE(s->cmbSup->itemText(0), QStringLiteral("O'Neil Supply"));
    QCOMPARE(s->cmbSup->itemData(0).toLongLong(), 2);
    QCOMPARE(s->cmbVndID->itemText(0), QStringLiteral("1"));
    chooseByName(*s, QStringLiteral("Zeta Beauty"));
    // Both lists name the one vendor.
    QCOMPARE(s->cmbVndID->currentText(), QStringLiteral("1"));
    QCOMPARE(s->LVLookUp->model()->rowCount(), 3);
    const QColor expected[] = {QColor(0, 0, 255), QColor(255, 0, 0), Qt::black};
    const char* names[] = {"Gel", "Wax", "Foil"};
    for (int i = 0; i < 3; ++i) {
        const QAbstractItemModel& rows = *s->LVLookUp->model();
        QCOMPARE(rows.index(i, 1).data().toString(), QLatin1String(names[i]));
        for (int column : {0, 1})
            QCOMPARE(rows.index(i, column).data(Qt::ForegroundRole).value<QBrush>().color(), expected[i]);
    }
    // Chosen by number, the name follows.
    const int second = s->cmbVndID->findText(QStringLiteral("2"));
    s->cmbVndID->setCurrentIndex(second);
    Q_EMIT s->cmbVndID->activated(second);
    QCOMPARE(s->cmbSup->currentText(), QStringLiteral("O'Neil Supply"));
    QCOMPARE(s->LVLookUp->model()->rowCount(), 1);
    // A line locks both lists; deleting the last line frees them.
    addLookUpRow(*s, 0);
    QVERIFY(!s->cmbSup->isEnabled() && !s->cmbVndID->isEnabled());
    clickLine(*s, 0);
    s->cmdDelProduct->click();
    QVERIFY(s->cmbSup->isEnabled() && s->cmbVndID->isEnabled());
    QVERIFY(!s->cmdDelProduct->isEnabled());
    delete s;
}

void TestOrdersAndAssets::linesChecksTotalAndSave() {
    PurchaseOrderScreen* s = openOrders();
    s->cmdOk->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("Please Enter Products For Purchase Order")});
    chooseByName(*s, QStringLiteral("Zeta Beauty"));
    addLookUpRow(*s, 0); // Gel at $4.50
    addLookUpRow(*s, 0); // the same product twice: two lines
    QCOMPARE(s->LVMain->topLevelItemCount(), 2);
    QCOMPARE(s->LVMain->topLevelItem(0)->text(3), QStringLiteral("4.5"));
    QCOMPARE(s->LVMain->topLevelItem(0)->text(7), QStringLiteral("Zeta Beauty"));
    s->cmdOk->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("Please Enter Valid Quantity For -   Gel")});

    // The quantity box's checks, in order.
    clickLine(*s, 0);
    for (const char* typed : {"", "abc", "0", "-2"}) {
        s->txtQTY->setText(QLatin1String(typed));
        s->cmdAddProduct->click();
    }
    QCOMPARE(prompts().takeMessages(),
             (QStringList{
                 QStringLiteral("Please Enter Valid Quantity"), QStringLiteral("Please Enter Valid Quantity"),
                 QStringLiteral("Please Enter Valid Quantity. Quantity Cannot Be Zero Or Negative"),
                 QStringLiteral("Please Enter Valid Quantity. Quantity Cannot Be Zero Or Negative")}));
    s->txtQTY->setText(QStringLiteral("03"));
    s->txtRate->setText(QStringLiteral("33.33"));
    s->txtRetailPrice->setText(QString()); // empty: the cell keeps its price
    s->cmdAddProduct->click();
    QCOMPARE(s->LVMain->topLevelItem(0)->text(1), QStringLiteral("3"));
    QCOMPARE(s->LVMain->topLevelItem(0)->text(3), QStringLiteral("33.33"));
    QCOMPARE(s->LVMain->topLevelItem(0)->text(4), QStringLiteral("9.99"));
    QVERIFY(!s->cmdAddProduct->isEnabled());
    // Keys typed into the list edit the chosen line's quantity: a second "." is ignored.
    s->LVMain->setCurrentItem(s->LVMain->topLevelItem(1));
    for (const char* key : {"0", "5", ".", "5", "."})
        QTest::keyClicks(s->LVMain, QLatin1String(key));
    QCOMPARE(s->LVMain->topLevelItem(1)->text(1), QStringLiteral("05.5"));
    QTest::keyClick(s->LVMain, Qt::Key_Backspace);
    QTest::keyClick(s->LVMain, Qt::Key_Backspace);
    QCOMPARE(s->LVMain->topLevelItem(1)->text(1), QStringLiteral("05"));

    // 3 x 33.33 + 5 x 4.50, exact.
    s->cmdTotal->click();
    QCOMPARE(s->txtAmount->text(), QStringLiteral("122.49"));
    s->cmdOk->click();
    QCOMPARE(s->lblPONumber->text(), QStringLiteral("1"));
    QCOMPARE(columnOf("SELECT PONumber || '|' || DateOrdered || '|' || TotalAmount || '|' || SupplierID FROM "
                      "PurchaseOrder"),
             QStringList{QStringLiteral("1|2026-03-14|1224900|1")});
    QCOMPARE(columnOf("SELECT PONumber || '|' || ProductID || '|' || Quantity FROM PurchaseDetails ORDER BY "
                      "PurchaseDetailID"),
             (QStringList{QStringLiteral("1|1|3"), QStringLiteral("1|1|5")}));
    // A line changed after Get Total is still stored with the total of what is listed.
    clickLine(*s, 1);
    s->txtQTY->setText(QStringLiteral("1"));
    s->cmdAddProduct->click();
    s->cmdOk->click();
    QCOMPARE(s->lblPONumber->text(), QStringLiteral("2"));
    QCOMPARE(columnOf("SELECT TotalAmount FROM PurchaseOrder WHERE PONumber = 2"),
             QStringList{QStringLiteral("1044900")});
    // "X" empties the order and frees the vendor lists.
    s->cmdClear->click();
    QCOMPARE(s->lblPONumber->text(), QStringLiteral("xxxx"));
    QCOMPARE(s->LVMain->topLevelItemCount(), 0);
    QCOMPARE(s->cmbSup->currentIndex(), -1);
    QVERIFY(s->cmbSup->isEnabled());
    delete s;
}

void TestOrdersAndAssets::priceNotWhollyAnAmountIsRefused_data() {
    QTest::addColumn<bool>("wholesale");
    QTest::addColumn<QString>("typed");
    for (const bool wholesale : {true, false}) {
        const char* box = wholesale ? "wholesale" : "retail";
        QTest::addRow("%s: trailing letters", box) << wholesale << QStringLiteral("12abc");
        QTest::addRow("%s: letters", box) << wholesale << QStringLiteral("abc");
        QTest::addRow("%s: negative", box) << wholesale << QStringLiteral("-4.50");
        QTest::addRow("%s: a dollar sign", box) << wholesale << QStringLiteral("$12");
    }
}

// A price that is not wholly an amount of 0 or more is refused with the box's own message: the line keeps
// its quantity and prices, and the box keeps what was typed.
void TestOrdersAndAssets::priceNotWhollyAnAmountIsRefused() {
    QFETCH(bool, wholesale);
    QFETCH(QString, typed);
    PurchaseOrderScreen* s = openOrders();
    chooseByName(*s, QStringLiteral("Zeta Beauty"));
    addLookUpRow(*s, 0); // Gel at $4.50, retail $9.99
    clickLine(*s, 0);
    QLineEdit* box = wholesale ? s->txtRate : s->txtRetailPrice;
    s->txtQTY->setText(QStringLiteral("2"));
    s->txtRate->setText(QStringLiteral("5"));
    s->txtRetailPrice->setText(QStringLiteral("11"));
    box->setText(typed);
    s->cmdAddProduct->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{wholesale ? QStringLiteral("Please Enter Valid Wholesale Price")
                                   : QStringLiteral("Please Enter Valid Retail Price")});
    QTreeWidgetItem* line = s->LVMain->topLevelItem(0);
    QCOMPARE(line->text(1), QString());
    QCOMPARE(line->text(3), QStringLiteral("4.5"));
    QCOMPARE(line->text(4), QStringLiteral("9.99"));
    QCOMPARE(box->text(), typed);
    QVERIFY(s->cmdAddProduct->isEnabled());
    // Mended, the same entry is taken.
    box->setText(QStringLiteral("0")); // 0 keeps the line's price
    s->cmdAddProduct->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(line->text(1), QStringLiteral("2"));
    QCOMPARE(line->text(3), wholesale ? QStringLiteral("4.5") : QStringLiteral("5"));
    QCOMPARE(line->text(4), wholesale ? QStringLiteral("11") : QStringLiteral("9.99"));
    delete s;
}

void TestOrdersAndAssets::deleteByNumberAsksFirst() {
    addOrder("2026-03-02", 1, 1224900);
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO PurchaseDetails (PONumber, ProductID, Quantity) VALUES "
                          "(1, 1, 3), (1, 2, 5), (7, 1, 1)"));
    PurchaseOrderScreen* s = openOrders();
    // No such order: nothing is deleted, not even stray lines with its number.
    prompts().answerInput(QStringLiteral("7"));
    s->cmdDeletePO->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("PONumber '7' Does Not Exist")});
    // Asked first, showing the order; No keeps it.
    prompts().answerInput(QStringLiteral("1"));
    prompts().answer(PromptButton::No);
    s->cmdDeletePO->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("Delete purchase order 1 of 3/2/2026 to Zeta Beauty for $122.49?")});
    QCOMPARE(columnOf("SELECT count(*) FROM PurchaseDetails"), QStringList{QStringLiteral("3")});
    prompts().answerInput(QStringLiteral("1abc"));
    prompts().answer(PromptButton::Yes);
    s->cmdDeletePO->click();
    QCOMPARE(prompts().takeMessages().last(), QStringLiteral("PONumber '1' Deleted"));
    QCOMPARE(columnOf("SELECT count(*) FROM PurchaseOrder"), QStringList{QStringLiteral("0")});
    QCOMPARE(columnOf("SELECT PONumber FROM PurchaseDetails"), QStringList{QStringLiteral("7")});
    // An empty answer asks nothing more.
    prompts().answerInput(QString());
    s->cmdDeletePO->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    delete s;
}

void TestOrdersAndAssets::findByNumberRangeAndVendor() {
    addOrder("2026-02-28", 1, 10000);  // 1: before the month
    addOrder("2026-03-01", 1, 999900); // 2: the month's first day
    addOrder("2026-03-14", 2, 125000); // 3: today
    addOrder("2026-03-15", 1, 10000);  // 4: after today
    auto* s = new FindPurchaseOrderScreen;
    QCOMPARE(s->dtpFrom->date(), QDate(2026, 3, 1));
    QCOMPARE(s->dtpTo->date(), QDate(2026, 3, 14));
    QVERIFY(!s->cmdReport->isEnabled());
    auto entries = [s] { return listedOrders(*s->lstPO); };
    // Both ends of the range included.
    s->cmdFind->click();
    QCOMPARE(entries(), (QStringList{QStringLiteral("2  -  3/1/2026  -  99.99"),
                                     QStringLiteral("3  -  3/14/2026  -  12.5")}));
    QCOMPARE(s->lstPO->currentIndex().row(), 0);
    QVERIFY(s->cmdReport->isEnabled());
    // A number first, then the range; an order in both is listed twice.
    s->txtPONumber->setText(QStringLiteral("3"));
    s->cmdFind->click();
    QCOMPARE(entries().size(), 3);
    QCOMPARE(entries().first(), QStringLiteral("3  -  3/14/2026  -  12.5"));
    s->txtPONumber->setText(QStringLiteral("x1"));
    s->cmdFind->click();
    QCOMPARE(entries().size(), 2);
    // One vendor's orders; a name typed without choosing it searches every vendor.
    s->txtPONumber->clear();
    s->cmbSup->setCurrentIndex(s->cmbSup->findText(QStringLiteral("Zeta Beauty")));
    s->cmdFind->click();
    QCOMPARE(entries(), QStringList{QStringLiteral("2  -  3/1/2026  -  99.99")});
    s->cmbSup->setEditText(QStringLiteral("Zet"));
    s->cmdFind->click();
    QCOMPARE(entries().size(), 2);
    s->dtpFrom->setDate(QDate(2026, 2, 1));
    s->dtpTo->setDate(QDate(2026, 3, 31));
    s->cmdFind->click();
    QCOMPARE(entries().size(), 4);
    delete s;
}

void TestOrdersAndAssets::findReadsALongRangeAsItIsScrolled() {
    // 300 orders, most of them on one day, so a page can end and the next begin inside a day; and one
    // vendor's every third order.
    QStringList expected;
    QStringList vendorsOwn;
    for (int i = 1; i <= 300; ++i) {
        const char* date = i <= 20 ? "2026-03-02" : (i <= 280 ? "2026-03-05" : "2026-03-09");
        const qint64 supplier = i % 3 == 0 ? 2 : 1;
        addOrder(date, supplier, 100 * i);
        const QString entry =
            QStringLiteral("%1  -  %2  -  %3")
                .arg(i)
                .arg(QLatin1String(i <= 20 ? "3/2/2026" : (i <= 280 ? "3/5/2026" : "3/9/2026")))
                .arg(Money::fromUnits(100 * i).toExact());
        expected << entry;
        if (supplier == 2)
            vendorsOwn << entry;
    }
    auto* s = new FindPurchaseOrderScreen;
    s->resize(400, 300);
    s->cmdFind->click();
    // A screenful asks for little: the list holds far fewer than every order until it is scrolled.
    QAbstractItemModel* found = s->lstPO->model();
    QVERIFY2(found->rowCount() < 300, qPrintable(QString::number(found->rowCount())));
    QCOMPARE(listedOrders(*s->lstPO), expected.mid(0, found->rowCount()));
    QCOMPARE(listedOrders(*s->lstPO, true), expected);
    QVERIFY(!found->canFetchMore({}));
    // A number first, then the range read on in pages.
    s->txtPONumber->setText(QStringLiteral("290"));
    s->cmdFind->click();
    QCOMPARE(listedOrders(*s->lstPO, true), QStringList{expected[289]} + expected);
    s->txtPONumber->clear();
    s->cmbSup->setCurrentIndex(s->cmbSup->findText(QStringLiteral("O'Neil Supply")));
    s->cmdFind->click();
    QCOMPARE(listedOrders(*s->lstPO, true), vendorsOwn);
    delete s;
}

// Orders of the same vendor down a page, of another between them, and of none, each with its own name.
void TestOrdersAndAssets::foundOrdersNameTheirOwnVendor() {
    addOrder("2026-03-02", 1, 10000);
    addOrder("2026-03-02", 2, 20000);
    addOrder("2026-03-03", 1, 30000);
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO PurchaseOrder (DateOrdered, SupplierID) VALUES "
                                           "('2026-03-04', NULL), ('2026-03-04', 7)"));
    addOrder("2026-03-05", 2, 40000);
    const auto found = [](const PurchaseOrderHeader* after) {
        QStringList names;
        const Result<QList<PurchaseOrderHeader>> orders =
            PurchaseOrdersBetween(QDate(2026, 3, 1), QDate(2026, 3, 31), std::nullopt, after, 4);
        if (!orders)
            return QStringList{orders.error()};
        for (const PurchaseOrderHeader& order : orders.value())
            names << QStringLiteral("%1 %2 %3 %4")
                         .arg(order.number)
                         .arg(order.supplierName.isNull() ? QStringLiteral("-") : order.supplierName)
                         .arg(dates::toUs(order.ordered), order.total.toExact());
        return names;
    };
    QCOMPARE(
        found(nullptr),
        (QStringList{QStringLiteral("1 Zeta Beauty 3/2/2026 1"), QStringLiteral("2 O'Neil Supply 3/2/2026 2"),
                     QStringLiteral("3 Zeta Beauty 3/3/2026 3"), QStringLiteral("4 - 3/4/2026 0")}));
    const PurchaseOrderHeader fourth{.number = 4, .ordered = QDate(2026, 3, 4)};
    QCOMPARE(found(&fourth),
             (QStringList{QStringLiteral("5 - 3/4/2026 0"), QStringLiteral("6 O'Neil Supply 3/5/2026 4")}));
}

void TestOrdersAndAssets::printedOrderShowsItsOwnVendor() {
    // An order of O'Neil Supply holding Zeta's Gel: the order's own vendor is printed.
    addOrder("2026-03-02", 2, 1224900);
    addOrder("2026-03-03", 1, 0);
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO PurchaseDetails (PONumber, ProductID, Quantity) VALUES "
                          "(1, 1, 3), (1, 3, 5), (1, 99, 1)"));
    PurchaseOrderScreen::createReport(1);
    const QStringList printed = printOpenReport(homeFile(QStringLiteral("order.pdf")));
    QCOMPARE(printed.value(0), QStringLiteral("Supplier Name : O'Neil Supply Supplier Address : 9 Elm"));
    // No fax on file: the design's dashes; the address one part a line.
    const QString all = printed.join(u'\n');
    QVERIFY2(all.contains(QStringLiteral("Supplier Fax : --------")), qPrintable(all));
    for (const char* part : {"Dover", "DE", "19901", "USA"})
        QVERIFY2(all.contains(QLatin1String(part)), part);
    QVERIFY(printed.contains(QStringLiteral("Purchase Order Report")));
    QVERIFY(printed.contains(QStringLiteral("Date Ordered : 02-Mar-26")));
    const qsizetype headings =
        printed.indexOf(QStringLiteral("Product Name Quantity WholeSale Price Supplier ID Category ID"));
    QVERIFY(headings > 0);
    // Lines in the order entered; the line of a product that is gone drops out.
    QCOMPARE(printed.mid(headings + 1, 3),
             (QStringList{QStringLiteral("Gel 3 $4.50 1 1"), QStringLiteral("Foil 5 $1.00 1 1"),
                          QStringLiteral("Total Amount : 122.49")}));
    // An order without lines has nothing to print.
    PurchaseOrderScreen::createReport(2);
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("No Details Found For Purchase Order Number 2")});
}

void TestOrdersAndAssets::assetDeductAndRestock() {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO TblProducts (Item, Description, Price, Quantity) VALUES "
                          "('Chair', 'Styling chair', 1250000, 10), ('Dryer', 'Hood', 500000, 2)"));
    auto* s = new AssetScreen;
    s->load();
    QCOMPARE(s->DataGrid3->model()->index(0, 0).data().toString(), QStringLiteral("12"));
    QCOMPARE(s->DataGrid2->model()->index(0, 0).data().toString(), QStringLiteral("$1,350.00"));
    QCOMPARE(s->DataGrid1->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Totals"));
    // Deduct 3 with either button: 10 becomes 7, back on the first row, totals read again.
    s->txtFields[4]->setText(QStringLiteral("3"));
    s->Command4->click();
    QCOMPARE(columnOf("SELECT Quantity FROM TblProducts ORDER BY Item"),
             (QStringList{QStringLiteral("7"), QStringLiteral("2")}));
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("Chair"));
    QCOMPARE(s->DataGrid3->model()->index(0, 0).data().toString(), QStringLiteral("9"));
    QCOMPARE(s->DataGrid2->model()->index(0, 0).data().toString(), QStringLiteral("$975.00"));
    QVERIFY(s->txtFields[4]->text().isEmpty());
    // Restock 5 on the second asset; more than there is can be deducted.
    s->frame().cmdNext->click();
    s->txtFields[5]->setText(QStringLiteral("5"));
    s->Command5->click();
    s->frame().cmdNext->click();
    s->txtFields[4]->setText(QStringLiteral("12"));
    s->frame().cmdRefresh->click();
    QCOMPARE(columnOf("SELECT Quantity FROM TblProducts ORDER BY Item"),
             (QStringList{QStringLiteral("7"), QStringLiteral("-5")}));
    // Entering a box empties both amount boxes, so a press then changes nothing.
    s->show();
    QVERIFY(QTest::qWaitForWindowActive(s));
    s->txtFields[4]->setText(QStringLiteral("3"));
    s->txtFields[5]->setFocus();
    QVERIFY(s->txtFields[4]->text().isEmpty());
    s->Command4->click();
    QCOMPARE(columnOf("SELECT Quantity FROM TblProducts ORDER BY Item"),
             (QStringList{QStringLiteral("7"), QStringLiteral("-5")}));
    delete s;
}

void TestOrdersAndAssets::assetQuantityTakesAFraction_data() {
    QTest::addColumn<QString>("declared");
    QTest::newRow("made now") << QString();
    // Files made before the quantity was declared REAL still hold the fraction (INTEGER affinity keeps
    // a value that is not whole as it is).
    QTest::newRow("older file") << QStringLiteral("INTEGER");
}

void TestOrdersAndAssets::assetQuantityTakesAFraction() {
    QFETCH(QString, declared);
    if (!declared.isEmpty()) {
        RUN_OK(GetConnection(), QStringLiteral("DROP TABLE TblProducts"));
        RUN_OK(GetConnection(),
               QStringLiteral("CREATE TABLE TblProducts (ItemID INTEGER PRIMARY KEY AUTOINCREMENT, ItemID1 "
                              "TEXT COLLATE NOCASE, Item TEXT COLLATE NOCASE, Description TEXT COLLATE "
                              "NOCASE, Price INTEGER, Quantity %1)")
                   .arg(declared));
        RUN_OK(GetConnection(), QStringLiteral("CREATE INDEX idx_TblProducts_Item ON TblProducts (Item)"));
    }
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO TblProducts (Item, Description, Price, Quantity) VALUES "
                          "('Chair', 'Styling chair', 125000, 10), ('Dryer', 'Hood', 500000, 2)"));
    auto* s = new AssetScreen;
    s->load();
    // 10 less 2.5 is 7.5, kept as typed: the totals count the half (7.5 x $12.50 + 2 x $50.00).
    s->txtFields[4]->setText(QStringLiteral("2.5"));
    s->Command5->click();
    QCOMPARE(columnOf("SELECT typeof(Quantity) || ' ' || Quantity FROM TblProducts WHERE Item = 'Chair'"),
             QStringList{QStringLiteral("real 7.5")});
    QCOMPARE(s->txtFields[3]->text(), QStringLiteral("7.5"));
    QCOMPARE(s->DataGrid3->model()->index(0, 0).data().toString(), QStringLiteral("9.5"));
    QCOMPARE(s->DataGrid2->model()->index(0, 0).data().toString(), QStringLiteral("$193.75"));
    // A tenth three times over is three tenths, not a float's near miss.
    s->txtFields[5]->setText(QStringLiteral("0.1"));
    s->Command4->click();
    s->txtFields[5]->setText(QStringLiteral("0.2"));
    s->Command4->click();
    QCOMPARE(s->txtFields[3]->text(), QStringLiteral("7.8"));
    QCOMPARE(s->DataGrid3->model()->index(0, 0).data().toString(), QStringLiteral("9.8"));
    QCOMPARE(s->DataGrid2->model()->index(0, 0).data().toString(), QStringLiteral("$197.50"));
    // The export writes the fraction and the value it makes.
    const QString path = homeFile(QStringLiteral("fractions.csv"));
    prompts().answerFile(path);
    s->cmdExport->click();
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("\r\n1,Chair,Styling chair,7.8,12.5,97.5\r\n"));
    delete s;
}

void TestOrdersAndAssets::assetFindsAndNames() {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO TblProducts (Item, Description, Price, Quantity) VALUES "
                          "('Chair', 'Styling', 10000, 1), (?, 'Hood', 10000, 1)"),
           {QStringLiteral("O'Neil dryer")});
    auto* s = new AssetScreen;
    s->load();
    prompts().answerInput(QStringLiteral("'neil"));
    s->CmdFind->click();
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("O'Neil dryer"));
    prompts().answerInput(QStringLiteral("lamp"));
    s->CmdFind->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral(
                 "Could not find anything comparable in inventory for this stock Item.  lamp")});
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("O'Neil dryer"));
    // A new asset is found by its stock number as soon as it is saved.
    s->frame().cmdAdd->click();
    QVERIFY(!s->CmdFind->isEnabled() && !s->Command6->isEnabled());
    s->txtFields[0]->setText(QStringLiteral("chair")); // a name another asset has, in other case
    s->frame().cmdUpdate->click();
    const QString refused = QStringLiteral(
        "You have not entered any new information or have a duplicate entry ( each stock Item must have a "
        "different Name or #). Enter now, or cancel.");
    QCOMPARE(prompts().takeMessages().first(), refused);
    QVERIFY(s->frame().session().isAdding());
    s->txtFields[0]->setText(QStringLiteral("Lamp"));
    s->frame().cmdUpdate->click();
    QVERIFY(s->frame().session().isBrowsing());
    QVERIFY(s->CmdFind->isEnabled());
    QCOMPARE(columnOf("SELECT ItemID1 FROM TblProducts WHERE Item = 'Lamp'"),
             QStringList{QStringLiteral("3")});
    s->frame().cmdFirst->click();
    prompts().answerInput(QStringLiteral("3"));
    s->Command6->click();
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("Lamp"));
    delete s;
}

void TestOrdersAndAssets::assetReportPrinted() {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO TblProducts (Item, Description, Price, Quantity) VALUES "
                          "('Dryer', 'Hood', 500000, 2), ('Chair', 'Styling chair', 125000, 10)"));
    auto* s = new AssetScreen;
    s->load();
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("assets.pdf")),
                                QStringLiteral("Inventory Report"));
    s->Command3->click();
    QCOMPARE(printed.lines(), (QStringList{QStringLiteral("Inventory Report"),
                                           QStringLiteral("Saturday, March 14, 2026 Pg# 1 Total Pgs 1"),
                                           QStringLiteral("Item: Description: Quantity: Price:"),
                                           QStringLiteral("Chair Styling chair 10 $12.50"),
                                           QStringLiteral("Dryer Hood 2 $50.00")}));
    delete s;
}

void TestOrdersAndAssets::exportWrittenByteByByte() {
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO TblProducts (Item, Description, Price, Quantity) VALUES "
               "('Chair', 'Chair, styling', 125000, 9), (?, ?, -5000, -2), ('Mirror', NULL, NULL, 1)"),
           {QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("Hood \"XL\"")});
    auto* s = new AssetScreen;
    s->load();
    const QString path = homeFile(QStringLiteral("assets"));
    const QByteArray expected = "CVS Export- (https://braidmere.example)\r\n"
                                "ItemID,Inventory Item,Description,Quantity,Price,Totals\r\n"
                                "2,\"'=HYPERLINK(\"\"x\"\")\",\"Hood \"\"XL\"\"\",-2,-0.5,1\r\n"
                                "1,Chair,\"Chair, styling\",10,12.5,125\r\n"
                                "3,Mirror,,1,,\r\n";
    // A change made after the screen opened is exported: every asset is read at export time.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE TblProducts SET Quantity = 10 WHERE Item = 'Chair'"));
    prompts().answerFile(path);
    s->cmdExport->click();
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
    written.close();
    // The file is there: No asks for another name, and a cancel then writes nothing.
    RUN_OK(GetConnection(), QStringLiteral("UPDATE TblProducts SET Quantity = 99"));
    prompts().answerFile(path);
    prompts().answer(PromptButton::No);
    prompts().answerFile(std::nullopt);
    s->cmdExport->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("File Exists. Overwrite?")});
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
    written.close();
    // Yes overwrites it whole.
    prompts().answerFile(path);
    prompts().answer(PromptButton::Yes);
    s->cmdExport->click();
    prompts().takeMessages();
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains(",99,"));
    delete s;
}

BRAIDMERE_TEST(TestOrdersAndAssets)
#include "TestOrdersAndAssets.moc"
