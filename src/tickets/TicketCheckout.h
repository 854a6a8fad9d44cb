#pragma once

#include "core/Money.h"
#include "core/Result.h"
#include "tickets/LineTables.h"
#include "tickets/LinesOfTickets.h"
#include "tickets/TicketPanel.h"
#include "tickets/TicketTotals.h"

#include <QList>
#include <QSqlDatabase>
#include <QVariantList>
#include <QtGlobal>

namespace braidmere {

// What the checkout tab shows of one ticket, made in one pass: both kinds of lines as the line grids show
// them, the ticket's totals computed from those very lines and stored, the panel's boxes, and the change
// (from the amount tendered and the tip, empty ones 0) stored with the totals in the same statement. A
// ticket without lines gets its totals stored (all 0) and its change left alone, as the tab never shows
// it.
struct TicketCheckout {
    qint64 ticketId = 0;
    LinesOfTicket lines;             // as read, every column kept
    QList<QVariantList> serviceRows; // as TicketLinesModel shows them
    QList<QVariantList> productRows;
    TicketTotals totals;
    TicketPanel panel;
    TicketChange change;

    bool hasLines() const { return panel.hasLines(); }
    const QList<QVariantList>& rows(ItemKind kind) const {
        return kind == ItemKind::Product ? productRows : serviceRows;
    }
};

// A ticket's lines as the grids show them, with its totals and panel made from them; nothing is stored
// and the change is left empty. Ticket 0 has no lines. A line value that is no number is a failure that
// says so, naming what `name` asks for.
Result<TicketCheckout> ReadTicketCheckout(QSqlDatabase& db, qint64 ticketId,
                                          NameInFailure name = NameInFailure::Nothing);
// The same on the main connection.
Result<TicketCheckout> ReadTicketCheckout(qint64 ticketId);

// Makes and stores a ticket's checkout view in one transaction; on failure nothing is stored.
Result<TicketCheckout> RecalcTicketCheckout(qint64 ticketId);

// The same in the caller's transaction, with the ticket's amount tendered and tip as stored.
Result<TicketCheckout> StoreTicketCheckout(QSqlDatabase& db, qint64 ticketId, Money tendered, Money tips);
// The same for a checkout view already read in the caller's transaction (a Post's), not read again.
Result<TicketCheckout> StoreTicketCheckout(QSqlDatabase& db, TicketCheckout read, Money tendered, Money tips);

} // namespace braidmere
