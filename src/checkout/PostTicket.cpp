#include "checkout/PostTicket.h"

#include "books/LedgerPoster.h"
#include "core/Dates.h"
#include "core/TransactionScope.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "tickets/TicketLine.h"

namespace braidmere {

namespace {

Failure ticketNotPosted(const QString& why) {
    return Failure{QStringLiteral("The ticket was not posted: %1").arg(why)};
}

} // namespace

LineLedgerAmounts LineLedgerAmounts::of(const TicketLine& line) {
    ExactMoney price(line.salesPrice);
    if (line.kind == ItemKind::Product)
        price += ExactMoney(line.wholesalePrice);
    const ExactMoney gross = price.times(line.quantity);
    LineLedgerAmounts result;
    result.deposit =
        (gross - gross.times(line.discount)).rounded(RoundTo::FourPlacesHalfEven).value_or(Money());
    const ExactMoney deposit(result.deposit);
    result.withdrawal =
        (deposit.times(line.stateTax) + deposit.times(line.cityTax) + deposit.times(line.countyTax))
            .rounded(RoundTo::FourPlacesHalfEven)
            .value_or(Money());
    return result;
}

Result<int> PostTicket(qint64 ticketId) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return ticketNotPosted(scope.error());

    const Result<QVariant> ticket =
        ReadValue(db, {QStringLiteral("SELECT OrderDate FROM Orders WHERE TicketID = ?"), {ticketId}});
    if (!ticket)
        return ticketNotPosted(ticket.error());
    if (!ticket.value().isValid())
        return ticketNotPosted(QStringLiteral("there is no ticket %1.").arg(ticketId));
    const std::optional<QDate> date = dates::fromIso(ticket.value().toString());
    if (!date)
        return ticketNotPosted(QStringLiteral("the ticket has no date."));

    if (const Result<Written> earlier =
            Write(db, {QStringLiteral("DELETE FROM BusinessLedger WHERE TicketID = ?"), {ticketId}});
        !earlier)
        return ticketNotPosted(earlier.error());
    const Result<QVariant> last =
        ReadValue(db, {QStringLiteral("SELECT max(PaymentID) FROM BusinessLedger")});
    if (!last)
        return ticketNotPosted(last.error());
    qint64 payment = last.value().isNull() ? 0 : last.value().toLongLong() + 1;

    // The lines' rows are all-or-nothing under this transaction, one poster writing them all.
    LedgerPoster ledger(db);
    int posted = 0;
    for (const auto& [table, key, name, kind] :
         {std::tuple{QStringLiteral("OrderDetails"), QStringLiteral("OrderDetailID"),
                     QStringLiteral("ProductName"), ItemKind::Product},
          std::tuple{QStringLiteral("OrderDetails2"), QStringLiteral("OrderDetail2ID"),
                     QStringLiteral("ServiceName"), ItemKind::Service}}) {
        std::optional<TicketLine::Columns> columns;
        Result<void> failed = success();
        const Result<void> read = Read(
            db,
            {QStringLiteral(
                 "SELECT %1, CategoryName, SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
                 "CitySalesTax, CountySalesTax FROM %2 WHERE TicketID = ? ORDER BY %3")
                 .arg(name, table, key),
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
                const LineLedgerAmounts amounts = LineLedgerAmounts::of(line.value());
                const Result<qint64> row = ledger.post({.transactionId = ticketId,
                                                        .description = description,
                                                        .paymentId = QString::number(payment),
                                                        .withdrawal = amounts.withdrawal,
                                                        .deposit = amounts.deposit,
                                                        .accountType = QStringLiteral("Sales - ") + l.text(1),
                                                        .date = *date,
                                                        .ticketId = ticketId});
                if (!row) {
                    failed = Failure{QStringLiteral("the line \"%1\": %2").arg(description, row.error())};
                    return false;
                }
                ++payment;
                ++posted;
                return true;
            });
        if (!read)
            return ticketNotPosted(read.error());
        if (!failed)
            return ticketNotPosted(failed.error());
    }
    if (Result<void> committed = scope.commit(); !committed)
        return ticketNotPosted(committed.error());
    return posted;
}

} // namespace braidmere
