#pragma once

#include "widgets/KeyFilterValidator.h"

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace braidmere {

// The numeric key filter of a box that shows stored text (see KeyFilterValidator for the rules): what
// the user types, pastes or drops is filtered, while text set from code is shown as it is, so a formatted
// "($1,234.50)" keeps its sign and a gift number "GC1003" its letters. A typed key the mode refuses is
// dropped; pasted or dropped text loses the characters the mode never allows, and is refused whole when
// the box's text would break the form. Each refusal, of a key or of characters of a paste, gives the
// sign of a refused key (SignRefused). In either mode the box never takes a character it does not show
// (InvisibleCharacters.h): such a key is refused and a paste loses them, with the sign. The form is judged on
// the mode's characters of the text, so a box showing "$12.50" still takes a typed "5".
class TypedKeyFilter : public QObject {
    Q_OBJECT
public:
    // Whether pasted and dropped text is filtered too, or only typed keys (a box whose stored text may
    // hold letters, where a pasted number is kept as it stands, but for the characters it would not
    // show).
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
