// Reads bind each typed value in its stored form, give texts back as stored, and report every
// failure (prepare, values, a step that fails part way) in the database's words.
#include "core/Decimal.h"
#include "core/Money.h"
#include "data/DataAccess.h"
#include "data/DataTesting.h"
#include "support/TestCase.h"

#include <QPoint>
#include <QSqlDriver>

#include <sqlite3.h>

using namespace braidmere;

// Test case for Read, DataRow, RowSet, SharedTexts and RepeatedTexts over one QSQLITE connection
// named "rows". setUp opens that connection and tearDown drops this object's handle on it.
class TestDataRows : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void bindsAndReads_data();
    void bindsAndReads();
    void readsEveryRowInOrder();
    void valuesAsQtSqlGivesThem();
    void cellsKeptInTheirPlaces();
    void reportsFailures_data();
    void reportsFailures();
    void refusesAClosedDatabase();
    void keptStatementHoldsNothing();
    void sameStatementNested();
    void sharedTextsReadAsRowText();
    void repeatedTextsReadAsRowValue();

private:
    // Registers the connection "rows" on rows.db under the test home and fails the case if it
    // cannot open. keptStatementHoldsNothing opens a second connection, "rows2", on this same
    // file.
    void setUp() override {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
        m_db.setDatabaseName(homeFile(QStringLiteral("rows.db")));
        QVERIFY(m_db.open());
    }
    // Assigning an empty QSqlDatabase lets go of this object's handle. The named connection stays
    // registered, so a later addDatabase with "rows" replaces it.
    void tearDown() override { m_db = QSqlDatabase(); }
    QSqlDatabase m_db;
};

