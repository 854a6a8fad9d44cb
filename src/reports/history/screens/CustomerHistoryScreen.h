#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"
#include "reports/history/HistoryAmounts.h"

#include <QColor>
#include <QWidget>

#include <memory>

namespace Ui {
class CustomerHistoryForm;
}

namespace braidmere {

// What differs between the two customer history screens.
struct CustomerHistoryProfile {
    const QString& name;
    QString caption;
    QString note; // Label5
    HistoryTotals totals;
    QColor background;
    bool buttonFirst; // the focus starts on "Show Report", not on the customer ID

    static const CustomerHistoryProfile& withTaxes();    // frmDataEnv
    static const CustomerHistoryProfile& withoutTaxes(); // frmCustHistoryWOTX
};

// A customer history screen: a customer ID typed or picked, a begin and an end date, and "Show Report",
// which shows the report "history" of the customer's lines of those days, modal. Leaving a date box that
// is empty is refused; leaving one that holds text fills the other when it is empty.
class CustomerHistoryScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    explicit CustomerHistoryScreen(const CustomerHistoryProfile& profile, QWidget* parent = nullptr);
    ~CustomerHistoryScreen() override;
    void load() override;
    // Lists the customer IDs in cmbName, those that start with the text typed.
    void loadCmb();

    static QString helpText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showReport();
    void showHelp();

    std::unique_ptr<Ui::CustomerHistoryForm> ui;
    const CustomerHistoryProfile& m_profile;
};

} // namespace braidmere
