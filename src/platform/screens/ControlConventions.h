#pragma once

class QCoreApplication;
class QHeaderView;

namespace braidmere {

// What every control of the program does, whichever screen made it:
// - a read-only box is no Tab stop (a click still puts the caret in it to select and copy), and is one
//   again once it takes typing, so Tab visits only the boxes a person types in;
// - a grid's column is never narrower than its caption.
// Installed once on the application, before the first window is made.
void FollowControlConventions(QCoreApplication& application);

// Widens each column of the header that is narrower than its caption (the user may narrow it again).
void KeepCaptionsWhole(QHeaderView& header);

} // namespace braidmere
