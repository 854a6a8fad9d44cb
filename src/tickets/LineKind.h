#pragma once

#include <QString>

namespace braidmere {

// The two kinds of ticket line and the tables that hold them and their catalogue items.
enum class LineKind { Product, Service };

struct LineTables {
    QString lines;      // OrderDetails, OrderDetails2
    QString lineKey;    // OrderDetailID, OrderDetail2ID
    QString items;      // Products, Services
    QString itemKey;    // ProductID, ServiceID
    QString itemName;   // ProductName, ServiceName
    QString categories; // Categories, ServiceCategory

    static const LineTables& of(LineKind kind);
};

} // namespace braidmere
