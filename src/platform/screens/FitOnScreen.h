#pragma once

class QWidget;

namespace braidmere {

// Places a window that is about to be shown so that it opens whole: a window whose screen gave it a
// place keeps that place, any other opens centred on its owner (or on the screen) and sized to its
// contents; either way the whole frame, title bar included, is then clamped into the area it belongs to,
// shrinking the window where it is larger: a window of the shown main window into the main window's
// client area (below its menus and toolbars) when it fits there, any other into the available area of
// the screen it opens on. Maximised and full-screen windows and child widgets are left alone.
void FitOnScreen(QWidget& window);

} // namespace braidmere
