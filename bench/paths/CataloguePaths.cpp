// The catalogue's screens on the salon's vendors, products and services: the vendors screen opened with
// its first vendor's products, a vendor found by company, the services menu and the appointment book's
// service list opened, and the all-products window opened. Each opening is timed whole, from the command
// to the painted screen, with its parts beside it: the screen built (Qt's work alone) and its first
// screenful read, beside the same statements run bare. Then the orders and assets: the purchase order screen
// opened and a vendor chosen (its products listed), the order finder's search over every order, and the asset
// screen opened and moved a row on.
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "Gestures.h"
#include "Steps.h"

#include "catalogue/screens/AllProductsScreen.h"
#include "catalogue/screens/AssetScreen.h"
#include "catalogue/screens/FindPurchaseOrderScreen.h"
#include "catalogue/screens/PurchaseOrderScreen.h"
#include "catalogue/screens/ServiceListScreen.h"
#include "catalogue/screens/ServicesMenuScreen.h"
#include "catalogue/screens/VendorScreen.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <memory>

namespace braidmere::bench {

namespace {

// fetchCatalogueShown reads at most this many rows: a grid with 12 rows has all 12 read, and one
// with 500 has only its first 30.
constexpr int kShownRows = 30; // a grid's screenful
// This caps the floor's first pages and the order finder's check. For example, 300 orders give a
// LIMIT of 128, and 90 orders give 90.
constexpr int kPage = 128;     // the rows a grid reads at a time

// Set once in addCataloguePaths before any path runs. vendorsFind types it into the find prompt,
// and vendorsFindFloor searches names for it.
QString g_company; // a word of a vendor's name from the middle of the list
// Chosen by the same containment test the floor runs, so both sides stand on the same vendor.
// vendorsFind compares the screen's first field with it.
QVariant g_found;  // the vendor it finds first

// The cells a grid shows on opening, read as its painting would.
void fetchCatalogueShown(QTableView& grid) {
    // Asking each index for its data makes the model produce every shown cell inside the lap
    // around the call. The values themselves are thrown away.
    QAbstractItemModel* model = grid.model();
    // With fewer rows than a screenful the loop stops at the model's count, and an empty model
    // reads nothing.
    const int rows = std::min(model->rowCount(), kShownRows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < model->columnCount(); ++c)
            (void)model->index(r, c).data();
    }
}

// Steps to the end and reads each row, so the timing covers every row's values being read, not
// only the first step.
void readAllCatalogue(BareStatement& statement) {
    while (statement.step())
        statement.readRow();
}

// Binds the values in order, the first to placeholder 1, then reads the statement to its end.
void readAllCatalogue(const QString& sql, const QVariantList& values = {}) {
    BareStatement statement(floorDb(), sql);
    for (int i = 0; i < values.size(); ++i)
        statement.bind(i + 1, values[i]);
    readAllCatalogue(statement);
}

// The first row's first value: a key, or a count.
qint64 firstNumber(const QString& sql, const QVariantList& values = {}) {
    BareStatement statement(floorDb(), sql);
    for (int i = 0; i < values.size(); ++i)
        statement.bind(i + 1, values[i]);
    // Returns 0 when the statement yields no row, so an empty table or a missing key reads as
    // zero.
    return statement.step() ? statement.int64(0) : 0;
}

const QString kProductColumns = QStringLiteral(
    "ProductID, ProductIDScan, CategoryID, ProductName, QuantityPerUnit, ReorderLevel, SalesPrice, "
    "SupplierID, UnitPrice, UnitsInStock, UnitsOnOrder, WholesalePrice, StartingQuantity, StateSalesTax, "
    "CitySalesTax, CountySalesTax, Discontinued, VendorProductID, WholesaleAmount");
const QString kProviderColumns =
    QStringLiteral("SupplierID, CompanyName, ContactName, ContactTitle, Country, Address, City, Region, "
                   "PostalCode, Phone, Fax, HomePage, SupplierID1");

// A first page as a grid reads it: the rows counted, then as many as there are, a page at the most.
void readFirstPage(const QString& countSql, const QString& pageSql, const QVariantList& values = {}) {
    // The count is capped at one page. For example, 300 matching rows give 128, and 40 give 40.
    const qint64 rows = std::min<qint64>(firstNumber(countSql, values), kPage);
    // The capped count is bound after the given values, so pageSql's last placeholder must be its
    // LIMIT. With values {7} and 40 rows, it binds 7, then 40.
    readAllCatalogue(pageSql, QVariantList(values) << rows);
}

// A provider's items as the detail grid reads them: their count and first page.
void readItems(const QString& items, const QString& columns, const QString& name, qint64 key) {
    // IS rather than = keeps the test true when both sides are NULL. The key is the only value
    // bound before the page's LIMIT.
    readFirstPage(QStringLiteral("SELECT count(*) FROM %1 WHERE SupplierID IS ?").arg(items),
                  QStringLiteral("SELECT %1 FROM %2 WHERE SupplierID IS ? ORDER BY CategoryID, %3, %4 "
                                 "LIMIT ? OFFSET 0")
                      .arg(columns, items, name,
                           items == QLatin1String("Products") ? QStringLiteral("ProductID")
                                                              : QStringLiteral("ServiceID")),
                  {key});
}

// A provider screen's opening: the first provider, its items.
void readProviderOpening(const QString& table, const QString& items, const QString& columns,
                         const QString& name) {
    // The first provider by SupplierID, read whole. Its key, 0 when the table is empty, picks
    // whose items are read next.
    BareStatement first(
        floorDb(),
        QStringLiteral("SELECT %1 FROM %2 ORDER BY SupplierID LIMIT 1").arg(kProviderColumns, table));
    const qint64 key = first.step() ? first.int64(0) : 0;
    first.readRow();
    readItems(items, columns, name, key);
}

// An opening's floor: its statements run bare between the same work as the screen's read, the screen
// built before them and destroyed after, so both sides start from the caches that building a screen leaves
// (read straight after the floor's own reads, they would find them warm, which the screen's read never
// does). That work is timed under a key no line shows, so that the floor runs about as often as the screen.
template <class Screen, class Read>
Result<void> floorBetweenBuilds(Laps& laps, const QString& key, Read read) {
    laps.restart();
    auto screen = std::make_unique<Screen>();
    laps.lap(key + QStringLiteral(".around/floor"));
    Result<void> ran = bare([&] {
        // The cache is emptied inside the bare block and before the restart. The floor's read
        // therefore starts cold, and the emptying stays out of the .open lap.
        emptyFloorPageCache();
        laps.restart();
        read();
        laps.lap(key + QStringLiteral(".open/floor"));
    });
    // Destroying the screen gets its own restart, so the floor's read is not folded into the
    // second .around lap.
    laps.restart();
    screen.reset();
    laps.lap(key + QStringLiteral(".around/floor"));
    // By this point the screen is already destroyed, so a failed floor read still leaves no screen
    // behind.
    return ran;
}

// A screen opened, one figure from the command to the painted screen (both page caches emptied first),
// with its parts kept beside it: the widgets built, then loaded and its first screenful read.
template <class Screen, class Check>
Result<void> openInSteps(Laps& laps, const QString& key, QTableView* Screen::*grid, Check check) {
    // Declared outside the timed lambda so the screen outlives the timing and can be checked, then
    // destroyed.
    std::unique_ptr<Screen> screen;
    emptyOursPageCache();
    // The .build and .open laps are taken inside the .whole timing. The whole also covers showing
    // and painting, so the two parts add up to less than it.
    const Result<void> opened = timeOpen(laps, key + QStringLiteral(".whole/ours"), [&]() -> QWidget* {
        laps.restart();
        screen = std::make_unique<Screen>();
        laps.lap(key + QStringLiteral(".build/ours"));
        laps.restart();
        screen->load();
        // grid points to a member of Screen, so one template reads whichever table view each
        // screen names, such as grdDataGrid or DataList1.
        fetchCatalogueShown(*((*screen).*grid));
        laps.lap(key + QStringLiteral(".open/ours"));
        showAsWindow(*screen);
        return screen.get();
    });
    if (!opened)
        return opened;
    // The check runs after the timing has closed, so its reads of the screen cost nothing in any
    // lap.
    if (Result<void> checked = check(*screen); !checked)
        return checked;
    screen.reset();
    return nothingAsked();
}

Result<void> vendorsOpen(Laps& laps) {
    return openInSteps<VendorScreen>(laps, QStringLiteral("catalogue.vendors"), &VendorScreen::grdDataGrid,
                                     [](VendorScreen& screen) -> Result<void> {
                                         // An empty first field means no vendor was loaded. That
                                         // fails the run rather than timing an empty screen.
                                         if (screen.txtFields[0]->text().isEmpty())
                                             return Failure{
                                                 QStringLiteral("the vendors screen shows no vendor")};
                                         return success();
                                     });
}

Result<void> vendorsOpenFloor(Laps& laps) {
    return floorBetweenBuilds<VendorScreen>(laps, QStringLiteral("catalogue.vendors"), [] {
        readProviderOpening(QStringLiteral("Suppliers"), QStringLiteral("Products"), kProductColumns,
                            QStringLiteral("ProductName"));
    });
}

// "Find by Company" pressed on the shown screen, its prompt answered with the name typed: timed whole from
// the press to the last repaint of the vendor found and its products.
Result<void> vendorsFind(Laps& laps) {
    // Built, loaded and shown before the timing, so only the find itself is measured.
    auto screen = std::make_unique<VendorScreen>();
    screen->load();
    showAsWindow(*screen);
    if (Result<void> found = timeFind(laps, QStringLiteral("catalogue.vendors.find/ours"), *screen,
                                      *screen->Command2, g_company);
        !found)
        return found;
    // The first field is expected to show the found vendor's SupplierID, the value g_found holds.
    if (screen->txtFields[0]->text() != g_found.toString())
        return Failure{QStringLiteral("the find stands on vendor %1, not %2")
                           .arg(screen->txtFields[0]->text(), g_found.toString())};
    screen.reset();
    return nothingAsked();
}

Result<void> vendorsFindFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        // lower() on both sides makes the test ignore case. instr returns a 1-based position, so >
        // 0 means the word occurs anywhere in the name.
        const qint64 found = firstNumber(
            QStringLiteral("SELECT SupplierID FROM Suppliers WHERE instr(lower(CompanyName), lower(?)) "
                           "> 0 ORDER BY SupplierID, SupplierID LIMIT 1"),
            {g_company});
        // found is 0 when no name holds the word, and this read then returns no row.
        readAllCatalogue(
            QStringLiteral("SELECT %1 FROM Suppliers WHERE SupplierID = ?").arg(kProviderColumns), {found});
        // The status label's position: the count and the rows before the vendor found.
        readAllCatalogue(QStringLiteral("SELECT count(*) FROM Suppliers"));
        readAllCatalogue(QStringLiteral("SELECT count(*) FROM Suppliers WHERE SupplierID < ?"), {found});
        // The found vendor's products: their count and first page, as the detail grid reads them.
        readItems(QStringLiteral("Products"), kProductColumns, QStringLiteral("ProductName"), found);
        laps.lap();
    });
}

