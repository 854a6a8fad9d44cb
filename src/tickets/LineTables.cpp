/*
 * Maps an item kind to the names of the tables and columns that hold its ticket lines and its
 * catalogue items.
 */
#include "tickets/LineTables.h"

namespace braidmere {

const LineTables& LineTables::of(ItemKind kind) {
    static const LineTables product{QStringLiteral("OrderDetails"), QStringLiteral("OrderDetailID"),
                                    QStringLiteral("Products"),     QStringLiteral("ProductID"),
                                    QStringLiteral("ProductName"),  QStringLiteral("Categories")};
    static const LineTables service{QStringLiteral("OrderDetails2"), QStringLiteral("OrderDetail2ID"),
                                    QStringLiteral("Services"),      QStringLiteral("ServiceID"),
                                    QStringLiteral("ServiceName"),   QStringLiteral("ServiceCategory")};
    // Both sets are built once, on the first call, and returned by reference; any kind but Product
    // gets the service tables.
    return kind == ItemKind::Product ? product : service;
}

} // namespace braidmere
