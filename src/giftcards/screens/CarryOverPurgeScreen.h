#pragma once

#include "core/ScreenNames.h"
#include "widgets/screens/CustomerRangeScreen.h"

namespace braidmere {

// "Purge Gift Certificate Carryover  Balances by dates" (FrmPurge): after a confirmation, clears the gift
// carry-over of one customer's tickets within a date range, and says how many tickets held one and how
// much they held.
class CarryOverPurgeScreen : public CustomerRangeScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmPurge;

    explicit CarryOverPurgeScreen(QWidget* parent = nullptr);

    static QString questionText();
    static QString helpText();
    static QString title();

protected:
    void run() override;
};

} // namespace braidmere
