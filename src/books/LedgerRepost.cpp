/*
 * Reposts a ledger item inside one database transaction. It first checks the item's table and
 * columns against the schema and checks the posting's PaymentID. Then, under the write lock, it
 * reads the item's ledger link again and compares it with what the caller read. Only when the two
 * match does it delete the earlier BusinessLedger row, insert the new row through LedgerPoster,
 * point the item's ledger column at that row, and commit last. RepostLedgerItem reduces any
 * failure to its message, and PostedMeanwhileText words a changed link.
 */
#include "books/LedgerRepost.h"

#include "books/LedgerPoster.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"
#include "data/TransactionScope.h"

namespace braidmere {

namespace {

// The item's table and columns as the schema spells them; nothing when it lacks one of them.
std::optional<std::pair<QString, std::pair<QString, QString>>> itemNames(const LedgerItem& item) {
    // The table and both columns must be known to the schema, and the returned names come from the
    // schema, so the SQL below is built only from those names.
    const schema::Table* table = schema::findTable(item.table);
    if (!table)
        return std::nullopt;
    const schema::Column* key = table->column(item.key);
    const schema::Column* ledger = table->column(item.ledgerColumn);
    if (!key || !ledger)
        return std::nullopt;
    return std::pair(QString::fromLatin1(table->name),
                     std::pair(QString::fromLatin1(key->name), QString::fromLatin1(ledger->name)));
}

} // namespace

Result<qint64, RepostFailure> RepostLedgerItemAsRead(const LedgerItem& item, std::optional<qint64> earlierRow,
                                                     const std::optional<LedgerPosting>& posting) {
    // Every failure except a changed link carries an empty linkedNow, so callers tell the two
    // kinds apart by that field alone.
    const auto refused = [](const Failure& failure) { return RepostFailure{failure.message, std::nullopt}; };
    const auto names = itemNames(item);
    if (!names)
        return RepostFailure{QStringLiteral("%1 has no column %2 or %3 to post from.")
                                 .arg(item.table, item.key, item.ledgerColumn),
                             std::nullopt};
    // The PaymentID is checked before the transaction begins, so a posting that would be refused
    // never takes the write lock.
    if (posting) {
        if (Result<qint64> checked = LedgerPoster::paymentIdOf(*posting); !checked)
            return refused(checked.failure());
    }
    const auto& [table, columns] = *names;

    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return refused(LedgerPoster::notPosted(scope.error()));
    // The link as it stands under the write lock: another desk may have posted the item while this one's
    // question and dialog were on screen, and its row would be left unlinked behind ours.
    const Result<QVariant> linked = ReadValue(
        db, {QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(columns.second, table, columns.first),
             {item.id}});
    if (!linked)
        return refused(LedgerPoster::notPosted(linked.error()));
    // An invalid value means no row matched the key, which is different from a ledger column
    // holding 0.
    if (!linked.value().isValid())
        return refused(LedgerPoster::notPosted(
            QStringLiteral("the %1 row it is posted for is no longer on file.").arg(table)));
    const qint64 linkedNow = linked.value().toLongLong();
    // Example: the caller read 0 (earlierRow empty) and another desk has since posted row 57.
    // Because 57 differs from 0, the failure carries 57 and the function returns before any write
    // or commit.
    if (linkedNow != earlierRow.value_or(0))
        return RepostFailure{PostedMeanwhileText(linkedNow), linkedNow};

    if (earlierRow) {
        const Result<Written> removed =
            Write(db, {QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID = ?"), {*earlierRow}});
        if (!removed)
            return refused(LedgerPoster::notPosted(removed.error()));
    }
    // This stays 0 when there is no posting, so the item ends up unlinked once its earlier row is
    // deleted.
    qint64 accountId = 0;
    if (posting) {
        const Result<qint64> posted = LedgerPoster(db).post(*posting);
        if (!posted)
            return refused(posted.failure());
        accountId = posted.value();
    }
    const Result<Written> relinked = Write(
        db, {QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, columns.second, columns.first),
             {accountId, item.id}});
    if (!relinked)
        return refused(LedgerPoster::notPosted(relinked.error()));
    // Any changed count other than one is reported as the item's row being gone, and the function
    // returns without committing.
    if (relinked.value().changed != 1)
        return refused(LedgerPoster::notPosted(
            QStringLiteral("the %1 row it is posted for is no longer on file.").arg(table)));
    if (Result<void> committed = scope.commit(); !committed)
        return refused(LedgerPoster::notPosted(committed.error()));
    return accountId;
}

Result<qint64> RepostLedgerItem(const LedgerItem& item, std::optional<qint64> earlierRow,
                                const std::optional<LedgerPosting>& posting) {
    Result<qint64, RepostFailure> written = RepostLedgerItemAsRead(item, earlierRow, posting);
    if (!written)
        return Failure{written.failure().message};
    return written.value();
}

// The text is chosen only by whether the column now holds a row (nonzero) or nothing (0).
QString PostedMeanwhileText(qint64 linkedNow) {
    return linkedNow != 0
               ? QStringLiteral(
                     "Another desk has just posted this transaction to the ledger. Nothing was posted.")
               : QStringLiteral("Another desk has just removed this transaction from the ledger. Nothing was "
                                "posted.");
}

} // namespace braidmere
