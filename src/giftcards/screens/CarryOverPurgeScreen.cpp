/*
 * Sets up a customer-and-date-range screen that purges one customer's gift carry-over balances.
 * The CustomerRangeScreen base is given the Purge button, its caption and the help text. run()
 * asks for confirmation, then reads the chosen customer and the date range, calls PurgeCarryOver
 * and reports either its outcome or its error.
 */
#include "giftcards/screens/CarryOverPurgeScreen.h"

#include "core/AppContext.h"
#include "giftcards/CarryOverPurge.h"

namespace braidmere {

CarryOverPurgeScreen::CarryOverPurgeScreen(QWidget* parent)
    : CustomerRangeScreen(kName, QStringLiteral("Purge Gift Certificate Carryover  Balances by dates"),
                          {.customerLabel = QStringLiteral("Customer:"),
                           .buttonName = QStringLiteral("cmdPurge"),
                           .buttonCaption = QStringLiteral("Purge"),
                           .helpText = helpText(),
                           .helpTitle = title()},
                          parent) {}

QString CarryOverPurgeScreen::title() {
    return QStringLiteral("Purge Gift Certificates");
}

QString CarryOverPurgeScreen::questionText() {
    return QStringLiteral("You will now purge the Gift Certificate balances for this customer. Continue?");
}

QString CarryOverPurgeScreen::helpText() {
    return QStringLiteral(
        "To Purge Customer Gift Certificate Carryover Balances, find customer on drop down list, "
        "enter date or date ranges, then click purge button.");
}

void CarryOverPurgeScreen::run() {
    Prompts& prompts = app().prompts();
    // Any answer but Ok ends here, before the customer or the dates are read.
    if (prompts.message({.text = questionText(),
                         .title = title(),
                         .buttons = PromptButton::Ok | PromptButton::Cancel,
                         .icon = PromptIcon::Warning}) != PromptButton::Ok)
        return;
    const QString chosen = customer();
    // An empty customer choice ends without a purge and without a message from this method.
    if (chosen.isEmpty())
        return;
    const auto dates = range();
    // When range() gives no dates, nothing is purged.
    if (!dates)
        return;
    const Result<PurgeOutcome> purged = PurgeCarryOver(chosen, dates->first, dates->second);
    if (!purged) {
        // A failed purge is reported as an unexpected error under this screen's title.
        prompts.unexpectedError(purged.error(), title());
        return;
    }
    prompts.message(
        {.text = purgeOutcomeText(purged.value()), .title = title(), .icon = PromptIcon::Information});
}

} // namespace braidmere
