#pragma once

#include "core/ScreenNames.h"
#include "payroll/EmployeePicks.h"
#include "platform/screens/ScreenHost.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLineEdit;

namespace Ui {
class PayrollEmployeePickerScreen;
}

namespace braidmere {

class PaycheckScreen;

// The employee picker `frmEmployees1a` the paycheck entry screen's ADD opens: one employee at a time, read
// as it opens, a list of last names, finds by last name and by ID, and the moves. Enter copies the
// employee into the new paycheck and closes; "&Close" cancels the new paycheck; Esc only closes. It writes
// to the entry screen that was open when it opened, through that screen's own calls.
class PayrollEmployeePickerScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmEmployees1a;

    explicit PayrollEmployeePickerScreen(QWidget* parent = nullptr);
    ~PayrollEmployeePickerScreen() override;

    void load() override;

    // txtFields(n).
    QLineEdit* box(int index) const;
    int current() const { return m_current; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showRow(int row);
    void find(bool byId);
    void pick(int index);
    void enter();
    void closeAndCancel();
    // Home, End, the arrows and the page keys; true when the key moved.
    bool move(int key, Qt::KeyboardModifiers modifiers);

    std::unique_ptr<Ui::PayrollEmployeePickerScreen> ui;
    QList<PickedEmployee> m_employees;
    int m_current = -1;
    QPointer<PaycheckScreen> m_paycheck;
};

} // namespace braidmere
