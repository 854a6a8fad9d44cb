// Paging by keys over real tables of the program's database: the order with the key as tie-breaker, empty
// values, filters, positions, writes, and a large table that is never read whole.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "record/RecordCursor.h"
#include "record/RecordTableModel.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QSignalSpy>
#include <QSqlQuery>

#include <sqlite3.h>

using namespace braidmere;
using namespace braidmere::test;

Q_DECLARE_METATYPE(braidmere::RecordSource)

namespace {

using Order = RecordSource::Order;
using Condition = RecordSource::Condition;

RecordSource ledger(QList<Order> order, QList<Condition> filter = {}) {
    return {.table = QStringLiteral("BusinessLedger"),
            .key = QStringLiteral("AccountID"),
            .columns = {QStringLiteral("AccountType"), QStringLiteral("TransactionDate")},
            .order = std::move(order),
            .filter = std::move(filter)};
}

// The keys in the order the database itself gives for the same ORDER BY: what walking must visit.
QList<qlonglong> orderedKeys(const RecordSource& source) {
    // The key breaks ties in the direction of the last term (unless the order names the key).
    QStringList terms;
    bool keyDescending = false;
    bool keyNamed = false;
    for (const Order& o : source.order) {
        terms << o.column + (o.descending ? QStringLiteral(" DESC") : QString());
        keyNamed = keyNamed || o.column.compare(source.key, Qt::CaseInsensitive) == 0;
        keyDescending = o.descending;
    }
    if (!keyNamed)
        terms << source.key + (keyDescending ? QStringLiteral(" DESC") : QString());
    QStringList where;
    QVariantList values;
    for (const Condition& c : source.filter) {
        where << c.column + QStringLiteral(" IS ?");
        values << c.value;
    }
    QSqlQuery query(GetConnection());
    query.prepare(
        QStringLiteral("SELECT %1 FROM %2 %3 ORDER BY %4")
            .arg(source.key, source.table,
                 where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")),
                 terms.join(QStringLiteral(", "))));
    for (const QVariant& v : values)
        query.addBindValue(v);
    [&] { QVERIFY2(query.exec(), qPrintable(query.lastError().text())); }();
    QList<qlonglong> keys;
    while (query.next())
        keys << query.value(0).toLongLong();
    return keys;
}

} // namespace

class TestRecordCursor : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void walksInOrder_data();
    void walksInOrder();
    void emptySet();
    void emptyKeyMatchesNothing();
    void openedAgainWithOtherFilters();
    void writesByKey();
    void deleteRefusedByForeignKey();
    void hundredThousandRows();
    void samplesLargeOrders_data();
    void samplesLargeOrders();
    void columnsOfEachConnection();
    void statementsKeptOnTheConnection();
    void gridReadFailuresSaidOnce();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
};

void TestRecordCursor::walksInOrder_data() {
    QTest::addColumn<RecordSource>("source");
    const QString type = QStringLiteral("AccountType");
    const QString date = QStringLiteral("TransactionDate");
    QTest::newRow("key alone") << ledger({});
    QTest::newRow("name") << ledger({{type}});
    QTest::newRow("name descending") << ledger({{type, true}});
    QTest::newRow("name, then date descending") << ledger({{type}, {date, true}});
    QTest::newRow("date, then name descending") << ledger({{date}, {type, true}});
    QTest::newRow("order names the key") << ledger({{type}, {QStringLiteral("accountid"), true}});
    QTest::newRow("filtered") << ledger({{type}},
                                        {{QStringLiteral("creditdebit"), QStringLiteral("Credit")}});
    QTest::newRow("filtered on empty") << ledger({{date}}, {{type, QVariant()}});
    QTest::newRow("filter matches nothing") << ledger({{type}}, {{type, QStringLiteral("Nothing")}});
}

