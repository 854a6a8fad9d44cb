#include "record/RecordTableModel.h"

#include "record/RecordCursor.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace braidmere {

namespace {

// Appends the rows read, up to `limit` rows in all, as SQLite gives them: the columns kept; the others
// left empty.
auto gridRowsInto(RowSet& rows, const QList<bool>& kept, qint64 limit) {
    return [&rows, &kept, limit](const DataRow& read) {
        if (rows.rows() < limit)
            rows.append(read, kept);
    };
}

} // namespace

RecordTableModel::RecordTableModel(RecordCursor& cursor, QStringList columns, QStringList captions,
                                   QObject* parent)
    : QAbstractTableModel(parent)
    , m_cursor(cursor)
    , m_columns(std::move(columns))
    , m_captions(std::move(captions))
    , m_sampler(new QTimer(this)) {
    m_sampler->setSingleShot(true);
    connect(m_sampler, &QTimer::timeout, this, &RecordTableModel::sampleSome);
    // A cursor not yet open (a grid set up as its screen is built): no rows until reload().
    if (m_cursor.isOpen()) {
        m_positions = positionsOf(m_cursor.queries().selectColumns());
        m_kept = keptColumns();
        m_count = countRows();
        startSampling();
    }
}

QList<int> RecordTableModel::positionsOf(const QStringList& selected) const {
    QList<int> positions;
    for (const QString& column : m_columns) {
        // Most often spelled as the table spells it.
        int at = int(selected.indexOf(column));
        for (int i = 0; i < selected.size() && at < 0; ++i) {
            if (selected.at(i).compare(column, Qt::CaseInsensitive) == 0)
                at = i;
        }
        positions << at;
    }
    return positions;
}

QList<bool> RecordTableModel::keptColumns() const {
    const QStringList& selected = m_cursor.queries().selectColumns();
    QList<bool> kept(selected.size(), false);
    if (!kept.isEmpty())
        kept[0] = true; // the key
    for (int position : m_positions) {
        if (position >= 0)
            kept[position] = true;
    }
    for (const RecordSource::Order& term : m_cursor.source().order) {
        for (int i = 0; i < selected.size(); ++i) {
            if (selected.at(i).compare(term.column, Qt::CaseInsensitive) == 0)
                kept[i] = true;
        }
    }
    return kept;
}

qint64 RecordTableModel::countRows() {
    Result<qint64> counted = m_cursor.count();
    if (!counted) {
        // Said once control returns: the first count runs in the constructor, before anyone listens.
        QMetaObject::invokeMethod(
            this, [this, error = counted.error()] { reportReadFailure(error); }, Qt::QueuedConnection);
    }
    return counted.valueOr(0);
}

void RecordTableModel::reportReadFailure(const QString& error) const {
    // Every page the grid shows can fail the same way: one message until the rows are read afresh.
    if (m_failureReported)
        return;
    m_failureReported = true;
    Q_EMIT readFailed(error);
}

void RecordTableModel::setPageSize(int rows) {
    m_pageSize = std::max(1, rows);
    reload();
}

void RecordTableModel::reload() {
    // Rows arriving in an empty grid (the screen's first load) are added, not reset: a reset makes the
    // view's headers set up and measure their sections again.
    const bool arriving = rowCount() == 0;
    if (!arriving)
        beginResetModel();
    m_newRow = false;
    m_newValues.clear();
    m_pages.clear();
    m_recent.clear();
    m_edges.clear();
    m_failureReported = false;
    const qint64 count = m_cursor.isOpen() ? countRows() : 0;
    // A detail grid reloads at every move of its record, over the same columns: placed once for them.
    const QStringList selected = m_cursor.isOpen() ? m_cursor.queries().selectColumns() : QStringList();
    if (selected.isEmpty() || selected != m_placedFor) {
        m_positions = m_cursor.isOpen() ? positionsOf(selected) : QList<int>();
        m_kept = m_cursor.isOpen() ? keptColumns() : QList<bool>();
        m_placedFor = selected;
    }
    const qint64 base =
        m_window == 0 ? 0 : std::clamp<qint64>(m_base, 0, std::max<qint64>(0, count - m_window));
    const qint64 shown = m_window > 0 ? std::min<qint64>(count - base, m_window) : count;
    if (arriving && shown > 0)
        beginInsertRows({}, 0, int(std::min<qint64>(shown, std::numeric_limits<int>::max()) - 1));
    m_count = count;
    m_base = base;
    startSampling();
    if (!arriving)
        endResetModel();
    else if (shown > 0)
        endInsertRows();
}

