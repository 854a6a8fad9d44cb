/*
 * Validates and stores what the product entry screen holds, in three steps for its caller.
 * ProductNumericWarning is only advice. CheckProductEntry applies the Save checks in a fixed
 * order, using the screen's messages. StoreNewProduct turns every box into its stored kind, checks
 * bounds again, works out the starting count and inserts one row inside a transaction.
 * productOutOfBounds is shared by the check and the store, so both refuse the same names and
 * rates.
 */
#include "catalogue/ProductEntry.h"

#include "catalogue/EntryValues.h"
#include "core/LeadingNumber.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"

#include <cmath>

namespace braidmere {

std::optional<QString> ProductNumericWarning(const ProductEntry& entry) {
    // The array's order is the warning order, and the first box that fails gives the only warning.
    // Messages keep their leading space as the screen shows them.
    const std::pair<const QString*, const char*> boxes[] = {
        {&entry.categoryId, " You must enter a numeric value for Category field."},
        {&entry.quantityPerUnit, " You must enter a numeric value for quantity per unit field."},
        {&entry.unitPrice, " You must enter a numeric value for Cost Per Unit."},
        {&entry.unitsInStock, " You must enter a numeric value for Units in Stock."},
        {&entry.unitsOnOrder, " You must enter a numeric value for Units on Order"},
        {&entry.reorderLevel, " You must enter a numeric value for Reorder-Level."},
    };
    for (const auto& [text, message] : boxes) {
        // WholeNumber refuses the empty text, so an empty box warns here too.
        if (!WholeNumber(*text))
            return QString::fromLatin1(message);
    }
    return std::nullopt;
}

namespace {

// What the boxes keep to: the name's width, the rates from 0 to 100 per cent.
std::optional<QString> productOutOfBounds(const ProductEntry& entry) {
    // Each tax box goes through percentOrZero, so an empty rate is checked as 0. The name is
    // checked as typed.
    return entry::outOfBounds(u"Products",
                              {{"ProductName", entry.productName, QStringLiteral("Product Name")},
                               {"CitySalesTax", entry.cityTax, QStringLiteral("City Tax %"), true},
                               {"CountySalesTax", entry.countyTax, QStringLiteral("County Tax %"), true},
                               {"StateSalesTax", entry.stateTax, QStringLiteral("State Tax %"), true}});
}

} // namespace

Result<void> CheckProductEntry(const ProductEntry& entry) {
    // Category and name come first, so their messages win over any later failure.
    if (entry.categoryId.isEmpty())
        return Failure{
            QStringLiteral(" You must enter a category from category list. If the Category does not "
                           "exist, you must create it first. ")};
    if (entry.productName.isEmpty())
        return Failure{QStringLiteral(" You must enter a Product Name , do not leave any blank fields.")};
    // Only a quantity that reads and is zero or negative fails here. "0" and "-1" fail and "12"
    // passes; "abc" or an empty box give no value and pass on to StoreNewProduct.
    if (const std::optional<double> perUnit = WholeNumber(entry.quantityPerUnit); perUnit && *perUnit <= 0)
        return Failure{QStringLiteral(" You must enter Quantity per unit. Enter at least One (1)")};
    const std::pair<const QString*, const char*> required[] = {
        {&entry.unitPrice, " You must enter Unit Price or Cost Per Unit ( Carton or Box). Enter Zero (0) if "
                           "you do not have a price - do not leave any blank fields."},
        {&entry.wholesaleAmount, " You must enter Wholesale Price for this individual item. Enter  Zero (0)- "
                                 "do not leave any blank fields."},
        {&entry.unitsInStock, " You must enter units you are placing in stock. Enter Zero (0)-  do not leave "
                              "any blank fields."},
        {&entry.unitsOnOrder,
         " You must enter units on order if any. Enter Zero (0) - do not leave any blank "
         "fields."},
        {&entry.reorderLevel,
         " You must enter reorder level. Enter Zero (0) - do not leave any blank fields."},
        {&entry.salesPrice, " You must enter Retail Price. Enter  Zero (0) - do not leave any blank fields."},
        {&entry.wholesalePrice, " You must BackBar Price. Enter  Zero (0)- do not leave any blank fields."},
    };
    for (const auto& [text, message] : required) {
        // Only the empty text counts as missing. "  " passes here, then fails in StoreNewProduct's
        // conversion of that box.
        if (text->isEmpty())
            return Failure{QString::fromLatin1(message)};
    }
    // Bounds are checked last, after every required box is present.
    if (std::optional<QString> refused = productOutOfBounds(entry))
        return Failure{*refused};
    return success();
}

qint64 StartingQuantityOf(const QString& unitsInStock, const QString& quantityPerUnit) {
    // "3" and "12" give 36. "2.5" times "3" is 7.5, which llround takes away from zero to 8. A box
    // with no leading number counts as 0, so the product starts at 0.
    return std::llround(LeadingNumber(unitsInStock) * LeadingNumber(quantityPerUnit));
}

namespace {

// An empty optional text is stored as no text.
QVariant textOrNull(const QString& text) {
    // Barcode and vendor boxes left empty are stored as null rather than as empty text.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

Result<qint64> StoreNewProduct(const ProductEntry& entry) {
    QSqlDatabase db = GetConnection();
    // Every box is read before anything is written, so a bad one leaves no half product.
    QVariantList values;
    // take appends only values that read, and returns one error text per box, empty for boxes that
    // read. A failure returns before the insert, so values is only written once all 17 boxes have
    // read.
    const auto take = [&values](Result<QVariant> value) {
        if (value)
            values << value.value();
        return value.ok() ? QString() : value.error();
    };
    // Braced initialisers run left to right, so values fills in the INSERT's column order. The 17
    // entries here, plus StartingQuantity appended after, fill the 18 placeholders.
    const QString errors[] = {
        take(entry::number(entry.categoryId, QStringLiteral("CategoryID"))),
        take(entry::number(entry.supplierId, QStringLiteral("Supplier ID"))),
        take(QVariant(entry.productName)),
        take(entry::number(entry.quantityPerUnit, QStringLiteral("Quantity Per Unit"))),
        take(entry::money(entry.unitPrice, QStringLiteral("Cost Per Unit"))),
        take(entry::number(entry.unitsInStock, QStringLiteral("Units in Stock"))),
        take(entry::number(entry.unitsOnOrder, QStringLiteral("UnitsOnOrder"))),
        take(entry::number(entry.reorderLevel, QStringLiteral("ReorderLevel"))),
        take(entry::money(entry.salesPrice, QStringLiteral("Retail Price"))),
        take(entry::money(entry.wholesalePrice, QStringLiteral("BackBar Price"))),
        take(entry::percentOrZero(entry.cityTax, QStringLiteral("City Tax %"))),
        take(entry::percentOrZero(entry.countyTax, QStringLiteral("County Tax %"))),
        take(entry::percentOrZero(entry.stateTax, QStringLiteral("State Tax %"))),
        take(textOrNull(entry.barcode)),
        take(textOrNull(entry.vendorName)),
        take(textOrNull(entry.vendorProductId)),
        take(entry::money(entry.wholesaleAmount, QStringLiteral("WholeSale Price Ea"))),
    };
    // The first failing box in column order is reported, even when later boxes fail too.
    for (const QString& error : errors) {
        if (!error.isEmpty())
            return Failure{error};
    }
    if (std::optional<QString> refused = productOutOfBounds(entry))
        return Failure{*refused};
    // StartingQuantity is always computed from the leading numbers, so it never fails and never
    // needs a box of its own.
    values << StartingQuantityOf(entry.unitsInStock, entry.quantityPerUnit);

    // The insert runs inside the scope, and any early return after this point leaves it
    // uncommitted.
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    const Result<Written> inserted = Write(
        db, {QStringLiteral(
                 "INSERT INTO Products (CategoryID, SupplierID, ProductName, QuantityPerUnit, UnitPrice, "
                 "UnitsInStock, UnitsOnOrder, ReorderLevel, SalesPrice, WholesalePrice, CitySalesTax, "
                 "CountySalesTax, StateSalesTax, ProductIDScan, VendorName, VendorProductID, "
                 "WholesaleAmount, StartingQuantity) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             values});
    if (!inserted)
        return Failure{inserted.error()};
    // A write that reports no new key gives 0.
    const qint64 id = inserted.value().newKey.value_or(0);
    // The id is taken before the commit, but a failed commit returns the error instead of the id.
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return id;
}

} // namespace braidmere
