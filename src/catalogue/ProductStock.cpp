/*
 * Stock arithmetic and two catalogue writes. PacksOnHand is pure arithmetic on stored values.
 * RestockProduct and DeleteCatalogueRows each run in a TransactionScope on the caller's connection
 * and report success only after their commit succeeds.
 */
#include "catalogue/ProductStock.h"

#include "data/DataAccess.h"
#include "data/Schema.h"
#include "data/TransactionScope.h"

#include <cmath>

namespace braidmere {

std::optional<qint64> PacksOnHand(const QVariant& onHand, const QVariant& perPack) {
    // A null count or pack size gives nothing, before any conversion is tried.
    if (onHand.isNull() || perPack.isNull())
        return std::nullopt;
    bool okItems = false;
    bool okPack = false;
    const double items = onHand.toDouble(&okItems);
    const double pack = perPack.toDouble(&okPack);
    // An unconvertible value or a zero pack size gives nothing, so the division never divides by
    // zero.
    if (!okItems || !okPack || pack == 0)
        return std::nullopt;
    // nearbyint rounds a half to the even neighbour (the default rounding mode), as the database's
    // integer conversion did.
    const double packs = std::nearbyint(items / pack);
    // A very small pack size can push the quotient to infinity, which gives nothing rather than a
    // cast. For example, 15 items at 10 a pack is 1.5, which rounds to 2, and 26 is 3.
    if (!std::isfinite(packs))
        return std::nullopt;
    return qint64(packs);
}

Result<qint64> RestockProduct(QSqlDatabase db, const QVariant& productId, qint64 amount) {
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    // The addition happens in the statement itself, and coalesce makes a null count start from 0.
    const Result<Written> added = Write(
        db,
        {QStringLiteral(
             "UPDATE Products SET StartingQuantity = coalesce(StartingQuantity, 0) + ? WHERE ProductID = ?"),
         {amount, productId}});
    if (!added)
        return Failure{added.error()};
    // Zero rows changed means no product has this key.
    if (added.value().changed != 1)
        return Failure{QStringLiteral("No record exists to add or delete from.")};
    const Result<QVariant> read = ReadValue(
        db, {QStringLiteral("SELECT StartingQuantity FROM Products WHERE ProductID = ?"), {productId}});
    if (!read)
        return Failure{read.error()};
    // The count is read back inside the same transaction, so it is the value this update produced.
    if (!read.value().isValid())
        return Failure{QStringLiteral("No record exists to add or delete from.")};
    const qint64 count = read.value().toLongLong();
    // The count is taken before the commit, but a failed commit returns its error instead.
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return count;
}

Result<void> DeleteCatalogueRows(QSqlDatabase db, const QString& table, const QString& key,
                                 const QVariantList& keys) {
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    const QString sql =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(schema::quoted(table), schema::quoted(key));
    // Every key uses the same statement, and the first failure returns before the commit. A key
    // that matches no row is not an error here.
    for (const QVariant& k : keys) {
        if (Result<Written> deleted = Write(db, {sql, {k}}); !deleted)
            return Failure{deleted.error()};
    }
    // Success depends on the commit itself.
    return scope.commit();
}

} // namespace braidmere