void TestRecordCursor::walksInOrder() {
    QFETCH(RecordSource, source);
    // Ties that differ only in letter case, empty names and dates: the key settles every tie.
    const QVariantList rows[] = {
        {QStringLiteral("Sales"), QStringLiteral("2026-01-05"), QStringLiteral("Credit")},
        {QVariant(), QStringLiteral("2026-01-01"), QStringLiteral("Credit")},
        {QStringLiteral("rent"), QStringLiteral("2026-01-03"), QStringLiteral("Debit")},
        {QStringLiteral("Sales"), QStringLiteral("2026-01-02"), QStringLiteral("Debit")},
        {QStringLiteral("Rent"), QStringLiteral("2026-01-03"), QStringLiteral("Credit")},
        {QVariant(), QVariant(), QStringLiteral("Credit")},
        {QStringLiteral("sales"), QStringLiteral("2026-01-04"), QStringLiteral("Credit")},
        {QStringLiteral("Payroll"), QVariant(), QStringLiteral("Debit")},
    };
    for (const QVariantList& row : rows) {
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO BusinessLedger (AccountType, TransactionDate, creditdebit) "
                              "VALUES (?, ?, ?)"),
               row);
    }
    const QList<qlonglong> expected = orderedKeys(source);

    RecordCursor cursor;
    QVERIFY(cursor.open(source, GetConnection()).ok());
    QCOMPARE(cursor.count().value(), qint64(expected.size()));

    QList<qlonglong> forward;
    Result<bool> moved = cursor.first();
    QVERIFY(moved.ok());
    while (moved.value()) {
        forward << cursor.currentKey().toLongLong();
        QCOMPARE(cursor.position().value(), qint64(forward.size()));
        moved = cursor.next();
        QVERIFY(moved.ok());
    }
    QCOMPARE(forward, expected);

    QList<qlonglong> backward;
    moved = cursor.last();
    while (moved.value()) {
        backward.prepend(cursor.currentKey().toLongLong());
        QCOMPARE(cursor.position().value(), qint64(expected.size() - backward.size() + 1));
        moved = cursor.previous();
        QVERIFY(moved.ok());
    }
    QCOMPARE(backward, expected);

    // A row reached by its key works its place out from the order alone.
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY(cursor.moveTo(expected.at(i)).value());
        QCOMPARE(cursor.position().value(), qint64(i + 1));
    }

    // A grid of pages of three rows, scrolled down from the top and up from the bottom: each page after
    // the first is found from its neighbour's edge row, and the rows come in the same order.
    for (bool fromTop : {true, false}) {
        RecordTableModel grid(cursor, {QStringLiteral("AccountType")});
        grid.setPageSize(3);
        QCOMPARE(grid.rowCount(), int(expected.size()));
        QList<qlonglong> shown;
        for (int i = 0; i < grid.rowCount(); ++i) {
            const int row = fromTop ? i : grid.rowCount() - 1 - i;
            const qlonglong key = grid.keyAt(row).toLongLong();
            fromTop ? shown.append(key) : shown.prepend(key);
        }
        QCOMPARE(shown, expected);
        if (!expected.isEmpty())
            QCOMPARE(grid.pagesByOffset(), qint64(1));
    }
}

void TestRecordCursor::emptySet() {
    RecordCursor cursor;
    QVERIFY(cursor.open(ledger({{QStringLiteral("AccountType")}}), GetConnection()).ok());
    QCOMPARE(cursor.first().value(), false);
    QCOMPARE(cursor.last().value(), false);
    QCOMPARE(cursor.next().value(), false);
    QVERIFY(!cursor.hasCurrent());
    QCOMPARE(cursor.position().value(), qint64(0));
    QCOMPARE(cursor.count().value(), qint64(0));

    // Names are checked against the table.
    QCOMPARE(cursor.open(ledger({{QStringLiteral("NoSuchColumn")}}), GetConnection()).error(),
             QStringLiteral("The table BusinessLedger has no column NoSuchColumn."));
    QVERIFY(
        !cursor.open({.table = QStringLiteral("NoSuchTable"), .key = QStringLiteral("ID")}, GetConnection()));
}

