// The catalogue's rules without a window: the packs on hand, a new product's checks and its stored count,
// a new service's stock defaults, the finds, the restock and the delete of catalogue rows.
#include "catalogue/KeyedFinds.h"
#include "catalogue/ProductEntry.h"
#include "catalogue/ProductStock.h"
#include "catalogue/ServiceEntry.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// A product as a salon types it: every box filled and valid.
ProductEntry typedProduct() {
    return {.categoryId = QStringLiteral("1"),
            .supplierId = QStringLiteral("1"),
            .productName = QStringLiteral("Shampoo 1/2 litre"),
            .quantityPerUnit = QStringLiteral("12"),
            .unitPrice = QStringLiteral("30"),
            .unitsInStock = QStringLiteral("3"),
            .unitsOnOrder = QStringLiteral("0"),
            .reorderLevel = QStringLiteral("1"),
            .salesPrice = QStringLiteral("12.50"),
            .wholesalePrice = QStringLiteral("4"),
            .cityTax = QStringLiteral("1"),
            .countyTax = QString(),
            .stateTax = QStringLiteral("6.5"),
            .barcode = QStringLiteral("0123456789012"),
            .vendorName = QString(),
            .vendorProductId = QStringLiteral("V-1"),
            .wholesaleAmount = QStringLiteral("2.50")};
}

// Sets one box of the entry by its short name through a table of pointers to members, so a data
// row can name a box as text. A name outside the table fails the test and shows that name. The
// table covers ten of the entry's members; supplier, taxes, barcode and vendor boxes cannot be set
// this way.
void setBox(ProductEntry& entry, const QString& box, const QString& text) {
    // The pairs are listed in the same order as the rows of productChecksInTheirOrder_data, which
    // is the order in which CheckProductEntry reports a missing box.
    const std::pair<const char*, QString ProductEntry::*> boxes[] = {
        {"category", &ProductEntry::categoryId},     {"name", &ProductEntry::productName},
        {"perUnit", &ProductEntry::quantityPerUnit}, {"cost", &ProductEntry::unitPrice},
        {"each", &ProductEntry::wholesaleAmount},    {"inStock", &ProductEntry::unitsInStock},
        {"onOrder", &ProductEntry::unitsOnOrder},    {"reorder", &ProductEntry::reorderLevel},
        {"retail", &ProductEntry::salesPrice},       {"backBar", &ProductEntry::wholesalePrice}};
    for (const auto& [name, member] : boxes) {
        if (box == QLatin1String(name)) {
            entry.*member = text;
            return;
        }
    }
    QFAIL(qPrintable(box));
}

} // namespace

// Runs the catalogue functions directly against a database that is rebuilt for each test, with no
// screen involved. Each slot pairs with a _data table where it has one.
class TestCatalogueRules : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void packsOnHand_data();
    void packsOnHand();
    void productChecksInTheirOrder_data();
    void productChecksInTheirOrder();
    void newProductStoresItsCountInOneWrite_data();
    void newProductStoresItsCountInOneWrite();
    void refusedProductLeavesNothing_data();
    void refusedProductLeavesNothing();
    void everyNewServiceGetsTheStockDefaults();
    void serviceChecksInTheirOrder_data();
    void serviceChecksInTheirOrder();
    void findsMatchTheTextLiterally_data();
    void findsMatchTheTextLiterally();
    void restockAddsToTheProductsOwnCount();
    void deleteRemovesTheChosenRowsOnly();

private:
    // Every test starts from an empty database. These rows are what the tests expect to find:
    // suppliers 1 and 2, product category 1, and service category and supplier 1. The supplier
    // names contain an apostrophe, a per cent sign and an underscore so that the find tests can
    // check that those characters match literally. The values are bound rather than spliced into
    // the SQL.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        QSqlDatabase db = GetConnection();
        RUN_OK(db, QStringLiteral("INSERT INTO Suppliers (CompanyName, Phone) VALUES (?, ?)"),
               {QStringLiteral("O'Neil Beauty Supply"), QStringLiteral("555-1212")});
        RUN_OK(db, QStringLiteral("INSERT INTO Suppliers (CompanyName, Phone) VALUES (?, ?)"),
               {QStringLiteral("100% Hair_Care"), QStringLiteral("555-9999")});
        RUN_OK(db, QStringLiteral("INSERT INTO Categories (CategoryName) VALUES ('Hair')"));
        RUN_OK(db, QStringLiteral("INSERT INTO SuppliersS (CompanyName) VALUES ('Cuts & Styles')"));
        RUN_OK(db, QStringLiteral("INSERT INTO ServiceCategory (CategoryName) VALUES ('Nails')"));
    }
};

