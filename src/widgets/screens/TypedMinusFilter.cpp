/*
 * Refuses, with the refusal sign, a key press whose text is "-" while the box already holds text;
 * other events and keys pass on to the box.
 */
#include "widgets/screens/TypedMinusFilter.h"

#include "widgets/KeyFilterValidator.h"
#include "widgets/screens/RefusedInput.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace braidmere {

bool TypedMinusFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || static_cast<QKeyEvent*>(event)->text() != u"-" || box->text().isEmpty())
        return false;
    SignRefused(*box, KeyFilterValidator::takes(KeyFilterValidator::Mode::Real));
    return true;
}

} // namespace braidmere
