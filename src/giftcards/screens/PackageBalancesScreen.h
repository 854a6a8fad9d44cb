#pragma once

#include "core/ScreenNames.h"
#include "widgets/screens/CustomerRangeScreen.h"

namespace braidmere {

// "Customers Packages Balances and History" (FrmPackagesRpt): picks one customer by ID, or none for every
// customer with tickets, and a date range, and shows the package balances report. It writes nothing.
class PackageBalancesScreen : public CustomerRangeScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmPackagesRpt;

    explicit PackageBalancesScreen(QWidget* parent = nullptr);

    static QString helpText();

protected:
    void run() override;
};

} // namespace braidmere
