// The catalogue's screens on the salon's vendors, products and services: the vendors screen opened with
// its first vendor's products, a vendor found by company, the services menu and the appointment book's
// service list opened, and the all-products window opened, each beside the same SQL run bare.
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

// A provider row by key and its items' first page and count, as the provider screens read them.
void readProvider(const QString& table, const QString& items, const QString& columns, const QString& name,
                  qint64 key) {
    readAll(QStringLiteral("SELECT * FROM %1 WHERE SupplierID = ?").arg(table), {key});
    readAll(QStringLiteral("SELECT %1 FROM %2 WHERE SupplierID = ? ORDER BY CategoryID, %3, %4 LIMIT %5")
                .arg(columns, items, name,
                     items == QLatin1String("Products") ? QStringLiteral("ProductID")
                                                        : QStringLiteral("ServiceID"))
                .arg(kPage),
            {key});
    readAll(QStringLiteral("SELECT count(*) FROM %1 WHERE SupplierID = ?").arg(items), {key});
}

Result<void> vendorsOpen(Laps& laps) {
    laps.restart();
    auto screen = std::make_unique<VendorScreen>();
    screen->load();
    fetchShown(*screen->grdDataGrid);
    laps.lap();
    if (screen->txtFields[0]->text().isEmpty())
        return Failure{QStringLiteral("the vendors screen shows no vendor")};
    screen.reset();
    return nothingAsked();
}

Result<void> vendorsOpenFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        const qint64 first =
            firstKey(QStringLiteral("SELECT SupplierID FROM Suppliers ORDER BY SupplierID LIMIT 1"));
        readAll(QStringLiteral("SELECT count(*) FROM Suppliers"));
        readProvider(QStringLiteral("Suppliers"), QStringLiteral("Products"), kProductColumns,
                     QStringLiteral("ProductName"), first);
        laps.lap();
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
        readProvider(QStringLiteral("Suppliers"), QStringLiteral("Products"), kProductColumns,
                     QStringLiteral("ProductName"), found);
        laps.lap();
    });
}

Result<void> servicesMenuOpen(Laps& laps) {
    laps.restart();
    auto screen = std::make_unique<ServicesMenuScreen>();
    screen->load();
    fetchShown(*screen->grdDataGrid);
    laps.lap();
    if (screen->grdDataGrid->model()->rowCount() == 0)
        return Failure{QStringLiteral("the services menu lists no service")};
    screen.reset();
    return nothingAsked();
}

Result<void> servicesMenuOpenFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        const qint64 first =
            firstKey(QStringLiteral("SELECT SupplierID FROM SuppliersS ORDER BY SupplierID LIMIT 1"));
        readAll(QStringLiteral("SELECT count(*) FROM SuppliersS"));
        readProvider(
            QStringLiteral("SuppliersS"), QStringLiteral("Services"),
            QStringLiteral("ServiceID, CategoryID, ServiceName, SalesPrice, SupplierID, StateSalesTax, "
                           "CitySalesTax, CountySalesTax"),
            QStringLiteral("ServiceName"), first);
        laps.lap();
    });
}

Result<void> serviceListOpen(Laps& laps) {
    laps.restart();
    auto screen = std::make_unique<ServiceListScreen>();
    screen->load();
    fetchShown(*screen->DataList1);
    laps.lap();
    if (screen->txtTask->text().isEmpty())
        return Failure{QStringLiteral("the service list shows no service")};
    screen.reset();
    return nothingAsked();
}

Result<void> serviceListOpenFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        readAll(QStringLiteral(
            "SELECT ServiceID, ServiceName, Comments FROM Services ORDER BY ServiceID LIMIT 1"));
        readAll(QStringLiteral("SELECT count(*) FROM Services"));
        readAll(QStringLiteral("SELECT ServiceID, ServiceName FROM Services ORDER BY ServiceID LIMIT %1")
                    .arg(kPage));
        laps.lap();
    });
}

Result<void> allProductsOpen(Laps& laps) {
    laps.restart();
    auto screen = std::make_unique<AllProductsScreen>();
    screen->load();
    fetchShown(*screen->DataGrid1);
    laps.lap();
    if (screen->DataGrid1->model()->rowCount() == 0)
        return Failure{QStringLiteral("the all-products window lists no product")};
    screen.reset();
    return nothingAsked();
}

Result<void> allProductsOpenFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        readAll(
            QStringLiteral("SELECT * FROM Products ORDER BY SupplierID, CategoryID, ProductName, ProductID "
                           "LIMIT 1"));
        readAll(QStringLiteral("SELECT count(*) FROM Products"));
        readAll(
            QStringLiteral("SELECT * FROM Products ORDER BY SupplierID, CategoryID, ProductName, ProductID "
                           "LIMIT %1")
                .arg(kPage));
        laps.lap();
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

    paths.add(QStringLiteral("catalogue.vendors.open"),
              QStringLiteral("vendors screen: open with its products"), kWaitMs, {.run = vendorsOpen},
              floorSide(vendorsOpenFloor));
    paths.add(QStringLiteral("catalogue.vendors.find"), QStringLiteral("vendors screen: find by company"),
              kWaitMs, {.run = vendorsFind}, floorSide(vendorsFindFloor));
    paths.add(QStringLiteral("catalogue.services.open"),
              QStringLiteral("services menu: open with its services"), kWaitMs, {.run = servicesMenuOpen},
              floorSide(servicesMenuOpenFloor));
    paths.add(QStringLiteral("catalogue.servicelist.open"), QStringLiteral("service list: open"), kWaitMs,
              {.run = serviceListOpen}, floorSide(serviceListOpenFloor));
    paths.add(QStringLiteral("catalogue.allproducts.open"), QStringLiteral("all products: open"), kWaitMs,
              {.run = allProductsOpen}, floorSide(allProductsOpenFloor));
    return success();
}

} // namespace braidmere::bench
