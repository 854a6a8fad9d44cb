/*
 * Reads the first and last ticket dates, then compares the days a range shares with that span
 * against the span, scaled by share.
 */
#include "reports/TicketSpan.h"

#include "core/Dates.h"
#include "data/DataAccess.h"

#include <algorithm>
#include <optional>

namespace braidmere {

bool SpansMuchOfHistory(QSqlDatabase& db, QDate from, QDate to, int share) {
    static const QString ends =
        QStringLiteral("SELECT (SELECT min(OrderDate) FROM Orders), (SELECT max(OrderDate) FROM Orders)");
    std::optional<QDate> first;
    std::optional<QDate> last;
    const Result<void> read = Read(db, {ends}, [&](const DataRow& row) {
        first = dates::fromIso(row.text(0).left(10));
        last = dates::fromIso(row.text(1).left(10));
    });
    if (!read || !first || !last)
        return false;
    const qint64 history = first->daysTo(*last) + 1;
    // Clamping both ends to the history counts only shared days. With a history of 400 days, share
    // 4 and an overlap of 100 days, 400 >= 400 gives true; a range outside the history gives zero
    // or fewer days.
    const qint64 shown = std::max(from, *first).daysTo(std::min(to, *last)) + 1;
    return shown * share >= history;
}

} // namespace braidmere