void TestRecordCursor::emptyKeyMatchesNothing() {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO BusinessLedger (AccountType) VALUES (NULL), ('Rent'), (NULL)"));
    RecordCursor cursor;
    // A key the database gives is never empty: a filter asking for an empty one (a detail grid before
    // its record) has no rows, known without asking the database.
    QVERIFY(cursor
                .open(ledger({{QStringLiteral("AccountType")}}, {{QStringLiteral("accountid"), QVariant()}}),
                      GetConnection())
                .ok());
    QCOMPARE(cursor.count().value(), qint64(0));
    QCOMPARE(cursor.countsRun(), qint64(0));
    QCOMPARE(cursor.first().value(), false);
    // An empty value of a column that may be empty is counted as usual.
    QVERIFY(cursor.setFilter({{QStringLiteral("AccountType"), QVariant()}}).ok());
    QCOMPARE(cursor.count().value(), qint64(2));
    QCOMPARE(cursor.countsRun(), qint64(1));
    // And the key again, on a cursor whose count was taken.
    QVERIFY(cursor.setFilter({{QStringLiteral("AccountID"), QVariant()}}).ok());
    QCOMPARE(cursor.count().value(), qint64(0));
    QCOMPARE(cursor.countsRun(), qint64(1));
}

// A source opened again on the same connection (a screen opened twice, a detail grid beside its record)
// with another filter, or none, or a bad one, reads exactly the rows of the filter it was given now.
void TestRecordCursor::openedAgainWithOtherFilters() {
    QSqlDatabase db = GetConnection();
    RUN_OK(db,
           QStringLiteral("INSERT INTO BusinessLedger (AccountType, CreditDebit) VALUES ('Rent', 'Debit'), "
                          "('Sales', 'Credit'), ('Payroll', 'Debit'), ('Tips', NULL)"));
    const Order byType{QStringLiteral("AccountType")};
    const auto keys = [](RecordCursor& cursor) {
        QList<qlonglong> walked;
        for (bool moved = cursor.first().value(); moved; moved = cursor.next().value())
            walked << cursor.currentKey().toLongLong();
        return walked;
    };
    // Keys 1 to 4 as inserted; by type: Payroll 3, Rent 1, Sales 2, Tips 4.
    const QList<std::pair<QList<Condition>, QList<qlonglong>>> cases = {
        {{}, {3, 1, 2, 4}},
        {{{QStringLiteral("creditdebit"), QStringLiteral("Debit")}}, {3, 1}},
        {{{QStringLiteral("CreditDebit"), QVariant()}}, {4}},
        {{{QStringLiteral("AccountType"), QStringLiteral("A"), true}}, {3, 2}},
        {{}, {3, 1, 2, 4}},
    };
    for (const auto& [filter, expected] : cases) {
        RecordCursor cursor;
        QVERIFY(cursor.open(ledger({byType}, filter), db).ok());
        QCOMPARE(keys(cursor), expected);
        QCOMPARE(cursor.count().value(), qint64(expected.size()));
    }
    RecordCursor bad;
    const Result<void> opened =
        bad.open(ledger({byType}, {{QStringLiteral("NoSuchColumn"), QVariant()}}), db);
    QVERIFY(!opened.ok());
    QVERIFY(!bad.isOpen());
    QCOMPARE(opened.error(), QStringLiteral("The table BusinessLedger has no column NoSuchColumn."));
}

