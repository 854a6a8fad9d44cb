#pragma once

#include "shell/record/KeysetQueries.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>

#include <list>

namespace braidmere {

// The rows of a record screen's source for a grid: it counts the rows and reads only the pages of rows
// the grid shows, each from the nearer end of the order, so a grid over a million rows opens and jumps
// to its last row as fast as over ten. Shows stored values (a KindProxyModel above it formats them);
// read-only.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPageSize = 128;

    // The columns shown, in order, with their captions (a column's name when no caption is given). The
    // queries' source must name its columns in the table's own case (RecordCursor::source()).
    RecordTableModel(const KeysetQueries& queries, QSqlDatabase db, QStringList columns,
                     QStringList captions = {}, QObject* parent = nullptr);

    const QStringList& columns() const { return m_columns; }
    // Counts the rows again and forgets every page read.
    void reload();
    // The key of a row; an invalid value past the end.
    QVariant keyAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Rows read from the table so far.
    qint64 rowsRead() const { return m_rowsRead; }

private:
    const QSqlRecord* row(int row) const;
    void count();

    KeysetQueries m_queries;
    QSqlDatabase m_db;
    QStringList m_columns;
    QStringList m_captions;
    QList<int> m_positions; // each shown column's place in the rows read
    qint64 m_count = 0;
    mutable QHash<qint64, QList<QSqlRecord>> m_pages;
    mutable std::list<qint64> m_recent; // pages, most recently used first
    mutable qint64 m_rowsRead = 0;
};

} // namespace braidmere
