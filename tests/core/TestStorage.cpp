// Settings, profile files, the program folder and password hashing.
#include "core/AppContext.h"
#include "core/PasswordHash.h"
#include "core/ProfileFile.h"
#include "core/ProgramFolder.h"
#include "data/TransactionScope.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>

#include <limits>

using namespace braidmere;

// The slots cover the program folder, the settings store, profile files, password hashing and
// nested transactions, each working with files under home().
class TestStorage : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void programFolderFollowsEnvironment();
    void settingsDefaultsAndRoundTrip();
    void profileRead_data();
    void profileRead();
    void profileWriteCreatesAndReplaces();
    void passwordHash();
    void newHashesTakeTheProgramsCount();
    void transactionScopeRollsBackAndNests();
};

void TestStorage::programFolderFollowsEnvironment() {
    // Before the variable changes, the program folder is the test's home folder, and a named file
    // sits directly inside it.
    QCOMPARE(ProgramFolder::path(), home());
    QCOMPARE(ProgramFolder::file(QStringLiteral("data.ini")), homeFile(QStringLiteral("data.ini")));
    const QString other = home() + QStringLiteral("/elsewhere");
    // The path is not cached: setting the variable changes the very next result of path().
    qputenv("BRAIDMERE_HOME", other.toUtf8());
    QCOMPARE(ProgramFolder::path(), other); // read at every call, created when missing
    QVERIFY(QDir(other).exists());
}

void TestStorage::settingsDefaultsAndRoundTrip() {
    Settings& settings = app().settings();
    // Unset keys give their defaults: 1000 for MainLeft, tips shown at startup, and a fixed
    // default password.
    QCOMPARE(settings.value(keys::MainLeft), 1000);
    QCOMPARE(settings.value(keys::ShowTipsAtStartup), true);
    QCOMPARE(settings.value(keys::DefaultPassword), QStringLiteral("vexil"));
    settings.setValue(keys::MainLeft, 2400);
    settings.setValue(keys::ShowTipsAtStartup, false);
    // sync() writes the values out before a separate Settings object reads them.
    settings.sync();
    // A fresh store (the next run) reads what was written, under the section and key given.
    Settings next;
    QCOMPARE(next.value(keys::MainLeft), 2400);
    QCOMPARE(next.value(keys::ShowTipsAtStartup), false);
    // A raw QSettings on the same native user store shows where values land: MainLeft under the
    // Settings section, and the tips flag under Options with a key name that contains blanks.
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Braidmere"),
                  QStringLiteral("Braidmere"));
    QCOMPARE(raw.value(QStringLiteral("Settings/MainLeft")).toInt(), 2400);
    QCOMPARE(raw.value(QStringLiteral("Options/Show Tips at Startup")).toBool(), false);
    // A value edited by hand into something that is not a number gives the default.
    raw.setValue(QStringLiteral("Settings/MainTop"), QStringLiteral("abc"));
    raw.sync();
    QCOMPARE(Settings().value(keys::MainTop), 1000);
}

void TestStorage::profileRead_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // The file has CRLF line ends, blanks around some equals signs, padding around one value, and
    // a second section that reuses a key name, so each row checks one reading rule.
    const QByteArray file = "[Program Settings]\r\nTheDate = 3/14/2026\r\nTheTime=10:30:00 AM\r\n"
                            "TheData =  vexil  \r\n[Other]\r\nTheDate = elsewhere\r\n";
    QTest::newRow("blanks around =") << file << "Program Settings"
                                     << "TheDate"
                                     << "3/14/2026";
    QTest::newRow("no blanks") << file << "Program Settings"
                               << "TheTime"
                               << "10:30:00 AM";
    QTest::newRow("value trimmed") << file << "Program Settings"
                                   << "TheData"
                                   << "vexil";
    // Section and key names match without regard to case.
    QTest::newRow("case of names") << file << "program settings"
                                   << "THEDATE"
                                   << "3/14/2026";
    QTest::newRow("other section") << file << "Other"
                                   << "TheDate"
                                   << "elsewhere";
    // A missing key or a missing section reads as an empty string, not as an error.
    QTest::newRow("missing key") << file << "Program Settings"
                                 << "Nothing"
                                 << "";
    QTest::newRow("missing section") << file << "Nowhere"
                                     << "TheDate"
                                     << "";
    QTest::newRow("LF only") << QByteArray("[A]\nk=v\n") << "A"
                             << "k"
                             << "v";
    // Enclosing double quotes are removed, and the blank inside them is kept.
    QTest::newRow("quoted") << QByteArray("[A]\nk=\"v w\"\n") << "A"
                            << "k"
                            << "v w";
}

