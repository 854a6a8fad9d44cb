#include "tickets/RecalcTicketTotals.h"

#include "core/TransactionScope.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "tickets/LineTables.h"

#include <QVariant>

#include <utility>
#include <vector>

namespace braidmere {

namespace {

Failure failed(qint64 ticketId, const QString& why) {
    return Failure{
        QStringLiteral("The totals of ticket %1 could not be computed: %2").arg(ticketId).arg(why)};
}

// Appends the ticket's lines of one kind, in the order they were entered.
Result<void> readLines(QSqlDatabase& db, ItemKind kind, qint64 ticketId, std::vector<TicketLine>& lines) {
    const LineTables& t = LineTables::of(kind);
    std::optional<TicketLine::Columns> columns;
    QString failed;
    const Result<void> read =
        Read(db,
             {QStringLiteral("SELECT SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
                             "CitySalesTax, CountySalesTax FROM %1 WHERE TicketID = ? ORDER BY %2")
                  .arg(t.lines, t.lineKey),
              {ticketId}},
             [&](const DataRow& row) {
                 if (!columns)
                     columns = TicketLine::Columns::of(row);
                 Result<TicketLine> line = TicketLine::fromRow(row, *columns, kind);
                 if (!line) {
                     failed = line.error();
                     return false;
                 }
                 lines.push_back(line.value());
                 return true;
             });
    if (!read)
        return read;
    if (!failed.isNull())
        return Failure{failed};
    return success();
}

} // namespace

Result<TicketTotals> RecalcTicketTotals(qint64 ticketId) {
    QSqlDatabase db = GetConnection();
    // The lines are read and the totals written in one transaction, so they agree.
    TransactionScope scope(db);
    if (!scope.started())
        return failed(ticketId, scope.error());

    const Result<std::vector<TicketLine>> lines = ReadTicketLines(db, ticketId);
    if (!lines)
        return failed(ticketId, lines.error());
    const Result<TicketTotals> computed = TicketTotals::fromLines(lines.value());
    if (!computed)
        return failed(ticketId, computed.error());
    const TicketTotals& t = computed.value();

    if (Result<void> stored = StoreTicketTotals(db, ticketId, t); !stored)
        return failed(ticketId, stored.error());
    if (Result<void> committed = scope.commit(); !committed)
        return failed(ticketId, committed.error());
    return t;
}

Result<std::vector<TicketLine>> ReadTicketLines(QSqlDatabase& db, qint64 ticketId) {
    std::vector<TicketLine> lines;
    for (ItemKind kind : {ItemKind::Product, ItemKind::Service}) {
        if (const Result<void> read = readLines(db, kind, ticketId, lines); !read)
            return Failure{read.error()};
    }
    return lines;
}

Result<void> StoreTicketTotals(QSqlDatabase& db, qint64 ticketId, const TicketTotals& totals,
                               const TicketChange* change) {
    QVariantList values;
    for (Money m :
         {totals.retailTotal, totals.wholesaleTotal, totals.serviceTotal, totals.salesTaxState,
          totals.salesTaxCounty, totals.salesTaxCity, totals.subTotal, totals.taxTotal, totals.allTotal})
        values << QVariant::fromValue(m);
    values << ticketId;
    QString sql = QStringLiteral("UPDATE Orders SET RetailTotal = ?, WholesaleTotal = ?, ServiceTotal = ?, "
                                 "SalesTaxState = ?, SalesTaxCounty = ?, SalesTaxCity = ?, SubTotal = ?, "
                                 "TaxTotal = ?, AllTotal = ?, TicketID1 = ?");
    if (change) {
        sql += QStringLiteral(", Change = ?, Tips = ?, ChangeDue = ?");
        for (Money m : {change->change, change->tips, change->changeDue})
            values << QVariant::fromValue(m);
    }
    values << ticketId;
    const Result<Written> update = Write(db, {sql + QStringLiteral(" WHERE TicketID = ?"), values});
    if (!update)
        return Failure{update.error()};
    if (update.value().changed != 1)
        return Failure{QStringLiteral("there is no such ticket.")};
    return success();
}

} // namespace braidmere
