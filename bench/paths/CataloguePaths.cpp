// The catalogue's screens on the salon's vendors, products and services: the vendors screen opened with
// its first vendor's products, a vendor found by company, the services menu and the appointment book's
// service list opened, and the all-products window opened. Each opening is timed in two steps: the
// screen built (Qt's work alone, held to the budget) and its first screenful read and shown, beside the
// same statements run bare.
#include "paths/AllPaths.h"

#include "BareStatement.h"

#include "catalogue/screens/AllProductsScreen.h"
#include "catalogue/screens/ServiceListScreen.h"
#include "catalogue/screens/ServicesMenuScreen.h"
#include "catalogue/screens/VendorScreen.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "shell/record/screens/RecordFrame.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>

#include <algorithm>
#include <memory>

namespace braidmere::bench {

namespace {

constexpr int kShownRows = 30; // a grid's screenful
constexpr int kPage = 128;     // the rows a grid reads at a time

QString g_company; // a word of a vendor's name from the middle of the list
QVariant g_found;  // the vendor it finds first

// The cells a grid shows on opening, read as its painting would.
void fetchShown(QTableView& grid) {
    QAbstractItemModel* model = grid.model();
    const int rows = std::min(model->rowCount(), kShownRows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < model->columnCount(); ++c)
            (void)model->index(r, c).data();
    }
}

void readAll(BareStatement& statement) {
    while (statement.step())
        statement.readRow();
}

void readAll(const QString& sql, const QVariantList& values = {}) {
    BareStatement statement(floorDb(), sql);
    for (int i = 0; i < values.size(); ++i)
        statement.bind(i + 1, values[i]);
    readAll(statement);
}

qint64 firstKey(const QString& sql, const QVariantList& values = {}) {
    BareStatement statement(floorDb(), sql);
    for (int i = 0; i < values.size(); ++i)
        statement.bind(i + 1, values[i]);
    return statement.step() ? statement.int64(0) : 0;
}

const QString kProductColumns = QStringLiteral(
    "ProductID, ProductIDScan, CategoryID, ProductName, QuantityPerUnit, ReorderLevel, SalesPrice, "
    "SupplierID, "
    "UnitPrice, UnitsInStock, UnitsOnOrder, WholesalePrice, StartingQuantity, StateSalesTax, CitySalesTax, "
    "CountySalesTax, Discontinued, VendorProductID, WholesaleAmount");

// The column list the frame checks a table by, once per table it opens.
void readColumns(const QString& table) {
    readAll(QStringLiteral("PRAGMA table_info (\"%1\")").arg(table));
}

// A provider's items as the detail grid reads them: their count and first page.
void readItems(const QString& items, const QString& columns, const QString& name, qint64 key) {
    readAll(QStringLiteral("SELECT count(*) FROM %1 WHERE SupplierID IS ?").arg(items), {key});
    readAll(QStringLiteral("SELECT %1 FROM %2 WHERE SupplierID IS ? ORDER BY CategoryID, %3, %4 LIMIT %5")
                .arg(columns, items, name,
                     items == QLatin1String("Products") ? QStringLiteral("ProductID")
                                                        : QStringLiteral("ServiceID"))
                .arg(kPage),
            {key});
}

// A provider screen's opening: the items' and the providers' columns, the first provider row, its items.
void readProviderOpening(const QString& table, const QString& items, const QString& itemKey,
                         const QString& columns, const QString& name) {
    readColumns(items);
    readAll(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 IS NULL").arg(items, itemKey));
    readColumns(table);
    const qint64 first =
        firstKey(QStringLiteral("SELECT SupplierID FROM %1 ORDER BY SupplierID LIMIT 1").arg(table));
    readAll(QStringLiteral("SELECT * FROM %1 WHERE SupplierID = ?").arg(table), {first});
    readItems(items, columns, name, first);
}

// A screen built, then loaded and its first screenful read: two laps.
template <class Screen, class Check>
Result<void> openInSteps(Laps& laps, const QString& key, QTableView* Screen::*grid, Check check) {
    laps.restart();
    auto screen = std::make_unique<Screen>();
    laps.lap(key + QStringLiteral(".build/ours"));
    laps.restart();
    screen->load();
    fetchShown(*((*screen).*grid));
    laps.lap(key + QStringLiteral(".open/ours"));
    if (Result<void> checked = check(*screen); !checked)
        return checked;
    screen.reset();
    return nothingAsked();
}

Result<void> vendorsOpen(Laps& laps) {
    return openInSteps<VendorScreen>(laps, QStringLiteral("catalogue.vendors"), &VendorScreen::grdDataGrid,
                                     [](VendorScreen& screen) -> Result<void> {
                                         if (screen.txtFields[0]->text().isEmpty())
                                             return Failure{
                                                 QStringLiteral("the vendors screen shows no vendor")};
                                         return success();
                                     });
}

Result<void> vendorsOpenFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        readProviderOpening(QStringLiteral("Suppliers"), QStringLiteral("Products"),
                            QStringLiteral("ProductID"), kProductColumns, QStringLiteral("ProductName"));
        laps.lap(QStringLiteral("catalogue.vendors.open/floor"));
    });
}

Result<void> vendorsFind(Laps& laps) {
    auto screen = std::make_unique<VendorScreen>();
    screen->load();
    fetchShown(*screen->grdDataGrid);
    laps.restart();
    screen->findText(QStringLiteral("CompanyName"), g_company,
                     QStringLiteral("Could not find the Company. "));
    fetchShown(*screen->grdDataGrid);
    laps.lap();
    if (screen->txtFields[0]->text() != g_found.toString())
        return Failure{QStringLiteral("the find stands on vendor %1, not %2")
                           .arg(screen->txtFields[0]->text(), g_found.toString())};
    screen.reset();
    return nothingAsked();
}

