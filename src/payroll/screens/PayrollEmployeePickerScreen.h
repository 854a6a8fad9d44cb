#pragma once

#include "core/ScreenNames.h"
#include "payroll/EmployeePicks.h"
#include "platform/screens/ScreenHost.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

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
    void load() override;

    // txtFields(n).
    QLineEdit* box(int index) const { return m_boxes.value(index); }
    int current() const { return m_current; }

    QComboBox* DataCombo1;
    QLineEdit* Text1;
    QToolButton* bttnFind;
    QToolButton* Command3;
    QPushButton* Command1; // Enter
    QPushButton* Command2; // &Close
    QToolButton* cmdFirst;
    QToolButton* cmdPrevious;
    QToolButton* cmdNext;
    QToolButton* cmdLast;
    QLabel* lblStatus;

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

    QList<PickedEmployee> m_employees;
    int m_current = -1;
    QHash<int, QLineEdit*> m_boxes;
    QPointer<PaycheckScreen> m_paycheck;
};

} // namespace braidmere
