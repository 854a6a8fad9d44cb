/*
 * Adapts the shared balances screen to package balances. It supplies the screen name, title and
 * help text, and two overrides that pass the chosen customer ID and date range straight to the
 * package balances report for its layout and its rows.
 */
#include "giftcards/screens/PackageBalancesScreen.h"

#include "giftcards/PackageBalancesReport.h"

namespace braidmere {

PackageBalancesScreen::PackageBalancesScreen(QWidget* parent)
    : BalancesScreen(kName, QStringLiteral("Customers Packages Balances and History"), helpText(), parent) {}

QString PackageBalancesScreen::helpText() {
    return QStringLiteral(
        "To view Customer Package Balances, find customer by ID on drop down list, enter date or "
        "date ranges, then click report button.");
}

Result<ReportDefinition> PackageBalancesScreen::reportLayout(const QString& customerId) const {
    return PackageBalancesReport::layoutFor(customerId);
}

Result<ReportData> PackageBalancesScreen::reportData(const QString& customerId, QDate from, QDate to) const {
    return PackageBalancesReport::data(customerId, from, to);
}

} // namespace braidmere