Result<void> vendorsFindFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        const qint64 found =
            firstKey(QStringLiteral("SELECT SupplierID FROM Suppliers WHERE "
                                    "instr(lower(CompanyName), lower(?)) > 0 ORDER BY SupplierID "
                                    "LIMIT 1"),
                     {g_company});
        readAll(QStringLiteral("SELECT * FROM Suppliers WHERE SupplierID = ?"), {found});
        // The status label's position: the count, the rows before the vendor found, the rows without a key.
        readAll(QStringLiteral("SELECT count(*) FROM Suppliers"));
        readAll(QStringLiteral("SELECT count(*) FROM Suppliers WHERE SupplierID < ?"), {found});
        readAll(QStringLiteral("SELECT count(*) FROM Suppliers WHERE SupplierID IS NULL"));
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
    return bare([&] {
        laps.restart();
        readProviderOpening(QStringLiteral("SuppliersS"), QStringLiteral("Services"),
                            QStringLiteral("ServiceID"),
                            QStringLiteral("ServiceID, CategoryID, ServiceName, SalesPrice, SupplierID, "
                                           "StateSalesTax, CitySalesTax, CountySalesTax"),
                            QStringLiteral("ServiceName"));
        laps.lap(QStringLiteral("catalogue.services.open/floor"));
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
    return bare([&] {
        laps.restart();
        readColumns(QStringLiteral("Services"));
        readAll(QStringLiteral(
            "SELECT ServiceID, ServiceName, Comments FROM Services ORDER BY ServiceID LIMIT 1"));
        readAll(QStringLiteral("SELECT count(*) FROM Services"));
        readAll(QStringLiteral(
                    "SELECT ServiceID, ServiceName, Comments FROM Services ORDER BY ServiceID LIMIT %1")
                    .arg(kPage));
        laps.lap(QStringLiteral("catalogue.servicelist.open/floor"));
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
    return bare([&] {
        laps.restart();
        readColumns(QStringLiteral("Products"));
        readAll(
            QStringLiteral("SELECT * FROM Products ORDER BY SupplierID, CategoryID, ProductName, ProductID "
                           "LIMIT 1"));
        readAll(QStringLiteral("SELECT count(*) FROM Products"));
        readAll(
            QStringLiteral("SELECT * FROM Products ORDER BY SupplierID, CategoryID, ProductName, ProductID "
                           "LIMIT %1")
                .arg(kPage));
        laps.lap(QStringLiteral("catalogue.allproducts.open/floor"));
    });
}

} // namespace

Result<void> addCataloguePaths(Paths& paths) {
    // The vendor in the middle of the list, found by the first word of its name.
    Result<QSqlQuery> middle = RunBound(
        GetConnection(), QStringLiteral("SELECT CompanyName FROM Suppliers ORDER BY SupplierID LIMIT 1 "
                                        "OFFSET (SELECT count(*) FROM Suppliers) / 2"));
    if (!middle)
        return Failure{middle.error()};
    if (!middle.value().next())
        return Failure{QStringLiteral("the salon has no vendors")};
    g_company = middle.value().value(0).toString().section(u' ', 0, 0);
    Result<QSqlQuery> found =
        RunBound(GetConnection(),
                 QStringLiteral("SELECT SupplierID FROM Suppliers WHERE "
                                "instr(lower(CompanyName), lower(?)) > 0 ORDER BY SupplierID"),
                 {g_company});
    if (!found)
        return Failure{found.error()};
    if (!found.value().next())
        return Failure{QStringLiteral("no vendor's name holds \"%1\"").arg(g_company)};
    g_found = found.value().value(0);

    paths.run(QStringLiteral("catalogue.vendors/ours"), {.run = vendorsOpen});
    paths.run(QStringLiteral("catalogue.vendors/floor"), floorSide(vendorsOpenFloor));
    paths.add(QStringLiteral("catalogue.vendors.find"), QStringLiteral("vendors screen: find by company"),
              kWaitMs, {.run = vendorsFind}, floorSide(vendorsFindFloor));
    paths.run(QStringLiteral("catalogue.services/ours"), {.run = servicesMenuOpen});
    paths.run(QStringLiteral("catalogue.services/floor"), floorSide(servicesMenuOpenFloor));
    paths.run(QStringLiteral("catalogue.servicelist/ours"), {.run = serviceListOpen});
    paths.run(QStringLiteral("catalogue.servicelist/floor"), floorSide(serviceListOpenFloor));
    paths.run(QStringLiteral("catalogue.allproducts/ours"), {.run = allProductsOpen});
    paths.run(QStringLiteral("catalogue.allproducts/floor"), floorSide(allProductsOpenFloor));
    const struct {
        const char* title;
        const char* key;
    } opened[] = {{"vendors screen", "catalogue.vendors"},
                  {"services menu", "catalogue.services"},
                  {"service list", "catalogue.servicelist"},
                  {"all products", "catalogue.allproducts"}};
    for (const auto& screen : opened) {
        const QString key = QLatin1String(screen.key);
        const QString title = QLatin1String(screen.title);
        paths.line(
            {title + QStringLiteral(": built"), key + QStringLiteral(".build/ours"), {}, kWaitMs, kMaxRatio});
        paths.line({title + QStringLiteral(": first screenful"), key + QStringLiteral(".open/ours"),
                    key + QStringLiteral(".open/floor"), kWaitMs, kMaxRatio});
    }
    return success();
}

} // namespace braidmere::bench