void TestRecordCursor::writesByKey() {
    RecordCursor cursor;
    const RecordSource source =
        ledger({{QStringLiteral("AccountType")}}, {{QStringLiteral("creditdebit"), QStringLiteral("Debit")}});
    QVERIFY(cursor.open(source, GetConnection()).ok());

    // An insert takes the filter's values, so the new row is one of the rows shown.
    const Result<QVariant> key =
        cursor.insert({{QStringLiteral("accounttype"), QStringLiteral("O'Neil & Sons")}});
    QVERIFY2(key.ok(), qPrintable(key.error()));
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral("SELECT creditdebit FROM BusinessLedger WHERE AccountID = ?"),
                    {key.value()})
                 .toString(),
             QStringLiteral("Debit"));
    QVERIFY(cursor.moveTo(key.value()).value());
    QCOMPARE(cursor.value(QStringLiteral("AccountType")).toString(), QStringLiteral("O'Neil & Sons"));

    QVERIFY(cursor.update(key.value(), {{QStringLiteral("AccountType"), QStringLiteral("Rent")}}).ok());
    QVERIFY(cursor.reread().value());
    QCOMPARE(cursor.value(QStringLiteral("AccountType")).toString(), QStringLiteral("Rent"));

    // Rows stored one after another with the same columns, then with others: each write reaches its own
    // row with its own values, the others' untouched.
    const Result<QVariant> other = cursor.insert({{QStringLiteral("AccountType"), QStringLiteral("Wages")}});
    QVERIFY(other.ok());
    auto typeOf = [](const QVariant& row) {
        return scalar(GetConnection(),
                      QStringLiteral("SELECT AccountType FROM BusinessLedger WHERE AccountID = ?"), {row})
            .toString();
    };
    QVERIFY(cursor.update(other.value(), {{QStringLiteral("AccountType"), QStringLiteral("Tips")}}).ok());
    QCOMPARE(typeOf(key.value()), QStringLiteral("Rent"));
    QCOMPARE(typeOf(other.value()), QStringLiteral("Tips"));
    QVERIFY(cursor
                .update(key.value(), {{QStringLiteral("AccountType"), QStringLiteral("Supplies")},
                                      {QStringLiteral("TransactionDate"), QStringLiteral("2024-03-01")}})
                .ok());
    QVERIFY(cursor.update(other.value(), {{QStringLiteral("AccountType"), QStringLiteral("Fees")}}).ok());
    QCOMPARE(typeOf(key.value()), QStringLiteral("Supplies"));
    QCOMPARE(typeOf(other.value()), QStringLiteral("Fees"));
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral("SELECT TransactionDate FROM BusinessLedger WHERE AccountID = ?"),
                    {key.value()})
                 .toString(),
             QStringLiteral("2024-03-01"));

    // A row deleted elsewhere is not reported as written.
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM BusinessLedger"));
    QVERIFY(!cursor.update(key.value(), {{QStringLiteral("AccountType"), QStringLiteral("Lost")}}));
    QVERIFY(!cursor.remove(key.value()));
    QCOMPARE(cursor.reread().value(), false);
    QVERIFY(!cursor.hasCurrent());
}

void TestRecordCursor::deleteRefusedByForeignKey() {
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Categories (CategoryName) VALUES ('Hair')"));
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Products (ProductName, CategoryID) VALUES ('Gel', 1)"));
    RecordCursor cursor;
    QVERIFY(cursor
                .open({.table = QStringLiteral("categories"), .key = QStringLiteral("categoryid")},
                      GetConnection())
                .ok());
    QCOMPARE(cursor.source().table, QStringLiteral("Categories"));
    QCOMPARE(cursor.source().key, QStringLiteral("CategoryID"));
    const Result<void> removed = cursor.remove(1);
    QVERIFY(!removed);
    QVERIFY2(removed.error().contains(QStringLiteral("FOREIGN KEY")), qPrintable(removed.error()));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM Categories")).toInt(), 1);
}

