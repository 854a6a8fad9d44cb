#include "core/InvisibleCharacters.h"

#include <QChar>

namespace braidmere {

namespace {

// Calls `each` with every character of the text, a pair of surrogates as one, and the length it takes;
// stops at the first for which it returns true, and says whether one did.
template <class Each>
bool anyCharacter(QStringView text, Each each) {
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        qsizetype length = 1;
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[i + 1]);
            length = 2;
        }
        if (each(code, text.mid(i, length)))
            return true;
        i += length;
    }
    return false;
}

} // namespace

bool IsInvisibleCharacter(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool HoldsInvisibleCharacter(QStringView text) {
    return anyCharacter(text, [](char32_t c, QStringView) { return IsInvisibleCharacter(c); });
}

bool HoldsFormatCharacter(QStringView text) {
    return anyCharacter(text,
                        [](char32_t c, QStringView) { return QChar::category(c) == QChar::Other_Format; });
}

QString WithoutInvisibleCharacters(QStringView text) {
    QString kept;
    kept.reserve(text.size());
    anyCharacter(text, [&kept](char32_t c, QStringView character) {
        if (!IsInvisibleCharacter(c))
            kept.append(character);
        return false;
    });
    return kept;
}

} // namespace braidmere
