/*
 * Opens a printer for the target and sends the check's lines through a LinePrinter in order. A
 * line with points sets an Arial font, a line with a tab column moves to that column, an empty
 * line feeds a blank line, and any other line prints its text. If either open fails, the same
 * message is returned before anything prints.
 */
#include "ledger/screens/CheckPrint.h"

#include "platform/LinePrinter.h"
#include "platform/screens/PrintDevices.h"

#include <QPrinter>

namespace braidmere {

Result<void> PrintCheck(const PrintedCheck& check, const PrintTarget& target) {
    const std::unique_ptr<QPrinter> device = createPrinter(target);
    if (!device || !device->isValid())
        return Failure{QStringLiteral("The check could not be printed: the printer could not be opened.")};
    LinePrinter printer(*device);
    if (!printer.isActive())
        return Failure{QStringLiteral("The check could not be printed: the printer could not be opened.")};
    const QString arial = QStringLiteral("arial");
    for (const CheckLine& line : CheckLines(check)) {
        // A line with no points keeps the font set by the last line that had some.
        if (line.points > 0)
            printer.setFont(arial, line.points, false, true);
        // A tab column takes precedence, so a line that has one prints only the tab and never its
        // text.
        if (line.tabColumn > 0)
            printer.print({PrintItem::tab(line.tabColumn)});
        else if (line.text.isEmpty())
            printer.print();
        else
            printer.print({line.text});
    }
    // Once every line is sent, the result of ending the document becomes the result of the print.
    return printer.endDoc();
}

} // namespace braidmere
