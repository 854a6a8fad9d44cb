// The one way to read and write: a read stops where its function says, a whole read keeps every cell as
// stored, a value read gives the first cell or nothing, a write tells the rows it changed and the key it
// made, and the statements kept prepared on a connection are let go of in one place.
#include "core/Money.h"
#include "data/DataAccess.h"
#include "support/TestCase.h"

#include <QPoint>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

using namespace braidmere;

class TestDataAccess : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void readStopsWhereAsked();
    void readsAllAsStored();
    void readsOneValue_data();
    void readsOneValue();
    void writeTellsWhatItDid_data();
    void writeTellsWhatItDid();
    void failuresNameTheirCause_data();
    void failuresNameTheirCause();
    void keptStatementsLetGoInOnePlace();
    void batchesHoldTheirPlace();
    void closingCallsEachHookOnce();

private:
    // The hooks called as a connection closes: which, on what connection.
    static QList<QPair<int, sqlite3*>>& closed() {
        static QList<QPair<int, sqlite3*>> calls;
        return calls;
    }
    static void firstClosed(sqlite3* connection) { closed() << qMakePair(1, connection); }
    static void secondClosed(sqlite3* connection) { closed() << qMakePair(2, connection); }

    void setUp() override {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("access"));
        m_db.setDatabaseName(homeFile(QStringLiteral("access.db")));
        QVERIFY(m_db.open());
        runOk(QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT, M INTEGER)"));
        runOk(QStringLiteral("CREATE TABLE Log (N INTEGER)"));
        runOk(QStringLiteral("CREATE TRIGGER Logged AFTER INSERT ON T BEGIN INSERT INTO Log VALUES (1); "
                             "INSERT INTO Log VALUES (2); END"));
        for (const char* v : {"a", "b", "c", "d", "e"})
            runOk(QStringLiteral("INSERT INTO T (V, M) VALUES (?, ?)"),
                  {QString::fromLatin1(v), QVariant::fromValue(Money::fromCents(125))});
    }
    void tearDown() override { m_db = QSqlDatabase(); }
    void runOk(const QString& sql, const QVariantList& values = {}) {
        const Result<Written> written = Write(m_db, {sql, values});
        QVERIFY2(written, qPrintable(written.error()));
    }
    // The statements of the connection, and whether any is part way through its rows.
    int statements() const {
        int count = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(SqliteConnectionOf(m_db), nullptr); s;
             s = sqlite3_next_stmt(SqliteConnectionOf(m_db), s))
            ++count;
        return count;
    }
    bool anyReading() const {
        for (sqlite3_stmt* s = sqlite3_next_stmt(SqliteConnectionOf(m_db), nullptr); s;
             s = sqlite3_next_stmt(SqliteConnectionOf(m_db), s)) {
            if (sqlite3_stmt_busy(s))
                return true;
        }
        return false;
    }
    QSqlDatabase m_db;
};

