#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

namespace braidmere {

// "Net Report By Date Range with Details" (frmnetprofit): a range of line dates, each picked on its month
// calendar or typed ("MM/dd/yyyy"), and "Show Report" shows the net profit report of the product lines of
// those dates, modeless; the screen stays usable beside it. It writes nothing.
class NetProfitScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmnetprofit;

    explicit NetProfitScreen(QWidget* parent = nullptr);

    // Both calendars and both boxes on today's date.
    void load() override;

    QCalendarWidget* MonthView1;
    QCalendarWidget* MonthView2;
    QLineEdit* txtDate1;
    QLineEdit* txtDate2;
    QPushButton* cmdShow;

private:
    void run();
};

} // namespace braidmere
