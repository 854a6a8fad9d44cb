#pragma once

#include <QString>

namespace braidmere {

// Small "[section]" / "key = value" profile files such as loginsession.ini. Section and key names match
// without regard to case; blanks around "=" and around the value are trimmed.
class ProfileFile {
public:
    // The value, or an empty text when the file, the section or the key is missing.
    static QString read(const QString& section, const QString& key, const QString& filePath);
    // Replaces the key's value, adding the key, the section or the file as needed. Lines end in CR LF.
    static bool write(const QString& section, const QString& key, const QString& value,
                      const QString& filePath);
};

} // namespace braidmere
