#pragma once

#include "catalogue/CategoryList.h"
#include "core/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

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
    // The item columns shown as money.
    QStringList moneyColumns;

    static const CategoryView& of(ItemKind kind);
    // The items, all of them or (with the category's key bound) one category's.
    QString itemsSql(bool oneCategory) const;
    // The categories, in the order they were entered.
    Result<QList<Entry>> categories() const;
};

// The service price list: every service with its category number, name and price, and its category's
// name for the drop-down.
QString ServicePriceListSql();

} // namespace braidmere
