#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QStringList>

// What the whole business ledger adds up to, kept in the one row of LedgerTotals: the number of rows and
// the sums of DepositAmount (Credits) and WithdrawalAmount (Debits), an amount never given counting as 0.
// Triggers on BusinessLedger keep it on every insert, delete and change of the two amounts, whichever code
// writes the row, so the ledger screen reads its totals and its row count from one row instead of summing
// ten years of rows at every activation. Rewriting a row's account (a renamed account type) fires nothing.
namespace braidmere::ledgertotals {

// The triggers dropped and made again, then the one row worked out from the ledger.
QStringList createStatements();
Result<void> Create(QSqlDatabase& db);

} // namespace braidmere::ledgertotals