void TestDataAccess::readStopsWhereAsked() {
    QStringList seen;
    const Result<void> read =
        Read(m_db, {QStringLiteral("SELECT V FROM T WHERE K >= ? ORDER BY K"), {2}}, [&](const DataRow& row) {
            seen << row.text(0);
            return seen.size() < 2;
        });
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(seen, (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    // Stopped part way, the statement holds no read of the database.
    QVERIFY(!anyReading());
    // A function that returns nothing reads every row.
    seen.clear();
    QVERIFY(Read(m_db, {QStringLiteral("SELECT V FROM T ORDER BY K DESC")},
                 [&](const DataRow& row) { seen << row.text(0); }));
    QCOMPARE(seen.join(QString()), QStringLiteral("edcba"));
}

void TestDataAccess::readsAllAsStored() {
    const Result<RowSet> rows =
        ReadAll(m_db, {QStringLiteral("SELECT K, V, M, NULL, '' FROM T WHERE K <= ? ORDER BY K"), {2}});
    QVERIFY2(rows, qPrintable(rows.error()));
    QCOMPARE(rows.value().rows(), 2);
    QCOMPARE(rows.value().columns(), 5);
    QCOMPARE(rows.value().rowValues(1),
             (QVariantList{qlonglong(2), QStringLiteral("b"), qlonglong(12500),
                           QVariant(QMetaType::fromType<QString>()), QStringLiteral("")}));
    QVERIFY(rows.value().value(0, 3).isNull());
    QVERIFY(!rows.value().value(0, 4).toString().isNull());
    const Result<RowSet> none = ReadAll(m_db, {QStringLiteral("SELECT K FROM T WHERE K > 99")});
    QVERIFY(none);
    QCOMPARE(none.value().rows(), 0);
}

void TestDataAccess::readsOneValue_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("a count") << "SELECT count(*) FROM T" << QVariant(qlonglong(5));
    QTest::newRow("the first row's first cell")
        << "SELECT V, K FROM T ORDER BY K DESC" << QVariant(QStringLiteral("e"));
    QTest::newRow("a sum of nothing is null")
        << "SELECT sum(M) FROM T WHERE K > 99" << QVariant(QMetaType::fromType<QString>());
    QTest::newRow("no row gives nothing") << "SELECT K FROM T WHERE K > 99" << QVariant();
}

void TestDataAccess::readsOneValue() {
    QFETCH(QString, sql);
    QFETCH(QVariant, value);
    const Result<QVariant> read = ReadValue(m_db, {sql});
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(read.value().isValid(), value.isValid());
    QCOMPARE(read.value().isNull(), value.isNull());
    QCOMPARE(read.value(), value);
}

void TestDataAccess::writeTellsWhatItDid_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<qint64>("changed");
    QTest::addColumn<qint64>("newKey"); // -1 for none
    // The trigger's two rows of Log are not the insert's own.
    QTest::newRow("an insert") << "INSERT INTO T (V) VALUES (?)" << QVariantList{QStringLiteral("O'Neil")}
                               << qint64(1) << qint64(6);
    QTest::newRow("an insert of a key given")
        << " insert into T (K, V) values (?, ?)" << QVariantList{40, QStringLiteral("x")} << qint64(1)
        << qint64(40);
    QTest::newRow("an insert that inserts nothing")
        << "INSERT OR IGNORE INTO T (K, V) VALUES (?, ?)" << QVariantList{1, QStringLiteral("x")} << qint64(0)
        << qint64(-1);
    QTest::newRow("an update of three rows")
        << "UPDATE T SET V = ? WHERE K >= ?" << QVariantList{QStringLiteral("z"), 3} << qint64(3)
        << qint64(-1);
    QTest::newRow("an update of none") << "UPDATE T SET V = ? WHERE K > ?"
                                       << QVariantList{QStringLiteral("z"), 99} << qint64(0) << qint64(-1);
    QTest::newRow("a delete") << "DELETE FROM T WHERE K <= ?" << QVariantList{2} << qint64(2) << qint64(-1);
    QTest::newRow("a table made") << "CREATE TABLE U (X)" << QVariantList{} << qint64(0) << qint64(-1);
}

void TestDataAccess::writeTellsWhatItDid() {
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(qint64, changed);
    QFETCH(qint64, newKey);
    // A write before that changed rows: its count is not this one's.
    runOk(QStringLiteral("UPDATE T SET M = 0"));
    const Result<Written> written = Write(m_db, {sql, values});
    QVERIFY2(written, qPrintable(written.error()));
    QCOMPARE(written.value().changed, changed);
    QCOMPARE(written.value().newKey.value_or(-1), newKey);
    QVERIFY(!anyReading());
    if (newKey > 0)
        QCOMPARE(ReadValue(m_db, {QStringLiteral("SELECT V FROM T WHERE K = ?"), {newKey}}).value(),
                 values.last());
}

void TestDataAccess::failuresNameTheirCause_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing table") << "SELECT V FROM Nowhere WHERE V = ?" << QVariantList{1}
                                   << "no such table: Nowhere";
    QTest::newRow("too few values") << "UPDATE T SET V = ? WHERE K = ?" << QVariantList{1}
                                    << "Parameter count mismatch";
    QTest::newRow("a value with no stored form")
        << "UPDATE T SET V = ? WHERE K = ?" << QVariantList{QVariant(QPoint(3, 4)), 1}
        << "Value 1 of the statement";
    QTest::newRow("a key taken") << "INSERT INTO T (K, V) VALUES (?, ?)" << QVariantList{1, 2}
                                 << "UNIQUE constraint failed: T.K";
    // Refused before anything runs: not even the row before it is written.
    QTest::newRow("a value with no stored form after one that has")
        << "INSERT INTO T (V) VALUES (?), (?)" << QVariantList{QStringLiteral("f"), QVariant(QPoint(3, 4))}
        << "Value 2 of the statement: A value of type QPoint cannot be stored.";
    QTest::newRow("missing column") << "INSERT INTO T (Amount) VALUES (?)" << QVariantList{1}
                                    << "table T has no column named Amount";
}

