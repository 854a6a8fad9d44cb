#include "staff/screens/TimeClockScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "platform/LinePrinter.h"
#include "platform/screens/FormArray.h"
#include "platform/screens/PrintDevices.h"
#include "platform/screens/ScreenActivation.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "record/screens/RowFindPrompt.h"
#include "staff/ScheduleHours.h"
#include "staff/Schedules.h"
#include "staff/screens/EmployeePickerScreen.h"
#include "widgets/screens/BoldSundays.h"
#include "widgets/screens/TabAcrossRows.h"

#include "ui_TimeClockScreen.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

#include <memory>

namespace braidmere {

namespace {

const QString kPeriodEmployee = QStringLiteral("EmployeeID");
const QString kPeriodLastName = QStringLiteral("LastName");
const QString kPeriodBegin = QStringLiteral("DateScheduledBegin");
const QString kPeriodEnd = QStringLiteral("DateScheduledEnd");
const QString kPeriodTotal = QStringLiteral("AllTotalHours");

// The half hours from six in the morning to ten at night, as the time lists offer them.
QStringList timeListEntries(bool outList) {
    QStringList entries;
    for (int half = 12; half <= 44; ++half) {
        const int hour = half / 2 % 12 == 0 ? 12 : half / 2 % 12;
        const bool afternoon = half >= 24;
        QString entry = QString::number(hour) + (half % 2 ? QStringLiteral(":30") : QString());
        // Three of the out lists' entries are written in capitals.
        const bool capitals = outList && half % 2 && (half == 25 || half == 27 || half == 29);
        entry +=
            afternoon ? (capitals ? QStringLiteral(" PM") : QStringLiteral(" Pm")) : QStringLiteral(" Am");
        entries << entry;
    }
    return entries;
}

// The form's boxes txtFields(n) and labels lblLabels(n) by n.
constexpr FormElement<Ui::TimeClockScreen, RecordTextBox> kClockBoxes[] = {
    {0, &Ui::TimeClockScreen::txtFields_0_},   {1, &Ui::TimeClockScreen::txtFields_1_},
    {2, &Ui::TimeClockScreen::txtFields_2_},   {3, &Ui::TimeClockScreen::txtFields_3_},
    {4, &Ui::TimeClockScreen::txtFields_4_},   {5, &Ui::TimeClockScreen::txtFields_5_},
    {6, &Ui::TimeClockScreen::txtFields_6_},   {7, &Ui::TimeClockScreen::txtFields_7_},
    {8, &Ui::TimeClockScreen::txtFields_8_},   {9, &Ui::TimeClockScreen::txtFields_9_},
    {10, &Ui::TimeClockScreen::txtFields_10_}, {11, &Ui::TimeClockScreen::txtFields_11_},
    {12, &Ui::TimeClockScreen::txtFields_12_}, {13, &Ui::TimeClockScreen::txtFields_13_},
    {14, &Ui::TimeClockScreen::txtFields_14_}, {15, &Ui::TimeClockScreen::txtFields_15_},
    {16, &Ui::TimeClockScreen::txtFields_16_}, {17, &Ui::TimeClockScreen::txtFields_17_},
    {19, &Ui::TimeClockScreen::txtFields_19_}, {20, &Ui::TimeClockScreen::txtFields_20_},
    {34, &Ui::TimeClockScreen::txtFields_34_}, {35, &Ui::TimeClockScreen::txtFields_35_},
    {50, &Ui::TimeClockScreen::txtFields_50_}};
constexpr FormElement<Ui::TimeClockScreen, QLabel> kClockLabels[] = {
    {0, &Ui::TimeClockScreen::lblLabels_0_},   {1, &Ui::TimeClockScreen::lblLabels_1_},
    {2, &Ui::TimeClockScreen::lblLabels_2_},   {3, &Ui::TimeClockScreen::lblLabels_3_},
    {4, &Ui::TimeClockScreen::lblLabels_4_},   {5, &Ui::TimeClockScreen::lblLabels_5_},
    {6, &Ui::TimeClockScreen::lblLabels_6_},   {7, &Ui::TimeClockScreen::lblLabels_7_},
    {8, &Ui::TimeClockScreen::lblLabels_8_},   {9, &Ui::TimeClockScreen::lblLabels_9_},
    {10, &Ui::TimeClockScreen::lblLabels_10_}, {11, &Ui::TimeClockScreen::lblLabels_11_},
    {12, &Ui::TimeClockScreen::lblLabels_12_}, {13, &Ui::TimeClockScreen::lblLabels_13_},
    {14, &Ui::TimeClockScreen::lblLabels_14_}, {15, &Ui::TimeClockScreen::lblLabels_15_},
    {16, &Ui::TimeClockScreen::lblLabels_16_}, {17, &Ui::TimeClockScreen::lblLabels_17_},
    {18, &Ui::TimeClockScreen::lblLabels_18_}};

// Each weekday's lists: the in list and the out list, with the places of their boxes.
struct TimeList {
    QComboBox* Ui::TimeClockScreen::*combo;
    int box;
};
constexpr TimeList kTimeLists[] = {{&Ui::TimeClockScreen::Combo1, 3},   {&Ui::TimeClockScreen::Combo2, 4},
                                   {&Ui::TimeClockScreen::Combo4, 5},   {&Ui::TimeClockScreen::Combo3, 6},
                                   {&Ui::TimeClockScreen::Combo6, 7},   {&Ui::TimeClockScreen::Combo5, 8},
                                   {&Ui::TimeClockScreen::Combo7, 9},   {&Ui::TimeClockScreen::Combo8, 10},
                                   {&Ui::TimeClockScreen::Combo10, 11}, {&Ui::TimeClockScreen::Combo9, 12},
                                   {&Ui::TimeClockScreen::Combo11, 13}, {&Ui::TimeClockScreen::Combo12, 14},
                                   {&Ui::TimeClockScreen::Combo14, 15}, {&Ui::TimeClockScreen::Combo13, 16}};

} // namespace

TimeClockScreen::TimeClockScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TimeClockScreen>()) {
    ui->setupUi(this);
    // A week is typed day by day, each day's start and end across its row.
    TabAcrossRows(*ui->layFields);
    setObjectName(kName);

    RecordChoices choices;
    choices.updateCaption = QStringLiteral("&Save");
    choices.selectTextOnFocus = true;
    choices.confirmDelete = true;
    choices.editSwitchesMode = false;
    choices.beforeUpdate = [this](RecordSession&) { return prepareSave(); };
    choices.beforeStore = [this](RecordSession&) { return prepareSave(); };
    // Leaving a new period stores it as Save does; a refusal keeps it, and the row.
    choices.moveGuard = [](RecordSession& rows) { return !rows.isAdding() || rows.update().ok(); };
    choices.closeWithChanges = RecordChoices::CloseWithChanges::SaveOrAsk;
    m_frame = new RecordFrame(*this,
                              {.table = QStringLiteral("EmpSchedule"),
                               .key = QStringLiteral("EmpSchedID"),
                               .columns = formColumns(*this),
                               .order = {{QStringLiteral("EmpSchedID")}}},
                              std::move(choices));
    bindForm(*this, *m_frame);

    // The total is worked out, never typed: shown "#0.00".
    box(17)->setShownForm(
        [this](const QString&) { return ScheduledHours::textOf(session().value(kPeriodTotal)); });

    for (const TimeList& list : kTimeLists) {
        QComboBox* combo = (*ui).*list.combo;
        combo->addItems(timeListEntries(list.box % 2 == 0));
        combo->setCurrentIndex(-1);
        const QString column = box(list.box)->property("column").toString();
        // A pick from the list goes into its box as it stands ("9 Am"); Save stores its label.
        connect(combo, &QComboBox::activated, this,
                [this, combo, column](int entry) { session().setText(column, combo->itemText(entry)); });
    }

    ui->MonthView1->setFirstDayOfWeek(Qt::Sunday);
    boldSundays(*ui->MonthView1);
    connect(ui->MonthView1, &QCalendarWidget::clicked, this,
            [this](QDate day) { ui->Label7->setText(schedule::quarterAndWeek(day)); });
    connect(ui->cmdTodayJump, &QPushButton::clicked, this, &TimeClockScreen::jumpToToday);

    // Connected after the frame's own, so these run once the frame has set its buttons for the mode.
    RecordSession& rows = m_frame->session();
    connect(&rows, &RecordSession::modeChanged, this, &TimeClockScreen::applyButtons);
    connect(&rows, &RecordSession::currentChanged, this, &TimeClockScreen::applyButtons);
    connect(&rows, &RecordSession::currentChanged, this, &TimeClockScreen::clearTimeLists);
    connect(&rows, &RecordSession::fieldChanged, this, [this](const QString& column) {
        if (column.compare(kPeriodTotal, Qt::CaseInsensitive) == 0)
            box(17)->update();
    });
    // Cancel stands beside Close in every state: Close takes its second letter, so each letter presses one
    // button.
    m_frame->cmdClose->setText(QStringLiteral("C&lose"));
    connect(m_frame->cmdCancel, &QPushButton::clicked, this, &TimeClockScreen::cancelled);
    connect(m_frame->cmdDelete, &QPushButton::clicked, this, &TimeClockScreen::deleted);
    connect(ui->Command1, &QPushButton::clicked, this, &TimeClockScreen::addThroughPicker);
    connect(ui->Command2, &QPushButton::clicked, this, &TimeClockScreen::reread);
    connect(ui->Command7, &QToolButton::clicked, this, &TimeClockScreen::find);
    connect(ui->Command4, &QPushButton::clicked, this,
            [] { ScreenRegistry::instance().show(screens::Form7); });
    connect(ui->Command6, &QPushButton::clicked, this,
            [] { ScreenRegistry::instance().show(screens::frmEmpSchedule); });
    connect(ui->Command8, &QToolButton::clicked, this, &TimeClockScreen::printRecord);
    connect(ui->Command9, &QToolButton::clicked, this, &TimeClockScreen::printScreen);
    connect(ui->Picture1, &QToolButton::clicked, this, [this] { showMemo(true); });
    ui->Label4->installEventFilter(this);
    WatchActivation(*this, [this] { activated(); });
    connect(ui->Command5, &QToolButton::clicked, this, [this] { showMemo(false); });
    connect(ui->Command3, &QToolButton::clicked, this,
            [this] { ui->txtFields_44_->setPlainText(QString()); });
    connect(ui->Picture4, &QToolButton::clicked, this, [] {
        app().prompts().inform(QStringLiteral("This will print the screen EXACTLY as you now view it. Print "
                                              "Schedule above will print only the records."));
    });
    connect(ui->Picture3, &QToolButton::clicked, this, [] {
        app().prompts().inform(QStringLiteral(
            " Type in the hour in or out and use P or A for PM or AM \r Use drop down box as "
            "needed. For example:Type in 4P in to 9P out.\r Schedules entered here will not "
            "appear on appointment screen.\r This screen should be used for salaried employees "
            "or as a general employee time clock."));
    });
}

