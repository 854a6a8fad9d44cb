/*
 * Posts a ticket's sales lines to the business ledger. First it reads the ticket's date and its
 * checkout, which is the lines together with the totals worked out from them. It then deletes the
 * ticket's earlier ledger rows and writes one row per line, with numbering that starts from a
 * fresh payment number. PostTicket runs the read and the writes inside one TransactionScope and
 * commits only when every row has posted. ReadTicketToPost and PostTicketRows take the caller's
 * connection, so another transaction can run them itself. IsTicketPosted reports whether any
 * ledger row carries the ticket's ID.
 */
#include "checkout/PostTicket.h"

#include "books/LedgerPoster.h"
#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"
#include "tickets/LinesOfTickets.h"
#include "tickets/TicketTotals.h"

#include <optional>
#include <utility>

namespace braidmere {

namespace {

Failure ticketNotPosted(const QString& why) {
    return Failure{QStringLiteral("The ticket was not posted: %1").arg(why)};
}

} // namespace

Result<TicketToPost> ReadTicketToPost(QSqlDatabase& db, qint64 ticketId) {
    static const QString dated = QStringLiteral("SELECT OrderDate FROM Orders WHERE TicketID = ?");
    const Result<QVariant> ticket = ReadValue(db, {dated, {ticketId}});
    if (!ticket)
        return ticketNotPosted(ticket.error());
    // An invalid value here means no Orders row matched the ID, which is different from a read
    // that failed.
    if (!ticket.value().isValid())
        return ticketNotPosted(QStringLiteral("there is no ticket %1.").arg(ticketId));
    const std::optional<QDate> date = dates::fromIso(ticket.value().toString());
    if (!date)
        return ticketNotPosted(QStringLiteral("the ticket has no date."));
    // The lines in the order the ticket's totals share its taxes out: products, then services, each as
    // they were entered.
    Result<TicketCheckout> checkout = ReadTicketCheckout(db, ticketId, NameInFailure::Line);
    if (!checkout)
        return ticketNotPosted(checkout.error());
    return TicketToPost{*date, std::move(checkout.value())};
}

Result<int> PostTicketRows(QSqlDatabase& db, const TicketToPost& ticket) {
    const qint64 ticketId = ticket.checkout.ticketId;
    const LinesOfTicket& lines = ticket.checkout.lines;
    // The earlier rows are deleted first so that posting a ticket again replaces its rows instead
    // of adding a second set.
    if (const Result<Written> earlier =
            Write(db, {QStringLiteral("DELETE FROM BusinessLedger WHERE TicketID = ?"), {ticketId}});
        !earlier)
        return ticketNotPosted(earlier.error());
    const Result<QVariant> last =
        ReadValue(db, {QStringLiteral("SELECT max(PaymentID) FROM BusinessLedger")});
    if (!last)
        return ticketNotPosted(last.error());
    // The numbering is worked out after the delete. An empty ledger gives a null max and starts at
    // 0. Otherwise it starts one past the highest: a max of 41 gives this ticket's rows 42, 43 and
    // so on.
    qint64 payment = last.value().isNull() ? 0 : last.value().toLongLong() + 1;

    // One poster writes every line's row in the caller's transaction.
    LedgerPoster ledger(db);
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        // totals.lines is indexed in step with lines.lines, so position i holds the tax and amount
        // of line i.
        const LineMoney& money = ticket.checkout.totals.lines[i];
        const QString description = lines.storedValue(i, LineColumn::Name).toString();
        const Result<qint64> row =
            ledger.post({.transactionId = ticketId,
                         .description = description,
                         .paymentId = QString::number(payment),
                         .withdrawal = money.tax(),
                         .deposit = money.amount(),
                         .accountType = QStringLiteral("Sales - ") +
                                        lines.storedValue(i, LineColumn::Category).toString(),
                         .date = ticket.date,
                         .ticketId = ticketId});
        // The line's name goes into the failure so the caller can tell which line stopped the
        // post.
        if (!row)
            return ticketNotPosted(QStringLiteral("the line \"%1\": %2").arg(description, row.error()));
        ++payment;
    }
    // The count is the number of lines. A ticket with no lines still loses its earlier rows and
    // returns 0.
    return int(lines.lines.size());
}

Result<int> PostTicket(qint64 ticketId) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return ticketNotPosted(scope.error());
    const Result<TicketToPost> ticket = ReadTicketToPost(db, ticketId);
    // ReadTicketToPost's failure already carries the "not posted" wording, so it is passed on
    // without being wrapped again.
    if (!ticket)
        return Failure{ticket.error()};
    const Result<int> posted = PostTicketRows(db, ticket.value());
    if (!posted)
        return posted;
    if (Result<void> committed = scope.commit(); !committed)
        return ticketNotPosted(committed.error());
    return posted;
}

Result<bool> IsTicketPosted(QSqlDatabase& db, qint64 ticketId) {
    const Result<QVariant> row = ReadValue(
        db, {QStringLiteral("SELECT 1 FROM BusinessLedger WHERE TicketID = ? LIMIT 1"), {ticketId}});
    if (!row)
        return Failure{row.error()};
    return row.value().isValid();
}

} // namespace braidmere
