/*
 * Shows the employee table as a record form, with a combo of employees to jump to, and hands the
 * chosen employee back through entered. The RecordFrame owns a session on the table in key order,
 * and the combo keeps each employee's key as item data, so picking moves the session to that key.
 * Saves and stores require the Employees right and the employee screen's staff checks, while adds
 * require the right only. Deletes also ask a question and run a database check. load() must be
 * called after construction, because only it loads the frame and fills the list; the list then
 * refills on every row change.
 */
#include "staff/screens/EmployeePickerScreen.h"

#include "core/AppContext.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RowFindPrompt.h"
#include "staff/EmployeeRecords.h"
#include "staff/Schedules.h"
#include "staff/StaffProfile.h"
#include "users/Auth.h"
#include "widgets/screens/StripSystemMenu.h"

#include "ui_EmployeePickerForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <memory>

namespace braidmere {

namespace {

// The columns the employee screen's Save checks, read with each row so the picker checks the whole row.
QStringList checkedColumns() {
    // Each check adds its column and, when set, its alternative orColumn.
    QStringList columns;
    for (const StaffCheck& check : StaffProfile::employees().checks) {
        columns << check.column;
        if (!check.orColumn.isEmpty())
            columns << check.orColumn;
    }
    return columns;
}

} // namespace

EmployeePickerScreen::EmployeePickerScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::EmployeePickerForm>()) {
    ui->setupUi(this);
    setObjectName(kName);
    StripSystemMenu(*this);

    const StaffProfile& employees = StaffProfile::employees();
    RecordChoices choices;
    // Opened from the time clock, which lies in the main window: owned by it and kept above it, or the
    // picker could open behind the maximised main window.
    choices.topmost = true;
    choices.selectTextOnFocus = true;
    // Adding needs only the right. Updating and storing also run checksPass, which shows its
    // refusal before returning false.
    choices.beforeAdd = [](RecordSession&) { return Auth::RequireAccess(RightsArea::Employees); };
    choices.beforeUpdate = [this](RecordSession&) {
        return Auth::RequireAccess(RightsArea::Employees) && checksPass();
    };
    choices.beforeStore = [this](RecordSession&) {
        return Auth::RequireAccess(RightsArea::Employees) && checksPass();
    };
    // The right first, then the employee screen's question and its refusal.
    choices.deleteGuard = [this](RecordSession&) { return mayDelete(); };
    // Runs on each insert with the new row's key.
    choices.alsoOnInsert = [](QSqlDatabase db, const QVariant& key) {
        return EmployeeRecords::WriteKeyCopy(db, key);
    };
    // Closing with unsaved edits drops them without asking.
    choices.closeWithChanges = RecordChoices::CloseWithChanges::Discard;
    QStringList columns = formColumns(*this);
    columns << checkedColumns();
    m_frame = new RecordFrame(
        *this,
        {.table = employees.table, .key = employees.key, .columns = columns, .order = {{employees.key}}},
        std::move(choices));
    bindForm(*this, *m_frame);

    connect(ui->DataCombo1, &QComboBox::activated, this, &EmployeePickerScreen::picked);
    connect(ui->bttnFind, &QToolButton::clicked, this, &EmployeePickerScreen::find);
    connect(ui->Command1, &QPushButton::clicked, this, &EmployeePickerScreen::enter);
    connect(ui->Command2, &QPushButton::clicked, this, &QWidget::close);
    // An employee added, renamed or deleted here shows in the list at once.
    connect(&m_frame->session(), &RecordSession::rowsChanged, this, &EmployeePickerScreen::fillList);
    connect(&m_frame->session(), &RecordSession::rowRewritten, this, &EmployeePickerScreen::fillList);
}

EmployeePickerScreen::~EmployeePickerScreen() = default;

RecordSession& EmployeePickerScreen::session() {
    return m_frame->session();
}

// Loads the records before filling the combo; the constructor does neither.
void EmployeePickerScreen::load() {
    m_frame->load();
    fillList();
}

// The combo is cleared before the read, so a failed read leaves it empty. It ends with no entry
// shown, so only activated picks an employee.
void EmployeePickerScreen::fillList() {
    const Result<QList<std::pair<QVariant, QString>>> names = Schedules::PickerEmployees();
    ui->DataCombo1->clear();
    if (!names) {
        app().prompts().inform(names.error());
        return;
    }
    for (const auto& [key, name] : names.value())
        ui->DataCombo1->addItem(name, key);
    ui->DataCombo1->setCurrentIndex(-1);
}

void EmployeePickerScreen::picked(int entry) {
    const QVariant key = ui->DataCombo1->itemData(entry);
    // A failed move is shown only when the session has not already told the user. The name box is
    // filled either way.
    if (const Result<void> moved = session().moveTo(key); !moved && !moved.failure().said)
        app().prompts().inform(moved.error());
    ui->Text1->setText(ui->DataCombo1->itemText(entry).trimmed());
}

void EmployeePickerScreen::find() {
    FindRowPrompt(session(), QStringLiteral("LastName"), QStringLiteral("Enter an employee's Last Name"),
                  QStringLiteral("Could not find the Employee Name. "));
}

void EmployeePickerScreen::enter() {
    // With no current row, both values sent are empty: an invalid key and an empty name. The
    // screen closes in every case.
    const bool shown = session().cursor().hasCurrent();
    Q_EMIT entered(shown ? session().value(StaffProfile::employees().key) : QVariant(),
                   shown ? session().text(QStringLiteral("LastName")) : QString());
    close();
}

bool EmployeePickerScreen::checksPass() {
    const Result<void, StaffRefusal> checked =
        StaffProfile::employees().check([this](const QString& column) { return session().text(column); });
    if (!checked)
        app().prompts().inform(checked.error());
    return checked.ok();
}

bool EmployeePickerScreen::mayDelete() {
    // The Employees right is tested first, then the question is asked, and only after a Yes is the
    // current key checked in the database. A missing right, a No or a refusal returns false.
    if (!Auth::RequireAccess(RightsArea::Employees))
        return false;
    if (app().prompts().message({.text = StaffProfile::employees().deleteQuestion,
                                 .title = QStringLiteral("Delete Record"),
                                 .buttons = PromptButton::Yes | PromptButton::No,
                                 .icon = PromptIcon::Warning}) != PromptButton::Yes)
        return false;
    const Result<void> may =
        EmployeeRecords::CheckDelete(session().cursor().database(), session().cursor().currentKey());
    if (!may)
        app().prompts().message(
            {.text = may.error(), .title = QStringLiteral("Delete Record"), .icon = PromptIcon::Information});
    return may.ok();
}

} // namespace braidmere
