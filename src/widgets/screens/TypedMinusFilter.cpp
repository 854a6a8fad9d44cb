#include "widgets/screens/TypedMinusFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace braidmere {

bool TypedMinusFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* box = qobject_cast<QLineEdit*>(watched);
    return box && static_cast<QKeyEvent*>(event)->text() == u"-" && !box->text().isEmpty();
}

} // namespace braidmere
