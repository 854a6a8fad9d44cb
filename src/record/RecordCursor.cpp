#include "record/RecordCursor.h"

#include "core/DatabaseError.h"
#include "data/DataAccess.h"
#include "data/Schema.h"
#include "data/TransactionScope.h"

#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QSqlField>

#include <memory>

#include <sqlite3.h>

namespace braidmere {

namespace {

// Runs one write in its own transaction, with the further writes given its key: what it did.
Result<Written> write(QSqlDatabase db, const Statement& statement,
                      const std::function<Result<void>(QSqlDatabase, const QVariant&)>& alsoWrite = {},
                      const QVariant& key = {}) {
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    Result<Written> written = Write(db, statement);
    if (!written)
        return written;
    if (alsoWrite && written.value().changed > 0) {
        if (Result<void> also = alsoWrite(db, key); !also)
            return Failure{also.error()};
    }
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return written;
}

// Each connection's tables' columns, read once: every screen reads them as it opens, and a table's columns
// change only while the program upgrades its file, before any screen opens. With them, each source opened
// on the connection as it was checked, its statements' texts made: a screen opened again, or a detail grid
// opened beside its record, builds none of them again. A connection's entries go when SQLite closes it, so
// a handle used again by a later connection never finds them.
struct OpenedSource {
    QSqlRecord columns;
    QStringList neverEmpty;
    KeysetQueries queries; // names in the table's case, no filter
};

struct ConnectionColumns {
    QHash<QString, QSqlRecord> tables;                           // by lower-case name
    QHash<QString, std::shared_ptr<const OpenedSource>> sources; // by sourceShape
};

struct FrameColumnCache {
    QMutex mutex;
    QHash<sqlite3*, ConnectionColumns> byConnection;
};

FrameColumnCache& frameColumnCache() {
    static FrameColumnCache cache;
    return cache;
}

void forgetFrameColumns(sqlite3* connection) {
    FrameColumnCache& cache = frameColumnCache();
    const QMutexLocker lock(&cache.mutex);
    cache.byConnection.remove(connection);
}

// The connection's entry, made (with the hook that forgets it as the connection closes) when there is
// none; null when the hook cannot be set. Called with the cache's lock held.
ConnectionColumns* connectionEntry(FrameColumnCache& cache, sqlite3* connection) {
    const auto known = cache.byConnection.find(connection);
    if (known != cache.byConnection.end())
        return &*known;
    if (!WhenConnectionCloses(connection, forgetFrameColumns))
        return nullptr;
    return &cache.byConnection[connection];
}

QSqlRecord tableColumnsOnce(const QSqlDatabase& db, const QString& table) {
    sqlite3* connection = SqliteConnectionOf(db);
    if (!connection)
        return db.record(table);
    const QString name = table.toLower();
    FrameColumnCache& cache = frameColumnCache();
    {
        const QMutexLocker lock(&cache.mutex);
        const auto known = cache.byConnection.constFind(connection);
        if (known != cache.byConnection.cend()) {
            const auto columns = known->tables.constFind(name);
            if (columns != known->tables.cend())
                return *columns;
        }
    }
    const QSqlRecord columns = db.record(table);
    // A table not there yet may be made later.
    if (columns.isEmpty())
        return columns;
    const QMutexLocker lock(&cache.mutex);
    if (ConnectionColumns* entry = connectionEntry(cache, connection))
        entry->tables.insert(name, columns);
    return columns;
}

// What a source opens as, all but its filter: names as given, each set apart by a character no name holds.
QString sourceShape(const RecordSource& source) {
    QString shape;
    shape.reserve(16 * (3 + source.columns.size() + source.order.size()));
    shape += source.table;
    shape += u'\x1f';
    shape += source.key;
    for (const QString& column : source.columns) {
        shape += u'\x1f';
        shape += column;
    }
    shape += u'\x1e';
    for (const RecordSource::Order& term : source.order) {
        shape += term.column;
        shape += term.descending ? u'\x1d' : u'\x1f';
    }
    return shape;
}

std::shared_ptr<const OpenedSource> openedBefore(sqlite3* connection, const QString& shape) {
    if (!connection)
        return {};
    FrameColumnCache& cache = frameColumnCache();
    const QMutexLocker lock(&cache.mutex);
    const auto known = cache.byConnection.constFind(connection);
    return known == cache.byConnection.cend() ? nullptr : known->sources.value(shape);
}

void keepOpened(sqlite3* connection, const QString& shape, std::shared_ptr<const OpenedSource> opened) {
    if (!connection)
        return;
    FrameColumnCache& cache = frameColumnCache();
    const QMutexLocker lock(&cache.mutex);
    if (ConnectionColumns* entry = connectionEntry(cache, connection))
        entry->sources.insert(shape, std::move(opened));
}

} // namespace

QString RecordCursor::noRowsText() {
    return QStringLiteral("There are no records here yet. Click Add to enter the first one.");
}

QString RecordCursor::noRowToSaveText() {
    return QStringLiteral("There is no record to save. Click Add to enter a new one.");
}

QString RecordCursor::noRowToEditText() {
    return QStringLiteral("There is no record to edit. Click Add to enter a new one.");
}

QString RecordCursor::noRowToDeleteText() {
    return QStringLiteral("There is no saved record to delete. Choose a record first.");
}

QString RecordCursor::notOpenText() {
    return QStringLiteral(
        "The records of this window could not be read. Close the window and open it again.");
}

QString RecordCursor::rowGoneText() {
    return QStringLiteral(
        "This record was deleted in another window or at another computer after it was shown "
        "here, so the changes were not saved. Click Cancel to show the records as they are "
        "now.");
}

QString RecordCursor::errorText(const QSqlError& error) {
    return DatabaseErrorText(error);
}

bool RecordCursor::keyIsGiven() const {
    const schema::Table* table = schema::findTable(source().table);
    const schema::Column* key = table ? table->column(source().key) : nullptr;
    return key && (key->key == schema::Key::Counter || key->key == schema::Key::Hidden);
}

QString RecordCursor::columnName(const QString& name) const {
    const int index = m_tableRecord.indexOf(name);
    if (index >= 0)
        return m_tableRecord.fieldName(index);
    for (int i = 0; i < m_tableRecord.count(); ++i) {
        if (m_tableRecord.fieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return m_tableRecord.fieldName(i);
    }
    return {};
}

Result<void> RecordCursor::open(const RecordSource& source, QSqlDatabase db) {
    m_queries.reset();
    m_rowColumns = {};
    m_current = {};
    forget();
    m_db = db;
    if (!db.isOpen())
        return Failure{QStringLiteral("The database is not open.")};
    sqlite3* connection = SqliteConnectionOf(db);
    const QString shape = sourceShape(source);
    if (const std::shared_ptr<const OpenedSource> opened = openedBefore(connection, shape)) {
        m_tableRecord = opened->columns;
        m_neverEmpty = opened->neverEmpty;
        m_queries.emplace(opened->queries);
        if (source.filter.isEmpty())
            return success();
        if (Result<void> filtered = setFilter(source.filter); !filtered) {
            m_queries.reset();
            return filtered;
        }
        return success();
    }
    m_tableRecord = tableColumnsOnce(db, source.table);
    if (m_tableRecord.isEmpty())
        return Failure{QStringLiteral("The table %1 does not exist.").arg(source.table)};

    RecordSource checked = source;
    if (const schema::Table* table = schema::findTable(source.table))
        checked.table = QString::fromLatin1(table->name);
    auto fix = [&](QString& name) -> Result<void> {
        const QString own = columnName(name);
        if (own.isEmpty())
            return Failure{QStringLiteral("The table %1 has no column %2.").arg(checked.table, name)};
        name = own;
        return success();
    };
    if (Result<void> r = fix(checked.key); !r)
        return r;
    for (QString& column : checked.columns) {
        if (Result<void> r = fix(column); !r)
            return r;
    }
    for (RecordSource::Order& term : checked.order) {
        if (Result<void> r = fix(term.column); !r)
            return r;
    }
    for (RecordSource::Condition& condition : checked.filter) {
        if (Result<void> r = fix(condition.column); !r)
            return r;
    }
    // The key SQLite gives (INTEGER PRIMARY KEY) and NOT NULL columns are never empty.
    m_neverEmpty.clear();
    for (int i = 0; i < m_tableRecord.count(); ++i) {
        const QSqlField field = m_tableRecord.field(i);
        if (field.isAutoValue() || field.requiredStatus() == QSqlField::Required)
            m_neverEmpty << field.name();
    }
    const QList<RecordSource::Condition> filter = std::exchange(checked.filter, {});
    auto opened = std::make_shared<OpenedSource>(
        OpenedSource{m_tableRecord, m_neverEmpty, KeysetQueries(std::move(checked), m_neverEmpty)});
    // Before it is shared: every screen opened on it later copies the texts rather than making them again.
    opened->queries.makeTexts();
    m_queries.emplace(opened->queries);
    keepOpened(connection, shape, std::move(opened));
    if (!filter.isEmpty())
        m_queries->setFilter(filter);
    return success();
}

Result<void> RecordCursor::setFilter(QList<RecordSource::Condition> filter) {
    if (!m_queries)
        return Failure{notOpenText()};
    for (RecordSource::Condition& condition : filter) {
        const QString own = columnName(condition.column);
        if (own.isEmpty())
            return Failure{QStringLiteral("The table %1 has no column %2.")
                               .arg(m_queries->source().table, condition.column)};
        condition.column = own;
    }
    m_queries->setFilter(std::move(filter));
    clear();
    forget();
    return success();
}

const RecordSource& RecordCursor::source() const {
    static const RecordSource none;
    return m_queries ? m_queries->source() : none;
}

QVariant RecordCursor::currentKey() const {
    return hasCurrent() ? m_current.value(0) : QVariant();
}

int RecordCursor::placeOf(const QString& column) const {
    int index = int(m_rowColumns.indexOf(column));
    for (int i = 0; i < m_rowColumns.size() && index < 0; ++i) {
        if (m_rowColumns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            index = i;
    }
    return index;
}

QVariant RecordCursor::value(const QString& column) const {
    const int place = placeOf(column);
    return place < 0 ? QVariant() : m_current.value(place);
}

Result<qint64> RecordCursor::readNumber(const KeysetQueries::Statement& statement) {
    std::optional<qint64> number;
    Result<void> ran = readRows(statement, [&number](const DataRow& row) {
        if (!number)
            number = row.int64(0);
    });
    if (!ran)
        return Failure{ran.error()};
    if (!number)
        return Failure{QStringLiteral("The count gave no row.")};
    return *number;
}

Result<void> RecordCursor::readRows(const KeysetQueries::Statement& statement,
                                    const std::function<void(const DataRow&)>& each) {
    // Kept prepared on the connection, for every screen on it: a screen opened again finds its statements
    // ready, and its first click reads the row without preparing anything.
    return Read(m_db, statement, each);
}

QVariantList RecordCursor::rowOf(const DataRow& read) {
    // Every row read has the same columns (the key, the listed ones, the order's): their names are read
    // once, and a row is its values, as SQLite gives them, in that order.
    const int columns = read.columnCount();
    if (m_rowColumns.size() != columns) {
        m_rowColumns.clear();
        for (int c = 0; c < columns; ++c)
            m_rowColumns << read.columnName(c);
    }
    QVariantList row;
    row.reserve(columns);
    for (int c = 0; c < columns; ++c)
        row << read.value(c);
    return row;
}

Result<std::optional<QVariantList>> RecordCursor::fetchOne(const KeysetQueries::Statement& statement) {
    std::optional<QVariantList> row;
    Result<void> ran = readRows(statement, [this, &row](const DataRow& read) {
        if (!row)
            row = rowOf(read);
    });
    if (!ran)
        return Failure{ran.error()};
    if (row)
        ++m_rowsRead;
    return row;
}

Result<qint64> RecordCursor::fetchCount(const KeysetQueries::Statement& statement) {
    ++m_countsRun;
    return readNumber(statement);
}

Result<bool> RecordCursor::moveToEdge(bool last) {
    if (!m_queries)
        return Failure{notOpenText()};
    auto row = fetchOne(m_queries->edge(last));
    if (!row)
        return Failure{row.error()};
    if (!row.value()) {
        clear();
        return false;
    }
    m_current = *row.value();
    return true;
}

Result<bool> RecordCursor::first() {
    Result<bool> moved = moveToEdge(false);
    if (moved && moved.value())
        m_position = 1;
    return moved;
}

Result<bool> RecordCursor::last() {
    Result<bool> moved = moveToEdge(true);
    if (!moved || !moved.value())
        return moved;
    // The last row's place is the number of rows: one count, which the database answers from its
    // smallest index, where counting the rows before the last would walk the whole order's index.
    m_position.reset();
    if (Result<qint64> counted = count(); counted)
        m_position = counted.value();
    return moved;
}

Result<bool> RecordCursor::step(bool forward) {
    if (!m_queries || !hasCurrent())
        return false;
    for (const KeysetQueries::Statement& statement :
         m_queries->neighbourSteps(m_queries->termValues(m_current), forward)) {
        auto row = fetchOne(statement);
        if (!row)
            return Failure{row.error()};
        if (row.value()) {
            m_current = *row.value();
            if (m_position)
                *m_position += forward ? 1 : -1;
            return true;
        }
    }
    return false;
}

Result<bool> RecordCursor::next() {
    return step(true);
}

Result<bool> RecordCursor::previous() {
    return step(false);
}

Result<bool> RecordCursor::moveTo(const QVariant& key, std::optional<qint64> knownPosition) {
    if (!m_queries || key.isNull())
        return false;
    auto row = fetchOne(m_queries->byKey(key));
    if (!row)
        return Failure{row.error()};
    if (!row.value())
        return false;
    m_current = *row.value();
    m_position = knownPosition;
    return true;
}

Result<bool> RecordCursor::reread() {
    if (!hasCurrent())
        return false;
    const QVariant key = currentKey();
    const QVariantList before = currentTerms();
    auto row = fetchOne(m_queries->byKey(key));
    if (!row)
        return Failure{row.error()};
    if (!row.value()) {
        clear();
        return false;
    }
    m_current = *row.value();
    // Other values may have changed, and with its order values its place.
    if (currentTerms() != before)
        m_position.reset();
    return true;
}

QVariantList RecordCursor::currentTerms() const {
    return m_queries && hasCurrent() ? m_queries->termValues(m_current) : QVariantList();
}

void RecordCursor::clear() {
    m_current = {};
    m_position.reset();
}

bool RecordCursor::filterMatchesNothing() const {
    // A column that never holds an empty value asked to be empty (a detail grid with no record yet).
    for (const RecordSource::Condition& condition : source().filter) {
        if (condition.test == RecordSource::Condition::Test::Is && !condition.contains &&
            condition.value.isNull() && m_neverEmpty.contains(condition.column, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

Result<qint64> RecordCursor::count() {
    if (!m_queries)
        return qint64(0);
    if (!m_count && filterMatchesNothing())
        m_count = 0;
    if (!m_count && m_knownCount && m_queries->source().filter.isEmpty())
        if (const std::optional<qint64> known = m_knownCount())
            m_count = *known;
    if (!m_count) {
        Result<qint64> counted = fetchCount(m_queries->count());
        if (!counted)
            return counted;
        m_count = counted.value();
    }
    return *m_count;
}

Result<qint64> RecordCursor::position() {
    if (!hasCurrent())
        return qint64(0);
    if (!m_position) {
        // A count walks the order's index from the row to an end. Walk toward both ends, each walk
        // stopping at a limit that grows, so the cost follows the nearer end: a row just added at the end
        // of a million-row ledger is placed after a few thousand steps, not a million.
        const QVariantList terms = m_queries->termValues(m_current);
        Result<qint64> total = count();
        if (!total)
            return total;
        for (qint64 limit = kFirstCountLimit;; limit *= kCountLimitGrowth) {
            const bool last = limit >= total.value();
            Result<std::optional<qint64>> before = countToward(terms, false, last ? -1 : limit);
            if (!before)
                return Failure{before.error()};
            if (before.value()) {
                m_position = *before.value() + 1;
                break;
            }
            Result<std::optional<qint64>> after = countToward(terms, true, limit);
            if (!after)
                return Failure{after.error()};
            if (after.value()) {
                m_position = total.value() - *after.value();
                break;
            }
        }
    }
    return *m_position;
}

Result<std::optional<qint64>> RecordCursor::countToward(const QVariantList& terms, bool after, qint64 limit) {
    qint64 counted = 0;
    const std::vector<KeysetQueries::Statement> steps =
        limit < 0 ? m_queries->countBeforeSteps(terms) : m_queries->countSteps(terms, after, limit);
    for (KeysetQueries::Statement statement : steps) {
        if (limit >= 0)
            statement.values.last() = limit - counted;
        Result<qint64> step = fetchCount(statement);
        if (!step)
            return Failure{step.error()};
        counted += step.value();
        if (limit >= 0 && counted >= limit)
            return std::optional<qint64>();
    }
    return std::optional<qint64>(counted);
}

void RecordCursor::forget() {
    m_count.reset();
    m_position.reset();
}

Result<void> RecordCursor::checkOrderServed() {
    if (!m_queries)
        return success();
    const KeysetQueries::Statement edge = m_queries->edge(false);
    QStringList steps;
    bool sorts = false;
    bool scans = false;
    const Result<void> plan =
        Read(m_db, {QStringLiteral("EXPLAIN QUERY PLAN ") + edge.sql, edge.values}, [&](const DataRow& row) {
            const QString detail = row.value(3).toString();
            steps << detail;
            sorts = sorts || detail.contains(QLatin1String("TEMP B-TREE"));
            // A filter read by walking the whole table.
            scans = scans || (!source().filter.isEmpty() && detail.startsWith(QLatin1String("SCAN")) &&
                              !detail.contains(QLatin1String("INDEX")));
        });
    if (!plan)
        return Failure{plan.error()};
    if (!sorts && !scans)
        return success();
    QStringList order;
    for (const RecordSource::Condition& condition : source().filter)
        order << condition.column + QStringLiteral(" =");
    for (const RecordSource::Order& term : source().order)
        order << term.column + (term.descending ? QStringLiteral(" DESC") : QString());
    return Failure{
        QStringLiteral("No index serves the order of %1 (%2): %3")
            .arg(source().table, order.join(QStringLiteral(", ")), steps.join(QStringLiteral("; ")))};
}

Result<QVariant>
RecordCursor::insert(const QVariantMap& values,
                     const std::function<Result<void>(QSqlDatabase, const QVariant&)>& alsoWrite) {
    if (!m_queries)
        return Failure{notOpenText()};
    QVariantMap row = values;
    bool filterGiven = false;
    for (const RecordSource::Condition& condition : source().filter) {
        // Whether a new row holds the text, or lies in a range, is not known here: the count is taken again.
        if (condition.contains || condition.test != RecordSource::Condition::Test::Is) {
            filterGiven = true;
            continue;
        }
        bool given = false;
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            given = given || it.key().compare(condition.column, Qt::CaseInsensitive) == 0;
        if (!given)
            row.insert(condition.column, condition.value);
        filterGiven = filterGiven || given;
    }
    QStringList columns;
    QStringList marks;
    QVariantList bound;
    QVariant givenKey;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        const QString column = columnName(it.key());
        if (column.isEmpty())
            return Failure{QStringLiteral("The table %1 has no column %2.").arg(source().table, it.key())};
        if (column == source().key)
            givenKey = it.value();
        columns << schema::quoted(column);
        marks << QStringLiteral("?");
        bound << it.value();
    }
    const QString table = schema::quoted(source().table);
    const QString sql = columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                .arg(table, columns.join(QStringLiteral(", ")),
                                                     marks.join(QStringLiteral(", ")));

    TransactionScope scope(m_db);
    if (!scope.started())
        return Failure{scope.error()};
    const Result<Written> written = Write(m_db, {sql, bound});
    if (!written)
        return Failure{written.error()};
    const QVariant key = givenKey.isValid()       ? givenKey
                         : written.value().newKey ? QVariant(*written.value().newKey)
                                                  : QVariant();
    if (alsoWrite) {
        if (Result<void> also = alsoWrite(m_db, key); !also)
            return Failure{also.error()};
    }
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    // The new row passes the filter unless a filter column was given another value.
    if (m_count && !filterGiven)
        ++*m_count;
    else
        m_count.reset();
    m_position.reset();
    return key;
}

Result<void>
RecordCursor::update(const QVariant& key, const QVariantMap& values,
                     const std::function<Result<void>(QSqlDatabase, const QVariant&)>& alsoWrite) {
    if (!m_queries)
        return Failure{notOpenText()};
    if (values.isEmpty())
        return success();
    QStringList sets;
    QVariantList bound;
    QVariant newKey = key;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString column = columnName(it.key());
        if (column.isEmpty())
            return Failure{QStringLiteral("The table %1 has no column %2.").arg(source().table, it.key())};
        if (column == source().key)
            newKey = it.value();
        sets << schema::quoted(column) + QStringLiteral(" = ?");
        bound << it.value();
    }
    bound << key;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                            .arg(schema::quoted(source().table), sets.join(QStringLiteral(", ")),
                                 schema::quoted(source().key));
    // A screen stores the same boxes row after row: the statement is kept prepared for the next.
    const Result<Written> changed = write(m_db, {sql, bound}, alsoWrite, newKey);
    if (!changed)
        return Failure{changed.error()};
    if (changed.value().changed == 0)
        return Failure{rowGoneText()};
    if (m_queries->touchesOrder(values.keys()))
        forget();
    // A row whose key was retyped stays current under its new key.
    if (hasCurrent() && currentKey() == key && newKey != key)
        m_current[0] = newKey;
    return success();
}

Result<void>
RecordCursor::remove(const QVariant& key,
                     const std::function<Result<void>(QSqlDatabase, const QVariant&)>& alsoWrite) {
    if (!m_queries)
        return Failure{notOpenText()};
    if (key.isNull())
        return Failure{noRowToDeleteText()};
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                            .arg(schema::quoted(source().table), schema::quoted(source().key));
    const Result<Written> changed = write(m_db, {sql, {key}}, alsoWrite, key);
    if (!changed)
        return Failure{changed.error()};
    if (changed.value().changed == 0)
        return Failure{rowGoneText()};
    if (m_count)
        --*m_count;
    // The deleted row's place now lies just before the row that took it, so the step onward lands there.
    if (hasCurrent() && currentKey() == key && m_position)
        --*m_position;
    else
        m_position.reset();
    return success();
}

} // namespace braidmere
