/*
 * Adds money to a customer's gift or package total, and credits a gift certificate from the log to
 * a customer's gift total, each in a TransactionScope that rolls back on every early return.
 * addToTotal raises the column with coalesce, insists that exactly one customer row changed, then
 * reads the new total back. Crediting marks the log row with an update that only matches a row not
 * yet credited, so a row already credited adds nothing, and the mark and the raise commit together
 * or not at all.
 */
#include "giftcards/GiftCredits.h"

#include "core/Dates.h"
#include "core/TypedEntry.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"
#include "data/TransactionScope.h"

namespace braidmere {

namespace {

// The statements of one total: its raise and its read, each text made once.
struct TotalStatements {
    QString raise;
    QString read;

    // The column is spliced into the text; only the two fixed names from statementsOf reach it.
    explicit TotalStatements(const QString& column)
        : raise(QStringLiteral("UPDATE Customers SET %1 = coalesce(%1, 0) + ? WHERE CustomerID = ?")
                    .arg(column))
        , read(QStringLiteral("SELECT %1 FROM Customers WHERE CustomerID = ?").arg(column)) {}
};

const TotalStatements& statementsOf(PrepaidTotal total) {
    // Function statics: each pair of texts is built once, on first use.
    static const TotalStatements gift(QStringLiteral("GiftCardBalance"));
    static const TotalStatements package(QStringLiteral("PackageIssuedAmt"));
    // Any value other than Gift is taken as the package total.
    return total == PrepaidTotal::Gift ? gift : package;
}

// Adds inside the caller's transaction, or alone.
Result<Money> addToTotal(QSqlDatabase db, const QString& customerId, PrepaidTotal total, Money amount) {
    const TotalStatements& statements = statementsOf(total);
    Result<Written> raised = Write(db, {statements.raise, {amount.units(), customerId}});
    if (!raised)
        return Failure{raised.error()};
    // Zero rows changed means no customer has that id.
    if (raised.value().changed != 1)
        return Failure{QStringLiteral("The customer %1 is not on file.").arg(customerId)};
    Result<QVariant> read = ReadValue(db, {statements.read, {customerId}});
    if (!read)
        return Failure{read.error()};
    // An invalid value means no row came back for the id.
    if (!read.value().isValid())
        return Failure{QStringLiteral("The customer %1 is not on file.").arg(customerId)};
    return values::storedMoney(read.value());
}

QString totalName(PrepaidTotal total) {
    return total == PrepaidTotal::Gift ? QStringLiteral("gift") : QStringLiteral("package");
}

} // namespace

// Text for a credit of zero or less, naming the total and the amount.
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
            // toExact shows the amount with the fraction that fails the whole-cents check.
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
    // The limit is checked on the new total, after the write: e.g. a total already near the limit
    // plus a small credit; returning uncommitted has the scope's destructor undo the raise.
    if (added.value() > kLargestRowAmount)
        return Failure{QStringLiteral("The %1 total would be more than %2. Nothing was added.")
                           .arg(totalName(total), kLargestRowAmount.toCurrency())}; // the scope takes it back
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    // The customer's new total.
    return added;
}

Result<Money> CreditGiftLogRow(qint64 rowKey, const QString& customerId, const QString& user,
                               const QDateTime& when) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    // The log row is found by the schema's hidden key column.
    static const QString key = QLatin1String(schema::kHiddenKey);
    static const QString readSql = QStringLiteral("SELECT GiftCertificateSoldAmount, CreditedTo, CreditedOn "
                                                  "FROM GiftCertificates WHERE %1 = ?")
                                       .arg(key);
    static const QString markSql =
        QStringLiteral("UPDATE GiftCertificates SET CreditedTo = ?, CreditedBy = ?, "
                       "CreditedOn = ? WHERE %1 = ? AND CreditedOn IS NULL")
            .arg(key);
    Result<RowSet> row = ReadAll(db, {readSql, {rowKey}});
    if (!row)
        return Failure{row.error()};
    // An empty result means the row was deleted since it was listed.
    if (row.value().rows() == 0)
        return Failure{QStringLiteral("The gift certificate is no longer in the log.")};
    const QVariant sold = row.value().value(0, 0);
    // A CreditedOn already set refuses the credit; its date is shown in US form when it parses as
    // ISO, and raw otherwise.
    if (const QVariant creditedOn = row.value().value(0, 2); !creditedOn.isNull()) {
        const std::optional<QDateTime> on = dates::fromIsoDateTime(creditedOn.toString());
        return Failure{QStringLiteral("This gift certificate was already credited to %1 on %2.")
                           .arg(row.value().value(0, 1).toString(),
                                on ? dates::toUs(on->date()) : creditedOn.toString())};
    }
    if (sold.isNull())
        return Failure{QStringLiteral("This gift certificate has no sold amount.")};
    const Money amount = values::storedMoney(sold);
    // Zero and negative sold amounts are refused, so a credit never lowers the gift total.
    if (amount <= Money())
        return Failure{
            QStringLiteral("Only a gift certificate sold for an amount above zero can be credited; "
                           "this one's sold amount is %1.")
                .arg(amount.toCurrency())};

    // Marked only while not yet credited, so a second press, here or on another screen, adds nothing.
    Result<Written> marked = Write(db, {markSql, {customerId, user, dates::toIsoDateTime(when), rowKey}});
    if (!marked)
        return Failure{marked.error()};
    // No row changed means it was credited, or removed, after the read above.
    if (marked.value().changed != 1)
        return Failure{QStringLiteral("This gift certificate was already credited.")};
    // Raises the gift total by the sold amount inside the same transaction as the mark.
    Result<Money> total = addToTotal(db, customerId, PrepaidTotal::Gift, amount);
    if (!total)
        return total; // the scope rolls the mark back
    // Only a successful commit makes the mark and the raise stand together.
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return total;
}

} // namespace braidmere
