/*
 * Writes a file's bytes through QSaveFile, so the old contents stay until the new bytes are
 * committed in one step. It also narrows an existing path's permissions to its owner.
 */
#include "core/FileText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace braidmere {

Result<void> WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    const auto failed = [&] {
        return Failure{QStringLiteral("The file could not be written: %1").arg(path)};
    };
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return failed();
    // QSaveFile would commit whatever part of the bytes it got.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // After cancelWriting, commit discards the temporary file and leaves the target as it was;
        // its false result is expected here.
        file.cancelWriting();
        file.commit();
        return failed();
    }
    if (!file.commit())
        return failed();
    return success();
}

bool MakeOwnerOnly(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // A folder also needs the owner's execute bit, or its owner could not enter it or list it.
    if (info.isDir())
        owner |= QFileDevice::ExeOwner;
    return QFile::setPermissions(path, owner);
}

} // namespace braidmere
