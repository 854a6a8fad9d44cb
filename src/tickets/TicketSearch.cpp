/*
 * Holds the ticket finders' look-ups: a ticket from its typed number, a ticket's customer and
 * heading, and the list of tickets in a date range. Some run at once through GetConnection, while
 * TicketCustomer and TicketListFilter::statement only build the statement for a caller to run.
 */
#include "tickets/TicketSearch.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

Result<std::optional<qint64>> FindTicketByNumber(const QString& text) {
    QSqlDatabase db = GetConnection();
    bool number = false;
    // Spaces around the text are ignored only for the numeric test; the substring search below
    // binds the text as typed.
    const qint64 asNumber = text.trimmed().toLongLong(&number);
    if (number) {
        static const QString exactly = QStringLiteral("SELECT TicketID FROM Orders WHERE TicketID = ?");
        const Result<QVariant> exact = ReadValue(db, {exactly, {asNumber}});
        if (!exact)
            return Failure{exact.error()};
        // A number with no exact ticket still falls through to the substring search.
        if (exact.value().isValid())
            return std::optional<qint64>(exact.value().toLongLong());
    }
    static const QString holding = QStringLiteral(
        "SELECT TicketID FROM Orders WHERE instr(CAST(TicketID1 AS TEXT), ?) > 0 ORDER BY TicketID LIMIT 1");
    const Result<QVariant> contains = ReadValue(db, {holding, {text}});
    if (!contains)
        return Failure{contains.error()};
    if (contains.value().isValid())
        return std::optional<qint64>(contains.value().toLongLong());
    return std::optional<qint64>();
}

Statement TicketCustomer(const QVariant& customerId) {
    return {
        QStringLiteral("SELECT CompanyName AS Customer, ContactName AS FirstName, ContactTitle, CustomerID "
                       "FROM Customers WHERE CustomerID = ?"),
        {customerId}};
}

Result<std::optional<TicketHeading>> TicketHeadingOf(qint64 ticketId) {
    static const QString sql =
        QStringLiteral("SELECT CustomerID, TicketID, ShipName FROM Orders WHERE TicketID = ?");
    std::optional<TicketHeading> heading;
    // heading stays empty when the query reads no row.
    const Result<void> read = Read(GetConnection(), {sql, {ticketId}}, [&](const DataRow& row) {
        heading = TicketHeading{row.value(0).toString(), row.value(1).toString(), row.value(2).toString()};
        return false;
    });
    if (!read)
        return Failure{read.error()};
    return heading;
}

QString ticketRangeMessage() {
    return QStringLiteral("Enter a range of dates:Example  4/5/02 to 5/5/02");
}

Result<TicketListFilter> TicketListFilter::fromBoxes(const QString& firstText, const QString& lastText,
                                                     bool closedOnly) {
    // Blank means empty after trimming, and both blank is refused before any parsing.
    if (firstText.trimmed().isEmpty() && lastText.trimmed().isEmpty())
        return Failure{ticketRangeMessage()};
    TicketListFilter filter;
    filter.closedOnly = closedOnly;
    filter.first = dates::parse(firstText.trimmed());
    filter.last = dates::parse(lastText.trimmed());
    if (!filter.first || !filter.last) {
        // The first box is checked first, so when both fail the message names the first box's
        // text, untrimmed, as typed.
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
        // Bound values are appended in the same order as the ? marks in parts.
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
        // Each subquery repeats the same date conditions with their own ? marks, so the date
        // values are bound three times: six values with both ends set, three with one end.
        parts << QStringLiteral("TicketID >= (SELECT min(TicketID) FROM Orders WHERE %1)").arg(dated)
              << QStringLiteral("TicketID <= (SELECT max(TicketID) FROM Orders WHERE %1)").arg(dated);
        const QVariantList dateValues = read.values;
        read.values << dateValues << dateValues;
    }
    // The Memo test is written into the SQL as a literal and adds no bound value.
    if (closedOnly)
        parts << QStringLiteral("Memo = 'Closed'");
    // With no dates and closedOnly off there is no WHERE clause, and every ticket is listed.
    read.sql =
        QStringLiteral("SELECT CustomerID, TicketID1, Memo, TicketID, EmployeeID1, ShipName, OrderDate "
                       "FROM Orders %1 ORDER BY TicketID")
            .arg(parts.isEmpty() ? QString()
                                 : QStringLiteral("WHERE ") + parts.join(QStringLiteral(" AND ")));
    return read;
}

} // namespace braidmere
