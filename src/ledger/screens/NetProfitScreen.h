#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <memory>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

namespace Ui {
class NetProfitScreen;
} // namespace Ui

namespace braidmere {

// "Net Report By Date Range with Details" (frmnetprofit): a range of line dates, each picked on its month
// calendar or typed ("MM/dd/yyyy"), and "Show Report" shows the net profit report of the product lines of
// those dates, modeless; the screen stays usable beside it. It writes nothing.
class NetProfitScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmnetprofit;

    explicit NetProfitScreen(QWidget* parent = nullptr);
    ~NetProfitScreen() override;

    // Both calendars and both boxes on today's date.
    void load() override;

    QCalendarWidget* firstCalendar() const; // MonthView1
    QLineEdit* firstDateBox() const;        // txtDate1
    QLineEdit* lastDateBox() const;         // txtDate2
    QPushButton* showButton() const;        // cmdShow

private:
    void run();

    std::unique_ptr<Ui::NetProfitScreen> ui;
};

} // namespace braidmere
