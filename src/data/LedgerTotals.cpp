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
QString applyChange() {
    return QStringLiteral(
        "UPDATE LedgerTotals SET Credits = Credits - coalesce(old.DepositAmount, 0) + "
        "coalesce(new.DepositAmount, 0), Debits = Debits - coalesce(old.WithdrawalAmount, 0) "
        "+ coalesce(new.WithdrawalAmount, 0);");
}

} // namespace

QStringList createStatements() {
    return kepttotals::statements(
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

} // namespace braidmere::ledgertotals
