#include "tickets/TicketSearch.h"

#include "core/Dates.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"

namespace braidmere {

Result<std::optional<qint64>> FindTicketByNumber(const QString& text) {
    QSqlDatabase db = GetConnection();
    bool number = false;
    const qint64 asNumber = text.trimmed().toLongLong(&number);
    if (number) {
        Result<QSqlQuery> exact =
            RunBound(db, QStringLiteral("SELECT TicketID FROM Orders WHERE TicketID = ?"), {asNumber});
        if (!exact)
            return Failure{exact.error()};
        if (exact.value().next())
            return std::optional<qint64>(exact.value().value(0).toLongLong());
    }
    Result<QSqlQuery> contains =
        RunBound(db,
                 QStringLiteral("SELECT TicketID FROM Orders WHERE instr(CAST(TicketID1 AS TEXT), ?) > 0 "
                                "ORDER BY TicketID LIMIT 1"),
                 {text});
    if (!contains)
        return Failure{contains.error()};
    if (contains.value().next())
        return std::optional<qint64>(contains.value().value(0).toLongLong());
    return std::optional<qint64>();
}

Statement TicketCustomer(const QVariant& customerId) {
    return {
        QStringLiteral("SELECT CompanyName AS Customer, ContactName AS FirstName, ContactTitle, CustomerID "
                       "FROM Customers WHERE CustomerID = ?"),
        {customerId}};
}

Result<std::optional<TicketHeading>> TicketHeadingOf(qint64 ticketId) {
    Result<QSqlQuery> ticket = RunBound(
        GetConnection(),
        QStringLiteral("SELECT CustomerID, TicketID, ShipName FROM Orders WHERE TicketID = ?"), {ticketId});
    if (!ticket)
        return Failure{ticket.error()};
    QSqlQuery& q = ticket.value();
    if (!q.next())
        return std::optional<TicketHeading>();
    return std::optional<TicketHeading>(
        TicketHeading{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
}

QString ticketRangeMessage() {
    return QStringLiteral("Enter a range of dates:Example  4/5/02 to 5/5/02");
}

Result<TicketListFilter> TicketListFilter::fromBoxes(const QString& firstText, const QString& lastText,
                                                     bool closedOnly) {
    if (firstText.trimmed().isEmpty() && lastText.trimmed().isEmpty())
        return Failure{ticketRangeMessage()};
    TicketListFilter filter;
    filter.closedOnly = closedOnly;
    filter.first = dates::parse(firstText.trimmed());
    filter.last = dates::parse(lastText.trimmed());
    if (!filter.first || !filter.last) {
        const QString bad = !filter.first ? firstText : lastText;
        return Failure{
            QStringLiteral("Error 13 (Type mismatch: \"%1\" is not a date) in procedure. Please check your "
                           "format for dates and try again.")
                .arg(bad)};
    }
    return filter;
}

Statement TicketListFilter::statement() const {
    QStringList parts;
    Statement read;
    if (first) {
        parts << QStringLiteral("OrderDate >= ?");
        read.values << dates::toIso(*first);
    }
    if (last) {
        // The whole last day, also a ticket whose date carries a time of day.
        parts << QStringLiteral("OrderDate < ?");
        read.values << dates::pastDay(*last);
    }
    if (!parts.isEmpty()) {
        // The range's tickets lie between its first and last ticket numbers, read off the date index: the
        // rows are then walked in ticket order from the first, and a grid's first screenful is read
        // without sorting the whole range.
        const QString dated = parts.join(QStringLiteral(" AND "));
        parts << QStringLiteral("TicketID >= (SELECT min(TicketID) FROM Orders WHERE %1)").arg(dated)
              << QStringLiteral("TicketID <= (SELECT max(TicketID) FROM Orders WHERE %1)").arg(dated);
        const QVariantList dateValues = read.values;
        read.values << dateValues << dateValues;
    }
    if (closedOnly)
        parts << QStringLiteral("Memo = 'Closed'");
    read.sql =
        QStringLiteral("SELECT CustomerID, TicketID1, Memo, TicketID, EmployeeID1, ShipName, OrderDate "
                       "FROM Orders %1 ORDER BY TicketID")
            .arg(parts.isEmpty() ? QString()
                                 : QStringLiteral("WHERE ") + parts.join(QStringLiteral(" AND ")));
    return read;
}

} // namespace braidmere
