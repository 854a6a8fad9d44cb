/*
 * Reads the vendors, a vendor's products with their stock state, one product for an order line,
 * and stored purchase orders, and writes and deletes orders. Each read passes a row callback to
 * Read that appends into a local list; a failed read returns its error and drops whatever rows
 * were gathered. Storing and deleting run all their statements inside one TransactionScope and
 * return before commit at the first failing step. Both order-header lookups share kHeaderColumns
 * and readHeaders. PurchaseOrdersBetween pages by the last row already shown rather than by
 * offset.
 */
#include "catalogue/PurchaseOrders.h"

#include "catalogue/ProductStock.h"
#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"

namespace braidmere {

namespace {

// A NULL amount becomes the default Money; anything else is read as integer units.
Money moneyOf(const QVariant& stored) {
    return stored.isNull() ? Money() : Money::fromUnits(stored.toLongLong());
}

// A whole quantity is bound as an integer: the division is exact because isWhole holds, so 3 goes
// in as 3, not 3.0. A fractional one such as 2.5 is bound as a double.
QVariant storedQuantity(Quantity quantity) {
    if (quantity.isWhole())
        return quantity.units() / Quantity::kScale;
    return quantity.toDouble();
}

// Its column positions 0 to 4 are the indices readHeaders reads. The LEFT JOIN keeps orders whose
// vendor row is gone. The trailing space lets callers append a WHERE clause directly.
const QString kHeaderColumns =
    QStringLiteral("SELECT o.PONumber, o.DateOrdered, o.TotalAmount, o.SupplierID, s.CompanyName "
                   "FROM PurchaseOrder o LEFT JOIN Suppliers s ON s.SupplierID = o.SupplierID ");

// Read straight from SQLite with the statement kept prepared: the order finder reads a page of orders on
// every search and every scroll to the list's end. A vendor's name repeats down a page: each is made once.
Result<QList<PurchaseOrderHeader>> readHeaders(QSqlDatabase db, const QString& sql,
                                               const QVariantList& values) {
    QList<PurchaseOrderHeader> headers;
    SharedTexts names;
    Result<void> read = Read(db, {sql, values}, [&](const DataRow& row) {
        // A date that does not parse becomes a null QDate. A NULL total becomes the default Money.
        // A NULL vendor number reads as 0, because QVariant::toLongLong gives 0 for a null value.
        headers.append({.number = row.int64(0),
                        .ordered = dates::fromIso(row.text(1)).value_or(QDate()),
                        .total = row.isNull(2) ? Money() : Money::fromUnits(row.int64(2)),
                        .supplierId = row.value(3).toLongLong(),
                        .supplierName = names.text(row, 4)});
    });
    // A failure returns only the error; any headers already appended are discarded.
    if (!read)
        return Failure{read.error()};
    return headers;
}

} // namespace

// The vendor lists and a vendor's products are read each time the order screen opens or a vendor is
// chosen: straight from SQLite, the statements kept prepared.
Result<QList<SupplierEntry>> SuppliersByName() {
    // Ordering by CompanyName and then SupplierID keeps two vendors with the same name in a stable
    // order.
    QList<SupplierEntry> entries;
    Result<void> read = Read(
        GetConnection(),
        {QStringLiteral("SELECT SupplierID, CompanyName FROM Suppliers ORDER BY CompanyName, SupplierID")},
        [&](const DataRow& row) {
            entries.append({row.int64(0), row.text(1)});
        });
    if (!read)
        return Failure{read.error()};
    return entries;
}

Result<QList<qint64>> SupplierNumbers() {
    QList<qint64> numbers;
    Result<void> read =
        Read(GetConnection(), {QStringLiteral("SELECT SupplierID FROM Suppliers ORDER BY SupplierID")},
             [&](const DataRow& row) { numbers.append(row.int64(0)); });
    if (!read)
        return Failure{read.error()};
    return numbers;
}

// Returns Ok only when the packs on hand are known, the re-order level reads as an integer, and
// the level is strictly below the packs: a level of 2 with 3 packs is Ok, a level of 3 with 3
// packs is not. Failing that, it returns OutOfStock only when onHand reads as the number 0. Every
// other case, including missing or unreadable values, falls to ReorderLevel.
StockState StockStateOf(const QVariant& onHand, const QVariant& perPack, const QVariant& reorderLevel) {
    const std::optional<qint64> packs = PacksOnHand(onHand, perPack);
    bool levelRead = false;
    const qint64 level = reorderLevel.toLongLong(&levelRead);
    if (packs && !reorderLevel.isNull() && levelRead && level < *packs)
        return StockState::Ok;
    bool onHandRead = false;
    // The ok flag is tested together with the value, so text that does not read as a number is not
    // treated as zero.
    if (!onHand.isNull() && onHand.toDouble(&onHandRead) == 0 && onHandRead)
        return StockState::OutOfStock;
    return StockState::ReorderLevel;
}

Result<QList<SupplierProduct>> SupplierProducts(qint64 supplierId) {
    QList<SupplierProduct> products;
    Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT ProductID, CategoryID, ProductName, ReorderLevel, StartingQuantity, "
                             "QuantityPerUnit FROM Products WHERE SupplierID = ? ORDER BY ProductID"),
              {supplierId}},
             [&](const DataRow& row) {
                 // StockStateOf takes its arguments in a different order from the SELECT:
                 // StartingQuantity (column 4) as on hand, QuantityPerUnit (5) as the pack size,
                 // and ReorderLevel (3) as the level.
                 products.append({.productId = row.int64(0),
                                  .categoryId = row.value(1),
                                  .name = row.text(2),
                                  .state = StockStateOf(row.value(4), row.value(5), row.value(3))});
             });
    if (!read)
        return Failure{read.error()};
    return products;
}

