/*
 * Classifies code points by their Unicode category. Text is scanned through AnyCharacter, so a
 * surrogate pair is tested as one code point.
 */
#include "core/InvisibleCharacters.h"

#include <QChar>

namespace braidmere {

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
    return AnyCharacter(text, [](char32_t c, QStringView) { return IsInvisibleCharacter(c); });
}

// Unlike HoldsInvisibleCharacter, control characters and line or paragraph separators pass here.
bool HoldsFormatCharacter(QStringView text) {
    return AnyCharacter(text,
                        [](char32_t c, QStringView) { return QChar::category(c) == QChar::Other_Format; });
}

} // namespace braidmere