void TestCatalogueRules::packsOnHand_data() {
    QTest::addColumn<QVariant>("onHand");
    QTest::addColumn<QVariant>("perPack");
    QTest::addColumn<QVariant>("packs");
    // A half goes to the even neighbour: 25 of 10 a pack is 2 packs, 35 is 4.
    QTest::newRow("25/10") << QVariant(25) << QVariant(10) << QVariant(qint64(2));
    QTest::newRow("35/10") << QVariant(35) << QVariant(10) << QVariant(qint64(4));
    QTest::newRow("36/12") << QVariant(36) << QVariant(12) << QVariant(qint64(3));
    QTest::newRow("40/12 rounds down") << QVariant(40) << QVariant(12) << QVariant(qint64(3));
    QTest::newRow("44/12 rounds up") << QVariant(44) << QVariant(12) << QVariant(qint64(4));
    QTest::newRow("-15/10") << QVariant(-15) << QVariant(10) << QVariant(qint64(-2));
    // A pack size of zero, a missing pack size or a missing count gives no answer at all rather
    // than zero or an error. An invalid QVariant stands for that in the table.
    QTest::newRow("pack of 0") << QVariant(12) << QVariant(0) << QVariant();
    QTest::newRow("no pack size") << QVariant(12) << QVariant() << QVariant();
    QTest::newRow("no count") << QVariant() << QVariant(6) << QVariant();
}

void TestCatalogueRules::packsOnHand() {
    QFETCH(QVariant, onHand);
    QFETCH(QVariant, perPack);
    QFETCH(QVariant, packs);
    // An empty optional is turned into an invalid QVariant so that it compares equal to the "no
    // answer" rows.
    const std::optional<qint64> got = PacksOnHand(onHand, perPack);
    QCOMPARE(got ? QVariant(*got) : QVariant(), packs);
}

// Each row empties the box it is named for and also some later boxes. The expected message is
// always the one for the earliest box in check order, which proves that the checks stop at the
// first failure. The messages keep their leading spaces because they are compared exactly.
void TestCatalogueRules::productChecksInTheirOrder_data() {
    QTest::addColumn<QStringList>("emptied"); // boxes emptied, "box=text" to type a text instead
    QTest::addColumn<QString>("message");
    const QString category =
        QStringLiteral(" You must enter a category from category list. If the Category does "
                       "not exist, you must create it first. ");
    const QString name = QStringLiteral(" You must enter a Product Name , do not leave any blank fields.");
    const QString perUnit = QStringLiteral(" You must enter Quantity per unit. Enter at least One (1)");
    QTest::newRow("all filled") << QStringList() << QString();
    QTest::newRow("category first") << QStringList{"category", "name", "cost"} << category;
    QTest::newRow("then the name") << QStringList{"name", "cost"} << name;
    // Zero and negative quantities per unit are both refused with the same message. Quantity per
    // unit is the only box here whose value is checked and not just tested for presence.
    QTest::newRow("per unit 0") << QStringList{"perUnit=0", "cost"} << perUnit;
    QTest::newRow("per unit -1") << QStringList{"perUnit=-1"} << perUnit;
    QTest::newRow("cost") << QStringList{"cost", "each"}
                          << QStringLiteral(
                                 " You must enter Unit Price or Cost Per Unit ( Carton or Box). Enter "
                                 "Zero (0) if you do not have a price - do not leave any blank fields.");
    QTest::newRow("each") << QStringList{"each", "inStock"}
                          << QStringLiteral(
                                 " You must enter Wholesale Price for this individual item. Enter  Zero "
                                 "(0)- do not leave any blank fields.");
    QTest::newRow("in stock") << QStringList{"inStock", "onOrder"}
                              << QStringLiteral(
                                     " You must enter units you are placing in stock. Enter Zero (0)-  "
                                     "do not leave any blank fields.");
    QTest::newRow("on order") << QStringList{"onOrder", "reorder"}
                              << QStringLiteral(
                                     " You must enter units on order if any. Enter Zero (0) - do not "
                                     "leave any blank fields.");
    QTest::newRow("reorder") << QStringList{"reorder", "retail"}
                             << QStringLiteral(
                                    " You must enter reorder level. Enter Zero (0) - do not leave any "
                                    "blank fields.");
    QTest::newRow("retail") << QStringList{"retail", "backBar"}
                            << QStringLiteral(
                                   " You must enter Retail Price. Enter  Zero (0) - do not leave any "
                                   "blank fields.");
    QTest::newRow("back bar") << QStringList{"backBar"}
                              << QStringLiteral(
                                     " You must BackBar Price. Enter  Zero (0)- do not leave any blank "
                                     "fields.");
    // Only the empty text is missing; an empty quantity per unit is refused by the store instead.
    QTest::newRow("a space passes") << QStringList{"name= ", "cost= "} << QString();
    // An empty quantity per unit passes CheckProductEntry. It is refused later by StoreNewProduct,
    // as the "empty per unit" row of refusedProductLeavesNothing shows.
    QTest::newRow("per unit empty") << QStringList{"perUnit"} << QString();
}

