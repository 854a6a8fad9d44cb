// Every box of the product and service entry screens and of a purchase order's line given what a front
// desk may type or paste (see support/InputSweep.h) beside valid ones, then stored: what is stored is what
// the box took, or the screen refuses with a message, keeps the text and stores nothing.
#include "catalogue/screens/ProductEntryScreen.h"
#include "catalogue/screens/PurchaseOrderScreen.h"
#include "catalogue/screens/ServiceEntryScreen.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>
#include <QTreeWidget>

#include <cmath>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// How a box's column holds what it took.
enum class Holds { Text, Whole, Amount, Rate };

struct EntryBox {
    int index;
    const char* column;
    Holds holds;
    const char* valid; // what the box holds in the valid product
};

// The boxes the entry screen shows and the columns of Products they fill.
const EntryBox kEntryBoxes[] = {
    {15, "ProductIDScan", Holds::Text, "0123456789012"},
    {17, "VendorProductID", Holds::Text, "AC-12"},
    {1, "CategoryID", Holds::Whole, "1"},
    {3, "ProductName", Holds::Text, "Conditioner"},
    {4, "QuantityPerUnit", Holds::Whole, "12"},
    {5, "UnitPrice", Holds::Amount, "30"},
    {18, "WholesaleAmount", Holds::Amount, "2.5"},
    {6, "UnitsInStock", Holds::Whole, "3"},
    {7, "UnitsOnOrder", Holds::Whole, "0"},
    {8, "ReorderLevel", Holds::Whole, "1"},
    {14, "StateSalesTax", Holds::Rate, "6.5"},
    {12, "CountySalesTax", Holds::Rate, "1"},
    {11, "CitySalesTax", Holds::Rate, "0.5"},
    {9, "SalesPrice", Holds::Amount, "12.50"},
    {13, "WholesalePrice", Holds::Amount, "4"},
};

// The boxes the service entry screen takes typing in and the columns of Services they fill (the supplier
// box is the screen's own).
const EntryBox kServiceBoxes[] = {
    {3, "ServiceName", Holds::Text, "Colour"}, {1, "CategoryID", Holds::Whole, "1"},
    {14, "StateSalesTax", Holds::Rate, "6.5"}, {12, "CountySalesTax", Holds::Rate, "1"},
    {11, "CitySalesTax", Holds::Rate, "0.5"},  {9, "SalesPrice", Holds::Amount, "45"},
};

// What is wrong with the new row's value in the swept column against what the box took; empty when
// nothing.
QString storedFault(const EntryBox& swept, const QVariant& stored, const QString& took) {
    const QString what =
        QStringLiteral("stored \"%1\" for \"%2\"").arg(stored.toString().left(40), took.left(40));
    if (swept.holds == Holds::Text)
        return storedText(stored) == took ? QString() : what;
    if (took.isEmpty()) {
        // An empty number box stores none, or 0 (the tax boxes).
        return stored.isNull() || stored.toDouble() == 0 ? QString() : what;
    }
    bool number = false;
    const double typed = took.toDouble(&number);
    if (!number)
        return what;
    switch (swept.holds) {
    case Holds::Whole:
        return stored.toLongLong() == qint64(typed) && typed == qint64(typed) ? QString() : what;
    case Holds::Amount:
        return stored.toLongLong() == qint64(typed * 10000) ? QString() : what;
    case Holds::Rate:
        return stored.toDouble() == typed ? QString() : what;
    case Holds::Text:
        break;
    }
    return {};
}

} // namespace

class TestCatalogueInputSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void productBoxesTakeOrRefuse_data();
    void productBoxesTakeOrRefuse();
    void serviceBoxesTakeOrRefuse_data();
    void serviceBoxesTakeOrRefuse();
    void purchaseOrderBoxesTakeOrRefuse_data();
    void purchaseOrderBoxesTakeOrRefuse();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Suppliers (CompanyName) VALUES ('O''Neil Supply')"));
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Categories (CategoryName) VALUES ('Hair')"));
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Products (CategoryID, SupplierID, ProductName) "
                                               "VALUES (1, 1, 'Gel')"));
    }
};

