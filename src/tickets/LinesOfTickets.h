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

} // namespace braidmere