void TestRecordCursor::hundredThousandRows() {
    constexpr int kRows = 100000;
    {
        QSqlDatabase db = GetConnection();
        QVERIFY(db.transaction());
        QSqlQuery insert(db);
        QVERIFY(insert.prepare(
            QStringLiteral("INSERT INTO BusinessLedger (TransactionDate, AccountType) VALUES (?, ?)")));
        for (int i = 0; i < kRows; ++i) {
            // Many rows share a day, so the key settles most ties; a few have none.
            insert.bindValue(0, i % 997 == 0
                                    ? QVariant()
                                    : QVariant(QDate(2016, 1, 1).addDays(i % 3650).toString(Qt::ISODate)));
            insert.bindValue(1, QStringLiteral("Sales"));
            QVERIFY(insert.exec());
        }
        QVERIFY(db.commit());
    }
    const RecordSource source = ledger({{QStringLiteral("TransactionDate")}});
    const QVariant lastKey =
        scalar(GetConnection(), QStringLiteral("SELECT AccountID FROM BusinessLedger "
                                               "ORDER BY TransactionDate DESC, AccountID DESC LIMIT 1"));
    const QVariant beforeLastKey =
        scalar(GetConnection(), QStringLiteral("SELECT AccountID FROM BusinessLedger ORDER BY "
                                               "TransactionDate DESC, AccountID DESC LIMIT 1 OFFSET 1"));

    RecordCursor cursor;
    QVERIFY(cursor.open(source, GetConnection()).ok());
    QVERIFY(cursor.first().value());
    QVERIFY(cursor.last().value());
    QCOMPARE(cursor.currentKey(), lastKey);
    QCOMPARE(cursor.position().value(), qint64(kRows));
    QVERIFY(cursor.previous().value());
    QCOMPARE(cursor.currentKey(), beforeLastKey);
    QCOMPARE(cursor.position().value(), qint64(kRows - 1));
    QVERIFY(cursor.first().value());
    QCOMPARE(cursor.position().value(), qint64(1));
    // A row in the middle, reached by its key, finds its place by counting through the index.
    QVERIFY(cursor.moveTo(beforeLastKey).value());
    QCOMPARE(cursor.position().value(), qint64(kRows - 1));
    QVERIFY(cursor.rowsRead() <= 6);
    // Rows reached by key are placed by counting toward the nearer end: near either end, on either side
    // of each round's limit, and in the middle.
    const QList<qlonglong> keys = orderedKeys(source);
    QCOMPARE(keys.size(), kRows);
    const qint64 limit = RecordCursor::kFirstCountLimit;
    const qint64 second = limit * RecordCursor::kCountLimitGrowth;
    for (qint64 at :
         {qint64(0), qint64(1), limit - 1, limit, limit + 1, qint64(kRows / 2), kRows - second - 1,
          kRows - second, kRows - limit - 1, kRows - limit, kRows - limit + 1, qint64(kRows - 1)}) {
        cursor.forget();
        QVERIFY(cursor.moveTo(keys.at(at)).value());
        QCOMPARE(cursor.position().value(), at + 1);
    }

    // Every step the moves use is a search on the order's index, never a scan or a sort of the table;
    // the first and last rows are the ends of the index.
    cursor.forget();
    const QVariantList middle = cursor.queries().termValues(cursor.current());
    auto steps = cursor.queries().neighbourSteps(middle, true);
    for (auto& s : cursor.queries().neighbourSteps(middle, false))
        steps.push_back(s);
    for (auto& s : cursor.queries().countBeforeSteps(middle))
        steps.push_back(s);
    for (bool after : {false, true}) {
        for (auto& s : cursor.queries().countSteps(middle, after, RecordCursor::kFirstCountLimit))
            steps.push_back(s);
    }
    auto plan = [](const KeysetQueries::Statement& s) {
        QSqlQuery query(GetConnection());
        query.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + s.sql);
        for (const QVariant& v : s.values)
            query.addBindValue(v);
        QString detail;
        if (query.exec()) {
            while (query.next())
                detail += query.value(3).toString() + u';';
        }
        return detail;
    };
    for (const KeysetQueries::Statement& s : steps) {
        // The database gives every row a key: no step looks for rows without one.
        QVERIFY2(!s.sql.contains(QStringLiteral("\"AccountID\" IS NULL")), qPrintable(s.sql));
        const QString detail = plan(s);
        // A bounded count reads its inner search as a subquery: only a scan of the table is a fault.
        QVERIFY2(detail.contains(QStringLiteral("SEARCH")) &&
                     !detail.contains(QStringLiteral("TEMP B-TREE")) &&
                     !detail.contains(QStringLiteral("SCAN BusinessLedger")),
                 qPrintable(s.sql + QStringLiteral(" -> ") + detail));
    }
    for (bool last : {false, true}) {
        const QString detail = plan(cursor.queries().edge(last));
        QVERIFY2(detail.contains(QStringLiteral("USING INDEX idx_BusinessLedger_TransactionDate")) &&
                     !detail.contains(QStringLiteral("TEMP B-TREE")),
                 qPrintable(detail));
    }

    // A grid over the same rows reads only the pages it shows, from the nearer end.
    RecordTableModel grid(cursor, {QStringLiteral("TransactionDate")});
    QCOMPARE(grid.rowCount(), kRows);
    QCOMPARE(grid.keyAt(kRows - 1), lastKey);
    QCOMPARE(grid.keyAt(kRows - 2), beforeLastKey);
    QCOMPARE(grid.keyAt(0),
             scalar(GetConnection(), QStringLiteral("SELECT AccountID FROM BusinessLedger "
                                                    "ORDER BY TransactionDate, AccountID LIMIT 1")));
    QVERIFY(grid.rowsRead() <= 2 * RecordTableModel::kPageSize);

    // Scrolling on from the last page reads each page from the edge of the one before, and the grid never
    // holds more than its bounded number of pages.
    const qint64 byOffset = grid.pagesByOffset();
    for (int row = kRows - 1; row >= kRows - 40 * RecordTableModel::kPageSize; --row)
        QVERIFY(grid.keyAt(row).isValid());
    QCOMPARE(grid.pagesByOffset(), byOffset);
    QVERIFY(grid.rowsHeld() <= RecordTableModel::kPagesKept * RecordTableModel::kPageSize);
    QCOMPARE(grid.keyAt(kRows - 2), beforeLastKey);
}

