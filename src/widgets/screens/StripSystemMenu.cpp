/*
 * Replaces the window's flags with those of a fixed-size titled window with only a close button.
 */
#include "widgets/screens/StripSystemMenu.h"

#include <QWidget>

namespace braidmere {

void StripSystemMenu(QWidget& window) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

} // namespace braidmere
