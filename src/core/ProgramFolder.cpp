#include "core/ProgramFolder.h"

#include "core/FileText.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace braidmere {

QString ProgramFolder::path() {
    QString folder = qEnvironmentVariable("BRAIDMERE_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder holds the database, the user file and the session files: its owner's alone.
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        MakeOwnerOnly(folder);
    return QDir::cleanPath(folder);
}

QString ProgramFolder::file(const QString& name) {
    return QDir(path()).filePath(name);
}

} // namespace braidmere
