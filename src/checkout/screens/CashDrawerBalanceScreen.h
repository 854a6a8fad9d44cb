#pragma once

#include "core/ScreenNames.h"

#include <QDialog>

class QDateEdit;
class QPushButton;

namespace braidmere {

// "Cash Drawer Balances and Daily totals" (FrmCashDrawerBal): a date range, today to today at first, and
// "Report", which shows the drawer balance report of the range.
class CashDrawerBalanceScreen : public QDialog {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmCashDrawerBal;

    explicit CashDrawerBalanceScreen(QWidget* parent = nullptr);

    QDateEdit* dtBeginDate;
    QDateEdit* dtEndDate;
    QPushButton* cmdSummary;

private:
    void showReport();
};

} // namespace braidmere
