#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace braidmere {

// Reads pasted text as a box's own reader reads its text, to the value's plain form (digits, one ".", a
// leading "-"; PlainNumber.h), or nothing when that reader refuses it.
using PastedReader = std::optional<QString> (*)(QStringView text);

// What a numeric box takes, by its mode: "Int" digits only; "Real" an optional leading "-", digits and at
// most one ".", where "-", "." and "-." alone are taken while the user types. The mode names are exact
// ("real" or "" is no mode: such a box takes everything). The key filters of boxes and grid cells judge
// by it (TypedKeyFilter): a typed key the mode never allows, or one that breaks the form, is refused; a
// paste goes in as the value the box's reader reads from it, in its plain form, when the mode takes that
// where the caret stands, and is otherwise refused whole: never the digits left after the characters
// the mode refuses ("($5.00)" is no 5.00, "1e3" no 13).
class KeyFilterValidator {
public:
    enum class Mode { Int, Real, Any };

    explicit KeyFilterValidator(const QString& mode);

    static Mode modeOf(const QString& mode);
    Mode mode() const { return m_mode; }

    // The characters of the text the mode allows, in their order (all of them for no mode).
    QString allowedOf(const QString& text) const;
    // Whether text of allowed characters has the mode's form (a "Real" box: one "-" first, one ".").
    bool wellFormed(const QString& allowed) const;
    // What a box of the mode takes, as the note by a box that refused a key says it.
    static QString takes(Mode mode);

private:
    Mode m_mode;
};

} // namespace braidmere
