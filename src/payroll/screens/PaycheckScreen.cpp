/*
 * Drives the paycheck entry screen over Payroll rows through a RecordFrame and its RecordSession.
 * Before every store, compute() reads the boxes, re-reads the tax-rate settings, runs
 * ComputePaycheck and writes its columns back, so a paycheck is stored only in computed form. Post
 * saves pending changes, re-reads the stored row and hands it to the re-post dialog. The screen
 * works with the employee picker: add opens it, takeEmployee fills the row and pickerClosed sets
 * the buttons. lock() sets readOnly and a background colour, following the current row's rate
 * type.
 */
#include "payroll/screens/PaycheckScreen.h"

#include "books/screens/PostTransactionDialog.h"
#include "core/AppContext.h"
#include "payroll/ComputePaycheck.h"
#include "payroll/EmployeePicks.h"
#include "payroll/PaycheckRecords.h"
#include "platform/screens/FormArray.h"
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
#include <QToolButton>

#include <memory>

namespace braidmere {

namespace {

// Background colours set through lock(): grey for a read-only box, white for an editable one, red
// for the rate boxes that unlockCommission refuses on an hourly row.
const QColor kLocked(192, 192, 192);
const QColor kOpen(255, 255, 255);
const QColor kRefused(255, 0, 0);

// The boxes a user types amounts and hours into.
constexpr int kTypedBoxes[] = {6, 8, 10, 11, 13, 29, 30};

// The form's boxes txtfields(n) by n: the bound boxes, and the unbound ones that show the stored tax rates.
constexpr FormElement<Ui::PaycheckScreen, RecordTextBox> kPaycheckBoxes[] = {
    {0, &Ui::PaycheckScreen::txtfields_0_},   {1, &Ui::PaycheckScreen::txtfields_1_},
    {2, &Ui::PaycheckScreen::txtfields_2_},   {3, &Ui::PaycheckScreen::txtfields_3_},
    {4, &Ui::PaycheckScreen::txtfields_4_},   {5, &Ui::PaycheckScreen::txtfields_5_},
    {6, &Ui::PaycheckScreen::txtfields_6_},   {7, &Ui::PaycheckScreen::txtfields_7_},
    {8, &Ui::PaycheckScreen::txtfields_8_},   {9, &Ui::PaycheckScreen::txtfields_9_},
    {10, &Ui::PaycheckScreen::txtfields_10_}, {11, &Ui::PaycheckScreen::txtfields_11_},
    {12, &Ui::PaycheckScreen::txtfields_12_}, {13, &Ui::PaycheckScreen::txtfields_13_},
    {19, &Ui::PaycheckScreen::txtfields_19_}, {20, &Ui::PaycheckScreen::txtfields_20_},
    {21, &Ui::PaycheckScreen::txtfields_21_}, {22, &Ui::PaycheckScreen::txtfields_22_},
    {23, &Ui::PaycheckScreen::txtfields_23_}, {25, &Ui::PaycheckScreen::txtfields_25_},
    {26, &Ui::PaycheckScreen::txtfields_26_}, {27, &Ui::PaycheckScreen::txtfields_27_},
    {28, &Ui::PaycheckScreen::txtfields_28_}, {29, &Ui::PaycheckScreen::txtfields_29_},
    {30, &Ui::PaycheckScreen::txtfields_30_}, {32, &Ui::PaycheckScreen::txtfields_32_},
    {36, &Ui::PaycheckScreen::txtfields_36_}};
// These boxes are plain line edits filled by showSettings from the stored settings, not bound to
// the paycheck row.
constexpr FormElement<Ui::PaycheckScreen, QLineEdit> kSettingBoxes[] = {
    {15, &Ui::PaycheckScreen::txtfields_15_},
    {16, &Ui::PaycheckScreen::txtfields_16_},
    {17, &Ui::PaycheckScreen::txtfields_17_},
    {31, &Ui::PaycheckScreen::txtfields_31_}};

} // namespace

PaycheckScreen::PaycheckScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::PaycheckScreen>()) {
    ui->setupUi(this);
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
        // A DatePaid whose value is empty yet valid for the session refuses the store. Otherwise
        // the store goes ahead only if compute() succeeds, so a failed computation writes nothing.
        if (rows.value(QStringLiteral("DatePaid")).toString().isEmpty() &&
            rows.isValid(QStringLiteral("DatePaid"))) {
            app().prompts().inform(QStringLiteral("You must enter a pay period Begin and End."));
            return false;
        }
        return compute();
    };
    // A new paycheck computed below the threshold stays shown so once stored.
    choices.afterUpdate = [this](RecordSession& rows) {
        // An invalid QVariant in m_belowThresholdFor marks a paycheck computed while adding,
        // before it had a key. Once the paycheck is stored, that marker is replaced with the new
        // row's key, so the federal box keeps its "0".
        if (m_belowThresholdFor && !m_belowThresholdFor->isValid())
            m_belowThresholdFor = rows.cursor().currentKey();
    };
    m_frame = new RecordFrame(*this, PaycheckRecords::source(formColumns(*this)), std::move(choices));
    bindForm(*this, *m_frame);

    // Colours each box by the readOnly it was given in the form design, so its starting look
    // matches its lock.
    const auto lockAsBuilt = [this](const auto& boxes) {
        for (const auto& element : boxes) {
            QWidget* shown = (*ui).*element.member;
            const bool locked = shown->property("readOnly").toBool();
            lock(shown, locked, locked ? kLocked : kOpen);
        }
    };
    lockAsBuilt(kPaycheckBoxes);
    lockAsBuilt(kSettingBoxes);
    // Each typed box that is a RecordTextBox gets the "Real" key filter on its editor. The loop
    // after this one maps each listed box's bound column to its index, and compute() uses that map
    // to read those boxes' raw text instead of the session's.
    for (const int index : kTypedBoxes) {
        if (auto* typed = qobject_cast<RecordTextBox*>(box(index)))
            KeyPressFilter(*typed->editor(), QStringLiteral("Real"));
    }
    // The computation reads these boxes' texts as they stand, what was typed included.
    for (const int index : {6, 8, 10, 11, 13, 19, 29, 30})
        m_readAsTyped.insert(box(index)->property("column").toString(), index);
    if (auto* federal = qobject_cast<RecordTextBox*>(box(28)))
        federal->setShownForm([this](const QString& text) {
            // Shows "0" in place of zero currency only on the paycheck computed below the federal
            // threshold, found by comparing its key with m_belowThresholdFor. While adding, both
            // sides are invalid QVariants, which compare equal.
            const RecordSession& rows = m_frame->session();
            const QVariant shown = rows.isAdding() ? QVariant() : rows.cursor().currentKey();
            const bool below = m_belowThresholdFor && *m_belowThresholdFor == shown;
            return below && text == Money().toCurrency() ? QStringLiteral("0") : text;
        });

    RecordSession& rows = m_frame->session();
    // Moving to another row reapplies the locks for that row's rate type.
    connect(&rows, &RecordSession::currentChanged, this, [this] {
        showRateType();
        lockPayRates();
    });
    connect(&rows, &RecordSession::fieldChanged, this, [this](const QString& column) {
        // A change of TypeRate re-locks only the hours boxes; the pay-rate boxes are relocked on a
        // row change.
        if (column.compare(QStringLiteral("TypeRate"), Qt::CaseInsensitive) == 0)
            showRateType();
    });
    connect(&rows, &RecordSession::modeChanged, this, &PaycheckScreen::followMode);
    // Cancel stays on beside Close while browsing: Close takes its second letter, so each letter presses one
    // button.
    m_frame->cmdClose->setText(QStringLiteral("C&lose"));
    // Cancel also closes the employee picker screen.
    connect(m_frame->cmdCancel, &QPushButton::clicked, this,
            [] { ScreenRegistry::instance().close(screens::frmEmployees1a); });
    connect(ui->Command1, &QPushButton::clicked, this, &PaycheckScreen::add);
    // The result is discarded here because compute() reports its own failures.
    connect(ui->Command4, &QPushButton::clicked, this, [this] { (void)compute(); });
    connect(ui->Command8, &QPushButton::clicked, this, &PaycheckScreen::post);
    connect(ui->Command13, &QToolButton::clicked, this, &PaycheckScreen::find);
    connect(ui->Command5, &QToolButton::clicked, this, &PaycheckScreen::unlockHours);
    connect(ui->Command10, &QToolButton::clicked, this, &PaycheckScreen::unlockCommission);
    connect(ui->Command11, &QToolButton::clicked, this, &PaycheckScreen::lockCommission);
    connect(ui->Option2, &QRadioButton::toggled, this, &PaycheckScreen::chooseFlat);
    connect(ui->Command2, &QPushButton::clicked, this, [this] { showOther(screens::frmEmpSchedule); });
    connect(ui->Command3, &QPushButton::clicked, this, [this] { showOther(screens::Calculator); });
    connect(ui->Command7, &QPushButton::clicked, this, [this] { showOther(screens::Form20); });
    connect(ui->Command9, &QToolButton::clicked, this, [this] { showOther(screens::PayrollDatabase); });
    connect(ui->Picture1, &QToolButton::clicked, this, [this] {
        help(QStringLiteral(
            "After entering all the information, click compute button.Then click save button.\r"
            "Caution:If a new year has begun do not click compute or save on previous years "
            "entries.If you do so, you will change last years payroll entries to this years tax "
            "amounts."));
    });
    connect(ui->Picture2, &QToolButton::clicked, this, [this] {
        help(QStringLiteral(
            "Enter the hours, dates and all information requested for this employee.Click compute "
            "button. \rIf this is Flat Rate it is automatically computed for you using the FlatRate "
            "which is Equal to 1 hour.\rEnter OT hours separately."));
    });
    // Buttons for other screens are enabled only while those screens are registered, and this is
    // rechecked on each new registration.
    connect(&ScreenRegistry::instance(), &ScreenRegistry::screenRegistered, this,
            &PaycheckScreen::enableOthers);
    enableOthers();
    // Sets the buttons for browsing before any row is loaded.
    followMode(true);
}

