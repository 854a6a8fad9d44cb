#pragma once

#include "core/Decimal.h"
#include "core/Money.h"
#include "core/Result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace braidmere {

// Orders to the product vendors: the vendor lists, the vendor's products with their stock state, and the
// stored orders (a PurchaseOrder row and one PurchaseDetails row a line). Ordering changes no stock count.

struct SupplierEntry {
    qint64 id = 0;
    QString name;
};

// The vendors by company name (FillSuppliers), each with its number.
Result<QList<SupplierEntry>> SuppliersByName();
// The vendors' numbers in order.
Result<QList<qint64>> SupplierNumbers();

// A product's stock as the order screen colours it: more packs on hand than its re-order level (blue),
// none at all (red), or otherwise at or under the level (black). Packs are counted as PacksOnHand counts
// them; a missing value, or a pack size of 0, makes that comparison false.
enum class StockState { Ok, ReorderLevel, OutOfStock };
StockState StockStateOf(const QVariant& onHand, const QVariant& perPack, const QVariant& reorderLevel);

struct SupplierProduct {
    qint64 productId = 0;
    QVariant categoryId;
    QString name;
    StockState state = StockState::Ok;
};
// One vendor's products in the order they were entered.
Result<QList<SupplierProduct>> SupplierProducts(qint64 supplierId);

// What an order line starts from: the product with its vendor's name.
struct OrderProduct {
    qint64 productId = 0;
    QString name;
    QVariant onHand;
    Money wholesale;
    Money retail;
    qint64 supplierId = 0;
    QVariant categoryId;
    QString supplierName;
};
// Nothing when the product, or its vendor, is gone.
Result<std::optional<OrderProduct>> ProductForOrder(qint64 productId);

struct OrderLine {
    qint64 productId = 0;
    Quantity quantity;
    Money wholesale; // the price of one item on this order
};

// The order's total: each line's quantity times its price, exact, rounded once a line at four places.
Money PurchaseOrderTotal(const QList<OrderLine>& lines);

// Stores an order of one vendor in one transaction: its row with the total of its lines, then its lines
// in order. Returns the order's number.
Result<qint64> StorePurchaseOrder(QDate ordered, qint64 supplierId, const QList<OrderLine>& lines);

struct PurchaseOrderHeader {
    qint64 number = 0;
    QDate ordered;
    Money total;
    qint64 supplierId = 0;
    QString supplierName;
};

// The order of that number; nothing when there is none.
Result<std::optional<PurchaseOrderHeader>> PurchaseOrderByNumber(qint64 number);
// The orders dated from..to, both ends included, of one vendor or of all, by date and number; a page of
// them when a limit is given: at most that many, those after `after` (the last of the page before).
Result<QList<PurchaseOrderHeader>> PurchaseOrdersBetween(QDate from, QDate to,
                                                         std::optional<qint64> supplierId,
                                                         const PurchaseOrderHeader* after = nullptr,
                                                         int limit = 0);
// Deletes an order and its lines together.
Result<void> DeletePurchaseOrder(qint64 number);

} // namespace braidmere
