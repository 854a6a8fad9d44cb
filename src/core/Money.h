#pragma once

#include "core/ColumnKind.h" // before the types its kinds are named after
#include "core/Decimal.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <limits>
#include <optional>

namespace braidmere {

// How a division or a change of scale settles the part it drops.
enum class Rounding {
    HalfEven,         // banker's rounding: the conversion to currency at four places
    HalfAwayFromZero, // the "Currency" display at cents
    HalfUp,           // toward +infinity on a tie: the withholding tables
    TowardZero,
};

// Where a product of money is rounded, and how: the three roundings the program's money meets.
enum class RoundTo {
    FourPlacesHalfEven,    // the conversion to currency: an amount stored to four places
    CentsHalfAwayFromZero, // what a customer is charged, paid or shown (the "Currency" display)
    CentsHalfUp,           // the withholding tables: toward +infinity on a tie
};

// Divides n by d and rounds the quotient as asked. d must not be 0, nor -1 when n is the lowest value
// (the quotient does not fit).
__int128 divideRounded128(__int128 n, __int128 d, Rounding rounding);
// The same, for a quotient the caller knows fits in 64 bits.
qint64 divideRounded(__int128 n, __int128 d, Rounding rounding);

// An exact amount of money in whole ten-thousandths of a dollar (the original's fixed-point scale).
// Never a double: sums stay exact, and every rounding is named where it happens.
class Money {
public:
    static constexpr qint64 kScale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(qint64 tenThousandths) { return Money(tenThousandths); }
    static constexpr Money fromCents(qint64 cents) { return Money(cents * 100); }
    static constexpr Money fromDollars(qint64 dollars) { return Money(dollars * kScale); }
    // Rounds half to even at four places, as the original's conversion to currency did. For the value
    // layer alone (core): money never passes through a double elsewhere, which the source checks hold.
    static Money fromDouble(double value);
    // Reads typed text: "$1,234.50", "12", "(5.00)", "-$5", ".5", as PlainAmount reads it (PlainNumber.h).
    // More than four decimals round half to even. A comma or a blank separates thousands only between
    // groups of three digits of the whole part, after a first group that is no 0 ("5,00", "0,500", "5 00"
    // and "1 2 . 5" are none; "1 000" is 1000). Blanks may stand round the amount and between its sign,
    // parentheses, "$" and digits; one sign to an amount ("(-5)" is none).
    // Empty text, anything that is not an amount, or an amount beyond the range gives nothing.
    static std::optional<Money> parse(QStringView text);

    constexpr qint64 units() const { return m_units; }
    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0; }

    static constexpr Money largest() { return Money(std::numeric_limits<qint64>::max()); }
    static constexpr Money smallest() { return Money(std::numeric_limits<qint64>::min()); }

    // The operators never overflow: a result beyond the range stops at largest() or smallest(). Where an
    // amount that large can arise from what a person typed, use the checked forms and report the failure.
    constexpr Money operator-() const { return m_units == smallest().m_units ? largest() : Money(-m_units); }
    constexpr Money operator+(Money other) const { return saturated(__int128(m_units) + other.m_units); }
    constexpr Money operator-(Money other) const { return saturated(__int128(m_units) - other.m_units); }
    constexpr Money operator*(qint64 factor) const { return saturated(__int128(m_units) * factor); }
    Money& operator+=(Money other) { return *this = *this + other; }
    Money& operator-=(Money other) { return *this = *this - other; }
    constexpr auto operator<=>(const Money&) const = default;

    // The exact sum or difference, or nothing when it does not fit.
    std::optional<Money> plus(Money other) const;
    std::optional<Money> minus(Money other) const;

    // this * numerator / denominator, exact in 128 bits, rounded once at four places.
    Money scaled(qint64 numerator, qint64 denominator, Rounding rounding = Rounding::HalfEven) const;
    Money roundedToCents(Rounding rounding) const;
    // this x quantity, and this x percent / 100 (7.5 per cent of $10 is $0.75): exact, then rounded once
    // as asked. A product beyond the range stops at largest() or smallest(); ExactMoney keeps a chain of
    // factors or a sum of products exact until it is rounded, and says when it does not fit.
    Money times(Quantity quantity, RoundTo rounding) const;
    Money times(Percent percent, RoundTo rounding) const;
    // The amount without its sign; the smallest amount, which has no positive twin, gives largest().
    constexpr Money abs() const { return m_units < 0 ? -*this : *this; }

    // The "Currency" format: "$1,234.50", negatives "($1,234.50)"; rounds to cents half away from zero.
    QString toCurrency() const;
    // The format "$"#,##0.00: "$1,234.50", negatives "-$1,234.50".
    QString toDollars() const;
    // Plain text for an edit box: "1234.50", "-5.00" (no sign for zero); cents, half away from zero.
    QString toPlain() const;
    // Every digit kept, without trailing zeros: "12.3456", "12.5", "12".
    QString toExact() const;

private:
    constexpr explicit Money(qint64 units)
        : m_units(units) {}
    static constexpr Money saturated(__int128 units) {
        if (units > std::numeric_limits<qint64>::max())
            return largest();
        if (units < std::numeric_limits<qint64>::min())
            return smallest();
        return Money(qint64(units));
    }
    qint64 m_units = 0;
};

// An amount of money as products and sums leave it, before it is rounded: a price times a quantity less
// its discount, a tax on it, the sum of a ticket's taxes. Exact (in 128 bits over a power of ten), so a
// chain of factors or a sum is rounded once, where its caller names the rounding. A product or sum that
// no longer fits is kept as "does not fit": every later step keeps it so, and rounding it gives nothing.
class ExactMoney {
public:
    constexpr ExactMoney() = default;
    explicit ExactMoney(Money amount)
        : m_numerator(amount.units()) {}

    ExactMoney times(Quantity quantity) const;
    // this x percent / 100.
    ExactMoney times(Percent percent) const;
    ExactMoney operator+(const ExactMoney& other) const;
    ExactMoney operator-(const ExactMoney& other) const;
    ExactMoney& operator+=(const ExactMoney& other) { return *this = *this + other; }
    ExactMoney& operator-=(const ExactMoney& other) { return *this = *this - other; }

    bool fits() const { return m_fits; }
    bool isNegative() const { return m_numerator < 0; }
    // Rounded as asked; nothing when it does not fit, or when the rounded amount is beyond Money's range.
    std::optional<Money> rounded(RoundTo rounding) const;
    // The whole cents at or below it (toward -infinity), as sharing an amount out by remainders needs.
    std::optional<Money> centsBelow() const;
    // What this is as a per cent of `whole` (a profit of its revenue), exact, then rounded as asked to a
    // millionth of a per cent. Nothing when `whole` is 0, either does not fit, or the per cent is beyond
    // Percent's range.
    std::optional<Percent> percentOf(const ExactMoney& whole, Rounding rounding) const;
    // Compares two amounts that fit (one that does not fit compares as greater than any that fits).
    std::strong_ordering operator<=>(const ExactMoney& other) const;
    bool operator==(const ExactMoney& other) const { return (*this <=> other) == 0; }

private:
    // The value in ten-thousandths is m_numerator / 10^m_places.
    __int128 m_numerator = 0;
    int m_places = 0;
    bool m_fits = true;

    ExactMoney scaledBy(qint64 factor, int places) const;
    // Both at the larger number of places; false when that does not fit.
    static bool aligned(const ExactMoney& a, const ExactMoney& b, __int128& x, __int128& y, int& places);
};

} // namespace braidmere
