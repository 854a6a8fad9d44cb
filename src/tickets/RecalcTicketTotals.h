#pragma once

#include "core/Result.h"
#include "tickets/TicketPanel.h"
#include "tickets/TicketTotals.h"

#include <QSqlDatabase>
#include <QtGlobal>

namespace braidmere {

// Recomputes one ticket's totals and taxes from its product lines (OrderDetails) and service lines
// (OrderDetails2) and stores them, with TicketID1 = TicketID, in its Orders row, on the main connection.
// Every screen that changes a ticket's lines calls it afterwards. A ticket without lines of a kind counts
// 0 for that kind, so every total is stored, never NULL. On failure (no such ticket, a line value that is
// no number, a database error) nothing is written and the stored totals stay as they were.
Result<TicketTotals> RecalcTicketTotals(qint64 ticketId);

// Stores computed totals, with TicketID1 = TicketID, in the ticket's Orders row, and with them, when
// given, its Change, Tips and ChangeDue: one statement, in the caller's transaction. Fails for a ticket
// that is gone.
Result<void> StoreTicketTotals(QSqlDatabase& db, qint64 ticketId, const TicketTotals& totals,
                               const TicketChange* change = nullptr);

} // namespace braidmere
