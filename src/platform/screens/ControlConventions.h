#pragma once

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
// Installed once on the application, before the first window is made.
void FollowControlConventions(QCoreApplication& application);

// A multi-line box that is a document a person writes in with tabs keeps Tab as a character.
void KeepTabsInText(QWidget& box);
// Whether the box was made one that keeps Tab.
bool KeepsTabsInText(const QWidget& box);

// Widens each column of the header that is narrower than its caption (the user may narrow it again).
void KeepCaptionsWhole(QHeaderView& header);

} // namespace braidmere