Result<void> servicesMenuOpen(Laps& laps) {
    return openInSteps<ServicesMenuScreen>(
        laps, QStringLiteral("catalogue.services"), &ServicesMenuScreen::grdDataGrid,
        [](ServicesMenuScreen& screen) -> Result<void> {
            if (screen.grdDataGrid->model()->rowCount() == 0)
                return Failure{QStringLiteral("the services menu lists no service")};
            return success();
        });
}

Result<void> servicesMenuOpenFloor(Laps& laps) {
    return floorBetweenBuilds<ServicesMenuScreen>(laps, QStringLiteral("catalogue.services"), [] {
        // The same opening as the vendors screen's floor, but on the SuppliersS and Services
        // tables, with ServiceID breaking ties.
        readProviderOpening(QStringLiteral("SuppliersS"), QStringLiteral("Services"),
                            QStringLiteral("ServiceID, CategoryID, ServiceName, SalesPrice, SupplierID, "
                                           "StateSalesTax, CitySalesTax, CountySalesTax"),
                            QStringLiteral("ServiceName"));
    });
}

Result<void> serviceListOpen(Laps& laps) {
    return openInSteps<ServiceListScreen>(
        laps, QStringLiteral("catalogue.servicelist"), &ServiceListScreen::DataList1,
        [](ServiceListScreen& screen) -> Result<void> {
            if (screen.txtTask->text().isEmpty())
                return Failure{QStringLiteral("the service list shows no service")};
            return success();
        });
}

