#pragma once

#include <QMargins>

class QWidget;

namespace braidmere {

// The frame a window manager draws around a window of its own (title bar and borders): its own once the
// window is shown, else a title bar and borders as the style draws them.
QMargins WindowFrame(const QWidget& window);

// Places a window that is about to be shown so that it opens whole: a window whose screen gave it a
// place keeps that place, any other opens centred on its owner (or on the screen) and sized to its
// contents; either way the whole frame, title bar included, is then clamped into the area it belongs to,
// shrinking the window where it is larger: a window of the shown main window into the main window's
// client area (below its menus and toolbars) when it fits there, any other into the available area of
// the screen it opens on. Maximised and full-screen windows and child widgets are left alone.
void FitOnScreen(QWidget& window);

} // namespace braidmere
