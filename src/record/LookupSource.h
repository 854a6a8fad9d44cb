#pragma once

#include "core/Result.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace braidmere {

// A look-up: a box shows one column of another table and stores that table's key ("the employees by
// last name, storing EmployeeID"; "a category by name, storing its ID"). Names are the program's own.
struct LookupSource {
    QString table;
    QString key;
    QString shown;
    // Sorted by the shown column unless the look-up names its own order.
    QString orderBy;
};

struct LookupItem {
    QVariant key;
    QString shown;
};

// The look-up's rows, in order, read on the main connection. Look-ups are short lists (employees,
// categories, account types).
Result<QList<LookupItem>> ReadLookup(const LookupSource& lookup);

} // namespace braidmere
