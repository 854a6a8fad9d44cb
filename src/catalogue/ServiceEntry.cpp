/*
 * Checks and stores what the service entry screen's boxes hold. CheckServiceEntry runs the Save
 * checks in a fixed order and stops at the first failure. StoreNewService converts every box
 * through the entry helpers, repeats the bounds check, and only then writes one Services row
 * inside a transaction. The category warning is separate from both checks and does not stop a
 * save.
 */
#include "catalogue/ServiceEntry.h"

#include "catalogue/EntryValues.h"
#include "core/LeadingNumber.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"

namespace braidmere {

std::optional<QString> ServiceCategoryWarning(const ServiceEntry& entry) {
    // Only a category that WholeNumber does not accept produces the warning.
    if (!WholeNumber(entry.categoryId))
        return QStringLiteral(" You must enter a numeric value for Category field.");
    return std::nullopt;
}

namespace {

// What the boxes keep to: the name's width, the rates from 0 to 100 per cent.
std::optional<QString> serviceOutOfBounds(const ServiceEntry& entry) {
    // Each entry pairs a Services column with the caption of the box that holds it. The rates are
    // checked against the same table.
    return entry::outOfBounds(u"Services",
                              {{"ServiceName", entry.serviceName, QStringLiteral("Service Name")},
                               {"CitySalesTax", entry.cityTax, QStringLiteral("City Tax %"), true},
                               {"CountySalesTax", entry.countyTax, QStringLiteral("County Tax %"), true},
                               {"StateSalesTax", entry.stateTax, QStringLiteral("State Tax %"), true}});
}

} // namespace

Result<void> CheckServiceEntry(const ServiceEntry& entry) {
    // These checks test only for empty text, so a box holding just spaces passes them. The order
    // of the checks decides which message is shown when several boxes are empty.
    if (entry.categoryId.isEmpty())
        return Failure{
            QStringLiteral(" You must enter the category number for services. If the Category does not "
                           "exist, you must create it first. ")};
    if (entry.serviceName.isEmpty())
        return Failure{QStringLiteral(" You must enter a ServiceName, do not leave any blank fields.")};
    if (entry.salesPrice.isEmpty())
        return Failure{QStringLiteral(" You must enter Retail Price. Do not leave any blank fields.")};
    if (std::optional<QString> refused = serviceOutOfBounds(entry))
        return Failure{*refused};
    return success();
}

Result<qint64> StoreNewService(const ServiceEntry& entry) {
    QSqlDatabase db = GetConnection();
    // Every box is converted before anything is written, so a box that does not read leaves the
    // database untouched.
    const Result<QVariant> category = entry::number(entry.categoryId, QStringLiteral("CategoryID"));
    const Result<QVariant> supplier = entry::number(entry.supplierId, QStringLiteral("Supplier ID"));
    const Result<QVariant> price = entry::money(entry.salesPrice, QStringLiteral("Retail Service Price"));
    const Result<QVariant> city = entry::percentOrZero(entry.cityTax, QStringLiteral("City Tax %"));
    const Result<QVariant> county = entry::percentOrZero(entry.countyTax, QStringLiteral("County Tax %"));
    const Result<QVariant> state = entry::percentOrZero(entry.stateTax, QStringLiteral("State Tax %"));
    // The first conversion that fails, in the order listed, supplies the message.
    for (const Result<QVariant>* value : {&category, &supplier, &price, &city, &county, &state}) {
        if (!value->ok())
            return Failure{value->error()};
    }
    // Bounds are checked again here, so a caller that skipped CheckServiceEntry still cannot store
    // an out-of-range name or rate.
    if (std::optional<QString> refused = serviceOutOfBounds(entry))
        return Failure{*refused};

    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    // The retail price is bound twice, as SalesPrice and as UnitPrice. The name is stored exactly
    // as typed.
    const Result<Written> inserted = Write(
        db,
        {QStringLiteral("INSERT INTO Services (CategoryID, SupplierID, ServiceName, SalesPrice, UnitPrice, "
                        "CitySalesTax, CountySalesTax, StateSalesTax, QuantityPerUnit, UnitsInStock, "
                        "UnitsOnOrder, ReorderLevel, WholesalePrice, StartingQuantity) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 0, 0, 0, 1)"),
         {category.value(), supplier.value(), entry.serviceName, price.value(), price.value(), city.value(),
          county.value(), state.value()}});
    if (!inserted)
        return Failure{inserted.error()};
    const qint64 id = inserted.value().newKey.value_or(0);
    // The new ServiceID is taken before commit and returned only if the commit succeeds.
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return id;
}

} // namespace braidmere
