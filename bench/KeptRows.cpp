/*
 * Keeps rows before a timed write and restores them after it, through the program's data layer on
 * GetConnection(). keepRow copies a row's every column, and writeRowBack updates the row from that
 * copy. keepPosting keeps a record together with the BusinessLedger row its ledgerid names.
 * putBackPosting restores both in one transaction.
 */
#include "KeptRows.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"
#include "data/TransactionScope.h"

namespace braidmere::bench {

// Table and key are placed into the SQL as given; only the id is bound. The callback returns false
// to stop after the first row, and no row leaves `kept` empty.
Result<std::optional<KeptRow>> keepRow(const QString& table, const QString& key, const QVariant& id) {
    std::optional<KeptRow> kept;
    const Result<void> read =
        Read(GetConnection(), {QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, key), {id}},
             [&](const DataRow& row) {
                 kept = KeptRow{.table = table, .key = key, .id = id};
                 for (int i = 0; i < row.columnCount(); ++i) {
                     // Column names are stored already quoted, so the UPDATE and INSERT built from
                     // them use them directly.
                     kept->columns << schema::quoted(row.columnName(i));
                     kept->values << row.value(i);
                 }
                 return false; // the one row of its key
             });
    if (!read)
        return read.failure();
    return kept;
}

Result<void> writeRowBack(const KeptRow& kept) {
    QStringList sets;
    for (const QString& column : kept.columns)
        sets << column + QStringLiteral(" = ?");
    // Columns "A" and "B" give UPDATE t SET "A" = ?,"B" = ? WHERE key = ?, bound with the kept
    // values then the id; the key column is among them and is set to its own value.
    const Result<Written> updated =
        Write(GetConnection(),
              {QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(kept.table, sets.join(u','), kept.key),
               kept.values + QVariantList{kept.id}});
    return updated ? success() : Failure{updated.error()};
}

Result<KeptPosting> keepPosting(const QString& table, const QString& key, const QVariant& id) {
    const Result<std::optional<KeptRow>> record = keepRow(table, key, id);
    if (!record)
        return record.failure();
    if (!record.value())
        return Failure{QStringLiteral("%1 %2 is not on file").arg(table, id.toString())};
    KeptPosting kept{.record = *record.value()};
    // Without a ledgerid column, indexOf gives -1 and value(-1) an invalid QVariant, whose
    // toLongLong is 0, so no ledger row is kept.
    const QVariant ledgerId =
        kept.record.values.value(kept.record.columns.indexOf(schema::quoted(u"ledgerid")));
    if (ledgerId.toLongLong() != 0) {
        const Result<std::optional<KeptRow>> ledger =
            keepRow(QStringLiteral("BusinessLedger"), QStringLiteral("AccountID"), ledgerId);
        if (!ledger)
            return ledger.failure();
        // Stays empty when the named ledger row is not on file.
        kept.ledger = ledger.value();
    }
    return kept;
}

Result<void> putBackPosting(const KeptPosting& kept, qint64 postedRow) {
    TransactionScope back(GetConnection());
    if (!back.started())
        return Failure{back.error()};
    // A postedRow of 0 means the timed step wrote no ledger row.
    if (postedRow != 0) {
        if (Result<Written> removed =
                Write(GetConnection(),
                      {QStringLiteral("DELETE FROM BusinessLedger WHERE AccountID = ?"), {postedRow}});
            !removed)
            return removed.failure();
    }
    if (kept.ledger) {
        const Result<QVariant> present =
            ReadValue(GetConnection(), {QStringLiteral("SELECT 1 FROM BusinessLedger WHERE AccountID = ?"),
                                        {kept.ledger->id}});
        if (!present)
            return present.failure();
        // An invalid value means the SELECT found no row; only then is the kept ledger row
        // inserted again, with its own AccountID among the columns.
        if (!present.value().isValid()) {
            QStringList marks;
            for (qsizetype i = 0; i < kept.ledger->columns.size(); ++i)
                marks << QStringLiteral("?");
            if (Result<Written> inserted =
                    Write(GetConnection(), {QStringLiteral("INSERT INTO BusinessLedger (%1) VALUES (%2)")
                                                .arg(kept.ledger->columns.join(u','), marks.join(u',')),
                                            kept.ledger->values});
                !inserted)
                return inserted.failure();
        }
    }
    // The record is written back last, so its ledgerid again names the restored ledger row.
    if (Result<void> record = writeRowBack(kept.record); !record)
        return record;
    return back.commit();
}

} // namespace braidmere::bench