void RecordTableModel::setWindowRows(int rows) {
    beginResetModel();
    m_window = std::max(0, rows);
    m_base = 0;
    endResetModel();
}

qint64 RecordTableModel::shownRows() const {
    return m_window > 0 ? std::min<qint64>(m_count - m_base, m_window) : m_count;
}

bool RecordTableModel::moveWindow(qint64 first) {
    // A new row being typed stays below the last row, in view.
    if (m_window == 0 || m_newRow)
        return false;
    first = std::clamp<qint64>(first, 0, std::max<qint64>(0, m_count - m_window));
    if (first == m_base)
        return false;
    // The window holds as many rows wherever it stands: its rows change, not their number, so the view
    // keeps its layout and only paints again.
    m_base = first;
    // The row numbers change with the rows; the header is not told, as a header told so measures the
    // numbers of a few hundred rows again: the view's owner keeps it wide enough for every number and
    // paints the numbers again.
    if (const int rows = int(shownRows()); rows > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
    return true;
}

int RecordTableModel::growWindow(int rows) {
    if (m_window == 0 || m_newRow || rows <= 0)
        return 0;
    const qint64 shown = shownRows();
    const int added = int(std::min<qint64>(rows, m_count - m_base - shown));
    if (added <= 0)
        return 0;
    beginInsertRows({}, int(shown), int(shown) + added - 1);
    m_window += added;
    endInsertRows();
    return added;
}

int RecordTableModel::rowOf(qint64 position) const {
    const qint64 row = position - m_base;
    return row >= 0 && row < shownRows() ? int(row) : -1;
}

void RecordTableModel::refreshRow(const QVariant& key) {
    for (auto page = m_pages.begin(); page != m_pages.end(); ++page) {
        for (qsizetype i = 0; i < page->rows(); ++i) {
            if (page->value(i, 0) != key)
                continue;
            Page again = emptyPage();
            Result<void> read =
                m_cursor.readRows(m_cursor.queries().byKey(key), gridRowsInto(again, m_kept, 1));
            if (!read) {
                reportReadFailure(read.error());
                return;
            }
            if (again.rows() == 0)
                return;
            page->replaceRow(i, again);
            ++m_rowsRead;
            if (const int at = rowOf(page.key() * m_pageSize + i); at >= 0)
                Q_EMIT dataChanged(index(at, 0), index(at, columnCount() - 1));
            return;
        }
    }
}

qint64 RecordTableModel::rowsHeld() const {
    qint64 held = 0;
    for (const Page& page : m_pages)
        held += page.rows();
    return held;
}

RecordTableModel::Page RecordTableModel::emptyPage() const {
    return Page(int(m_kept.size()));
}

RecordTableModel::Page RecordTableModel::readPage(qint64 page) const {
    const KeysetQueries& queries = m_cursor.queries();
    const qint64 begin = page * m_pageSize;
    const qint64 end = std::min<qint64>(begin + m_pageSize, m_count);
    const qint64 wanted = end - begin;
    Page rows = emptyPage();
    rows.reserve(wanted);
    auto failed = [this](const QString& error) { reportReadFailure(error); };

    // Next to a page read before: walk on from its edge row.
    const auto before = m_edges.constFind(page - 1);
    const auto after = m_edges.constFind(page + 1);
    if (before != m_edges.cend() || after != m_edges.cend()) {
        const bool forward = before != m_edges.cend();
        const QVariantList& edge = forward ? before->last : after->first;
        for (const KeysetQueries::Statement& statement : queries.neighbourSteps(edge, forward, wanted)) {
            Result<void> read = m_cursor.readRows(statement, gridRowsInto(rows, m_kept, wanted));
            if (!read) {
                failed(read.error());
                break;
            }
            if (rows.rows() >= wanted)
                break;
        }
        if (!forward)
            rows.reverseRows();
        ++m_pagesByKey;
    } else if (const qint64 sampled = std::min<qint64>(begin / kSampleSpacing, m_sample.size());
               sampled > 0 && begin - sampled * kSampleSpacing < std::min(begin, m_count - end)) {
        // On from the sampled row before it: the rows between are counted, not read.
        rows = readAfter(m_sample.at(sampled - 1), begin - sampled * kSampleSpacing, wanted);
        ++m_pagesBySample;
    } else {
        // From whichever end of the order is nearer, so no page costs more than half the table.
        const bool fromEnd = begin > m_count - end;
        const KeysetQueries::Statement statement =
            fromEnd ? queries.page(m_count - end, wanted, true) : queries.page(begin, wanted, false);
        Result<void> read = m_cursor.readRows(statement, gridRowsInto(rows, m_kept, wanted));
        if (!read)
            failed(read.error());
        if (fromEnd)
            rows.reverseRows();
        ++m_pagesByOffset;
    }
    m_rowsRead += rows.rows();
    if (rows.rows() == wanted && wanted > 0)
        m_edges.insert(
            page, {queries.termValues(rows.rowValues(0)), queries.termValues(rows.rowValues(wanted - 1))});
    return rows;
}

RecordTableModel::Page RecordTableModel::readAfter(const QVariantList& terms, qint64 skip,
                                                   qint64 take) const {
    Page rows = emptyPage();
    for (KeysetQueries::Range& range : m_cursor.queries().ranges(terms, true)) {
        if (skip > 0) {
            // A range passed whole is counted, each count stopping at the rows left to skip.
            range.count.values.last() = skip;
            Result<qint64> counted = m_cursor.readNumber(range.count);
            if (!counted) {
                reportReadFailure(counted.error());
                return rows;
            }
            const qint64 inRange = counted.value();
            if (inRange < skip) {
                skip -= inRange;
                continue;
            }
        }
        QVariantList& values = range.rows.values;
        values[values.size() - 2] = take - rows.rows();
        values.last() = skip;
        skip = 0;
        Result<void> read = m_cursor.readRows(range.rows, gridRowsInto(rows, m_kept, take));
        if (!read) {
            reportReadFailure(read.error());
            return rows;
        }
        if (rows.rows() >= take)
            break;
    }
    return rows;
}

void RecordTableModel::startSampling() {
    m_sample.clear();
    m_sampled = false;
    m_sampler->stop();
    if (m_count >= kSampleAbove)
        m_sampler->start(kSampleDelayMs);
}

bool RecordTableModel::isSampling() const {
    return m_sampler->isActive();
}

void RecordTableModel::sampleSome() {
    QElapsedTimer slice;
    slice.start();
    const KeysetQueries& queries = m_cursor.queries();
    while (slice.elapsed() < kSampleSliceMs) {
        const qint64 place = (m_sample.size() + 1) * kSampleSpacing - 1;
        if (place >= m_count) {
            m_sampled = true;
            Q_EMIT sampled();
            return;
        }
        Page row = emptyPage();
        if (m_sample.isEmpty()) {
            (void)m_cursor.readRows(queries.page(place, 1, false), gridRowsInto(row, m_kept, 1));
        } else {
            row = readAfter(m_sample.constLast(), kSampleSpacing - 1, 1);
        }
        // The rows changed under the sample (another desk's writes): pages are read from the ends.
        if (row.rows() == 0)
            return;
        m_sample << queries.termValues(row.rowValues(0));
    }
    m_sampler->start(kSampleRestMs);
}

RecordTableModel::HeldRow RecordTableModel::rowAt(qint64 position) const {
    if (position < 0 || position >= m_count)
        return {};
    const qint64 page = position / m_pageSize;
    auto found = m_pages.constFind(page);
    if (found == m_pages.cend()) {
        found = m_pages.insert(page, readPage(page));
        m_recent.remove(page);
        m_recent.push_front(page);
        while (m_recent.size() > std::size_t(kPagesKept)) {
            m_pages.remove(m_recent.back());
            m_recent.pop_back();
        }
        // A removal moves the hash's entries: find the page again rather than keep the old iterator.
        found = m_pages.constFind(page);
    } else if (m_recent.front() != page) {
        m_recent.remove(page);
        m_recent.push_front(page);
    }
    const qint64 at = position - page * m_pageSize;
    return at < found->rows() ? HeldRow{&*found, at} : HeldRow{};
}

QVariant RecordTableModel::keyAt(int at) const {
    if (at < 0 || at >= shownRows())
        return {};
    const HeldRow r = rowAt(m_base + at);
    return r.page ? r.value(0) : QVariant();
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    const qint64 rows = shownRows() + (m_newRow ? 1 : 0);
    return parent.isValid() ? 0 : int(std::min<qint64>(rows, std::numeric_limits<int>::max()));
}

int RecordTableModel::beginNewRow() {
    if (!m_newRow) {
        const int at = rowCount();
        beginInsertRows({}, at, at);
        m_newRow = true;
        m_newValues.clear();
        endInsertRows();
    }
    return newRow();
}

void RecordTableModel::discardNewRow() {
    if (!m_newRow)
        return;
    const int at = newRow();
    beginRemoveRows({}, at, at);
    m_newRow = false;
    m_newValues.clear();
    endRemoveRows();
}

Result<QVariant> RecordTableModel::commitNewRow() {
    if (!m_newRow)
        return Failure{QStringLiteral("There is no new row.")};
    Result<QVariant> key = m_cursor.insert(m_newValues);
    if (key)
        reload();
    return key;
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!m_editable || !index.isValid())
        return flags;
    // The key the database gives is never typed.
    const QString& column = m_columns.value(index.column());
    if (column.compare(m_cursor.source().key, Qt::CaseInsensitive) == 0 && m_cursor.keyIsGiven())
        return flags;
    return flags | Qt::ItemIsEditable;
}

bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString column = m_columns.value(index.column());
    if (index.row() == newRow()) {
        m_newValues.insert(column, value);
        Q_EMIT dataChanged(index, index);
        return true;
    }
    const QVariant key = keyAt(index.row());
    if (!key.isValid())
        return false;
    if (Result<void> written = m_cursor.update(key, {{column, value}}); !written) {
        Q_EMIT writeFailed(written.error());
        return false;
    }
    // A row whose place changed is shown in its new place once the editor has closed.
    if (m_cursor.queries().touchesOrder({column}))
        QMetaObject::invokeMethod(this, &RecordTableModel::reload, Qt::QueuedConnection);
    else
        refreshRow(key);
    return true;
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (index.row() == newRow())
        return m_newValues.value(m_columns.value(index.column()));
    const int position = m_positions.value(index.column(), -1);
    if (position < 0 || index.row() >= shownRows())
        return {};
    const HeldRow r = rowAt(m_base + index.row());
    return r.page ? r.value(position) : QVariant();
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A row's number is its place in the whole order, wherever the window stands; a new row is marked.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section == newRow() ? QVariant(QStringLiteral("*")) : QVariant(m_base + section + 1);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < m_captions.size() && !m_captions.at(section).isEmpty())
        return m_captions.at(section);
    return m_columns.value(section);
}

} // namespace braidmere
