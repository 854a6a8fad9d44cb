#include "books/LedgerRepost.h"

#include "books/LedgerPoster.h"
#include "core/TransactionScope.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"

namespace braidmere {

namespace {

// The item's table and columns as the schema spells them; nothing when it lacks one of them.
std::optional<std::pair<QString, std::pair<QString, QString>>> itemNames(const LedgerItem& item) {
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

Result<qint64> RepostLedgerItem(const LedgerItem& item, std::optional<qint64> earlierRow,
                                const std::optional<LedgerPosting>& posting) {
    const auto names = itemNames(item);
    if (!names)
        return Failure{QStringLiteral("%1 has no column %2 or %3 to post from.")
                           .arg(item.table, item.key, item.ledgerColumn)};
    if (posting) {
        if (Result<qint64> checked = LedgerPoster::paymentIdOf(*posting); !checked)
            return checked.failure();
    }

    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return LedgerPoster::notPosted(scope.error());
    if (earlierRow) {
        const Result<Written> removed =
            Write(db, {QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID = ?"), {*earlierRow}});
        if (!removed)
            return LedgerPoster::notPosted(removed.error());
    }
    qint64 accountId = 0;
    if (posting) {
        const Result<qint64> posted = LedgerPoster(db).post(*posting);
        if (!posted)
            return posted.failure();
        accountId = posted.value();
    }
    const auto& [table, columns] = *names;
    const Result<Written> linked = Write(
        db, {QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, columns.second, columns.first),
             {accountId, item.id}});
    if (!linked)
        return LedgerPoster::notPosted(linked.error());
    if (linked.value().changed != 1)
        return LedgerPoster::notPosted(
            QStringLiteral("the %1 row it is posted for is no longer on file.").arg(table));
    if (Result<void> committed = scope.commit(); !committed)
        return LedgerPoster::notPosted(committed.error());
    return accountId;
}

} // namespace braidmere
