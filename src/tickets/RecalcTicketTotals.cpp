/*
 * Recomputes one ticket's totals from its stored lines and writes them back to its Orders row.
 * RecalcTicketTotals opens its own transaction on the main connection. It reads the lines through
 * ReadTicketLines, sums them with TicketTotals::fromLines and hands the result to
 * StoreTicketTotals. Callers that already hold a transaction, such as the checkout code, call
 * StoreTicketTotals directly. Every failure returns before the commit.
 */
#include "tickets/RecalcTicketTotals.h"

#include "core/TypedEntry.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"
#include "tickets/LinesOfTickets.h"

#include <QVariant>

namespace braidmere {

namespace {

// Prefixes every failure with the ticket's number, so a reason such as "there is no such ticket."
// finishes the sentence.
Failure failed(qint64 ticketId, const QString& why) {
    return Failure{
        QStringLiteral("The totals of ticket %1 could not be computed: %2").arg(ticketId).arg(why)};
}

} // namespace

Result<TicketTotals> RecalcTicketTotals(qint64 ticketId) {
    QSqlDatabase db = GetConnection();
    // The lines are read and the totals written in one transaction, so they agree.
    TransactionScope scope(db);
    if (!scope.started())
        return failed(ticketId, scope.error());

    // Nothing is asked for in a failure because failed() already names the ticket; the stored
    // columns are not kept, since only the money is summed.
    const Result<LinesOfTicket> lines = ReadTicketLines(db, ticketId, {.name = NameInFailure::Nothing});
    if (!lines)
        return failed(ticketId, lines.error());
    const Result<TicketTotals> computed = TicketTotals::fromLines(lines.value().lines);
    if (!computed)
        return failed(ticketId, computed.error());
    const TicketTotals& t = computed.value();

    if (Result<void> stored = StoreTicketTotals(db, ticketId, t); !stored)
        return failed(ticketId, stored.error());
    if (Result<void> committed = scope.commit(); !committed)
        return failed(ticketId, committed.error());
    return t;
}

Result<void> StoreTicketTotals(QSqlDatabase& db, qint64 ticketId, const TicketTotals& totals,
                               const TicketChange* change) {
    // A ticket's figures are kept in sums of tickets (the day's totals, the ledger): each stays within what
    // one row may hold, where those sums stay exact.
    const auto beyond = [] {
        return Failure{QStringLiteral("its amounts would be more than %1, beyond what one ticket may hold.")
                           .arg(kLargestRowAmount.toCurrency())};
    };
    // Each line's sale and back-bar amounts are checked as well, though only the ticket's sums are
    // written.
    for (const LineMoney& line : totals.lines) {
        if (!WithinRowRange(line.sale) || !WithinRowRange(line.backBar))
            return beyond();
    }
    QVariantList values;
    for (Money m :
         {totals.retailTotal, totals.wholesaleTotal, totals.serviceTotal, totals.salesTaxState,
          totals.salesTaxCounty, totals.salesTaxCity, totals.subTotal, totals.taxTotal, totals.allTotal}) {
        if (!WithinRowRange(m))
            return beyond();
        values << QVariant::fromValue(m);
    }
    // The ticket's key goes in twice: here as the value of TicketID1, and below as the WHERE key.
    // The change's three values must sit between the two to follow the order of the ? marks.
    values << ticketId;
    QString sql = QStringLiteral("UPDATE Orders SET RetailTotal = ?, WholesaleTotal = ?, ServiceTotal = ?, "
                                 "SalesTaxState = ?, SalesTaxCounty = ?, SalesTaxCity = ?, SubTotal = ?, "
                                 "TaxTotal = ?, AllTotal = ?, TicketID1 = ?");
    if (change) {
        sql += QStringLiteral(", Change = ?, Tips = ?, ChangeDue = ?");
        for (Money m : {change->change, change->tips, change->changeDue}) {
            if (!WithinRowRange(m))
                return beyond();
            values << QVariant::fromValue(m);
        }
    }
    values << ticketId;
    const Result<Written> update = Write(db, {sql + QStringLiteral(" WHERE TicketID = ?"), values});
    if (!update)
        return Failure{update.error()};
    // Any count other than 1 is taken as no row matching the key, so a vanished ticket fails
    // instead of passing as written.
    if (update.value().changed != 1)
        return Failure{QStringLiteral("there is no such ticket.")};
    return success();
}

} // namespace braidmere