void TestCatalogueRules::productChecksInTheirOrder() {
    QFETCH(QStringList, emptied);
    QFETCH(QString, message);
    ProductEntry entry = typedProduct();
    for (const QString& box : std::as_const(emptied))
        setBox(entry, box.section(u'=', 0, 0), box.section(u'=', 1));
    const Result<void> checked = CheckProductEntry(entry);
    // The error text is compared on success as well, so a passing entry must report an empty
    // error.
    QCOMPARE(checked.ok(), message.isEmpty());
    QCOMPARE(checked.error(), message);
}

// The stored StartingQuantity is the units in stock times the quantity per unit. For example, 3
// cartons of 12 store 36, and 0 cartons store 0 whatever the pack size.
void TestCatalogueRules::newProductStoresItsCountInOneWrite_data() {
    QTest::addColumn<QString>("inStock");
    QTest::addColumn<QString>("perUnit");
    QTest::addColumn<qint64>("onHand");
    QTest::newRow("3 x 12") << QStringLiteral("3") << QStringLiteral("12") << qint64(36);
    QTest::newRow("0 in stock") << QStringLiteral("0") << QStringLiteral("12") << qint64(0);
    QTest::newRow("1 x 1") << QStringLiteral("1") << QStringLiteral("1") << qint64(1);
}

void TestCatalogueRules::newProductStoresItsCountInOneWrite() {
    QFETCH(QString, inStock);
    QFETCH(QString, perUnit);
    QFETCH(qint64, onHand);
    ProductEntry entry = typedProduct();
    entry.unitsInStock = inStock;
    entry.quantityPerUnit = perUnit;
    const Result<qint64> id = StoreNewProduct(entry);
    QVERIFY2(id.ok(), qPrintable(id.error()));
    // The whole stored row is read back as one '|'-joined string so that a single comparison
    // covers every column. The typed money is stored multiplied by 10000: 12.50 reads back as
    // 125000 and 2.50 as 25000. Taxes read back as decimals, with the empty county tax as 0.0. The
    // barcode keeps its leading zero.
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral(
                        "SELECT StartingQuantity || '|' || UnitsInStock || '|' || QuantityPerUnit || '|' "
                        "|| ProductName || '|' || SalesPrice || '|' || WholesaleAmount || '|' || "
                        "CitySalesTax || '|' || CountySalesTax || '|' || StateSalesTax || '|' || "
                        "ProductIDScan FROM Products WHERE ProductID = ?"),
                    {id.value()})
                 .toString(),
             QStringLiteral("%1|%2|%3|Shampoo 1/2 litre|125000|25000|1.0|0.0|6.5|0123456789012")
                 .arg(onHand)
                 .arg(inStock, perUnit));
}

// Each row spoils one box in a way the checks let through or cannot see. These are a category id
// with no matching row, an empty quantity per unit, letters in a price, and a count that is only a
// space. A space passes the presence checks, as the "a space passes" row shows.
void TestCatalogueRules::refusedProductLeavesNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("no such category") << QStringLiteral("category") << QStringLiteral("99");
    QTest::newRow("empty per unit") << QStringLiteral("perUnit") << QString();
    QTest::newRow("letters for a price") << QStringLiteral("retail") << QStringLiteral("abc");
    QTest::newRow("a blank count") << QStringLiteral("inStock") << QStringLiteral(" ");
}

