#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"
#include "reports/PaymentTypesReport.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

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

    // Both date boxes get today's date.
    void load() override;

    QGroupBox* fraRange;
    QGroupBox* fraAll;
    QLineEdit* txtDate0;
    QLineEdit* txtDate1;
    QLabel* Label4;
    QCheckBox* chkIgnore;
    QCheckBox* chkDetails;
    QPushButton* cmdPriint;
    QPushButton* cmdClose;

private:
    void report();

    PaymentTypesReport::Amounts m_amounts;
    DateRangeBoxes* m_dates;
};

} // namespace braidmere
