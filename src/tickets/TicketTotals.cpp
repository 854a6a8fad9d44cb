#include "tickets/TicketTotals.h"

#include <optional>
#include <utility>

namespace braidmere {

namespace {

// Exact sums of one ticket: nothing is rounded until a sum is complete.
class ExactSums {
public:
    void addLine(const TicketLine& line) {
        addAmount(line.salesPrice, line, line.kind == ItemKind::Product ? m_retail : m_service);
        addAmount(line.wholesalePrice, line, m_wholesale);
    }

    // Nothing when a total does not fit in an amount.
    std::optional<TicketTotals> totals() const {
        TicketTotals t;
        for (auto [sum, total] :
             {std::pair{&m_retail, &t.retailTotal}, std::pair{&m_wholesale, &t.wholesaleTotal},
              std::pair{&m_service, &t.serviceTotal}, std::pair{&m_state, &t.salesTaxState},
              std::pair{&m_county, &t.salesTaxCounty}, std::pair{&m_city, &t.salesTaxCity},
              std::pair{&m_all, &t.allTotal}}) {
            // The one rounding: to four places, half to even.
            const std::optional<Money> amount = sum->rounded(RoundTo::FourPlacesHalfEven);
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
    // Adds one amount (a price times the line's quantity, less its discount) with its taxes.
    void addAmount(Money price, const TicketLine& line, ExactMoney& taxedSum) {
        const ExactMoney gross = ExactMoney(price).times(line.quantity);
        const ExactMoney base = gross - gross.times(line.discount);
        const ExactMoney state = base.times(line.stateTax);
        const ExactMoney county = base.times(line.countyTax);
        const ExactMoney city = base.times(line.cityTax);
        const ExactMoney taxed = base + state + county + city;
        taxedSum += taxed;
        m_all += taxed;
        m_state += state;
        m_county += county;
        m_city += city;
    }

    ExactMoney m_retail;
    ExactMoney m_wholesale;
    ExactMoney m_service;
    ExactMoney m_state;
    ExactMoney m_county;
    ExactMoney m_city;
    ExactMoney m_all;
};

} // namespace

Result<TicketTotals> TicketTotals::fromLines(const std::vector<TicketLine>& lines) {
    ExactSums sums;
    for (const TicketLine& line : lines)
        sums.addLine(line);
    if (const auto totals = sums.totals())
        return *totals;
    return Failure{QStringLiteral("The ticket's amounts are too large to total.")};
}

} // namespace braidmere
