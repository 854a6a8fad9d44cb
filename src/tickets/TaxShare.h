#pragma once

#include "core/Money.h"

#include <optional>
#include <vector>

namespace braidmere {

// The one rule that shares a ticket's tax out over its amounts (each line's sale and back bar), applied
// to each of its three taxes. The ticket's tax is the exact sum of the amounts' taxes, rounded once to
// whole cents, half away from zero; each amount gets the whole cents at or below its exact tax, and the
// cents still to give go one each to the amounts with the largest remainders, a tie to the earlier
// amount. So the shares, in the order given, add up to the ticket's tax to the cent, whatever the signs.
// Nothing when a tax is too large to hold.
std::optional<std::vector<Money>> ShareTax(const std::vector<ExactMoney>& exactTaxes);

} // namespace braidmere
