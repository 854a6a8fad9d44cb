#pragma once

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

// The text without its invisible characters.
QString WithoutInvisibleCharacters(QStringView text);

} // namespace braidmere
