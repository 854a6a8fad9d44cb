#pragma once

#include "core/Money.h"
#include "core/Result.h"
#include "data/SqliteRows.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtGlobal>

#include <array>

namespace braidmere {

// The money side of one ticket line (an OrderDetails or OrderDetails2 row), read exactly: prices in
// ten-thousandths, the quantity in ten-thousandths of a unit, percentages in millionths of a per cent.
// An empty price, quantity, discount or tax rate counts as 0.
struct TicketLine {
    enum class Kind { Product, Service };

    static constexpr int kQuantityPlaces = 4;
    static constexpr qint64 kQuantityScale = 10'000;
    static constexpr int kPercentPlaces = 6;
    static constexpr qint64 kPercentScale = 1'000'000;
    static constexpr qint64 kHundredPercent = 100 * kPercentScale;

    Kind kind = Kind::Product;
    Money salesPrice;     // SalesPrice: retail price of a product, price of a service
    Money wholesalePrice; // WholesalePrice: the back-bar price, charged on top of the sales price
    qint64 quantity = 0;  // Quantity, scaled by kQuantityScale
    qint64 discount = 0;  // Discount, per cent scaled by kPercentScale
    qint64 stateTax = 0;  // StateSalesTax
    qint64 cityTax = 0;   // CitySalesTax
    qint64 countyTax = 0; // CountySalesTax

    // Where a query's rows hold the line's columns SalesPrice, WholesalePrice, Quantity, Discount,
    // StateSalesTax, CitySalesTax and CountySalesTax: found by name once per query, not once per row.
    struct Columns {
        std::array<int, 7> at{};
        static Columns of(const QSqlRecord& record);
        // From the names of a query's columns, in order.
        static Columns of(const QStringList& names);
    };

    // Reads the line's columns from the query's current row; a value that is no number is a failure
    // naming the column.
    static Result<TicketLine> fromRow(const QSqlQuery& query, const Columns& columns, Kind kind);
    static Result<TicketLine> fromRow(const SqliteRows& row, const Columns& columns, Kind kind);
};

} // namespace braidmere