PaycheckScreen::~PaycheckScreen() = default;

QWidget* PaycheckScreen::box(int index) const {
    // Bound boxes are searched first, then the settings boxes; an index in neither gives null,
    // which lock() and boxText tolerate.
    if (QWidget* bound = elementAt(*ui, kPaycheckBoxes, index))
        return bound;
    return elementAt(*ui, kSettingBoxes, index);
}

QPushButton* PaycheckScreen::addButton() const {
    return ui->Command1;
}

// Loads the rows first, so that showRateType and lockPayRates see the current row's TypeRate.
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
    // A RecordTextBox gives the text it displays, which can differ from the stored value (see box
    // 28's shown form). A line edit gives its text, and anything else, including a null box, gives
    // an empty string.
    if (auto* text = qobject_cast<const RecordTextBox*>(shown))
        return text->shownText();
    if (auto* line = qobject_cast<const QLineEdit*>(shown))
        return line->text();
    return {};
}

void PaycheckScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Re-reads the settings each time the window becomes active, so changes saved on the tax-rate
    // screen show here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        showSettings();
}

void PaycheckScreen::showSettings() {
    // A failed read leaves the boxes as they were.
    if (const Result<PayrollSettings> read = PayrollSettings::read())
        showSettings(read.value());
}

void PaycheckScreen::showSettings(const PayrollSettings& settings) {
    // An empty schedule means no SetTaxRate row, so the rate and allowance boxes are blanked
    // rather than showing zeros.
    const bool stored = !settings.schedule.isEmpty();
    ui->txtfields_15_->setText(stored ? PayrollSettings::rateText(settings.socialSecurity) : QString());
    ui->txtfields_16_->setText(stored ? PayrollSettings::rateText(settings.medicare) : QString());
    ui->txtfields_17_->setText(stored ? settings.allowance.toDollars() : QString());
    ui->txtfields_31_->setText(settings.schedule);
}