void TestCatalogueInputSweep::productBoxesTakeOrRefuse_data() {
    QTest::addColumn<int>("box"); // place in kEntryBoxes
    QTest::addColumn<QString>("text");
    for (int i = 0; i < int(std::size(kEntryBoxes)); ++i)
        addSweepRows(QLatin1String(kEntryBoxes[i].column), i);
}

void TestCatalogueInputSweep::productBoxesTakeOrRefuse() {
    QFETCH(int, box);
    QFETCH(QString, text);
    const EntryBox& swept = kEntryBoxes[box];
    const QStringList before = dataDump(GetConnection());

    ProductEntryScreen screen(QStringLiteral("1"), QStringLiteral("O'Neil Supply"));
    screen.load();
    for (const EntryBox& b : kEntryBoxes)
        pasteInto(screen.txtFields[b.index], QString::fromUtf8(b.valid));
    QLineEdit* edit = screen.txtFields[swept.index];
    pasteInto(edit, text);
    const QString took = edit->text();
    // A check may ask before it stores: go on.
    prompts().answerEveryQuestion(PromptButton::Ok);
    screen.cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();

    const QVariant added =
        scalar(GetConnection(), QStringLiteral("SELECT max(ProductID) FROM Products WHERE ProductID > 1"));
    if (added.isNull()) {
        // Refused: said, and the text stays to mend.
        QVERIFY(!messages.isEmpty());
        QVERIFY2(!messages.contains(QStringLiteral(" Product added")), qPrintable(messages.join(u'\n')));
        QCOMPARE(edit->text(), took);
        QCOMPARE(dataDump(GetConnection()), before);
        return;
    }
    QVERIFY2(messages.contains(QStringLiteral(" Product added")), qPrintable(messages.join(u'\n')));
    const QVariant stored =
        scalar(GetConnection(),
               QStringLiteral("SELECT %1 FROM Products WHERE ProductID = ?").arg(QLatin1String(swept.column)),
               {added});
    const QString fault = storedFault(swept, stored, took);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestCatalogueInputSweep::serviceBoxesTakeOrRefuse_data() {
    QTest::addColumn<int>("box"); // place in kServiceBoxes
    QTest::addColumn<QString>("text");
    for (int i = 0; i < int(std::size(kServiceBoxes)); ++i)
        addSweepRows(QLatin1String(kServiceBoxes[i].column), i);
}

void TestCatalogueInputSweep::serviceBoxesTakeOrRefuse() {
    QFETCH(int, box);
    QFETCH(QString, text);
    const EntryBox& swept = kServiceBoxes[box];
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO ServiceCategory (CategoryName) VALUES ('Hair')"));
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO SuppliersS (CompanyName) VALUES ('The salon')"));
    const QStringList before = dataDump(GetConnection());

    ServiceEntryScreen screen(QStringLiteral("1"));
    screen.load();
    for (const EntryBox& b : kServiceBoxes)
        pasteInto(screen.txtFields[b.index], QString::fromUtf8(b.valid));
    QLineEdit* edit = screen.txtFields[swept.index];
    pasteInto(edit, text);
    const QString took = edit->text();
    prompts().answerEveryQuestion(PromptButton::Ok);
    screen.cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();

    const QVariant added = scalar(GetConnection(), QStringLiteral("SELECT max(ServiceID) FROM Services"));
    if (added.isNull()) {
        // Refused: said, and the text stays to mend.
        QVERIFY2(!messages.contains(QStringLiteral("Service added")), qPrintable(messages.join(u'\n')));
        const QString fault = refusalFault(messages, took, edit->text());
        QVERIFY2(fault.isEmpty(), qPrintable(sweptWith(QLatin1String(swept.column), took) + fault));
        QCOMPARE(dataDump(GetConnection()), before);
        return;
    }
    QVERIFY2(messages.contains(QStringLiteral("Service added")), qPrintable(messages.join(u'\n')));
    const QVariant stored =
        scalar(GetConnection(),
               QStringLiteral("SELECT %1 FROM Services WHERE ServiceID = ?").arg(QLatin1String(swept.column)),
               {added});
    const QString fault = storedFault(swept, stored, took);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestCatalogueInputSweep::purchaseOrderBoxesTakeOrRefuse_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    for (const char* box : {"txtQTY", "txtRate", "txtRetailPrice"}) {
        addSweepRows(QString::fromLatin1(box), QString::fromLatin1(box));
        // A number no amount can hold.
        QTest::addRow("%s: beyond any amount", box)
            << QString::fromLatin1(box) << QStringLiteral("99999999999999999999");
    }
}

// A line of an order for Gel, its quantity, wholesale or retail price swept beside valid ones, then
// Add Product and Save: the line and the stored order hold what the boxes read, or the screen refuses with
// a message, keeps the text and leaves the line as it was. A price box takes only a text that is wholly an
// amount of 0 or more; one left empty, or 0, leaves its cell as it was.
void TestCatalogueInputSweep::purchaseOrderBoxesTakeOrRefuse() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE Products SET WholesaleAmount = 20000, SalesPrice = 50000"));
    PurchaseOrderScreen screen;
    screen.load();
    const int vendor = screen.cmbSup->findText(QStringLiteral("O'Neil Supply"));
    screen.cmbSup->setCurrentIndex(vendor);
    Q_EMIT screen.cmbSup->activated(vendor);
    QCOMPARE(screen.LVLookUp->model()->rowCount(), 1);
    Q_EMIT screen.LVLookUp->activated(screen.LVLookUp->model()->index(0, 0));
    QTreeWidgetItem* line = screen.LVMain->topLevelItem(0);
    QVERIFY(line);
    screen.LVMain->setCurrentItem(line);
    Q_EMIT screen.LVMain->itemClicked(line, 0);
    pasteInto(screen.txtQTY, QStringLiteral("3"));
    pasteInto(screen.txtRate, QStringLiteral("4.5"));
    pasteInto(screen.txtRetailPrice, QStringLiteral("9.99"));
    QLineEdit* edit = screen.findChild<QLineEdit*>(box);
    QVERIFY(edit);
    pasteInto(edit, text);
    const QString took = edit->text();
    const QString where = sweptWith(box, took);
    // Quantity, wholesale and retail as the line shows them.
    const auto cells = [line] { return QStringList{line->text(1), line->text(3), line->text(4)}; };
    const QStringList lineBefore = cells();

    screen.cmdAddProduct->click();
    const QStringList messages = prompts().takeMessages();
    if (!messages.isEmpty()) {
        QVERIFY2(cells() == lineBefore, qPrintable(where + QStringLiteral(": the line changed")));
        const QString fault = refusalFault(messages, took, edit->text());
        QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        return;
    }
    // What the boxes read: the number a price begins with (none, or 0, keeps the cell).
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    QStringList expected = {QStringLiteral("3"), QStringLiteral("4.5"), QStringLiteral("9.99")};
    const int swept = box == u"txtQTY" ? 0 : box == u"txtRate" ? 1 : 2;
    if (swept == 0) {
        bool number = false;
        const double quantity = took.trimmed().toDouble(&number);
        QVERIFY2(number && quantity > 0, qPrintable(where + QStringLiteral(": taken unsaid")));
        QCOMPARE(line->text(1).toDouble(), quantity);
        expected[0] = line->text(1);
    } else {
        bool whole = false;
        const double typed = took.trimmed().toDouble(&whole);
        QVERIFY2(took.trimmed().isEmpty() || (whole && typed >= 0),
                 qPrintable(where + QStringLiteral(": taken unsaid")));
        const QRegularExpressionMatch number = leading.match(took);
        const double price = number.hasMatch() ? number.captured(1).toDouble() : 0;
        if (price != 0)
            QVERIFY2(line->text(swept + 2).toDouble() == price,
                     qPrintable(where + QStringLiteral(": shows ") + line->text(swept + 2)));
        expected[swept] = price == 0 ? lineBefore[swept] : line->text(swept + 2);
    }
    QCOMPARE(cells(), expected);

    // Stored: the order's total is the line's quantity at its wholesale price.
    screen.cmdOk->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    const double total = line->text(1).toDouble() * line->text(3).toDouble();
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT TotalAmount FROM PurchaseOrder")).toLongLong(),
             qint64(std::llround(total * 10000)));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT Quantity FROM PurchaseDetails")).toDouble(),
             line->text(1).toDouble());
}

BRAIDMERE_TEST(TestCatalogueInputSweep)

#include "TestCatalogueInputSweep.moc"
