/*
 * Finds, checks and starts the configured updater program, and supplies the texts shown around
 * that step. programPath resolves the configured name against the program folder. isPresent needs
 * a non-blank setting that names an existing file. start checks isPresent before launching, so a
 * missing updater fails with missingText rather than with a launch error. The launch is detached,
 * runs in the program folder, and is not waited for.
 */
#include "shell/UpdateLauncher.h"

#include "core/AppContext.h"
#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace braidmere {

// QDir::filePath returns an absolute argument unchanged, so only a relative name is joined to the
// program folder.
QString UpdateLauncher::programPath() {
    // A bare name lives in the program folder; a full path is taken as it is.
    return QDir(ProgramFolder::path()).filePath(app().settings().value(keys::UpdaterProgram).trimmed());
}

// A blank or whitespace-only setting counts as absent whatever the folder holds.
bool UpdateLauncher::isPresent() {
    return !app().settings().value(keys::UpdaterProgram).trimmed().isEmpty() &&
           QFileInfo(programPath()).isFile();
}

Result<void> UpdateLauncher::start() {
    if (!isPresent())
        return Failure{missingText()};
    const QString program = programPath();
    // startDetached returns false only when the process could not be started at all.
    if (!QProcess::startDetached(program, {}, ProgramFolder::path()))
        return Failure{QStringLiteral("The update program \"%1\" could not be started.")
                           .arg(QDir::toNativeSeparators(program))};
    return success();
}

QString UpdateLauncher::questionText() {
    return QStringLiteral("The program will now close and the update will begin. You will have to restart "
                          "the program again after the update is complete. DO NOT INTERRUPT THE UPDATE "
                          "PROCESS... Continue?");
}

QString UpdateLauncher::missingText() {
    // Only the file-name part of the setting is shown, so a configured full path still names just
    // the program.
    const QString name = QFileInfo(app().settings().value(keys::UpdaterProgram).trimmed()).fileName();
    return QStringLiteral("Please find the \"%1\" program and place it in the application folder\r\n\r\n  %2")
        .arg(name, QDir::toNativeSeparators(ProgramFolder::path()));
}

} // namespace braidmere