bool PaycheckScreen::compute() {
    RecordSession& rows = session();
    // Each column the computation asks for gets the session's value and validity. Its text is the
    // raw text of the box when the column is in m_readAsTyped, otherwise the session's text.
    const Result<PaycheckInput> input = PaycheckInput::read([this, &rows](const QString& column) {
        const auto typedPlace = m_readAsTyped.constFind(column);
        const RecordTextBox* typed =
            typedPlace == m_readAsTyped.cend() ? nullptr : elementAt(*ui, kPaycheckBoxes, typedPlace.value());
        return PaycheckInput::Box{rows.value(column), rows.isValid(column),
                                  typed ? typed->text() : rows.text(column)};
    });
    if (!input) {
        app().prompts().inform(input.error());
        return false;
    }
    // Settings are read afresh for every computation and then shown, so the boxes match the rates
    // actually used.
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
    // The computed columns are written only after every step has succeeded. Any earlier failure is
    // reported and returns false, which makes beforeStore refuse the store.
    for (const auto& [column, value] : paid.value().columns())
        rows.setValue(column, value);
    // Remembers the paycheck that came out below the federal threshold: its key, or an invalid
    // QVariant while adding. A result above the threshold clears it.
    m_belowThresholdFor = paid.value().federal.belowThreshold
                              ? std::optional(rows.isAdding() ? QVariant() : rows.cursor().currentKey())
                              : std::nullopt;
    // Repaints box 28 so its shown form is applied against the new m_belowThresholdFor.
    box(28)->update();
    showRateType();
    return true;
}

