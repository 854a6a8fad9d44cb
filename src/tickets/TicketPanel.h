#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace braidmere {

struct TicketLine;
struct TicketTotals;

// What the checkout page's totals panel shows for one ticket (boxes 0 to 8 of txtticketfields): per row
// (products, services, back bar) the untaxed sub-total, the tax and the taxed total, in whole cents as
// the ticket's totals make them (the taxed totals are its RetailTotal, ServiceTotal and WholesaleTotal).
// The three boxes of a row add up, and so do the rows to the ticket's AllTotal.
struct TicketPanel {
    Money productSubTotal;
    Money productTax;
    Money productTotal;
    Money serviceSubTotal;
    Money serviceTax;
    Money serviceTotal;
    Money backBarSubTotal;
    Money backBarTax;
    Money backBarTotal;
    int productLines = 0;
    int serviceLines = 0;

    bool hasLines() const { return productLines + serviceLines > 0; }

    // From the ticket's lines, as they are now.
    static Result<TicketPanel> load(qint64 ticketId);
    // From the ticket's lines and the totals made from them.
    static TicketPanel of(const std::vector<TicketLine>& lines, const TicketTotals& totals);
};

// The change of a ticket from its total, the amount tendered and the tip: tendering more than the total
// gives the excess as change, less or exactly the total gives 0; the change less the tip may be negative.
// An empty amount counts as 0. The amount due is the total in whole cents (half away from zero), so a
// total stored to four places by an older version is paid by the amount the customer was shown.
struct TicketChange {
    Money change;
    Money tips;
    Money changeDue;
    bool shortPayment = false; // tendered less than the total

    static TicketChange compute(Money allTotal, Money tendered, Money tips);
};

// The payment-type option the panel selects for a ticket's tender words, the first that is not empty of
// CreditCard (0, "CCard"), Check (2), Cash (1) and PaymentGiftCertificate (4); -1 when all are empty.
// "Debit Card" (3) is never selected this way.
int PaymentOptionFor(const QString& creditCard, const QString& check, const QString& cash,
                     const QString& giftCertificate);

} // namespace braidmere
