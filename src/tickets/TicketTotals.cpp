/*
 * Totals a ticket from its lines. Each line's sale and back-bar amounts are worked out and rounded
 * to cents. The state, county and city taxes are each computed exactly over all those amounts and
 * shared back to them in whole cents by ShareTax. The per-line money is then summed into the
 * ticket's sub-totals, taxes and grand totals, and any amount that no longer fits fails the whole
 * total with one message.
 */
#include "tickets/TicketTotals.h"

#include "tickets/TaxShare.h"

#include <array>
#include <optional>

namespace braidmere {

namespace {

Failure tooLarge() {
    return Failure{QStringLiteral("The ticket's amounts are too large to total.")};
}

// A sum that says when it no longer fits.
class CheckedSum {
public:
    // Once an addition fails to fit, the sum stays empty and later adds are ignored, so value()
    // reports the failure at the end.
    void add(Money amount) {
        if (m_sum)
            m_sum = m_sum->plus(amount);
    }
    const std::optional<Money>& value() const { return m_sum; }

private:
    std::optional<Money> m_sum = Money();
};

} // namespace

// Works in exact money and rounds once, half away from zero to cents. Price 9.99, quantity 3 and a
// discount of one tenth give 29.97 less 2.997, which is 26.973 and rounds to 26.97. The result is
// empty when the rounded amount doesn't fit.
std::optional<Money> LineAmount(Money price, const TicketLine& line) {
    const ExactMoney gross = ExactMoney(price).times(line.quantity);
    return (gross - gross.times(line.discount)).rounded(RoundTo::CentsHalfAwayFromZero);
}

Result<TicketTotals> TicketTotals::fromLines(const std::vector<TicketLine>& lines) {
    TicketTotals t;
    t.lines.reserve(lines.size());
    for (const TicketLine& line : lines) {
        const std::optional<Money> sale = LineAmount(line.salesPrice, line);
        const std::optional<Money> backBar = LineAmount(line.wholesalePrice, line);
        if (!sale || !backBar)
            return tooLarge();
        t.lines.push_back({.sale = *sale, .backBar = *backBar});
    }

    // Each tax over every amount, the sale then the back bar of each line, shared back out in that order.
    const std::array<Percent TicketLine::*, 3> rates = {&TicketLine::stateTax, &TicketLine::countyTax,
                                                        &TicketLine::cityTax};
    const std::array<Money LineTaxes::*, 3> shares = {&LineTaxes::state, &LineTaxes::county,
                                                      &LineTaxes::city};
    // For each tax, the sale and back-bar amounts alternate per line, the sale at 2i and the back
    // bar at 2i+1, and the shares are read back from the same positions.
    for (std::size_t k = 0; k < rates.size(); ++k) {
        std::vector<ExactMoney> exact;
        exact.reserve(2 * lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Each line's own rate is used, so lines may carry different rates.
            const Percent rate = lines[i].*rates[k];
            exact.push_back(ExactMoney(t.lines[i].sale).times(rate));
            exact.push_back(ExactMoney(t.lines[i].backBar).times(rate));
        }
        const std::optional<std::vector<Money>> shared = ShareTax(exact);
        if (!shared)
            return tooLarge();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            t.lines[i].saleTax.*shares[k] = (*shared)[2 * i];
            t.lines[i].backBarTax.*shares[k] = (*shared)[2 * i + 1];
        }
    }

    // Product and service sales are split by kind, while backBar sums every line's back-bar amount
    // whatever its kind.
    CheckedSum productSales, productTax, serviceSales, serviceTax, backBar, backBarTax, state, county, city;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineMoney& m = t.lines[i];
        const bool product = lines[i].kind == ItemKind::Product;
        (product ? productSales : serviceSales).add(m.sale);
        backBar.add(m.backBar);
        // Both the sale tax and the back-bar tax feed the state, county and city sums. The
        // back-bar tax goes to backBarTax, and the sale tax to the product or service tax by the
        // line's kind.
        for (const LineTaxes* taxes : {&m.saleTax, &m.backBarTax}) {
            state.add(taxes->state);
            county.add(taxes->county);
            city.add(taxes->city);
            (taxes == &m.backBarTax ? backBarTax : product ? productTax : serviceTax).add(taxes->sum());
        }
    }
    for (const auto& [sum, total] :
         {std::pair{&productSales, &t.productSubTotal}, std::pair{&productTax, &t.productTax},
          std::pair{&serviceSales, &t.serviceSubTotal}, std::pair{&serviceTax, &t.serviceTax},
          std::pair{&backBar, &t.backBarSubTotal}, std::pair{&backBarTax, &t.backBarTax},
          std::pair{&state, &t.salesTaxState}, std::pair{&county, &t.salesTaxCounty},
          std::pair{&city, &t.salesTaxCity}}) {
        // Any sum that overflowed fails the whole total.
        if (!sum->value())
            return tooLarge();
        *total = *sum->value();
    }
    const std::optional<Money> retail = t.productSubTotal.plus(t.productTax);
    const std::optional<Money> service = t.serviceSubTotal.plus(t.serviceTax);
    const std::optional<Money> wholesale = t.backBarSubTotal.plus(t.backBarTax);
    const std::optional<Money> stateAndCounty = t.salesTaxState.plus(t.salesTaxCounty);
    // Each chained addition is skipped once an earlier one came back empty, so a single overflow
    // empties every total built on it.
    const std::optional<Money> taxes = stateAndCounty ? stateAndCounty->plus(t.salesTaxCity) : std::nullopt;
    const std::optional<Money> sales = t.productSubTotal.plus(t.serviceSubTotal);
    const std::optional<Money> beforeTax = sales ? sales->plus(t.backBarSubTotal) : std::nullopt;
    // allTotal is the three sub-totals plus the state, county and city taxes.
    const std::optional<Money> all = beforeTax && taxes ? beforeTax->plus(*taxes) : std::nullopt;
    if (!retail || !service || !wholesale || !all)
        return tooLarge();
    t.retailTotal = *retail;
    t.serviceTotal = *service;
    t.wholesaleTotal = *wholesale;
    t.subTotal = *beforeTax;
    t.taxTotal = *taxes;
    t.allTotal = *all;
    return t;
}

} // namespace braidmere
