#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace braidmere {

struct TicketLine;

// What the checkout page's totals panel shows for one ticket (boxes 0 to 8 of txtticketfields): per row
// (products, services, back bar) the untaxed sub-total, the tax and the taxed total. The taxed totals are
// the ticket's stored RetailTotal, ServiceTotal and WholesaleTotal; the sub-totals are summed exactly from
// the lines; each tax is the taxed total less the sub-total as the boxes show them, in cents, so the
// three boxes of a row always agree.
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

    // Reads the ticket's lines and stored totals (run RecalcTicketTotals first for fresh totals).
    static Result<TicketPanel> load(qint64 ticketId);
    // From the ticket's lines and its taxed totals (RetailTotal, ServiceTotal, WholesaleTotal).
    static Result<TicketPanel> fromLines(const std::vector<TicketLine>& lines, Money productTotal,
                                         Money serviceTotal, Money backBarTotal);
};

// The change of a ticket from its total, the amount tendered and the tip: tendering more than the total
// gives the excess as change, less or exactly the total gives 0; the change less the tip may be negative.
// An empty amount counts as 0.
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
