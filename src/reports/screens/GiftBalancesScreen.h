#pragma once

#include "core/ScreenNames.h"
#include "widgets/screens/CustomerRangeScreen.h"

class QCheckBox;

namespace braidmere {

// "Customers' Gift Certificate Balances" (frmCustBalances): picks one customer by ID, or none for every
// customer with tickets, and a date range, and shows the gift balances report. It writes nothing.
class GiftBalancesScreen : public CustomerRangeScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmCustBalances;

    explicit GiftBalancesScreen(QWidget* parent = nullptr);

    static QString helpText();

protected:
    void run() override;

private:
    QCheckBox* chkDetails;
};

} // namespace braidmere
