#pragma once

#include <QString>

#include <functional>

class QCoreApplication;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QWidget;

namespace braidmere {

// The sign a box gives when it refuses what is typed, pasted or dropped into it: the system's beep and,
// just under the box, a short note of what it takes ("Digits only."), the box's child `refusedNote`,
// shown for a few seconds or until the focus leaves the box. Every key filter calls it, so a refused
// key is never lost without a word.
void SignRefused(QWidget& box, const QString& takes);

// The same sign for a box whose validator judges what is typed or pasted (a box of digits and "/"): a
// key or a paste the validator refuses, or of which it would drop characters, is signed with the note.
// The box takes only the characters its validator allows one by one (for a "[0-9./]*" box: digits, "."
// and "/"), and never one it does not show (InvisibleCharacters.h): any other typed character, a pair of
// surrogates as one, is refused with the sign, and so is a paste holding one, whole (never the
// characters left after it). Text set from code is the box's own and gives no sign.
void SignRefusedByValidator(QLineEdit& box, const QString& takes);

// The same sign for every date and number spin box of the program: a character typed that such a box
// never holds (a letter in a date) is signed with the note of what it takes ("A date only, as
// M/d/yyyy.") and refused. What such a box may hold is ASCII alone: the digits 0 to 9, its sign, point,
// separators, prefix and suffix, and for a date the letters of a month, a day or AM/PM; a fullwidth digit,
// a private-use character, one beyond the basic plane or a mark is refused with the sign. A paste (Ctrl+V,
// Shift+Insert, the context menu's Paste, the middle button's selection; a spin box takes no drop) goes
// in only as what it reads within the box's range: a date box takes a date as the program reads one
// (dates::parse: "3/14/2026", "3/14/26") and shows it, a number box the number; anything else is refused
// with the sign and the box keeps its value. Installed once on the application.
void SignRefusedInSpinBoxes(QCoreApplication& application);

// Has the Paste entry of a line edit's standard context menu call `paste` in place of the box's own
// paste, so that a box's key filter judges what the menu pastes too.
void RedirectMenuPaste(QMenu& menu, QLineEdit& box, const std::function<void()>& paste);

// The text a key press brings into a box, for a key filter to judge: the key's whole text, a pair of
// surrogates being one character. Empty for a key of its own (Backspace, Enter, Tab, Esc, arrows: their
// text is an ASCII control character) and for a shortcut (Ctrl or Meta held without Alt), except that a
// mark or a joiner is text however it is typed.
QString TypedText(const QKeyEvent& key);

// The text the box would hold with the insertion at its caret, or over its selection, and where the
// caret would then stand: what a key filter judges before it lets a key or a paste through.
QString TextWithInsertion(const QLineEdit& box, const QString& inserted, int* caret = nullptr);

} // namespace braidmere
