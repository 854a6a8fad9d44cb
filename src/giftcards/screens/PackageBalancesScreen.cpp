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
    Result<ReportData> rows = PackageBalancesReport::data(chosen, dates->first, dates->second);
    if (!rows) {
        app().prompts().unexpectedError(rows.error(), windowTitle());
        return;
    }
    ReportDefinition layout = PackageBalancesReport::layout();
    if (Result<void> set = layout.setSectionVisible(u"ReportFooter", chosen.isEmpty()); !set) {
        app().prompts().unexpectedError(set.error(), windowTitle());
        return;
    }
    ReportWindow::showReport(std::move(layout), std::move(rows).value(), {.modal = true});
}

} // namespace braidmere
