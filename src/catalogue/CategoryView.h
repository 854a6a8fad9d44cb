#pragma once

#include "catalogue/CategoryList.h"
#include "core/Result.h"
#include "data/Statement.h"

#include <QList>
#include <QString>

#include <optional>

namespace braidmere {

// What the category view shows for one list: the products, or the services, each with its category
// number, and the categories to narrow them to.
struct CategoryView {
    struct Entry {
        qint64 id = 0;
        QString name;
    };

    ItemKind kind;
    QString caption;

    static const CategoryView& of(ItemKind kind);
    // The items, all of them or one category's.
    Statement items(std::optional<qint64> category) const;
    // The categories, in the order they were entered.
    Result<QList<Entry>> categories() const;
};

// The service price list: every service with its category number, name and price, and its category's
// name for the drop-down.
Statement ServicePriceList();

} // namespace braidmere
