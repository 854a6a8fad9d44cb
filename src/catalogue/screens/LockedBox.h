#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPalette>

namespace braidmere {

// A box the program fills and the user only reads: read-only, on the catalogue screens' grey.
inline void showLocked(QLineEdit& box) {
    box.setReadOnly(true);
    QPalette grey = box.palette();
    grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    box.setPalette(grey);
}

} // namespace braidmere
