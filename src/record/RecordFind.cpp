/*
 * Finds a row's key by adding a "contains" condition to its own copy of the source's filter,
 * opening a cursor over it and taking the first row in the source's order.
 */
#include "record/RecordFind.h"

#include "record/RecordCursor.h"

namespace braidmere {

Result<std::optional<QVariant>> FirstRowContaining(QSqlDatabase db, RecordSource source,
                                                   const QString& column, const QString& text) {
    // An empty text returns before any cursor is opened.
    if (text.isEmpty())
        return std::optional<QVariant>();
    source.filter.append({.column = column, .value = text, .contains = true});
    RecordCursor rows;
    if (Result<void> opened = rows.open(source, db); !opened)
        return Failure{opened.error()};
    const Result<bool> found = rows.first();
    if (!found)
        return Failure{found.error()};
    // False means no row passed the filter, which is no failure.
    if (!found.value())
        return std::optional<QVariant>();
    return std::optional<QVariant>(rows.currentKey());
}

} // namespace braidmere
