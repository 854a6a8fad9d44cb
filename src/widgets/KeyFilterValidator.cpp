/*
 * Decides what a numeric box accepts. The mode string given at construction picks Int, Real or
 * Any; allowedOf drops the characters the mode never takes, wellFormed checks the remaining text
 * against the mode's pattern, and takes gives the note shown for a refused key.
 */
#include "widgets/KeyFilterValidator.h"

#include <QRegularExpression>

namespace braidmere {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool allowed(KeyFilterValidator::Mode mode, QChar c) {
    if (mode == KeyFilterValidator::Mode::Int)
        return isDigit(c);
    // A Real box allows "-" and "." anywhere at this stage; hasForm then checks where they stand
    // and how many there are.
    return isDigit(c) || c == u'-' || c == u'.';
}

bool hasForm(KeyFilterValidator::Mode mode, const QString& text) {
    static const QRegularExpression kInt(QStringLiteral("^[0-9]*$"));
    // Partial entries match so that typing can go on: "", "-", "." and "-." pass, as does "-12.5",
    // while "1-2" and "1.2.3" fail. The static patterns are compiled once.
    static const QRegularExpression kReal(QStringLiteral("^-?[0-9]*\\.?[0-9]*$"));
    return (mode == KeyFilterValidator::Mode::Int ? kInt : kReal).match(text).hasMatch();
}

} // namespace

KeyFilterValidator::KeyFilterValidator(const QString& mode)
    : m_mode(modeOf(mode)) {}

// The match is exact and case-sensitive, so "int" or an empty string falls back to Any.
KeyFilterValidator::Mode KeyFilterValidator::modeOf(const QString& mode) {
    if (mode == QLatin1String("Int"))
        return Mode::Int;
    if (mode == QLatin1String("Real"))
        return Mode::Real;
    return Mode::Any;
}

QString KeyFilterValidator::allowedOf(const QString& text) const {
    // Any keeps the text as it is, with no copying character by character.
    if (m_mode == Mode::Any)
        return text;
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (allowed(m_mode, c))
            kept.append(c);
    }
    return kept;
}

bool KeyFilterValidator::wellFormed(const QString& allowed) const {
    return m_mode == Mode::Any || hasForm(m_mode, allowed);
}

QString KeyFilterValidator::takes(Mode mode) {
    switch (mode) {
    case Mode::Int:
        return QStringLiteral("Digits only.");
    case Mode::Real:
        return QStringLiteral("A number only: digits, one \".\" and a \"-\" in front.");
    case Mode::Any:
        break;
    }
    // Any takes everything, so it has no note.
    return {};
}

} // namespace braidmere
