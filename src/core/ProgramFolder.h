#pragma once

#include <QString>

namespace braidmere {

// The folder that holds the database, the user file, the session files, the tips and the help page:
// $BRAIDMERE_HOME when set (read at every call), else the per-user data folder. Created when missing.
class ProgramFolder {
public:
    static QString path();
    // The full path of a file in the program folder.
    static QString file(const QString& name);
};

} // namespace braidmere
