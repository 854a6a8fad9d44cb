#include "giftcards/GiftCredits.h"

#include "core/Dates.h"
#include "core/TransactionScope.h"
#include "core/TypedEntry.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "data/Schema.h"

namespace braidmere {

namespace {

QString totalColumn(PrepaidTotal total) {
    return total == PrepaidTotal::Gift ? QStringLiteral("GiftCardBalance")
                                       : QStringLiteral("PackageIssuedAmt");
}

// Adds inside the caller's transaction, or alone.
Result<Money> addToTotal(QSqlDatabase db, const QString& customerId, PrepaidTotal total, Money amount) {
    const QString column = totalColumn(total);
    Result<QSqlQuery> raised = RunBound(
        db, QStringLiteral("UPDATE Customers SET %1 = coalesce(%1, 0) + ? WHERE CustomerID = ?").arg(column),
        {amount.units(), customerId});
    if (!raised)
        return Failure{raised.error()};
    if (raised.value().numRowsAffected() != 1)
        return Failure{QStringLiteral("The customer %1 is not on file.").arg(customerId)};
    Result<QSqlQuery> read = RunBound(
        db, QStringLiteral("SELECT %1 FROM Customers WHERE CustomerID = ?").arg(column), {customerId});
    if (!read)
        return Failure{read.error()};
    if (!read.value().next())
        return Failure{QStringLiteral("The customer %1 is not on file.").arg(customerId)};
    return Money::fromUnits(read.value().value(0).toLongLong());
}

QString totalName(PrepaidTotal total) {
    return total == PrepaidTotal::Gift ? QStringLiteral("gift") : QStringLiteral("package");
}

} // namespace

QString CreditAmountText(PrepaidTotal total, Money amount) {
    return QStringLiteral("The amount to add to the %1 total must be above zero; %2 is not. A refund is not "
                          "taken off here.")
        .arg(totalName(total), amount.toCurrency());
}

Result<Money> AddToPrepaidTotal(const QString& customerId, PrepaidTotal total, Money amount) {
    // A credit only adds: a negative one would take value off the customer unseen, or, through a
    // negative tender, mint it.
    if (amount <= Money())
        return Failure{CreditAmountText(total, amount)};
    // Whole cents, as every amount at the counter: a fraction of a cent would stay in the balance for ever.
    if (!IsRowAmount(amount))
        return Failure{
            QStringLiteral("The amount to add to the %1 total must be in whole cents and at most %2; "
                           "%3 is not.")
                .arg(totalName(total), kLargestRowAmount.toCurrency(), amount.toExact())};
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    Result<Money> added = addToTotal(db, customerId, total, amount);
    if (!added)
        return added;
    if (added.value() > kLargestRowAmount)
        return Failure{QStringLiteral("The %1 total would be more than %2. Nothing was added.")
                           .arg(totalName(total), kLargestRowAmount.toCurrency())}; // the scope takes it back
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return added;
}

Result<Money> CreditGiftLogRow(qint64 rowKey, const QString& customerId, const QString& user,
                               const QDateTime& when) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    const QString key = QLatin1String(schema::kHiddenKey);
    Result<QSqlQuery> row =
        RunBound(db,
                 QStringLiteral("SELECT GiftCertificateSoldAmount, CreditedTo, CreditedOn "
                                "FROM GiftCertificates WHERE %1 = ?")
                     .arg(key),
                 {rowKey});
    if (!row)
        return Failure{row.error()};
    if (!row.value().next())
        return Failure{QStringLiteral("The gift certificate is no longer in the log.")};
    const QVariant sold = row.value().value(0);
    if (!row.value().value(2).isNull()) {
        const std::optional<QDateTime> on = dates::fromIsoDateTime(row.value().value(2).toString());
        return Failure{QStringLiteral("This gift certificate was already credited to %1 on %2.")
                           .arg(row.value().value(1).toString(),
                                on ? dates::toUs(on->date()) : row.value().value(2).toString())};
    }
    if (sold.isNull())
        return Failure{QStringLiteral("This gift certificate has no sold amount.")};
    if (const Money amount = Money::fromUnits(sold.toLongLong()); amount <= Money())
        return Failure{
            QStringLiteral("Only a gift certificate sold for an amount above zero can be credited; "
                           "this one's sold amount is %1.")
                .arg(amount.toCurrency())};
    row.value().finish();

    // Marked only while not yet credited, so a second press, here or on another screen, adds nothing.
    Result<QSqlQuery> marked =
        RunBound(db,
                 QStringLiteral("UPDATE GiftCertificates SET CreditedTo = ?, CreditedBy = ?, CreditedOn = ? "
                                "WHERE %1 = ? AND CreditedOn IS NULL")
                     .arg(key),
                 {customerId, user, dates::toIsoDateTime(when), rowKey});
    if (!marked)
        return Failure{marked.error()};
    if (marked.value().numRowsAffected() != 1)
        return Failure{QStringLiteral("This gift certificate was already credited.")};
    Result<Money> total = addToTotal(db, customerId, PrepaidTotal::Gift, Money::fromUnits(sold.toLongLong()));
    if (!total)
        return total; // the scope rolls the mark back
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return total;
}

} // namespace braidmere
