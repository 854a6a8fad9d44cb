/*
 * Runs the four employee history screens, each set up from a shared profile that carries its
 * variant, caption and note. load fills the employee combo, and the date boxes' focus filter fills
 * an unreadable end date from the begin date. "Report" first runs a short busy display, then
 * checks the inputs, builds the variant's layout and rows, and shows them modeless. The busy
 * display pumps events, so both it and showReport check through a QPointer that the screen still
 * exists before touching it. Variants marked closesAfterReport delete the screen once the report
 * is shown.
 */
#include "reports/history/screens/EmployeeHistoryScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "platform/screens/BoxWidth.h"
#include "report/screens/ReportWindow.h"
#include "reports/history/HistoryEmployees.h"
#include "reports/history/HistoryInput.h"
#include "reports/history/HistoryViews.h"

#include "ui_EmployeeHistoryForm.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace braidmere {

namespace {

const QString kEmployeeTitle = QStringLiteral("Employee");
const QString kNoDiscountsOrTaxes = QStringLiteral("Totals Reflect Sales + Discounts ONLY no Sales TX");

// One step of the busy display: short, so that the whole display stays well under a tenth of a second.
constexpr qint64 kBusyPauseNs = 400'000;

} // namespace

// Each profile is a function-local static built on the first call; screens keep a reference to it,
// which stays valid for the rest of the program.
const EmployeeHistoryProfile& EmployeeHistoryProfile::withTaxes() {
    static const EmployeeHistoryProfile profile{EmployeeHistoryVariant::withTaxes(),
                                                QStringLiteral("Customer History by Employee"),
                                                QStringLiteral("Totals Reflect Discounts and sales taxes.")};
    return profile;
}

const EmployeeHistoryProfile& EmployeeHistoryProfile::plain() {
    static const EmployeeHistoryProfile profile{
        EmployeeHistoryVariant::plain(), QStringLiteral("Customer History by Individual  Employees"),
        QStringLiteral("Totals are without SALES TAX and Discounts.")};
    return profile;
}

const EmployeeHistoryProfile& EmployeeHistoryProfile::discounted() {
    static const EmployeeHistoryProfile profile{EmployeeHistoryVariant::discounted(),
                                                QStringLiteral("Customer History By Employee"),
                                                kNoDiscountsOrTaxes};
    return profile;
}

const EmployeeHistoryProfile& EmployeeHistoryProfile::daily() {
    static const EmployeeHistoryProfile profile{EmployeeHistoryVariant::daily(),
                                                QStringLiteral("Daily Sales History"), kNoDiscountsOrTaxes};
    return profile;
}

EmployeeHistoryScreen::EmployeeHistoryScreen(const EmployeeHistoryProfile& profile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::EmployeeHistoryForm>())
    , m_profile(profile) {
    ui->setupUi(this);
    // The object name is the variant's screen name, the same key registerHistoryScreens registers
    // the screen under.
    setObjectName(profile.variant.screen);
    setWindowTitle(profile.caption);
    ui->Label5->setText(profile.note);
    // Sized for the widest date text, so a typed "mm/dd/yyyy" fits whole.
    KeepWideEnoughFor(*ui->txtDate1, QStringLiteral("12/31/2026"));
    KeepWideEnoughFor(*ui->txtDate2, QStringLiteral("12/31/2026"));
    tmrTaskTimer = new QTimer(this);
    tmrTaskTimer->setObjectName(QStringLiteral("tmrTaskTimer"));
    tmrTaskTimer->setInterval(100);
    // The timer copies m_busyStep to the bar every 100 ms while showBusy runs; the loop itself
    // only advances the counter.
    connect(tmrTaskTimer, &QTimer::timeout, this, [this] { ui->pbTaskProgress->setValue(m_busyStep); });
    // Picking an employee moves on to the begin date with OtherFocusReason, so the focus filter
    // leaves the end date as it is.
    connect(ui->cboEmp, &QComboBox::activated, this,
            [this] { ui->txtDate1->setFocus(Qt::OtherFocusReason); });
    ui->txtDate1->installEventFilter(this);
    ui->txtDate2->installEventFilter(this);
    connect(ui->Command1, &QPushButton::clicked, this, &EmployeeHistoryScreen::showReport);
}

EmployeeHistoryScreen::~EmployeeHistoryScreen() = default;

void EmployeeHistoryScreen::load() {
    ui->pbTaskProgress->hide();
    tmrTaskTimer->stop();
    // A failure here is warned about but does not stop the list from being filled.
    if (Result<void> found = EnsureEmployeeHistoryQuery(); !found)
        app().prompts().message(
            {.text = found.error(), .title = kEmployeeTitle, .icon = PromptIcon::Warning});
    FillEmployeeList();
}

