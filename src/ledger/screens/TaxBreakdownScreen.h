#pragma once

#include "ledger/TaxBreakdownReport.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class TaxBreakdownScreen;
} // namespace Ui

namespace braidmere {

// The sales-tax breakdown screens: "State, City and County Taxes collected" (frmTaxBreakdown) for the
// product lines' retail price and "BackBar Taxes Breakdown" (frmBBTaxes) for their back-bar price. A range
// of line dates typed into the two boxes, and the button shows the breakdown over this screen, the range's
// labels as typed; "Clear" empties both boxes. It writes nothing.
class TaxBreakdownScreen : public QWidget {
    Q_OBJECT
public:
    explicit TaxBreakdownScreen(TaxedPrice price, QWidget* parent = nullptr);
    ~TaxBreakdownScreen() override;

    static const QString& nameOf(TaxedPrice price);

    QLineEdit* firstDateBox() const;  // Txtfields(48)
    QLineEdit* lastDateBox() const;   // Txtfields(49)
    QPushButton* showButton() const;  // cmdProductByRange
    QPushButton* clearButton() const; // cmdDateRangeClear

private:
    void run();

    std::unique_ptr<Ui::TaxBreakdownScreen> ui;
    TaxedPrice m_price;
};

} // namespace braidmere
