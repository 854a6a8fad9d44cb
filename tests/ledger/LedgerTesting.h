#pragma once

#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"

#include <QDate>
#include <QString>
#include <QTest>
#include <QVariant>

// Rows of a small ledger written straight into a test's database, and its figures read back by plain sums.
namespace braidmere::test {

inline Money dollars(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

// Runs a write on the main connection; a failure fails the case (checked by the caller's next QCOMPARE).
inline void writeOrFail(const QString& sql, const QVariantList& values) {
    if (const QString error = run(GetConnection(), sql, values); !error.isEmpty())
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
}

// A ledger row as a person typed it, or as a posting left it; its AccountID.
inline qint64 addLedgerRow(const QString& account, const QVariant& accountTypeId, const char* deposit,
                           const char* withdrawal, QDate date, qint64 paymentId = 1,
                           const QString& description = {}) {
    const QVariant in = deposit ? QVariant(dollars(deposit).units()) : QVariant();
    const QVariant out = withdrawal ? QVariant(dollars(withdrawal).units()) : QVariant();
    writeOrFail(
        QStringLiteral("INSERT INTO BusinessLedger (PaymentID, AccountType, AccountTypeID, DepositAmount, "
                       "WithdrawalAmount, TransactionAmount, TransactionAmountNeg, TransactionDate, "
                       "TransactionDescription) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {paymentId, account, accountTypeId, in, out, in, out, date.toString(Qt::ISODate), description});
    return scalar(GetConnection(), QStringLiteral("SELECT max(AccountID) FROM BusinessLedger")).toLongLong();
}

// An account type; its AccountTypeID.
inline qint64 addAccountType(const QString& name, qint64 number, const QString& side) {
    writeOrFail(
        QStringLiteral("INSERT INTO AccountType (AccountType, AccountNumber, CreditDebit) VALUES (?, ?, ?)"),
        {name, number, side});
    return scalar(GetConnection(), QStringLiteral("SELECT max(AccountTypeID) FROM AccountType")).toLongLong();
}

// "credits|debits|rows" as the kept row holds them, and as the ledger's rows add up.
inline QString keptLedgerTotals() {
    return scalar(GetConnection(),
                  QStringLiteral("SELECT Credits || '|' || Debits || '|' || RowCount FROM LedgerTotals"))
        .toString();
}
inline QString summedLedgerTotals() {
    return scalar(GetConnection(),
                  QStringLiteral(
                      "SELECT coalesce(sum(DepositAmount), 0) || '|' || coalesce(sum(WithdrawalAmount), "
                      "0) || '|' || count(*) FROM BusinessLedger"))
        .toString();
}

} // namespace braidmere::test

#include "ledger/screens/LedgerScreens.h"
#include "support/HostedScreenCase.h"

namespace braidmere::test {

// The ledger's screens over a started database, registered, with a host window shown for them.
class LedgerScreenCase : public HostedScreenCase {
protected:
    void startLedger() { startHosted({}, registerLedgerScreens); }
};

} // namespace braidmere::test
