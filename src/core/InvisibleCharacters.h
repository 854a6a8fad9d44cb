#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace braidmere {

// Characters a one-line box holds without showing them: format characters (left-to-right and
// right-to-left marks, embeddings, overrides and isolates, zero-width joiners and spaces, the soft
// hyphen, the byte-order mark, tags), control characters and the line and paragraph separators. Text
// holding one reads otherwise than it looks: "1", a left-to-right mark, "25" shows as 125.
bool IsInvisibleCharacter(char32_t c);

// Whether the text holds an invisible character.
bool HoldsInvisibleCharacter(QStringView text);

// Whether the text holds a format character: what a key may bring that a box would take without showing
// it (a key's control character is a key of its own: Backspace, Enter, Tab, Esc).
bool HoldsFormatCharacter(QStringView text);

// Calls `each` with every character of the text, as a code point and as the text it takes (a pair of
// surrogates is one character); stops at the first for which it returns true, and says whether one did.
template <class Each>
bool AnyCharacter(QStringView text, Each each) {
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        qsizetype length = 1;
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[i + 1]);
            length = 2;
        }
        if (each(code, text.mid(i, length)))
            return true;
        i += length;
    }
    return false;
}

} // namespace braidmere
