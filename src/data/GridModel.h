#pragma once

#include "core/ColumnKind.h"
#include "core/Result.h"
#include "core/ValueFormat.h"
#include "data/DataAccess.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <optional>

namespace braidmere {

// The one model for a read-only grid or list over a statement. It reads the statement's rows a batch at a
// time as the view is scrolled to them (fetchMore), keeps each cell as stored until it is painted, and shows
// it by its column's kind: money as "$12.50", yes/no as "Yes"/"No" (or a check box), dates as M/d/yyyy,
// numbers and percentages right-aligned. Between batches the statement holds its read of the database, as a
// QSqlQueryModel's would; the last row read, a new statement or clear() lets go of it.
//
// A column's kind is, first, the one given by setColumns; else that of the table column the statement reads
// (through views and aliases); else that of a column of that name in the tables given by setTables; else
// Text. A screen that names every column before the first read has the grid's header, and the kinds the
// given ones and the tables say, as it is built; its statements then read those columns, and only a kind
// still unknown is taken from the first statement read.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The stored value of a cell, unformatted (sort or pick on it); the same role as KindProxyModel's.
    static constexpr int StoredRole = Qt::UserRole + 0x4B1;
    // Rows read at a time: what QSqlQueryModel reads as a grid is filled.
    static constexpr qint64 kBatch = 256;

    // What a screen says of a column, by its place in the statement; each part left out comes from the
    // statement.
    struct Column {
        QString name = {}; // the statement's own name of the column
        QString caption = {};
        std::optional<ColumnKind> kind = {};
        std::optional<ValueFormat> format = {}; // in place of the kind's own ("$"#,##0.00 for a price list)
    };

    explicit GridModel(QObject* parent = nullptr);

    // The columns' names, captions, kinds and formats. Named, every one, before any statement is read,
    // they are the grid's columns at once (no rows).
    void setColumns(QList<Column> columns);
    void setTables(const QStringList& tables);
    // Yes/no columns as check boxes instead of "Yes"/"No" texts.
    void setYesNoAsCheckBox(bool on);

    // Shows the statement's rows, its first batch read. A statement of the same columns (by name: their kinds
    // stay as they were) keeps them, so a view keeps their widths. A failure leaves the rows as they were,
    // read no further.
    Result<void> setQuery(QSqlDatabase db, const Statement& statement);
    // The same on the main connection.
    Result<void> setQuery(const Statement& statement);
    // Reads the statement again (after a write), from its first row.
    Result<void> refresh();
    // No rows, no columns, no read.
    void clear();
    // No rows and no read; the columns stay, so the view keeps its header.
    void clearRows();

    const Statement& statement() const { return m_statement; }
    // The statement's own name of a column, and the column of a name (letter case ignored; -1 for none).
    QString columnName(int column) const;
    int columnOf(const QString& name) const;
    ColumnKind columnKind(int column) const;
    // A cell's stored value (invalid outside the rows read), and a row's, in column order.
    QVariant stored(int row, int column) const;
    QVariantList rowValues(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    // The kinds of the columns of these names: given, else read with the statement, else from the tables.
    // Before any statement, the columns whose kinds are still unknown are noted in m_kindsToRead.
    QList<ColumnKind> kindsOf(const QStringList& names);
    void showGivenNames();

    QList<Column> m_given;
    QStringList m_tables;
    bool m_yesNoAsCheckBox = false;
    QSqlDatabase m_db;
    Statement m_statement;
    RowReader m_reader;
    QStringList m_names;       // the statement's columns
    QList<ColumnKind> m_kinds; // by column
    QList<int> m_kindsToRead;  // columns named before the first read whose kinds the statement gives
    RowSet m_rows;
    int m_count = 0; // the rows the view has been told of
};

} // namespace braidmere
