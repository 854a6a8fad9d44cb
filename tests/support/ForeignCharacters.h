#pragma once

#include <QList>
#include <QString>

namespace braidmere::test {

// Characters a box for digits must refuse, typed or pasted, however a keyboard or another program may
// give them: private use, beyond the basic plane (a surrogate pair, one character), a line break of
// another kind, and digits of other scripts. Each once went into a number box without the sign, or was
// dropped without it.
struct ForeignCharacter {
    const char* name;
    QString character;
    bool shows; // a digit of another script: kept by a box that keeps pasted text as it stands
};

inline QList<ForeignCharacter> charactersNoNumberBoxTakes() {
    return {
        {"private-use U+E000", QStringLiteral("\uE000"), false},
        {"private-use U+F8FF", QStringLiteral("\uF8FF"), false},
        {"mathematical bold 2", QStringLiteral("\U0001D7D0"), false},
        {"emoji", QStringLiteral("\U0001F600"), false},
        {"private-use U+F0000", QStringLiteral("\U000F0000"), false},
        {"next line U+0085", QStringLiteral("\u0085"), false},
        {"fullwidth 2", QStringLiteral("\uFF12"), true},
        {"Arabic-Indic 2", QStringLiteral("\u0662"), true},
    };
}

} // namespace braidmere::test
