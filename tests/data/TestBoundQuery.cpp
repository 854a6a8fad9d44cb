// Statements bind typed values in their stored form, refuse what has no stored form, and report a failed
// prepare in the database's own words.
#include "core/Decimal.h"
#include "core/Money.h"
#include "data/BoundQuery.h"
#include "support/TestCase.h"

#include <QPoint>

using namespace braidmere;

// Checks RunBound and DatabaseErrorText against a scratch SQLite file. Each typed value is bound,
// written to a column with no declared type and read back with typeof, so both the storage class
// and the stored text are compared. A value of a type with no stored form must fail the whole
// statement before anything runs, naming the type and its position. A failed prepare must carry
// SQLite's own words, and no error text may be the bare "not an error" that SQLite gives when it
// holds no error. setUp opens the file and makes the one table every case writes to.
class TestBoundQuery : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void bindsStoredForms_data();
    void bindsStoredForms();
    void refusesUnknownTypes();
    void reportsFailedPrepares_data();
    void reportsFailedPrepares();
    void errorTextIsNeverNotAnError_data();
    void errorTextIsNeverNotAnError();

private:
    void setUp() override {
        // The connection gets its own name, "bound", so it is kept apart from the program's shared
        // connections.
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bound"));
        m_db.setDatabaseName(homeFile(QStringLiteral("bound.db")));
        QVERIFY(m_db.open());
        // V has no declared type, so SQLite keeps each value in the class it was bound with and
        // typeof shows that class unchanged.
        QVERIFY(RunBound(m_db, QStringLiteral("CREATE TABLE T (V)")));
    }
    // Dropping the member releases this test's handle on the "bound" connection when the case
    // ends.
    void tearDown() override { m_db = QSqlDatabase(); }
    QSqlDatabase m_db;
};