void TestCatalogueRules::refusedProductLeavesNothing() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    ProductEntry entry = typedProduct();
    setBox(entry, box, text);
    QVERIFY(!StoreNewProduct(entry).ok());
    // The Products table is empty before the call, so a count of zero shows that a refused product
    // leaves no partial row behind.
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM Products")).toInt(), 0);
}

void TestCatalogueRules::everyNewServiceGetsTheStockDefaults() {
    // Not only the first service of an opening: each one is sold from a count of 1 at its retail price.
    for (const QString& name : {QStringLiteral("Manicure"), QStringLiteral("O'Neil's pedicure")}) {
        // Only the category, supplier, name, retail price and state tax are given. Every other
        // column comes from StoreNewService's defaults.
        const Result<qint64> id = StoreNewService({.categoryId = QStringLiteral("1"),
                                                   .supplierId = QStringLiteral("1"),
                                                   .serviceName = name,
                                                   .salesPrice = QStringLiteral("25"),
                                                   .stateTax = QStringLiteral("5")});
        QVERIFY2(id.ok(), qPrintable(id.error()));
    }
    // Both rows get the same defaults. Quantity per unit, units in stock and starting quantity are
    // 1; units on order, reorder level and back-bar price are 0. The retail price of 25 is stored
    // as 250000 both as the sales price and as the unit price. City and county tax are 0.0 and
    // Length stays NULL. The second name keeps its apostrophe.
    QCOMPARE(
        column(GetConnection(),
               QStringLiteral("SELECT ServiceName || '|' || QuantityPerUnit || '|' || UnitsInStock || '|' || "
                              "UnitsOnOrder || '|' || ReorderLevel || '|' || WholesalePrice || '|' || "
                              "StartingQuantity || '|' || SalesPrice || '|' || UnitPrice || '|' || "
                              "StateSalesTax || '|' || CitySalesTax || '|' || CountySalesTax || '|' || "
                              "ifnull(Length, 'none') FROM Services ORDER BY ServiceID")),
        (QStringList{QStringLiteral("Manicure|1|1|0|0|0|1|250000|250000|5.0|0.0|0.0|none"),
                     QStringLiteral("O'Neil's pedicure|1|1|0|0|0|1|250000|250000|5.0|0.0|0.0|none")}));
    // A category that does not exist stores nothing.
    QVERIFY(!StoreNewService({.categoryId = QStringLiteral("7"),
                              .supplierId = QStringLiteral("1"),
                              .serviceName = QStringLiteral("Wax"),
                              .salesPrice = QStringLiteral("9")})
                 .ok());
    // The count is still 2 after the refused "Wax", so a refusal stores nothing.
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM Services")).toInt(), 2);
}

// A service entry has two separate results. ServiceCategoryWarning gives a warning text when the
// category is not numeric, and CheckServiceEntry gives the refusal. The "no price" row shows that
// the category "x" only draws the warning: the refusal is about the missing price.
void TestCatalogueRules::serviceChecksInTheirOrder_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("message");
    const QString numeric = QStringLiteral(" You must enter a numeric value for Category field.");
    QTest::newRow("fresh row") << QString() << QString() << QString() << numeric
                               << QStringLiteral(" You must enter the category number for services. If the "
                                                 "Category does not exist, you must create it first. ");
    QTest::newRow("no name") << QStringLiteral("1") << QString() << QString() << QString()
                             << QStringLiteral(
                                    " You must enter a ServiceName, do not leave any blank fields.");
    QTest::newRow("no price") << QStringLiteral("x") << QStringLiteral("Wax") << QString() << numeric
                              << QStringLiteral(
                                     " You must enter Retail Price. Do not leave any blank fields.");
    QTest::newRow("all there") << QStringLiteral("1") << QStringLiteral("Wax") << QStringLiteral("9")
                               << QString() << QString();
}

void TestCatalogueRules::serviceChecksInTheirOrder() {
    QFETCH(QString, category);
    QFETCH(QString, name);
    QFETCH(QString, price);
    QFETCH(QString, warning);
    QFETCH(QString, message);
    const ServiceEntry entry{.categoryId = category, .serviceName = name, .salesPrice = price};
    // No warning is compared as an empty string.
    QCOMPARE(ServiceCategoryWarning(entry).value_or(QString()), warning);
    const Result<void> checked = CheckServiceEntry(entry);
    QCOMPARE(checked.ok(), message.isEmpty());
    QCOMPARE(checked.error(), message);
}

