#pragma once

#include "widgets/KeyFilterValidator.h"

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace braidmere {

// The numeric key filter of a box that shows stored text (see KeyFilterValidator for the rules): what
// the user types, pastes or drops is filtered, while text set from code is shown as it is, so a formatted
// "($1,234.50)" keeps its sign and a gift number "GC1003" its letters. The box takes only its own
// characters: the digits 0 to 9, and in mode "Real" one "." and a leading "-". Any other typed
// character, however the keyboard sends it (a mark or a joiner, U+0085, a private-use character, a
// fullwidth digit, a pair of surrogates as one character), is refused with the sign of a refused key
// (SignRefused). Pasted or dropped text loses the characters the mode never allows, with the sign, and is
// refused whole when the box's text would break the form. The form is judged on the mode's characters of
// the text, so a box showing "$12.50" still takes a typed "5".
class TypedKeyFilter : public QObject {
    Q_OBJECT
public:
    // Whether pasted and dropped text is filtered too, or only typed keys (a box whose stored text may
    // hold letters, where a pasted number keeps the characters of the basic plane that show, and loses a
    // private-use character, one beyond the basic plane, a control character or one held unseen, with
    // the sign).
    enum class Pasted { Filtered, Kept };

    // Puts the filter for the mode ("Int" or "Real") on the box in place of any earlier one; another
    // mode takes the filter off.
    static void install(QLineEdit& box, const QString& mode, Pasted pasted = Pasted::Filtered);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TypedKeyFilter(KeyFilterValidator::Mode mode, Pasted pasted, QObject* parent);

    // Whether the filter puts pasted or dropped text into the box itself, rather than leaving it to the box.
    bool insertsPasted(const QLineEdit& box, const QString& text) const;
    bool refusesTyped(const QLineEdit& box, const QString& typed) const;
    // Whether the typed text is refused; a refusal gives its sign.
    bool refusedTyped(QLineEdit& box, const QString& typed) const;
    // Puts the allowed characters of the text where the box's caret or selection stands, unless the
    // result breaks the form.
    void insertFiltered(QLineEdit& box, const QString& text) const;
    void showMenu(QLineEdit& box, const QPoint& where);

    KeyFilterValidator m_validator;
    Pasted m_pasted;
};

} // namespace braidmere
