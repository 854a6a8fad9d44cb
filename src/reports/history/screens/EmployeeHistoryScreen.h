#pragma once

#include "platform/screens/ScreenHost.h"
#include "reports/history/EmployeeHistoryReport.h"

#include <QWidget>

#include <memory>

class QTimer;

namespace Ui {
class EmployeeHistoryForm;
}

namespace braidmere {

// What the four employee history screens show of their own.
struct EmployeeHistoryProfile {
    const EmployeeHistoryVariant& variant;
    QString caption;
    QString note; // Label5

    static const EmployeeHistoryProfile& withTaxes();  // frmEmpHistory
    static const EmployeeHistoryProfile& plain();      // FrmCustHistEmp
    static const EmployeeHistoryProfile& discounted(); // frmCustHistEmp2
    static const EmployeeHistoryProfile& daily();      // frmCustHistEmp3
};

// An employee history screen: an employee picked from the list of everyone named on a ticket line, two
// dates, and "Report", which shows the customers the employee served those days with their lines,
// modeless. The daily screen reports every employee when none is picked. All but the first close once the
// report is shown.
class EmployeeHistoryScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    explicit EmployeeHistoryScreen(const EmployeeHistoryProfile& profile, QWidget* parent = nullptr);
    ~EmployeeHistoryScreen() override;
    void load() override;

    // The steps of the busy display before a report.
    static constexpr int kBusySteps = 100;

    QTimer* tmrTaskTimer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillEmployeeList();
    bool ValidateHistoryInput();
    void showReport();
    void showBusy();

    std::unique_ptr<Ui::EmployeeHistoryForm> ui;
    const EmployeeHistoryProfile& m_profile;
    int m_busyStep = 0;
};

} // namespace braidmere