// Each row searches the two suppliers from setUp. The match ignores case: "o'neil" finds "O'Neil
// Beauty Supply". "%" and "_" match only themselves, so "0%" and "r_c" find only "100% Hair_Care".
// A star, or text with a quote and a bracket, finds nothing and does not fail. Empty text finds
// nothing rather than the first row.
void TestCatalogueRules::findsMatchTheTextLiterally_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("found");
    QTest::newRow("apostrophe") << QStringLiteral("CompanyName") << QStringLiteral("o'neil") << QVariant(1);
    QTest::newRow("per cent is a character")
        << QStringLiteral("CompanyName") << QStringLiteral("0%") << QVariant(2);
    QTest::newRow("underscore is a character")
        << QStringLiteral("CompanyName") << QStringLiteral("r_c") << QVariant(2);
    QTest::newRow("wildcard star") << QStringLiteral("CompanyName") << QStringLiteral("*") << QVariant();
    QTest::newRow("quote and bracket")
        << QStringLiteral("CompanyName") << QStringLiteral("'] OR 1=1 --") << QVariant();
    QTest::newRow("phone") << QStringLiteral("Phone") << QStringLiteral("9999") << QVariant(2);
    // When both rows contain the text, the one with the lower key is returned.
    QTest::newRow("number 1 first in key order")
        << QStringLiteral("SupplierID1") << QStringLiteral("1") << QVariant(1);
    QTest::newRow("number 2") << QStringLiteral("SupplierID1") << QStringLiteral("2") << QVariant(2);
    QTest::newRow("empty text") << QStringLiteral("CompanyName") << QString() << QVariant();
}

void TestCatalogueRules::findsMatchTheTextLiterally() {
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QVariant, found);
    // The search column and the text come from the data row. The table, the key column and the
    // order column are fixed to the suppliers table and its key.
    const Result<std::optional<QVariant>> got =
        FindFirstContaining(GetConnection(), QStringLiteral("Suppliers"), QStringLiteral("SupplierID"),
                            column, text, QStringLiteral("SupplierID"));
    // A search that finds nothing must still succeed. Only a failed query makes the outer result
    // fail.
    QVERIFY2(got.ok(), qPrintable(got.error()));
    // The key of the first match is compared as an int. No match becomes an invalid QVariant, to
    // compare against the "nothing" rows.
    QCOMPARE(got.value() ? QVariant(got.value()->toInt()) : QVariant(), found);
}

// RestockProduct adds to the product's StartingQuantity and returns the new total. -1 is only the
// value used if the call fails. Product 1 goes from 10 to 15 to 20.
void TestCatalogueRules::restockAddsToTheProductsOwnCount() {
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral(
                   "INSERT INTO Products (CategoryID, SupplierID, ProductName, StartingQuantity) VALUES "
                   "(1, 1, 'Gel', 10), (1, 1, 'Spray', NULL)"));
    QCOMPARE(RestockProduct(db, 1, 5).valueOr(-1), qint64(15));
    QCOMPARE(RestockProduct(db, 1, 5).valueOr(-1), qint64(20));
    // A missing count counts as 0; the other product is untouched.
    QCOMPARE(RestockProduct(db, 2, 3).valueOr(-1), qint64(3));
    // Reading the whole column shows that each restock changed only its own row.
    QCOMPARE(column(db, QStringLiteral("SELECT StartingQuantity FROM Products ORDER BY ProductID")),
             (QStringList{QStringLiteral("20"), QStringLiteral("3")}));
    // A product id that does not exist makes the restock fail rather than succeed with nothing
    // changed.
    QVERIFY(!RestockProduct(db, 99, 1).ok());
}

void TestCatalogueRules::deleteRemovesTheChosenRowsOnly() {
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("INSERT INTO Products (CategoryID, SupplierID, ProductName) VALUES "
                              "(1, 1, 'Gel'), (1, 1, 'Spray'), (1, 2, 'Wax')"));
    // Keys 1 and 3 are deleted in one call. "Spray", key 2, lies between them and must survive.
    QVERIFY(DeleteCatalogueRows(db, QStringLiteral("Products"), QStringLiteral("ProductID"), {1, 3}).ok());
    QCOMPARE(column(db, QStringLiteral("SELECT ProductName FROM Products")),
             QStringList{QStringLiteral("Spray")});
}

BRAIDMERE_TEST(TestCatalogueRules)
#include "TestCatalogueRules.moc"
