// The files that hold passwords and business data are their owner's alone, backups too.
#include "core/AppContext.h"
#include "core/ProgramFolder.h"
#include "data/Connections.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseStartup.h"
#include "support/TestCase.h"
#include "users/Auth.h"
#include "users/SessionFiles.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

using namespace braidmere;

namespace {

// The permission bits as the octal text ls shows ("600", "700").
QString modeOf(const QString& path) {
    // Each digit adds 4, 2 and 1 for read, write and execute; owner read and write with nothing
    // else gives "6", "0", "0", so "600".
    const QFileDevice::Permissions p = QFileInfo(path).permissions();
    const auto digit = [&](QFileDevice::Permission r, QFileDevice::Permission w, QFileDevice::Permission x) {
        return QString::number((p & r ? 4 : 0) + (p & w ? 2 : 0) + (p & x ? 1 : 0));
    };
    return digit(QFileDevice::ReadOwner, QFileDevice::WriteOwner, QFileDevice::ExeOwner) +
           digit(QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup) +
           digit(QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther);
}

} // namespace

class TestPrivateFiles : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyStoredFileIsTheOwnersAlone();
};

// The folder does not exist yet, so ProgramFolder::path must create it; under umask 022 new files
// would be 644 and folders 755 unless the code narrows them itself.
void TestPrivateFiles::everyStoredFileIsTheOwnersAlone() {
    // A program folder the program makes itself, under the usual permissive mask.
    const QString folder = homeFile(QStringLiteral("new/Braidmere"));
    qputenv("BRAIDMERE_HOME", folder.toUtf8());
    const mode_t mask = umask(022);
    QCOMPARE(ProgramFolder::path(), folder);
    QCOMPARE(modeOf(folder), QStringLiteral("700"));

    const Result<void> started = StartDatabase();
    QVERIFY2(started, qPrintable(started.error()));
    QCOMPARE(modeOf(DatabasePath()), QStringLiteral("600"));
    // The existence check makes a missing write-ahead log fail on its own line rather than as a
    // wrong mode.
    QVERIFY(QFileInfo::exists(DatabasePath() + QStringLiteral("-wal")));
    QCOMPARE(modeOf(DatabasePath() + QStringLiteral("-wal")), QStringLiteral("600"));

    // Starting on an empty folder creates one account and reports it; takeMessages also clears the
    // message.
    QCOMPARE(Auth::CountUsers(), 1);
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("User Access Database Created")});
    QCOMPARE(modeOf(ProgramFolder::file(QStringLiteral("data.ini"))), QStringLiteral("600"));
    QVERIFY(SessionFiles::writeSession(QStringLiteral("vexil")));
    QCOMPARE(modeOf(SessionFiles::sessionPath()), QStringLiteral("600"));
    QVERIFY(Auth::WriteIniString(QStringLiteral("Program Settings"), QStringLiteral("TheData"),
                                 QStringLiteral("vexil"), SessionFiles::loginSessionPath()));
    QCOMPARE(modeOf(SessionFiles::loginSessionPath()), QStringLiteral("600"));

    const Result<BackupOutcome> backup = BackupDatabase(DatabasePath(), homeFile(QStringLiteral("backups")));
    QVERIFY2(backup, qPrintable(backup.error()));
    // The backup folder and both copied files must be private, just like the originals.
    QCOMPARE(modeOf(backup.value().folder), QStringLiteral("700"));
    QCOMPARE(modeOf(backup.value().databaseFile), QStringLiteral("600"));
    QCOMPARE(modeOf(backup.value().userFile), QStringLiteral("600"));
    // Puts back the mask that was in force before the test.
    umask(mask);
}

BRAIDMERE_TEST(TestPrivateFiles)
#include "TestPrivateFiles.moc"