Result<void> serviceListOpenFloor(Laps& laps) {
    return floorBetweenBuilds<ServiceListScreen>(laps, QStringLiteral("catalogue.servicelist"), [] {
        const QString select =
            QStringLiteral("SELECT ServiceID, ServiceName, Comments FROM Services ORDER BY "
                           "ServiceID LIMIT ");
        // LIMIT 1 reads the row the screen's fields show. The same SELECT then takes the grid's
        // first page, with its LIMIT bound by readFirstPage.
        readAllCatalogue(select + QStringLiteral("1"));
        readFirstPage(QStringLiteral("SELECT count(*) FROM Services"), select + QStringLiteral("? OFFSET 0"));
    });
}

Result<void> allProductsOpen(Laps& laps) {
    return openInSteps<AllProductsScreen>(
        laps, QStringLiteral("catalogue.allproducts"), &AllProductsScreen::DataGrid1,
        [](AllProductsScreen& screen) -> Result<void> {
            if (screen.DataGrid1->model()->rowCount() == 0)
                return Failure{QStringLiteral("the all-products window lists no product")};
            return success();
        });
}

Result<void> allProductsOpenFloor(Laps& laps) {
    return floorBetweenBuilds<AllProductsScreen>(laps, QStringLiteral("catalogue.allproducts"), [] {
        const QString select = QStringLiteral(
            "SELECT ProductID, CategoryID, SupplierID, ProductName, Description, QuantityPerUnit, UnitPrice, "
            "UnitsInStock, UnitsOnOrder, ReorderLevel, Quantity, UnitSize, Discontinued, SalesPrice, "
            "WholesalePrice, StartingQuantity, StateSalesTax, CitySalesTax, CountySalesTax, VendorProductID, "
            "VendorName, ProductIDScan, WholesaleAmount FROM Products ORDER BY SupplierID, CategoryID, "
            "ProductName, ProductID LIMIT ");
        // As with the service list: first the one row the fields show, then the grid's capped
        // first page in the same order.
        readAllCatalogue(select + QStringLiteral("1"));
        readFirstPage(QStringLiteral("SELECT count(*) FROM Products"), select + QStringLiteral("? OFFSET 0"));
    });
}

