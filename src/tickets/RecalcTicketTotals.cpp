#include "tickets/RecalcTicketTotals.h"

#include "core/TransactionScope.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <utility>
#include <vector>

namespace braidmere {

namespace {

Failure failed(qint64 ticketId, const QString& why) {
    return Failure{
        QStringLiteral("The totals of ticket %1 could not be computed: %2").arg(ticketId).arg(why)};
}

// Appends the ticket's lines of one table.
Result<void> readLines(QSqlDatabase& db, const QString& table, TicketLine::Kind kind, qint64 ticketId,
                       std::vector<TicketLine>& lines) {
    Result<QSqlQuery> query =
        RunBound(db,
                 QStringLiteral("SELECT SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
                                "CitySalesTax, CountySalesTax FROM %1 WHERE TicketID = ?")
                     .arg(table),
                 {ticketId});
    if (!query)
        return Failure{query.error()};
    while (query.value().next()) {
        Result<TicketLine> line = TicketLine::fromRecord(query.value().record(), kind);
        if (!line)
            return Failure{line.error()};
        lines.push_back(line.value());
    }
    return success();
}

} // namespace

Result<TicketTotals> RecalcTicketTotals(qint64 ticketId) {
    QSqlDatabase db = GetConnection();
    // The lines are read and the totals written in one transaction, so they agree.
    TransactionScope scope(db);
    if (!scope.started())
        return failed(ticketId, scope.error());

    std::vector<TicketLine> lines;
    for (const auto& [table, kind] :
         {std::pair{QStringLiteral("OrderDetails"), TicketLine::Kind::Product},
          std::pair{QStringLiteral("OrderDetails2"), TicketLine::Kind::Service}}) {
        if (const Result<void> read = readLines(db, table, kind, ticketId, lines); !read)
            return failed(ticketId, read.error());
    }
    const Result<TicketTotals> computed = TicketTotals::fromLines(lines);
    if (!computed)
        return failed(ticketId, computed.error());
    const TicketTotals& t = computed.value();

    QVariantList values;
    for (Money m : {t.retailTotal, t.wholesaleTotal, t.serviceTotal, t.salesTaxState, t.salesTaxCounty,
                    t.salesTaxCity, t.subTotal, t.taxTotal, t.allTotal})
        values << QVariant::fromValue(m);
    values << ticketId << ticketId;
    const Result<QSqlQuery> update =
        RunBound(db,
                 QStringLiteral("UPDATE Orders SET RetailTotal = ?, WholesaleTotal = ?, ServiceTotal = ?, "
                                "SalesTaxState = ?, SalesTaxCounty = ?, SalesTaxCity = ?, SubTotal = ?, "
                                "TaxTotal = ?, AllTotal = ?, TicketID1 = ? WHERE TicketID = ?"),
                 values);
    if (!update)
        return failed(ticketId, update.error());
    if (update.value().numRowsAffected() != 1)
        return failed(ticketId, QStringLiteral("there is no such ticket."));
    if (Result<void> committed = scope.commit(); !committed)
        return failed(ticketId, committed.error());
    return t;
}

} // namespace braidmere
