#pragma once

#include "checkout/Receipt.h"
#include "core/PrintTarget.h"
#include "core/Result.h"

namespace braidmere {

// Prints the receipt of a ticket on the line printer, Arial 10 bold: the customer and employee, every
// service line, every product line with its back-bar line, the six sub-totals and taxes, the total, the
// amount tendered, the five tenders, the change, the tip and the change less the tip, the date and the
// ticket's number. A default printer's job on a machine that has none is offered in the print dialog
// (another printer, or a PDF file). A failure says why, in words the caller puts after its own.
Result<void> PrintReceipt(const Receipt& receipt, const PrintTarget& target);

// The print target of a receipt: the receipt printer chosen for this job alone (ChooseReceiptPrinter over
// the installed printers and the setting); the default printer when none matches.
PrintTarget receiptTarget();

} // namespace braidmere
