/*
 * Backs a read-only grid with rows taken from a RowReader in batches of kBatch, kept in a RowSet,
 * of which the view is told only m_count. setColumns, setTables and setYesNoAsCheckBox change only
 * how columns are named, typed and shown, and signal the rows already shown again. setQuery
 * replaces the rows, and fetchMore appends later batches. kindsOf settles each column's kind.
 * m_kindsToRead carries the columns it could not settle without a statement over to the first
 * setQuery that keeps those columns.
 */
#include "data/GridModel.h"

#include "core/AppContext.h"
#include "core/Prompts.h"
#include "core/TypedValues.h"
#include "data/ColumnKinds.h"
#include "data/Connections.h"

#include <algorithm>

namespace braidmere {

GridModel::GridModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void GridModel::setColumns(QList<Column> columns) {
    m_given = std::move(columns);
    // Only a full set of names counts: one unnamed column, or an empty list, leaves the header to
    // the statement.
    const bool named =
        !m_given.isEmpty() && std::all_of(m_given.cbegin(), m_given.cend(),
                                          [](const Column& column) { return !column.name.isEmpty(); });
    // Given names become the columns only while no statement has been read; after that the
    // statement's columns stay and only their kinds are worked out again.
    if (named && m_statement.sql.isEmpty()) {
        showGivenNames();
        return;
    }
    m_kinds = kindsOf(m_names);
    // With no columns there is no header range to signal.
    if (m_names.isEmpty())
        return;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, int(m_names.size()) - 1);
    if (m_count > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_count - 1, int(m_names.size()) - 1));
}

void GridModel::showGivenNames() {
    QStringList names;
    names.reserve(m_given.size());
    for (const Column& column : m_given)
        names << column.name;
    beginResetModel();
    m_names = std::move(names);
    m_kinds = kindsOf(m_names);
    m_rows = RowSet(int(m_names.size()));
    m_count = 0;
    endResetModel();
}

void GridModel::setTables(const QStringList& tables) {
    m_tables = tables;
    // Tables only fill kinds nothing else gave, so the kinds are worked out again and the cells
    // repainted; the header is unchanged.
    m_kinds = kindsOf(m_names);
    if (!m_names.isEmpty() && m_count > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_count - 1, int(m_names.size()) - 1));
}

void GridModel::setYesNoAsCheckBox(bool on) {
    m_yesNoAsCheckBox = on;
    if (!m_names.isEmpty() && m_count > 0)
        Q_EMIT dataChanged(index(0, 0), index(m_count - 1, int(m_names.size()) - 1));
}

QList<ColumnKind> GridModel::kindsOf(const QStringList& names) {
    const bool read = !m_statement.sql.isEmpty();
    m_kindsToRead.clear();
    QList<ColumnKind> kinds;
    kinds.reserve(names.size());
    for (int c = 0; c < names.size(); ++c) {
        std::optional<ColumnKind> kind = c < m_given.size() ? m_given[c].kind : std::nullopt;
        // Precedence: the given kind, then the reader's, then the first table in m_tables that
        // knows the name.
        if (!kind && read)
            kind = m_reader.columnKind(c);
        for (qsizetype t = 0; !kind && t < m_tables.size(); ++t)
            kind = ColumnKinds::find(m_tables[t], names[c]);
        // For example, three names with a kind given for column 0 and column 1 known to a table
        // give kinds [given, table's, Text] and m_kindsToRead [2]. A later setQuery with the same
        // names then replaces column 2's kind with the reader's.
        if (!kind && !read)
            m_kindsToRead << c;
        kinds << kind.value_or(ColumnKind::Text);
    }
    return kinds;
}

Result<void> GridModel::setQuery(QSqlDatabase db, const Statement& statement) {
    // The reader is started and the first batch read before any member of the model changes, so a
    // failure returns with the old rows and statement still in place.
    if (Result<void> started = m_reader.start(db, statement); !started)
        return started;
    const int columns = m_reader.columnCount();
    RowSet rows(columns);
    Result<bool> more = m_reader.next(kBatch, [&rows](const DataRow& row) { rows.append(row); });
    if (!more)
        return Failure{more.error()};
    m_db = std::move(db);
    // Set before kindsOf below, which asks the reader only once m_statement is not empty.
    m_statement = statement;
    // For example, columns [id, name] followed by a statement of [id, name] keep m_names and
    // m_kinds, while [id, title] rebuilds both.
    bool sameColumns = columns == m_names.size();
    for (int c = 0; sameColumns && c < columns; ++c)
        sameColumns = m_reader.columnNameIs(c, m_names[c]);
    // A reset keeps a view's columns and their widths while their number stays.
    beginResetModel();
    if (!sameColumns) {
        m_names.clear();
        m_names.reserve(columns);
        for (int c = 0; c < columns; ++c)
            m_names << m_reader.columnName(c);
        m_kinds = kindsOf(m_names);
    } else {
        // Named before the first read: only the kinds nothing else gave come from the statement.
        for (const int c : std::as_const(m_kindsToRead))
            m_kinds[c] = m_reader.columnKind(c).value_or(ColumnKind::Text);
        m_kindsToRead.clear();
    }
    m_rows = std::move(rows);
    // The whole first batch is shown at once; canFetchMore then depends on the reader still
    // reading.
    m_count = int(m_rows.rows());
    endResetModel();
    return success();
}

