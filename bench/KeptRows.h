#pragma once

#include "core/Result.h"

#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace braidmere::bench {

// A row as stored, every column, kept to be written back after a timed write that committed: a save is
// timed with its commit, as a person waits for it, and the salon stays as generated.
struct KeptRow {
    QString table;
    QString key; // the key column
    QVariant id;
    QStringList columns; // quoted
    QVariantList values;
};

// The row of `table` whose `key` is `id`; none when there is no such row.
Result<std::optional<KeptRow>> keepRow(const QString& table, const QString& key, const QVariant& id);

// Every column of the kept row written back over the row of its key.
Result<void> writeRowBack(const KeptRow& kept);

// A record posted to the ledger and the ledger row its `ledgerid` names (none when it is not posted), kept
// before a timed save and post.
struct KeptPosting {
    KeptRow record;
    std::optional<KeptRow> ledger;
};

Result<KeptPosting> keepPosting(const QString& table, const QString& key, const QVariant& id);

// In one transaction: the ledger row a timed post wrote (0 for none) removed, the earlier one written again
// with its own AccountID when the post removed it, and the record's every column as it was.
Result<void> putBackPosting(const KeptPosting& kept, qint64 postedRow);

} // namespace braidmere::bench
