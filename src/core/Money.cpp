#include "core/Money.h"

#include "core/Decimal.h"
#include "core/PlainNumber.h"

#include <algorithm>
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
    const std::optional<QString> plain = PlainAmount(text);
    if (!plain)
        return std::nullopt;
    const std::optional<qint64> units = decimal::parseScaled(*plain, 4, decimal::Exponent::Refused);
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

Money Money::times(Quantity quantity, RoundTo rounding) const {
    // A 64-bit amount times a 64-bit factor always fits in 128 bits: only the rounded amount may not.
    const ExactMoney product = ExactMoney(*this).times(quantity);
    if (const std::optional<Money> rounded = product.rounded(rounding))
        return *rounded;
    return product.isNegative() ? smallest() : largest();
}

Money Money::times(Percent percent, RoundTo rounding) const {
    const ExactMoney product = ExactMoney(*this).times(percent);
    if (const std::optional<Money> rounded = product.rounded(rounding))
        return *rounded;
    return product.isNegative() ? smallest() : largest();
}

namespace {

// 10^0 to 10^38, every power of ten that fits in 128 bits.
constexpr int kMostPlaces = 38;

constexpr __int128 tenTo(int exponent) {
    __int128 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// A Quantity's units are ten-thousandths; a Percent's are millionths of a per cent, so a fraction of one
// in 10^8.
constexpr int kQuantityPlaces = Quantity::kPlaces;
constexpr int kPercentFractionPlaces = Percent::kPlaces + 2;

} // namespace

ExactMoney ExactMoney::scaledBy(qint64 factor, int places) const {
    ExactMoney result = *this;
    if (!m_fits || m_places + places > kMostPlaces ||
        __builtin_mul_overflow(m_numerator, __int128(factor), &result.m_numerator))
        result.m_fits = false;
    result.m_places = m_places + places;
    return result;
}

ExactMoney ExactMoney::times(Quantity quantity) const {
    return scaledBy(quantity.units(), kQuantityPlaces);
}

ExactMoney ExactMoney::times(Percent percent) const {
    return scaledBy(percent.units(), kPercentFractionPlaces);
}

bool ExactMoney::aligned(const ExactMoney& a, const ExactMoney& b, __int128& x, __int128& y, int& places) {
    if (!a.m_fits || !b.m_fits)
        return false;
    places = std::max(a.m_places, b.m_places);
    return !__builtin_mul_overflow(a.m_numerator, tenTo(places - a.m_places), &x) &&
           !__builtin_mul_overflow(b.m_numerator, tenTo(places - b.m_places), &y);
}

ExactMoney ExactMoney::operator+(const ExactMoney& other) const {
    ExactMoney result;
    __int128 x = 0;
    __int128 y = 0;
    result.m_fits =
        aligned(*this, other, x, y, result.m_places) && !__builtin_add_overflow(x, y, &result.m_numerator);
    return result;
}

ExactMoney ExactMoney::operator-(const ExactMoney& other) const {
    ExactMoney result;
    __int128 x = 0;
    __int128 y = 0;
    result.m_fits =
        aligned(*this, other, x, y, result.m_places) && !__builtin_sub_overflow(x, y, &result.m_numerator);
    return result;
}

std::optional<Money> ExactMoney::rounded(RoundTo rounding) const {
    if (!m_fits)
        return std::nullopt;
    __int128 units = 0;
    switch (rounding) {
    case RoundTo::FourPlacesHalfEven:
        units = divideRounded128(m_numerator, tenTo(m_places), Rounding::HalfEven);
        break;
    case RoundTo::CentsHalfAwayFromZero:
    case RoundTo::CentsHalfUp: {
        const Rounding mode =
            rounding == RoundTo::CentsHalfUp ? Rounding::HalfUp : Rounding::HalfAwayFromZero;
        // A cent is 100 units: one more place below the amount's own, unless that leaves 10^38 behind.
        if (m_places + 2 > kMostPlaces)
            return std::nullopt;
        units = divideRounded128(m_numerator, tenTo(m_places + 2), mode) * 100;
        break;
    }
    }
    if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return Money::fromUnits(qint64(units));
}

std::optional<Money> ExactMoney::centsBelow() const {
    if (!m_fits || m_places + 2 > kMostPlaces)
        return std::nullopt;
    const __int128 cent = tenTo(m_places + 2);
    __int128 cents = m_numerator / cent;
    if (m_numerator % cent != 0 && m_numerator < 0)
        --cents;
    if (cents > std::numeric_limits<qint64>::max() / 100 || cents < std::numeric_limits<qint64>::min() / 100)
        return std::nullopt;
    return Money::fromCents(qint64(cents));
}

std::optional<Percent> ExactMoney::percentOf(const ExactMoney& whole, Rounding rounding) const {
    __int128 part = 0;
    __int128 all = 0;
    int places = 0;
    if (!aligned(*this, whole, part, all, places) || all == 0)
        return std::nullopt;
    // part / all is a fraction; a Percent counts it in 10^-8 (a millionth of a hundredth).
    __int128 scaled = 0;
    if (__builtin_mul_overflow(part, tenTo(kPercentFractionPlaces), &scaled))
        return std::nullopt;
    const __int128 units = divideRounded128(scaled, all, rounding);
    if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return Percent::fromUnits(qint64(units));
}

std::strong_ordering ExactMoney::operator<=>(const ExactMoney& other) const {
    if (!m_fits || !other.m_fits)
        return other.m_fits <=> m_fits;
    __int128 x = 0;
    __int128 y = 0;
    int places = 0;
    if (aligned(*this, other, x, y, places))
        return x <=> y;
    // One of them is too large to bring to the other's places, so larger in size than the other.
    const bool thisLarger = m_places < other.m_places;
    const __int128 larger = thisLarger ? m_numerator : other.m_numerator;
    return (larger < 0) == thisLarger ? std::strong_ordering::less : std::strong_ordering::greater;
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
