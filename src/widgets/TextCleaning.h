#pragma once

#include <QString>
#include <QStringView>

namespace braidmere {

// The visible cleaning the edit screens apply to typed text before they store it; the caller writes the
// result back into the box or cell so the user sees it. SQL safety never rests on it: every value goes
// into SQL as a bound parameter.

// True when the text is exactly one character of the 22 the screens strip:  " % ' & * , ! # ( ) { | } : ; < =
// > ? \ ^ ]  (not "[", "$", "+", "-", ".", "/", "@", "_", "`", "~" or blanks).
bool IsIllegalCharacter(QStringView character);
// The text without those characters; the rest keeps its order, nothing is trimmed or replaced.
QString StripIllegalCharacters(QStringView text);

// True when the text is exactly one of the ASCII letters A-Z, a-z.
bool IsLetter(QStringView character);
// The text without the ASCII letters A-Z and a-z; accented letters, digits and blanks stay.
QString StripLetters(QStringView text);

} // namespace braidmere