// -- purchase orders --------------------------------------------------------------------------------

qint64 g_orderVendor = 0; // the vendor with the most products
// Filled in addCataloguePaths before the order paths are added. g_orderVendorProducts is the
// product count the order screen must list for g_orderVendor.
int g_orderVendorProducts = 0;
QDate g_firstOrder;
QDate g_lastOrder;
int g_orders = 0;

// The order screen opened to its vendor list, then the vendor with the most products picked from the
// dropped-down list by a click, to its products listed and painted.
Result<void> orderScreenOpen(Laps& laps) {
    std::unique_ptr<PurchaseOrderScreen> screen;
    emptyOursPageCache();
    const Result<void> opened =
        timeOpen(laps, QStringLiteral("catalogue.orders.whole/ours"), [&]() -> QWidget* {
            laps.restart();
            screen = std::make_unique<PurchaseOrderScreen>();
            laps.lap(QStringLiteral("catalogue.orders.build/ours"));
            laps.restart();
            screen->load();
            laps.lap(QStringLiteral("catalogue.orders.open/ours"));
            showAsWindow(*screen);
            return screen.get();
        });
    if (!opened)
        return opened;
    // The product list must be empty after loading, so any products listed after the timed pick
    // come from the pick.
    if (screen->LVLookUp->model()->rowCount() != 0)
        return Failure{QStringLiteral("the order screen lists products before a vendor is picked")};
    const int index = screen->cmbSup->findData(g_orderVendor);
    // The list is dropped down outside the timing, so the timed step covers only the click on the
    // row, the products listed and the repaint.
    if (!dropDownTo(*screen->cmbSup, index))
        return Failure{QStringLiteral("the order screen's vendor list did not drop down")};
    if (Result<void> picked = timeStep(laps, QStringLiteral("catalogue.orders.vendor/ours"), *screen,
                                       [&] { clickListRow(*screen->cmbSup, index); });
        !picked)
        return picked;
    // The count must equal the GROUP BY count read in addCataloguePaths, so the vendor's products
    // are expected to be listed in full, not as a page.
    if (screen->LVLookUp->model()->rowCount() != g_orderVendorProducts)
        return Failure{QStringLiteral("the order screen lists %1 products of the vendor, not %2")
                           .arg(screen->LVLookUp->model()->rowCount())
                           .arg(g_orderVendorProducts)};
    screen.reset();
    return nothingAsked();
}

