/*
 * Copies each file under the :/texts resource folder into the program folder, unless a file of
 * that name is already there.
 */
#include "shell/ProgramTexts.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFile>

static void initShellResources() {
    Q_INIT_RESOURCE(shell);
}

namespace braidmere {

QStringList ProgramTexts::install() {
    initShellResources(); // resources in a static library register only when asked
    QStringList installed;
    const QDir texts(QStringLiteral(":/texts"));
    for (const QString& name : texts.entryList(QDir::Files)) {
        const QString target = ProgramFolder::file(name);
        if (QFile::exists(target))
            continue;
        if (QFile::copy(texts.filePath(name), target)) {
            // Files copied out of Qt resources come out read-only, so the owner is given write
            // access to edit them.
            QFile::setPermissions(target,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            // A failed copy is not listed and is tried again on the next call.
            installed << name;
        }
    }
    return installed;
}

} // namespace braidmere
