/*
 * Prints a ticket's receipt line by line. receiptTarget picks the receipt printer from the
 * installed printers and the setting. PrintReceipt writes the header, the service and product
 * lines, the subtotals and taxes, and the tender and change, then ends the document. When the
 * target cannot be opened and names neither a printer nor a PDF, the user picks a target and the
 * receipt is printed again on it.
 */
#include "checkout/screens/ReceiptPrinter.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "core/SettingKeys.h"
#include "platform/LinePrinter.h"
#include "platform/screens/PrintDevices.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace braidmere {

namespace {

const QString kRule = QStringLiteral("____________________________________");

QString shown(Money amount) {
    return amount.toCurrency();
}

} // namespace

PrintTarget receiptTarget() {
    // ChooseReceiptPrinter picks from the available printer names and the stored setting; a target
    // with an empty name is handled in PrintReceipt.
    return PrintTarget::printer(ChooseReceiptPrinter(QPrinterInfo::availablePrinterNames(),
                                                     app().settings().value(keys::ReceiptPrinter)));
}

Result<void> PrintReceipt(const Receipt& r, const PrintTarget& target) {
    std::unique_ptr<QPrinter> device = createPrinter(target);
    LinePrinter out(*device);
    if (!out.isActive()) {
        if (!target.isPdf() && target.printerName.isEmpty()) {
            // No receipt printer named or found, and no default printer to take the job: the receipt is
            // offered as any document is, to a printer or a PDF file of the user's choosing.
            const std::optional<PrintTarget> chosen =
                app().prompts().print({.title = QStringLiteral("Receipt")});
            if (!chosen)
                return Failure{QStringLiteral("no printer was chosen.")};
            if (!chosen->isPdf() && chosen->printerName.isEmpty())
                return Failure{QStringLiteral("there is no printer to print it on.")};
            // The retry cannot ask again: the chosen target names a printer or a PDF, so a second
            // failure falls through to the not-available message.
            return PrintReceipt(r, *chosen);
        }
        // The caller says what could not be done; these say why.
        return Failure{QStringLiteral("the printer \"%1\" is not available.")
                           .arg(target.isPdf() ? target.pdfPath : target.printerName)};
    }
    // The whole receipt prints in 10-point bold Arial.
    out.setFont(QStringLiteral("Arial"), 10, true);
    const PrintItem at30 = PrintItem::tab(30);
    for (int i = 0; i < 4; ++i)
        out.print();
    out.print({PrintItem::tab(15), "Salon Receipt"});
    out.print({kRule});
    out.print({QStringLiteral("CustomerID: ") + r.customerId});
    out.print({QStringLiteral("Employee: ") + r.employee});
    out.print({QStringLiteral("Customer Name: ") + r.customerName});
    for (const Receipt::Line& line : r.services)
        out.print({line.quantity, PrintItem::spc(0), line.name, at30, shown(line.price)});
    // Each product prints two lines: its price, then its back-bar amount under a Back Bar rule.
    for (const Receipt::Line& line : r.products) {
        out.print({line.quantity, PrintItem::spc(0), line.name, at30, shown(line.price)});
        out.print({"________________Back Bar____________"});
        out.print({line.quantity, PrintItem::spc(0), line.name, at30, shown(line.backBar)});
    }
    const TicketPanel& p = r.panel;
    const TicketTender& t = r.tender;
    out.print({kRule});
    out.print({"Product Total-> ", at30, shown(p.productSubTotal)});
    out.print({"Services Total-> ", at30, shown(p.serviceSubTotal)});
    out.print({"Back Bar Total-> ", at30, shown(p.backBarSubTotal)});
    out.print({"Product Tax Total-> ", at30, shown(p.productTax)});
    out.print({"Service Tax Total-> ", at30, shown(p.serviceTax)});
    out.print({"BB Tax Total-> ", at30, shown(p.backBarTax)});
    out.print({kRule});
    out.print({"All Total: ", at30, shown(r.allTotal)});
    out.print({"Tendered: ", at30, shown(t.tendered)});
    out.print({"_____________PaymentType____________"});
    // A tender not used prints an empty line.
    const auto tender = [&](const QString& word, Money amount) {
        // A tender counts as used when it has a word or an amount other than zero; an empty word
        // with 5.00, for example, still prints.
        if (word.isEmpty() && amount.isZero())
            out.print({PrintItem::spc(0)});
        else
            out.print({PrintItem::spc(0), word, at30, shown(amount)});
    };
    tender(t.creditCard, t.creditCardAmount);
    tender(t.cash, t.cashAmount);
    tender(t.check, t.checkAmount);
    tender(t.debitCard, t.debitAmount);
    tender(t.giftCertificate, t.giftCertificateAmount);
    out.print({kRule});
    out.print({"Change: ", at30, shown(t.change)});
    out.print({"Tips: ", at30, shown(t.tips)});
    out.print({"Change-Tips: ", at30, shown(t.changeDue)});
    out.print({QStringLiteral("Appt Date: ") + dates::toUs(r.orderDate)});
    out.print({QStringLiteral("TicketID: ") + QString::number(r.ticketId)});
    out.print({PrintItem::tab(15), "Thank You !"});
    // A failure from endDoc is returned as it is.
    if (Result<void> ended = out.endDoc(); !ended)
        return ended;
    return success();
}

} // namespace braidmere
