// Every box of the vendor screen given what a front desk may type or paste (see support/InputSweep.h),
// then Update: nothing but the box's own column of the shown vendor changes (and the hidden copy of its
// number the screen writes with every store), and it holds what the box took, or the screen refuses with
// a message, keeps the text and stores nothing. Then every cell of its product grid and of the services
// menu's grid, typed through the grid's own editor, and the all-products list, which takes no typing.
#include "catalogue/screens/AllProductsScreen.h"
#include "catalogue/screens/ServicesMenuScreen.h"
#include "catalogue/screens/VendorScreen.h"
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <memory>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The vendor's boxes that take typing and the columns of Suppliers they show.
const char* const kVendorColumns[] = {"CompanyName", "ContactName", "ContactTitle", "Country",
                                      "Address",     "City",        "Region",       "PostalCode",
                                      "Phone",       "Fax",         "HomePage"};

// What a cell of the product grid holds once typed: its column's kind, or no typing at all (the number
// the database gives, the packs on hand worked out from the row).
enum class CellHolds { Never, Text, Whole, Amount, Rate, YesNo };

struct GridCell {
    int column; // in the grid
    const char* name;
    CellHolds holds;
};

const GridCell kProductCells[] = {
    {0, "ProductID", CellHolds::Never},         {1, "ProductIDScan", CellHolds::Text},
    {2, "CategoryID", CellHolds::Whole},        {3, "ProductName", CellHolds::Text},
    {4, "QuantityPerUnit", CellHolds::Whole},   {5, "ReorderLevel", CellHolds::Whole},
    {6, "SalesPrice", CellHolds::Amount},       {7, "SupplierID", CellHolds::Whole},
    {8, "UnitPrice", CellHolds::Amount},        {9, "UnitsInStock", CellHolds::Whole},
    {10, "UnitsOnOrder", CellHolds::Whole},     {11, "WholesalePrice", CellHolds::Amount},
    {12, "StartingQuantity", CellHolds::Whole}, {13, "StateSalesTax", CellHolds::Rate},
    {14, "CitySalesTax", CellHolds::Rate},      {15, "CountySalesTax", CellHolds::Rate},
    {16, "Discontinued", CellHolds::YesNo},     {17, "VendorProductID", CellHolds::Text},
    {18, "WholesaleAmount", CellHolds::Amount}, {19, "Current_ReOrder_Level", CellHolds::Never},
};

// The services menu's grid: the salon's services.
const GridCell kServiceCells[] = {
    {0, "ServiceID", CellHolds::Never},   {1, "CategoryID", CellHolds::Whole},
    {2, "ServiceName", CellHolds::Text},  {3, "SalesPrice", CellHolds::Amount},
    {4, "SupplierID", CellHolds::Whole},  {5, "StateSalesTax", CellHolds::Rate},
    {6, "CitySalesTax", CellHolds::Rate}, {7, "CountySalesTax", CellHolds::Rate},
};

// What is wrong with a cell's stored value against the text its editor took; empty when nothing.
QString cellFault(const GridCell& cell, const QVariant& stored, const QString& took) {
    const QString fault = QStringLiteral(": stored \"%1\"").arg(storedText(stored).left(40));
    const QString typed = took.trimmed();
    bool number = false;
    switch (cell.holds) {
    case CellHolds::Text:
        return storedText(stored) == took ? QString() : fault;
    case CellHolds::Whole: {
        const qint64 whole = typed.toLongLong(&number);
        return number && !stored.isNull() && stored.toLongLong() == whole ? QString() : fault;
    }
    case CellHolds::Amount: {
        const std::optional<Money> amount = Money::parse(typed);
        return amount && !stored.isNull() && stored.toLongLong() == amount->units() ? QString() : fault;
    }
    case CellHolds::Rate: {
        QString figure = typed;
        if (figure.endsWith(u'%'))
            figure.chop(1);
        const double rate = figure.toDouble(&number);
        return number && !stored.isNull() && stored.toDouble() == rate ? QString() : fault;
    }
    case CellHolds::YesNo: {
        // Empty is no; a number is yes unless it is 0.
        const double figure = typed.isEmpty() ? 0 : typed.toDouble(&number);
        if (!typed.isEmpty() && !number)
            return fault;
        return stored.toLongLong() == (figure != 0 ? 1 : 0) ? QString() : fault;
    }
    case CellHolds::Never:
        break;
    }
    return fault;
}

} // namespace

class TestVendorInputSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyBoxTakesOrRefuses_data();
    void everyBoxTakesOrRefuses();
    void everyGridCellTakesOrRefuses_data();
    void everyGridCellTakesOrRefuses();
    void theProductListTakesNoTyping_data();
    void theProductListTakesNoTyping();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Acme is shown first; O'Neil Supply and the products must stay as they are.
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Suppliers (CompanyName, ContactName, Phone) VALUES "
                              "('Acme', 'Al', '555-1212'), ('O''Neil Supply', 'Shannon', '555-9999')"));
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Categories (CategoryName) VALUES ('Hair')"));
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Products (CategoryID, SupplierID, ProductName) "
                                               "VALUES (1, 1, 'Gel'), (1, 2, 'Spray')"));
    }
};

void TestVendorInputSweep::everyBoxTakesOrRefuses_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    for (int index = 1; index <= int(std::size(kVendorColumns)); ++index)
        addSweepRows(QLatin1String(kVendorColumns[index - 1]), index);
}

void TestVendorInputSweep::everyBoxTakesOrRefuses() {
    QFETCH(int, index);
    QFETCH(QString, text);
    const QString column = QLatin1String(kVendorColumns[index - 1]);
    const RowKey vendor{QStringLiteral("Suppliers"), QStringLiteral("SupplierID"), 1};
    const QVariantMap before = rowOf(vendor);
    const QStringList othersBefore = dumpWithout({vendor});

    VendorScreen screen;
    screen.load();
    QCOMPARE(screen.txtFields[1]->text(), QStringLiteral("Acme"));
    RecordTextBox* box = screen.txtFields[size_t(index)];
    const QString shown = box->text();
    pasteInto(box, text);
    const QString took = box->text();
    screen.frame().cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();

    QCOMPARE(dumpWithout({vendor}), othersBefore);
    const QVariantMap after = rowOf(vendor);
    const QString where = sweptWith(column, took);
    QVariantMap afterButCopy = after;
    afterButCopy[QStringLiteral("SupplierID1")] = before.value(QStringLiteral("SupplierID1"));
    if (afterButCopy == before) {
        // Nothing stored: the box took nothing new, or the screen said why and kept the text to mend.
        if (took != shown) {
            const QString fault = refusalFault(messages, took, box->text());
            QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        }
        return;
    }
    QStringList changed = changedBesides(before, after, column);
    changed.removeOne(QStringLiteral("SupplierID1"));
    QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
    QVERIFY2(
        storedText(after.value(column)) == took,
        qPrintable(where + QStringLiteral(": stored \"%1\"").arg(storedText(after.value(column)).left(40))));
}

void TestVendorInputSweep::everyGridCellTakesOrRefuses_data() {
    QTest::addColumn<bool>("services"); // the services menu's grid, else the vendor's products
    QTest::addColumn<int>("cell");      // place in kServiceCells or kProductCells
    QTest::addColumn<QString>("text");
    for (int i = 0; i < int(std::size(kProductCells)); ++i)
        addSweepRows(QLatin1String(kProductCells[i].name), false, i);
    for (int i = 0; i < int(std::size(kServiceCells)); ++i)
        addSweepRows(QStringLiteral("service ") + QLatin1String(kServiceCells[i].name), true, i);
}