void EmployeeHistoryScreen::FillEmployeeList() {
    // Cleared first so a second load does not repeat the names; on failure the combo stays empty.
    ui->cboEmp->clear();
    const Result<QStringList> names = HistoryEmployees();
    if (!names) {
        app().prompts().message(
            {.text = names.error(), .title = kEmployeeTitle, .icon = PromptIcon::Warning});
        return;
    }
    ui->cboEmp->addItems(names.value());
    ui->cboEmp->setCurrentIndex(-1); // empty until one is picked
}

bool EmployeeHistoryScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == ui->txtDate1 || watched == ui->txtDate2)) {
        QLineEdit* box = static_cast<QLineEdit*>(watched);
        // Moving into an end date that is no date offers the begin date; the focus the date check sends
        // back to it keeps what was typed there, to be mended.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a focus the user gives, such as Tab or a click, copies; focus set with
        // OtherFocusReason, as ValidateHistoryInput and the combo's activation use, does not.
        // Example: begin holds a valid date, end is empty, Tab into end gives end the begin's
        // text, which is then selected.
        if (box == ui->txtDate2 && reason != Qt::OtherFocusReason &&
            !dates::parse(ui->txtDate2->text().trimmed()))
            ui->txtDate2->setText(ui->txtDate1->text());
        // Selected once the focus has settled, as a click would otherwise place the cursor over it.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    // The event is never consumed, so the box still takes its focus.
    return QWidget::eventFilter(watched, event);
}

void EmployeeHistoryScreen::showBusy() {
    ui->pbTaskProgress->setValue(ui->pbTaskProgress->minimum());
    ui->pbTaskProgress->show();
    tmrTaskTimer->start();
    QPointer<EmployeeHistoryScreen> alive(this);
    // With kBusySteps at 100 and a 400 µs spin per step, the display lasts about 40 ms plus the
    // time processEvents takes.
    for (m_busyStep = 1; m_busyStep <= kBusySteps; ++m_busyStep) {
        QElapsedTimer pause;
        pause.start();
        while (pause.nsecsElapsed() < kBusyPauseNs) {
        }
        // Events run between steps, so the screen can be closed or deleted here; the QPointer
        // turns null then and the loop returns without touching ui.
        QCoreApplication::processEvents();
        if (!alive)
            return;
    }
    tmrTaskTimer->stop();
    ui->pbTaskProgress->hide();
}

// Returns true when the shared check accepts; otherwise warns with its message and moves focus to
// the box it names: Person to the combo, Begin to txtDate1, anything else to txtDate2.
bool EmployeeHistoryScreen::ValidateHistoryInput() {
    const HistoryInput input =
        braidmere::ValidateHistoryInput(m_profile.variant.employeeRequired, ui->cboEmp->currentText(),
                                        ui->txtDate1->text(), ui->txtDate2->text());
    const auto* refused = std::get_if<HistoryRefusal>(&input);
    if (!refused)
        return true;
    app().prompts().message({.text = refused->message, .title = kEmployeeTitle, .icon = PromptIcon::Warning});
    QWidget* box = refused->box == HistoryBox::Person  ? static_cast<QWidget*>(ui->cboEmp)
                   : refused->box == HistoryBox::Begin ? ui->txtDate1
                                                       : ui->txtDate2;
    // OtherFocusReason keeps the focus filter from overwriting the end date the user has to
    // correct.
    box->setFocus(Qt::OtherFocusReason);
    return false;
}

void EmployeeHistoryScreen::showReport() {
    QPointer<EmployeeHistoryScreen> alive(this);
    // Disabled so a click reaching the window during the busy display's event processing cannot
    // start a second run; it is enabled again on each path that returns with the screen alive.
    ui->Command1->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    showBusy();
    // Called straight after showBusy, even when the screen was deleted during it, so the wait
    // cursor is always removed.
    QApplication::restoreOverrideCursor();
    if (!alive)
        return;
    if (!ValidateHistoryInput()) {
        ui->Command1->setEnabled(true);
        return;
    }
    // The inputs are read after the busy display, so a change made during it counts.
    const EmployeeHistoryVariant& variant = m_profile.variant;
    const QString employee = ui->cboEmp->currentText();
    // from and to are dereferenced below, so this path relies on the check above having refused
    // any date that does not parse.
    const std::optional<QDate> from = dates::parse(ui->txtDate1->text().trimmed());
    const std::optional<QDate> to = dates::parse(ui->txtDate2->text().trimmed());
    const QString title =
        EmployeeHistoryReport::title(variant, employee, ui->txtDate1->text(), ui->txtDate2->text());
    ReportWindow::showReport(
        EmployeeHistoryReport::layoutFor(variant, title),
        EmployeeHistoryReport::BuildEmployeeHistory(
            variant, employee.isEmpty() ? std::nullopt : std::optional(employee), *from, *to),
        {.modal = false, .failureTitle = windowTitle()});
    ui->Command1->setEnabled(true);
    if (variant.closesAfterReport) {
        // The next opening makes a fresh screen, which loads its list again; the report stays open.
        setAttribute(Qt::WA_DeleteOnClose);
        close();
    }
}

} // namespace braidmere
