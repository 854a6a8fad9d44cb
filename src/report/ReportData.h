#pragma once

#include "core/ColumnKind.h"
#include "core/Result.h"
#include "data/DataAccess.h"
#include "data/DataRow.h"
#include "data/Statement.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace braidmere {

// The kinds a report query declares for its computed columns (a sum, an expression), by column name.
using ReportKinds = QHash<QString, ColumnKind>;

// The rows a report prints: column names and one typed value per column in each row (amounts as Money,
// percentages as Percent, dates as QDate, yes/no as bool). A hierarchical report gives each row of an upper
// level the rows of the level below as its children; all children of one level share their columns.
class ReportData {
public:
    ReportData() = default;
    explicit ReportData(QStringList columns);

    const QStringList& columns() const { return m_columns; }
    // The column's index, its name compared without regard to case; -1 when there is none.
    int columnIndex(QStringView name) const;
    bool hasColumn(QStringView name) const { return columnIndex(name) >= 0; }

    qsizetype rowCount() const { return qsizetype(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    const QVariantList& row(qsizetype index) const { return m_rows[size_t(index)]; }
    // A null value for a column the data does not have.
    QVariant value(qsizetype row, QStringView column) const;
    // Adds a row; missing trailing values are null, extra values are dropped.
    void addRow(QVariantList values);

    // The rows of the level below the row; empty when none were given.
    const ReportData& children(qsizetype row) const;
    void setChildren(qsizetype row, ReportData children);
    bool hasChildLevel() const { return !m_children.empty(); }

    // Reads every row of the statement into typed values. A column that reads a table column (also
    // through a saved query or an alias) takes that column's kind from the schema; a computed column
    // takes the kind given here, and without one stays as SQLite returns it (so a money box refuses a
    // bare sum of amounts rather than misread it). A kind for a column the statement does not return is
    // an error, and so is a stored value the kind cannot read.
    static Result<ReportData> read(QSqlDatabase db, const Statement& statement,
                                   const ReportKinds& kinds = {});

    // The same read a batch of rows at a time, for a report too long to hold (StreamedRows): the statement
    // holds its place between batches.
    class Reader {
    public:
        Reader();
        ~Reader();
        Reader(Reader&&) noexcept;
        Reader& operator=(Reader&&) noexcept;

        // Starts the statement and works out each column's kind as read() does; nothing is read yet.
        Result<void> start(QSqlDatabase db, const Statement& statement, const ReportKinds& kinds = {});
        const QStringList& columns() const { return m_columns; }
        // Up to `rows` more rows added to `into` (made with columns()); `raw` also sees each row as stored.
        // Whether more may follow.
        Result<bool> next(qint64 rows, ReportData& into, const std::function<void(const DataRow&)>& raw = {});
        void finish();

    private:
        std::unique_ptr<RowReader> m_reader;
        QStringList m_columns;
        std::vector<std::optional<ColumnKind>> m_kinds;
        RepeatedTexts m_values;
    };

    // Adds a column computed from each row (a discounted amount or a commission worked out with Money);
    // the function reads the row's other values through the data and the row's index.
    using ColumnFunction = std::function<QVariant(const ReportData& data, qsizetype row)>;
    void addComputedColumn(const QString& name, const ColumnFunction& compute);

    // A parent level with, under each parent row, the child rows whose childColumn equals its
    // parentColumn (texts compared without regard to case), in the children's order.
    static ReportData relate(ReportData parent, const ReportData& child, QStringView parentColumn,
                             QStringView childColumn);
    // One parent row per distinct combination of the columns, in order of first appearance, holding
    // those columns, with the matching rows as its children.
    static ReportData groupBy(const ReportData& rows, const QStringList& columns);

private:
    QStringList m_columns;
    std::vector<QVariantList> m_rows;
    std::vector<ReportData> m_children; // empty, or one per row
};

} // namespace braidmere
