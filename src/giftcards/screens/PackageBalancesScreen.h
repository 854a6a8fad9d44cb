#pragma once

#include "checkout/screens/BalancesScreen.h"
#include "core/ScreenNames.h"

namespace braidmere {

// "Customers Packages Balances and History" (FrmPackagesRpt): picks one customer by ID, or none for every
// customer with tickets, and a date range, and shows the package balances report. It writes nothing.
class PackageBalancesScreen : public BalancesScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmPackagesRpt;

    explicit PackageBalancesScreen(QWidget* parent = nullptr);

    static QString helpText();

protected:
    Result<ReportDefinition> reportLayout(const QString& customerId) const override;
    Result<ReportData> reportData(const QString& customerId, QDate from, QDate to) const override;
};

} // namespace braidmere
