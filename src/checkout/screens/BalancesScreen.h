#pragma once

#include "core/Result.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "widgets/screens/CustomerRangeScreen.h"

#include <QDate>
#include <QString>

namespace braidmere {

// What the gift certificate and the package balances screens share: one customer by ID, or none for
// every customer with tickets, and a date range; "Report" (cmdPriint, the default button) shows the
// screen's balances report, and the help is titled "View Balances". They write nothing.
class BalancesScreen : public CustomerRangeScreen {
    Q_OBJECT
protected:
    BalancesScreen(const QString& name, const QString& caption, const QString& helpText,
                   QWidget* parent = nullptr);

    // The screen's report for the customer chosen (empty for every customer): its layout, and its rows
    // with the tickets of the range.
    virtual Result<ReportDefinition> reportLayout(const QString& customerId) const = 0;
    virtual Result<ReportData> reportData(const QString& customerId, QDate from, QDate to) const = 0;

    void run() final;
};

} // namespace braidmere
