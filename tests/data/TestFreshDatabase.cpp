// The tests' copy of a new salon's database: the same file a start makes, and each case's own.
#include "core/AppContext.h"
#include "core/PasswordHash.h"
#include "core/SettingKeys.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QFile>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The file's schema and rows, but the first manager's salted password hash.
QStringList freshContents() {
    // Gathers the schema text, data dump, view and trigger names, application id, journal mode and
    // foreign-key setting into one list, so two files compare line by line.
    QSqlDatabase db = GetConnection();
    QStringList text = schemaText(db) + dataDump(db);
    text << column(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('view', 'trigger') "
                                      "ORDER BY name"));
    text << scalar(db, QStringLiteral("PRAGMA application_id")).toString()
         << scalar(db, QStringLiteral("PRAGMA journal_mode")).toString()
         << scalar(db, QStringLiteral("PRAGMA foreign_keys")).toString();
    // In the Users rows, the fields are split on '|' and any pbkdf2-sha256 hash becomes <hash>. A
    // salted hash differs between two files even for the same password.
    for (QString& row : text) {
        if (!row.startsWith(QStringLiteral("Users:")))
            continue;
        QStringList values = row.split(u'|');
        for (QString& value : values) {
            if (value.startsWith(QStringLiteral("pbkdf2-sha256$")))
                value = QStringLiteral("<hash>");
        }
        row = values.join(u'|');
    }
    return text;
}

// Connections are closed first so the files are no longer in use. Then the file and its -wal and
// -shm companions are deleted.
void removeDatabaseFiles() {
    CloseConnections();
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(DatabasePath() + QLatin1String(suffix));
}

// Reads the stored password hash of user 'vexil'.
QString firstManagerHash() {
    return scalar(GetConnection(), QStringLiteral("SELECT Passwd FROM Users WHERE Username = 'vexil'"))
        .toString();
}

} // namespace

class TestFreshDatabase : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void copyIsWhatAStartMakes();
    void writesStayInTheirCase();
    void anotherDefaultPasswordGetsItsOwnFile();
};

// Captures the copy's contents, deletes its files, and lets StartDatabase build the file from
// nothing. Both must match line for line.
void TestFreshDatabase::copyIsWhatAStartMakes() {
    const Result<void> copied = startFreshDatabase();
    QVERIFY2(copied.ok(), qPrintable(copied.error()));
    QVERIFY(GetConnection().isOpen() && GetJetConnection().isOpen());
    const QStringList fromCopy = freshContents();
    removeDatabaseFiles();

    const Result<void> started = StartDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QCOMPARE(freshContents(), fromCopy);
}

// The customer inserted in round one must be gone in round two, where the count is 0 again.
void TestFreshDatabase::writesStayInTheirCase() {
    for (int round = 0; round < 2; ++round) {
        const Result<void> copied = startFreshDatabase();
        QVERIFY2(copied.ok(), qPrintable(copied.error()));
        QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM Customers")).toInt(), 0);
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES (?, ?)"),
               {QStringLiteral("C1"), QStringLiteral("O'Neil")});
        removeDatabaseFiles();
    }
}

// After the default-password setting changes, the next fresh copy must verify only the new
// password and no longer 'vexil'.
void TestFreshDatabase::anotherDefaultPasswordGetsItsOwnFile() {
    QVERIFY(startFreshDatabase().ok());
    QVERIFY(PasswordHash::verify(QStringLiteral("vexil"), firstManagerHash()));
    removeDatabaseFiles();

    app().settings().setValue(keys::DefaultPassword, QStringLiteral("Tr1m&Dye"));
    QVERIFY(startFreshDatabase().ok());
    QVERIFY(PasswordHash::verify(QStringLiteral("Tr1m&Dye"), firstManagerHash()));
    QVERIFY(!PasswordHash::verify(QStringLiteral("vexil"), firstManagerHash()));
}

BRAIDMERE_TEST(TestFreshDatabase)
#include "TestFreshDatabase.moc"
