// The two shared connections and the database start-up on files that cannot be used.
#include "core/AppContext.h"
#include "core/DatabaseError.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "data/SchemaUpgrade.h"
#include "data/TransactionScope.h"
#include "support/OtherDesk.h"
#include "support/TestCase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>

using namespace braidmere;
using namespace braidmere::test;

// Tests the two shared connections and StartDatabase, above all on files and folders that cannot
// be used. OpenConnections opens the main connection at once and the second at its first use;
// CloseConnections keeps both registered but closed; ReopenConnections opens again whichever is
// closed. StartDatabase opens, upgrades and marks the file, or returns a failure text for the
// caller to show. Files that are not this program's, are read-only or are held by another desk
// must come through unchanged, checked with fileShape and FileImage. Waits for a lock held through
// OtherDeskHolding are timed against the program's busy wait and counted through its busy sign.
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
    void refusedAndReadOnlyFilesStayByteForByte_data();
    void refusedAndReadOnlyFilesStayByteForByte();
    void onlyANewFileIsMadeOwnerOnly();
    void writeWaitsForAnotherDesk_data();
    void writeWaitsForAnotherDesk();
    void startWaitsForTheLockBeforeTheUpgrade();
    void startEndsWhenTheLockIsNotLetGo();

private:
    // Every table, index and view definition and the file's mark, to show a file was not written.
    static QStringList fileShape(const QString& path);
    // Makes a file or folder that even the super-user cannot write, until the guard goes.
    static auto unwritable(const QString& path) {
        // Runs chattr with one flag on the path and returns its exit status.
        const auto chattr = [path](const char* flag) {
            return QProcess::execute(QStringLiteral("chattr"), {QLatin1String(flag), path});
        };
        // "+i" makes the path immutable; the status goes back to the caller, because a run that
        // cannot set the flag would leave the path writable and the case would prove nothing.
        const int set = chattr("+i");
        // The guard clears the flag with "-i" when the caller's binding goes out of scope.
        return std::pair{set, qScopeGuard([chattr] { chattr("-i"); })};
    }
};

namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ when building with the address sanitizer; the expected busy
// wait doubles then.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The file's bytes and permissions, to show that nothing wrote it.
struct FileImage {
    QByteArray bytes;
    QFile::Permissions permissions;
    bool operator==(const FileImage&) const = default;

    // A file that cannot be opened gives an empty image, which is why a caller checks that the
    // bytes are not empty before comparing.
    static FileImage of(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return {file.readAll(), file.permissions()};
    }
};

} // namespace

