#pragma once

class QWidget;

namespace braidmere {

// Fits a window in its normal state into the screen's available area: top-left corner and whole size.
// A child window of the main window's work area fills that area instead. A minimised, maximised or
// full-screen window is left alone. Fonts are not scaled; the window's layouts spread its controls.
void ResizeForm(QWidget& window);

} // namespace braidmere
