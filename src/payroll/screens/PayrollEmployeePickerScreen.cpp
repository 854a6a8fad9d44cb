#include "payroll/screens/PayrollEmployeePickerScreen.h"

#include "core/AppContext.h"
#include "payroll/screens/PaycheckScreen.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "widgets/screens/MakeTopmost.h"

#include "ui_PayrollEmployeePickerScreen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace braidmere {

namespace {

int pickerBoxIndex(const QObject& control) {
    static const QRegularExpression element(QStringLiteral("^txtFields\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = element.match(control.objectName());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

PayrollEmployeePickerScreen::PayrollEmployeePickerScreen(QWidget* parent)
    : QWidget(parent) {
    Ui::PayrollEmployeePickerScreen().setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    for (QLineEdit* line : findChildren<QLineEdit*>()) {
        if (const int index = pickerBoxIndex(*line); index >= 0)
            m_boxes.insert(index, line);
    }
    DataCombo1 = findChild<QComboBox*>(QStringLiteral("DataCombo1"));
    Text1 = findChild<QLineEdit*>(QStringLiteral("Text1"));
    bttnFind = findChild<QToolButton*>(QStringLiteral("bttnFind"));
    Command3 = findChild<QToolButton*>(QStringLiteral("Command3"));
    Command1 = findChild<QPushButton*>(QStringLiteral("Command1"));
    Command2 = findChild<QPushButton*>(QStringLiteral("Command2"));
    cmdFirst = findChild<QToolButton*>(QStringLiteral("cmdFirst"));
    cmdPrevious = findChild<QToolButton*>(QStringLiteral("cmdPrevious"));
    cmdNext = findChild<QToolButton*>(QStringLiteral("cmdNext"));
    cmdLast = findChild<QToolButton*>(QStringLiteral("cmdLast"));
    lblStatus = findChild<QLabel*>(QStringLiteral("lblStatus"));
    // Grey with white letters: it only shows the last name last picked from the list.
    Text1->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192); color: white;"));

    connect(bttnFind, &QToolButton::clicked, this, [this] { find(false); });
    connect(Command3, &QToolButton::clicked, this, [this] { find(true); });
    connect(DataCombo1, qOverload<int>(&QComboBox::activated), this, &PayrollEmployeePickerScreen::pick);
    connect(Command1, &QPushButton::clicked, this, &PayrollEmployeePickerScreen::enter);
    connect(Command2, &QPushButton::clicked, this, &PayrollEmployeePickerScreen::closeAndCancel);
    connect(cmdFirst, &QToolButton::clicked, this, [this] { move(Qt::Key_Home, {}); });
    connect(cmdLast, &QToolButton::clicked, this, [this] { move(Qt::Key_End, {}); });
    connect(cmdNext, &QToolButton::clicked, this, [this] { move(Qt::Key_Down, {}); });
    connect(cmdPrevious, &QToolButton::clicked, this, [this] { move(Qt::Key_Up, {}); });
    // The window sees every key first, whichever control has the focus.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void PayrollEmployeePickerScreen::load() {
    MakeTopmost(*this);
    ScreenRegistry& registry = ScreenRegistry::instance();
    m_paycheck = registry.isOpen(screens::frmPayroll2)
                     ? registry.screenAs<PaycheckScreen>(screens::frmPayroll2)
                     : nullptr;
    const Result<QList<PickedEmployee>> read = EmployeePicks::read();
    if (!read)
        app().prompts().inform(read.error());
    m_employees = read.valueOr({});
    DataCombo1->clear();
    for (const PickedEmployee& employee : std::as_const(m_employees))
        DataCombo1->addItem(employee.lastName, employee.employeeId);
    DataCombo1->setCurrentIndex(-1);
    Text1->clear();
    showRow(m_employees.isEmpty() ? -1 : 0);
    // The first employee's blank allowances count as one, for the copy only.
    if (box(19)->text().isEmpty())
        box(19)->setText(QStringLiteral("1"));
}

void PayrollEmployeePickerScreen::showRow(int row) {
    m_current = row;
    const PickedEmployee shown = row >= 0 ? m_employees.value(row) : PickedEmployee();
    const bool any = row >= 0;
    box(0)->setText(shown.employeeId);
    box(5)->setText(shown.employeeId);
    box(1)->setText(shown.lastName);
    box(4)->setText(shown.firstName);
    box(19)->setText(shown.dependents);
    box(12)->setText(any ? shown.payRate.toExact() : QString());
    box(21)->setText(any ? shown.payRate.toDollars() : QString());
    box(22)->setText(shown.typeRate);
    box(2)->setText(shown.single);
    box(3)->setText(shown.married);
    box(35)->setText(shown.employeeId1);
    lblStatus->setText(QStringLiteral("Record: %1").arg(row + 1));
}

void PayrollEmployeePickerScreen::find(bool byId) {
    const std::optional<QString> typed =
        app().prompts().input({.prompt = byId ? QStringLiteral("Enter an employee's ID#")
                                              : QStringLiteral("Enter an employee's Last Name")});
    if (!typed || typed->isEmpty())
        return;
    const std::optional<int> found = byId ? EmployeePicks::findById(m_employees, *typed)
                                          : EmployeePicks::findByLastName(m_employees, *typed);
    if (!found) {
        app().prompts().inform((byId ? QStringLiteral("Could not find the Employee by ID. ")
                                     : QStringLiteral("Could not find the Employee Name. ")) +
                               *typed);
        return;
    }
    showRow(*found);
}

void PayrollEmployeePickerScreen::pick(int index) {
    const QString id = DataCombo1->itemData(index).toString();
    for (int row = 0; row < m_employees.size(); ++row) {
        if (m_employees[row].employeeId == id) {
            showRow(row);
            break;
        }
    }
    Text1->setText(DataCombo1->currentText().trimmed());
}

void PayrollEmployeePickerScreen::enter() {
    if (m_paycheck) {
        PickedEmployee shown = m_current >= 0 ? m_employees.value(m_current) : PickedEmployee();
        m_paycheck->takeEmployee(shown, box(19)->text());
    }
    close();
}

void PayrollEmployeePickerScreen::closeAndCancel() {
    if (m_paycheck)
        m_paycheck->cancelNewPaycheck();
    if (isVisible())
        close();
}

void PayrollEmployeePickerScreen::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && m_paycheck)
        m_paycheck->pickerClosed();
    m_paycheck = nullptr;
}

bool PayrollEmployeePickerScreen::move(int key, Qt::KeyboardModifiers modifiers) {
    if (m_employees.isEmpty())
        return false;
    const bool ctrlAlone = modifiers == Qt::ControlModifier;
    const int last = int(m_employees.size()) - 1;
    int row = m_current;
    switch (key) {
    case Qt::Key_Home:
        row = 0;
        break;
    case Qt::Key_End:
        row = last;
        break;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        row = ctrlAlone ? 0 : std::max(0, m_current - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        row = ctrlAlone ? last : std::min(last, m_current + 1);
        break;
    default:
        return false;
    }
    showRow(row);
    return true;
}

void PayrollEmployeePickerScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (!move(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

bool PayrollEmployeePickerScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        // A drop-down that is open keeps its own keys.
        if (watched != DataCombo1 && move(key->key(), key->modifiers()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace braidmere
