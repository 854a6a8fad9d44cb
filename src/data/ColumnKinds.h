#pragma once

#include "core/ColumnKind.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace braidmere {

// The kind of every column of the database's tables and saved queries, and of the computed columns that
// queries name explicitly. Names are compared without regard to case, as the database compares them.
class ColumnKinds {
public:
    // The column's kind; Text for a column nobody has named.
    static ColumnKind of(QStringView table, QStringView column);
    // The column's kind, or nothing when the table or query has no such column.
    static std::optional<ColumnKind> find(QStringView table, QStringView column);
};

} // namespace braidmere