Result<void> orderScreenOpenFloor(Laps& laps) {
    // The opening's floor reads the vendor list twice, by name and then by key. Afterwards the
    // pick's floor runs on its own, with the floor cache emptied again.
    if (Result<void> opened = floorBetweenBuilds<PurchaseOrderScreen>(
            laps, QStringLiteral("catalogue.orders"),
            [] {
                readAllCatalogue(QStringLiteral(
                    "SELECT SupplierID, CompanyName FROM Suppliers ORDER BY CompanyName, SupplierID"));
                readAllCatalogue(QStringLiteral("SELECT SupplierID FROM Suppliers ORDER BY SupplierID"));
            });
        !opened)
        return opened;
    // The pick's floor needs no screen around it and is timed alone under
    // catalogue.orders.vendor/floor.
    return bare([&] {
        emptyFloorPageCache();
        laps.restart();
        readAllCatalogue(
            QStringLiteral("SELECT ProductID, CategoryID, ProductName, ReorderLevel, StartingQuantity, "
                           "QuantityPerUnit FROM Products WHERE SupplierID = ? ORDER BY ProductID"),
            {g_orderVendor});
        laps.lap(QStringLiteral("catalogue.orders.vendor/floor"));
    });
}

// Kept across runs so the finder is built, dated and shown only once. The path's tearDown resets
// it.
std::unique_ptr<FindPurchaseOrderScreen> g_orderFinder;

Result<void> orderFind(Laps& laps) {
    if (!g_orderFinder) {
        g_orderFinder = std::make_unique<FindPurchaseOrderScreen>();
        // The date range is set to span from the earliest to the latest DateOrdered, so the search
        // can reach every order.
        g_orderFinder->dtpFrom->setDate(g_firstOrder);
        g_orderFinder->dtpTo->setDate(g_lastOrder);
        showAsWindow(*g_orderFinder);
    }
    // Find pressed on the shown finder, to the first page listed and painted.
    if (Result<void> found = timeStep(laps, QStringLiteral("catalogue.orders.find/ours"), *g_orderFinder,
                                      [] { QTest::mouseClick(g_orderFinder->cmdFind, Qt::LeftButton); });
        !found)
        return found;
    // The list reads its first page of the orders; the rest as it is scrolled.
    const int listed = g_orderFinder->lstPO->model()->rowCount();
    // For example, 500 orders must list 128 rows, and 90 orders must list all 90.
    if (listed != std::min(g_orders, kPage))
        return Failure{
            QStringLiteral("the finder lists %1 orders, not %2").arg(listed).arg(std::min(g_orders, kPage))};
    return nothingAsked();
}

Result<void> orderFindFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        // The dates are bound as ISO strings and the page size as the LIMIT, the finder's first
        // page.
        readAllCatalogue(
            QStringLiteral("SELECT o.PONumber, o.DateOrdered, o.TotalAmount, o.SupplierID, s.CompanyName "
                           "FROM PurchaseOrder o LEFT JOIN Suppliers s ON s.SupplierID = o.SupplierID "
                           "WHERE o.DateOrdered BETWEEN ? AND ? ORDER BY o.DateOrdered, o.PONumber LIMIT ?"),
            {g_firstOrder.toString(Qt::ISODate), g_lastOrder.toString(Qt::ISODate), kPage});
        laps.lap();
    });
}

// -- assets ----------------------------------------------------------------------------------------

// The generated salon keeps no assets: a salon's few hundred are added around the asset paths' runs.
constexpr int kAssets = 400;
// Every bench asset's name begins with this prefix. removeAssets deletes by it, and the asset
// checks test shown names against it.
const QString kAssetPrefix = QStringLiteral("Bench asset ");

Result<void> addAssets() {
    QSqlDatabase db = GetConnection();
    // The inserts and the ItemID1 copy share one transaction, committed at the end. A failed write
    // returns before the commit.
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    for (int i = 0; i < kAssets; ++i) {
        // The name's number is (i * 7919) % 400, padded to four digits: i = 0 gives 0000, 1 gives
        // 0319, and 2 gives 0238. Since 7919 shares no factor with 400, each of 0000 to 0399
        // occurs once, and rows go in out of name order. Price runs from 10000 to 107500 in steps
        // of 2500, and quantity from 1 to 5.
        const Result<Written> added = Write(
            db,
            {QStringLiteral(
                 "INSERT INTO TblProducts (Item, Description, Price, Quantity) VALUES (?, ?, ?, ?)"),
             {kAssetPrefix + QStringLiteral("%1").arg((i * 7919) % kAssets, 4, 10, QLatin1Char('0')),
              QStringLiteral("Kept at the front desk"), qint64(10000 + 2500 * (i % 40)), qint64(1 + i % 5)}});
        if (!added)
            return Failure{added.error()};
    }
    // Run after the inserts so that ItemID1 gets the keys the inserts were given. It updates every
    // row of the table.
    const Result<Written> copied = Write(db, {QStringLiteral("UPDATE TblProducts SET ItemID1 = ItemID")});
    if (!copied)
        return Failure{copied.error()};
    return scope.commit();
}

