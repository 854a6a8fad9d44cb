/*
 * Serves a grid's rows from the database by reading them lazily in pages of kPageSize rows. The
 * constructor maps each shown column to its place in the query's selected columns and counts the
 * rows. row() fetches and caches the page holding a requested row, and data() and keyAt() read
 * from that cached page. Up to kPagesKept pages stay cached, dropped least recently used first
 * through m_recent, which must list exactly the keys of m_pages. reload() drops the cache and
 * recounts inside a model reset, so attached views query everything again.
 */
#include "shell/record/RecordTableModel.h"

#include "data/BoundQuery.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include <algorithm>
#include <limits>

namespace braidmere {

namespace {

// Pages held at once: with 128 rows a page, at most 2048 records stay in memory before the least
// recently used page is dropped.
constexpr std::size_t kPagesKept = 16;

} // namespace

RecordTableModel::RecordTableModel(const KeysetQueries& queries, QSqlDatabase db, QStringList columns,
                                   QStringList captions, QObject* parent)
    : QAbstractTableModel(parent)
    , m_queries(queries)
    , m_db(db)
    , m_columns(std::move(columns))
    , m_captions(std::move(captions)) {
    // Matches shown columns against the selected ones ignoring case; a shown column that is not
    // selected gets -1, and data() then returns an invalid value for it.
    const QStringList& read = m_queries.selectColumns();
    for (const QString& column : std::as_const(m_columns)) {
        int at = -1;
        for (int i = 0; i < read.size() && at < 0; ++i) {
            if (read.at(i).compare(column, Qt::CaseInsensitive) == 0)
                at = i;
        }
        m_positions << at;
    }
    // The count is taken here, so rowCount() is right before any view attaches.
    count();
}

void RecordTableModel::count() {
    // A failed count leaves zero rows, so the grid shows empty rather than pages that cannot be
    // read.
    m_count = 0;
    const KeysetQueries::Statement statement = m_queries.count();
    Result<QSqlQuery> query = RunBound(m_db, statement.sql, statement.values);
    if (query && query.value().next())
        m_count = query.value().value(0).toLongLong();
    else
        qWarning().noquote() << "Grid rows cannot be counted:" << query.error();
}

void RecordTableModel::reload() {
    // The reset brackets both the cache drop and the recount, so views never see a changed count
    // alongside stale pages.
    beginResetModel();
    m_pages.clear();
    m_recent.clear();
    count();
    endResetModel();
}

const QSqlRecord* RecordTableModel::row(int row) const {
    if (row < 0 || row >= m_count)
        return nullptr;
    // Example: row 300 lies in page 2 (300 / 128), at offset 44 within it.
    const qint64 page = row / kPageSize;
    auto found = m_pages.constFind(page);
    if (found == m_pages.cend()) {
        const qint64 begin = page * kPageSize;
        // The last page may be short: with 1000 rows, page 7 covers rows 896 to 999, which is 104
        // rows.
        const qint64 end = std::min<qint64>(begin + kPageSize, m_count);
        // From whichever end of the order is nearer, so no page costs more than half the table.
        const bool fromEnd = begin > m_count - end;
        // With 1000 rows, page 7 has begin 896 > 1000 - 1000, so it is read from the end with
        // offset 0 and count 104; those rows arrive last-first, hence the reverse below.
        const KeysetQueries::Statement statement = fromEnd ? m_queries.page(m_count - end, end - begin, true)
                                                           : m_queries.page(begin, end - begin, false);
        QList<QSqlRecord> rows;
        // A failed read still caches an empty page, so its rows return null without another query
        // until reload().
        if (Result<QSqlQuery> query = RunBound(m_db, statement.sql, statement.values)) {
            while (query.value().next()) {
                rows << query.value().record();
                ++m_rowsRead;
            }
        } else {
            qWarning().noquote() << "Grid rows cannot be read:" << query.error();
        }
        if (fromEnd)
            std::reverse(rows.begin(), rows.end());
        found = m_pages.insert(page, rows);
        // Removing before pushing keeps each page in the recency list once.
        m_recent.remove(page);
        m_recent.push_front(page);
        // The page just inserted is at the front, so eviction never drops it.
        while (m_recent.size() > kPagesKept) {
            m_pages.remove(m_recent.back());
            m_recent.pop_back();
        }
    } else if (m_recent.front() != page) {
        m_recent.remove(page);
        m_recent.push_front(page);
    }
    const qint64 at = row - page * kPageSize;
    // If the query returned fewer rows than counted, the missing offsets yield null.
    return at < found->size() ? &found->at(at) : nullptr;
}

QVariant RecordTableModel::keyAt(int at) const {
    // The key is the first value of the record read, not of the shown columns.
    const QSqlRecord* r = row(at);
    return r ? r->value(0) : QVariant();
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    // Counts past the int maximum are clamped, since Qt models address rows by int.
    return parent.isValid() ? 0 : int(std::min<qint64>(m_count, std::numeric_limits<int>::max()));
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // A column beyond the shown ones, or one not among the selected columns, yields -1 and an
    // empty value.
    const int position = m_positions.value(index.column(), -1);
    const QSqlRecord* r = row(index.row());
    if (!r || position < 0)
        return {};
    return r->value(position);
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // An empty or missing caption falls back to the column name; a section past the columns gives
    // an empty value.
    if (section < m_captions.size() && !m_captions.at(section).isEmpty())
        return m_captions.at(section);
    return m_columns.value(section);
}

} // namespace braidmere
