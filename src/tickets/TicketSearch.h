#pragma once

#include "core/Result.h"
#include "data/Statement.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <optional>

// The ticket finders' look-ups.
namespace braidmere {

// The ticket a typed number names: the ticket with exactly that number when there is one, else the first
// ticket (by number) whose TicketID1 holds the text anywhere. The text is matched literally ("12'" looks
// for those three characters). Nothing when no ticket matches.
Result<std::optional<qint64>> FindTicketByNumber(const QString& text);

// The customer the ticket finder shows under a ticket: last and first name, title and key.
Statement TicketCustomer(const QVariant& customerId);

// What a ticket's line windows show of the ticket: its customer's ID, its number and the customer's name
// as the ticket was made out.
struct TicketHeading {
    QString customerId;
    QString ticketId;
    QString customer;
};
// Nothing when there is no such ticket.
Result<std::optional<TicketHeading>> TicketHeadingOf(qint64 ticketId);

// The tickets the open and closed tickets finder lists: every ticket, or those of a date range (both ends
// included), optionally only the closed ones ("Closed" in Memo, compared without regard to case).
struct TicketListFilter {
    std::optional<QDate> first;
    std::optional<QDate> last;
    bool closedOnly = false;

    // The finder's range from its two date boxes. Both empty: the range message; one empty or not a date:
    // the date-format message naming what failed.
    static Result<TicketListFilter> fromBoxes(const QString& firstText, const QString& lastText,
                                              bool closedOnly);

    // The finder's read of the tickets, in ticket order: CustomerID, TicketID1, Memo, TicketID,
    // EmployeeID1, ShipName and OrderDate.
    Statement statement() const;
};

QString ticketRangeMessage();

} // namespace braidmere