TimeClockScreen::~TimeClockScreen() = default;

RecordTextBox* TimeClockScreen::box(int index) const {
    return elementAt(*ui, kClockBoxes, index);
}

QPlainTextEdit* TimeClockScreen::memo() const {
    return ui->txtFields_44_;
}

RecordSession& TimeClockScreen::session() {
    return m_frame->session();
}

void TimeClockScreen::load() {
    jumpToToday();
    ui->Label1->setText(QStringLiteral("Today's date....") + dates::toUs(app().clock().today()));
    // The first period's total, worked out again from what is stored; a time that does not read is said.
    if (const Result<void> stored = Schedules::StoreFirstTotal(); !stored)
        app().prompts().inform(stored.error());
    m_frame->load();
    applyButtons();
}

bool TimeClockScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && watched == ui->Label4)
        showMemo(true);
    return QWidget::eventFilter(watched, event);
}

void TimeClockScreen::activated() {
    // What was typed, and a new period begun, stay; so does the picker choosing one.
    if (session().isAdding() || session().hasChanges())
        return;
    ScreenRegistry::instance().close(screens::Form3);
    m_choosing = false;
    m_refused = false;
    jumpToToday();
    session().refresh();
    applyButtons();
}

void TimeClockScreen::applyButtons() {
    // The frame's own Add, Edit and Refresh are not this screen's (Add goes through the picker, and Edit
    // reads the row again), though the frame shows them again on going back to browsing.
    for (QPushButton* hidden : {m_frame->cmdAdd, m_frame->cmdEdit, m_frame->cmdRefresh})
        hidden->setVisible(false);
    // Save and Cancel stand beside Delete and Close in every state; the moves stay on while adding.
    for (QPushButton* shown : {m_frame->cmdUpdate, m_frame->cmdCancel, m_frame->cmdDelete, m_frame->cmdClose})
        shown->setVisible(true);
    for (QPushButton* move : {m_frame->cmdFirst, m_frame->cmdPrevious, m_frame->cmdNext, m_frame->cmdLast})
        move->setEnabled(true);
    const bool busy = m_choosing || session().isAdding();
    for (QPushButton* button : {ui->Command1, ui->Command2, m_frame->cmdDelete, m_frame->cmdClose})
        button->setEnabled(!busy);
    m_frame->cmdUpdate->setEnabled(!m_choosing && !m_refused);
}

