/*
 * Serves the business ledger screen: its record source, the next payment number, the checks an
 * entry must pass, the account pick list, and deleting a ledger row. Each check returns the first
 * refusal it finds, with a message, a title and a number, or nothing when the entry passes.
 * deleteRow removes the row and clears the links to it from check, payroll and supplier rows in
 * one transaction.
 */
#include "ledger/BusinessLedgerRecords.h"

#include "core/Dates.h"
#include "core/TypedEntry.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"

namespace braidmere {

QString LedgerAccount::text() const {
    // A type without a number shows its name after the separator alone, as the list always did.
    const QString number = accountNumber.isNull() ? QString() : accountNumber.toString();
    // Example: number 1010 and name Cash give "1010 - Cash"; a null number gives " - Cash".
    return number + QStringLiteral(" - ") + accountType;
}

RecordSource BusinessLedgerRecords::source() {
    return {.table = QStringLiteral("BusinessLedger"),
            .key = QStringLiteral("AccountID"),
            .columns = {QStringLiteral("PaymentID"), QStringLiteral("AccountNumber"),
                        QStringLiteral("AccountType"), QStringLiteral("DepositAmount"),
                        QStringLiteral("WithdrawalAmount"), QStringLiteral("TransactionAmount"),
                        QStringLiteral("TransactionAmountNeg"), QStringLiteral("TransactionDate"),
                        QStringLiteral("TransactionDescription"), QStringLiteral("Notes"),
                        QStringLiteral("AccountTypeID")},
            .order = {{QStringLiteral("AccountType")}}};
}

Result<qint64> BusinessLedgerRecords::nextPaymentId(QSqlDatabase db) {
    // One step down the payment numbers' index.
    static const QString sql = QStringLiteral("SELECT max(PaymentID) FROM BusinessLedger");
    const Result<QVariant> largest = ReadValue(db, {sql});
    if (!largest)
        return Failure{largest.error()};
    // An empty ledger gives 0; otherwise the result is the largest ID plus one, so 41 gives 42.
    if (largest.value().isNull())
        return qint64(0);
    return largest.value().toLongLong() + 1;
}

std::optional<LedgerEntryRefusal>
BusinessLedgerRecords::checkEntry(const QString& paymentId, const QString& account, const QString& date) {
    // Payment and account are checked before the date, so only the first refusal reaches the
    // caller.
    if (std::optional<LedgerEntryRefusal> refused = checkPaymentAndAccount(paymentId, account))
        return refused;
    return checkDate(date);
}

std::optional<LedgerEntryRefusal> BusinessLedgerRecords::checkPaymentAndAccount(const QString& paymentId,
                                                                                const QString& account) {
    // The trimmed ID must parse as a whole number: " 12 " passes, while "12a" and "" are refused
    // with the number 1.
    bool whole = false;
    (void)paymentId.trimmed().toLongLong(&whole);
    if (!whole)
        return LedgerEntryRefusal{
            QStringLiteral("You need to create a unique \"Numeric\" Payment ID for this entry."),
            QStringLiteral("Business Ledger."), 1};
    // Only an empty account text is refused; it is not trimmed first.
    if (account.isEmpty())
        return LedgerEntryRefusal{
            QStringLiteral("You must enter an account. Use the drop down box to select an account."),
            QStringLiteral("Business Ledger."), 0};
    return std::nullopt;
}

std::optional<LedgerEntryRefusal> BusinessLedgerRecords::checkDate(const QString& date) {
    const std::optional<QDate> day = dates::parse(date.trimmed());
    // A date that does not parse, or that dates::isStorable rejects, is refused.
    if (!day || !dates::isStorable(*day))
        return LedgerEntryRefusal{QStringLiteral("You must enter a transaction date."),
                                  QStringLiteral("Business Ledger"), 0};
    return std::nullopt;
}

std::optional<LedgerEntryRefusal> BusinessLedgerRecords::checkAmount(int box, const QString& text) {
    static const QStringView captions[] = {u"Transaction Amount (+)", u"Transaction Amount (-)",
                                           u"Deposit Amount", u"Withdrawal Amount"};
    // Boxes 3 to 6 map to the captions by box - 3 (3 is the + amount, 6 the withdrawal); any other
    // box gets no amount check.
    if (box < 3 || box > 6)
        return std::nullopt;
    // EmptyAmount::Zero is passed for empty text. A bad amount is refused with TypedCents' message
    // and the box number.
    if (const Result<Money> amount = TypedCents(text, captions[box - 3], EmptyAmount::Zero); !amount)
        return LedgerEntryRefusal{amount.error(), QStringLiteral("Business Ledger."), box};
    return std::nullopt;
}

Result<QList<LedgerAccount>> BusinessLedgerRecords::accounts(QSqlDatabase db) {
    static const QString sql = QStringLiteral(
        "SELECT AccountTypeID, AccountNumber, AccountType FROM AccountType ORDER BY AccountTypeID");
    QList<LedgerAccount> list;
    const Result<void> read = Read(db, {sql}, [&](const DataRow& row) {
        // A null number stays a null QVariant, so text() shows the name after the separator alone.
        list.append({row.int64(0), row.isNull(1) ? QVariant() : row.value(1), row.text(2)});
    });
    if (!read)
        return Failure{read.error()};
    return list;
}

Result<void> BusinessLedgerRecords::clearLinks(QSqlDatabase db, const QVariant& accountId) {
    static const QString checks = QStringLiteral("UPDATE Echeck SET ledgerid = 0 WHERE ledgerid = ?");
    static const QString paychecks = QStringLiteral("UPDATE Payroll SET ledgerid = 0 WHERE ledgerid = ?");
    static const QString payables = QStringLiteral("UPDATE Supplier SET ledgerid = 0 WHERE ledgerid = ?");
    // Each linked Echeck, Payroll or Supplier row gets ledgerid 0, and the first failed update
    // stops the loop. No transaction is opened here, so the caller's transaction holds the
    // updates.
    for (const QString& sql : {checks, paychecks, payables}) {
        if (Result<Written> cleared = Write(db, {sql, {accountId}}); !cleared)
            return Failure{cleared.error()};
    }
    return success();
}

Result<void> BusinessLedgerRecords::deleteRow(QSqlDatabase db, const QVariant& accountId) {
    static const QString sql = QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID = ?");
    // The delete and the link clearing share this scope, and any early return leaves it
    // uncommitted. A successful delete ends with commit's result.
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    if (Result<Written> deleted = Write(db, {sql, {accountId}}); !deleted)
        return Failure{deleted.error()};
    if (Result<void> cleared = clearLinks(db, accountId); !cleared)
        return cleared;
    return scope.commit();
}

} // namespace braidmere
