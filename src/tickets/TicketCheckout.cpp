#include "tickets/TicketCheckout.h"

#include "core/TransactionScope.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "tickets/RecalcTicketTotals.h"
#include "tickets/TicketLine.h"
#include "tickets/TicketLinesModel.h"

#include <vector>

namespace braidmere {

Result<TicketCheckout> ReadTicketCheckout(QSqlDatabase& db, qint64 ticketId) {
    TicketCheckout shown;
    shown.ticketId = ticketId;
    if (ticketId == 0)
        return shown;
    // The lines are read once: the grids show them and the totals are summed from them, products first.
    std::vector<TicketLine> lines;
    for (ItemKind kind : {ItemKind::Product, ItemKind::Service}) {
        Result<QList<QVariantList>> rows = TicketLinesModel::readRows(db, kind, ticketId, lines);
        if (!rows)
            return Failure{rows.error()};
        (kind == ItemKind::Product ? shown.productRows : shown.serviceRows) = std::move(rows.value());
    }
    const Result<TicketTotals> totals = TicketTotals::fromLines(lines);
    if (!totals)
        return Failure{totals.error()};
    shown.totals = totals.value();
    TicketLinesModel::fillTotals(shown.productRows, ItemKind::Product, shown.totals, 0);
    TicketLinesModel::fillTotals(shown.serviceRows, ItemKind::Service, shown.totals,
                                 std::size_t(shown.productRows.size()));
    shown.panel = TicketPanel::of(lines, shown.totals);
    return shown;
}

Result<TicketCheckout> ReadTicketCheckout(qint64 ticketId) {
    QSqlDatabase db = GetConnection();
    return ReadTicketCheckout(db, ticketId);
}

Result<TicketCheckout> StoreTicketCheckout(QSqlDatabase& db, qint64 ticketId, Money tendered, Money tips) {
    Result<TicketCheckout> read = ReadTicketCheckout(db, ticketId);
    if (!read)
        return read;
    TicketCheckout& shown = read.value();
    shown.change = TicketChange::compute(shown.totals.allTotal, tendered, tips);
    if (Result<void> stored =
            StoreTicketTotals(db, ticketId, shown.totals, shown.hasLines() ? &shown.change : nullptr);
        !stored)
        return Failure{stored.error()};
    return read;
}

Result<TicketCheckout> RecalcTicketCheckout(qint64 ticketId) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    Result<QSqlQuery> ticket = RunBound(
        db, QStringLiteral("SELECT AmountTendered, Tips FROM Orders WHERE TicketID = ?"), {ticketId});
    if (!ticket)
        return Failure{ticket.error()};
    if (!ticket.value().next())
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    const Money tendered = Money::fromUnits(ticket.value().value(0).toLongLong());
    const Money tips = Money::fromUnits(ticket.value().value(1).toLongLong());
    ticket.value().finish();
    Result<TicketCheckout> shown = StoreTicketCheckout(db, ticketId, tendered, tips);
    if (!shown)
        return shown;
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return shown;
}

} // namespace braidmere
