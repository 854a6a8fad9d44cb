/*
 * Builds the checkout tab's view of one ticket and keeps the Orders row's totals and change in
 * step with it. ReadTicketCheckout reads the lines once with every column kept, then derives the
 * totals, both grids' rows and the panel from those same lines. StoreTicketCheckout adds the
 * change made from the amount tendered and the tip, and writes it with the totals through
 * StoreTicketTotals in the caller's transaction. RecalcTicketCheckout does the same in its own
 * transaction. It first reads the tendered amount, the tip and the figures stored now, and writes
 * only when they differ from what was computed.
 */
#include "tickets/TicketCheckout.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"
#include "tickets/RecalcTicketTotals.h"
#include "tickets/TicketLinesModel.h"

#include <algorithm>
#include <utility>

namespace braidmere {

Result<TicketCheckout> ReadTicketCheckout(QSqlDatabase& db, qint64 ticketId, NameInFailure name) {
    TicketCheckout shown;
    shown.ticketId = ticketId;
    shown.lines.ticket = ticketId;
    // Ticket 0 returns the empty view at once, with no read.
    if (ticketId == 0)
        return shown;
    // The lines are read once: the grids show them and the totals are summed from them, products first.
    Result<LinesOfTicket> lines = ReadTicketLines(db, ticketId, {.name = name, .keepStored = true});
    if (!lines)
        return Failure{lines.error()};
    // The lines are moved into the view before the rows and panel are made, so all of them are
    // built from the same vector the totals were summed from.
    shown.lines = std::move(lines.value());
    const Result<TicketTotals> totals = TicketTotals::fromLines(shown.lines.lines);
    if (!totals)
        return Failure{totals.error()};
    shown.totals = totals.value();
    shown.productRows = TicketLinesModel::rowsOf(ItemKind::Product, shown.lines, shown.totals);
    shown.serviceRows = TicketLinesModel::rowsOf(ItemKind::Service, shown.lines, shown.totals);
    shown.panel = TicketPanel::of(shown.lines.lines, shown.totals);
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
    return StoreTicketCheckout(db, std::move(read.value()), tendered, tips);
}

Result<TicketCheckout> StoreTicketCheckout(QSqlDatabase& db, TicketCheckout read, Money tendered,
                                           Money tips) {
    // A ticket without lines passes no change, so only its totals are written and its stored
    // Change, Tips and ChangeDue stay as they were.
    read.change = TicketChange::compute(read.totals.allTotal, tendered, tips);
    if (Result<void> stored =
            StoreTicketTotals(db, read.ticketId, read.totals, read.hasLines() ? &read.change : nullptr);
        !stored)
        return Failure{stored.error()};
    return read;
}

Result<TicketCheckout> RecalcTicketCheckout(qint64 ticketId) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    // What the ticket holds now, beside the amount tendered and the tip the change is made from.
    static const QString held =
        QStringLiteral("SELECT AmountTendered, Tips, RetailTotal, WholesaleTotal, ServiceTotal, "
                       "SalesTaxState, SalesTaxCounty, SalesTaxCity, SubTotal, TaxTotal, AllTotal, "
                       "TicketID1, Change, ChangeDue FROM Orders WHERE TicketID = ?");
    QVariantList stored;
    const Result<void> ticket = Read(db, {held, {ticketId}}, [&stored](const DataRow& row) {
        // Copies the 14 columns in SELECT order: 0 AmountTendered, 1 Tips, 2 to 10 the totals, 11
        // TicketID1, 12 Change, 13 ChangeDue.
        for (int i = 0; i < 14; ++i)
            stored << row.value(i);
        return false;
    });
    if (!ticket)
        return Failure{ticket.error()};
    // Nothing copied means no row had this key.
    if (stored.isEmpty())
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    // toLongLong turns a NULL tendered amount or tip into 0, so the change is then computed from
    // 0.
    const Money tendered = Money::fromUnits(stored[0].toLongLong());
    const Money tips = Money::fromUnits(stored[1].toLongLong());
    Result<TicketCheckout> read = ReadTicketCheckout(db, ticketId);
    if (!read)
        return read;
    TicketCheckout& shown = read.value();
    shown.change = TicketChange::compute(shown.totals.allTotal, tendered, tips);
    // A ticket whose totals and change stand as computed is left unwritten: showing it again (the checkout
    // tab clicked, another ticket and back) then costs no write to wait for.
    const TicketTotals& t = shown.totals;
    // Pairs each stored value with the integer the write would store in its place; TicketID1 is
    // compared with the ticket's own key.
    QList<std::pair<QVariant, qint64>> kept = {
        {stored[2], t.retailTotal.units()},    {stored[3], t.wholesaleTotal.units()},
        {stored[4], t.serviceTotal.units()},   {stored[5], t.salesTaxState.units()},
        {stored[6], t.salesTaxCounty.units()}, {stored[7], t.salesTaxCity.units()},
        {stored[8], t.subTotal.units()},       {stored[9], t.taxTotal.units()},
        {stored[10], t.allTotal.units()},      {stored[11], ticketId}};
    // The change is compared only when the write would store it. Tips is checked against
    // stored[1], the same column that was read as the tip.
    if (shown.hasLines())
        kept << std::pair{stored[12], shown.change.change.units()}
             << std::pair{stored[1], shown.change.tips.units()}
             << std::pair{stored[13], shown.change.changeDue.units()};
    // Stored as whole cents, as the write below stores them: anything else is written again.
    const bool standing = std::all_of(kept.cbegin(), kept.cend(), [](const std::pair<QVariant, qint64>& k) {
        // Only integer-typed values pass. A NULL, a text, or a REAL with the same figure fails the
        // test, and the whole row is rewritten as integers.
        const int type = k.first.typeId();
        return (type == QMetaType::LongLong || type == QMetaType::Int) && k.first.toLongLong() == k.second;
    });
    if (!standing) {
        if (Result<void> written =
                StoreTicketTotals(db, ticketId, t, shown.hasLines() ? &shown.change : nullptr);
            !written)
            return Failure{written.error()};
    }
    // The commit runs even when nothing was written, ending the transaction the reads ran in.
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return read;
}

} // namespace braidmere
