#pragma once

#include "core/Result.h"

#include <QString>

namespace braidmere {

// The maker's updater program, kept in the program folder under the configured name. It is started
// with no arguments in the program folder and not waited for; the program then closes so that the
// updater can replace it.
class UpdateLauncher {
public:
    static QString programPath();
    static bool isPresent();
    // Starts the updater; fails when it is missing or cannot be started.
    static Result<void> start();

    static QString questionTitle() { return QStringLiteral("Update Braidmere"); }
    static QString questionText();
    static QString missingTitle() { return QStringLiteral("Cannot Perform Program Update"); }
    // "Please find the "<name>" program and place it in the application folder", then the folder.
    static QString missingText();
};

} // namespace braidmere
