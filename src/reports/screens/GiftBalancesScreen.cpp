/*
 * Fills in BalancesScreen's two report hooks for gift balances and adds a "Show Details" box to
 * the front of its button row. The box, ticked at first, changes only the layout: reportLayout
 * reads it on each call, while reportData builds the same rows either way.
 */
#include "reports/screens/GiftBalancesScreen.h"

#include "reports/GiftBalancesReport.h"
#include "widgets/screens/PrefixListCombo.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace braidmere {

GiftBalancesScreen::GiftBalancesScreen(QWidget* parent)
    : BalancesScreen(kName, QStringLiteral("Customers' Gift Certificate Balances"), helpText(), parent) {
    dtcCustomer->setToolTip(QStringLiteral("Leave empty for every customer with tickets"));
    chkDetails = new QCheckBox(QStringLiteral("Show Details"), this);
    chkDetails->setObjectName(QStringLiteral("chkDetails"));
    chkDetails->setChecked(true);
    chkDetails->setToolTip(QStringLiteral("List each customer's tickets of the date range"));
    // Index 0 puts the box before the row's existing buttons.
    buttonRow()->insertWidget(0, chkDetails);
}

QString GiftBalancesScreen::helpText() {
    return QStringLiteral(
        "To view Customer Gift Certificate Balances, find customer by ID on drop down list, "
        "enter date or date ranges, then click report button.");
}

Result<ReportDefinition> GiftBalancesScreen::reportLayout(const QString& customerId) const {
    return GiftBalancesReport::layoutFor(customerId, chkDetails->isChecked());
}

Result<ReportData> GiftBalancesScreen::reportData(const QString& customerId, QDate from, QDate to) const {
    return GiftBalancesReport::data(customerId, from, to);
}

} // namespace braidmere
