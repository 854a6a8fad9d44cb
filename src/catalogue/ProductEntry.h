#pragma once

#include "core/Result.h"

#include <QString>

#include <optional>

namespace braidmere {

// What the product entry screen's boxes hold, as typed. Prices are typed without a currency sign; the
// three taxes are per cent (7.5 is 7.5 per cent).
struct ProductEntry {
    QString categoryId;
    QString supplierId;
    QString productName;
    QString quantityPerUnit; // single items in a unit (a carton or box)
    QString unitPrice;       // cost of one unit
    QString unitsInStock;    // units placed in stock now
    QString unitsOnOrder;
    QString reorderLevel;
    QString salesPrice;     // retail, one item
    QString wholesalePrice; // back bar, one item
    QString cityTax;
    QString countyTax;
    QString stateTax;
    QString barcode; // ProductIDScan
    QString vendorName;
    QString vendorProductId;
    QString wholesaleAmount; // cost of one item
};

// The warning on the first of category, quantity per unit, cost per unit, units in stock, units on order
// and reorder level whose text is not a number (the empty text is none). A warning only: Save goes on.
std::optional<QString> ProductNumericWarning(const ProductEntry& entry);

// The Save checks in their order; fails with the message of the first that fails. Only the empty text is
// missing (a blank passes). A quantity per unit that is no number at all is not this check's: the store
// refuses it. Last, what the boxes keep to, named by their labels: the name's 50 characters and the three
// tax rates from 0 to 100 per cent (the store refuses these too, whoever calls it).
Result<void> CheckProductEntry(const ProductEntry& entry);

// The on-hand count of single items a product starts with: units in stock times items per unit, each
// read as the number its box begins with (an empty box is 0). 3 units of 12 give 36.
qint64 StartingQuantityOf(const QString& unitsInStock, const QString& quantityPerUnit);

// Stores a new product in one write, its on-hand count already computed and empty taxes stored as 0, and
// returns its ProductID. Refused, with nothing written, when a box does not read as its column's kind
// or the database refuses the row (a category or supplier that does not exist).
Result<qint64> StoreNewProduct(const ProductEntry& entry);

} // namespace braidmere