Result<void> removeAssets() {
    const Result<Written> removed =
        Write(GetConnection(),
              {QStringLiteral("DELETE FROM TblProducts WHERE Item LIKE ?"), {kAssetPrefix + u'%'}});
    return removed ? success() : Result<void>(Failure{removed.error()});
}

Side withAssets(Side side) {
    // The assets are added before the side's own setUp, which runs only if adding them succeeded.
    side.setUp = [setUp = std::move(side.setUp)]() -> Result<void> {
        if (Result<void> added = addAssets(); !added)
            return added;
        return setUp ? setUp() : success();
    };
    // The side's own tearDown runs first. The assets are removed even if it failed; a failed
    // removal is returned instead of its result, and otherwise its result is returned.
    side.tearDown = [tearDown = std::move(side.tearDown)]() -> Result<void> {
        Result<void> tidied = tearDown ? tearDown() : success();
        if (Result<void> removed = removeAssets(); !removed)
            return removed;
        return tidied;
    };
    return side;
}

const QString kAssetColumns = QStringLiteral("ItemID, Item, ItemID1, Description, Price, Quantity");

Result<void> assetsOpen(Laps& laps) {
    return openInSteps<AssetScreen>(laps, QStringLiteral("catalogue.assets"), &AssetScreen::DataGrid1,
                                    [](AssetScreen& screen) -> Result<void> {
                                        // The grid is ordered by Item, so the first row shown is
                                        // expected to be a bench asset.
                                        if (!screen.txtFields[0]->text().startsWith(kAssetPrefix))
                                            return Failure{QStringLiteral("the asset screen shows no asset")};
                                        return success();
                                    });
}

Result<void> assetsOpenFloor(Laps& laps) {
    return floorBetweenBuilds<AssetScreen>(laps, QStringLiteral("catalogue.assets"), [] {
        const QString select =
            QStringLiteral("SELECT %1 FROM TblProducts ORDER BY Item, ItemID LIMIT ").arg(kAssetColumns);
        readAllCatalogue(select + QStringLiteral("1"));
        // Reads the count, then the quantity and value totals, then a first page capped at the
        // count. With only the 400 assets, the LIMIT is 128.
        const qint64 rows = firstNumber(QStringLiteral("SELECT count(*) FROM TblProducts"));
        readAllCatalogue(QStringLiteral("SELECT sum(Quantity), sum(Quantity * Price) FROM TblProducts"));
        readAllCatalogue(select + QStringLiteral("? OFFSET 0"), {std::min<qint64>(rows, kPage)});
    });
}

// Kept across runs so each run times one move on from where the last one stopped. The path's
// tearDown resets it.
std::unique_ptr<AssetScreen> g_assets;

Result<void> assetsNext(Laps& laps) {
    if (!g_assets) {
        // Built, loaded and given its first screenful on the first run only, outside any lap.
        g_assets = std::make_unique<AssetScreen>();
        g_assets->load();
        fetchCatalogueShown(*g_assets->DataGrid1);
    }
    const QString before = g_assets->txtFields[0]->text();
    laps.restart();
    // The lap covers the click and the new screenful read, not the check that follows.
    g_assets->frame().cmdNext->click();
    fetchCatalogueShown(*g_assets->DataGrid1);
    laps.lap();
    const QString after = g_assets->txtFields[0]->text();
    // A move that stays on the same name, or lands on a name without the prefix, fails the run.
    if (after == before || !after.startsWith(kAssetPrefix))
        return Failure{QStringLiteral("the next asset after %1 is %2").arg(before, after)};
    // Near the end, back to the first (untimed).
    if (after >= kAssetPrefix + QStringLiteral("0390"))
        g_assets->frame().cmdFirst->click();
    return nothingAsked();
}

// The row the floor's moves stand on: its name and key.
QString g_floorItem;
// g_floorItem and g_floorKey mark the row the floor last moved to, carried between runs in the
// same way as the screen's position.
qint64 g_floorKey = 0;

