#pragma once

class QWidget;

namespace braidmere {

// Keeps a window above the program's other windows (not above other programs), as tips, help, the
// calculator and look-ups want. A window of its own becomes a tool window owned by the main window (its
// own parent window when it has one); a child window of the main window's work area stays above its
// sibling child windows. Position, size and visibility stay. Call it from the window's load.
void MakeTopmost(QWidget& window);

} // namespace braidmere