QStringList TestConnections::fileShape(const QString& path) {
    QStringList shape;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shape"));
        db.setDatabaseName(path);
        if (db.open()) {
            // The mark is the file's application_id, 0 when it was never set.
            shape << QStringLiteral("mark %1").arg(
                scalar(db, QStringLiteral("PRAGMA application_id")).toInt());
            // ifnull keeps entries with no SQL, such as automatic indexes, from turning their
            // whole line NULL.
            shape << column(db, QStringLiteral("SELECT type || ' ' || name || ' ' || ifnull(sql, '') "
                                               "FROM sqlite_master ORDER BY name"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("shape"));
    return shape;
}

void TestConnections::nothingBeforeOpen() {
    // Before any open neither connection exists, so both handles are invalid, yet the path is
    // already known.
    QVERIFY(!GetConnection().isValid());
    QVERIFY(!GetJetConnection().isValid());
    QCOMPARE(DatabasePath(), homeFile(QStringLiteral("BRDX.db")));
}

void TestConnections::openSetsUpBothConnections() {
    QVERIFY(!QFile::exists(DatabasePath()));
    const Result<void> opened = OpenConnections();
    QVERIFY2(opened.ok(), qPrintable(opened.error()));
    QVERIFY(QFile::exists(DatabasePath())); // a missing file is created
    // The second connection opens at its first use, not before.
    QVERIFY(!QSqlDatabase::database(AppContext::kJetConnection, false).isOpen());
    // Asking for the second connection here opens it; both must then point at the same file, with
    // write-ahead logging and foreign keys on.
    for (QSqlDatabase db : {GetConnection(), GetJetConnection()}) {
        QVERIFY(db.isOpen());
        QCOMPARE(db.databaseName(), DatabasePath());
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
    }
    // A busy salon's desks queue for the file: a write waits half a minute before it gives up (a
    // sanitized build, where every desk's write runs many times slower, a minute).
    QCOMPARE(app().busyWaitMs(), kSanitized ? 60000 : 30000);
    QCOMPARE(GetConnection().connectionName(), AppContext::kMainConnection);
    QCOMPARE(GetJetConnection().connectionName(), AppContext::kJetConnection);
}

void TestConnections::writeOnMainIsSeenBySecond() {
    QVERIFY(OpenConnections().ok());
    RUN_OK(GetConnection(), QStringLiteral("CREATE TABLE t (v TEXT)"));
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO t VALUES (?)"), {QStringLiteral("O'Neil")});
    // The second connection reads what the main one wrote, so the two share one file and the write
    // was committed.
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
    // Closing keeps both names registered, two in all, so reopening reuses them instead of adding
    // more.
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
    // An empty content means a folder is made where the file should be, so SQLite cannot open it.
    if (content.isEmpty()) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    const Result<void> started = StartDatabase();
    QVERIFY(!started.ok());
    // The error is built by DatabaseOpenFailureText from the path and SQLite's message, the path
    // in native separators.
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
    // A new file carries a nonzero application_id, kept to compare with the upgraded file below.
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
    // The upgrade sets the same mark a new file gets.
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
    // A file of unrelated tables and rows.
    QTest::newRow("another program's tables")
        << false
        << QStringList{"CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)",
                       "INSERT INTO notes (body) VALUES ('keep me')"};
    // A table named Customers with other columns is not taken for this program's file.
    QTest::newRow("one table of the same name") << false << QStringList{"CREATE TABLE Customers (Name TEXT)"};
    // The right tables are not enough when another application_id is set.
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
    // The shape is taken with the connections closed, so fileShape's own connection reads the file
    // as StartDatabase will find it.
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
    // The status must be 0, or the flag was not placed and the file would still be writable.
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
    // After the start and the reads, the file's tables, indexes and mark are as before.
    QCOMPARE(fileShape(DatabasePath()), before);
}

void TestConnections::unwritableFolderIsSaidAtStart() {
    QVERIFY(StartDatabase().ok());
    CloseConnections();
    // The home folder holding the file is made immutable; the file itself keeps its modes.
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

void TestConnections::refusedAndReadOnlyFilesStayByteForByte_data() {
    QTest::addColumn<QStringList>("statements"); // run on a new file, then closed
    QTest::addColumn<bool>("wal");               // left in write-ahead logging
    QTest::addColumn<bool>("ours");              // this program's file, made read-only
    QTest::addColumn<int>("permissions");        // set before the two starts
    QTest::newRow("another program's tables")
        << QStringList{"CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)",
                       "INSERT INTO notes (body) VALUES ('keep me')"}
        << false << false << 0644;
    QTest::newRow("another program's tables, write-ahead logged")
        << QStringList{"CREATE TABLE notes (body TEXT)", "INSERT INTO notes VALUES ('keep me')"} << true
        << false << 0664;
    QTest::newRow("another program's mark")
        << QStringList{"PRAGMA application_id = 1179011410"} << false << true << 0644;
    QTest::newRow("our file, read-only") << QStringList{} << true << true << 0444;
    QTest::newRow("our file from before write-ahead logging, read-only")
        << QStringList{} << false << true << 0440;
}

void TestConnections::refusedAndReadOnlyFilesStayByteForByte() {
    QFETCH(QStringList, statements);
    QFETCH(bool, wal);
    QFETCH(bool, ours);
    QFETCH(int, permissions);
    const QString path = DatabasePath();
    // A row with statements is a file the start must refuse; an empty list is this program's file,
    // accepted read-only.
    const bool refused = !statements.isEmpty();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        // The journal mode is set first, so the file is written in the mode the row asks for.
        RUN_OK(db, QStringLiteral("PRAGMA journal_mode=%1").arg(wal ? u"WAL" : u"DELETE"));
        if (ours) {
            QVERIFY(CreateBaseTables(db).ok());
            // Only a file to be accepted gets this program's mark; a refused one keeps none or the
            // one its statements set.
            if (!refused)
                RUN_OK(db, QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
            RUN_OK(db, QStringLiteral(
                           "INSERT INTO Customers (CustomerID, CompanyName) VALUES ('C1', 'O''Neil')"));
        }
        for (const QString& sql : statements)
            RUN_OK(db, sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
    // The nine permission bits in octal order, owner read first.
    const QFile::Permissions modes[] = {QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner,
                                        QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup,
                                        QFile::ReadOther, QFile::WriteOther, QFile::ExeOther};
    QFile::Permissions wanted;
    // Bit 0 tests 0400, owner read, and bit 8 tests 0001, other execute: 0644 gives owner read and
    // write and read for group and others.
    for (int bit = 0; bit < 9; ++bit) {
        if (permissions & (0400 >> bit))
            wanted |= modes[bit];
    }
    QVERIFY(QFile::setPermissions(path, wanted));
    // Taken after the modes are set, so the image holds the bytes and the permissions both starts
    // must leave.
    const FileImage before = FileImage::of(path);
    QVERIFY(!before.bytes.isEmpty());

    // Two starts, so a start on a file an earlier start has already seen must leave it unchanged
    // as well.
    for (int start = 1; start <= 2; ++start) {
        const Result<void> started = StartDatabase();
        if (refused) {
            QVERIFY(!started.ok());
            QVERIFY2(started.error().contains(QStringLiteral("not a Braidmere database")),
                     qPrintable(started.error()));
            QVERIFY(!GetConnection().isOpen());
            QVERIFY(prompts().takeMessages().isEmpty());
        } else {
            QVERIFY2(started.ok(), qPrintable(started.error()));
            // Said at every start, and what the file holds is shown.
            const QStringList said = prompts().takeMessages();
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().contains(QStringLiteral("cannot be written")), qPrintable(said.first()));
            QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT CompanyName FROM Customers")).toString(),
                     QStringLiteral("O'Neil"));
            // Nothing can be written through either connection.
            for (QSqlDatabase db : {GetConnection(), GetJetConnection()})
                QVERIFY(!run(db, QStringLiteral("DELETE FROM Customers")).isEmpty());
        }
        CloseConnections();
        // Bytes and permissions are compared after every start, the start's number shown on
        // failure.
        QVERIFY2(FileImage::of(path) == before, qPrintable(QStringLiteral("after start %1").arg(start)));
    }
}

void TestConnections::onlyANewFileIsMadeOwnerOnly() {
    const QString path = DatabasePath();
    QVERIFY(StartDatabase().ok());
    CloseConnections();
    // All nine bits, so the owner-and-user flags QFile also reports are dropped from the compare.
    const QFile::Permissions everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // A new file is readable and writable by its owner alone.
    QCOMPARE(QFile::permissions(path) & everyone, QFile::ReadOwner | QFile::WriteOwner);
    // The owner gives the desks' group the file; later starts leave that as it is.
    const QFile::Permissions shared = QFile::permissions(path) | QFile::ReadGroup | QFile::WriteGroup;
    QVERIFY(QFile::setPermissions(path, shared));
    QVERIFY(StartDatabase().ok());
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Customers (CustomerID) VALUES ('C1')"));
    CloseConnections();
    // A later start and a write leave the added group bits in place.
    QCOMPARE(QFile::permissions(path), shared);
}

void TestConnections::writeWaitsForAnotherDesk_data() {
    QTest::addColumn<int>("holdMs");
    QTest::addColumn<int>("waitMs"); // how long a write waits; 0: the program's own
    QTest::addColumn<bool>("stored");
    // Held 900 ms against the program's own wait: the insert waits it out and is stored.
    QTest::newRow("let go within the wait") << 900 << 0 << true;
    // Held 2500 ms against a 700 ms wait: the insert gives up and nothing is stored.
    QTest::newRow("held past the wait") << 2500 << 700 << false;
}

void TestConnections::writeWaitsForAnotherDesk() {
    QFETCH(int, holdMs);
    QFETCH(int, waitMs);
    QFETCH(bool, stored);
    QVERIFY(StartDatabase().ok());
    if (waitMs > 0)
        app().setBusyWaitMs(waitMs);
    int signs = 0;
    // The busy sign counts how often the program shows that a write is waiting.
    app().setBusySign([&signs] { ++signs; });

    QElapsedTimer clock;
    QSqlDatabase db = GetConnection();
    {
        OtherDeskHolding desk(DatabasePath(), holdMs);
        QVERIFY(desk.held());
        // The clock starts once the other desk holds the lock, so it measures the insert's wait.
        clock.start();
        const QString error = run(db, QStringLiteral("INSERT INTO Customers (CustomerID) VALUES ('C1')"));
        const qint64 waited = clock.elapsed();
        if (stored) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // 150 ms of slack, since the lock was taken just before the clock started: with 900
            // held, at least 750 must pass.
            QVERIFY2(waited >= holdMs - 150, qPrintable(QString::number(waited)));
        } else {
            // The step is refused in the program's words, and nothing of it is stored.
            TransactionScope scope(db);
            QVERIFY(!scope.started());
            QCOMPARE(scope.error(), BusyDatabaseText());
            QVERIFY(scope.error().contains(QStringLiteral("Another desk is holding the database")));
            QVERIFY(scope.error().contains(QStringLiteral("nothing of this step was stored")));
            QVERIFY(!error.isEmpty());
        }
        // Shown once for each wait, once it lasted half a second (the refused step waited twice).
        QCOMPARE(signs, stored ? 1 : 2);
    }
    // Read after the other desk let go, so the count shows what the insert left: one row or none.
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM Customers")).toInt(), stored ? 1 : 0);
    // A step that does not wait shows nothing.
    signs = 0;
    RUN_OK(db, QStringLiteral("INSERT INTO Customers (CustomerID) VALUES ('C2')"));
    QCOMPARE(signs, 0);
}

void TestConnections::startWaitsForTheLockBeforeTheUpgrade() {
    // A file of an older release in write-ahead logging, which the start must upgrade.
    QVERIFY(OpenConnections().ok());
    QVERIFY(CreateBaseTables(GetConnection()).ok());
    CloseConnections();
    int signs = 0;
    app().setBusySign([&signs] { ++signs; });
    {
        // The lock is held 1200 ms, under the program's wait, so the start waits once and then
        // upgrades.
        OtherDeskHolding desk(DatabasePath(), 1200);
        QVERIFY(desk.held());
        const Result<void> started = StartDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
    // One sign for the single wait before the upgrade.
    QCOMPARE(signs, 1);
    QVERIFY(columnNames(GetConnection(), QStringLiteral("Customers"))
                .contains(QStringLiteral("GiftCardBalance")));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("PRAGMA application_id")).toInt(), kApplicationId);
    QVERIFY(prompts().shown().isEmpty());
}

void TestConnections::startEndsWhenTheLockIsNotLetGo() {
    QVERIFY(OpenConnections().ok());
    QVERIFY(CreateBaseTables(GetConnection()).ok());
    CloseConnections();
    // The image is taken before the start, so any upgrade step that reached the file would show as
    // changed bytes.
    const FileImage before = FileImage::of(DatabasePath());
    // A 600 ms wait against a 3000 ms hold makes the start give up.
    app().setBusyWaitMs(600);
    {
        OtherDeskHolding desk(DatabasePath(), 3000);
        QVERIFY(desk.held());
        const Result<void> started = StartDatabase();
        QVERIFY(!started.ok());
        // The start's busy text names the file and differs from the write-time BusyDatabaseText.
        QCOMPARE(started.error(), BusyAtStartText(DatabasePath()));
        QVERIFY(started.error().contains(QStringLiteral("Another desk is holding the database file")));
        QVERIFY(!GetConnection().isOpen());
    }
    // The caller tells the user and ends; the file was not upgraded.
    QVERIFY(prompts().shown().isEmpty());
    QVERIFY(FileImage::of(DatabasePath()) == before);
}

BRAIDMERE_TEST(TestConnections)

#include "TestConnections.moc"
