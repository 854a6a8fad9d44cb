// A statement read a batch at a time hands on every row once, in order, across batch edges; starts afresh
// on each start, even mid-read; holds its read only while rows may follow; and reports failures.
#include "data/DataAccess.h"
#include "data/DataTesting.h"
#include "support/TestCase.h"

#include <QPoint>
#include <QSqlDriver>

#include <sqlite3.h>

using namespace braidmere;

class TestRowReader : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void readsEveryRowOnceInBatches_data();
    void readsEveryRowOnceInBatches();
    void startsAfreshMidRead();
    void reportsFailures_data();
    void reportsFailures();
    void survivesTheConnectionClosed();

private:
    void setUp() override {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("batches"));
        m_db.setDatabaseName(homeFile(QStringLiteral("batches.db")));
        QVERIFY(m_db.open());
        RUN_OK(m_db, QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT)"));
    }
    void tearDown() override { m_db = QSqlDatabase(); }
    void addRows(int count) {
        for (int k = 1; k <= count; ++k)
            RUN_OK(m_db, QStringLiteral("INSERT INTO T (K, V) VALUES (?, ?)"),
                   {k, QStringLiteral("v%1").arg(k)});
    }
    // Whether a statement of the connection is part way through its rows (holding its snapshot).
    bool batchStatementBusy() const {
        const QVariant handle = m_db.driver()->handle();
        sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
        for (sqlite3_stmt* s = sqlite3_next_stmt(connection, nullptr); s;
             s = sqlite3_next_stmt(connection, s)) {
            if (sqlite3_stmt_busy(s))
                return true;
        }
        return false;
    }
    QSqlDatabase m_db;
};

void TestRowReader::readsEveryRowOnceInBatches_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("batches"); // the rows each call hands on, batches of 3
    QTest::newRow("none") << 0 << QList<int>{0};
    QTest::newRow("fewer than a batch") << 2 << QList<int>{2};
    QTest::newRow("exactly a batch") << 3 << QList<int>{3, 0};
    QTest::newRow("a batch and one") << 4 << QList<int>{3, 1};
    QTest::newRow("two batches and one") << 7 << QList<int>{3, 3, 1};
}

void TestRowReader::readsEveryRowOnceInBatches() {
    QFETCH(int, rows);
    QFETCH(QList<int>, batches);
    addRows(rows);
    RowReader read;
    QVERIFY(read.start(m_db, {QStringLiteral("SELECT K, V FROM T WHERE K >= ? ORDER BY K"), {1}}));
    QStringList seen;
    QList<int> sizes;
    for (;;) {
        const qsizetype before = seen.size();
        const Result<bool> more = read.next(3, [&](const DataRow& row) {
            seen << QStringLiteral("%1=%2").arg(row.int64(0)).arg(row.text(1));
        });
        QVERIFY2(more, qPrintable(more.error()));
        sizes << int(seen.size() - before);
        // Rows may follow only while the statement holds its place.
        QCOMPARE(read.reading(), more.value());
        QCOMPARE(batchStatementBusy(), more.value());
        if (!more.value())
            break;
        QVERIFY(sizes.size() <= rows);
    }
    QCOMPARE(sizes, batches);
    QStringList expected;
    for (int k = 1; k <= rows; ++k)
        expected << QStringLiteral("%1=v%1").arg(k);
    QCOMPARE(seen, expected);
    // Read out, it hands on nothing more.
    const Result<bool> after = read.next(3, [&](const DataRow&) { QFAIL("a row after the last"); });
    QVERIFY(after && !after.value());
}

