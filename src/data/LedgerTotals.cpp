#include "data/LedgerTotals.h"

#include "data/KeptTotals.h"

namespace braidmere::ledgertotals {

namespace {

// The row's amounts added to (sign "+") or taken from (sign "-") the totals, with the row itself.
QString applyRow(const char* row, const char* sign) {
    return QStringLiteral(
               "UPDATE LedgerTotals SET RowCount = RowCount %2 1, Credits = Credits %2 "
               "coalesce(%1.DepositAmount, 0), Debits = Debits %2 coalesce(%1.WithdrawalAmount, 0);")
        .arg(QLatin1String(row), QLatin1String(sign));
}

// Only the amounts change: the count stays.
QString changedCredits() {
    return QStringLiteral("Credits - coalesce(old.DepositAmount, 0) + coalesce(new.DepositAmount, 0)");
}
QString changedDebits() {
    return QStringLiteral("Debits - coalesce(old.WithdrawalAmount, 0) + coalesce(new.WithdrawalAmount, 0)");
}
QString applyChange() {
    return QStringLiteral("UPDATE LedgerTotals SET Credits = %1, Debits = %2;")
        .arg(changedCredits(), changedDebits());
}

// SQLite makes a sum that overflows 64 bits a REAL, which would then be kept and shown rounded: a write
// whose totals would no longer be whole numbers (an overflow, or an amount that is no whole number of
// ten-thousandths) is refused before it happens. Totals that are already not whole (a damaged file) do not
// stop every later write.
QString refusedWhen(const QString& credits, const QString& debits) {
    return QStringLiteral("WHEN (SELECT (typeof(Credits) = 'integer' AND typeof(%1) <> 'integer') OR "
                          "(typeof(Debits) = 'integer' AND typeof(%2) <> 'integer') FROM LedgerTotals) "
                          "BEGIN SELECT RAISE(ABORT, 'The ledger''s totals cannot take this amount "
                          "exactly.'); END")
        .arg(credits, debits);
}

QStringList guardStatements() {
    return kepttotals::statements(
        {{"LedgerTotals_exact_inserted",
          QStringLiteral("BEFORE INSERT ON BusinessLedger ") +
              refusedWhen(QStringLiteral("Credits + coalesce(new.DepositAmount, 0)"),
                          QStringLiteral("Debits + coalesce(new.WithdrawalAmount, 0)"))},
         {"LedgerTotals_exact_updated", QStringLiteral("BEFORE UPDATE OF DepositAmount, WithdrawalAmount ON "
                                                       "BusinessLedger ") +
                                            refusedWhen(changedCredits(), changedDebits())},
         {kGuardTrigger, QStringLiteral("BEFORE DELETE ON BusinessLedger ") +
                             refusedWhen(QStringLiteral("Credits - coalesce(old.DepositAmount, 0)"),
                                         QStringLiteral("Debits - coalesce(old.WithdrawalAmount, 0)"))}},
        {});
}

} // namespace

QStringList createStatements() {
    return guardStatements() +
           kepttotals::statements(
               {{"LedgerTotals_inserted", QStringLiteral("AFTER INSERT ON BusinessLedger BEGIN ") +
                                              applyRow("new", "+") + QStringLiteral(" END")},
                {"LedgerTotals_updated",
                 QStringLiteral("AFTER UPDATE OF DepositAmount, WithdrawalAmount ON BusinessLedger BEGIN ") +
                     applyChange() + QStringLiteral(" END")},
                {"LedgerTotals_deleted", QStringLiteral("AFTER DELETE ON BusinessLedger BEGIN ") +
                                             applyRow("old", "-") + QStringLiteral(" END")}},
               {QStringLiteral("DELETE FROM LedgerTotals"),
                QStringLiteral("INSERT INTO LedgerTotals (RowCount, Credits, Debits) SELECT count(*), "
                               "coalesce(sum(DepositAmount), 0), coalesce(sum(WithdrawalAmount), 0) FROM "
                               "BusinessLedger")});
}

Result<void> Create(QSqlDatabase& db) {
    return kepttotals::Run(db, createStatements());
}

Result<void> Guard(QSqlDatabase& db) {
    return kepttotals::Run(db, guardStatements());
}

} // namespace braidmere::ledgertotals