Result<void> assetsNextFloor(Laps& laps) {
    return bare([&] {
        // Padded names compare as text in number order: "Bench asset 0395" is at or after "Bench
        // asset 0390", so the floor goes back to the first asset, as assetsNext does. On the first
        // run the name is empty.
        if (g_floorItem.isEmpty() || g_floorItem >= kAssetPrefix + QStringLiteral("0390")) {
            BareStatement first(floorDb(),
                                QStringLiteral("SELECT ItemID, Item FROM TblProducts WHERE Item LIKE ? "
                                               "ORDER BY Item, ItemID LIMIT 1"));
            first.bind(1, kAssetPrefix + u'%');
            if (first.step()) {
                g_floorKey = first.int64(0);
                g_floorItem = first.text(1);
            }
        }
        // Finding the first row happens before the restart, so it stays out of the lap.
        laps.restart();
        // The next row of the same name, else the first of the next name, as the frame's move reads them.
        BareStatement same(
            floorDb(),
            QStringLiteral("SELECT %1 FROM TblProducts WHERE Item IS ? AND ItemID > ? AND ItemID <> ? "
                           "ORDER BY Item, ItemID LIMIT 1")
                .arg(kAssetColumns));
        // The third placeholder repeats the key, so the row the floor stands on is never read
        // back.
        same.bind(1, g_floorItem).bind(2, g_floorKey).bind(3, g_floorKey);
        bool found = same.step();
        if (found) {
            same.readRow();
            g_floorKey = same.int64(0);
        } else {
            BareStatement next(floorDb(),
                               QStringLiteral("SELECT %1 FROM TblProducts WHERE Item > ? AND ItemID <> ? "
                                              "ORDER BY Item, ItemID LIMIT 1")
                                   .arg(kAssetColumns));
            next.bind(1, g_floorItem).bind(2, g_floorKey);
            if (next.step()) {
                next.readRow();
                g_floorKey = next.int64(0);
                g_floorItem = next.text(1);
            }
        }
        laps.lap();
    });
}

} // namespace

