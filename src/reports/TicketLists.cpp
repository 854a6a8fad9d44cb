#include "reports/TicketLists.h"

#include "core/Dates.h"

namespace braidmere::ticketlists {

Statement rangeRows(QDate from, QDate to) {
    static const QString sql =
        QStringLiteral("SELECT * FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ORDER BY TicketID");
    return {sql, {dates::toIso(from), dates::toIso(to.addDays(1))}};
}

Statement dayRows(QDate day) {
    static const QString sql = QStringLiteral(
        "SELECT * FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ORDER BY OrderDate, TicketID");
    return {sql, {dates::toIso(day), dates::toIso(day.addDays(1))}};
}

} // namespace braidmere::ticketlists
