#include "books/LedgerPoster.h"

#include "core/TypedEntry.h"
#include "data/DataAccess.h"

#include <QVariant>

#include <utility>

namespace braidmere {

namespace {

QVariant nullOrKey(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::LongLong));
}

} // namespace

Failure LedgerPoster::notPosted(const QString& why) {
    return Failure{QStringLiteral("The transaction could not be posted: %1").arg(why)};
}

LedgerPoster::LedgerPoster(QSqlDatabase db)
    : m_db(std::move(db)) {}

Result<qint64> LedgerPoster::paymentIdOf(const LedgerPosting& posting) {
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
    // Every row within one row's range keeps the totals the database adds up exact, whoever posts.
    for (const auto& [amount, name] :
         {std::pair(posting.deposit, "deposit"), std::pair(posting.withdrawal, "withdrawal")}) {
        if (!WithinRowRange(amount))
            return Failure{
                QStringLiteral("The %1 %2 is beyond what a ledger row holds (%3 either way). "
                               "Nothing was posted.")
                    .arg(QLatin1String(name), amount.toCurrency(), kLargestRowAmount.toCurrency())};
    }
    return paymentId;
}

Result<qint64> LedgerPoster::post(const LedgerPosting& posting) {
    const Result<qint64> paymentId = paymentIdOf(posting);
    if (!paymentId)
        return paymentId;

    // The same name finds the same type for as long as the caller's transaction lasts: only its own
    // writes could change what it finds, and those are the types it creates here.
    auto type = m_types.constFind(posting.accountType);
    if (type == m_types.cend()) {
        const Result<AccountTypeRecord> found = AccountTypeRecord::findOrCreate(m_db, posting.accountType);
        if (!found)
            return notPosted(found.error());
        type = m_types.insert(posting.accountType, found.value());
    }
    const AccountTypeRecord& account = *type;

    const Result<Written> inserted = Write(
        m_db, {QStringLiteral("INSERT INTO BusinessLedger (TransactionID, TransactionDescription, PaymentID, "
                              "AccountNumber, AccountType, AccountTypeID, CreditDebit, TransactionAmount, "
                              "TransactionAmountNeg, DepositAmount, WithdrawalAmount, TransactionDate, "
                              "TicketID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {posting.transactionId ? QVariant(*posting.transactionId) : account.accountNumber,
                posting.description, paymentId.value(), account.accountNumber, account.accountType,
                account.accountTypeId, account.creditDebit, QVariant::fromValue(posting.deposit),
                QVariant::fromValue(posting.withdrawal), QVariant::fromValue(posting.deposit),
                QVariant::fromValue(posting.withdrawal), posting.date, nullOrKey(posting.ticketId)}});
    if (!inserted)
        return notPosted(inserted.error());
    return inserted.value().newKey.value_or(0);
}

} // namespace braidmere
