/*
 * Turns a PrintTarget into a high-resolution printer for one job, and reads a target back from a
 * printer. createPrinter makes the printer offered to the print dialog, and targetOf then reports
 * what the user chose in it.
 */
#include "platform/screens/PrintDevices.h"

#include <QPageLayout>
#include <QPrinter>

namespace braidmere {

std::unique_ptr<QPrinter> createPrinter(const PrintTarget& target) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (target.isPdf()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(target.pdfPath);
    } else if (!target.printerName.isEmpty()) {
        printer->setPrinterName(target.printerName);
    }
    printer->setPageOrientation(target.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait);
    // Zero for both pages leaves QPrinter's page range unset.
    if (target.fromPage > 0 || target.toPage > 0)
        printer->setFromTo(target.fromPage, target.toPage);
    printer->setCopyCount(target.copies);
    return printer;
}

PrintTarget targetOf(const QPrinter& printer) {
    PrintTarget target;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        target.pdfPath = printer.outputFileName();
    else
        target.printerName = printer.printerName();
    target.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                             ? PageOrientation::Landscape
                             : PageOrientation::Portrait;
    // For any other print range, the page fields stay as PrintTarget makes them.
    if (printer.printRange() == QPrinter::PageRange) {
        target.fromPage = printer.fromPage();
        target.toPage = printer.toPage();
    }
    target.copies = printer.copyCount();
    return target;
}

} // namespace braidmere
