#pragma once

#include "catalogue/ItemKind.h"
#include "core/Decimal.h"
#include "core/Money.h"
#include "core/Result.h"
#include "data/DataRow.h"

#include <QStringList>
#include <QtGlobal>

#include <array>

namespace braidmere {

// The money side of one ticket line (an OrderDetails or OrderDetails2 row), read exactly. An empty price,
// quantity, discount or tax rate counts as 0.
struct TicketLine {
    ItemKind kind = ItemKind::Product;
    Money salesPrice;     // SalesPrice: retail price of a product, price of a service
    Money wholesalePrice; // WholesalePrice: the back-bar price, charged on top of the sales price
    Quantity quantity;    // Quantity
    Percent discount;     // Discount
    Percent stateTax;     // StateSalesTax
    Percent cityTax;      // CitySalesTax
    Percent countyTax;    // CountySalesTax

    // Where a query's rows hold the line's columns SalesPrice, WholesalePrice, Quantity, Discount,
    // StateSalesTax, CitySalesTax and CountySalesTax: found by name once per query, not once per row.
    struct Columns {
        std::array<int, 7> at{};
        // From the names of a query's columns, in order.
        static Columns of(const QStringList& names);
        // From the columns of a row read (any row of the query).
        static Columns of(const DataRow& row);
    };

    // Reads the line's columns from the row; a value that is no number is a failure naming the column.
    static Result<TicketLine> fromRow(const DataRow& row, const Columns& columns, ItemKind kind);
};

} // namespace braidmere