Result<void> GridModel::setQuery(const Statement& statement) {
    return setQuery(GetConnection(), statement);
}

Result<void> GridModel::refresh() {
    if (m_statement.sql.isEmpty())
        return success();
    // Reuses the connection given to setQuery, so a grid shown on another connection refreshes
    // there.
    return setQuery(m_db, m_statement);
}

void GridModel::clear() {
    beginResetModel();
    m_reader.finish();
    // An empty statement makes refresh do nothing, and makes kindsOf treat later columns as named
    // before any read.
    m_statement = {};
    m_names.clear();
    m_kinds.clear();
    m_kindsToRead.clear();
    m_rows = RowSet();
    m_count = 0;
    endResetModel();
}

void GridModel::clearRows() {
    beginResetModel();
    m_reader.finish();
    // The statement is kept, so refresh reads it again from its first row.
    m_rows = RowSet(int(m_names.size()));
    m_count = 0;
    endResetModel();
}

QString GridModel::columnName(int column) const {
    return m_names.value(column);
}

int GridModel::columnOf(const QString& name) const {
    for (int c = 0; c < m_names.size(); ++c) {
        // The first match wins when two columns share a name.
        if (m_names[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

ColumnKind GridModel::columnKind(int column) const {
    return m_kinds.value(column, ColumnKind::Text);
}

QVariant GridModel::stored(int row, int column) const {
    // Bounded by m_count, the rows the view knows of, not by the rows held.
    if (row < 0 || row >= m_count)
        return {};
    return m_rows.value(row, column);
}

QVariantList GridModel::rowValues(int row) const {
    if (row < 0 || row >= m_count)
        return {};
    return m_rows.rowValues(row);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_count)
        return {};
    const int column = index.column();
    const ColumnKind kind = columnKind(column);
    // A format given for the column replaces the kind's own display, while the kind still decides
    // edit text and alignment.
    const ValueFormat* format =
        column < m_given.size() && m_given[column].format ? &*m_given[column].format : nullptr;
    // The stored value is made only for the roles that show it: painting asks for several others.
    switch (role) {
    case StoredRole:
        return m_rows.value(index.row(), column);
    case Qt::DisplayRole: {
        // No text, so the cell shows only its check box.
        if (kind == ColumnKind::YesNo && m_yesNoAsCheckBox)
            return {};
        const QVariant stored = m_rows.value(index.row(), column);
        if (format)
            return values::display(kind, stored, format);
        if (kind == ColumnKind::Text)
            return stored;
        // The most common cell of a grid, a whole number, straight to its digits as its kind shows it.
        if (kind == ColumnKind::Number && stored.typeId() == QMetaType::LongLong)
            return QString::number(stored.toLongLong());
        return values::display(kind, stored);
    }
    case Qt::EditRole: {
        const QVariant stored = m_rows.value(index.row(), column);
        return kind == ColumnKind::Text ? stored : QVariant(values::editText(kind, stored));
    }
    case Qt::CheckStateRole:
        if (kind != ColumnKind::YesNo || !m_yesNoAsCheckBox)
            return {};
        // A value that cannot be read as yes/no counts as unchecked.
        return values::fromText(ColumnKind::YesNo, m_rows.value(index.row(), column))
                       .value_or(QVariant(false))
                       .toBool()
                   ? Qt::Checked
                   : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        if (kind == ColumnKind::Money || kind == ColumnKind::Number || kind == ColumnKind::Percent)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_names.size()) {
        // Tested with isNull, so a caption given as an empty string shows a blank header, while
        // one left out falls back to the name.
        if (section < m_given.size() && !m_given[section].caption.isNull())
            return m_given[section].caption;
        return m_names[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No ItemIsEditable: cells are never edited through this model.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool GridModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_reader.reading();
}

void GridModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid())
        return;
    // Read on into the rows held; the view is told of them once they are there.
    Result<bool> more = m_reader.next(kBatch, [this](const DataRow& row) { m_rows.append(row); });
    if (!more)
        app().prompts().inform(more.error());
    const int read = int(m_rows.rows());
    // For example, m_count 256 and a batch that adds 100 rows announces rows 256 to 355 and sets
    // m_count to 356.
    if (read == m_count)
        return;
    beginInsertRows({}, m_count, read - 1);
    m_count = read;
    endInsertRows();
}

} // namespace braidmere
