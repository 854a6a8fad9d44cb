#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QStringList>

// What the whole business ledger adds up to, kept in the one row of LedgerTotals: the number of rows and
// the sums of DepositAmount (Credits) and WithdrawalAmount (Debits), an amount never given counting as 0.
// Triggers on BusinessLedger keep it on every insert, delete and change of the two amounts, whichever code
// writes the row, so the ledger screen reads its totals and its row count from one row instead of summing
// ten years of rows at every activation. Rewriting a row's account (a renamed account type) fires nothing.
// The totals are exact or the write is refused: a write that would make a whole total overflow (or
// no longer whole) fails with the database's error "The ledger's totals cannot take this amount exactly.",
// and the fill fails on a ledger whose sums do not fit ("integer overflow").
namespace braidmere::ledgertotals {

// The trigger whose absence says a file's totals are not yet guarded (the last the guard makes).
inline constexpr const char* kGuardTrigger = "LedgerTotals_exact_deleted";

// The triggers dropped and made again, then the one row worked out from the ledger.
QStringList createStatements();
Result<void> Create(QSqlDatabase& db);
// The refusal of an inexact total alone, made again, for a file whose totals are kept already.
Result<void> Guard(QSqlDatabase& db);

} // namespace braidmere::ledgertotals
