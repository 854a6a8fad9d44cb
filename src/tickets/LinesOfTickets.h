#pragma once

#include "core/Result.h"
#include "data/Statement.h"
#include "tickets/TicketLine.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <vector>

namespace braidmere {

// The columns every read of ticket lines gives, in this order: the line's key, its ticket, its item's key
// and name, the category, the quantity, the unit, sales and back-bar prices, the discount, the three tax
// rates, the line's date and its employee.
enum class LineColumn {
    Key,
    Ticket,
    Item,
    Name,
    Category,
    QuantitySold,
    UnitPrice,
    SalesPrice,
    WholesalePrice,
    Discount,
    StateSalesTax,
    CitySalesTax,
    CountySalesTax,
    Date,
    Employee,
};
// Their names in the kind's line table (OrderDetails: OrderDetailID, TicketID, ProductID, ProductName, ...;
// OrderDetails2: OrderDetail2ID, TicketID, ServiceID, ServiceName, ...), in the order of LineColumn.
const QStringList& TicketLineColumns(ItemKind kind);

// One ticket's lines as its totals take them (products, then services, each in the order entered), with
// each line's own date (TicketDate: an invalid date for a line without one) and, when the read keeps them,
// every column of each line as stored (what the line grids show and Post names its rows by).
struct LinesOfTicket {
    qint64 ticket = 0;
    std::vector<TicketLine> lines;
    std::vector<QDate> dates;         // one per line, in the same order
    std::vector<QVariantList> stored; // one per line when kept, its values in the order of LineColumn

    QVariant storedValue(std::size_t line, LineColumn column) const {
        return stored[line].value(int(column));
    }
};

// How lines are read: what a line value that is no number is said with beside the value's column (the
// ticket, the line's name, or nothing when the caller names it), and whether every column of each line is
// kept as stored (a report of many tickets needs only their money and dates).
enum class NameInFailure { Ticket, Line, Nothing };
struct LineReading {
    NameInFailure name = NameInFailure::Ticket;
    bool keepStored = false;
};

// The one reader of ticket lines. Reads the lines of every ticket whose TicketID meets the condition (its
// text and values, as "TicketID = ?" or "TicketID IN (SELECT TicketID FROM ... WHERE ...)"): the product
// lines in one statement and the service lines in another, each by ticket, on the lines' ticket index.
// Hands each ticket with lines to `each` in ticket order; a failure from `each` stops the read and is
// returned. A line value that is no number is a failure.
using EachTicketLines = std::function<Result<void>(const LinesOfTicket&)>;
Result<void> ReadLinesOfTickets(QSqlDatabase db, const Statement& condition, const EachTicketLines& each,
                                LineReading reading = {});

// One ticket's lines, read as above in the caller's transaction, if any: none for a ticket without lines
// (or with no row). The order its taxes are shared out in.
Result<LinesOfTicket> ReadTicketLines(QSqlDatabase db, qint64 ticketId, LineReading reading);

// The condition that picks the tickets listed, for ReadLinesOfTickets: one statement text however many
// there are, so that a report reading its tickets a batch at a time prepares it once.
Statement TicketsListed(const std::vector<qint64>& tickets);

// The first and the last ticket with a line of any of those kinds in a range of days (the two values of
// dates::dayRange), from the lines' date index alone: two nulls when there is none. A walk in ticket order
// between them reads only the tickets of the range, whatever the history before and after.
Result<QVariantList> TicketsWithLinesDated(QSqlDatabase db, const std::vector<ItemKind>& kinds,
                                           const QVariantList& days);

// The condition on a line table's rows (OrderDetails, OrderDetails2) that holds for the lines of that kind
// in a range of days, for a read of them in ticket order: between the first and the last ticket with such a
// line, the dates tested on each line as the ticket index gives it.
Result<Statement> LinesDatedInTicketOrder(QSqlDatabase db, ItemKind kind, const QVariantList& days);

} // namespace braidmere
