// The two shared connections and the database start-up on files that cannot be used.
#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "data/SchemaUpgrade.h"
#include "support/TestCase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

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
    void newAndUpgradedFilesAreMarked();
    void foreignFileIsRefusedUntouched_data();
    void foreignFileIsRefusedUntouched();
    void unwritableFileIsSaidAtStart();
    void unwritableFolderIsSaidAtStart();

private:
    // Every table, index and view definition and the file's mark, to show a file was not written.
    static QStringList fileShape(const QString& path);
    // Makes a file or folder that even the super-user cannot write, until the guard goes.
    static auto unwritable(const QString& path) {
        const auto chattr = [path](const char* flag) {
            return QProcess::execute(QStringLiteral("chattr"), {QLatin1String(flag), path});
        };
        const int set = chattr("+i");
        return std::pair{set, qScopeGuard([chattr] { chattr("-i"); })};
    }
};

QStringList TestConnections::fileShape(const QString& path) {
    QStringList shape;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shape"));
        db.setDatabaseName(path);
        if (db.open()) {
            shape << QStringLiteral("mark %1").arg(
                scalar(db, QStringLiteral("PRAGMA application_id")).toInt());
            shape << column(db, QStringLiteral("SELECT type || ' ' || name || ' ' || ifnull(sql, '') "
                                               "FROM sqlite_master ORDER BY name"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("shape"));
    return shape;
}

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
#if defined(__SANITIZE_ADDRESS__)
        // A sanitized build waits longer for another desk's write: every write runs many times slower.
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA busy_timeout")).toInt(), 60000);
#else
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA busy_timeout")).toInt(), 5000);
#endif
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

void TestConnections::newAndUpgradedFilesAreMarked() {
    // A new file.
    QVERIFY(StartDatabase().ok());
    const int mark = scalar(GetConnection(), QStringLiteral("PRAGMA application_id")).toInt();
    QVERIFY(mark != 0);
    CloseConnections();
    QVERIFY(QFile::remove(DatabasePath()));

    // A file from before the mark: the delivered tables only, as older releases made them.
    QVERIFY(OpenConnections().ok());
    QVERIFY(CreateBaseTables(GetConnection()).ok());
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES ('C1', 'O''Neil')"));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("PRAGMA application_id")).toInt(), 0);
    CloseConnections();
    const Result<void> started = StartDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("PRAGMA application_id")).toInt(), mark);
    // Upgraded, not replaced.
    QVERIFY(columnNames(GetConnection(), QStringLiteral("Customers"))
                .contains(QStringLiteral("GiftCardBalance")));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT CompanyName FROM Customers")).toString(),
             QStringLiteral("O'Neil"));
    QVERIFY(prompts().shown().isEmpty());
}

void TestConnections::foreignFileIsRefusedUntouched_data() {
    QTest::addColumn<bool>("ourTables"); // the tables this program's files come with
    QTest::addColumn<QStringList>("statements");
    QTest::newRow("another program's tables")
        << false
        << QStringList{"CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)",
                       "INSERT INTO notes (body) VALUES ('keep me')"};
    QTest::newRow("one table of the same name") << false << QStringList{"CREATE TABLE Customers (Name TEXT)"};
    QTest::newRow("our tables under another program's mark")
        << true << QStringList{"PRAGMA application_id = 1179011410"};
}

void TestConnections::foreignFileIsRefusedUntouched() {
    QFETCH(bool, ourTables);
    QFETCH(QStringList, statements);
    QVERIFY(OpenConnections().ok());
    if (ourTables)
        QVERIFY(CreateBaseTables(GetConnection()).ok());
    for (const QString& sql : statements)
        RUN_OK(GetConnection(), sql);
    CloseConnections();
    const QStringList before = fileShape(DatabasePath());

    const Result<void> started = StartDatabase();
    QVERIFY(!started.ok());
    QVERIFY2(started.error().contains(QDir::toNativeSeparators(DatabasePath())), qPrintable(started.error()));
    QVERIFY2(started.error().contains(QStringLiteral("not a Braidmere database")),
             qPrintable(started.error()));
    QVERIFY(!GetConnection().isOpen());
    QVERIFY(prompts().shown().isEmpty()); // the caller shows the failure and ends
    QCOMPARE(fileShape(DatabasePath()), before);
}

void TestConnections::unwritableFileIsSaidAtStart() {
    QVERIFY(StartDatabase().ok());
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES ('C1', 'Ames')"));
    CloseConnections();
    const QStringList before = fileShape(DatabasePath());
    const auto [set, guard] = unwritable(DatabasePath());
    QCOMPARE(set, 0);

    const Result<void> started = StartDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    // Said once, naming the file, before anything is typed; what the file holds can still be read.
    QCOMPARE(prompts().shown().size(), 1);
    const auto& warning = prompts().shown().first();
    QCOMPARE(warning.icon, PromptIcon::Warning);
    QVERIFY2(warning.text.contains(QDir::toNativeSeparators(DatabasePath())), qPrintable(warning.text));
    QVERIFY2(warning.text.contains(QStringLiteral("cannot be written")), qPrintable(warning.text));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT CompanyName FROM Customers")).toString(),
             QStringLiteral("Ames"));
    prompts().takeMessages();
    CloseConnections();
    QCOMPARE(fileShape(DatabasePath()), before);
}

void TestConnections::unwritableFolderIsSaidAtStart() {
    QVERIFY(StartDatabase().ok());
    CloseConnections();
    const auto [set, guard] = unwritable(home());
    QCOMPARE(set, 0);

    // The database cannot keep its journal beside it: the start ends, saying why.
    const Result<void> started = StartDatabase();
    QVERIFY(!started.ok());
    QVERIFY2(started.error().contains(
                 QStringLiteral("program folder %1 cannot be written").arg(QDir::toNativeSeparators(home()))),
             qPrintable(started.error()));
    QVERIFY(prompts().shown().isEmpty());
}

BRAIDMERE_TEST(TestConnections)

#include "TestConnections.moc"
