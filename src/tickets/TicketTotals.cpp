#include "tickets/TicketTotals.h"

#include <limits>
#include <optional>
#include <utility>

namespace braidmere {

namespace {

// Every sum is kept over this one denominator: the quantity's scale and two per-cent factors
// (the discount's and the tax's), so nothing is rounded until the sum is complete.
constexpr __int128 kDenominator =
    __int128(TicketLine::kQuantityScale) * TicketLine::kHundredPercent * TicketLine::kHundredPercent;

// Exact sums of one ticket, each over kDenominator, in ten-thousandths.
class ExactSums {
public:
    // Adds one amount (a price times the line's quantity and discount) with its taxes.
    bool addAmount(Money price, const TicketLine& line, __int128& taxedSum) {
        __int128 base = 0;
        __int128 taxed = 0;
        // The factors are worked out in 128 bits too: a stored rate or discount may be any 64-bit value.
        const __int128 discounted = __int128(TicketLine::kHundredPercent) - line.discount;
        const __int128 taxFactor =
            __int128(TicketLine::kHundredPercent) + line.stateTax + __int128(line.cityTax) + line.countyTax;
        if (__builtin_mul_overflow(__int128(price.units()), __int128(line.quantity), &base) ||
            __builtin_mul_overflow(base, discounted, &base) ||
            __builtin_mul_overflow(base, taxFactor, &taxed))
            return false;
        return add(taxedSum, taxed) && add(m_all, taxed) && addTax(m_state, base, line.stateTax) &&
               addTax(m_county, base, line.countyTax) && addTax(m_city, base, line.cityTax);
    }

    bool addLine(const TicketLine& line) {
        __int128& sales = line.kind == TicketLine::Kind::Product ? m_retail : m_service;
        return addAmount(line.salesPrice, line, sales) && addAmount(line.wholesalePrice, line, m_wholesale);
    }

    // Nothing when a total does not fit in an amount.
    std::optional<TicketTotals> totals() const {
        TicketTotals t;
        for (auto [sum, total] :
             {std::pair{m_retail, &t.retailTotal}, std::pair{m_wholesale, &t.wholesaleTotal},
              std::pair{m_service, &t.serviceTotal}, std::pair{m_state, &t.salesTaxState},
              std::pair{m_county, &t.salesTaxCounty}, std::pair{m_city, &t.salesTaxCity},
              std::pair{m_all, &t.allTotal}}) {
            const auto amount = rounded(sum);
            if (!amount)
                return std::nullopt;
            *total = *amount;
        }
        const auto stateAndCounty = t.salesTaxState.plus(t.salesTaxCounty);
        const auto taxes = stateAndCounty ? stateAndCounty->plus(t.salesTaxCity) : std::nullopt;
        const auto beforeTax = taxes ? t.allTotal.minus(*taxes) : std::nullopt;
        if (!beforeTax)
            return std::nullopt;
        t.taxTotal = *taxes;
        t.subTotal = *beforeTax;
        return t;
    }

private:
    static bool add(__int128& sum, __int128 value) { return !__builtin_add_overflow(sum, value, &sum); }
    static bool addTax(__int128& sum, __int128 base, qint64 rate) {
        __int128 tax = 0;
        return !__builtin_mul_overflow(base, __int128(rate), &tax) && add(sum, tax);
    }
    // The one rounding: to four places, half to even; nothing when the amount does not fit.
    static std::optional<Money> rounded(__int128 sum) {
        const __int128 units = divideRounded128(sum, kDenominator, Rounding::HalfEven);
        if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min())
            return std::nullopt;
        return Money::fromUnits(qint64(units));
    }

    __int128 m_retail = 0;
    __int128 m_wholesale = 0;
    __int128 m_service = 0;
    __int128 m_state = 0;
    __int128 m_county = 0;
    __int128 m_city = 0;
    __int128 m_all = 0;
};

} // namespace

Result<TicketTotals> TicketTotals::fromLines(const std::vector<TicketLine>& lines) {
    ExactSums sums;
    for (const TicketLine& line : lines) {
        if (!sums.addLine(line))
            return Failure{QStringLiteral("The ticket's amounts are too large to total.")};
    }
    if (const auto totals = sums.totals())
        return *totals;
    return Failure{QStringLiteral("The ticket's amounts are too large to total.")};
}

} // namespace braidmere
