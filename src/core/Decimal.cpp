#include "core/Decimal.h"

#include "core/Money.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace braidmere::decimal {

namespace {

// 10^38 is the largest power of ten a signed 128-bit integer holds.
constexpr int kMaxPower = 38;

constexpr __int128 powerOfTen128(int exponent) {
    __int128 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// Significant digits kept from a text; anything beyond cannot reach the places a caller keeps.
constexpr __int128 kKeptDigits = powerOfTen128(36);

} // namespace

std::optional<QString> withoutThousands(QStringView text) {
    text = text.trimmed();
    // The blanks that group digits in print; a tab or a line break inside a number is no grouping.
    const auto groupsDigits = [](QChar c) {
        return c == u' ' || c == u'\u00A0' || c == u'\u2007' || c == u'\u202F';
    };
    const bool commas = text.contains(u',');
    bool blanks = false;
    for (const QChar c : text) {
        if (c.isSpace() && !groupsDigits(c))
            return std::nullopt;
        blanks = blanks || c.isSpace();
    }
    if (!commas && !blanks)
        return text.toString();
    // One kind of separator to a number: "1,000 000" is no number.
    if (commas && blanks)
        return std::nullopt;
    QString separated = text.toString();
    if (blanks) {
        for (QChar& c : separated) {
            if (c.isSpace())
                c = u',';
        }
    }
    const QStringView number(separated);
    const qsizetype point = number.indexOf(u'.');
    const QStringView fraction = point < 0 ? QStringView() : number.mid(point);
    if (fraction.contains(u','))
        return std::nullopt;
    QStringView whole = point < 0 ? number : number.left(point);
    const QStringView sign =
        !whole.isEmpty() && (whole.front() == u'-' || whole.front() == u'+') ? whole.left(1) : QStringView();
    whole = whole.mid(sign.size());
    QString plain = sign.toString();
    const QList<QStringView> groups = whole.split(u',');
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView group = groups[i];
        const bool sized =
            i == 0 ? group.size() >= 1 && group.size() <= 3 && group.front() != u'0' : group.size() == 3;
        if (!sized || std::any_of(group.begin(), group.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
            return std::nullopt;
        plain += group;
    }
    plain += fraction;
    return plain;
}

std::optional<qint64> parseScaled(QStringView text, int places, Exponent exponentRule) {
    const QStringView s = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }

    // The significant digits as one integer, and the power of ten that scales it.
    __int128 mantissa = 0;
    int exponent = 0;
    bool anyDigit = false;
    bool inFraction = false;
    bool droppedNonZero = false; // a digit beyond those kept was not 0
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            break;
        anyDigit = true;
        if (mantissa < kKeptDigits) {
            mantissa = mantissa * 10 + (c.unicode() - u'0');
            if (inFraction)
                --exponent;
        } else {
            if (!inFraction)
                ++exponent; // a digit beyond what is kept still counts in the size
            droppedNonZero = droppedNonZero || c != u'0';
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (droppedNonZero) {
        // One more digit stands for everything dropped, so a tie that is no tie rounds the right way.
        mantissa = mantissa * 10 + 1;
        --exponent;
    }
    if (exponentRule == Exponent::Allowed && i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
            negativeExponent = s[i] == u'-';
            ++i;
        }
        int written = 0;
        bool exponentDigit = false;
        for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
            exponentDigit = true;
            if (written < 1000)
                written = written * 10 + (s[i].unicode() - u'0');
        }
        if (!exponentDigit)
            return std::nullopt;
        exponent += negativeExponent ? -written : written;
    }
    if (i != s.size())
        return std::nullopt;

    const int shift = exponent + places;
    __int128 scaled = 0;
    if (mantissa == 0) {
        scaled = 0;
    } else if (shift >= 0) {
        if (shift > kMaxPower || __builtin_mul_overflow(mantissa, powerOfTen128(shift), &scaled))
            return std::nullopt;
    } else if (-shift > kMaxPower) {
        scaled = 0; // far below the last place kept
    } else {
        scaled = divideRounded128(mantissa, powerOfTen128(-shift), Rounding::HalfEven);
    }
    // A negative value may reach one unit further than a positive one.
    const __int128 limit = __int128(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (scaled > limit)
        return std::nullopt;
    return qint64(negative ? -scaled : scaled);
}

namespace {

// A REAL's units without writing its text, where that is sure to give what the text would: most stored
// rates and amounts have no more decimals than are kept, so the double times 10^places is a whole number
// U of at most 15 digits, give or take the double's own error. U / 10^places is then a 15-digit text, and
// the double lies nearer to it than half the 15th digit (of the decade below, for a U of 1 and zeros):
// its 15-digit text is exactly that, and reads as U. Anything else goes through the text.
std::optional<qint64> wholeUnits(double d, int places) {
    if (d == 0)
        return qint64(0);
    if (places < 0 || places > 15)
        return std::nullopt;
    const double scale = double(powerOfTen(places)); // exact up to 10^22
    const double scaled = d * scale;
    // The product's own rounding, exactly: d * scale == scaled + error.
    const double error = std::fma(d, scale, -scaled);
    if (!(std::fabs(scaled) < 1e15) || scaled != std::trunc(scaled) || scaled == 0)
        return std::nullopt;
    const qint64 units = qint64(scaled);
    const quint64 magnitude = units < 0 ? 0 - quint64(units) : quint64(units);
    // Half the 16th digit of U's magnitude: 0.5 * 10^(digits - 16).
    double halfDigit = 0.5e-16;
    for (quint64 m = magnitude; m != 0; m /= 10)
        halfDigit *= 10;
    if (!(std::fabs(error) < halfDigit))
        return std::nullopt;
    return units;
}

} // namespace

std::optional<qint64> readScaled(const QVariant& value, int places) {
    if (value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        __int128 scaled = 0;
        if (__builtin_mul_overflow(__int128(value.toLongLong()), powerOfTen128(places), &scaled) ||
            scaled > std::numeric_limits<qint64>::max() || scaled < std::numeric_limits<qint64>::min())
            return std::nullopt;
        return qint64(scaled);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        if (const auto whole = wholeUnits(d, places))
            return whole;
        return parseScaled(QString::number(d, 'g', 15), places);
    }
    default: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0;
        return parseScaled(text, places);
    }
    }
}

QString scaledText(qint64 units, int places) {
    // Written digit by digit from the right: grids show a rate in every row.
    const quint64 scale = quint64(powerOfTen(places));
    const quint64 magnitude = units < 0 ? 0 - quint64(units) : quint64(units);
    quint64 whole = magnitude / scale;
    quint64 rest = magnitude % scale;
    char buffer[48];
    char* const end = buffer + sizeof buffer;
    char* at = end;
    if (rest != 0) {
        int digits = places;
        while (rest % 10 == 0) {
            rest /= 10;
            --digits;
        }
        for (int i = 0; i < digits; ++i) {
            *--at = char('0' + rest % 10);
            rest /= 10;
        }
        *--at = '.';
    }
    do {
        *--at = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (units < 0)
        *--at = '-';
    return QString::fromLatin1(at, end - at);
}

} // namespace braidmere::decimal
