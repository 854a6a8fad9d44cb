/*
 * Builds Statements, each an SQL text with its bound values, for the ticket-list grids. Both bind
 * the pair from dates::dayRange to the >= and < marks and differ only in sort order.
 */
#include "reports/TicketLists.h"

#include "core/Dates.h"

namespace braidmere::ticketlists {

Statement rangeRows(QDate from, QDate to) {
    static const QString sql =
        QStringLiteral("SELECT * FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ORDER BY TicketID");
    return {sql, dates::dayRange(from, to)};
}

Statement dayRows(QDate day) {
    static const QString sql = QStringLiteral(
        "SELECT * FROM Orders WHERE OrderDate >= ? AND OrderDate < ? ORDER BY OrderDate, TicketID");
    return {sql, dates::dayRange(day, day)};
}

} // namespace braidmere::ticketlists
