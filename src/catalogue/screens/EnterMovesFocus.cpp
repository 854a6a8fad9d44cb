/*
 * Installs one shared event filter that turns Return or Enter in the watched boxes into a move to
 * the next control that takes focus, consuming the key either way.
 */
#include "catalogue/screens/EnterMovesFocus.h"

#include <QKeyEvent>
#include <QWidget>

namespace braidmere {

void EnterMovesFocus::install(std::initializer_list<QWidget*> boxes) {
    if (boxes.size() == 0)
        return;
    // The filter is parented to the first box's window, so it is deleted along with that window;
    // an empty list creates no filter.
    auto* filter = new EnterMovesFocus((*boxes.begin())->window());
    for (QWidget* box : boxes)
        box->installEventFilter(filter);
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    auto* box = static_cast<QWidget*>(watched);
    const QWidget* window = box->window();
    // The next control of the tab order that takes the focus.
    for (QWidget* next = box->nextInFocusChain(); next != box; next = next->nextInFocusChain()) {
        if (next->isEnabled() && next->isVisibleTo(window) && (next->focusPolicy() & Qt::TabFocus) &&
            window->isAncestorOf(next)) {
            next->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    return true;
}

} // namespace braidmere
