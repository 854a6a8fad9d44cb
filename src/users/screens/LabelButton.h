#pragma once

#include <QPushButton>
#include <QString>

namespace braidmere {

// The users' windows act on clicks of captioned labels; a flat button keeps the look and gives them
// keyboard focus.
inline QPushButton* labelButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace braidmere
