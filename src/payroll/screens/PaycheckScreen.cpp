#include "payroll/screens/PaycheckScreen.h"

#include "books/screens/PostTransactionDialog.h"
#include "core/AppContext.h"
#include "payroll/ComputePaycheck.h"
#include "payroll/EmployeePicks.h"
#include "payroll/PaycheckRecords.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "record/screens/RowFindPrompt.h"
#include "widgets/screens/KeyPressFilter.h"

#include "ui_PaycheckScreen.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

namespace braidmere {

namespace {

const QColor kLocked(192, 192, 192);
const QColor kOpen(255, 255, 255);
const QColor kRefused(255, 0, 0);

// The boxes a user types amounts and hours into.
constexpr int kTypedBoxes[] = {6, 8, 10, 11, 13, 29, 30};
// The unbound boxes that show the stored tax rates.
constexpr int kSettingBoxes[] = {15, 16, 17, 31};

// The place in its array of a control named as an array element ("txtfields(19)" is 19); -1 otherwise.
int paycheckBoxIndex(const QObject& control) {
    static const QRegularExpression element(QStringLiteral("^txtfields\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = element.match(control.objectName());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

PaycheckScreen::PaycheckScreen(QWidget* parent)
    : QWidget(parent) {
    Ui::PaycheckScreen().setupUi(this);
    setObjectName(kName);

    RecordChoices choices;
    choices.topmost = true;
    choices.offersAdd = false; // ADD begins a paycheck through the picker
    choices.updateCaption = QStringLiteral("&Save");
    choices.selectTextOnFocus = true;
    // Every write of a new or changed paycheck stores it computed from what it holds now.
    choices.beforeStore = [this](RecordSession& rows) {
        if (rows.text(QStringLiteral("TypeRate")) == ratetype::kFlat)
            rows.setText(QStringLiteral("HoursWorked"), QStringLiteral("1"));
        if (rows.value(QStringLiteral("DatePaid")).toString().isEmpty() &&
            rows.isValid(QStringLiteral("DatePaid"))) {
            app().prompts().inform(QStringLiteral("You must enter a pay period Begin and End."));
            return false;
        }
        return compute();
    };
    // A new paycheck computed below the threshold stays shown so once stored.
    choices.afterUpdate = [this](RecordSession& rows) {
        if (m_belowThresholdFor && !m_belowThresholdFor->isValid())
            m_belowThresholdFor = rows.cursor().currentKey();
    };
    m_frame = new RecordFrame(*this, PaycheckRecords::source(formColumns(*this)), std::move(choices));
    bindForm(*this, *m_frame);

    for (QWidget* control : findChildren<QWidget*>()) {
        if (const int index = paycheckBoxIndex(*control); index >= 0)
            m_boxes.insert(index, control);
    }
    for (const int index : kSettingBoxes)
        m_settings.insert(index, qobject_cast<QLineEdit*>(m_boxes.value(index)));
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        const bool locked = it.value()->property("readOnly").toBool();
        lock(it.value(), locked, locked ? kLocked : kOpen);
    }
    for (const int index : kTypedBoxes) {
        if (auto* typed = qobject_cast<RecordTextBox*>(box(index)))
            KeyPressFilter(*typed->editor(), QStringLiteral("Real"));
    }
    // The computation reads these boxes' texts as they stand, what was typed included.
    for (const int index : {6, 8, 10, 11, 13, 19, 29, 30}) {
        if (auto* typed = qobject_cast<RecordTextBox*>(box(index)))
            m_readAsTyped.insert(typed->property("column").toString(), typed);
    }
    if (auto* federal = qobject_cast<RecordTextBox*>(box(28)))
        federal->setShownForm([this](const QString& text) {
            const RecordSession& rows = m_frame->session();
            const QVariant shown = rows.isAdding() ? QVariant() : rows.cursor().currentKey();
            const bool below = m_belowThresholdFor && *m_belowThresholdFor == shown;
            return below && text == Money().toCurrency() ? QStringLiteral("0") : text;
        });

    Command1 = findChild<QPushButton*>(QStringLiteral("Command1"));
    Command2 = findChild<QPushButton*>(QStringLiteral("Command2"));
    Command3 = findChild<QPushButton*>(QStringLiteral("Command3"));
    Command4 = findChild<QPushButton*>(QStringLiteral("Command4"));
    Command7 = findChild<QPushButton*>(QStringLiteral("Command7"));
    Command8 = findChild<QPushButton*>(QStringLiteral("Command8"));
    Command5 = findChild<QToolButton*>(QStringLiteral("Command5"));
    Command9 = findChild<QToolButton*>(QStringLiteral("Command9"));
    Command10 = findChild<QToolButton*>(QStringLiteral("Command10"));
    Command11 = findChild<QToolButton*>(QStringLiteral("Command11"));
    Command13 = findChild<QToolButton*>(QStringLiteral("Command13"));
    Picture1 = findChild<QToolButton*>(QStringLiteral("Picture1"));
    Picture2 = findChild<QToolButton*>(QStringLiteral("Picture2"));
    Option1 = findChild<QRadioButton*>(QStringLiteral("Option1"));
    Option2 = findChild<QRadioButton*>(QStringLiteral("Option2"));

    RecordSession& rows = m_frame->session();
    connect(&rows, &RecordSession::currentChanged, this, [this] {
        showRateType();
        lockPayRates();
    });
    connect(&rows, &RecordSession::fieldChanged, this, [this](const QString& column) {
        if (column.compare(QStringLiteral("TypeRate"), Qt::CaseInsensitive) == 0)
            showRateType();
    });
    connect(&rows, &RecordSession::modeChanged, this, &PaycheckScreen::followMode);
    connect(m_frame->cmdCancel, &QPushButton::clicked, this,
            [] { ScreenRegistry::instance().close(screens::frmEmployees1a); });
    connect(Command1, &QPushButton::clicked, this, &PaycheckScreen::add);
    connect(Command4, &QPushButton::clicked, this, [this] { (void)compute(); });
    connect(Command8, &QPushButton::clicked, this, &PaycheckScreen::post);
    connect(Command13, &QToolButton::clicked, this, &PaycheckScreen::find);
    connect(Command5, &QToolButton::clicked, this, &PaycheckScreen::unlockHours);
    connect(Command10, &QToolButton::clicked, this, &PaycheckScreen::unlockCommission);
    connect(Command11, &QToolButton::clicked, this, &PaycheckScreen::lockCommission);
    connect(Option2, &QRadioButton::toggled, this, &PaycheckScreen::chooseFlat);
    connect(Command2, &QPushButton::clicked, this, [this] { showOther(screens::frmEmpSchedule); });
    connect(Command3, &QPushButton::clicked, this, [this] { showOther(screens::Calculator); });
    connect(Command7, &QPushButton::clicked, this, [this] { showOther(screens::Form20); });
    connect(Command9, &QToolButton::clicked, this, [this] { showOther(screens::PayrollDatabase); });
    connect(Picture1, &QToolButton::clicked, this, [this] {
        help(QStringLiteral(
            "After entering all the information, click compute button.Then click save button.\r"
            "Caution:If a new year has begun do not click compute or save on previous years "
            "entries.If you do so, you will change last years payroll entries to this years tax "
            "amounts."));
    });
    connect(Picture2, &QToolButton::clicked, this, [this] {
        help(QStringLiteral(
            "Enter the hours, dates and all information requested for this employee.Click compute "
            "button. \rIf this is Flat Rate it is automatically computed for you using the FlatRate "
            "which is Equal to 1 hour.\rEnter OT hours separately."));
    });
    connect(&ScreenRegistry::instance(), &ScreenRegistry::screenRegistered, this,
            &PaycheckScreen::enableOthers);
    enableOthers();
    followMode(true);
}

PaycheckScreen::~PaycheckScreen() = default;

void PaycheckScreen::load() {
    m_frame->load();
    showSettings();
    showRateType();
    lockPayRates();
}

RecordSession& PaycheckScreen::session() {
    return m_frame->session();
}

QString PaycheckScreen::boxText(int index) const {
    const QWidget* shown = box(index);
    if (auto* text = qobject_cast<const RecordTextBox*>(shown))
        return text->shownText();
    if (auto* line = qobject_cast<const QLineEdit*>(shown))
        return line->text();
    return {};
}

void PaycheckScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showSettings();
}

void PaycheckScreen::showSettings() {
    if (const Result<PayrollSettings> read = PayrollSettings::read())
        showSettings(read.value());
}

void PaycheckScreen::showSettings(const PayrollSettings& settings) {
    const bool stored = !settings.schedule.isEmpty();
    m_settings[15]->setText(stored ? PayrollSettings::rateText(settings.socialSecurity) : QString());
    m_settings[16]->setText(stored ? PayrollSettings::rateText(settings.medicare) : QString());
    m_settings[17]->setText(stored ? settings.allowance.toDollars() : QString());
    m_settings[31]->setText(settings.schedule);
}

bool PaycheckScreen::compute() {
    RecordSession& rows = session();
    const Result<PaycheckInput> input = PaycheckInput::read([this, &rows](const QString& column) {
        const RecordTextBox* typed = m_readAsTyped.value(column);
        return PaycheckInput::Box{rows.value(column), rows.isValid(column),
                                  typed ? typed->text() : rows.text(column)};
    });
    if (!input) {
        app().prompts().inform(input.error());
        return false;
    }
    const Result<PayrollSettings> settings = PayrollSettings::read();
    if (!settings) {
        app().prompts().inform(settings.error());
        return false;
    }
    showSettings(settings.value());
    const Result<PaycheckAmounts> paid = ComputePaycheck(input.value(), settings.value());
    if (!paid) {
        app().prompts().inform(paid.error());
        return false;
    }
    for (const auto& [column, value] : paid.value().columns())
        rows.setValue(column, value);
    m_belowThresholdFor = paid.value().federal.belowThreshold
                              ? std::optional(rows.isAdding() ? QVariant() : rows.cursor().currentKey())
                              : std::nullopt;
    box(28)->update();
    showRateType();
    return true;
}

void PaycheckScreen::add() {
    unlockHours();
    lockPayRates();
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.close(screens::frmPayroll);
    if (!m_frame->add())
        return;
    box(0)->setFocus(Qt::OtherFocusReason);
    if (registry.isRegistered(screens::frmEmployees1a))
        registry.show(screens::frmEmployees1a);
}

void PaycheckScreen::cancel() {
    session().cancel();
    ScreenRegistry::instance().close(screens::frmEmployees1a);
}

void PaycheckScreen::takeEmployee(const PickedEmployee& employee, const QString& dependentsShown) {
    RecordSession& rows = session();
    rows.setText(QStringLiteral("EmployeeID"), employee.employeeId);
    rows.setText(QStringLiteral("LastName"), employee.lastName);
    rows.setText(QStringLiteral("Dependents"), dependentsShown);
    rows.setText(QStringLiteral("FirstName"), employee.firstName);
    rows.setValue(QStringLiteral("PayRate"), QVariant::fromValue(employee.payRate));
    rows.setText(QStringLiteral("TypeRate"), employee.typeRate);
    rows.setText(QStringLiteral("Single"), employee.single);
    rows.setText(QStringLiteral("Married"), employee.married);
    if (employee.typeRate == ratetype::kFlat) {
        // Chosen again when it was chosen already, so its hours and overtime follow.
        Option2->setChecked(false);
        Option2->setChecked(true);
    }
    showRateType();
}

void PaycheckScreen::pickerClosed() {
    m_frame->cmdUpdate->setEnabled(true);
    if (boxText(0).isEmpty() && boxText(1).isEmpty()) {
        m_frame->cmdEdit->hide();
        m_frame->cmdUpdate->setEnabled(false);
        m_frame->cmdCancel->setEnabled(true);
    }
}

void PaycheckScreen::cancelNewPaycheck() {
    m_frame->cmdUpdate->setEnabled(false);
    m_frame->cmdRefresh->setEnabled(false);
    cancel();
}

void PaycheckScreen::post() {
    RecordSession& rows = session();
    // A paycheck not yet stored is saved first; a refusal has been said, and nothing is posted.
    if ((rows.isAdding() || rows.hasChanges()) && !rows.update())
        return;
    if (!rows.cursor().hasCurrent())
        return;
    const auto postError = [](const QString& why) {
        app().prompts().message(
            {.text = QStringLiteral("An a value entered is either an incorrect format or empty.\r\n"
                                    "Please check all values and try again.\r\n\r\n") +
                     why,
             .title = QStringLiteral("Payroll Post Error."),
             .icon = PromptIcon::Warning});
    };
    const qint64 payrollId = rows.cursor().currentKey().toLongLong();
    const Result<std::optional<StoredPaycheck>> stored = PaycheckRecords::read(payrollId);
    if (!stored || !stored.value()) {
        postError(stored ? QStringLiteral("The paycheck is no longer on file.") : stored.error());
        return;
    }
    const StoredPaycheck& paycheck = *stored.value();
    const RepostChoice choice = AskToPostAgain(paycheck.ledgerId);
    if (!choice.post)
        return;
    const Result<PostOutcome> posted =
        ShowRepostPayroll(PaycheckRecords::ledgerItem(payrollId), choice.earlierRow, paycheck.employeeId,
                          QString::number(payrollId), paycheck.net, paycheck.datePaid);
    if (!posted)
        postError(posted.error());
}

void PaycheckScreen::find() {
    FindRowPrompt(session(), QStringLiteral("PayrollID"), QStringLiteral("Enter a Payroll ID # Number"),
                  QStringLiteral("Could not find the Payroll ID # Number. "));
}

void PaycheckScreen::unlockHours() {
    const std::optional<Quantity> hours =
        Quantity::fromStored(session().value(QStringLiteral("HoursWorked")));
    if (session().value(QStringLiteral("HoursWorked")).isNull() || !hours ||
        *hours != Quantity::fromUnits(Quantity::kScale))
        return;
    lock(box(11), false, kOpen);
    lock(box(29), false, kOpen);
}

void PaycheckScreen::showRateType() {
    const QString type = session().text(QStringLiteral("TypeRate"));
    if (type == ratetype::kFlat) {
        lock(box(11), true, kLocked);
        lock(box(29), true, kLocked);
    } else if (type == ratetype::kHourly) {
        lock(box(11), false, kOpen);
        lock(box(29), false, kOpen);
    }
}

void PaycheckScreen::lockPayRates() {
    const QString type = session().text(QStringLiteral("TypeRate"));
    if (type != ratetype::kFlat && type != ratetype::kHourly)
        return;
    lock(box(12), true, kLocked);
    lock(box(21), true, kLocked);
}

void PaycheckScreen::unlockCommission() {
    const PromptButton answer = app().prompts().message(
        {.text = QStringLiteral("This will allow you to change the Rate from current Flat to Commission.\r"
                                "This will not edit Hourly.Continue?\r\n"),
         .title = QStringLiteral("Edit Flat Rate to Commission"),
         .buttons = PromptButton::Yes | PromptButton::No,
         .icon = PromptIcon::Question});
    if (answer != PromptButton::Yes)
        return;
    app().prompts().inform(QStringLiteral("If this is Flat Rate,the rate box is now open for editing."));
    const QString type = session().text(QStringLiteral("TypeRate"));
    if (type == ratetype::kHourly) {
        lock(box(21), true, kRefused);
        lock(box(12), true, kRefused);
    } else if (type == ratetype::kFlat) {
        lock(box(12), true, kLocked);
        lock(box(21), false, kOpen);
        session().setText(QStringLiteral("PayRate"), QString());
    }
    Command10->hide();
    Command11->show();
}

void PaycheckScreen::lockCommission() {
    lock(box(12), true, kLocked);
    lock(box(21), true, kLocked);
    Command11->hide();
    Command10->show();
}

void PaycheckScreen::chooseFlat(bool chosen) {
    if (!chosen)
        return;
    session().setText(QStringLiteral("HoursWorked"), QStringLiteral("1"));
    session().setText(QStringLiteral("OverTime"), QString());
}

void PaycheckScreen::followMode(bool browse) {
    RecordFrame& f = *m_frame;
    const RecordSession& rows = f.session();
    // Every button stays in view; the mode only turns some off.
    f.cmdDelete->hide();
    for (QPushButton* button : {f.cmdEdit, f.cmdUpdate, f.cmdCancel, f.cmdRefresh, f.cmdClose})
        button->show();
    const bool adding = rows.isAdding();
    const bool editing = rows.isEditing();
    Command1->setEnabled(browse);
    f.cmdEdit->setEnabled(!adding && !editing && rows.cursor().hasCurrent());
    f.cmdUpdate->setEnabled(!adding);
    f.cmdCancel->setEnabled(true);
    f.cmdRefresh->setEnabled(browse);
    f.cmdClose->setEnabled(browse);
}

void PaycheckScreen::showOther(const QString& name) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    if (registry.isRegistered(name))
        registry.show(name);
}

void PaycheckScreen::enableOthers() {
    const ScreenRegistry& registry = ScreenRegistry::instance();
    Command2->setEnabled(registry.isRegistered(screens::frmEmpSchedule));
    Command3->setEnabled(registry.isRegistered(screens::Calculator));
    Command7->setEnabled(registry.isRegistered(screens::Form20));
    Command9->setEnabled(registry.isRegistered(screens::PayrollDatabase));
}

void PaycheckScreen::help(const QString& text) {
    app().prompts().inform(text);
}

void PaycheckScreen::lock(QWidget* box, bool locked, const QColor& colour) {
    if (!box)
        return;
    box->setProperty("readOnly", locked);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

} // namespace braidmere
