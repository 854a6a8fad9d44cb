#pragma once

#include "core/PlainNumber.h"
#include "widgets/KeyFilterValidator.h"

#include <QObject>

class QLineEdit;

namespace braidmere {

// The numeric key filter of a box or a grid cell's editor (see KeyFilterValidator for the modes): what
// the user types, pastes or drops is judged, while text set from code is shown as it is, so a formatted
// "($1,234.50)" keeps its sign and a gift number "GC1003" its letters. The box takes only its own
// characters: the digits 0 to 9, and in mode "Real" one "." and a leading "-". Any other typed
// character, however the keyboard sends it (a mark or a joiner, U+0085, a private-use character, a
// fullwidth digit, a pair of surrogates as one character), is refused with the sign of a refused key
// (SignRefused). Pasted or dropped text (Ctrl+V, Shift+Insert, the context menu's Paste, a drop, the
// middle button's selection) goes in as the value the box's reader reads from it, in its plain form
// ("$1,234.50" as 1234.50, "($5.00)" as -5.00), where the mode takes that value at the caret; a paste the
// reader refuses ("5 00", "1e3", "3/14/2026"), or whose value the box cannot take there (a sign or a
// fraction an "Int" box has no room for, a second "."), is refused whole, with the sign, and the box
// keeps what it held. The form is judged on the mode's characters of the text, so a box showing "$12.50"
// still takes a typed "5".
class TypedKeyFilter : public QObject {
    Q_OBJECT
public:
    // Whether pasted and dropped text is read as a number, or kept as it stands (a box whose stored text
    // may hold letters, a gift number: a pasted one keeps the characters of the basic plane that show, and
    // loses a private-use character, one beyond the basic plane, a control character or one held unseen,
    // with the sign).
    enum class Pasted { Read, Kept };

    // Puts the filter for the mode ("Int" or "Real") on the box in place of any earlier one; another
    // mode takes the filter off. `reader` reads a paste as the box reads its text: an amount unless the box
    // reads something else (a whole number: PlainWholeNumber).
    static void install(QLineEdit& box, const QString& mode, Pasted pasted = Pasted::Read,
                        PastedReader reader = &PlainAmount);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TypedKeyFilter(KeyFilterValidator::Mode mode, Pasted pasted, PastedReader reader, QObject* parent);

    // Whether the filter puts pasted or dropped text into the box itself, rather than leaving it to the box.
    bool insertsPasted(const QLineEdit& box, const QString& text) const;
    bool refusesTyped(const QLineEdit& box, const QString& typed) const;
    // Whether the typed text is refused; a refusal gives its sign.
    bool refusedTyped(QLineEdit& box, const QString& typed) const;
    // The text a paste puts where the box's caret or selection stands; nothing when it is refused whole.
    std::optional<QString> pastedText(const QLineEdit& box, const QString& text) const;
    // Puts the pasted text in as pastedText says, or refuses it with the sign.
    void insertPasted(QLineEdit& box, const QString& text) const;
    void showMenu(QLineEdit& box, const QPoint& where);

    KeyFilterValidator m_validator;
    Pasted m_pasted;
    PastedReader m_reader;
};

} // namespace braidmere
