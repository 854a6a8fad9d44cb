#pragma once

#include <functional>

class QWidget;

namespace braidmere {

// Runs `activated` each time a person comes back to the screen, so it can read again what other windows
// changed meanwhile:
// - a screen of the main window's work area: when its child window becomes the active one after another
//   screen of the work area was, and when the main window has the focus again from a window of the
//   program (a picker, a report, a window of its own) with this screen the one in front of its work area;
// - a screen that is a window of its own: when it has the focus again from another window of the program.
// Neither the opening itself (its load has just read) nor a message, input, file or print box closing
// (the prompt hands the keyboard back to the window it opened over) counts, nor a drop-down list, a date
// pop-up, a menu or a tool tip closing (part of the window it opened from), and nor does coming back
// from another program.
//
// A screen that keeps what a window of the program left it (the customer screen's delete buttons, which the
// manager's lock window unlocks) watches only its switches within the work area.
enum class ComingBack { FromAnyWindow, WithinWorkArea };
void WatchActivation(QWidget& screen, std::function<void()> activated,
                     ComingBack from = ComingBack::FromAnyWindow);

} // namespace braidmere