void TestRecordCursor::samplesLargeOrders_data() {
    QTest::addColumn<RecordSource>("source");
    const QString type = QStringLiteral("AccountType");
    const QString date = QStringLiteral("TransactionDate");
    QTest::newRow("key alone") << ledger({});
    QTest::newRow("date, some empty") << ledger({{date}});
    QTest::newRow("name descending, then date") << ledger({{type, true}, {date}});
    QTest::newRow("filtered, by name")
        << ledger({{type}}, {{QStringLiteral("creditdebit"), QStringLiteral("Credit")}});
}

// A grid over an order too large to read pages by counting from an end samples it in idle time; a page
// far from any read one is then read on from the sampled row before it, and shows the rows the database's
// own ORDER BY puts there, also after a row was added and the sample taken again.
void TestRecordCursor::samplesLargeOrders() {
    QFETCH(RecordSource, source);
    QCOMPARE(
        run(GetConnection(),
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
                "INSERT INTO BusinessLedger (TransactionDate, AccountType, creditdebit) SELECT "
                "CASE WHEN i % 997 = 0 THEN NULL ELSE date('2016-01-01', '+' || (i % 3650) || ' days') END, "
                "CASE i % 5 WHEN 0 THEN NULL WHEN 1 THEN 'Sales' WHEN 2 THEN 'Rent' WHEN 3 THEN 'rent' "
                "ELSE 'Payroll' END, CASE WHEN i % 3 = 0 THEN 'Debit' ELSE 'Credit' END FROM n")),
        QString());
    QList<qlonglong> expected = orderedKeys(source);
    const qint64 spacing = RecordTableModel::kSampleSpacing;
    QVERIFY(expected.size() >= RecordTableModel::kSampleAbove);

    RecordCursor cursor;
    QVERIFY(cursor.open(source, GetConnection()).ok());
    RecordTableModel grid(cursor, {QStringLiteral("AccountType")});
    QSignalSpy sampled(&grid, &RecordTableModel::sampled);
    QVERIFY(!grid.isSampled());
    QTRY_VERIFY_WITH_TIMEOUT(grid.isSampled(), 30000);
    QCOMPARE(sampled.count(), 1);
    QCOMPARE(grid.rowsSampled(), expected.size() / spacing);

    // Pages apart from each other, each at least a sample's spacing from both ends: on a sampled row, a
    // few pages past one, in the middle, and a page before the last sampled row.
    const qint64 count = expected.size();
    const qint64 last = count / spacing * spacing;
    const QList<qint64> places = {2 * spacing, 3 * spacing + 3 * RecordTableModel::kPageSize + 5, count / 2,
                                  last - spacing - 1};
    for (qint64 place : places) {
        for (qint64 at = place; at < place + 3; ++at)
            QCOMPARE(grid.keyAt(int(at)).toLongLong(), expected.at(at));
    }
    QCOMPARE(grid.pagesBySample(), qint64(places.size()));
    QCOMPARE(grid.pagesByOffset(), qint64(0));

    // A row added moves the places after it: the sample is taken again, and meanwhile pages are read
    // from the ends.
    const Result<QVariant> added =
        cursor.insert({{QStringLiteral("AccountType"), QStringLiteral("Rent")},
                       {QStringLiteral("TransactionDate"), QStringLiteral("2018-05-05")},
                       {QStringLiteral("creditdebit"), QStringLiteral("Credit")}});
    QVERIFY2(added.ok(), qPrintable(added.error()));
    expected = orderedKeys(source);
    grid.reload();
    QVERIFY(!grid.isSampled());
    QCOMPARE(grid.keyAt(int(count / 2)).toLongLong(), expected.at(count / 2));
    QTRY_VERIFY_WITH_TIMEOUT(grid.isSampled(), 30000);
    const qint64 bySample = grid.pagesBySample();
    for (qint64 place : {3 * spacing + 7, last - 2 * spacing})
        QCOMPARE(grid.keyAt(int(place)).toLongLong(), expected.at(place));
    QCOMPARE(grid.pagesBySample(), bySample + 2);
}

