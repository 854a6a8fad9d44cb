#pragma once

#include "core/Result.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "record/KeysetQueries.h"
#include "record/RecordSource.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>

class QSqlError;

namespace braidmere {

// A position in a table's rows that reads one row at a time: the current row is read by its key, and a
// move finds the neighbour through the order's index (see KeysetQueries), so moving to the last of a
// million rows reads one row. The count and the current position are worked out when asked and kept
// until a write or a re-read. Writes go by key, each in its own transaction on the cursor's connection.
class RecordCursor {
public:
    // Placing a row counts toward both ends of the order, first up to this many rows, then this many
    // times more at each round.
    static constexpr qint64 kFirstCountLimit = 4096;
    static constexpr qint64 kCountLimitGrowth = 16;

    // What a move or a write reports when it has no row to work on, in the salon's words: what happened and
    // what to do.
    static QString noRowsText();        // First or Last with no rows at all
    static QString noRowToSaveText();   // typed values with no row shown or begun
    static QString noRowToEditText();   // Edit with no row shown
    static QString noRowToDeleteText(); // Delete with no row shown, or on a row not yet saved
    static QString notOpenText();       // the rows could not be read when the window opened
    // An update whose row was deleted elsewhere after it was shown.
    static QString rowGoneText();
    // The database's own description of a failure.
    static QString errorText(const QSqlError& error);

    // Checks the table and the names (their case follows the table) and stands before the first row. The
    // rows are the main connection's unless another is given.
    Result<void> open(const RecordSource& source, QSqlDatabase db = GetConnection());
    // Shows only the rows that pass this filter from now on (a detail grid following its record); stands
    // before the first row.
    Result<void> setFilter(QList<RecordSource::Condition> filter);
    bool isOpen() const { return m_queries.has_value(); }
    // The source as opened (names in the table's case).
    const RecordSource& source() const;
    QSqlDatabase database() const { return m_db; }
    const KeysetQueries& queries() const { return *m_queries; }

    bool hasCurrent() const { return !m_current.isEmpty(); }
    QVariant currentKey() const;
    // The current row as read (the key, the listed columns and the order columns, in the order of
    // currentColumns()); empty when none.
    const QVariantList& current() const { return m_current; }
    const QStringList& currentColumns() const { return m_rowColumns; }
    // A column's place in current() (its case ignored); -1 when the row has no such column.
    int placeOf(const QString& column) const;
    QVariant value(const QString& column) const;

    // Each returns whether it moved; a failure of the database is a Failure, and the position stays.
    // First and last on an empty set give false and leave no current row. Next and previous stay at the
    // ends.
    Result<bool> first();
    Result<bool> last();
    Result<bool> next();
    Result<bool> previous();
    // Makes the row with this key current; false (position unchanged) when no such row passes the filter.
    // A caller that knows the row's place (a grid row that was clicked) gives it, so it is not counted.
    Result<bool> moveTo(const QVariant& key, std::optional<qint64> knownPosition = {});
    // Reads the current row again; false, with no current row, when it has gone. Its place is kept when
    // its order values are unchanged.
    Result<bool> reread();
    // The order values of the current row (see KeysetQueries::termValues).
    QVariantList currentTerms() const;
    // No current row.
    void clear();

    // Known without a statement when the filter asks a column that is never empty to be empty.
    Result<qint64> count();
    // 1 for the first row; 0 when there is no current row.
    Result<qint64> position();
    // Forgets the count and position (after a write or to see other screens' writes).
    void forget();
    // The number of rows, known from another cursor over the same rows (a list beside a record screen):
    // kept until the next forget() or write that changes it.
    void setCount(qint64 rows) { m_count = rows; }
    // Where the number of all the rows is kept beside the table (by triggers): asked instead of counting
    // them whenever the count is not known, while no filter narrows the rows. Nothing from it counts.
    void setKnownCount(std::function<std::optional<qint64>()> known) { m_knownCount = std::move(known); }
    // Whether an index serves the order (and the filter): a walk then reads a row per move, where
    // otherwise every move would sort the whole table. The failure names the table and the order.
    Result<void> checkOrderServed();

    // Inserts a row (the filter's values fill the filter's columns unless given) and returns its key. The
    // further writes, given the new key, run in the insert's transaction: when they fail, no row is added.
    Result<QVariant> insert(const QVariantMap& values,
                            const std::function<Result<void>(QSqlDatabase, const QVariant&)>& alsoWrite = {});
    // Writes the values into the row with this key; a key that matches no row is a failure. A write that
    // leaves the order, the key and the filter's columns alone keeps the count and the position. The
    // further writes, given the key, run in the update's transaction: when they fail, nothing is written.
    Result<void> update(const QVariant& key, const QVariantMap& values,
                        const std::function<Result<void>(QSqlDatabase, const QVariant&)>& alsoWrite = {});
    // Deletes the row with this key. The count drops by one; the current row keeps its place, so the
    // move after deleting it lands on the right position. The further writes run in the delete's
    // transaction: when they fail, the row stays.
    Result<void> remove(const QVariant& key,
                        const std::function<Result<void>(QSqlDatabase, const QVariant&)>& alsoWrite = {});

    // Rows read from the table so far (counts are not rows): moving never reads the rows it passes.
    qint64 rowsRead() const { return m_rowsRead; }
    // Counting statements run so far (each walks an index).
    qint64 countsRun() const { return m_countsRun; }

    // Reads many rows (a grid's page), each handed to `each` (see Read, which keeps the statement prepared on
    // the connection).
    Result<void> readRows(const KeysetQueries::Statement& statement,
                          const std::function<void(const DataRow&)>& each);
    // The first value of the first row (a count); a failure when there is no row.
    Result<qint64> readNumber(const KeysetQueries::Statement& statement);

    // Whether the database gives the key (a counter, or the hidden key of a table without one): it is
    // never written from a box or a cell.
    bool keyIsGiven() const;

    // The table's own spelling of a column name; empty when the table has no such column.
    QString columnName(const QString& name) const;

private:
    Result<std::optional<QVariantList>> fetchOne(const KeysetQueries::Statement& statement);
    QVariantList rowOf(const DataRow& read);
    // Makes the first or last row of the order current; false (and no current row) when there is none.
    Result<bool> moveToEdge(bool last);
    Result<qint64> fetchCount(const KeysetQueries::Statement& statement);
    // The rows before (or after) the row with these order values; none when there are `limit` or more
    // (a negative limit counts them all).
    Result<std::optional<qint64>> countToward(const QVariantList& terms, bool after, qint64 limit);
    Result<bool> step(bool forward);
    bool filterMatchesNothing() const;

    QSqlDatabase m_db;
    QSqlRecord m_tableRecord;
    QStringList m_rowColumns; // the column names of a row read
    QStringList m_neverEmpty; // columns that hold no empty value
    std::optional<KeysetQueries> m_queries;
    QVariantList m_current;
    std::optional<qint64> m_count;
    std::function<std::optional<qint64>()> m_knownCount;
    std::optional<qint64> m_position;
    qint64 m_rowsRead = 0;
    qint64 m_countsRun = 0;
};

} // namespace braidmere
