#pragma once

#include "core/AppContext.h"
#include "core/Result.h"
#include "core/SettingKeys.h"
#include "data/Connections.h"
#include "data/DatabaseStartup.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace braidmere::test {

// What StartDatabase does in an empty program folder, for a case that needs no more than a new salon's
// database: the file it makes (base tables, every upgrade step, the saved queries, the first manager) is
// made once per test program, by StartDatabase itself in a folder of its own, and each case is given a
// copy of it and opens the two connections on the copy. Making the file cost more than most cases do.
// Each case still starts from the same new file, and what it writes stays in its own copy.
//
// The real start runs instead where the file would come out otherwise: a database is already in the
// case's folder, or the first manager's default password is set to another.
inline Result<void> startFreshDatabase() {
    struct Prepared {
        QByteArray file;
        QString password;
    };
    static Prepared prepared;
    const QString password = app().settings().value(keys::DefaultPassword);
    if (QFileInfo::exists(DatabasePath()) || (!prepared.file.isEmpty() && password != prepared.password))
        return StartDatabase();

    if (prepared.file.isEmpty()) {
        QTemporaryDir folder;
        if (!folder.isValid())
            return Failure{folder.errorString()};
        const QByteArray home = qgetenv("BRAIDMERE_HOME");
        qputenv("BRAIDMERE_HOME", folder.path().toUtf8());
        const Result<void> started = StartDatabase();
        // Closing the last connection writes the log back into the file and removes it: the file alone
        // is the database.
        CloseConnections();
        qputenv("BRAIDMERE_HOME", home);
        if (!started)
            return started;
        const QString path = QDir(folder.path()).filePath(QFileInfo(DatabasePath()).fileName());
        if (QFileInfo::exists(path + QStringLiteral("-wal")))
            return Failure{QStringLiteral("the new database's log stayed beside it after closing")};
        QFile made(path);
        if (!made.open(QIODevice::ReadOnly))
            return Failure{made.errorString()};
        prepared = {made.readAll(), password};
    }

    QFile copy(DatabasePath());
    if (!copy.open(QIODevice::WriteOnly) || copy.write(prepared.file) != prepared.file.size())
        return Failure{copy.errorString()};
    copy.close();
    return OpenConnections();
}

} // namespace braidmere::test
