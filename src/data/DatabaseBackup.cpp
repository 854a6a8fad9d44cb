#include "data/DatabaseBackup.h"

#include "core/AppContext.h"
#include "core/DatabaseError.h"
#include "core/Dates.h"
#include "core/FileText.h"
#include "core/SettingKeys.h"
#include "data/DataAccess.h"
#include "data/DatabaseMaintenance.h"
#include "data/FileConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>

#include <filesystem>
#include <memory>
#include <system_error>

namespace braidmere {

namespace {

const QString kUserFileName = QStringLiteral("data.ini");

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Removes the journal files SQLite may keep beside a database file: a journal or log left beside a
// file name would be applied to whatever file is put under that name next.
void removeJournals(const QString& path) {
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

void removeWithJournals(const QString& path) {
    QFile::remove(path);
    removeJournals(path);
}

// Puts a finished file in place of the target, replacing any earlier one in one step.
Result<void> replaceFile(const QString& from, const QString& to) {
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    if (error)
        return Failure{QString::fromLocal8Bit(error.message())};
    return success();
}

// Writes a consistent snapshot of the source into the target, which must not exist, and makes it a
// file that stands alone (no write-ahead log beside it), read back and checked.
Result<void> writeSnapshot(const QString& source, const QString& target) {
    {
        FileConnection live(source);
        if (Result<void> opened = live.open(); !opened)
            return opened;
        // VACUUM INTO reads one transaction's view of the database: the rows still in the log too.
        if (const Result<Written> copied =
                Write(live.database(), {QStringLiteral("VACUUM INTO ?"), {target}});
            !copied)
            return Failure{QStringLiteral("The copy of the database cannot be written to %1: %2.")
                               .arg(native(target), copied.error())};
    }
    MakeOwnerOnly(target);
    FileConnection copy(target);
    Result<void> opened = copy.open();
    if (opened) {
        QSqlQuery query(copy.database());
        if (!query.exec(QStringLiteral("PRAGMA journal_mode=DELETE")))
            opened = Failure{DatabaseErrorText(query.lastError())};
    }
    if (opened) {
        Result<QStringList> problems = DatabaseMaintenance::integrityProblems(copy.database());
        if (!problems)
            opened = Failure{problems.error()};
        else if (!problems.value().isEmpty())
            opened = Failure{problems.value().first()};
    }
    if (!opened)
        return Failure{QStringLiteral("The copy of the database in %1 does not read back correctly: %2.")
                           .arg(native(target), opened.error())};
    return success();
}

// Held while a partial copy is written, so that the start of another copy of the program leaves it
// alone; a lock whose process has gone is taken over.
std::unique_ptr<QLockFile> lockPartial(const QString& partial) {
    auto lock = std::make_unique<QLockFile>(partial + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

// Copies the user file beside the backup through a temporary name, so that a failed copy leaves the
// earlier one whole.
Result<void> copyUserFile(const QString& from, const QString& to) {
    const QString partial = QFileInfo(to).dir().filePath(u'~' + QFileInfo(to).fileName());
    QFile::remove(partial);
    QFile file(from);
    if (!file.copy(partial)) {
        QFile::remove(partial);
        return Failure{QStringLiteral("The user file %1 cannot be copied to %2: %3.")
                           .arg(native(from), native(to), file.errorString())};
    }
    MakeOwnerOnly(partial);
    if (Result<void> placed = replaceFile(partial, to); !placed) {
        QFile::remove(partial);
        return Failure{QStringLiteral("The user file %1 cannot be copied to %2: %3.")
                           .arg(native(from), native(to), placed.error())};
    }
    return success();
}

} // namespace

QString BackupFolderName(QDate day) {
    return QStringLiteral("Backup - ") + dates::toDotted(day);
}

Result<BackupOutcome> BackupDatabase(const QString& source, const QString& destination,
                                     const BackupProgress& progress) {
    auto step = [&progress](int percent) {
        if (progress)
            progress(percent);
    };
    step(0);
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile())
        return Failure{QStringLiteral("The database file %1 cannot be found.").arg(native(source))};
    if (destination.trimmed().isEmpty())
        return Failure{QStringLiteral("No backup folder has been chosen.")};

    BackupOutcome outcome;
    outcome.folder = QDir(destination).filePath(BackupFolderName(app().clock().today()));
    if (!QDir().mkpath(outcome.folder) || !QFileInfo(outcome.folder).isDir())
        return Failure{QStringLiteral("The folder %1 cannot be created.").arg(native(outcome.folder))};
    MakeOwnerOnly(outcome.folder);
    step(10);

    const QDir folder(outcome.folder);
    outcome.databaseFile = folder.filePath(sourceInfo.fileName());
    const QString partial = folder.filePath(u'~' + sourceInfo.fileName());
    const std::unique_ptr<QLockFile> lock = lockPartial(partial);
    if (!lock)
        return Failure{QStringLiteral("Another backup is being written to %1.").arg(native(outcome.folder))};
    app().settings().setValue(keys::BackupInProgress, partial);
    const auto finished = qScopeGuard([] { app().settings().setValue(keys::BackupInProgress, QString()); });
    removeWithJournals(partial);
    if (Result<void> written = writeSnapshot(source, partial); !written) {
        removeWithJournals(partial);
        return Failure{written.error()};
    }
    step(70);

    removeJournals(outcome.databaseFile);
    if (Result<void> placed = replaceFile(partial, outcome.databaseFile); !placed) {
        removeWithJournals(partial);
        return Failure{QStringLiteral("The copy of the database cannot be put in place as %1: %2.")
                           .arg(native(outcome.databaseFile), placed.error())};
    }
    step(85);

    const QString userFile = sourceInfo.dir().filePath(kUserFileName);
    if (QFileInfo(userFile).isFile()) {
        const QString copied = folder.filePath(kUserFileName);
        if (Result<void> done = copyUserFile(userFile, copied); !done)
            return Failure{done.error()};
        outcome.userFile = copied;
    }
    step(100);
    return outcome;
}

void RemoveStaleBackup() {
    const QString partial = app().settings().value(keys::BackupInProgress);
    if (partial.isEmpty())
        return;
    // A backup of another copy of the program that is still writing keeps its file.
    const std::unique_ptr<QLockFile> lock = lockPartial(partial);
    if (!lock)
        return;
    removeWithJournals(partial);
    app().settings().setValue(keys::BackupInProgress, QString());
}

QString DatabaseSizeText(qint64 bytes) {
    const double megabytes = double(bytes) / 1024.0 / 1024.0;
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(megabytes, 'f', 2) +
           QStringLiteral("MB.");
}

} // namespace braidmere
