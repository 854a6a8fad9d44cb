#pragma once

#include "checkout/screens/BalancesScreen.h"
#include "core/ScreenNames.h"

class QCheckBox;

namespace braidmere {

// "Customers' Gift Certificate Balances" (frmCustBalances): picks one customer by ID, or none for every
// customer with tickets, and a date range, and shows the gift balances report. It writes nothing.
class GiftBalancesScreen : public BalancesScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmCustBalances;

    explicit GiftBalancesScreen(QWidget* parent = nullptr);

    static QString helpText();

protected:
    Result<ReportDefinition> reportLayout(const QString& customerId) const override;
    Result<ReportData> reportData(const QString& customerId, QDate from, QDate to) const override;

private:
    QCheckBox* chkDetails;
};

} // namespace braidmere