void TestStorage::profileRead() {
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    // Each row writes its content to the same file name, replacing the previous row's file before
    // reading.
    const QString path = homeFile(QStringLiteral("loginsession.ini"));
    test::writeFile(path, content);
    QTEST(ProfileFile::read(section, key, path), "value");
}

void TestStorage::profileWriteCreatesAndReplaces() {
    const QString path = homeFile(QStringLiteral("loginsession.ini"));
    // Reading from a file that does not exist yet gives an empty string.
    QCOMPARE(ProfileFile::read(QStringLiteral("S"), QStringLiteral("k"), path), QString()); // no file
    QVERIFY(ProfileFile::write(QStringLiteral("Program Settings"), QStringLiteral("TheData"),
                               QStringLiteral("a"), path));
    // The first write creates the file with a section header, no blanks around the equals sign and
    // CRLF line ends.
    QCOMPARE(test::readFile(path), QByteArray("[Program Settings]\r\nTheData=a\r\n"));
    QVERIFY(ProfileFile::write(QStringLiteral("Program Settings"), QStringLiteral("TheDate"),
                               QStringLiteral("d"), path));
    // This write names the section and key in lower case: it replaces the existing TheData line in
    // place, takes the new spelling of the key, and leaves TheDate after it; the new section that
    // follows goes at the end of the file.
    QVERIFY(ProfileFile::write(QStringLiteral("program settings"), QStringLiteral("thedata"),
                               QStringLiteral("b"), path));
    QVERIFY(ProfileFile::write(QStringLiteral("Second"), QStringLiteral("k"), QStringLiteral("v"), path));
    QCOMPARE(test::readFile(path),
             QByteArray("[Program Settings]\r\nthedata=b\r\nTheDate=d\r\n[Second]\r\nk=v\r\n"));
    // Reading back with the first spelling still finds the renamed key, since names match
    // regardless of case.
    QCOMPARE(ProfileFile::read(QStringLiteral("Program Settings"), QStringLiteral("TheData"), path),
             QStringLiteral("b"));
}

