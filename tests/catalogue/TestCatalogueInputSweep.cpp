// Every box of the product entry screen given what a front desk may type or paste (see
// support/InputSweep.h) beside a valid product, then stored: the new product holds what the box took, or
// the screen refuses with a message, keeps the text and stores nothing.
#include "catalogue/screens/ProductEntryScreen.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"

#include <QLineEdit>
#include <QPushButton>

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

} // namespace

class TestCatalogueInputSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void productBoxesTakeOrRefuse_data();
    void productBoxesTakeOrRefuse();

private:
    void setUp() override {
        const Result<void> started = StartDatabase();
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
    const QString what =
        QStringLiteral("stored \"%1\" for \"%2\"").arg(stored.toString().left(40), took.left(40));
    if (swept.holds == Holds::Text) {
        QVERIFY2(storedText(stored) == took, qPrintable(what));
        return;
    }
    if (took.isEmpty()) {
        // An empty number box stores none, or 0 (the tax boxes).
        QVERIFY2(stored.isNull() || stored.toDouble() == 0, qPrintable(what));
        return;
    }
    bool number = false;
    const double typed = took.toDouble(&number);
    QVERIFY2(number, qPrintable(what));
    switch (swept.holds) {
    case Holds::Whole:
        QVERIFY2(stored.toLongLong() == qint64(typed) && typed == qint64(typed), qPrintable(what));
        break;
    case Holds::Amount:
        QVERIFY2(stored.toLongLong() == qint64(typed * 10000), qPrintable(what));
        break;
    case Holds::Rate:
        QVERIFY2(stored.toDouble() == typed, qPrintable(what));
        break;
    case Holds::Text:
        break;
    }
}

BRAIDMERE_TEST(TestCatalogueInputSweep)

#include "TestCatalogueInputSweep.moc"
