#include "checkout/PostTicket.h"

#include "books/LedgerPoster.h"
#include "core/Dates.h"
#include "core/TransactionScope.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "tickets/LineTables.h"
#include "tickets/TicketLine.h"
#include "tickets/TicketTotals.h"

#include <vector>

namespace braidmere {

namespace {

Failure ticketNotPosted(const QString& why) {
    return Failure{QStringLiteral("The ticket was not posted: %1").arg(why)};
}

// What a line's row is posted as, besides its money.
struct LineName {
    QString description;
    QString category;
};

} // namespace

Result<int> PostTicketRows(QSqlDatabase& db, qint64 ticketId) {
    const Result<QVariant> ticket =
        ReadValue(db, {QStringLiteral("SELECT OrderDate FROM Orders WHERE TicketID = ?"), {ticketId}});
    if (!ticket)
        return ticketNotPosted(ticket.error());
    if (!ticket.value().isValid())
        return ticketNotPosted(QStringLiteral("there is no ticket %1.").arg(ticketId));
    const std::optional<QDate> date = dates::fromIso(ticket.value().toString());
    if (!date)
        return ticketNotPosted(QStringLiteral("the ticket has no date."));

    // The lines in the order the ticket's totals share its taxes out: products, then services, each as
    // they were entered.
    std::vector<TicketLine> lines;
    std::vector<LineName> names;
    for (ItemKind kind : {ItemKind::Product, ItemKind::Service}) {
        const LineTables& t = LineTables::of(kind);
        std::optional<TicketLine::Columns> columns;
        Result<void> failed = success();
        const Result<void> read = Read(
            db,
            {QStringLiteral(
                 "SELECT %1, CategoryName, SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
                 "CitySalesTax, CountySalesTax FROM %2 WHERE TicketID = ? ORDER BY %3")
                 .arg(t.itemName, t.lines, t.lineKey),
             {ticketId}},
            [&](const DataRow& l) {
                if (!columns)
                    columns = TicketLine::Columns::of(l);
                const QString description = l.text(0);
                const Result<TicketLine> line = TicketLine::fromRow(l, *columns, kind);
                if (!line) {
                    failed = Failure{QStringLiteral("the line \"%1\": %2").arg(description, line.error())};
                    return false;
                }
                lines.push_back(line.value());
                names.push_back({description, l.text(1)});
                return true;
            });
        if (!read)
            return ticketNotPosted(read.error());
        if (!failed)
            return ticketNotPosted(failed.error());
    }
    const Result<TicketTotals> totals = TicketTotals::fromLines(lines);
    if (!totals)
        return ticketNotPosted(totals.error());

    if (const Result<Written> earlier =
            Write(db, {QStringLiteral("DELETE FROM BusinessLedger WHERE TicketID = ?"), {ticketId}});
        !earlier)
        return ticketNotPosted(earlier.error());
    const Result<QVariant> last =
        ReadValue(db, {QStringLiteral("SELECT max(PaymentID) FROM BusinessLedger")});
    if (!last)
        return ticketNotPosted(last.error());
    qint64 payment = last.value().isNull() ? 0 : last.value().toLongLong() + 1;

    // One poster writes every line's row in the caller's transaction.
    LedgerPoster ledger(db);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineMoney& money = totals.value().lines[i];
        const Result<qint64> row = ledger.post({.transactionId = ticketId,
                                                .description = names[i].description,
                                                .paymentId = QString::number(payment),
                                                .withdrawal = money.tax(),
                                                .deposit = money.amount(),
                                                .accountType = QStringLiteral("Sales - ") + names[i].category,
                                                .date = *date,
                                                .ticketId = ticketId});
        if (!row)
            return ticketNotPosted(
                QStringLiteral("the line \"%1\": %2").arg(names[i].description, row.error()));
        ++payment;
    }
    return int(lines.size());
}

Result<int> PostTicket(qint64 ticketId) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return ticketNotPosted(scope.error());
    const Result<int> posted = PostTicketRows(db, ticketId);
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
