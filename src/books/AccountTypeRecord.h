#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QtGlobal>

namespace braidmere {

// One row of the chart of accounts, AccountType, as the ledger rows copy it.
struct AccountTypeRecord {
    qint64 accountTypeId = 0;
    QString accountType;    // the name as stored, in its stored letter case
    QString creditDebit;    // "Credit" or "Debit" ("credit" on old rows); empty when the row has none
    QVariant accountNumber; // a whole number, or NULL on a row that has none

    // The type named so, compared without regard to case (the lowest AccountTypeID when several match).
    // When there is none, creates it with "Credit" and an AccountNumber equal to its new AccountTypeID.
    // Call it inside the caller's transaction, so a type created for a posting that then fails goes too.
    static Result<AccountTypeRecord> findOrCreate(QSqlDatabase db, const QString& name);
};

} // namespace braidmere
