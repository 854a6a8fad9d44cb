#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace braidmere {

// What a record screen shows: one table, its key, the columns read for each row, the order of the rows
// and a filter. Names are given by the program, never typed by a user; RecordCursor::open checks them
// against the database. Values of the filter are bound, never spliced into SQL.
struct RecordSource {
    struct Order {
        QString column;
        bool descending = false;
    };
    // column = value; an empty (null) value matches rows where the column is empty. A condition that
    // `contains` matches rows whose column holds the value's text anywhere, letter case ignored, every
    // character standing for itself (an empty column never does). A range bound (a ticket list narrowed to
    // dates) keeps the rows at or above the value, or below it.
    struct Condition {
        enum class Test { Is, AtLeast, Below };
        QString column;
        QVariant value;
        bool contains = false;
        Test test = Test::Is;
    };

    QString table;
    QString key;
    // Read for every row; the key and the order columns are read as well, whether listed or not.
    QStringList columns;
    // The rows' order; the key breaks ties, so every row has one place: in the direction of the last
    // term unless the order names the key itself.
    QList<Order> order;
    QList<Condition> filter;
};

} // namespace braidmere
