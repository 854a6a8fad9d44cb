#include "tickets/RecalcTicketTotals.h"

#include "core/TransactionScope.h"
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

// Appends the ticket's lines of one table; the error text, empty on success.
QString readLines(QSqlDatabase& db, const QString& table, TicketLine::Kind kind, qint64 ticketId,
                  std::vector<TicketLine>& lines) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
                                      "CitySalesTax, CountySalesTax FROM %1 WHERE TicketID = ?")
                           .arg(table)))
        return query.lastError().text();
    query.addBindValue(ticketId);
    if (!query.exec())
        return query.lastError().text();
    while (query.next()) {
        Result<TicketLine> line = TicketLine::fromRecord(query.record(), kind);
        if (!line)
            return line.error();
        lines.push_back(line.value());
    }
    return {};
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
        if (const QString error = readLines(db, table, kind, ticketId, lines); !error.isEmpty())
            return failed(ticketId, error);
    }
    const Result<TicketTotals> computed = TicketTotals::fromLines(lines);
    if (!computed)
        return failed(ticketId, computed.error());
    const TicketTotals& t = computed.value();

    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE Orders SET RetailTotal = ?, WholesaleTotal = ?, ServiceTotal = ?, "
                                  "SalesTaxState = ?, SalesTaxCounty = ?, SalesTaxCity = ?, SubTotal = ?, "
                                  "TaxTotal = ?, AllTotal = ?, TicketID1 = ? WHERE TicketID = ?"));
    for (Money m : {t.retailTotal, t.wholesaleTotal, t.serviceTotal, t.salesTaxState, t.salesTaxCounty,
                    t.salesTaxCity, t.subTotal, t.taxTotal, t.allTotal})
        update.addBindValue(m.units());
    update.addBindValue(ticketId);
    update.addBindValue(ticketId);
    if (!update.exec())
        return failed(ticketId, update.lastError().text());
    if (update.numRowsAffected() != 1)
        return failed(ticketId, QStringLiteral("there is no such ticket."));
    if (Result<void> committed = scope.commit(); !committed)
        return failed(ticketId, committed.error());
    return t;
}

} // namespace braidmere
