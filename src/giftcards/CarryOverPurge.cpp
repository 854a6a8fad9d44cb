/*
 * Counts and sums the nonzero carry-over on a customer's orders in a date range, then zeroes
 * CashBalance on every order in it, both inside one transaction, and words the result for a
 * message. The read must come first: after the update nothing nonzero is left to count.
 */
#include "giftcards/CarryOverPurge.h"

#include "core/Dates.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"

namespace braidmere {

Result<PurgeOutcome> PurgeCarryOver(const QString& customerId, QDate from, QDate to) {
    if (customerId.trimmed().isEmpty())
        return Failure{QStringLiteral("No customer is chosen.")};
    // The same day for both ends is allowed: a one-day range.
    if (!from.isValid() || !to.isValid() || to < from)
        return Failure{QStringLiteral("Invalid date range.")};
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    // The last day counts whole.
    static const QString range = QStringLiteral("CustomerID = ? AND OrderDate >= ? AND OrderDate < ?");
    static const QString heldSql =
        QStringLiteral("SELECT count(*), coalesce(sum(CashBalance), 0) FROM Orders WHERE ") + range +
        QStringLiteral(" AND CashBalance <> 0");
    static const QString clearSql = QStringLiteral("UPDATE Orders SET CashBalance = 0 WHERE ") + range;
    // The customer id first, then the two bounds that fill the two date placeholders of range.
    const QVariantList values = QVariantList{customerId} + dates::dayRange(from, to);

    PurgeOutcome outcome;
    Result<void> held = Read(db, {heldSql, values}, [&outcome](const DataRow& row) {
        outcome.tickets = row.int64(0);
        outcome.carryOver = values::storedMoney(row.value(1));
    });
    // Returning here leaves the scope uncommitted, so its destructor rolls it back.
    if (!held)
        return Failure{held.error()};

    // Clears every order in the range, zero ones included; only the nonzero ones were counted.
    Result<Written> cleared = Write(db, {clearSql, values});
    if (!cleared)
        return Failure{cleared.error()};
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return outcome;
}

QString purgeOutcomeText(const PurgeOutcome& outcome) {
    // "1 ticket" but "0 tickets" and "3 tickets".
    return QStringLiteral("Purged the carry-over of %1 %2: %3.")
        .arg(outcome.tickets)
        .arg(outcome.tickets == 1 ? QStringLiteral("ticket") : QStringLiteral("tickets"))
        .arg(outcome.carryOver.toDollars());
}

} // namespace braidmere
