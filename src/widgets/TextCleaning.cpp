/*
 * Two character tests, one for a fixed punctuation set and one for the ASCII letters, each give a
 * one-character check and, through one filtering template, a copy of a text with every matching
 * character dropped.
 */
#include "widgets/TextCleaning.h"

namespace braidmere {

namespace {

bool illegal(QChar c) {
    static constexpr QStringView kIllegal = u"\"%'&*,!#(){|}:;<=>?\\^]";
    return kIllegal.contains(c);
}

bool letter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

template <class Test>
QString stripped(QStringView text, Test drop) {
    QString result;
    // Room for the whole input, since nothing may be dropped.
    result.reserve(text.size());
    for (QChar c : text) {
        if (!drop(c))
            result.append(c);
    }
    return result;
}

} // namespace

bool IsIllegalCharacter(QStringView character) {
    // Empty or longer text gives false.
    return character.size() == 1 && illegal(character.front());
}

QString StripIllegalCharacters(QStringView text) {
    return stripped(text, illegal);
}

bool IsLetter(QStringView character) {
    return character.size() == 1 && letter(character.front());
}

QString StripLetters(QStringView text) {
    return stripped(text, letter);
}

} // namespace braidmere
