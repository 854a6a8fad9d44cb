// The two shared connections and the database start-up on files that cannot be used.
#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "support/TestCase.h"

#include <QDir>
#include <QFile>

using namespace braidmere;
using namespace braidmere::test;

class TestConnections : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void nothingBeforeOpen();
    void openSetsUpBothConnections();
    void writeOnMainIsSeenBySecond();
    void closeAndReopenKeepTheSameObjects();
    void unusableFile_data();
    void unusableFile();
};

void TestConnections::nothingBeforeOpen() {
    QVERIFY(!GetConnection().isValid());
    QVERIFY(!GetJetConnection().isValid());
    QCOMPARE(DatabasePath(), homeFile(QStringLiteral("BRDX.db")));
}

void TestConnections::openSetsUpBothConnections() {
    QVERIFY(!QFile::exists(DatabasePath()));
    const Result<void> opened = OpenConnections();
    QVERIFY2(opened.ok(), qPrintable(opened.error()));
    QVERIFY(QFile::exists(DatabasePath())); // a missing file is created
    for (QSqlDatabase db : {GetConnection(), GetJetConnection()}) {
        QVERIFY(db.isOpen());
        QCOMPARE(db.databaseName(), DatabasePath());
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA busy_timeout")).toInt(), 5000);
    }
    QCOMPARE(GetConnection().connectionName(), AppContext::kMainConnection);
    QCOMPARE(GetJetConnection().connectionName(), AppContext::kJetConnection);
}

void TestConnections::writeOnMainIsSeenBySecond() {
    QVERIFY(OpenConnections().ok());
    RUN_OK(GetConnection(), QStringLiteral("CREATE TABLE t (v TEXT)"));
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("O'Neil")});
    QCOMPARE(scalar(GetJetConnection(), QStringLiteral("SELECT v FROM t")).toString(),
             QStringLiteral("O'Neil"));
}

void TestConnections::closeAndReopenKeepTheSameObjects() {
    QVERIFY(OpenConnections().ok());
    RUN_OK(GetConnection(), QStringLiteral("CREATE TABLE t (v INTEGER)"));
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO t VALUES (7)"));
    CloseConnections();
    // Still the same named objects, now closed.
    QVERIFY(GetConnection().isValid());
    QVERIFY(!GetConnection().isOpen());
    QVERIFY(!GetJetConnection().isOpen());
    QCOMPARE(QSqlDatabase::connectionNames().size(), 2);

    const Result<void> reopened = ReopenConnections();
    QVERIFY2(reopened.ok(), qPrintable(reopened.error()));
    QCOMPARE(QSqlDatabase::connectionNames().size(), 2);
    for (QSqlDatabase db : {GetConnection(), GetJetConnection()}) {
        QVERIFY(db.isOpen());
        QCOMPARE(scalar(db, QStringLiteral("SELECT v FROM t")).toInt(), 7);
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    }
    // Reopening one closed connection leaves the open one alone.
    GetJetConnection().close();
    QVERIFY(ReopenConnections().ok());
    QVERIFY(GetJetConnection().isOpen());
}

void TestConnections::unusableFile_data() {
    QTest::addColumn<QByteArray>("content"); // empty: the database path is a folder
    QTest::addColumn<QString>("error");
    QTest::newRow("not a database") << QByteArray(4096, 'x') << "file is not a database";
    QTest::newRow("a folder") << QByteArray() << "unable to open database file";
}

void TestConnections::unusableFile() {
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    const QString path = DatabasePath();
    if (content.isEmpty()) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    const Result<void> started = StartDatabase();
    QVERIFY(!started.ok());
    QCOMPARE(started.error(), DatabaseOpenFailureText(path, error));
    QVERIFY(started.error().contains(QDir::toNativeSeparators(path)));
    QVERIFY(started.error().contains(error));
    // Nothing runs on a connection that did not open, and the caller is the one to tell the user.
    QVERIFY(!GetConnection().isOpen());
    QVERIFY(!GetJetConnection().isOpen());
    QVERIFY(prompts().shown().isEmpty());
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content); // the file is left as it was
    }
}

BRAIDMERE_TEST(TestConnections)

#include "TestConnections.moc"
