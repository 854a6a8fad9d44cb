#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

namespace braidmere {

// Every control carries its given name as its object name ("cmdSave", "txtFields(3)"), so tests and the
// program find it by that name. One maker for all screens, in place of a helper per screen.
//   auto* box = named<QLineEdit>(this, "txtFields", 2);            // "txtFields(2)"
//   auto* caption = namedLabel(this, "lblLabels", 2, "Name:", box); // the box is its buddy
template <class T, class... Args>
T* named(QWidget* parent, const QString& name, Args&&... args) {
    T* control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(name);
    return control;
}

// The name of an element of a control array: "txtFields(3)".
QString arrayName(const char* array, int index);
// A screen made as a Designer form names its array elements as given ("txtFields(3)"); uic makes a C++
// name of each, txtFields_3_, for its member and its object. This gives every such control of the form
// its given name again, so the program and its tests find it as they find a control made in code.
void restoreGivenNames(QWidget& form);

// A caption; with a buddy, its "&" letter moves the focus to the buddy.
QLabel* namedLabel(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy = nullptr);
// A push button that Enter in a box never presses (not a default button).
QPushButton* namedButton(QWidget* parent, const QString& name, const QString& caption);
// Makes a box read-only and grey, as the screens show a value the user cannot change (a line edit, or a
// box that takes typing as one does): clicked into to copy it, never typed in or tabbed to.
template <class Box>
void greyReadOnly(Box* box) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette grey = box->palette();
    grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    box->setPalette(grey);
}

} // namespace braidmere