void TimeClockScreen::clearTimeLists() {
    // A list's text is only a pick into the row it was made on: another row, or the same one after
    // Cancel, would show beside its boxes a time it does not hold.
    for (const TimeList& list : kTimeLists) {
        QComboBox* combo = (*ui).*list.combo;
        combo->setCurrentIndex(-1);
        if (!combo->currentText().isEmpty())
            combo->clearEditText();
    }
}

bool TimeClockScreen::prepareSave() {
    RecordSession& rows = session();
    Schedules::PeriodTexts texts{
        rows.text(kPeriodEmployee), rows.text(kPeriodBegin), rows.text(kPeriodEnd), {}};
    const std::array<QString, 14>& times = Schedules::TimeColumns();
    for (size_t i = 0; i < times.size(); ++i)
        texts.times[i] = rows.text(times[i]);
    const Result<Schedules::PeriodWrite, Schedules::SaveRefusal> prepared = Schedules::PrepareSave(texts);
    if (!prepared) {
        app().prompts().inform(prepared.error());
        if (prepared.failure().kind == Schedules::SaveRefusal::Kind::NoEmployee) {
            m_refused = true;
            applyButtons();
        }
        return false;
    }
    for (size_t i = 0; i < times.size(); ++i) {
        if (rows.text(times[i]) != prepared.value().times[i])
            rows.setText(times[i], prepared.value().times[i]);
    }
    rows.setValue(kPeriodTotal, prepared.value().total.stored());
    return true;
}

