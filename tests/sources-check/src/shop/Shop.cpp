// Rules may hold SQL and read the main connection.
#include "shop/Shop.h"

Statement ShopItems(qint64 shop) {
    return {QStringLiteral("SELECT Name, Price FROM Items WHERE ShopID = ? ORDER BY Name"), {shop}};
}

Result<RowSet> ShopRows(qint64 shop) {
    return ReadAll(GetConnection(), ShopItems(shop));
}
