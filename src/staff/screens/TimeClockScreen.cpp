#include "staff/screens/TimeClockScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "platform/LinePrinter.h"
#include "platform/screens/ChildWindow.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/PrintDevices.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "record/screens/RowFindPrompt.h"
#include "staff/ScheduleHours.h"
#include "staff/Schedules.h"
#include "staff/screens/EmployeePickerScreen.h"
#include "widgets/screens/BoldSundays.h"

#include "ui_TimeClockScreen.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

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

// Each weekday's lists: the in list and the out list, with the places of their boxes.
struct TimeList {
    int combo;
    int box;
};
constexpr TimeList kTimeLists[] = {{1, 3},  {2, 4},   {4, 5},  {3, 6},   {6, 7},   {5, 8},   {7, 9},
                                   {8, 10}, {10, 11}, {9, 12}, {11, 13}, {12, 14}, {14, 15}, {13, 16}};

} // namespace

TimeClockScreen::TimeClockScreen(QWidget* parent)
    : QWidget(parent) {
    Ui::TimeClockScreen().setupUi(this);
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

    for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 34, 35, 50})
        m_boxes.insert(index, findChild<RecordTextBox*>(arrayName("txtFields", index)));
    for (int index = 0; index <= 18; ++index)
        m_labels.insert(index, findChild<QLabel*>(arrayName("lblLabels", index)));
    m_memo = findChild<QPlainTextEdit*>(QStringLiteral("txtFields(44)"));
    Command1 = findChild<QPushButton*>(QStringLiteral("Command1"));
    Command2 = findChild<QPushButton*>(QStringLiteral("Command2"));
    Command4 = findChild<QPushButton*>(QStringLiteral("Command4"));
    Command6 = findChild<QPushButton*>(QStringLiteral("Command6"));
    Command7 = findChild<QToolButton*>(QStringLiteral("Command7"));
    Command8 = findChild<QToolButton*>(QStringLiteral("Command8"));
    Command9 = findChild<QToolButton*>(QStringLiteral("Command9"));
    MonthView1 = findChild<QCalendarWidget*>(QStringLiteral("MonthView1"));
    Label1 = findChild<QLabel*>(QStringLiteral("Label1"));
    Label7 = findChild<QLabel*>(QStringLiteral("Label7"));
    LblDate = findChild<QLabel*>(QStringLiteral("LblDate"));
    Picture2 = findChild<QFrame*>(QStringLiteral("Picture2"));

    // The total is worked out, never typed: shown "#0.00".
    m_boxes.value(17)->setShownForm(
        [this](const QString&) { return ScheduledHours::textOf(session().value(kPeriodTotal)); });

    for (const TimeList& list : kTimeLists) {
        auto* combo = findChild<QComboBox*>(QStringLiteral("Combo%1").arg(list.combo));
        combo->addItems(timeListEntries(list.box % 2 == 0));
        combo->setCurrentIndex(-1);
        m_timeLists << combo;
        const QString column = m_boxes.value(list.box)->property("column").toString();
        // A pick from the list goes into its box as it stands ("9 Am"); Save stores its label.
        connect(combo, &QComboBox::activated, this,
                [this, combo, column](int entry) { session().setText(column, combo->itemText(entry)); });
    }

    MonthView1->setFirstDayOfWeek(Qt::Sunday);
    boldSundays(*MonthView1);
    connect(MonthView1, &QCalendarWidget::clicked, this,
            [this](QDate day) { Label7->setText(schedule::quarterAndWeek(day)); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdTodayJump")), &QPushButton::clicked, this,
            &TimeClockScreen::jumpToToday);

    // Connected after the frame's own, so these run once the frame has set its buttons for the mode.
    RecordSession& rows = m_frame->session();
    connect(&rows, &RecordSession::modeChanged, this, &TimeClockScreen::applyButtons);
    connect(&rows, &RecordSession::currentChanged, this, &TimeClockScreen::applyButtons);
    connect(&rows, &RecordSession::currentChanged, this, &TimeClockScreen::clearTimeLists);
    connect(&rows, &RecordSession::fieldChanged, this, [this](const QString& column) {
        if (column.compare(kPeriodTotal, Qt::CaseInsensitive) == 0)
            m_boxes.value(17)->update();
    });
    connect(m_frame->cmdCancel, &QPushButton::clicked, this, &TimeClockScreen::cancelled);
    connect(m_frame->cmdDelete, &QPushButton::clicked, this, &TimeClockScreen::deleted);
    connect(Command1, &QPushButton::clicked, this, &TimeClockScreen::addThroughPicker);
    connect(Command2, &QPushButton::clicked, this, &TimeClockScreen::reread);
    connect(Command7, &QToolButton::clicked, this, &TimeClockScreen::find);
    connect(Command4, &QPushButton::clicked, this, [] { ScreenRegistry::instance().show(screens::Form7); });
    connect(Command6, &QPushButton::clicked, this,
            [] { ScreenRegistry::instance().show(screens::frmEmpSchedule); });
    connect(Command8, &QToolButton::clicked, this, &TimeClockScreen::printRecord);
    connect(Command9, &QToolButton::clicked, this, &TimeClockScreen::printScreen);
    connect(findChild<QToolButton*>(QStringLiteral("Picture1")), &QToolButton::clicked, this,
            [this] { showMemo(true); });
    findChild<QLabel*>(QStringLiteral("Label4"))->installEventFilter(this);
    connect(findChild<QToolButton*>(QStringLiteral("Command5")), &QToolButton::clicked, this,
            [this] { showMemo(false); });
    connect(findChild<QToolButton*>(QStringLiteral("Command3")), &QToolButton::clicked, this,
            [this] { m_memo->setPlainText(QString()); });
    connect(findChild<QToolButton*>(QStringLiteral("Picture4")), &QToolButton::clicked, this, [] {
        app().prompts().inform(QStringLiteral("This will print the screen EXACTLY as you now view it. Print "
                                              "Schedule above will print only the records."));
    });
    connect(findChild<QToolButton*>(QStringLiteral("Picture3")), &QToolButton::clicked, this, [] {
        app().prompts().inform(QStringLiteral(
            " Type in the hour in or out and use P or A for PM or AM \r Use drop down box as "
            "needed. For example:Type in 4P in to 9P out.\r Schedules entered here will not "
            "appear on appointment screen.\r This screen should be used for salaried employees "
            "or as a general employee time clock."));
    });
}