Result<void> addCataloguePaths(Paths& paths) {
    // The vendor in the middle of the list, found by the first word of its name.
    const Result<QVariant> middle = ReadValue(
        GetConnection(), {QStringLiteral("SELECT CompanyName FROM Suppliers ORDER BY SupplierID LIMIT 1 "
                                         "OFFSET (SELECT count(*) FROM Suppliers) / 2")});
    if (!middle)
        return Failure{middle.error()};
    if (!middle.value().isValid())
        return Failure{QStringLiteral("the salon has no vendors")};
    // section keeps the text before the first space, and a name with no space is kept whole.
    g_company = middle.value().toString().section(u' ', 0, 0);
    // The lowest SupplierID whose name holds the word, ignoring case. This may come before the
    // middle vendor; vendorsFindFloor runs the same test.
    const Result<QVariant> found = ReadValue(
        GetConnection(), {QStringLiteral("SELECT SupplierID FROM Suppliers WHERE "
                                         "instr(lower(CompanyName), lower(?)) > 0 ORDER BY SupplierID"),
                          {g_company}});
    if (!found)
        return Failure{found.error()};
    if (!found.value().isValid())
        return Failure{QStringLiteral("no vendor's name holds \"%1\"").arg(g_company)};
    g_found = found.value();

    paths.run(QStringLiteral("catalogue.vendors/ours"), {.run = vendorsOpen});
    paths.run(QStringLiteral("catalogue.vendors/floor"), floorSide(vendorsOpenFloor));
    paths.add(QStringLiteral("catalogue.vendors.find"), QStringLiteral("vendors screen: find by company"),
              kStepMs, {.run = vendorsFind}, floorSide(vendorsFindFloor), kNoRatio);
    paths.run(QStringLiteral("catalogue.services/ours"), {.run = servicesMenuOpen});
    paths.run(QStringLiteral("catalogue.services/floor"), floorSide(servicesMenuOpenFloor));
    paths.run(QStringLiteral("catalogue.servicelist/ours"), {.run = serviceListOpen});
    paths.run(QStringLiteral("catalogue.servicelist/floor"), floorSide(serviceListOpenFloor));
    paths.run(QStringLiteral("catalogue.allproducts/ours"), {.run = allProductsOpen});
    paths.run(QStringLiteral("catalogue.allproducts/floor"), floorSide(allProductsOpenFloor));
    {
        // The vendor with the most products, with ties going to the lowest SupplierID. Its count
        // is the number the order screen must list.
        const Result<RowSet> vendor = ReadAll(
            GetConnection(), {QStringLiteral("SELECT SupplierID, count(*) FROM Products GROUP BY SupplierID "
                                             "ORDER BY count(*) DESC, SupplierID LIMIT 1")});
        if (!vendor)
            return Failure{vendor.error()};
        if (vendor.value().rows() == 0)
            return Failure{QStringLiteral("the salon has no products")};
        g_orderVendor = vendor.value().value(0, 0).toLongLong();
        g_orderVendorProducts = vendor.value().value(0, 1).toInt();
        const Result<RowSet> orders = ReadAll(
            GetConnection(),
            {QStringLiteral("SELECT min(DateOrdered), max(DateOrdered), count(*) FROM PurchaseOrder")});
        if (!orders)
            return Failure{orders.error()};
        // An aggregate with no GROUP BY returns one row even on an empty table: a count of 0 and
        // NULL dates. So the count is what reveals that there are no orders.
        if (orders.value().rows() == 0 || orders.value().value(0, 2).toInt() == 0)
            return Failure{QStringLiteral("the salon has no purchase orders")};
        // DateOrdered is parsed as ISO text, and a value in any other form gives an invalid date.
        g_firstOrder = QDate::fromString(orders.value().value(0, 0).toString(), Qt::ISODate);
        g_lastOrder = QDate::fromString(orders.value().value(0, 1).toString(), Qt::ISODate);
        g_orders = orders.value().value(0, 2).toInt();
    }
    paths.run(QStringLiteral("catalogue.orders/ours"), {.run = orderScreenOpen});
    paths.run(QStringLiteral("catalogue.orders/floor"), floorSide(orderScreenOpenFloor));
    paths.workLines(kOpenMs, {{"purchase order screen: open", "catalogue.orders.whole"}});
    paths.workLines(0, {{"  purchase order screen: built", "catalogue.orders.build"}});
    paths.waitLines(0, {{"  purchase order screen: vendors listed", "catalogue.orders.open"}});
    paths.waitLines(kStepMs,
                    {{"purchase order screen: a vendor picked from its list, its products shown",
                      "catalogue.orders.vendor"}},
                    kNoRatio);
    paths.add(QStringLiteral("catalogue.orders.find"),
              QStringLiteral("order finder: ten years' orders found, the first page listed"), kStepMs,
              {.run = orderFind,
               .tearDown =
                   [] {
                       g_orderFinder.reset();
                       return success();
                   }},
              floorSide(orderFindFloor), kNoRatio);
    // Both sides are wrapped, so each side adds the 400 assets before it runs and removes them
    // afterwards.
    paths.run(QStringLiteral("catalogue.assets/ours"), withAssets({.run = assetsOpen}));
    paths.run(QStringLiteral("catalogue.assets/floor"), withAssets(floorSide(assetsOpenFloor)));
    paths.add(QStringLiteral("catalogue.assets.next"), QStringLiteral("asset screen: the next asset"),
              kStepMs,
              withAssets({.run = assetsNext,
                          .tearDown =
                              [] {
                                  g_assets.reset();
                                  return success();
                              }}),
              withAssets(floorSide(assetsNextFloor)));
    // The whole openings, each held to kOpenMs. Their parts below are listed with 0 in that place.
    paths.workLines(kOpenMs, {
                                 {"vendors screen: open, its first vendor", "catalogue.vendors.whole"},
                                 {"services menu: open", "catalogue.services.whole"},
                                 {"service list: open", "catalogue.servicelist.whole"},
                                 {"all products: open", "catalogue.allproducts.whole"},
                                 {"asset screen: open", "catalogue.assets.whole"},
                             });
    // The openings' parts: the widgets built, and the first screenful read against its floor.
    paths.workLines(0, {
                           {"  vendors screen: built", "catalogue.vendors.build"},
                           {"  services menu: built", "catalogue.services.build"},
                           {"  service list: built", "catalogue.servicelist.build"},
                           {"  all products: built", "catalogue.allproducts.build"},
                           {"  asset screen: built", "catalogue.assets.build"},
                       });
    paths.waitLines(0, {
                           {"  vendors screen: first screenful read", "catalogue.vendors.open"},
                           {"  services menu: first screenful read", "catalogue.services.open"},
                           {"  service list: first screenful read", "catalogue.servicelist.open"},
                           {"  all products: first screenful read", "catalogue.allproducts.open"},
                           {"  asset screen: first screenful read", "catalogue.assets.open"},
                       });
    return success();
}

} // namespace braidmere::bench
