#pragma once

#include <QString>
#include <QValidator>

namespace braidmere {

// What a numeric box accepts, as a validator so that typed and pasted text are treated alike and the
// clipboard shortcuts keep working. Mode "Int": digits only. Mode "Real": an optional leading "-", digits
// and at most one "."; "-", "." and "-." alone are accepted while the user types. The mode names are
// exact ("real" or "" is not a mode: such a validator accepts everything).
//
// A change that brings in characters the mode never allows (letters, blanks, "$", ",") loses just those
// characters, as if they had been typed and dropped one by one: pasting "$1,234.50" into a "Real" box
// gives "1234.50". A change whose result still breaks the form (a second ".", a "-" after a digit) is
// refused whole and the box keeps its text. As a box's validator it also cleans text set from code, so
// the boxes that show stored text use TypedKeyFilter instead; grid editors use it (KeyFilterDelegate).
class KeyFilterValidator : public QValidator {
    Q_OBJECT
public:
    enum class Mode { Int, Real, Any };

    explicit KeyFilterValidator(const QString& mode, QObject* parent = nullptr);

    static Mode modeOf(const QString& mode);
    Mode mode() const { return m_mode; }

    State validate(QString& input, int& pos) const override;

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
