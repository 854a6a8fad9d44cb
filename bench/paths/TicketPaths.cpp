// Tickets: RecalcTicketTotals on a ticket of ten lines whose stored totals are stale, so every run
// really writes new totals.
#include "paths/AllPaths.h"

#include "BareStatement.h"

#include "core/Money.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "tickets/RecalcTicketTotals.h"

#include <vector>

namespace braidmere::bench {

namespace {

// Ticket under test, set once by addTicketPaths before any run; both sides spoil, recalculate and
// check this same ticket.
qint64 g_ticketId = 0;
// Nine integer money units read once from Orders; ticketOurs compares its result to them, and
// ticketFloor writes them back as its totals.
QList<qint64> g_totals; // RetailTotal ... AllTotal as the generator stored them, in TicketTotals' order

// All nine totals are zeroed so that each run starts from stale totals, and the recalculation has
// to write real values back.
const QString kSpoil = QStringLiteral(
    "UPDATE Orders SET RetailTotal = 0, WholesaleTotal = 0, ServiceTotal = 0, SalesTaxState = 0, "
    "SalesTaxCounty = 0, SalesTaxCity = 0, SubTotal = 0, TaxTotal = 0, AllTotal = 0 WHERE TicketID = ?");

// Only RecalcTicketTotals is timed; spoiling the totals before it and checking them after it stay
// outside the lap.
Result<void> ticketOurs(Laps& laps) {
    const Result<Written> spoiled = Write(GetConnection(), {kSpoil, {g_ticketId}});
    // Anything but exactly one changed row (the ticket gone, or the write failed) stops the run,
    // since a recalculation of unspoiled totals would prove nothing.
    if (!spoiled || spoiled.value().changed != 1)
        return Failure{QStringLiteral("the ticket's totals could not be made stale")};
    // The lap restarts after the spoil, so the spoiling write is not counted.
    laps.restart();
    const Result<TicketTotals> totals = RecalcTicketTotals(g_ticketId);
    laps.lap();
    if (!totals)
        return Failure{totals.error()};
    const TicketTotals& t = totals.value();
    // Built in the same order as g_totals, from Retail to AllTotal, so that a single list
    // comparison checks all nine units exactly.
    const QList<qint64> got{t.retailTotal.units(),   t.wholesaleTotal.units(), t.serviceTotal.units(),
                            t.salesTaxState.units(), t.salesTaxCounty.units(), t.salesTaxCity.units(),
                            t.subTotal.units(),      t.taxTotal.units(),       t.allTotal.units()};
    // The generator totalled the ticket as the program does: a difference is a fault in one of them.
    if (got != g_totals)
        return Failure{QStringLiteral("ticket %1 totals to %2, the salon holds %3")
                           .arg(g_ticketId)
                           .arg(t.allTotal.toExact(), Money::fromUnits(g_totals.constLast()).toExact())};
    return nothingAsked();
}

// The same SQL bare: both kinds of line read, the totals computed and written, in one transaction.
Result<void> ticketFloor(Laps& laps) {
    // The floor spoils the totals the same untimed way, then times the reads and the write inside
    // one BEGIN/COMMIT.
    return bare([&] {
        BareStatement spoil(floorDb(), kSpoil);
        spoil.bind(1, g_ticketId).run();
        laps.restart();
        floorDb().exec("BEGIN");
        qint64 sum = 0;
        // Both line tables are read, because the ten lines are counted across OrderDetails and
        // OrderDetails2 together.
        for (const char* table : {"OrderDetails", "OrderDetails2"}) {
            BareStatement lines(floorDb(),
                                QStringLiteral("SELECT SalesPrice, WholesalePrice, Quantity, Discount, "
                                               "StateSalesTax, CitySalesTax, CountySalesTax FROM %1 "
                                               "WHERE TicketID = ?")
                                    .arg(QLatin1String(table)));
            lines.bind(1, g_ticketId);
            // Per line, (SalesPrice + WholesalePrice) × Quantity plus the four real columns,
            // truncated; for example, 2000 and 0 at quantity 2 with reals 0, 1.5, 0, 0 add 4001.
            while (lines.step())
                sum += (lines.int64(0) + lines.int64(1)) * lines.int64(2) +
                       qint64(lines.real(3) + lines.real(4) + lines.real(5) + lines.real(6));
        }
        BareStatement update(
            floorDb(),
            QStringLiteral("UPDATE Orders SET RetailTotal = ?, WholesaleTotal = ?, ServiceTotal = ?, "
                           "SalesTaxState = ?, SalesTaxCounty = ?, SalesTaxCity = ?, SubTotal = ?, "
                           "TaxTotal = ?, AllTotal = ?, TicketID1 = ? WHERE TicketID = ?"));
        // Parameters 1 to 9 take g_totals in column order, so the floor writes the very totals the
        // program is checked against, not the sum it computed.
        for (int i = 0; i < 9; ++i)
            update.bind(i + 1, g_totals[i]);
        update.bind(10, g_ticketId).bind(11, g_ticketId).run();
        floorDb().exec("COMMIT");
        laps.lap();
        // Keeps the otherwise unused sum alive, so the line reads are not dropped from the timed
        // work.
        benchmark::DoNotOptimize(sum);
    });
}

} // namespace

// Must run before the path's runs, since both sides read g_ticketId and g_totals.
Result<void> addTicketPaths(Paths& paths) {
    // The newest ticket of ten lines (the generator makes sure there is one).
    const Result<QVariant> found = ReadValue(
        GetConnection(),
        {QStringLiteral("SELECT TicketID FROM Orders o WHERE (SELECT count(*) FROM OrderDetails d WHERE "
                        "d.TicketID = o.TicketID) + (SELECT count(*) FROM OrderDetails2 d WHERE d.TicketID = "
                        "o.TicketID) = 10 ORDER BY TicketID DESC LIMIT 1")});
    if (!found)
        return Failure{found.error()};
    // An invalid value means the query found no ticket whose two line tables hold ten lines in
    // all.
    if (!found.value().isValid())
        return Failure{QStringLiteral("The salon has no ticket of ten lines.")};
    g_ticketId = found.value().toLongLong();
    const Result<RowSet> ticket =
        ReadAll(GetConnection(),
                {QStringLiteral("SELECT RetailTotal, WholesaleTotal, ServiceTotal, SalesTaxState, "
                                "SalesTaxCounty, SalesTaxCity, SubTotal, TaxTotal, AllTotal FROM Orders "
                                "WHERE TicketID = ?"),
                 {g_ticketId}});
    if (!ticket || ticket.value().rows() == 0)
        return Failure{QStringLiteral("The ticket of ten lines cannot be read.")};
    // Cleared first, so a second call does not append after the previous nine totals.
    g_totals.clear();
    // Columns 0 to 8 follow the SELECT's order, each turned into integer units through
    // storedMoney.
    for (int c = 0; c < 9; ++c)
        g_totals << values::storedMoney(ticket.value().value(0, c)).units();

    paths.add(QStringLiteral("recalc"), QStringLiteral("RecalcTicketTotals, 10 lines, stale totals"), kStepMs,
              {.run = ticketOurs}, floorSide(ticketFloor));
    return success();
}

} // namespace braidmere::bench
