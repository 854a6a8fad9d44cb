#pragma once

class QWidget;

namespace braidmere {

// A small fixed window of its own: a title and a close box, no minimise or maximise box. Call it before
// the window is shown; it stays closable through its close box and its own buttons.
void StripSystemMenu(QWidget& window);

} // namespace braidmere
