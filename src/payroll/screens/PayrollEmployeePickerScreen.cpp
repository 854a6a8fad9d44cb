/*
 * Shows one employee at a time from a list read on each load, with a drop-down of last names,
 * finds by name or ID, and moves by button or key. Every way of choosing an employee ends in
 * showRow, which fills the txtFields boxes and sets m_current. The paycheck screen is looked up
 * once in load and held in a QPointer. Enter, closeAndCancel and closeEvent reach that screen only
 * through its takeEmployee, cancelNewPaycheck and pickerClosed calls. closeEvent always drops the
 * pointer, so after a close nothing reaches the paycheck screen until load runs again.
 */
#include "payroll/screens/PayrollEmployeePickerScreen.h"

#include "core/AppContext.h"
#include "payroll/screens/PaycheckScreen.h"
#include "platform/screens/FormArray.h"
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
#include <QToolButton>

#include <memory>

namespace braidmere {

namespace {

// The form's boxes txtFields(n) by n.
constexpr FormElement<Ui::PayrollEmployeePickerScreen, QLineEdit> kPickerBoxes[] = {
    {0, &Ui::PayrollEmployeePickerScreen::txtFields_0_},
    {1, &Ui::PayrollEmployeePickerScreen::txtFields_1_},
    {2, &Ui::PayrollEmployeePickerScreen::txtFields_2_},
    {3, &Ui::PayrollEmployeePickerScreen::txtFields_3_},
    {4, &Ui::PayrollEmployeePickerScreen::txtFields_4_},
    {5, &Ui::PayrollEmployeePickerScreen::txtFields_5_},
    {12, &Ui::PayrollEmployeePickerScreen::txtFields_12_},
    {19, &Ui::PayrollEmployeePickerScreen::txtFields_19_},
    {21, &Ui::PayrollEmployeePickerScreen::txtFields_21_},
    {22, &Ui::PayrollEmployeePickerScreen::txtFields_22_},
    {35, &Ui::PayrollEmployeePickerScreen::txtFields_35_}};

} // namespace

PayrollEmployeePickerScreen::PayrollEmployeePickerScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::PayrollEmployeePickerScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    // Grey with white letters: it only shows the last name last picked from the list.
    ui->Text1->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192); color: white;"));

    // The toolbar find searches by last name and Command3 searches by ID; both prompt for the
    // text.
    connect(ui->bttnFind, &QToolButton::clicked, this, [this] { find(false); });
    connect(ui->Command3, &QToolButton::clicked, this, [this] { find(true); });
    connect(ui->DataCombo1, qOverload<int>(&QComboBox::activated), this, &PayrollEmployeePickerScreen::pick);
    connect(ui->Command1, &QPushButton::clicked, this, &PayrollEmployeePickerScreen::enter);
    connect(ui->Command2, &QPushButton::clicked, this, &PayrollEmployeePickerScreen::closeAndCancel);
    // The move buttons reuse the key handler with no modifiers, so each one moves a single row or
    // to an end, never jumping the way Ctrl does.
    connect(ui->cmdFirst, &QToolButton::clicked, this, [this] { move(Qt::Key_Home, {}); });
    connect(ui->cmdLast, &QToolButton::clicked, this, [this] { move(Qt::Key_End, {}); });
    connect(ui->cmdNext, &QToolButton::clicked, this, [this] { move(Qt::Key_Down, {}); });
    connect(ui->cmdPrevious, &QToolButton::clicked, this, [this] { move(Qt::Key_Up, {}); });
    // The window sees every key first, whichever control has the focus.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

PayrollEmployeePickerScreen::~PayrollEmployeePickerScreen() = default;

// Looks n up in kPickerBoxes, so only the numbers listed there name a box.
QLineEdit* PayrollEmployeePickerScreen::box(int index) const {
    return elementAt(*ui, kPickerBoxes, index);
}

void PayrollEmployeePickerScreen::load() {
    // The picker stays above the paycheck screen that opened it.
    MakeTopmost(*this);
    ScreenRegistry& registry = ScreenRegistry::instance();
    // The pointer is set only when the paycheck screen is open at load time; otherwise Enter and
    // Close just close the picker.
    m_paycheck = registry.isOpen(screens::frmPayroll2)
                     ? registry.screenAs<PaycheckScreen>(screens::frmPayroll2)
                     : nullptr;
    const Result<QList<PickedEmployee>> read = EmployeePicks::read();
    // A failed read is reported, and the picker carries on with an empty list.
    if (!read)
        app().prompts().inform(read.error());
    m_employees = read.valueOr({});
    ui->DataCombo1->clear();
    for (const PickedEmployee& employee : std::as_const(m_employees))
        ui->DataCombo1->addItem(employee.lastName, employee.employeeId);
    // With no item selected, the first choice from the drop-down still fires activated.
    ui->DataCombo1->setCurrentIndex(-1);
    ui->Text1->clear();
    // An empty list shows blank boxes and "Record: 0"; otherwise the first employee is shown.
    showRow(m_employees.isEmpty() ? -1 : 0);
    // The first employee's blank allowances count as one, for the copy only.
    if (box(19)->text().isEmpty())
        box(19)->setText(QStringLiteral("1"));
}

