#include "giftcards/CarryOverPurge.h"

#include "core/Dates.h"
#include "core/TransactionScope.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"

namespace braidmere {

Result<PurgeOutcome> PurgeCarryOver(const QString& customerId, QDate from, QDate to) {
    if (customerId.trimmed().isEmpty())
        return Failure{QStringLiteral("No customer is chosen.")};
    if (!from.isValid() || !to.isValid() || to < from)
        return Failure{QStringLiteral("Invalid date range.")};
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    // The last day counts whole.
    const QString range = QStringLiteral("CustomerID = ? AND OrderDate >= ? AND OrderDate < ?");
    const QVariantList values = QVariantList{customerId} + dates::dayRange(from, to);

    Result<QSqlQuery> held =
        RunBound(db,
                 QStringLiteral("SELECT count(*), coalesce(sum(CashBalance), 0) FROM Orders WHERE ") + range +
                     QStringLiteral(" AND CashBalance <> 0"),
                 values);
    if (!held)
        return Failure{held.error()};
    PurgeOutcome outcome;
    if (held.value().next()) {
        outcome.tickets = held.value().value(0).toLongLong();
        outcome.carryOver = Money::fromUnits(held.value().value(1).toLongLong());
    }
    held.value().finish();

    Result<QSqlQuery> cleared =
        RunBound(db, QStringLiteral("UPDATE Orders SET CashBalance = 0 WHERE ") + range, values);
    if (!cleared)
        return Failure{cleared.error()};
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return outcome;
}

QString purgeOutcomeText(const PurgeOutcome& outcome) {
    return QStringLiteral("Purged the carry-over of %1 %2: %3.")
        .arg(outcome.tickets)
        .arg(outcome.tickets == 1 ? QStringLiteral("ticket") : QStringLiteral("tickets"))
        .arg(outcome.carryOver.toDollars());
}

} // namespace braidmere
