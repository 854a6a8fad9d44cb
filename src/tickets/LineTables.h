#pragma once

#include "catalogue/ItemKind.h"

#include <QString>

namespace braidmere {

// The tables that hold a kind of ticket line and its catalogue items.
struct LineTables {
    QString lines;      // OrderDetails, OrderDetails2
    QString lineKey;    // OrderDetailID, OrderDetail2ID
    QString items;      // Products, Services
    QString itemKey;    // ProductID, ServiceID
    QString itemName;   // ProductName, ServiceName
    QString categories; // Categories, ServiceCategory

    static const LineTables& of(ItemKind kind);
};

} // namespace braidmere