void PaycheckScreen::add() {
    // Sets the hours and pay-rate locks from the current row and closes frmPayroll before the new
    // paycheck starts.
    unlockHours();
    lockPayRates();
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.close(screens::frmPayroll);
    // When the frame refuses to add, the picker is not shown.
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
    // Qt emits toggled only on an actual change, so the uncheck is what lets chooseFlat set
    // HoursWorked to 1 and clear OverTime.
    if (employee.typeRate == ratetype::kFlat) {
        // Chosen again when it was chosen already, so its hours and overtime follow.
        ui->Option2->setChecked(false);
        ui->Option2->setChecked(true);
    }
    showRateType();
}

void PaycheckScreen::pickerClosed() {
    m_frame->cmdUpdate->setEnabled(true);
    // When boxes 0 and 1 are both empty after the picker closes, Save stays off and Edit is
    // hidden, leaving Cancel on.
    if (boxText(0).isEmpty() && boxText(1).isEmpty()) {
        m_frame->cmdEdit->hide();
        m_frame->cmdUpdate->setEnabled(false);
        m_frame->cmdCancel->setEnabled(true);
    }
}

void PaycheckScreen::cancelNewPaycheck() {
    // Save and Refresh are turned off before the session is cancelled and the picker is closed.
    m_frame->cmdUpdate->setEnabled(false);
    m_frame->cmdRefresh->setEnabled(false);
    cancel();
}