// A cursor knows a table's columns as the connection it opens on has them, also when a connection of the
// same name was closed and opened again on another file whose table has other columns.
void TestRecordCursor::columnsOfEachConnection() {
    const QString name = QStringLiteral("columns trial");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        const RecordSource trial{.table = QStringLiteral("Trial"),
                                 .key = QStringLiteral("TrialID"),
                                 .columns = {QStringLiteral("Name")}};
        for (const QString& file : {QStringLiteral("first.db"), QStringLiteral("second.db")}) {
            db.setDatabaseName(homeFile(file));
            QVERIFY(db.open());
            const QString other =
                file == QStringLiteral("first.db") ? QStringLiteral("Colour") : QStringLiteral("Size");
            QCOMPARE(
                run(db, QStringLiteral("CREATE TABLE Trial (TrialID INTEGER PRIMARY KEY, Name TEXT, %1 TEXT)")
                            .arg(other)),
                QString());
            RecordCursor cursor;
            QVERIFY(cursor.open(trial, db).ok());
            QCOMPARE(cursor.columnName(other.toLower()), other);
            QVERIFY(cursor.columnName(QStringLiteral("Colour")).isEmpty() !=
                    (other == QStringLiteral("Colour")));
            // Opened again on the same connection, it knows the same columns.
            QVERIFY(cursor.open(trial, db).ok());
            QCOMPARE(cursor.columnName(other), other);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

// A screen opened again (a fresh cursor on the same connection) finds the statements of its moves prepared:
// its first click reads the row without preparing anything, and what it reads is the table as it stands.
void TestRecordCursor::statementsKeptOnTheConnection() {
    QSqlDatabase db = GetConnection();
    for (const char* type : {"Rent", "Sales", "Payroll"}) {
        RUN_OK(db, QStringLiteral("INSERT INTO BusinessLedger (AccountType) VALUES (?)"),
               {QString::fromLatin1(type)});
    }
    const RecordSource source = ledger({{QStringLiteral("AccountType")}});
    const QList<qlonglong> keys = orderedKeys(source);
    QCOMPARE(keys.size(), 3);
    auto statements = [&db] {
        int held = 0;
        sqlite3* connection = SqliteConnectionOf(db);
        for (sqlite3_stmt* s = sqlite3_next_stmt(connection, nullptr); s;
             s = sqlite3_next_stmt(connection, s))
            ++held;
        return held;
    };
    auto walk = [&](RecordCursor& cursor, const QString& last) {
        QVERIFY(cursor.open(source, db).ok());
        QVERIFY(cursor.first().value());
        QVERIFY(cursor.next().value());
        QCOMPARE(cursor.currentKey().toLongLong(), keys.at(1));
        QVERIFY(cursor.moveTo(keys.at(2), 3).value());
        QCOMPARE(cursor.value(QStringLiteral("AccountType")).toString(), last);
    };
    {
        RecordCursor first;
        walk(first, QStringLiteral("Sales"));
    }
    RUN_OK(db, QStringLiteral("UPDATE BusinessLedger SET AccountType = 'Shop' WHERE AccountType = 'Sales'"));
    const int held = statements();
    RecordCursor again;
    walk(again, QStringLiteral("Shop"));
    QCOMPARE(statements(), held);

    // A screen opened again takes the texts of its statements as the first one made them, each one the
    // same string rather than a copy made afresh at its first use.
    RecordCursor third;
    QVERIFY(third.open(source, db).ok());
    const KeysetQueries& a = again.queries();
    const KeysetQueries& b = third.queries();
    const QList<std::pair<QString, QString>> texts = {
        {a.byKey(keys.at(0)).sql, b.byKey(keys.at(1)).sql},
        {a.count().sql, b.count().sql},
        {a.edge(false).sql, b.edge(false).sql},
        {a.edge(true).sql, b.edge(true).sql},
        {a.page(0, 1, false).sql, b.page(1, 2, false).sql},
        {a.page(0, 1, true).sql, b.page(1, 2, true).sql},
    };
    for (const auto& [first, second] : texts) {
        QCOMPARE(first, second);
        QCOMPARE(first.constData(), second.constData());
    }
}

// A grid whose table went away (another desk's repair, a damaged file) says so once through its signal,
// which the frames turn into a message: also when the first count fails inside the constructor, before
// anything listens, and not once per page the view asks for.
void TestRecordCursor::gridReadFailuresSaidOnce() {
    QSqlDatabase db = GetConnection();
    QCOMPARE(run(db, QStringLiteral("CREATE TABLE Trial (TrialID INTEGER PRIMARY KEY, Name TEXT)")),
             QString());
    QCOMPARE(run(db, QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                    "WHERE i < 300) INSERT INTO Trial (Name) SELECT 'row ' || i FROM n")),
             QString());
    const RecordSource trial{.table = QStringLiteral("Trial"),
                             .key = QStringLiteral("TrialID"),
                             .columns = {QStringLiteral("Name")},
                             .order = {{QStringLiteral("Name")}}};
    RecordCursor cursor;
    QVERIFY(cursor.open(trial, db).ok());
    {
        RecordTableModel grid(cursor, {QStringLiteral("Name")});
        QSignalSpy failed(&grid, &RecordTableModel::readFailed);
        QCOMPARE(grid.rowCount(), 300);
        QCOMPARE(run(db, QStringLiteral("DROP TABLE Trial")), QString());
        // Three pages asked for, one message.
        QVERIFY(!grid.keyAt(0).isValid());
        QVERIFY(!grid.keyAt(150).isValid());
        QVERIFY(!grid.keyAt(299).isValid());
        QCOMPARE(failed.count(), 1);
        QVERIFY2(failed.at(0).at(0).toString().contains(QStringLiteral("no such table")),
                 qPrintable(failed.at(0).at(0).toString()));
    }
    cursor.forget();
    RecordTableModel grid(cursor, {QStringLiteral("Name")});
    QSignalSpy failed(&grid, &RecordTableModel::readFailed);
    QCOMPARE(grid.rowCount(), 0);
    QTRY_COMPARE(failed.count(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("no such table")));
    // Read afresh, a failure is said again.
    cursor.forget();
    grid.reload();
    QTRY_COMPARE(failed.count(), 2);
}

BRAIDMERE_TEST(TestRecordCursor)
#include "TestRecordCursor.moc"