// Gel, Acme's product (or Colour, the salon's service), given a whole row, then one cell typed into as
// the grid opens it (Enter hands the text over): the row holds what the editor took in that cell alone,
// or the screen says why and nothing is stored. A tax cell that reads as no number is said and set to 0.
// The key and the packs on hand open no editor, and typing on them changes nothing.
void TestVendorInputSweep::everyGridCellTakesOrRefuses() {
    QFETCH(bool, services);
    QFETCH(int, cell);
    QFETCH(QString, text);
    const GridCell& swept = services ? kServiceCells[cell] : kProductCells[cell];
    RUN_OK(GetConnection(),
           QStringLiteral("UPDATE Products SET ProductIDScan = '0123456789012', QuantityPerUnit = 12, "
                          "ReorderLevel = 1, SalesPrice = 125000, UnitPrice = 300000, UnitsInStock = 3, "
                          "UnitsOnOrder = 0, WholesalePrice = 40000, StartingQuantity = 3, StateSalesTax = "
                          "6.5, CitySalesTax = 0.5, CountySalesTax = 1, Discontinued = 0, VendorProductID = "
                          "'AC-12', WholesaleAmount = 25000 WHERE ProductID = 1"));
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO SuppliersS (CompanyName) VALUES ('The salon')"));
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO ServiceCategory (CategoryName) VALUES ('Hair')"));
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Services (CategoryID, SupplierID, ServiceName, SalesPrice, "
                          "StateSalesTax, CitySalesTax, CountySalesTax) VALUES (1, 1, 'Colour', 450000, 6.5, "
                          "0.5, 1)"));
    const RowKey item = services ? RowKey{QStringLiteral("Services"), QStringLiteral("ServiceID"), 1}
                                 : RowKey{QStringLiteral("Products"), QStringLiteral("ProductID"), 1};
    const QVariantMap before = rowOf(item);
    const QStringList othersBefore = dumpWithout({item});

    showSweepHost();
    std::unique_ptr<ProviderScreen> screen;
    if (services)
        screen = std::make_unique<ServicesMenuScreen>();
    else
        screen = std::make_unique<VendorScreen>();
    screen->load();
    screen->show();
    QTableView* grid = screen->grdDataGrid;
    QCOMPARE(grid->model()->rowCount(), 1);
    const QModelIndex index = grid->model()->index(0, swept.column);
    const QString shown = index.data(Qt::EditRole).toString();
    grid->setFocus();
    grid->setCurrentIndex(index);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
    QString took;
    if (swept.holds == CellHolds::Never) {
        QVERIFY2(!grid->indexWidget(index), qPrintable(QLatin1String(swept.name)));
        typeText(grid, text);
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(!grid->indexWidget(index));
    } else {
        QVERIFY2(editor, qPrintable(QLatin1String(swept.name)));
        pasteInto(editor, text);
        took = editor->text();
        // The editor hands its text over once the key has been handled, and a refusal the database
        // gives is said after that: two rounds of the events.
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    const QStringList messages = prompts().takeMessages();

    const QString column = QLatin1String(swept.name);
    const QString where = sweptWith(column, took);
    QVERIFY2(dumpWithout({item}) == othersBefore,
             qPrintable(where + QStringLiteral(": another row changed")));
    const QVariantMap after = rowOf(item);
    if (swept.holds == CellHolds::Never) {
        QCOMPARE(after, before);
        QCOMPARE(messages, QStringList());
        return;
    }
    if (after == before) {
        // Nothing stored: the cell already held what the text means, or the screen said why.
        QVERIFY2(took == shown || !messages.isEmpty() ||
                     cellFault(swept, after.value(column), took).isEmpty(),
                 qPrintable(where + QStringLiteral(": dropped unsaid")));
        return;
    }
    const QStringList changed = changedBesides(before, after, column);
    QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
    if (!messages.isEmpty()) {
        // Only a tax cell that is no number is both said and changed: to 0.
        const bool taxSetToZero =
            swept.holds == CellHolds::Rate && messages.size() == 1 &&
            messages.first().startsWith(QStringLiteral(" This cell is restricted to numeric data only")) &&
            after.value(column).toDouble() == 0;
        QVERIFY2(taxSetToZero,
                 qPrintable(where + QStringLiteral(": stored and said ") + messages.join(u'|')));
        return;
    }
    const QString fault = cellFault(swept, after.value(column), took);
    QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
}

void TestVendorInputSweep::theProductListTakesNoTyping_data() {
    QTest::addColumn<QString>("text");
    for (const SweepInput& input : sweepInputs())
        QTest::newRow(input.name) << input.text;
}

// The list of every product (opened from the vendor screen) is read, not typed into: F2 and Enter on
// any of its cells, and typing and pasting on a product's name, open no editor and leave the file as it
// was.
void TestVendorInputSweep::theProductListTakesNoTyping() {
    QFETCH(QString, text);
    const QStringList before = dataDump(GetConnection());
    showSweepHost();
    AllProductsScreen list;
    list.load();
    list.show();
    QTableView* grid = list.DataGrid1;
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(grid->model()->index(0, 3).data().toString(), QStringLiteral("Gel"));
    grid->setFocus();
    for (int column = 0; column < grid->model()->columnCount(); ++column) {
        const QModelIndex index = grid->model()->index(0, column);
        grid->setCurrentIndex(index);
        QTest::keyClick(grid, Qt::Key_F2);
        if (column == 3) {
            typeText(grid, text);
            QGuiApplication::clipboard()->setText(text);
            QTest::keySequence(grid, QKeySequence::Paste);
        }
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY2(!grid->indexWidget(index), qPrintable(QString::number(column)));
    }
    QCoreApplication::processEvents();
    QCOMPARE(grid->model()->index(0, 3).data().toString(), QStringLiteral("Gel"));
    QCOMPARE(dataDump(GetConnection()), before);
    QCOMPARE(prompts().takeMessages(), QStringList());
}

BRAIDMERE_TEST(TestVendorInputSweep)

#include "TestVendorInputSweep.moc"