void PaycheckScreen::post() {
    RecordSession& rows = session();
    // A paycheck not yet stored is saved first; a refusal has been said, and nothing is posted.
    if ((rows.isAdding() || rows.hasChanges()) && !rows.update())
        return;
    // Posting needs a stored current row; without one nothing happens.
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
    // The paycheck is re-read by its key, so Post uses the values as stored rather than as the
    // boxes show them.
    const Result<std::optional<StoredPaycheck>> stored = PaycheckRecords::read(payrollId);
    if (!stored || !stored.value()) {
        // A failed read shows the read's error; a missing row shows its own message.
        postError(stored ? QStringLiteral("The paycheck is no longer on file.") : stored.error());
        return;
    }
    const StoredPaycheck& paycheck = *stored.value();
    if (const Result<void> postable = PaycheckRecords::checkPostable(paycheck); !postable) {
        app().prompts().message({.text = postable.error(),
                                 .title = QStringLiteral("Payroll Post Error."),
                                 .icon = PromptIcon::Warning});
        return;
    }
    // A ledgerId of 0 means not yet posted. AskToPostAgain decides whether to go on, and which
    // earlier ledger row to pass along.
    const RepostChoice choice = AskToPostAgain(paycheck.ledgerId);
    if (!choice.post)
        return;
    // The payroll id also goes as text; the net pay and date paid come from the stored row.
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
    // Opens boxes 11 and 29 only when HoursWorked holds exactly Quantity::fromUnits(kScale). A
    // null or unreadable value, or any other amount, leaves them as they are.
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
    // Types other than flat and hourly leave boxes 11 and 29 locked or open as they were.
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
    // Boxes 12 and 21 are locked only for flat or hourly rows; for any other type their state is
    // left as it was.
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
    // After a Yes, an hourly row has both rate boxes turned red and kept read-only. A flat row
    // keeps 12 locked, opens 21 and clears PayRate. Any other type changes no box, though the
    // buttons still swap.
    const QString type = session().text(QStringLiteral("TypeRate"));
    if (type == ratetype::kHourly) {
        lock(box(21), true, kRefused);
        lock(box(12), true, kRefused);
    } else if (type == ratetype::kFlat) {
        lock(box(12), true, kLocked);
        lock(box(21), false, kOpen);
        session().setText(QStringLiteral("PayRate"), QString());
    }
    ui->Command10->hide();
    ui->Command11->show();
}

void PaycheckScreen::lockCommission() {
    // Relocks both rate boxes in grey and swaps the buttons back, whatever the row's type.
    lock(box(12), true, kLocked);
    lock(box(21), true, kLocked);
    ui->Command11->hide();
    ui->Command10->show();
}

void PaycheckScreen::chooseFlat(bool chosen) {
    // Unchecking Option2, including the one done in takeEmployee, changes nothing.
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
    // Add works only while browsing. Edit needs a current row with neither adding nor editing
    // under way, and Save is off while adding until pickerClosed turns it on. Cancel is always on.
    ui->Command1->setEnabled(browse);
    f.cmdEdit->setEnabled(!adding && !editing && rows.cursor().hasCurrent());
    f.cmdUpdate->setEnabled(!adding);
    f.cmdCancel->setEnabled(true);
    f.cmdRefresh->setEnabled(browse);
    f.cmdClose->setEnabled(browse);
}

void PaycheckScreen::showOther(const QString& name) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    // A screen that is not registered is ignored.
    if (registry.isRegistered(name))
        registry.show(name);
}

void PaycheckScreen::enableOthers() {
    const ScreenRegistry& registry = ScreenRegistry::instance();
    ui->Command2->setEnabled(registry.isRegistered(screens::frmEmpSchedule));
    ui->Command3->setEnabled(registry.isRegistered(screens::Calculator));
    ui->Command7->setEnabled(registry.isRegistered(screens::Form20));
    ui->Command9->setEnabled(registry.isRegistered(screens::PayrollDatabase));
}

void PaycheckScreen::help(const QString& text) {
    app().prompts().inform(text);
}

// A null box is ignored. readOnly is set as a property, so it applies to any widget type, and
// lockAsBuilt reads it back the same way. The colour goes into the Base role of the box's own
// palette.
void PaycheckScreen::lock(QWidget* box, bool locked, const QColor& colour) {
    if (!box)
        return;
    box->setProperty("readOnly", locked);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colour);
    box->setPalette(palette);
}

} // namespace braidmere
