#pragma once

#include "core/ColumnKind.h" // before the types its kinds are named after

#include <QString>
#include <QStringView>
#include <QVariant>
#include <QtGlobal>

#include <compare>
#include <optional>

// Exact decimals: a value held as a whole count of 10^-places, so sums and products stay in integers.
namespace braidmere::decimal {

enum class Exponent { Allowed, Refused };

// Reads decimal text ("7.5", "-0.25", "1e-05", " 12 ") as value * 10^places, rounded half to even where
// the text has more digits. Nothing for text that is no number or a value that does not fit in 64 bits.
std::optional<qint64> parseScaled(QStringView text, int places, Exponent exponent = Exponent::Allowed);

// The typed number without its thousands separators: "1,234.5" is "1234.5", "-12,000" "-12000", "1 000"
// 1000. A separator, a comma or a blank that groups digits (a space, a no-break space U+00A0, a figure
// space U+2007 or a narrow no-break space U+202F), stands only between groups of three digits of the whole
// part, after a first group of one to three digits that is no 0, and a number uses one kind: nothing for
// "5,00", "1,2345", "1.2,5", "0,500" (each a decimal comma, most likely, that would read a hundred or a
// thousand times too much), "5 00", "1 2 . 5" or "1,000 000". Any other blank within the text (a tab, a
// line break, U+0085, a thin space) makes it no number: "1\t000" is nothing. Blanks before and after the
// number are dropped; text without a separator is returned as it is otherwise; a sign may lead.
std::optional<QString> withoutThousands(QStringView text);

// Reads a stored value the same way. A double is read through its 15-significant-digit text, so the
// REAL 7.5 is exactly 7.5 and 0.1 exactly 0.1. An empty value (NULL or blank text) counts as 0.
std::optional<qint64> readScaled(const QVariant& value, int places);

// The plain text of units / 10^places: every digit the value has, no trailing zeros ("7.5", "-0.25", "12").
QString scaledText(qint64 units, int places);

constexpr qint64 powerOfTen(int exponent) {
    qint64 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

} // namespace braidmere::decimal

namespace braidmere {

// An exact decimal with a fixed number of places. Each Tag makes a type of its own, so a percentage is
// never passed where a quantity is meant.
template <class Tag, int Places>
class FixedDecimal {
public:
    static constexpr int kPlaces = Places;
    static constexpr qint64 kScale = decimal::powerOfTen(Places);

    constexpr FixedDecimal() = default;
    static constexpr FixedDecimal fromUnits(qint64 units) { return FixedDecimal(units); }
    // Typed or stored text: "7.5", " -0.25 ", "1e-05". Nothing for anything else or what does not fit.
    static std::optional<FixedDecimal> parse(QStringView text) {
        const auto units = decimal::parseScaled(text, Places);
        return units ? std::optional(FixedDecimal(*units)) : std::nullopt;
    }
    // A stored value (INTEGER, REAL or numeric text); NULL and blank text are 0.
    static std::optional<FixedDecimal> fromStored(const QVariant& stored) {
        const auto units = decimal::readScaled(stored, Places);
        return units ? std::optional(FixedDecimal(*units)) : std::nullopt;
    }

    constexpr qint64 units() const { return m_units; }
    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isWhole() const { return m_units % kScale == 0; }
    double toDouble() const { return double(m_units) / double(kScale); }
    // "7.5", "0.1", "12": as many digits as the value has.
    QString toText() const { return decimal::scaledText(m_units, Places); }

    constexpr auto operator<=>(const FixedDecimal&) const = default;

private:
    constexpr explicit FixedDecimal(qint64 units)
        : m_units(units) {}
    qint64 m_units = 0;
};

struct PercentTag;
struct QuantityTag;

// A percentage where 7.5 means 7.5 per cent (tax rates, discounts), exact to a millionth of a per cent.
// Stored as REAL.
using Percent = FixedDecimal<PercentTag, 6>;
// A count that may hold a fraction (hours, a quantity), exact to a ten-thousandth. Stored as INTEGER when
// whole, else REAL.
using Quantity = FixedDecimal<QuantityTag, 4>;

} // namespace braidmere