void TestDataAccess::failuresNameTheirCause() {
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(QString, error);
    const bool reads = sql.startsWith(QStringLiteral("SELECT"));
    const QString failure =
        reads ? ReadValue(m_db, {sql, values}).error() : Write(m_db, {sql, values}).error();
    QVERIFY2(failure.contains(error), qPrintable(failure));
    // Nothing was written by the failed statement, and nothing is left mid-read.
    QCOMPARE(ReadValue(m_db, {QStringLiteral("SELECT group_concat(V, '') FROM T")}).value().toString(),
             QStringLiteral("abcde"));
    QVERIFY(!anyReading());
    // A closed connection is refused without a crash.
    m_db.close();
    QVERIFY(!ReadValue(m_db, {sql, values}));
    QVERIFY(!Write(m_db, {sql, values}));
}

void TestDataAccess::keptStatementsLetGoInOnePlace() {
    const Statement read{QStringLiteral("SELECT V FROM T WHERE K = ?"), {3}};
    const Statement write{QStringLiteral("UPDATE T SET V = ? WHERE K = ?"), {QStringLiteral("C"), 3}};
    // The set-up's writes were kept too.
    QCOMPARE(statements(), 4);
    ForgetKeptStatements(m_db);
    QCOMPARE(statements(), 0);
    QCOMPARE(ReadValue(m_db, read).value(), QVariant(QStringLiteral("c")));
    QVERIFY(Write(m_db, write));
    // Each text is prepared once and kept: running them again makes no statement more.
    QCOMPARE(statements(), 2);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(ReadValue(m_db, read).value(), QVariant(QStringLiteral("C")));
        QVERIFY(Write(m_db, write));
    }
    QCOMPARE(statements(), 2);
    // Let go of: the statements are gone, and the next run prepares its own again.
    ForgetKeptStatements(m_db);
    QCOMPARE(statements(), 0);
    QCOMPARE(ReadValue(m_db, read).value(), QVariant(QStringLiteral("C")));
    QCOMPARE(statements(), 1);
    // Closing the connection succeeds with statements kept, and once open again they are prepared afresh.
    m_db.close();
    QVERIFY2(!m_db.lastError().isValid(), qPrintable(m_db.lastError().text()));
    QVERIFY(m_db.open());
    QCOMPARE(ReadValue(m_db, read).value(), QVariant(QStringLiteral("C")));
}

void TestDataAccess::batchesHoldTheirPlace() {
    const Statement statement{QStringLiteral("SELECT K, V FROM T WHERE K >= ? ORDER BY K"), {1}};
    RowReader reader;
    QVERIFY(reader.start(m_db, statement));
    QCOMPARE(reader.columnCount(), 2);
    QCOMPARE(reader.columnName(1), QStringLiteral("V"));
    // T is no table of the program's: its columns have no kind to give.
    QVERIFY(!reader.columnKind(1));
    QStringList seen;
    const auto batch = [&](RowReader& from, int rows) {
        const Result<bool> more = from.next(rows, [&](const DataRow& row) { seen << row.text(1); });
        return more ? more.value() : false;
    };
    QVERIFY(batch(reader, 2));
    QVERIFY(anyReading());
    // The same text read meanwhile, whole and batch by batch, does not move this read's place.
    QCOMPARE(ReadAll(m_db, statement).value().rows(), 5);
    RowReader other;
    QVERIFY(other.start(m_db, {statement.sql, {4}}));
    QVERIFY(batch(other, 1));
    QVERIFY(batch(reader, 2));
    QVERIFY(!batch(reader, 2));
    QCOMPARE(seen, (QStringList{"a", "b", "d", "c", "d", "e"}));
    QVERIFY(!reader.reading());
    other.finish();
    QVERIFY(!anyReading());
}

// What is kept by connection goes as the connection closes: each function asked for is called once, with
// the connection, however often it was asked for; a connection opened again is hooked afresh.
void TestDataAccess::closingCallsEachHookOnce() {
    closed().clear();
    sqlite3* first = SqliteConnectionOf(m_db);
    QVERIFY(WhenConnectionCloses(first, firstClosed));
    QVERIFY(WhenConnectionCloses(first, secondClosed));
    QVERIFY(WhenConnectionCloses(first, firstClosed));
    // The data version hooks the same closing.
    QVERIFY(SqliteDataVersion(m_db));
    QVERIFY(closed().isEmpty());
    m_db.close();
    QCOMPARE(closed(), (QList<QPair<int, sqlite3*>>{{1, first}, {2, first}}));
    closed().clear();
    QVERIFY(m_db.open());
    sqlite3* second = SqliteConnectionOf(m_db);
    QVERIFY(WhenConnectionCloses(second, secondClosed));
    m_db.close();
    QCOMPARE(closed(), (QList<QPair<int, sqlite3*>>{{2, second}}));
}

BRAIDMERE_TEST(TestDataAccess)
#include "TestDataAccess.moc"
