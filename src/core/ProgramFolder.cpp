#include "core/ProgramFolder.h"

#include "core/FileText.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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

void ProgramFolder::removeStaleSaves() {
    // A whole-file save writes "<name>.XXXXXX" first and renames it over the file; only these files of
    // the program's own are saved so.
    static const QRegularExpression leftover(
        QStringLiteral("^(data\\.ini|session\\.ini|loginsession\\.ini)\\.[A-Za-z0-9]{6}$"),
        QRegularExpression::CaseInsensitiveOption);
    QDir folder(path());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (leftover.match(name).hasMatch())
            folder.remove(name);
    }
}

} // namespace braidmere
