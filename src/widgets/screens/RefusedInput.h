#pragma once

#include <QString>

class QCoreApplication;
class QLineEdit;
class QWidget;

namespace braidmere {

// The sign a box gives when it refuses what is typed, pasted or dropped into it: the system's beep and,
// just under the box, a short note of what it takes ("Digits only."), the box's child `refusedNote`,
// shown for a few seconds or until the focus leaves the box. Every key filter calls it, so a refused
// key is never lost without a word.
void SignRefused(QWidget& box, const QString& takes);

// The same sign for a box whose validator judges what is typed or pasted (a grid cell's editor, a box
// of digits and "/"): a key or a paste the validator refuses, or of which it drops characters, is
// signed with the note. Whatever the validator allows, the box never takes a character it does not show
// (InvisibleCharacters.h): such a key is refused and a paste goes in without them, with the sign. Text
// set from code is the box's own and gives no sign.
void SignRefusedByValidator(QLineEdit& box, const QString& takes);

// The same sign for every date and number spin box of the program: a character typed that such a box
// never holds (a letter in a date) is signed with the note of what it takes ("A date only, as
// M/d/yyyy."); the box goes on to ignore it as before, and a typed mark or joiner is refused with the
// sign. Installed once on the application.
void SignRefusedInSpinBoxes(QCoreApplication& application);

// The text the box would hold with the insertion at its caret, or over its selection, and where the
// caret would then stand: what a key filter judges before it lets a key or a paste through.
QString TextWithInsertion(const QLineEdit& box, const QString& inserted, int* caret = nullptr);

} // namespace braidmere