TimeClockScreen::~TimeClockScreen() = default;

RecordSession& TimeClockScreen::session() {
    return m_frame->session();
}

void TimeClockScreen::load() {
    jumpToToday();
    Label1->setText(QStringLiteral("Today's date....") + dates::toUs(app().clock().today()));
    // The first period's total, worked out again from what is stored; a time that does not read is said.
    if (const Result<void> stored = Schedules::StoreFirstTotal(); !stored)
        app().prompts().inform(stored.error());
    m_frame->load();
    applyButtons();
}

void TimeClockScreen::showEvent(QShowEvent* event) {
    // Inside the main window's work area the frame around the screen is what becomes active.
    if (QMdiSubWindow* frame = childWindowOf(*this))
        frame->installEventFilter(this);
    QWidget::showEvent(event);
}

bool TimeClockScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && watched == childWindowOf(*this)) {
        // The opening itself has just shown the rows from the first.
        if (std::exchange(m_shownOnce, true))
            activated();
    } else if (event->type() == QEvent::MouseButtonRelease &&
               watched->objectName() == QLatin1String("Label4")) {
        showMemo(true);
    }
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
    for (QPushButton* button : {Command1, Command2, m_frame->cmdDelete, m_frame->cmdClose})
        button->setEnabled(!busy);
    m_frame->cmdUpdate->setEnabled(!m_choosing && !m_refused);
}

void TimeClockScreen::clearTimeLists() {
    // A list's text is only a pick into the row it was made on: another row, or the same one after
    // Cancel, would show beside its boxes a time it does not hold.
    for (QComboBox* combo : std::as_const(m_timeLists)) {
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
    m_boxes.value(1)->setFocus(Qt::OtherFocusReason);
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
        app().prompts().inform(read ? RecordCursor::noCurrentRowText() : read.error());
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
    MonthView1->setSelectedDate(today);
    LblDate->setText(dates::toUs(today));
}

void TimeClockScreen::showMemo(bool shown) {
    Picture2->setVisible(shown);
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
    for (int box = 3; box <= 16; ++box)
        lines.append({box, box});
    lines.append({17, 17});
    printOut([&](LinePrinter& out) {
        for (const auto& [label, box] : lines)
            out.print({m_labels.value(label)->text() + m_boxes.value(box)->shownText()});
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
