#pragma once

#include "core/Money.h"
#include "core/Result.h"
#include "tickets/TicketLine.h"

#include <QVariant>

#include <optional>
#include <vector>

namespace braidmere {

// A line's amount at a price (its sales or its back-bar price): the price times the quantity less the
// discount, rounded once to whole cents, half away from zero, as its ticket charges it. Nothing for an
// amount too large to hold.
std::optional<Money> LineAmount(Money price, const TicketLine& line);

// One line's share of each of the ticket's three taxes.
struct LineTaxes {
    Money state;
    Money county;
    Money city;

    Money sum() const { return state + county + city; }
    bool operator==(const LineTaxes&) const = default;
};

// One line's money as its ticket charges it: its two amounts in whole cents and their shares of the
// ticket's taxes. Its ledger row posts amount() as the deposit and tax() as the withdrawal.
struct LineMoney {
    Money sale;    // SalesPrice x Quantity less the discount
    Money backBar; // WholesalePrice x Quantity less the discount
    LineTaxes saleTax;
    LineTaxes backBarTax;

    Money amount() const { return sale + backBar; }
    Money tax() const { return saleTax.sum() + backBarTax.sum(); }
    Money saleTotal() const { return sale + saleTax.sum(); }
    Money backBarTotal() const { return backBar + backBarTax.sum(); }
    bool operator==(const LineMoney&) const = default;
};

// A ticket's totals and taxes in whole cents, as the Orders row stores them, and how they fall on its
// lines.
//
// Each line has two amounts, its sales amount SalesPrice x Quantity x (1 - Discount/100) and its back-bar
// amount WholesalePrice x Quantity x (1 - Discount/100), each rounded once to whole cents, half away from
// zero (so a return rounds as its sale does). Each of the three taxes is the tax of all the amounts at
// their lines' rates, rounded once to whole cents the same way, and is shared out over the amounts by
// ShareTax. Every total is a sum of those cents: SubTotal the amounts, TaxTotal the three taxes, AllTotal
// both; RetailTotal the product lines' sales amounts with their taxes, ServiceTotal the service lines',
// WholesaleTotal every back-bar amount with its taxes. So RetailTotal + ServiceTotal + WholesaleTotal and
// SubTotal + TaxTotal are AllTotal, and the checkout panel's and the receipt's figures add up exactly.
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
    // The checkout panel's three rows, each before tax and its tax: the product lines' sales, the service
    // lines' sales, and the back bar of both.
    Money productSubTotal;
    Money productTax;
    Money serviceSubTotal;
    Money serviceTax;
    Money backBarSubTotal;
    Money backBarTax;
    // Each line's money, in the order of the lines given.
    std::vector<LineMoney> lines;

    bool operator==(const TicketTotals&) const = default;

    // Taxes are shared out in the order of the lines given: the ticket's product lines in the order they
    // were entered, then its service lines (ReadTicketLines). Fails only for amounts too large to total
    // (far beyond any ticket).
    static Result<TicketTotals> fromLines(const std::vector<TicketLine>& lines);
};

} // namespace braidmere
