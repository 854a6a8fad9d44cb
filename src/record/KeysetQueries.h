#pragma once

#include "data/Statement.h"
#include "record/RecordSource.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace braidmere {

// The SQL of paging by keys: a row is found from its neighbour's order values with a range on an index
// ("the next name, or the same name with a larger key") and LIMIT 1, never by reading the rows before it.
// The order is the source's order with the key as the last term; an empty value sorts before every other
// value, as the database sorts it. Every value is a bound parameter.
class KeysetQueries {
public:
    using Statement = braidmere::Statement;

    // The source's names must be the table's own (RecordCursor::open checks and fixes their case). The
    // columns that never hold an empty value (the key of most tables, NOT NULL columns) need no search for
    // empty values below a row.
    explicit KeysetQueries(RecordSource source, QStringList neverEmpty = {});

    const RecordSource& source() const { return m_source; }
    // Another filter over the same rows (its names the table's own): the texts that do not depend on it
    // are kept, so a detail grid following its record builds only what the filter changes.
    void setFilter(QList<RecordSource::Condition> filter);
    // The columns of every row read: the key first, then the listed columns, then any order column not
    // listed.
    const QStringList& selectColumns() const { return m_select; }
    // The order values of a row read through selectColumns: each order column's, then the key's.
    QVariantList termValues(const QSqlRecord& row) const;
    // The same of a row read as plain values, in selectColumns' order.
    QVariantList termValues(const QVariantList& row) const;

    // Rows that pass the filter.
    Statement count() const;
    // The row with this key, when it passes the filter.
    Statement byKey(const QVariant& key) const;
    // The first (or last) row.
    Statement edge(bool last) const;
    // The queries that find the rows after (or before) the row with these order values, nearest first,
    // each one a single index range returning up to `limit` rows in the order walked: run in turn, they
    // give the neighbours in order, and the first that returns a row has found the nearest one.
    std::vector<Statement> neighbourSteps(const QVariantList& terms, bool forward, qint64 limit = 1) const;
    // The same rows as neighbourSteps, each range as two statements: `rows` reads up to a number of its
    // rows from an offset (its last two values, both to be set), `count` counts up to a number of its rows
    // (its last value). A reader far from any row read skips the ranges it passes by counting them.
    struct Range {
        Statement rows;
        Statement count;
    };
    std::vector<Range> ranges(const QVariantList& terms, bool forward) const;
    // Counts whose sum is the number of rows before the row with these order values.
    std::vector<Statement> countBeforeSteps(const QVariantList& terms) const;
    // Counts whose sum is the number of rows before (or after) the row with these order values, each
    // stopping at `limit` rows: one bounded walk of the index from the row toward that end.
    std::vector<Statement> countSteps(const QVariantList& terms, bool after, qint64 limit) const;
    // Up to `limit` rows from `offset`, counted from the first row, or from the last row backwards.
    Statement page(qint64 offset, qint64 limit, bool fromEnd) const;
    // Whether writing these columns can change which rows pass the filter or where a row stands.
    bool touchesOrder(const QStringList& columns) const;
    // Makes now the texts every record screen runs (its count, edges, pages and the row by its key), so
    // that the copies taken from this one share them instead of each making its own at its first use.
    void makeTexts() const;

private:
    struct Term {
        QString column; // quoted
        bool descending;
        bool neverEmpty;
    };
    const QString& from() const;
    const QString& selectList() const;
    const QString& orderBy(bool reverse) const;
    // The WHERE clause of the filter and the given conditions ("" when there are none).
    QString where(QStringList conditions, QVariantList& values) const;
    struct Conditions {
        QStringList sql;
        QVariantList values;
    };
    // Step i: the terms before i equal the row's, term i lies beyond the row's. Each alternative is one
    // index range, nearest first (a value below another comes before the empty values); none when no row
    // can lie beyond.
    std::vector<Conditions> stepConditions(const QVariantList& terms, int step, bool forward) const;

    // The filter's conditions and values; the texts made with them are made again only when its columns or
    // tests changed, not its values.
    void filterChanged();

    RecordSource m_source;
    QStringList m_select;
    std::vector<Term> m_terms;
    std::vector<int> m_termColumns; // position of each term's column in m_select
    QString m_selectList;           // quoted
    QString m_from;
    QString m_orderBy[2];    // forward, reversed
    QStringList m_filterSql; // the filter's conditions
    QVariantList m_filterValues;
    // Made when first asked for after the filter changed (a detail grid following its record reads only
    // its count and a page).
    const QString& filtered() const; // SELECT ... FROM ... WHERE the filter
    // Each holds the filter's marks; its values are bound as the statement is given.
    mutable QString m_filtered;
    mutable QString m_byKey;   // the row with a key
    mutable QString m_count;   // the rows that pass the filter
    mutable QString m_edge[2]; // the first row, the last
    mutable QString m_page[2]; // a page from the first row, from the last
};

} // namespace braidmere
