#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QPushButton;

namespace Ui {
class PaycheckScreen;
}

namespace braidmere {

class RecordFrame;
class RecordSession;
class RecordTextBox;
struct PickedEmployee;
struct PayrollSettings;

// The paycheck entry screen `frmPayroll2`: one stored paycheck at a time in `EmployeeID` order, shown as
// it was stored; ADD begins a paycheck for an employee chosen in the picker, Compute works it out from
// the typed inputs and the stored tax rates, Save computes it again and stores it, Post saves it first
// and posts its net pay to the ledger (again, after the user agreed to remove the earlier row).
class PaycheckScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmPayroll2;

    explicit PaycheckScreen(QWidget* parent = nullptr);
    ~PaycheckScreen() override;

    void load() override;

    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();
    // txtfields(n); nullptr when there is none.
    QWidget* box(int index) const;
    // The text a box shows now.
    QString boxText(int index) const;

    // What the employee picker does to this screen.
    // Enter: the employee's identity and pay data into the new paycheck; "Flat" selects the Flat option.
    void takeEmployee(const PickedEmployee& employee, const QString& dependentsShown);
    // The picker closed: Save may be pressed, unless no employee was taken.
    void pickerClosed();
    // The picker's "&Close": the new paycheck is cancelled.
    void cancelNewPaycheck();

    // ADD, which begins a new paycheck through the picker.
    QPushButton* addButton() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The stored tax rates shown in boxes 15, 16, 17 and 31 (load, activation and Compute).
    void showSettings();
    void showSettings(const PayrollSettings& settings);
    // Works the paycheck out and puts every amount into its box; false after saying why.
    bool compute();
    void add();
    void cancel();
    void post();
    void find();
    void unlockHours();
    void unlockCommission();
    void lockCommission();
    // Hours and overtime locked for "Flat", open for "Hourly", left as they are for anything else.
    void showRateType();
    // Both pay-rate boxes locked and grey for "Flat" and "Hourly".
    void lockPayRates();
    void chooseFlat(bool chosen);
    // The buttons of the mode the screen is in (true: browse).
    void followMode(bool browse);
    void showOther(const QString& name);
    void enableOthers();
    void help(const QString& text);
    static void lock(QWidget* box, bool locked, const QColor& colour);

    std::unique_ptr<Ui::PaycheckScreen> ui;
    RecordFrame* m_frame;
    // The places of the typed boxes and the dependents' by column: the computation reads their text as it
    // stands.
    QHash<QString, int> m_readAsTyped;
    // The paycheck whose last computation found its wage below the threshold (box 28 then shows "0"):
    // its key, or an invalid key for a new paycheck.
    std::optional<QVariant> m_belowThresholdFor;
};

} // namespace braidmere
