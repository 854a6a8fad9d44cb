#include "checkout/PostTransaction.h"

#include "checkout/AccountTypeRecord.h"
#include "core/Dates.h"
#include "core/TransactionScope.h"
#include "data/Connections.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace braidmere {

namespace {

Failure notPosted(const QString& why) {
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
        return notPosted(scope.error());
    const Result<AccountTypeRecord> type = AccountTypeRecord::findOrCreate(db, posting.accountType);
    if (!type)
        return notPosted(type.error());
    const AccountTypeRecord& account = type.value();

    QSqlQuery insert(db);
    insert.prepare(
        QStringLiteral("INSERT INTO BusinessLedger (TransactionID, TransactionDescription, PaymentID, "
                       "AccountNumber, AccountType, "
                       "AccountTypeID, CreditDebit, TransactionAmount, TransactionAmountNeg, DepositAmount, "
                       "WithdrawalAmount, "
                       "TransactionDate, TicketID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(posting.transactionId ? QVariant(*posting.transactionId) : account.accountNumber);
    insert.addBindValue(posting.description);
    insert.addBindValue(paymentId);
    insert.addBindValue(account.accountNumber);
    insert.addBindValue(account.accountType);
    insert.addBindValue(account.accountTypeId);
    insert.addBindValue(account.creditDebit);
    insert.addBindValue(posting.deposit.units());
    insert.addBindValue(posting.withdrawal.units());
    insert.addBindValue(posting.deposit.units());
    insert.addBindValue(posting.withdrawal.units());
    insert.addBindValue(dates::toIso(posting.date));
    insert.addBindValue(orNull(posting.ticketId));
    if (!insert.exec())
        return notPosted(insert.lastError().text());
    const qint64 accountId = insert.lastInsertId().toLongLong();
    if (Result<void> committed = scope.commit(); !committed)
        return notPosted(committed.error());
    return accountId;
}

} // namespace braidmere
