#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace braidmere {

// The packs on hand: single items on hand divided by the items in a pack, rounded to the nearest whole
// pack with a half going to the even neighbour (25 of 10 a pack is 2 packs, 35 is 4). Nothing when the pack
// size is 0 or either value is missing: no figure is shown rather than an error.
std::optional<qint64> PacksOnHand(const QVariant& onHand, const QVariant& perPack);

// Adds a delivered amount (items; negative to correct a count) to the product's own on-hand count in one
// statement, a missing count counting as 0, and returns the new count. Fails when no such product exists.
Result<qint64> RestockProduct(QSqlDatabase db, const QVariant& productId, qint64 amount);

// Deletes catalogue rows (Products or Services) by key, all or none.
Result<void> DeleteCatalogueRows(QSqlDatabase db, const QString& table, const QString& key,
                                 const QVariantList& keys);

} // namespace braidmere
