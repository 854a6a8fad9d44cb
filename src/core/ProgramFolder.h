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
    // Removes what a save cut short (the program killed as it wrote) leaves beside the files the
    // program replaces whole: "data.ini.XXXXXX" and the like. Run at start-up.
    static void removeStaleSaves();
};

} // namespace braidmere
