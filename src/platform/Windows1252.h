#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace braidmere {

// The Windows Latin-1 code page that rich text and old text files use for their 8-bit characters.
class Windows1252 {
public:
    static QChar toUnicode(unsigned char byte);
    static QString decode(const QByteArray& bytes);
    // The byte for a character, when the code page has one.
    static std::optional<unsigned char> fromUnicode(QChar character);
};

} // namespace braidmere