void TestRowReader::startsAfreshMidRead() {
    addRows(7);
    const QString sql = QStringLiteral("SELECT K FROM T WHERE K >= ? ORDER BY K");
    RowReader read;
    const auto batch = [&] {
        QList<qint64> keys;
        const Result<bool> more = read.next(2, [&](const DataRow& row) { keys << row.int64(0); });
        return more ? keys : QList<qint64>{-1};
    };
    QVERIFY(read.start(m_db, {sql, {1}}));
    QCOMPARE(batch(), (QList<qint64>{1, 2}));
    // The same statement again with another value: from its own first row, not where the last stopped.
    QVERIFY(read.start(m_db, {sql, {4}}));
    QCOMPARE(batch(), (QList<qint64>{4, 5}));
    QCOMPARE(batch(), (QList<qint64>{6, 7}));
    // Another statement while this one is mid-read, then the first again from its start.
    QVERIFY(read.start(m_db, {sql, {2}}));
    QCOMPARE(batch(), (QList<qint64>{2, 3}));
    QVERIFY(read.start(m_db, {QStringLiteral("SELECT K FROM T WHERE K <= ? ORDER BY K DESC"), {3}}));
    QCOMPARE(batch(), (QList<qint64>{3, 2}));
    QVERIFY(read.start(m_db, {sql, {6}}));
    QCOMPARE(batch(), (QList<qint64>{6, 7}));
    QVERIFY(batchStatementBusy());
    read.finish();
    QVERIFY(!read.reading());
    QVERIFY(!batchStatementBusy());
    QCOMPARE(batch(), QList<qint64>{});
}

void TestRowReader::reportsFailures_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing table") << "SELECT V FROM Nowhere WHERE V = ?" << QVariantList{1}
                                   << "no such table: Nowhere";
    QTest::newRow("too few values") << "SELECT ?, ?" << QVariantList{1} << "Parameter count mismatch";
    QTest::newRow("a value with no stored form")
        << "SELECT ?, ?" << QVariantList{1, QVariant(QPoint(3, 4))} << "Value 2 of the statement";
    // The first batch reads its row; the second row fails.
    QTest::newRow("a step that fails")
        << "SELECT abs(x) FROM (SELECT 1 AS x UNION ALL SELECT ? ORDER BY 1 DESC)"
        << QVariantList{Q_INT64_C(-9223372036854775807) - 1} << "integer overflow";
}

void TestRowReader::reportsFailures() {
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(QString, error);
    RowReader read;
    QString failure;
    if (const Result<void> started = read.start(m_db, {sql, values}); !started) {
        failure = started.error();
    } else {
        for (int batch = 0; batch < 3 && failure.isEmpty(); ++batch) {
            const Result<bool> more = read.next(1, [](const DataRow&) {});
            if (!more)
                failure = more.error();
            else if (!more.value())
                break;
        }
    }
    QVERIFY2(failure.contains(error), qPrintable(failure));
    QVERIFY(!read.reading());
    QVERIFY(!batchStatementBusy());
}

void TestRowReader::survivesTheConnectionClosed() {
    addRows(4);
    const QString sql = QStringLiteral("SELECT K FROM T WHERE K >= ? ORDER BY K");
    RowReader read;
    QVERIFY(read.start(m_db, {sql, {1}}));
    QVERIFY(read.next(2, [](const DataRow&) {}));
    // Closed mid-read: the statement goes with it, and the next batch fails rather than reading freed
    // memory.
    m_db.close();
    const Result<bool> closed = read.next(2, [](const DataRow&) { QFAIL("a row of a closed database"); });
    QVERIFY(!closed);
    QVERIFY(!read.reading());
    QVERIFY(!read.start(m_db, {sql, {1}}));
    // Open again, the same SQL is prepared afresh.
    QVERIFY(m_db.open());
    QVERIFY(read.start(m_db, {sql, {3}}));
    QList<qint64> keys;
    const Result<bool> more = read.next(5, [&](const DataRow& row) { keys << row.int64(0); });
    QVERIFY(more && !more.value());
    QCOMPARE(keys, (QList<qint64>{3, 4}));
}

BRAIDMERE_TEST(TestRowReader)
#include "TestRowReader.moc"
