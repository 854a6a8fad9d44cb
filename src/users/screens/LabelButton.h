#pragma once

#include "platform/screens/NamedControls.h"

#include <QPushButton>
#include <QString>

namespace braidmere {

// The users' windows act on clicks of captioned labels; a flat button keeps the look and gives them
// keyboard focus.
inline QPushButton* labelButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = named<QPushButton>(parent, QString::fromLatin1(name), caption);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace braidmere
