#pragma once

#include "core/Money.h"
#include "core/Result.h"
#include "tickets/TicketLine.h"

#include <QVariant>

#include <vector>

namespace braidmere {

// A ticket's totals and taxes, as the Orders row stores them.
//
// Each line has two amounts, its sales amount SalesPrice x Quantity x (1 - Discount/100) and its back-bar
// amount WholesalePrice x Quantity x (1 - Discount/100), both taxed at the sum of its three rates. The
// totals are exact sums over the lines, each rounded once to four places, half to even:
// RetailTotal the taxed sales amounts of the product lines, ServiceTotal those of the service lines,
// WholesaleTotal the taxed back-bar amounts of both kinds, SalesTaxState/County/City the taxes of every
// amount, AllTotal every taxed amount. TaxTotal is the sum of the three rounded taxes and SubTotal is
// AllTotal less TaxTotal, so SubTotal + TaxTotal is always AllTotal.
struct TicketTotals {
    Money retailTotal;
    Money wholesaleTotal;
    Money serviceTotal;
    Money salesTaxState;
    Money salesTaxCounty;
    Money salesTaxCity;
    Money subTotal;
    Money taxTotal;
    Money allTotal;

    bool operator==(const TicketTotals&) const = default;

    // Fails only for amounts too large to total (far beyond any ticket).
    static Result<TicketTotals> fromLines(const std::vector<TicketLine>& lines);
};

} // namespace braidmere
