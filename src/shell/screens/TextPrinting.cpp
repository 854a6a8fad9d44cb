/*
 * Prints a formatted text document on a printer made for the target, inside one-inch margins, and
 * returns either the page count or the standard failure message.
 */
#include "shell/screens/TextPrinting.h"

#include "platform/screens/PrintDevices.h"
#include "widgets/PrintRichText.h"

#include <QPainter>
#include <QPrinter>

namespace braidmere {

namespace {

// Twips are twentieths of a point, 1440 to the inch, so each of the four margins passed below is
// one inch.
constexpr double kInch = 1440; // twips

} // namespace

Result<int> printTextDocument(const QTextDocument& document, const PrintTarget& target) {
    const std::unique_ptr<QPrinter> printer = createPrinter(target);
    QPainter painter;
    // A printer that is not valid is caught before begin is tried; either failure returns the
    // message without printing anything.
    if (!printer->isValid() || !painter.begin(printer.get()))
        return Failure{printFailedMessage()};
    const Result<int> pages = PrintRichText(document, painter, {kInch, kInch, kInch, kInch});
    painter.end();
    return pages;
}

QString printFailedMessage() {
    return QStringLiteral("A printing error has occurred. You may not have a Printer installed.");
}

} // namespace braidmere
