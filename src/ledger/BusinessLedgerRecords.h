#pragma once

#include "core/Result.h"
#include "data/Connections.h"
#include "record/RecordSource.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

namespace braidmere {

// One entry of the ledger's account list: an AccountType row, shown as its number, " - " and its name.
struct LedgerAccount {
    qint64 accountTypeId = 0;
    QVariant accountNumber; // NULL on a type that has none
    QString accountType;

    QString text() const;
};

// Why a ledger row cannot be stored as typed: the message, its title, and the box (by its place in
// txtFields) that takes the focus, 0 for none.
struct LedgerEntryRefusal {
    QString text;
    QString title;
    int focusBox = 0;
};

// The business ledger's rows as the ledger screen keeps them: the rows by account name, the next payment
// number, the checks before a row is stored, the account list, and the delete that marks the check,
// paycheck or payable posted as the row not posted again.
class BusinessLedgerRecords {
public:
    // Every BusinessLedger row, in account-name order (served by its index), keyed by AccountID.
    static RecordSource source();

    // The payment number a new row is offered: the largest PaymentID of the ledger plus 1, posted rows
    // included; 0 when no row holds one.
    static Result<qint64> nextPaymentId(QSqlDatabase db);

    // The checks Update makes, in its order, on what the boxes hold: the payment number (a whole number),
    // the account name, and the date. Nothing when the row may be stored.
    static std::optional<LedgerEntryRefusal> checkEntry(const QString& paymentId, const QString& account,
                                                        const QString& date);
    // The same checks in two parts, as Update makes them: the payment number and the account, and after
    // the empty amounts have become zero, the date.
    static std::optional<LedgerEntryRefusal> checkPaymentAndAccount(const QString& paymentId,
                                                                    const QString& account);
    static std::optional<LedgerEntryRefusal> checkDate(const QString& date);
    // An amount the screen would store from one of its four amount boxes (by place: 3 and 4 the
    // transaction amounts, 5 the deposit, 6 the withdrawal), as typed or as the amount it reads as: whole
    // cents within a row's range, so the totals the database keeps stay exact. Nothing when it may be
    // stored; else the refusal naming the box, which takes the focus.
    static std::optional<LedgerEntryRefusal> checkAmount(int box, const QString& text);

    // Every account type, in the order they were made.
    static Result<QList<LedgerAccount>> accounts(QSqlDatabase db = GetConnection());

    // The check, paycheck and payable posted as this ledger row are marked not posted (ledgerid 0). Run in
    // the transaction that deletes the row.
    static Result<void> clearLinks(QSqlDatabase db, const QVariant& accountId);
    // Deletes the ledger row and clears the links to it, all in one transaction.
    static Result<void> deleteRow(QSqlDatabase db, const QVariant& accountId);
};

} // namespace braidmere
