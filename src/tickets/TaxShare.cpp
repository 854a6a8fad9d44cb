#include "tickets/TaxShare.h"

#include <algorithm>
#include <numeric>

namespace braidmere {

std::optional<std::vector<Money>> ShareTax(const std::vector<ExactMoney>& exactTaxes) {
    ExactMoney sum;
    for (const ExactMoney& tax : exactTaxes)
        sum += tax;
    const std::optional<Money> total = sum.rounded(RoundTo::CentsHalfAwayFromZero);
    if (!total)
        return std::nullopt;

    std::vector<Money> shares;
    std::vector<ExactMoney> remainders;
    shares.reserve(exactTaxes.size());
    remainders.reserve(exactTaxes.size());
    Money given;
    for (const ExactMoney& tax : exactTaxes) {
        const std::optional<Money> below = tax.centsBelow();
        const std::optional<Money> sofar = below ? given.plus(*below) : std::nullopt;
        if (!sofar)
            return std::nullopt;
        given = *sofar;
        shares.push_back(*below);
        remainders.push_back(tax - ExactMoney(*below));
    }
    // The total is the sum rounded, and each share lies less than a cent below its tax: between none and
    // one cent for each amount is left to give.
    const std::optional<Money> left = total->minus(given);
    if (!left)
        return std::nullopt;
    qint64 cents = left->units() / Money::fromCents(1).units();
    std::vector<std::size_t> order(exactTaxes.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&remainders](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    for (std::size_t i = 0; cents > 0 && i < order.size(); ++i, --cents)
        shares[order[i]] += Money::fromCents(1);
    return shares;
}

} // namespace braidmere
