#pragma once

#include <QStringList>

namespace braidmere {

// The text files the program folder holds beside the database (the tips, the help page): installed
// from the program's resources when missing, never overwritten, so a salon's own edits stay.
class ProgramTexts {
public:
    // Installs every missing file; returns the names installed.
    static QStringList install();
};

} // namespace braidmere
