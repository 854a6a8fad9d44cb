#include "reports/screens/GiftBalancesScreen.h"

#include "core/AppContext.h"
#include "report/screens/ReportWindow.h"
#include "reports/GiftBalancesReport.h"
#include "widgets/screens/PrefixListCombo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace braidmere {

GiftBalancesScreen::GiftBalancesScreen(QWidget* parent)
    : CustomerRangeScreen(kName, QStringLiteral("Customers' Gift Certificate Balances"),
                          {.customerLabel = QStringLiteral("Customer by ID:"),
                           .buttonName = QStringLiteral("cmdPriint"),
                           .buttonCaption = QStringLiteral("Report"),
                           .helpText = helpText(),
                           .helpTitle = QStringLiteral("View Balances")},
                          parent) {
    dtcCustomer->setToolTip(QStringLiteral("Leave empty for every customer with tickets"));
    cmdRun->setDefault(true);
    chkDetails = new QCheckBox(QStringLiteral("Show Details"), this);
    chkDetails->setObjectName(QStringLiteral("chkDetails"));
    chkDetails->setChecked(true);
    chkDetails->setToolTip(QStringLiteral("List each customer's tickets of the date range"));
    buttonRow()->insertWidget(0, chkDetails);
}

QString GiftBalancesScreen::helpText() {
    return QStringLiteral(
        "To view Customer Gift Certificate Balances, find customer by ID on drop down list, "
        "enter date or date ranges, then click report button.");
}

void GiftBalancesScreen::run() {
    const auto dates = range();
    if (!dates)
        return;
    const QString chosen = customer();
    ReportWindow::showReport(GiftBalancesReport::layoutFor(chosen, chkDetails->isChecked()),
                             GiftBalancesReport::data(chosen, dates->first, dates->second),
                             {.failureTitle = windowTitle()});
}

} // namespace braidmere