void TimeClockScreen::addThroughPicker() {
    auto* picker = qobject_cast<EmployeePickerScreen*>(ScreenRegistry::instance().show(screens::Form3));
    if (!picker)
        return;
    connect(picker, &EmployeePickerScreen::entered, this, &TimeClockScreen::startPeriod,
            Qt::UniqueConnection);
    m_choosing = true;
    applyButtons();
}

void TimeClockScreen::startPeriod(const QVariant& employeeId, const QString& lastName) {
    m_choosing = false;
    m_refused = false;
    // A change typed over the row shown is stored first, through Save's checks.
    if (const Result<void> added = session().add(); !added) {
        if (!added.failure().said)
            app().prompts().inform(added.error());
        applyButtons();
        return;
    }
    session().setText(kPeriodEmployee, employeeId.toString());
    session().setText(kPeriodLastName, lastName);
    applyButtons();
    box(1)->setFocus(Qt::OtherFocusReason);
}

void TimeClockScreen::cancelled() {
    // The frame has dropped what was typed and gone back to the kept row.
    ScreenRegistry::instance().close(screens::Form3);
    m_choosing = false;
    m_refused = false;
    applyButtons();
}

void TimeClockScreen::deleted() {
    // Whatever the answer, the first period is shown; none when the last one went.
    RecordSession& rows = session();
    if (rows.isAdding())
        return;
    if (!rows.cursor().hasCurrent() && rows.cursor().count().valueOr(0) == 0)
        return;
    (void)rows.first();
}

