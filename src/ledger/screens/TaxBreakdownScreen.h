#pragma once

#include "ledger/TaxBreakdownReport.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace braidmere {

// The sales-tax breakdown screens: "State, City and County Taxes collected" (frmTaxBreakdown) for the
// product lines' retail price and "BackBar Taxes Breakdown" (frmBBTaxes) for their back-bar price. A range
// of line dates typed into the two boxes, and the button shows the breakdown over this screen, the range's
// labels as typed; "Clear" empties both boxes. It writes nothing.
class TaxBreakdownScreen : public QWidget {
    Q_OBJECT
public:
    explicit TaxBreakdownScreen(TaxedPrice price, QWidget* parent = nullptr);

    static const QString& nameOf(TaxedPrice price);

    QLineEdit* Txtfields48;
    QLineEdit* Txtfields49;
    QPushButton* cmdProductByRange;
    QPushButton* cmdDateRangeClear;

private:
    void run();

    TaxedPrice m_price;
};

} // namespace braidmere
