#pragma once

#include <QDate>
#include <QSqlDatabase>

namespace braidmere {

// Whether a range of days covers one `share`th or more of the days from the salon's first ticket to its
// last. A report over a long range then reads from an index in its own order, whose cost follows the
// salon's whole history, rather than the range's own rows; either way the work follows the range. Dates
// that are no days say no: the range's own read always holds.
bool SpansMuchOfHistory(QSqlDatabase& db, QDate from, QDate to, int share);

} // namespace braidmere
