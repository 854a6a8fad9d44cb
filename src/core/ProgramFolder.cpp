#include "core/ProgramFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace braidmere {

QString ProgramFolder::path() {
    QString folder = qEnvironmentVariable("BRAIDMERE_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

QString ProgramFolder::file(const QString& name) {
    return QDir(path()).filePath(name);
}

} // namespace braidmere
