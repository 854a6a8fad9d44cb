#include "giftcards/screens/PackageBalancesScreen.h"

#include "core/AppContext.h"
#include "giftcards/PackageBalancesReport.h"
#include "report/screens/ReportWindow.h"

#include <QPushButton>

namespace braidmere {

PackageBalancesScreen::PackageBalancesScreen(QWidget* parent)
    : CustomerRangeScreen(kName, QStringLiteral("Customers Packages Balances and History"),
                          {.customerLabel = QStringLiteral("Customer by ID:"),
                           .buttonName = QStringLiteral("cmdPriint"),
                           .buttonCaption = QStringLiteral("Report"),
                           .helpText = helpText(),
                           .helpTitle = QStringLiteral("View Balances")},
                          parent) {
    cmdRun->setDefault(true);
}

QString PackageBalancesScreen::helpText() {
    return QStringLiteral(
        "To view Customer Package Balances, find customer by ID on drop down list, enter date or "
        "date ranges, then click report button.");
}

void PackageBalancesScreen::run() {
    const auto dates = range();
    if (!dates)
        return;
    const QString chosen = customer();
    ReportWindow::showReport(PackageBalancesReport::layoutFor(chosen),
                             PackageBalancesReport::data(chosen, dates->first, dates->second),
                             {.failureTitle = windowTitle()});
}

} // namespace braidmere
