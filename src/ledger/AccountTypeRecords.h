#pragma once

#include "core/Result.h"
#include "record/RecordSource.h"

#include <QSqlDatabase>
#include <QVariant>

namespace braidmere {

// The chart of accounts as the account types' screen keeps it. A ledger row copies its account's name,
// number and side; saving a type rewrites them in every ledger row that carries the type's key, in the
// save's transaction.
class AccountTypeRecords {
public:
    // Every AccountType row, by name (served by its index).
    static RecordSource source();

    // The ledger rows of the type with this key take its name, number and side as stored now. Rows that
    // already hold them are left alone, so saving a type without such a change writes no ledger row.
    static Result<void> rewriteLedgerRows(QSqlDatabase db, const QVariant& accountTypeId);
};

} // namespace braidmere