void TestBoundQuery::bindsStoredForms_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    // Money is stored as whole ten-thousandths: 1250 cents is 12.50, which is the integer 125000.
    QTest::newRow("Money as whole ten-thousandths")
        << QVariant::fromValue(Money::fromCents(1250)) << "integer"
        << "125000";
    // fromUnits takes ten-thousandths directly, so -3350 is stored as it is, sign included.
    QTest::newRow("negative Money") << QVariant::fromValue(Money::fromUnits(-3350)) << "integer"
                                    << "-3350";
    // A Percent unit is a millionth of a per cent: 7,500,000 units bind as the REAL 7.5 and
    // 100,000 as 0.1.
    QTest::newRow("Percent as REAL") << QVariant::fromValue(Percent::fromUnits(7'500'000)) << "real"
                                     << "7.5";
    QTest::newRow("a tenth of a per cent") << QVariant::fromValue(Percent::fromUnits(100'000)) << "real"
                                           << "0.1";
    // Quantity units are ten-thousandths; 20,000 is a whole 2 and binds as an integer, while
    // 15,000 is 1.5 and binds as a REAL.
    QTest::newRow("whole Quantity") << QVariant::fromValue(Quantity::fromUnits(20'000)) << "integer"
                                    << "2";
    QTest::newRow("fractional Quantity") << QVariant::fromValue(Quantity::fromUnits(15'000)) << "real"
                                         << "1.5";
    QTest::newRow("QDate as ISO text") << QVariant(QDate(2026, 3, 14)) << "text"
                                       << "2026-03-14";
    QTest::newRow("QDateTime as ISO text") << QVariant(QDateTime(QDate(2026, 3, 14), QTime(14, 5))) << "text"
                                           << "2026-03-14 14:05:00";
    QTest::newRow("true as 1") << QVariant(true) << "integer"
                               << "1";
    QTest::newRow("false as 0") << QVariant(false) << "integer"
                                << "0";
    QTest::newRow("text as typed") << QVariant(QStringLiteral("O'Neil")) << "text"
                                   << "O'Neil";
    // An invalid QVariant binds as NULL, whose typeof is "null" and whose text reads back empty.
    QTest::newRow("NULL") << QVariant() << "null"
                          << "";
}

void TestBoundQuery::bindsStoredForms() {
    QFETCH(QVariant, value);
    QFETCH(QString, type);
    QFETCH(QString, text);
    const Result<QSqlQuery> insert = RunBound(m_db, QStringLiteral("INSERT INTO T (V) VALUES (?)"), {value});
    QVERIFY2(insert, qPrintable(insert.error()));
    // The SELECT reads the first row of T, so each row's check relies on T holding only the value
    // just inserted.
    Result<QSqlQuery> read = RunBound(m_db, QStringLiteral("SELECT typeof(V), V FROM T"));
    QVERIFY2(read, qPrintable(read.error()));
    QVERIFY(read.value().next());
    QCOMPARE(read.value().value(0).toString(), type);
    QCOMPARE(read.value().value(1).toString(), text);
}

void TestBoundQuery::refusesUnknownTypes() {
    const Result<QSqlQuery> insert =
        RunBound(m_db, QStringLiteral("INSERT INTO T (V) VALUES (?), (?)"), {1, QVariant(QPoint(3, 4))});
    QVERIFY(!insert);
    QVERIFY2(insert.error().contains(u"QPoint"), qPrintable(insert.error()));
    // Positions are counted from one, so the QPoint is "Value 2".
    QVERIFY2(insert.error().contains(u"Value 2"), qPrintable(insert.error()));
    // Nothing ran: not even the value before it was written.
    Result<QSqlQuery> count = RunBound(m_db, QStringLiteral("SELECT count(*) FROM T"));
    QVERIFY(count && count.value().next());
    QCOMPARE(count.value().value(0).toInt(), 0);
}

void TestBoundQuery::reportsFailedPrepares_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("error");
    // A database of another shape: the statement cannot be prepared, and says why.
    QTest::newRow("missing table") << "INSERT INTO BusinessLedger (TransactionID) VALUES (?)"
                                   << QVariantList{1} << "no such table: BusinessLedger";
    QTest::newRow("missing column") << "INSERT INTO T (Amount) VALUES (?)" << QVariantList{1}
                                    << "no column named Amount";
    QTest::newRow("syntax") << "INSERT INTO T VALUS (?)" << QVariantList{1} << "syntax error";
    // With no value for the one placeholder, the failure reads "Parameter count mismatch".
    QTest::newRow("too few values") << "INSERT INTO T (V) VALUES (?)" << QVariantList{}
                                    << "Parameter count mismatch";
}

void TestBoundQuery::reportsFailedPrepares() {
    QFETCH(QString, sql);
    QFETCH(QVariantList, values);
    QFETCH(QString, error);
    const Result<QSqlQuery> ran = RunBound(m_db, sql, values);
    QVERIFY(!ran);
    QVERIFY2(ran.error().contains(error), qPrintable(ran.error()));
    // Whatever failed, the text must not fall back to SQLite's "not an error".
    QVERIFY(!ran.error().contains(u"not an error", Qt::CaseInsensitive));
}

void TestBoundQuery::errorTextIsNeverNotAnError_data() {
    QTest::addColumn<QString>("driverText");
    QTest::addColumn<QString>("databaseText");
    QTest::addColumn<QString>("shown");
    // The database's text is shown when it names a real error.
    QTest::newRow("the database's words") << "Unable to execute statement"
                                          << "UNIQUE constraint failed: T.V"
                                          << "UNIQUE constraint failed: T.V";
    // When SQLite's text is only "not an error", the driver's text is shown instead.
    QTest::newRow("SQLite had no error") << "Unable to fetch row"
                                         << "not an error"
                                         << "Unable to fetch row";
    // With neither giving a reason, a fixed sentence is shown, so the user never sees an empty
    // text or "not an error".
    QTest::newRow("no words at all") << ""
                                     << "not an error"
                                     << "The database reported a failure without saying why.";
}

void TestBoundQuery::errorTextIsNeverNotAnError() {
    QFETCH(QString, driverText);
    QFETCH(QString, databaseText);
    QFETCH(QString, shown);
    QCOMPARE(DatabaseErrorText(QSqlError(driverText, databaseText, QSqlError::StatementError)), shown);
}

BRAIDMERE_TEST(TestBoundQuery)
#include "TestBoundQuery.moc"
