/*
 * A QLabel that emits clicked on a left release inside itself and doubleClicked on a left double
 * click, both only while enabled; other presses are passed on to QLabel.
 */
#include "users/screens/ClickableLabel.h"

#include <QMouseEvent>

namespace braidmere {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setCursor(Qt::PointingHandCursor);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Checking the release point lets a user cancel a click by dragging off the label before
    // letting go.
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint())) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled()) {
        event->accept();
        Q_EMIT doubleClicked();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace braidmere