Result<std::optional<OrderProduct>> ProductForOrder(qint64 productId) {
    std::optional<OrderProduct> product;
    Result<void> read =
        Read(GetConnection(),
             {QStringLiteral(
                  "SELECT p.ProductID, p.ProductName, p.StartingQuantity, p.WholesaleAmount, p.SalesPrice, "
                  "p.SupplierID, p.CategoryID, s.CompanyName FROM Products p JOIN Suppliers s ON "
                  "s.SupplierID = p.SupplierID WHERE p.ProductID = ?"),
              {productId}},
             EachRow([&product](const DataRow& row) {
                 // The inner JOIN yields no row when the vendor is gone, so product stays empty.
                 // The callback returns false once it has filled the product.
                 product = OrderProduct{.productId = row.int64(0),
                                        .name = row.text(1),
                                        .onHand = row.value(2),
                                        .wholesale = moneyOf(row.value(3)),
                                        .retail = moneyOf(row.value(4)),
                                        .supplierId = row.int64(5),
                                        .categoryId = row.value(6),
                                        .supplierName = row.text(7)};
                 return false;
             }));
    if (!read)
        return Failure{read.error()};
    return product;
}

// Each line is rounded on its own, half to even at four places, before it is added. A line whose
// exact value ends in 0.00005 contributes 0.0000, and one ending in 0.00015 contributes 0.0002. An
// empty list gives the default Money.
Money PurchaseOrderTotal(const QList<OrderLine>& lines) {
    Money total;
    for (const OrderLine& line : lines)
        total += line.wholesale.times(line.quantity, RoundTo::FourPlacesHalfEven);
    return total;
}

Result<qint64> StorePurchaseOrder(QDate ordered, qint64 supplierId, const QList<OrderLine>& lines) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    // The stored total is worked out here from the lines rather than supplied by the caller, so it
    // always matches the lines written below.
    const Result<Written> header = Write(
        db,
        {QStringLiteral("INSERT INTO PurchaseOrder (DateOrdered, TotalAmount, SupplierID) VALUES (?, ?, ?)"),
         {ordered, QVariant::fromValue(PurchaseOrderTotal(lines)), supplierId}});
    if (!header)
        return Failure{header.error()};
    // The header row's new key becomes the order number that every detail row refers to.
    const qint64 number = header.value().newKey.value_or(0);
    static const QString addLine =
        QStringLiteral("INSERT INTO PurchaseDetails (PONumber, ProductID, Quantity) VALUES (?, ?, ?)");
    // Any line that fails returns before commit, so neither the header nor the earlier lines are
    // committed. An empty list stores only the header.
    for (const OrderLine& line : lines) {
        if (Result<Written> added =
                Write(db, {addLine, {number, line.productId, storedQuantity(line.quantity)}});
            !added)
            return Failure{added.error()};
    }
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return number;
}

Result<std::optional<PurchaseOrderHeader>> PurchaseOrderByNumber(qint64 number) {
    Result<QList<PurchaseOrderHeader>> found =
        readHeaders(GetConnection(), kHeaderColumns + QStringLiteral("WHERE o.PONumber = ?"), {number});
    if (!found)
        return Failure{found.error()};
    if (found.value().isEmpty())
        return std::optional<PurchaseOrderHeader>();
    return std::optional(found.value().first());
}

Result<QList<PurchaseOrderHeader>> PurchaseOrdersBetween(QDate from, QDate to,
                                                         std::optional<qint64> supplierId,
                                                         const PurchaseOrderHeader* after, int limit) {
    // WHERE is always needed because the date range is always applied. Each optional clause is
    // appended in the same order as its bound values, so the placeholders and the values stay
    // aligned.
    QString sql = kHeaderColumns + QStringLiteral("WHERE ");
    QVariantList values;
    if (supplierId) {
        sql += QStringLiteral("o.SupplierID = ? AND ");
        values << *supplierId;
    }
    sql += QStringLiteral("o.DateOrdered BETWEEN ? AND ? ");
    values << from << to;
    // The next page starts after the last order read, found through the date's index.
    if (after) {
        // Row-value comparison: after an order numbered 17, the page takes orders on the same day
        // numbered 18 or more, and every order on a later day.
        sql += QStringLiteral("AND (o.DateOrdered, o.PONumber) > (?, ?) ");
        values << after->ordered << after->number;
    }
    // This sort key must match the tuple compared above, or a page would skip or repeat orders.
    sql += QStringLiteral("ORDER BY o.DateOrdered, o.PONumber");
    // A limit of 0 or less reads every matching order in one go.
    if (limit > 0) {
        sql += QStringLiteral(" LIMIT ?");
        values << limit;
    }
    return readHeaders(GetConnection(), sql, values);
}

Result<void> DeletePurchaseOrder(qint64 number) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    // The lines are deleted before their header, and both deletes share one transaction. The first
    // failure returns without committing.
    for (const QString& sql : {QStringLiteral("DELETE FROM PurchaseDetails WHERE PONumber = ?"),
                               QStringLiteral("DELETE FROM PurchaseOrder WHERE PONumber = ?")}) {
        if (Result<Written> deleted = Write(db, {sql, {number}}); !deleted)
            return Failure{deleted.error()};
    }
    return scope.commit();
}

} // namespace braidmere