// Each row gives a value, the typeof() SQLite reports once it is bound, and the text read back
// from it. The units follow from these rows: Money::fromCents(1250) binds as 125000, so there are
// 100 units to the cent.
void TestDataRows::bindsAndReads_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::newRow("Money as whole ten-thousandths")
        << QVariant::fromValue(Money::fromCents(1250)) << "integer"
        << "125000";
    // fromUnits is already in stored units, so -3350 binds unchanged as an integer.
    QTest::newRow("negative Money") << QVariant::fromValue(Money::fromUnits(-3350)) << "integer"
                                    << "-3350";
    // 7,500,000 units read as 7.5, so one per cent is 1,000,000 units and 100,000 units is 0.1. A
    // Percent binds as a REAL even when it is whole.
    QTest::newRow("Percent as REAL") << QVariant::fromValue(Percent::fromUnits(7'500'000)) << "real"
                                     << "7.5";
    QTest::newRow("a tenth of a per cent") << QVariant::fromValue(Percent::fromUnits(100'000)) << "real"
                                           << "0.1";
    // 20,000 units read as 2, so one whole is 10,000 units. A whole Quantity binds as an integer,
    // while 15,000 (1.5) has to bind as a real.
    QTest::newRow("whole Quantity") << QVariant::fromValue(Quantity::fromUnits(20'000)) << "integer"
                                    << "2";
    QTest::newRow("fractional Quantity") << QVariant::fromValue(Quantity::fromUnits(15'000)) << "real"
                                         << "1.5";
    QTest::newRow("QDate as ISO text") << QVariant(QDate(2026, 3, 14)) << "text"
                                       << "2026-03-14";
    // A QDateTime binds as ISO text with a space before the time and seconds always written.
    QTest::newRow("QDateTime as ISO text") << QVariant(QDateTime(QDate(2026, 3, 14), QTime(14, 5))) << "text"
                                           << "2026-03-14 14:05:00";
    QTest::newRow("true as 1") << QVariant(true) << "integer"
                               << "1";
    QTest::newRow("false as 0") << QVariant(false) << "integer"
                                << "0";
    QTest::newRow("a REAL") << QVariant(2.5) << "real"
                            << "2.5";
    // The quotes and ampersand come back unchanged because the value is bound, not written into
    // the SQL.
    QTest::newRow("text as typed") << QVariant(QStringLiteral("O'Neil \"Cuts & Styles\"")) << "text"
                                   << "O'Neil \"Cuts & Styles\"";
    QTest::newRow("text beyond ASCII") << QVariant(QStringLiteral("Zoë Brontë")) << "text"
                                       << "Zoë Brontë";
    QTest::newRow("NULL") << QVariant() << "null" << QString();
    // As QtSql binds them: a text never given is no value, an empty one is a text.
    QTest::newRow("a null text as NULL") << QVariant(QString()) << "null" << QString();
    // QString() and "" compare equal inside a QStringList, so in this row and the one above only
    // typeof() tells NULL from text.
    QTest::newRow("an empty text as text") << QVariant(QStringLiteral("")) << "text" << QString();
}

// The same value is bound to both placeholders. Column 0 gives the storage type SQLite saw and
// column 1 the value read back through text().
void TestDataRows::bindsAndReads() {
    QFETCH(QVariant, value);
    QFETCH(QString, type);
    QFETCH(QString, text);
    QStringList seen;
    const Result<void> read = Read(m_db, {QStringLiteral("SELECT typeof(?), ?"), {value, value}},
                                   [&](const DataRow& row) { seen << row.text(0) << row.text(1); });
    // A failed Read carries the database's message, which is printed when the check fails.
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(seen, (QStringList{type, text}));
}

void TestDataRows::readsEveryRowInOrder() {
    RUN_OK(m_db, QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT)"));
    // INTEGER PRIMARY KEY gives keys 1, 2 and 3 in insert order, to 'a', NULL and '' respectively.
    RUN_OK(m_db, QStringLiteral("INSERT INTO T (V) VALUES (?), (NULL), (?)"),
           {QStringLiteral("a"), QStringLiteral("")});
    QList<qint64> keys;
    QList<bool> nulls;
    QStringList texts;
    const Result<void> read = Read(m_db, {QStringLiteral("SELECT K, V FROM T WHERE K >= ? ORDER BY K"), {1}},
                                   [&](const DataRow& row) {
                                       keys << row.int64(0);
                                       nulls << row.isNull(1);
                                       texts << row.text(1);
                                   });
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(keys, (QList<qint64>{1, 2, 3}));
    QCOMPARE(nulls, (QList<bool>{false, true, false}));
    // text() keeps NULL and empty apart. Key 2 (NULL) reads as a null QString, while key 3 ('')
    // reads as non-null but empty.
    QVERIFY(texts.at(1).isNull());
    QVERIFY(!texts.at(2).isNull() && texts.at(2).isEmpty());
}

// A grid shows and edits a row read here as one read through QtSql: each value keeps QtSql's type (whole
// numbers as qlonglong, reals as double, text as QString, blobs as QByteArray), and a null is a null
// QString whatever its column.
void TestDataRows::valuesAsQtSqlGivesThem() {
    // There is one column per storage class, with N holding the nulls.
    RUN_OK(m_db, QStringLiteral("CREATE TABLE T (I INTEGER, R REAL, S TEXT, B BLOB, N TEXT)"));
    // The smallest int64 checks that the full 64-bit range comes back as qlonglong. The blob
    // starts with a zero byte, so its length of 3 must be given explicitly.
    RUN_OK(m_db, QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?, NULL), (?, NULL, NULL, NULL, ?)"),
           {Q_INT64_C(-9223372036854775807) - 1, 2.25, QStringLiteral("Zoë O'Neil"),
            QByteArray("\x00\x01z", 3), 7, QStringLiteral("x")});
    const QString sql = QStringLiteral("SELECT I, R, S, B, N FROM T ORDER BY rowid");
    QList<QVariantList> ours;
    // Kept as SQLite gives them and made values when asked for, the same again.
    RowSet cells(5);
    // Each row is taken two ways: through value() at once, and through a RowSet copy read after
    // the Read ends.
    const Result<void> read = Read(m_db, {sql}, [&](const DataRow& row) {
        QVariantList values;
        for (int c = 0; c < row.columnCount(); ++c)
            values << row.value(c);
        ours << values;
        cells.append(row);
    });
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(cells.rows(), 2);
    // Appending the RowSet's rows makes four rows, and theirs is doubled below to match them.
    for (int r = 0; r < 2; ++r)
        ours << cells.rowValues(r);
    // A NULL in any column is expected as a null QVariant of type QString, whatever the column's
    // declared type.
    const QVariant null(QMetaType::fromType<QString>());
    QList<QVariantList> theirs{{QVariant(qlonglong(Q_INT64_C(-9223372036854775807) - 1)), QVariant(2.25),
                                QVariant(QStringLiteral("Zoë O'Neil")), QVariant(QByteArray("\x00\x01z", 3)),
                                null},
                               {QVariant(qlonglong(7)), null, null, null, QVariant(QStringLiteral("x"))}};
    const QList<QVariantList> once = theirs; // the cells are compared to the same rows
    theirs << once;
    QCOMPARE(ours.size(), 4);
    QCOMPARE(ours.size(), theirs.size());
    for (int r = 0; r < ours.size(); ++r) {
        for (int c = 0; c < 5; ++c) {
            const QVariant& mine = ours.at(r).at(c);
            const QVariant& qt = theirs.at(r).at(c);
            // Type, nullness and equality are checked separately because QVariant equality alone
            // matches across numeric types, for example qlonglong 7 against int 7.
            QVERIFY2(mine.metaType() == qt.metaType() && mine.isNull() == qt.isNull() && mine == qt,
                     qPrintable(QStringLiteral("row %1 column %2: %3 (%4) against %5 (%6)")
                                    .arg(r)
                                    .arg(c)
                                    .arg(mine.toString(), QString::fromLatin1(mine.typeName()), qt.toString(),
                                         QString::fromLatin1(qt.typeName()))));
        }
    }
    // Row 1's S is NULL, and its text is empty.
    QVERIFY(ours.at(1).at(2).toString().isEmpty());
}

// A grid's page: only the columns it keeps, read backwards and turned, one row read again after a write.
void TestDataRows::cellsKeptInTheirPlaces() {
    RUN_OK(m_db, QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT, W TEXT)"));
    RUN_OK(m_db, QStringLiteral("INSERT INTO T (V, W) VALUES ('Amy', 'x'), ('Zoë', 'y'), (NULL, 'z')"));
    // The page keeps K and V and leaves W out, so W is never stored and reads back as an invalid
    // QVariant.
    RowSet page(3);
    const QList<bool> kept{true, true, false};
    // Rows are appended in descending key order, and reverseRows then turns them so row 0 is K=1.
    QVERIFY(Read(m_db, {QStringLiteral("SELECT K, V, W FROM T ORDER BY K DESC")},
                 [&](const DataRow& row) { page.append(row, kept); }));
    page.reverseRows();
    QCOMPARE(page.rows(), 3);
    // The dropped W column appears in rowValues as an invalid QVariant.
    QCOMPARE(page.rowValues(0), (QVariantList{1, QStringLiteral("Amy"), QVariant()}));
    QCOMPARE(page.value(1, 1).toString(), QStringLiteral("Zoë"));
    // K=3's NULL V keeps its QString type, as in valuesAsQtSqlGivesThem.
    QVERIFY(page.value(2, 1).isNull() && page.value(2, 1).metaType() == QMetaType::fromType<QString>());
    QVERIFY(!page.value(2, 2).isValid());
    // A row or column past the end gives an invalid QVariant instead of failing.
    QVERIFY(!page.value(3, 0).isValid() && !page.value(0, 3).isValid());

    // Key 1 is rewritten, then only that row is read into a second RowSet using the same column
    // mask.
    RUN_OK(m_db, QStringLiteral("UPDATE T SET V = 'Ann-Marie O''Neil' WHERE K = 1"));
    RowSet again(3);
    QVERIFY(Read(m_db, {QStringLiteral("SELECT K, V, W FROM T WHERE K = 1")},
                 [&](const DataRow& row) { again.append(row, kept); }));
    // again's only row replaces page row 0, and the other rows stay as they were, which the checks
    // below confirm.
    page.replaceRow(0, again);
    QCOMPARE(page.value(0, 1).toString(), QStringLiteral("Ann-Marie O'Neil"));
    QCOMPARE(page.value(1, 1).toString(), QStringLiteral("Zoë"));
    QCOMPARE(page.value(2, 0).toLongLong(), 3);
}

// Each row gives a statement, its values and a piece of the expected message. In the step row,
// ORDER BY 1 DESC puts 1 before the lowest int64, so abs(1) reads first and abs() of the second
// row overflows.
void TestDataRows::reportsFailures_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing table") << "SELECT V FROM Nowhere WHERE V = ?" << QVariantList{1}
                                   << "no such table: Nowhere";
    QTest::newRow("syntax") << "SELEC 1" << QVariantList{} << "syntax error";
    QTest::newRow("too few values") << "SELECT ?, ?" << QVariantList{1} << "Parameter count mismatch";
    QTest::newRow("too many values") << "SELECT ?" << QVariantList{1, 2} << "Parameter count mismatch";
    // A QPoint has no stored form. The message names it by its 1-based position, here 2.
    QTest::newRow("a value with no stored form")
        << "SELECT ?, ?" << QVariantList{1, QVariant(QPoint(3, 4))} << "Value 2 of the statement";
    // The first row is read; the second fails: the read fails, not a short success.
    QTest::newRow("a step that fails")
        << "SELECT abs(x) FROM (SELECT 1 AS x UNION ALL SELECT ? ORDER BY 1 DESC)"
        << QVariantList{Q_INT64_C(-9223372036854775807) - 1} << "integer overflow";
}

// The callback ignores the rows. Only that Read fails and that its message holds the expected
// words are checked.
void TestDataRows::reportsFailures() {
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(QString, error);
    const Result<void> read = Read(m_db, {sql, values}, [](const DataRow&) {});
    QVERIFY(!read);
    QVERIFY2(read.error().contains(error), qPrintable(read.error()));
}

// A closed connection makes Read fail without calling the callback even once.
void TestDataRows::refusesAClosedDatabase() {
    m_db.close();
    bool called = false;
    const Result<void> read =
        Read(m_db, {QStringLiteral("SELECT 1")}, [&](const DataRow&) { called = true; });
    QVERIFY(!read);
    QVERIFY(!called);
}

namespace {

// Whether any statement of the connection is part way through its rows (holding its snapshot).
bool anyStatementReading(const QSqlDatabase& db) {
    // The QSQLITE driver's handle is a QVariant holding the sqlite3 pointer, and the cast reads
    // that pointer out of it.
    const QVariant handle = db.driver()->handle();
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    // sqlite3_next_stmt walks every prepared statement of the connection. sqlite3_stmt_busy is
    // true for one that has stepped but has not been reset or run to its end.
    for (sqlite3_stmt* s = sqlite3_next_stmt(connection, nullptr); s; s = sqlite3_next_stmt(connection, s)) {
        if (sqlite3_stmt_busy(s))
            return true;
    }
    return false;
}

} // namespace

void TestDataRows::keptStatementHoldsNothing() {
    RUN_OK(m_db, QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT)"));
    RUN_OK(m_db, QStringLiteral("INSERT INTO T (V) VALUES ('a'), ('b')"));
    const QString sql = QStringLiteral("SELECT V FROM T WHERE K >= ? ORDER BY K");
    // Reads the texts from key from onward. On failure the error becomes the only item, so the
    // QCOMPARE shows it.
    const auto values = [&](qint64 from) {
        QStringList seen;
        const Result<void> read = Read(m_db, {sql, {from}}, [&](const DataRow& row) { seen << row.text(0); });
        return read ? seen : QStringList{read.error()};
    };
    QCOMPARE(values(1), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // A read that stops after its first row leaves nothing reading either.
    QVERIFY(Read(m_db, {sql, {1}}, [](const DataRow&) {}));
    // No busy statement means no statement on this connection is holding a read snapshot.
    QVERIFY(!anyStatementReading(m_db));
    {
        // Another connection writes meanwhile: the next read sees it, nothing having kept a snapshot.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows2"));
        other.setDatabaseName(homeFile(QStringLiteral("rows.db")));
        QVERIFY(other.open());
        RUN_OK(other, QStringLiteral("INSERT INTO T (V) VALUES ('c')"));
        other.close();
    }
    // removeDatabase comes after other has left scope, so no QSqlDatabase still refers to "rows2".
    QSqlDatabase::removeDatabase(QStringLiteral("rows2"));
    // Reading from 2 gives 'b' and the 'c' written by the other connection.
    QCOMPARE(values(2), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    // The kept statement goes with the connection: closing it succeeds, and once open again the same read
    // is prepared afresh.
    m_db.close();
    // Closing leaves no error, even with a statement kept for this connection.
    QVERIFY2(!m_db.lastError().isValid(), qPrintable(m_db.lastError().text()));
    QVERIFY(m_db.open());
    QCOMPARE(values(3), QStringList{QStringLiteral("c")});
}

// The same SQL is read again inside its own callback. Outer row K=1 reads keys 1 to 3, giving
// "a:abc", and K=3 gives "c:c".
void TestDataRows::sameStatementNested() {
    RUN_OK(m_db, QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V TEXT)"));
    RUN_OK(m_db, QStringLiteral("INSERT INTO T (V) VALUES ('a'), ('b'), ('c')"));
    const QString sql = QStringLiteral("SELECT K, V FROM T WHERE K >= ? ORDER BY K");
    QStringList seen;
    const Result<void> read = Read(m_db, {sql, {1}}, [&](const DataRow& outer) {
        QStringList inner;
        const Result<void> nested =
            Read(m_db, {sql, {outer.int64(0)}}, [&](const DataRow& row) { inner << row.text(1); });
        // If the nested read fails, its message stands in place of the letters, so the comparison
        // shows it.
        seen << outer.text(1) + QLatin1Char(':') + (nested ? inner.join(QString()) : nested.error());
    });
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(seen, (QStringList{QStringLiteral("a:abc"), QStringLiteral("b:bc"), QStringLiteral("c:c")}));
    // Once both levels end, no statement is left part way through its rows.
    QVERIFY(!anyStatementReading(m_db));
}

BRAIDMERE_TEST(TestDataRows)
// Texts read through SharedTexts are the row's own, null and empty kept apart; a text that repeats down
// the read is one string.
void TestDataRows::sharedTextsReadAsRowText() {
    // V has no declared type, so 42 stays an integer and '42' stays text.
    RUN_OK(m_db, QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V)"));
    RUN_OK(m_db, QStringLiteral("INSERT INTO T (V) VALUES ('Ann'), (NULL), (''), ('Zoë Brontë'), "
                                "('Ann'), (NULL), (''), ('Zoë Brontë'), (42), ('42'), ('ann')"));
    // One SharedTexts serves the whole read, so equal texts in different rows can come back as one
    // string.
    SharedTexts shared;
    QStringList plain;
    QStringList through;
    const Result<void> read =
        Read(m_db, {QStringLiteral("SELECT V, V FROM T ORDER BY K")}, [&](const DataRow& row) {
            plain << row.text(0);
            through << shared.text(row, 1);
        });
    QVERIFY2(read, qPrintable(read.error()));
    // {} is a null QString and "" an empty one. Integer 42 and text '42' both read as "42".
    QCOMPARE(through,
             (QStringList{"Ann", {}, "", "Zoë Brontë", "Ann", {}, "", "Zoë Brontë", "42", "42", "ann"}));
    for (qsizetype i = 0; i < plain.size(); ++i) {
        QCOMPARE(through.at(i), plain.at(i));
        // QCOMPARE counts null and empty QStrings as equal, so nullness is checked on its own.
        QCOMPARE(through.at(i).isNull(), plain.at(i).isNull());
    }
    // Row 4 'Ann' shares row 0's string and row 7 shares row 3's. 'ann' differs in case and is not
    // shared.
    QVERIFY(through.at(4).isSharedWith(through.at(0)));
    QVERIFY(through.at(7).isSharedWith(through.at(3)));
    QVERIFY(!through.at(10).isSharedWith(through.at(0)));
}

// Values read through RepeatedTexts are the row's own, type, null and empty kept apart; a text equal to
// the one above it is that row's string, one differing in letter case or kind is not.
void TestDataRows::repeatedTextsReadAsRowValue() {
    RUN_OK(m_db, QStringLiteral("CREATE TABLE T (K INTEGER PRIMARY KEY, V)"));
    RUN_OK(m_db, QStringLiteral("INSERT INTO T (V) VALUES ('Zoë Brontë'), ('Zoë Brontë'), ('zoë brontë'), "
                                "(''), (''), (NULL), (''), ('42'), (42), ('42'), (4.5), ('Ann')"));
    // RepeatedTexts compares each value only with the value in the row above it.
    RepeatedTexts repeated;
    QVariantList plain;
    QVariantList through;
    const Result<void> read =
        Read(m_db, {QStringLiteral("SELECT V, V FROM T ORDER BY K")}, [&](const DataRow& row) {
            plain << row.value(0);
            through << repeated.value(row, 1);
        });
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(through.size(), 12);
    for (qsizetype i = 0; i < plain.size(); ++i) {
        // Type, value and the nullness of its text are each compared, since a plain QVariant
        // comparison would miss a type or null change.
        QCOMPARE(through.at(i).metaType(), plain.at(i).metaType());
        QCOMPARE(through.at(i), plain.at(i));
        QCOMPARE(through.at(i).toString().isNull(), plain.at(i).toString().isNull());
    }
    const auto text = [&](qsizetype i) { return through.at(i).toString(); };
    // Row 1 equals row 0 and shares its string. Row 2 differs only in case and gets its own
    // string.
    QVERIFY(text(1).isSharedWith(text(0)));
    QVERIFY(!text(2).isSharedWith(text(1)));
    QCOMPARE(text(2), QStringLiteral("zoë brontë"));
    // Row 4 ('' after '') stays an empty, non-null text.
    QVERIFY(!text(4).isNull());
    // Row 5 (NULL after '') stays null. Row 6 ('' after NULL) is again empty and non-null.
    QVERIFY(through.at(5).isNull());
    QVERIFY(!text(6).isNull() && text(6).isEmpty());
    // Row 8, integer 42 after text '42', stays a LongLong. Row 9, '42' after integer 42, is text
    // again.
    QCOMPARE(through.at(8).typeId(), QMetaType::LongLong);
    QCOMPARE(text(9), QStringLiteral("42"));
}

#include "TestDataRows.moc"
