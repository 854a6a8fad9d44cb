#pragma once

class QWidget;

namespace braidmere {

// Esc closes the window, as it cancels a dialog: a key press of Esc that no control of the window took
// (an open list, an edit in a grid) closes it through its own close handler, which may refuse.
void CloseOnEscape(QWidget& window);

} // namespace braidmere