void PayrollEmployeePickerScreen::showRow(int row) {
    m_current = row;
    // QList::value gives a default PickedEmployee for a row out of range, so a stale index shows
    // blanks instead of failing.
    const PickedEmployee shown = row >= 0 ? m_employees.value(row) : PickedEmployee();
    const bool any = row >= 0;
    box(0)->setText(shown.employeeId);
    box(5)->setText(shown.employeeId);
    box(1)->setText(shown.lastName);
    box(4)->setText(shown.firstName);
    box(19)->setText(shown.dependents);
    // The pay rate shows twice, exact in box 12 and in dollars in box 21. With no employee both
    // boxes stay blank rather than showing a zero amount.
    box(12)->setText(any ? shown.payRate.toExact() : QString());
    box(21)->setText(any ? shown.payRate.toDollars() : QString());
    box(22)->setText(shown.typeRate);
    box(2)->setText(shown.single);
    box(3)->setText(shown.married);
    box(35)->setText(shown.employeeId1);
    // The count starts at 1: row 0 reads "Record: 1" and no row (-1) reads "Record: 0".
    ui->lblStatus->setText(QStringLiteral("Record: %1").arg(row + 1));
}

void PayrollEmployeePickerScreen::find(bool byId) {
    const std::optional<QString> typed =
        app().prompts().input({.prompt = byId ? QStringLiteral("Enter an employee's ID#")
                                              : QStringLiteral("Enter an employee's Last Name")});
    // A cancelled prompt or empty text does nothing, and the shown employee stays.
    if (!typed || typed->isEmpty())
        return;
    // Both finds search the list already read and return a row index into it.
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
    // The drop-down item's data is the employee ID. The first row with that ID is shown; if no row
    // matches, the boxes keep what they showed.
    const QString id = ui->DataCombo1->itemData(index).toString();
    for (int row = 0; row < m_employees.size(); ++row) {
        if (m_employees[row].employeeId == id) {
            showRow(row);
            break;
        }
    }
    // Text1 names the picked last name even when no row matched.
    ui->Text1->setText(ui->DataCombo1->currentText().trimmed());
}

void PayrollEmployeePickerScreen::enter() {
    if (m_paycheck) {
        // Copies the row now shown, or a blank employee when none is shown. The dependents come
        // from box 19 as typed, which may differ from the stored value; for example, load puts "1"
        // there when it is blank.
        PickedEmployee shown = m_current >= 0 ? m_employees.value(m_current) : PickedEmployee();
        m_paycheck->takeEmployee(shown, box(19)->text());
    }
    // close() runs closeEvent, which tells the paycheck screen that the picker closed.
    close();
}

// The cancel reaches the paycheck screen before close() runs closeEvent, so pickerClosed follows
// cancelNewPaycheck on that screen.
void PayrollEmployeePickerScreen::closeAndCancel() {
    if (m_paycheck)
        m_paycheck->cancelNewPaycheck();
    if (isVisible())
        close();
}

void PayrollEmployeePickerScreen::closeEvent(QCloseEvent* event) {
    // The base handler runs first, and the paycheck screen hears of the close only when the close
    // was accepted.
    QWidget::closeEvent(event);
    if (event->isAccepted() && m_paycheck)
        m_paycheck->pickerClosed();
    // The pointer is cleared whether or not the close was accepted.
    m_paycheck = nullptr;
}

bool PayrollEmployeePickerScreen::move(int key, Qt::KeyboardModifiers modifiers) {
    // With no employees every key passes through unhandled.
    if (m_employees.isEmpty())
        return false;
    // Only Ctrl on its own jumps to an end; for example, Ctrl+Shift+Down moves a single row.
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
        // Stops at the first row: from row 0, Up stays at 0.
        row = ctrlAlone ? 0 : std::max(0, m_current - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        // Stops at the last row: with five employees, Down from row 4 stays at 4.
        row = ctrlAlone ? last : std::min(last, m_current + 1);
        break;
    default:
        return false;
    }
    // The row is shown again even when it did not change, which replaces anything typed into the
    // boxes, box 19 included.
    showRow(row);
    return true;
}

void PayrollEmployeePickerScreen::keyPressEvent(QKeyEvent* event) {
    // Esc closes without cancelling the new paycheck, unlike "&Close".
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Keys that move nothing go to the base handler.
    if (!move(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

bool PayrollEmployeePickerScreen::eventFilter(QObject* watched, QEvent* event) {
    // This filter sits on every child control, as installed in the constructor, so Esc and the
    // move keys work whichever control has the focus.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            // The key is consumed so the focused control does not act on it as well.
            return true;
        }
        // A drop-down that is open keeps its own keys.
        if (watched != ui->DataCombo1 && move(key->key(), key->modifiers()))
            return true;
    }
    // Every other event goes on as usual.
    return QWidget::eventFilter(watched, event);
}

} // namespace braidmere
