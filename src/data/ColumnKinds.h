#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace braidmere {

// How a column's stored value is shown and typed: money is whole ten-thousandths shown as "$12.50",
// yes/no is 1/0 shown as "Yes"/"No", dates are ISO text shown as M/d/yyyy, percentages are plain numbers
// where 7.5 means 7.5 per cent.
enum class ColumnKind { Text, Number, Money, Percent, YesNo, Date, DateTime };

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
