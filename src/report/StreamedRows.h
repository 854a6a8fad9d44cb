#pragma once

#include "core/Result.h"
#include "report/ReportData.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace braidmere {

// The rows of a report over a whole table (every ledger row, every ticket), read as the renderer needs
// them rather than held: the first pass reads them once, forward, a batch at a time, and a page is read
// again when it is painted, from the order key of its first row (a keyset read on the order's index). Its
// columns, kinds, sums and counts are those ReportData::read gives for the same statement; it has one
// level (no groups). Rows written while the report is open may shift a page by a row.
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
    };

    // Checks the query by starting its read (nothing is read yet); a failure carries the database's words,
    // or names an order column the select does not give.
    static Result<StreamedRows> open(QSqlDatabase db, Query query);

    StreamedRows(StreamedRows&&) noexcept;
    StreamedRows& operator=(StreamedRows&&) noexcept;
    ~StreamedRows();

    const QStringList& columns() const { return m_columns; }

    // The first pass: up to `rows` more rows, in order, from where the last batch stopped, added to `into`
    // (made with columns()), and to `keys` the order key that reads each again. Whether more may follow.
    Result<bool> next(qint64 rows, ReportData& into, QList<QVariantList>& keys);
    // Starts the first pass again from the first row (a layout in another page size).
    Result<void> restart();

    // Up to `count` rows from the row of that key on, in order.
    Result<ReportData> rowsFrom(const QVariantList& key, qint64 count) const;

    // The statements the two reads run (benchmarks run them bare): the first pass, and a page's, a part
    // at a time until it has its rows.
    Statement passStatement() const { return passStatement(m_query); }
    static Statement passStatement(const Query& query);
    QList<Statement> pageStatements(const QVariantList& key, qint64 count) const;

private:
    StreamedRows() = default;

    QSqlDatabase m_db;
    Query m_query;
    QStringList m_columns;
    std::vector<int> m_keyColumns; // the order columns' places among the columns
    ReportData::Reader m_reader;
};

} // namespace braidmere
