#pragma once

#include "core/Result.h"
#include "data/Statement.h"
#include "tickets/TicketLine.h"

#include <QDate>
#include <QSqlDatabase>

#include <functional>
#include <vector>

namespace braidmere {

// One ticket's lines as its totals take them (products, then services, each in the order entered), with
// each line's own date (TicketDate: an invalid date for a line without one).
struct LinesOfTicket {
    qint64 ticket = 0;
    std::vector<TicketLine> lines;
    std::vector<QDate> dates; // one per line, in the same order
};

// Reads the lines of every ticket whose TicketID meets the condition (its text and values, as
// "TicketID = ?" or "TicketID IN (SELECT TicketID FROM ... WHERE ...)"): the product lines in one
// statement and the service lines in another, each by ticket, on the lines' ticket index. Hands each
// ticket with lines to `each` in ticket order; a failure from `each` stops the read and is returned. A line
// value that is no number is a failure, naming the ticket unless the caller names it already.
using EachTicketLines = std::function<Result<void>(const LinesOfTicket&)>;
enum class NameTicket { InFailure, Not };
Result<void> ReadLinesOfTickets(QSqlDatabase db, const Statement& condition, const EachTicketLines& each,
                                NameTicket name = NameTicket::InFailure);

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
