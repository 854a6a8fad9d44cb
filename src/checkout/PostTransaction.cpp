#include "checkout/PostTransaction.h"

#include "checkout/AccountTypeRecord.h"
#include "core/Dates.h"
#include "core/TransactionScope.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace braidmere {

namespace {

Failure transactionNotPosted(const QString& why) {
    return Failure{QStringLiteral("The transaction could not be posted: %1").arg(why)};
}

QVariant orNull(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::LongLong));
}

} // namespace

Result<qint64> PostTransaction(const LedgerPosting& posting) {
    // PaymentID is a number: the next payment number is the largest plus one, which text would break.
    const QString paymentText = posting.paymentId.trimmed();
    if (paymentText.isEmpty())
        return Failure{QStringLiteral("The transaction has no PaymentID. Nothing was posted.")};
    bool numeric = false;
    const qint64 paymentId = paymentText.toLongLong(&numeric, 10);
    if (!numeric)
        return Failure{
            QStringLiteral("The PaymentID must be a whole number; \"%1\" is not. Nothing was posted.")
                .arg(posting.paymentId)};
    if (!posting.date.isValid())
        return Failure{QStringLiteral("The transaction has no valid date. Nothing was posted.")};

    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return transactionNotPosted(scope.error());
    const Result<AccountTypeRecord> type = AccountTypeRecord::findOrCreate(db, posting.accountType);
    if (!type)
        return transactionNotPosted(type.error());
    const AccountTypeRecord& account = type.value();

    const Result<QSqlQuery> insert = RunBound(
        db,
        QStringLiteral("INSERT INTO BusinessLedger (TransactionID, TransactionDescription, PaymentID, "
                       "AccountNumber, AccountType, "
                       "AccountTypeID, CreditDebit, TransactionAmount, TransactionAmountNeg, DepositAmount, "
                       "WithdrawalAmount, "
                       "TransactionDate, TicketID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {posting.transactionId ? QVariant(*posting.transactionId) : account.accountNumber,
         posting.description, paymentId, account.accountNumber, account.accountType, account.accountTypeId,
         account.creditDebit, QVariant::fromValue(posting.deposit), QVariant::fromValue(posting.withdrawal),
         QVariant::fromValue(posting.deposit), QVariant::fromValue(posting.withdrawal), posting.date,
         orNull(posting.ticketId)});
    if (!insert)
        return transactionNotPosted(insert.error());
    const qint64 accountId = insert.value().lastInsertId().toLongLong();
    if (Result<void> committed = scope.commit(); !committed)
        return transactionNotPosted(committed.error());
    return accountId;
}

} // namespace braidmere
