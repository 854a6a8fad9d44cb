#include "KeptRows.h"

#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "data/Schema.h"
#include "data/TransactionScope.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace braidmere::bench {

Result<std::optional<KeptRow>> keepRow(const QString& table, const QString& key, const QVariant& id) {
    Result<QSqlQuery> read =
        RunBound(GetConnection(), QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, key), {id});
    if (!read)
        return read.failure();
    if (!read.value().next())
        return std::optional<KeptRow>();
    KeptRow kept{.table = table, .key = key, .id = id};
    const QSqlRecord record = read.value().record();
    for (int i = 0; i < record.count(); ++i) {
        kept.columns << schema::quoted(record.fieldName(i));
        kept.values << read.value().value(i);
    }
    return std::optional(kept);
}

Result<void> writeRowBack(const KeptRow& kept) {
    QStringList sets;
    for (const QString& column : kept.columns)
        sets << column + QStringLiteral(" = ?");
    const Result<QSqlQuery> updated =
        RunBound(GetConnection(),
                 QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(kept.table, sets.join(u','), kept.key),
                 kept.values + QVariantList{kept.id});
    return updated ? success() : Failure{updated.error()};
}

Result<KeptPosting> keepPosting(const QString& table, const QString& key, const QVariant& id) {
    const Result<std::optional<KeptRow>> record = keepRow(table, key, id);
    if (!record)
        return record.failure();
    if (!record.value())
        return Failure{QStringLiteral("%1 %2 is not on file").arg(table, id.toString())};
    KeptPosting kept{.record = *record.value()};
    const QVariant ledgerId =
        kept.record.values.value(kept.record.columns.indexOf(schema::quoted(u"ledgerid")));
    if (ledgerId.toLongLong() != 0) {
        const Result<std::optional<KeptRow>> ledger =
            keepRow(QStringLiteral("BusinessLedger"), QStringLiteral("AccountID"), ledgerId);
        if (!ledger)
            return ledger.failure();
        kept.ledger = ledger.value();
    }
    return kept;
}

Result<void> putBackPosting(const KeptPosting& kept, qint64 postedRow) {
    TransactionScope back(GetConnection());
    if (!back.started())
        return Failure{back.error()};
    if (postedRow != 0) {
        if (Result<QSqlQuery> removed =
                RunBound(GetConnection(), QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID = ?"),
                         {postedRow});
            !removed)
            return removed.failure();
    }
    if (kept.ledger) {
        Result<QSqlQuery> present =
            RunBound(GetConnection(), QStringLiteral("SELECT 1 FROM BusinessLedger WHERE AccountID = ?"),
                     {kept.ledger->id});
        if (!present)
            return present.failure();
        if (!present.value().next()) {
            QStringList marks;
            for (qsizetype i = 0; i < kept.ledger->columns.size(); ++i)
                marks << QStringLiteral("?");
            if (Result<QSqlQuery> inserted =
                    RunBound(GetConnection(),
                             QStringLiteral("INSERT INTO BusinessLedger (%1) VALUES (%2)")
                                 .arg(kept.ledger->columns.join(u','), marks.join(u',')),
                             kept.ledger->values);
                !inserted)
                return inserted.failure();
        }
    }
    if (Result<void> record = writeRowBack(kept.record); !record)
        return record;
    return back.commit();
}

} // namespace braidmere::bench
