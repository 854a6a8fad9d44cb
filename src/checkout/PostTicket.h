#pragma once

#include "core/Result.h"
#include "tickets/TicketCheckout.h"

#include <QDate>
#include <QSqlDatabase>
#include <QtGlobal>

namespace braidmere {

// Post: replaces the ticket's own sales rows in the business ledger (rows another Post of it wrote, never
// payables, checks or paychecks that share its number) with one row per product line, then per service
// line: the line's name, the next payment number, account type "Sales - " and its category, the ticket's
// date, marked as the ticket's. Each row holds exactly what the ticket charged for its line (TicketTotals):
// the deposit is the line's sale and back bar, of a service as of a product, and the withdrawal its share
// of the ticket's three taxes; so the rows' deposits add up to the ticket's SubTotal and their
// withdrawals to its TaxTotal. All of it in one transaction: when any line cannot be posted nothing
// changes and the failure says which line. Returns the number of rows posted.
Result<int> PostTicket(qint64 ticketId);

// What Post posts of a ticket, read in the caller's transaction: its date, then its lines with the totals
// worked out from them (its checkout view, which a sale then stores rather than working it out again).
// The failure says why the ticket cannot be posted.
struct TicketToPost {
    QDate date;
    TicketCheckout checkout;
};
Result<TicketToPost> ReadTicketToPost(QSqlDatabase& db, qint64 ticketId);

// Post's writes in the caller's transaction (a sale that posts its ticket again), from what was read.
Result<int> PostTicketRows(QSqlDatabase& db, const TicketToPost& ticket);

// Whether the ticket has sales rows in the ledger, that is whether it was posted.
Result<bool> IsTicketPosted(QSqlDatabase& db, qint64 ticketId);

} // namespace braidmere
