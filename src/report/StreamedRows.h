#pragma once

#include "core/Result.h"
#include "report/ReportData.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

namespace braidmere {

// The rows of a report over a whole table (every ledger row, every ticket), read as the renderer needs
// them rather than held: the first pass reads them once, forward, a batch at a time, and a page is read
// again when it is painted, from the order key of its first row (a keyset read on the order's index). Its
// columns, kinds, sums and counts are those ReportData::read gives for the same statement; it has one
// level (no groups). Rows written while the report is open may shift a page by a row.
//
// Its rows are of two kinds: a statement's rows as they stand (a Query), or rows worked out in code from
// the units a Query reads (Computed: a ticket's rows from all its lines), which are read, and read again
// for a page, as a Query's rows are.
class StreamedRows {
public:
    // The report's query in parts: the select list and its tables ("SELECT ... FROM BusinessLedger"),
    // a condition with its values (or none), and the order: plain columns, each selected under its own
    // name, that tell every row apart together and end with the table's key (or, for a DISTINCT, a column the
    // rows are told apart by with the others, which may be null), on an index
    // that gives them in that order.
    struct Query {
        QString select;
        QString where = {};
        QVariantList values = {};
        QStringList order;
        ReportKinds kinds = {};
        // Columns the rows are grouped by ("GROUP BY ..."), or none: then each row is a group, its order
        // columns are group columns, and a page read from a key takes whole groups.
        QString group = {};
    };

    // Rows worked out in code: the query reads the report's units (a ticket each) in the report's order,
    // and `rowsOf` works out the rows of a batch of them, unit by unit in that order. A row's key is its
    // unit's key and its place among its unit's rows, so a page is read again from its first unit.
    struct Computed {
        Query units;
        QStringList columns;
        // Adds to `into` (made with `columns`) the rows of the units, unit by unit in their order, and to
        // `unitOf`, for each row added, its unit's row in `units`. A unit may give no row.
        std::function<Result<void>(const ReportData& units, ReportData& into, std::vector<qsizetype>& unitOf)>
            rowsOf;
    };

    // Checks the query by starting its read (nothing is read yet); a failure carries the database's words,
    // or names an order column the select does not give.
    static Result<StreamedRows> open(QSqlDatabase db, Query query);
    static Result<StreamedRows> open(QSqlDatabase db, Computed computed);

    StreamedRows(StreamedRows&&) noexcept;
    StreamedRows& operator=(StreamedRows&&) noexcept;
    ~StreamedRows();

    const QStringList& columns() const { return m_columns; }

    // The first pass: up to `rows` more rows, in order, from where the last batch stopped, added to `into`
    // (made with columns()), and to `keys` the order key that reads each again. Whether more may follow.
    // Computed rows come a unit at a time: the rows of up to `rows` more units.
    Result<bool> next(qint64 rows, ReportData& into, QList<QVariantList>& keys);
    // Starts the first pass again from the first row (a layout in another page size).
    Result<void> restart();

    // Up to `count` rows from the row of that key on, in order.
    Result<ReportData> rowsFrom(const QVariantList& key, qint64 count) const;

    // Every row from the first, read at once, for a caller that holds them all (a few days' report).
    Result<ReportData> readAll();

    // The statements the two reads run (benchmarks run them bare): the first pass, and a page's, a part
    // at a time until it has its rows.
    // For computed rows, the units' statements.
    Statement passStatement() const;
    static Statement passStatement(const Query& query);
    QList<Statement> pageStatements(const QVariantList& key, qint64 count) const;

private:
    StreamedRows() = default;
    Result<ReportData> rowsFrom(const QVariantList& key, qint64 count, QList<QVariantList>* keys) const;
    Result<ReportData> computedFrom(const QVariantList& key, qint64 count) const;

    QSqlDatabase m_db;
    Query m_query;
    QStringList m_columns;
    std::vector<int> m_keyColumns; // the order columns' places among the columns
    ReportData::Reader m_reader;
    // Computed rows: the units' read and the work that makes their rows.
    std::unique_ptr<StreamedRows> m_units;
    std::function<Result<void>(const ReportData&, ReportData&, std::vector<qsizetype>&)> m_rowsOf;
};

} // namespace braidmere
