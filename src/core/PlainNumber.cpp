#include "core/PlainNumber.h"

#include "core/Decimal.h"

namespace braidmere {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Whether the text is digits with at most one "." among or round them, and a digit at least.
bool isPlainDecimal(QStringView text) {
    bool point = false;
    bool digit = false;
    for (const QChar c : text) {
        if (c == u'.' && !point)
            point = true;
        else if (isAsciiDigit(c))
            digit = true;
        else
            return false;
    }
    return digit;
}

} // namespace

std::optional<QString> PlainAmount(QStringView text) {
    // Blanks may stand round the amount and between its sign, parentheses, "$" and digits ("( $ 5.00 )");
    // within the digits they follow the thousands comma's rule (withoutThousands).
    QStringView s = text.trimmed();
    bool negative = false;
    bool hasSign = false;
    if (s.startsWith(u'(') && s.endsWith(u')')) {
        negative = true;
        hasSign = true;
        s = s.mid(1, s.size() - 2).trimmed();
    }
    // One sign to an amount: "(-5)" is no +5.00.
    const auto sign = [&] {
        if (!s.startsWith(u'-') && !s.startsWith(u'+'))
            return true;
        if (hasSign)
            return false;
        negative = s.front() == u'-';
        hasSign = true;
        s = s.mid(1).trimmed();
        return true;
    };
    if (!sign())
        return std::nullopt;
    if (s.startsWith(u'$'))
        s = s.mid(1).trimmed();
    if (!sign())
        return std::nullopt;
    // Thousands separators stand only between groups of three digits of the whole part: "5,00", "0,500"
    // and "5 00" are no amounts (a comma there was meant as a decimal point, and would read far too much).
    const std::optional<QString> plain = decimal::withoutThousands(s);
    if (!plain || !isPlainDecimal(*plain))
        return std::nullopt;
    return negative ? u'-' + *plain : *plain;
}

std::optional<QString> PlainWholeNumber(QStringView text) {
    const QStringView typed = text.trimmed();
    const QStringView digits = typed.startsWith(u'-') ? typed.mid(1) : typed;
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (!isAsciiDigit(c))
            return std::nullopt;
    }
    return typed.toString();
}

} // namespace braidmere
