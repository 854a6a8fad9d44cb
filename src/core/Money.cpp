#include "core/Money.h"

#include <cmath>
#include <limits>

namespace braidmere {

namespace {

__int128 divideRounded128(__int128 n, __int128 d, Rounding rounding) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    __int128 quotient = n / d;
    const __int128 remainder = n % d;
    if (remainder == 0)
        return quotient;
    const bool negative = n < 0;
    const __int128 twice = 2 * (remainder < 0 ? -remainder : remainder);
    const int vsHalf = twice < d ? -1 : (twice > d ? 1 : 0);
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

} // namespace

qint64 divideRounded(__int128 n, __int128 d, Rounding rounding) {
    return qint64(divideRounded128(n, d, rounding));
}

Money Money::fromDouble(double value) {
    // nearbyint rounds ties to even under the default rounding mode.
    return Money(qint64(std::nearbyint(value * double(kScale))));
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

    __int128 whole = 0;
    __int128 fraction = 0; // scaled to fractionDigits
    int fractionDigits = 0;
    bool anyDigit = false;
    bool inFraction = false;
    constexpr __int128 kLimit = __int128(1) << 100;
    for (QChar c : s) {
        if (c == u',' && !inFraction)
            continue;
        if (c == u'.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        anyDigit = true;
        const int digit = c.unicode() - u'0';
        if (inFraction) {
            if (fractionDigits < 30) {
                fraction = fraction * 10 + digit;
                ++fractionDigits;
            }
        } else {
            whole = whole * 10 + digit;
            if (whole > kLimit)
                return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    __int128 pow = 1;
    for (int i = 0; i < fractionDigits; ++i)
        pow *= 10;
    // (whole + fraction / pow) * kScale, rounded half to even at four places.
    const __int128 numerator = whole * pow * kScale + fraction * kScale;
    const __int128 units = divideRounded128(numerator, pow, Rounding::HalfEven);
    if (units > std::numeric_limits<qint64>::max())
        return std::nullopt;
    return Money(negative ? -qint64(units) : qint64(units));
}

Money Money::scaled(qint64 numerator, qint64 denominator, Rounding rounding) const {
    return Money(divideRounded(__int128(m_units) * numerator, denominator, rounding));
}

Money Money::roundedToCents(Rounding rounding) const {
    return Money(divideRounded(m_units, 100, rounding) * 100);
}

namespace {

// Whole cents, grouped with commas, without a sign: "1,234.50".
QString groupedCents(qint64 cents) {
    const qint64 positive = cents < 0 ? -cents : cents;
    QString dollars = QString::number(positive / 100);
    for (qsizetype i = dollars.size() - 3; i > 0; i -= 3)
        dollars.insert(i, u',');
    return dollars + u'.' + QStringLiteral("%1").arg(positive % 100, 2, 10, QChar(u'0'));
}

} // namespace

QString Money::toCurrency() const {
    const qint64 cents = divideRounded(m_units, 100, Rounding::HalfAwayFromZero);
    const QString body = u'$' + groupedCents(cents);
    return cents < 0 ? u'(' + body + u')' : body;
}

QString Money::toDollars() const {
    const qint64 cents = divideRounded(m_units, 100, Rounding::HalfAwayFromZero);
    return (cents < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + groupedCents(cents);
}

QString Money::toPlain() const {
    const qint64 cents = divideRounded(m_units, 100, Rounding::HalfAwayFromZero);
    QString body = groupedCents(cents).remove(u',');
    return cents < 0 ? u'-' + body : body;
}

QString Money::toExact() const {
    const qint64 positive = m_units < 0 ? -m_units : m_units;
    QString text = QString::number(positive / kScale);
    qint64 rest = positive % kScale;
    if (rest != 0) {
        QString digits = QStringLiteral("%1").arg(rest, 4, 10, QChar(u'0'));
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return m_units < 0 ? u'-' + text : text;
}

} // namespace braidmere
