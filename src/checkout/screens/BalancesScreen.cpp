/*
 * Runs the balances report of a customer range screen: the constructor fixes the shared labels and
 * help text, and run() takes the chosen dates and customer and hands the subclass's layout and
 * rows to the report window.
 */
#include "checkout/screens/BalancesScreen.h"

#include "report/screens/ReportWindow.h"

#include <QPushButton>

namespace braidmere {

BalancesScreen::BalancesScreen(const QString& name, const QString& caption, const QString& helpText,
                               QWidget* parent)
    : CustomerRangeScreen(name, caption,
                          {.customerLabel = QStringLiteral("Customer by ID:"),
                           .buttonName = QStringLiteral("cmdPriint"),
                           .buttonCaption = QStringLiteral("Report"),
                           .helpText = helpText,
                           .helpTitle = QStringLiteral("View Balances")},
                          parent) {
    cmdRun->setDefault(true);
}

void BalancesScreen::run() {
    const auto dates = range();
    if (!dates)
        return;
    const QString chosen = customer();
    // A failure of either the layout or the data is reported under this screen's own title.
    ReportWindow::showReport(reportLayout(chosen), reportData(chosen, dates->first, dates->second),
                             {.failureTitle = windowTitle()});
}

} // namespace braidmere
