#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"
#include "reports/PaymentTypesReport.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class PaymentTypesScreen;
}

namespace braidmere {

class DateRangeBoxes;

// The payment types report's screens: the tickets paid with each tender and the amounts taken in it,
// over a range of ticket dates or, with "Ignore", every ticket; "Show Details" adds a line per ticket.
// " Payment Types Report" (frmBRDX) shows each tender's own amount; its older twin "Payment Types Report
// OLD Version" (FrmPaymentTypeOLD) credits every tender a ticket marks with the ticket's whole total.
// Neither writes anything.
class PaymentTypesScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    explicit PaymentTypesScreen(PaymentTypesReport::Amounts amounts, QWidget* parent = nullptr);
    ~PaymentTypesScreen() override;

    // Both date boxes get today's date.
    void load() override;

    QLabel* Label4;

private:
    void report();

    std::unique_ptr<Ui::PaymentTypesScreen> ui;
    PaymentTypesReport::Amounts m_amounts;
    DateRangeBoxes* m_dates;
};

} // namespace braidmere
