#pragma once

class QAbstractButton;
class QCoreApplication;
class QHeaderView;
class QWidget;

namespace braidmere {

// What every control of the program does, whichever screen made it:
// - a read-only box is no Tab stop (a click still puts the caret in it to select and copy), and is one
//   again once it takes typing, so Tab visits only the boxes a person types in;
// - Tab leaves a multi-line box (a note, a memo, a message body) for the next box, as it leaves a line,
//   so what is typed after it lands in that box;
// - a grid's column is never narrower than its caption;
// - Alt and a key that no shortcut of the window takes (no button, label or menu has the letter) types
//   nothing, in every window and dialog; AltGr characters still type, and keys that are no characters
//   (Alt+Down, Alt+F4) still work. Installed before the main window, whose screens' letters come first.
// - Tab goes from box to box: a helper button beside a box comes after the window's boxes (as each
//   window or child window of the work area is shown), where a space typed into the box before would
//   not press it. The mouse and its letter still reach it.
// Installed once on the application, before the first window is made.
void FollowControlConventions(QCoreApplication& application);

// A multi-line box that is a document a person writes in with tabs keeps Tab as a character.
void KeepTabsInText(QWidget& box);
// Whether the box was made one that keeps Tab.
bool KeepsTabsInText(const QWidget& box);

// A button that helps fill the box beside it, not one that does the form's work: a push or tool button
// whose caption, as drawn, is a mark of one to three characters with no digit and no two letters together
// ("...", "?", "\u00D7", "R" for a random ID, "C" to clear a box).
bool IsHelperButton(const QAbstractButton& button);

// Moves every helper button of the window (a window of its own, or a child window of the work area,
// without the child windows it holds) that Tab reaches before the window's last box to just after that
// box, keeping their order among themselves.
void PutHelperButtonsLast(QWidget& window);

// Widens each column of the header that is narrower than its caption (the user may narrow it again).
void KeepCaptionsWhole(QHeaderView& header);

} // namespace braidmere
