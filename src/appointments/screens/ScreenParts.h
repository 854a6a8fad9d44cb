#pragma once

#include <QString>
#include <QToolButton>

// Small makers the appointment screens share.
namespace braidmere::screenparts {

// The widget with its given name as objectName.
template <class W>
W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// A small "?" button that shows a help text.
inline QToolButton* helpButton(const QString& name, const QString& tip = {}) {
    auto* b = named(new QToolButton, name);
    b->setText(QStringLiteral("?"));
    b->setToolTip(tip);
    return b;
}

} // namespace braidmere::screenparts
