#pragma once

namespace braidmere {

// How a column's stored value is read, shown and typed: money is whole ten-thousandths shown as "$12.50",
// yes/no is 1/0 shown as "Yes"/"No", dates are ISO text shown as M/d/yyyy, percentages are plain numbers
// where 7.5 means 7.5 per cent.
enum class ColumnKind { Text, Number, Money, Percent, YesNo, Date, DateTime };

} // namespace braidmere