void TestStorage::passwordHash() {
    // The password contains a colon and a quote, yet the stored form must contain no colon at all.
    const QString stored = PasswordHash::hash(QStringLiteral("O'Neil:pass"));
    QVERIFY(stored.startsWith(QStringLiteral("pbkdf2-sha256$")));
    QVERIFY(!stored.contains(u':'));
    QVERIFY(PasswordHash::isHashForm(stored));
    QVERIFY(PasswordHash::verify(QStringLiteral("O'Neil:pass"), stored));
    // The password is compared with case: the lowercase variant fails.
    QVERIFY(!PasswordHash::verify(QStringLiteral("o'neil:pass"), stored));
    QVERIFY(!PasswordHash::verify(QString(), stored));
    // Salted: the same password hashes differently each time.
    QVERIFY(PasswordHash::hash(QStringLiteral("x")) != PasswordHash::hash(QStringLiteral("x")));
    // A plain password is not the hash form and never verifies as one.
    QVERIFY(!PasswordHash::isHashForm(QStringLiteral("vexil")));
    QVERIFY(!PasswordHash::verify(QStringLiteral("vexil"), QStringLiteral("vexil")));
    // The form checks its parts: an iteration count of zero, or a salt that is not Base64, is not
    // the hash form.
    QVERIFY(!PasswordHash::isHashForm(QStringLiteral("pbkdf2-sha256$0$AA==$AA==")));
    QVERIFY(!PasswordHash::isHashForm(QStringLiteral("pbkdf2-sha256$10$!!$AA==")));
    // RFC 7914 test vector for PBKDF2-HMAC-SHA256 ("passwd", "salt", 1 iteration).
    QCOMPARE(PasswordHash::pbkdf2Sha256("passwd", "salt", 1, 16).toHex(),
             QByteArray("55ac046e56e3089fec1691c22544b605"));
    // The published PBKDF2-HMAC-SHA256 vectors for "password" and "salt".
    QCOMPARE(PasswordHash::pbkdf2Sha256("password", "salt", 1, 32).toHex(),
             QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"));
    QCOMPARE(PasswordHash::pbkdf2Sha256("password", "salt", 2, 32).toHex(),
             QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"));
    QCOMPARE(PasswordHash::pbkdf2Sha256("password", "salt", 4096, 32).toHex(),
             QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"));
    // A hash stored by an earlier release (20,000 iterations, made outside the program) keeps verifying.
    const QString earlier = QStringLiteral(
        "pbkdf2-sha256$20000$AAECAwQFBgcICQoLDA0ODw==$Vpxt991J1eIbnlg+SzwA1nDkvoXy1A8obNel6uMaABM=");
    QVERIFY(PasswordHash::verify(QStringLiteral("O'Neil:pass"), earlier));
    QVERIFY(!PasswordHash::verify(QStringLiteral("O'Neil:pas"), earlier));
    QCOMPARE(PasswordHash::iterationsOf(earlier), 20000);
    // Strings of unequal length compare unequal rather than being matched on their common prefix.
    QVERIFY(PasswordHash::constantTimeEquals("abc", "abc"));
    QVERIFY(!PasswordHash::constantTimeEquals("abc", "abd"));
    QVERIFY(!PasswordHash::constantTimeEquals("abc", "ab"));
}

void TestStorage::newHashesTakeTheProgramsCount() {
    // The test programs lower the count for speed; the program's own count is what a stored file gets.
    const int lowered = PasswordHash::iterationsForNewHashes();
    PasswordHash::setIterationsForNewHashes(PasswordHash::kDefaultIterations);
    const QString stored = PasswordHash::hash(QStringLiteral("secret"));
    PasswordHash::setIterationsForNewHashes(lowered);
    // The default is at least 600,000, and the stored string starts with the prefix followed by
    // that count.
    QVERIFY(PasswordHash::iterationsOf(stored) >= 600'000);
    QVERIFY(stored.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(PasswordHash::kDefaultIterations)));
    // One derivation per verification.
    const quint64 before = PasswordHash::derivationCount();
    QVERIFY(PasswordHash::verify(QStringLiteral("secret"), stored));
    QCOMPARE(PasswordHash::derivationCount(), before + 1);
}

void TestStorage::transactionScopeRollsBackAndNests() {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("scope"));
    db.setDatabaseName(homeFile(QStringLiteral("scope.db")));
    QVERIFY(db.open());
    QSqlQuery q(db);
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE t (v INTEGER)")));
    // count() reads the table's row count through its own query on the same connection.
    auto count = [&] {
        QSqlQuery c(db);
        c.exec(QStringLiteral("SELECT count(*) FROM t"));
        c.next();
        return c.value(0).toInt();
    };
    {
        // Leaving this scope without commit() rolls back, so the insert disappears.
        TransactionScope scope(db);
        QVERIFY(scope.started());
        QVERIFY(q.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
    } // not committed
    QCOMPARE(count(), 0);
    {
        TransactionScope outer(db);
        QVERIFY(q.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        {
            // Opened inside an active scope, this one is nested: dropping it undoes only the row
            // with 2, and the outer transaction goes on.
            TransactionScope inner(db);
            QVERIFY(q.exec(QStringLiteral("INSERT INTO t VALUES (2)")));
        } // the inner part is undone alone
        {
            TransactionScope inner(db);
            QVERIFY(q.exec(QStringLiteral("INSERT INTO t VALUES (3)")));
            // A committed inner scope keeps row 3, but only as part of the outer one, which must
            // still commit.
            QVERIFY(inner.commit().ok());
        }
        QVERIFY(outer.commit().ok());
    }
    // Rows 1 and 3 remain, and row 2 was rolled back on its own, giving a count of 2.
    QCOMPARE(count(), 2);
    db.close();
    // On a closed connection the scope never starts, and commit() reports failure.
    TransactionScope closed(db);
    QVERIFY(!closed.started());
    QVERIFY(!closed.commit().ok());
}

BRAIDMERE_TEST(TestStorage)
#include "TestStorage.moc"