void TimeClockScreen::reread() {
    RecordSession& rows = session();
    // What was typed is stored first, as a move stores it.
    if (Result<void> stored = rows.store(); !stored)
        return;
    const Result<bool> read = rows.cursor().hasCurrent() ? rows.cursor().reread() : Result<bool>(false);
    if (!read || !read.value()) {
        app().prompts().inform(read ? RecordCursor::noRowToEditText() : read.error());
        return;
    }
    // Nothing is pending now: the boxes show the row as read.
    rows.discard();
}

void TimeClockScreen::find() {
    // A new period is stored first, as a move off it stores it.
    FindRowPrompt(session(), QStringLiteral("EmpSchedID1"),
                  QStringLiteral("Enter a Employee schedule ID # Number"),
                  QStringLiteral("Could not find the Schedule by this  Number. "),
                  [this] { return !session().isAdding() || session().update().ok(); });
}

void TimeClockScreen::jumpToToday() {
    const QDate today = app().clock().today();
    ui->MonthView1->setSelectedDate(today);
    ui->LblDate->setText(dates::toUs(today));
}

void TimeClockScreen::showMemo(bool shown) {
    ui->Picture2->setVisible(shown);
}

void TimeClockScreen::printOut(const std::function<void(LinePrinter&)>& body) {
    const std::optional<PrintTarget> target = app().prompts().print({.title = QStringLiteral("Print")});
    if (!target)
        return;
    const std::unique_ptr<QPrinter> printer = createPrinter(*target);
    LinePrinter out(*printer);
    if (!out.isActive()) {
        app().prompts().inform(QStringLiteral("The printer could not be opened."));
        return;
    }
    out.setFont(QStringLiteral("Arial"), 10, true);
    body(out);
    if (const Result<void> ended = out.endDoc(); !ended)
        app().prompts().inform(ended.error());
}

void TimeClockScreen::printRecord() {
    // Each line a label's caption followed at once by its box's text.
    QList<std::pair<int, int>> lines{{0, 19}, {18, 20}, {1, 1}, {2, 2}};
    for (int place = 3; place <= 16; ++place)
        lines.append({place, place});
    lines.append({17, 17});
    printOut([&](LinePrinter& out) {
        for (const auto& [label, place] : lines)
            out.print({elementAt(*ui, kClockLabels, label)->text() + box(place)->shownText()});
    });
}

void TimeClockScreen::printScreen() {
    const QImage image = grab().toImage();
    printOut([&](LinePrinter& out) {
        out.print();
        out.print();
        // As the screen shows, in twips, made smaller only to fit the page.
        double width = image.width() * 15.0;
        double height = image.height() * 15.0;
        const double room = out.scaleWidth();
        if (width > room) {
            height *= room / width;
            width = room;
        }
        out.paintPicture(image, 0, out.currentY(), width, height);
    });
}

} // namespace braidmere
