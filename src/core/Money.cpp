#include "core/Money.h"

#include "core/Decimal.h"

#include <cmath>
#include <limits>

namespace braidmere {

__int128 divideRounded128(__int128 n, __int128 d, Rounding rounding) {
    // Truncating division keeps the signs apart from the sizes, so neither operand is negated: the lowest
    // 128-bit value has no positive twin.
    __int128 quotient = n / d;
    const __int128 remainder = n % d;
    if (remainder == 0)
        return quotient;
    const bool negative = (n < 0) != (d < 0);
    // Compared with what is left of the divisor rather than doubled: twice a remainder near a divisor of
    // 10^38 does not fit in 128 bits. Sizes are unsigned, which holds that of the lowest value too.
    using Size = unsigned __int128;
    const auto size = [](__int128 v) { return v < 0 ? Size(0) - Size(v) : Size(v); };
    const Size rest = size(remainder);
    const Size left = size(d) - rest;
    const int vsHalf = rest < left ? -1 : (rest > left ? 1 : 0);
    bool away = false;
    switch (rounding) {
    case Rounding::HalfEven:
        away = vsHalf > 0 || (vsHalf == 0 && quotient % 2 != 0);
        break;
    case Rounding::HalfAwayFromZero:
        away = vsHalf >= 0;
        break;
    case Rounding::HalfUp:
        away = negative ? vsHalf > 0 : vsHalf >= 0;
        break;
    case Rounding::TowardZero:
        away = false;
        break;
    }
    if (away)
        quotient += negative ? -1 : 1;
    return quotient;
}

qint64 divideRounded(__int128 n, __int128 d, Rounding rounding) {
    return qint64(divideRounded128(n, d, rounding));
}

Money Money::fromDouble(double value) {
    // A value beyond the range stops at its end, as the operators do; NaN is no amount.
    const double units = std::nearbyint(value * double(kScale));
    if (std::isnan(units))
        return Money();
    // 2^63 is exactly a double; everything smaller in size converts.
    if (units >= 9223372036854775808.0)
        return largest();
    if (units < -9223372036854775808.0)
        return smallest();
    // nearbyint rounds ties to even under the default rounding mode.
    return Money(qint64(units));
}

std::optional<Money> Money::parse(QStringView text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (!c.isSpace())
            s.append(c);
    }
    bool negative = false;
    if (s.startsWith(u'(') && s.endsWith(u')')) {
        negative = true;
        s = s.mid(1, s.size() - 2);
    }
    if (s.startsWith(u'-')) {
        negative = !negative;
        s.remove(0, 1);
    } else if (s.startsWith(u'+')) {
        s.remove(0, 1);
    }
    if (s.startsWith(u'$'))
        s.remove(0, 1);
    if (s.startsWith(u'-') && !negative) {
        negative = true;
        s.remove(0, 1);
    }
    // Thousands separators are allowed in the whole part only.
    const qsizetype point = s.indexOf(u'.');
    s = s.left(point < 0 ? s.size() : point).remove(u',') + (point < 0 ? QString() : s.mid(point));
    if (s.isEmpty() || !(s.front().isDigit() || s.front() == u'.'))
        return std::nullopt;
    const std::optional<qint64> units =
        decimal::parseScaled(negative ? u'-' + s : s, 4, decimal::Exponent::Refused);
    if (!units)
        return std::nullopt;
    return Money(*units);
}

std::optional<Money> Money::plus(Money other) const {
    qint64 sum = 0;
    if (__builtin_add_overflow(m_units, other.m_units, &sum))
        return std::nullopt;
    return Money(sum);
}

std::optional<Money> Money::minus(Money other) const {
    qint64 difference = 0;
    if (__builtin_sub_overflow(m_units, other.m_units, &difference))
        return std::nullopt;
    return Money(difference);
}

Money Money::scaled(qint64 numerator, qint64 denominator, Rounding rounding) const {
    return saturated(divideRounded128(__int128(m_units) * numerator, denominator, rounding));
}

Money Money::roundedToCents(Rounding rounding) const {
    return saturated(divideRounded128(m_units, 100, rounding) * 100);
}

namespace {

// Cents, half away from zero, in 64 bits: every amount's cents fit, and a grid formats thousands of them.
qint64 centsOf(qint64 units) {
    qint64 cents = units / 100;
    const qint64 rest = units % 100; // the sign of units
    if (rest >= 50)
        ++cents;
    else if (rest <= -50)
        --cents;
    return cents;
}

// Room for any amount: 17 digits of dollars, 5 commas, the point, 2 decimals, "-$" or "($" and ")".
constexpr int kAmountRoom = 32;

// Writes the cents' magnitude backwards, ending at `end`: "1,234.50" (grouped) or "1234.50"; the first
// character written.
char16_t* writeCents(qint64 cents, bool grouped, char16_t* end) {
    quint64 rest = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    char16_t* at = end;
    *--at = char16_t(u'0' + rest % 10);
    rest /= 10;
    *--at = char16_t(u'0' + rest % 10);
    rest /= 10;
    *--at = u'.';
    int digits = 0;
    do {
        if (grouped && digits > 0 && digits % 3 == 0)
            *--at = u',';
        *--at = char16_t(u'0' + rest % 10);
        rest /= 10;
        ++digits;
    } while (rest > 0);
    return at;
}

QString textBetween(const char16_t* first, const char16_t* end) {
    return QString(reinterpret_cast<const QChar*>(first), qsizetype(end - first));
}

} // namespace

QString Money::toCurrency() const {
    const qint64 cents = centsOf(m_units);
    char16_t text[kAmountRoom];
    char16_t* end = text + kAmountRoom;
    if (cents < 0)
        *--end = u')';
    char16_t* first = writeCents(cents, true, end);
    *--first = u'$';
    if (cents < 0)
        *--first = u'(';
    return textBetween(first, text + kAmountRoom);
}

QString Money::toDollars() const {
    const qint64 cents = centsOf(m_units);
    char16_t text[kAmountRoom];
    char16_t* const end = text + kAmountRoom;
    char16_t* first = writeCents(cents, true, end);
    *--first = u'$';
    if (cents < 0)
        *--first = u'-';
    return textBetween(first, end);
}

QString Money::toPlain() const {
    const qint64 cents = centsOf(m_units);
    char16_t text[kAmountRoom];
    char16_t* const end = text + kAmountRoom;
    char16_t* first = writeCents(cents, false, end);
    if (cents < 0)
        *--first = u'-';
    return textBetween(first, end);
}

QString Money::toExact() const {
    return decimal::scaledText(m_units, 4);
}

} // namespace braidmere
