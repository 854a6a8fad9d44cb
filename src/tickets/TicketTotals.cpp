#include "tickets/TicketTotals.h"

namespace braidmere {

namespace {

constexpr qint64 kHundredPercent = 100 * TicketLine::kPercentScale;

// Every sum is kept over this one denominator: the quantity's scale and two per-cent factors
// (the discount's and the tax's), so nothing is rounded until the sum is complete.
constexpr __int128 kDenominator = __int128(TicketLine::kQuantityScale) * kHundredPercent * kHundredPercent;

// Exact sums of one ticket, each over kDenominator, in ten-thousandths.
class ExactSums {
public:
    // Adds one amount (a price times the line's quantity and discount) with its taxes.
    bool addAmount(Money price, const TicketLine& line, __int128& taxedSum) {
        __int128 base = 0;
        __int128 taxed = 0;
        const qint64 discounted = kHundredPercent - line.discount;
        const qint64 taxFactor = kHundredPercent + line.stateTax + line.cityTax + line.countyTax;
        if (__builtin_mul_overflow(__int128(price.units()), __int128(line.quantity), &base) ||
            __builtin_mul_overflow(base, __int128(discounted), &base) ||
            __builtin_mul_overflow(base, __int128(taxFactor), &taxed))
            return false;
        return add(taxedSum, taxed) && add(m_all, taxed) && addTax(m_state, base, line.stateTax) &&
               addTax(m_county, base, line.countyTax) && addTax(m_city, base, line.cityTax);
    }

    bool addLine(const TicketLine& line) {
        __int128& sales = line.kind == TicketLine::Kind::Product ? m_retail : m_service;
        return addAmount(line.salesPrice, line, sales) && addAmount(line.wholesalePrice, line, m_wholesale);
    }

    TicketTotals totals() const {
        TicketTotals t;
        t.retailTotal = rounded(m_retail);
        t.wholesaleTotal = rounded(m_wholesale);
        t.serviceTotal = rounded(m_service);
        t.salesTaxState = rounded(m_state);
        t.salesTaxCounty = rounded(m_county);
        t.salesTaxCity = rounded(m_city);
        t.taxTotal = t.salesTaxState + t.salesTaxCounty + t.salesTaxCity;
        t.allTotal = rounded(m_all);
        t.subTotal = t.allTotal - t.taxTotal;
        return t;
    }

private:
    static bool add(__int128& sum, __int128 value) { return !__builtin_add_overflow(sum, value, &sum); }
    static bool addTax(__int128& sum, __int128 base, qint64 rate) {
        __int128 tax = 0;
        return !__builtin_mul_overflow(base, __int128(rate), &tax) && add(sum, tax);
    }
    // The one rounding: to four places, half to even. The quotient of any __int128 by kDenominator fits.
    static Money rounded(__int128 sum) {
        return Money::fromUnits(divideRounded(sum, kDenominator, Rounding::HalfEven));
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
    return sums.totals();
}

} // namespace braidmere
