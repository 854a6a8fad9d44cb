/*
 * Shows one day of the appointment book: a calendar chooses the date, the grid shows a BookModel
 * filled for it, and a fixed-width side column holds screen buttons plus a legend panel and a
 * client memo panel that take turns in one place. load() starts on today; calendar clicks, the
 * view toggle, Refresh, activation and the BookScreen calls fill it again. A grid click loads one
 * appointment's memo and keeps its id in m_memoAppointment, where every memo write goes. The event
 * filter turns clicks on memo boxes into single-field writes and pointer moves over the calendar
 * into the hover date.
 */
#include "appointments/screens/DayBookScreen.h"

#include "appointments/AppointmentRecords.h"
#include "appointments/screens/AppointmentBooks.h"
#include "appointments/screens/BookGridView.h"
#include "core/AppContext.h"
#include "core/Dates.h"
#include "core/ScreenNames.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenActivation.h"
#include "platform/screens/ScreenRegistry.h"
#include "users/Auth.h"
#include "users/RightsArea.h"
#include "widgets/screens/BoldSundays.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace braidmere {

namespace {

using namespace appointmentbooks;

// Name columns are 2800 twips wide, 1500 with the narrow view (15 twips to a pixel).
constexpr int kWideColumn = 2800 / 15;
// Integer division truncates, so the wide column comes to 186 pixels (2800 / 15 is 186.67) and the
// narrow one to exactly 100.
constexpr int kNarrowColumn = 1500 / 15;

// A named push button with its tooltip; the default empty tip leaves the button without a tooltip,
// as cmdExit and CmdExport are made.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& tip = {}) {
    auto* b = namedButton(parent, name, caption);
    b->setToolTip(tip);
    return b;
}

// A named tool button that carries a short text such as "7", "C" or "?" and explains itself
// through its tooltip; the side column's small buttons and the memo help button come from here.
QToolButton* picture(QWidget* parent, const QString& name, const QString& text, const QString& tip) {
    auto* b = named<QToolButton>(parent, name);
    b->setText(text);
    b->setToolTip(tip);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    return namedLabel(parent, name, text);
}

// A label that shows dates, as wide as the widest date or its first text: a new date repaints it and lays
// nothing out again.
QLabel* dateLabel(QWidget* parent, const QString& name, const QString& text) {
    QLabel* l = label(parent, name, text);
    const QFontMetrics metrics = l->fontMetrics();
    // A ten-character date of eights is measured beside the first text, and the wider one wins:
    // for Label2 that compares the sample date with "Calendar", so neither the placeholder nor a
    // date of that length is clipped.
    const int width =
        std::max(metrics.horizontalAdvance(QStringLiteral("88/88/8888")), metrics.horizontalAdvance(text));
    // Fixed size on both axes: the text margin counted on each side plus 2 pixels of slack, and
    // the hinted height, so a later setText never asks the layout for more room.
    l->setFixedSize(width + 2 * l->margin() + 2, l->sizeHint().height());
    return l;
}

// The day of the calendar's page under a point of its day grid; an invalid date over the headings. The
// page's six weeks start on the last first day of the week before the 1st of the shown month, a whole
// week before when the 1st falls on that day.
QDate calendarDayAt(const QCalendarWidget& calendar, const QAbstractItemView& days, QPoint at) {
    const QModelIndex index = days.indexAt(at);
    // A visible day-name header takes the grid's first row and a week-number header its first
    // column; the day cells start after whichever of them is shown.
    const int firstRow = calendar.horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int firstColumn = calendar.verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    // Over a header cell or outside the grid the result is an invalid QDate, which the event
    // filter ignores, leaving Label2 on its last date.
    if (!index.isValid() || index.row() < firstRow || index.column() < firstColumn)
        return {};
    const QDate first(calendar.yearShown(), calendar.monthShown(), 1);
    // Example: a month whose 1st is a Wednesday (dayOfWeek 3) with weeks starting on Sunday (7)
    // gives lead (3 - 7 + 7) % 7 = 3, so the top-left day cell is the 1st minus 3 days, the Sunday
    // before. A 1st that falls on Sunday gives 0, raised to 7, so the page opens on the whole week
    // before.
    int lead = (first.dayOfWeek() - int(calendar.firstDayOfWeek()) + 7) % 7;
    if (lead == 0)
        lead = 7;
    // Each row below the header adds 7 days and each column one, counted from the page's first
    // cell.
    return first.addDays((index.row() - firstRow) * 7 + index.column() - firstColumn - lead);
}

// Read-only and at most 40 pixels wide: the mark boxes take no typing, and the event filter sets
// or clears their text on mouse clicks.
QLineEdit* markBox(QWidget* parent, const QString& name, const QString& tip) {
    auto* box = named<QLineEdit>(parent, name);
    box->setToolTip(tip);
    box->setReadOnly(true);
    box->setMaximumWidth(40);
    return box;
}

// Shown by the legend's help button; its lines are separated by lone carriage returns.
const QString kLegendHelp = QStringLiteral(
    "Task Legend is also called Services and has three presets which you need to enter into tasks. "
    "Time in -Time out - and Day off. \r"
    "Time In is for when your employee is scheduled to come in. \r"
    "Time Out is when they are scheduled Out. \r"
    "Day Off schedules the Employee OFF for the day. You can book up to 240 min in 15 min increments "
    "which are 4 hour blocks. See Legend");

// The memo panel's "?" tip, each line ending with CR LF, the last one too.
QString memoHelp() {
    const char* const lines[] = {
        "1.Double click cells on grid to set/edit appointments",
        "2.Right click and drag to move appointments to another employee or cell where there is no conflict.",
        "3.Enter a note for the client, then click the + button to save the note or memo. ",
        "4.Clear then click + button to save the clear of the notes",
        "5. X button clears the notes/memo. Click + to save the clear",
        "N= New Customer",
        "R=Return Customer",
        "M=Maintenance Customer",
        "WV=Winter Visitor",
        "Double Click N,R,M, WV to clear. Then + to save the clear.",
        "Drop Down Box is for a request of employee-Double click Blue Box to clear.",
    };
    QString text;
    for (const char* line : lines)
        text += QString::fromLatin1(line) + QStringLiteral("\r\n");
    return text;
}

} // namespace

// buildLayout must run before connectControls, which connects to the widgets it creates; nothing
// is filled here, as load() does the first fill.
DayBookScreen::DayBookScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Appointment Schedule"));
    setAttribute(Qt::WA_DeleteOnClose); // each opening builds the book afresh
    buildLayout();
    connectControls();
}

void DayBookScreen::buildLayout() {
    MonthView1 = named<QCalendarWidget>(this, QStringLiteral("MonthView1"));
    MonthView1->setGridVisible(true);
    boldSundays(*MonthView1);
    // The calendar's grid of days names the day under the pointer in Label2.
    m_calendarDays = MonthView1->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
    // The calendar's day grid is looked up by Qt's internal object name; when it is not found the
    // pointer stays null and the hover date is simply never updated. Mouse tracking on its
    // viewport makes moves arrive with no button held.
    if (m_calendarDays) {
        m_calendarDays->viewport()->setMouseTracking(true);
        m_calendarDays->viewport()->installEventFilter(this);
    }
    LblDate = dateLabel(this, QStringLiteral("LblDate"), QStringLiteral("Date"));
    Label2 = dateLabel(this, QStringLiteral("Label2"), QStringLiteral("Calendar"));
    Check1 = named<QCheckBox>(this, QStringLiteral("Check1"));
    Check1->setToolTip(QStringLiteral("Toggle Appointment View"));

    cmdweekly = button(this, QStringLiteral("cmdweekly"), QStringLiteral("Weekly"),
                       QStringLiteral("View Weekly Appointments"));
    Picture3 = picture(this, QStringLiteral("Picture3"), QStringLiteral("7"), QStringLiteral("7 day view"));
    Command6 = button(this, QStringLiteral("Command6"), QStringLiteral("Rpt All"),
                      QStringLiteral("Show appointments "));
    Command3 = button(this, QStringLiteral("Command3"), QStringLiteral("Add/Del Employee"),
                      QStringLiteral("Add and delete employees on the appointment book"));
    Command2 = button(this, QStringLiteral("Command2"), QStringLiteral("View Services"),
                      QStringLiteral("View services on menu"));
    Command1 = button(this, QStringLiteral("Command1"), QStringLiteral("Refresh"),
                      QStringLiteral("Refresh the screen"));
    cmdExit = button(this, QStringLiteral("cmdExit"), QStringLiteral("&Close"));
    Command15 = picture(this, QStringLiteral("Command15"), QStringLiteral("C"),
                        QStringLiteral("View Customers and children"));
    bttnFind = picture(this, QStringLiteral("bttnFind"), QStringLiteral("F"),
                       QStringLiteral("Find Customer By LastName"));
    Command13 = button(this, QStringLiteral("Command13"), QStringLiteral("POS"), QStringLiteral("POS"));
    Command12 = button(this, QStringLiteral("Command12"), QStringLiteral("Tanning"),
                       QStringLiteral("Show appointments "));
    CmdExport = button(this, QStringLiteral("CmdExport"), QStringLiteral("Export"));
    Command10 = button(this, QStringLiteral("Command10"), QStringLiteral("Report"),
                       QStringLiteral("Show appointments "));
    Command7 = button(this, QStringLiteral("Command7"), QStringLiteral("Memo"),
                      QStringLiteral("Make a note for an appointment"));
    Command4 = button(this, QStringLiteral("Command4"), QStringLiteral("Manager Only"),
                      QStringLiteral("Find and edit appointments"));
    Command5 = button(this, QStringLiteral("Command5"), QStringLiteral("Add Services"),
                      QStringLiteral("Add Services and Tasks to the database"));

    // The book stays open all day beside the grid: its column shows every control at once on a small
    // desk, so the view toggle and the three picture buttons share a row above the buttons, two by two.
    auto* buttons = named<QGroupBox>(this, QStringLiteral("Frame2"));
    // Row 0 holds the small controls across both columns, and the thirteen push buttons fill the
    // rows below it.
    auto* buttonGrid = new QGridLayout(buttons);
    buttonGrid->setContentsMargins(6, 4, 6, 4);
    buttonGrid->setVerticalSpacing(3);
    auto* small = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Picture3),
                       static_cast<QWidget*>(Command15), static_cast<QWidget*>(bttnFind)})
        small->addWidget(w);
    small->addStretch();
    buttonGrid->addLayout(small, 0, 0, 1, 2);
    // Placed two to a row from row 1: i = 0 puts cmdweekly at (1, 0), i = 1 puts Command6 at (1,
    // 1), and i = 12 puts Command5 alone at (7, 0).
    QPushButton* const cells[] = {cmdweekly, Command6,  Command3,  Command2, Command1, cmdExit, Command13,
                                  Command12, CmdExport, Command10, Command7, Command4, Command5};
    int i = 0;
    for (QPushButton* b : cells) {
        buttonGrid->addWidget(b, 1 + i / 2, i % 2);
        ++i;
    }

    // The legend and the client memo share one place; one of them shows at a time.
    Frame1 = named<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Legend"));
    Picture1 = helpPicture(this, QStringLiteral("Picture1"));
    // The rich-text link makes the label clickable; its linkActivated opens Form1, and the href
    // itself is never used.
    Label3 = label(this, QStringLiteral("Label3"), QStringLiteral("<a href=\"#\">Task Legend</a>"));
    auto* legend = new QVBoxLayout(Frame1);
    legend->addWidget(Picture1);
    legend->addWidget(
        label(this, QStringLiteral("Label5"),
              QStringLiteral("Sample= 180 is equal to 3 hours - Create a task for 180 min. Make "
                             "Appointments Up to 240 min or 4 hours.")));
    legend->addWidget(Label3);
    legend->addWidget(label(this, QStringLiteral("Label8"), QStringLiteral("Time Out=1")));
    legend->addWidget(label(this, QStringLiteral("Label7"), QStringLiteral("Time In=2")));
    legend->addWidget(label(this, QStringLiteral("Label1"), QStringLiteral("Day off =720")));
    legend->addStretch();
    // Labels made with this screen as parent are reparented to Frame1 when its layout takes them,
    // so findChildren reaches all four text labels here.
    for (QLabel* l : Frame1->findChildren<QLabel*>())
        l->setWordWrap(true);

    Frame3 = named<QGroupBox>(this, QStringLiteral("Frame3"), QStringLiteral("Client Memo"));
    txtnotes = named<QPlainTextEdit>(this, QStringLiteral("txtnotes"));
    txtnotes->setToolTip(QStringLiteral("Notes/Memo"));
    // Three lines at least; the rest of the column's height goes to the notes.
    txtnotes->setMinimumHeight(3 * txtnotes->fontMetrics().lineSpacing() + 2 * txtnotes->frameWidth() +
                               2 * int(txtnotes->document()->documentMargin()));
    // The four visitor marks: a click in a box writes "X" into it and a double click empties it,
    // each saved at once through the event filter.
    Text1 = markBox(this, QStringLiteral("Text1"), QStringLiteral("New Customer"));
    Text2 = markBox(this, QStringLiteral("Text2"), QStringLiteral("Return Customer"));
    Text3 = markBox(this, QStringLiteral("Text3"), QStringLiteral("Maintenance"));
    Text4 = markBox(this, QStringLiteral("Text4"), QStringLiteral("Winter Visitor"));
    // Filled only from the DataCombo3 choice or a loaded appointment, and emptied by a double
    // click.
    TxtAppointmentFor =
        named<QLineEdit>(this, QStringLiteral("TxtAppointmentFor"), QStringLiteral("Employee"));
    TxtAppointmentFor->setToolTip(QStringLiteral("Request This Employee"));
    TxtAppointmentFor->setReadOnly(true);
    TxtAppointmentFor->setStyleSheet(QStringLiteral("background-color: #DAE4FC"));
    DataCombo3 = named<QComboBox>(this, QStringLiteral("DataCombo3"));
    Command8 = button(this, QStringLiteral("Command8"), QStringLiteral("+"),
                      QStringLiteral("Save Notes /Requests/Type Visitor"));
    Command9 = button(this, QStringLiteral("Command9"), QStringLiteral("X"),
                      QStringLiteral("Clear All and Save clear."));
    CmdClear =
        button(this, QStringLiteral("CmdClear"), QStringLiteral("Clear"), QStringLiteral("Clear Notes/Memo"));
    Picture2 = picture(this, QStringLiteral("Picture2"), QStringLiteral("?"),
                       QStringLiteral("Click ? for quick tip."));
    auto* memo = new QVBoxLayout(Frame3);
    memo->setContentsMargins(6, 4, 6, 4);
    memo->setSpacing(3);
    memo->addWidget(txtnotes, 1);
    // Each visitor mark beside its letter, the four in one row.
    auto* markRow = new QHBoxLayout;
    // Letters and object names are parallel arrays indexed by m, so both must stay four long and
    // in the same order as the boxes.
    const std::pair<QLineEdit*, const char*> marks[] = {
        {Text1, "N"}, {Text2, "R"}, {Text3, "M"}, {Text4, "WV"}};
    const char* const markLabels[] = {"Label6", "Label9", "Label10", "Label11"};
    for (int m = 0; m < 4; ++m) {
        QLabel* l = label(this, QString::fromLatin1(markLabels[m]), QString::fromLatin1(marks[m].second));
        l->setToolTip(marks[m].first->toolTip());
        markRow->addWidget(l);
        // The boxes get the stretch while their 40-pixel maximum width caps how far they grow.
        markRow->addWidget(marks[m].first, 1);
    }
    memo->addLayout(markRow);
    memo->addWidget(TxtAppointmentFor);
    memo->addWidget(DataCombo3);
    auto* memoButtons = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Command8), static_cast<QWidget*>(Command9),
                       static_cast<QWidget*>(CmdClear), static_cast<QWidget*>(Picture2)})
        memoButtons->addWidget(w);
    memo->addLayout(memoButtons);

    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    side->addWidget(MonthView1);
    // The shown date and the date under the pointer side by side, under the calendar.
    auto* dates = new QHBoxLayout;
    dates->addWidget(LblDate);
    dates->addStretch();
    dates->addWidget(Label2);
    side->addLayout(dates);
    side->addWidget(buttons);
    // Both panels stretch equally, and since only one is visible at a time, the shown one takes
    // all the height left in the column.
    side->addWidget(Frame1, 1);
    side->addWidget(Frame3, 1);

    Frame4 = named<QGroupBox>(this, QStringLiteral("Frame4"), QStringLiteral("Appointment Book"));
    // Made without a parent; adding it to Frame4's layout gives it one.
    MSHFlexGrid1 = new BookGridView;
    MSHFlexGrid1->setModel(&m_model);
    MSHFlexGrid1->setReleaseRestoresText(true);
    Label4 = label(this, QStringLiteral("Label4"), {});
    Label4->setWordWrap(true);
    auto* gridBox = new QVBoxLayout(Frame4);
    gridBox->addWidget(MSHFlexGrid1);
    gridBox->addWidget(Label4);

    // The calendar, buttons and panels stand in one column that shows whole in the desk's work area; a
    // person who makes the window smaller than that scrolls it.
    auto* sideWidget = new QWidget;
    sideWidget->setLayout(side);
    auto* sideScroll = named<QScrollArea>(this, QStringLiteral("sidePane"));
    sideScroll->setWidget(sideWidget);
    sideScroll->setWidgetResizable(true);
    sideScroll->setFrameShape(QFrame::NoFrame);
    sideScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is taken from the column's size hint now, when every control exists, plus room for
    // the vertical scroll bar, so that bar never covers a control and no horizontal scrolling is
    // needed.
    sideScroll->setFixedWidth(sideWidget->sizeHint().width() +
                              sideScroll->verticalScrollBar()->sizeHint().width());

    auto* top = new QHBoxLayout(this);
    top->addWidget(sideScroll);
    // The book grid takes all the width the side column leaves.
    top->addWidget(Frame4, 1);
}

void DayBookScreen::connectControls() {
    // Changing the day shows the legend and empties the notes box before the new date is filled.
    connect(MonthView1, &QCalendarWidget::clicked, this, [this](QDate date) {
        showMemoPanel(false);
        txtnotes->clear();
        showDate(date);
    });
    // The column width is applied before the refill so the new fill is laid out in the chosen
    // width.
    connect(Check1, &QCheckBox::toggled, this, [this] {
        applyViewWidth();
        fillBook();
    });
    connect(Command1, &QPushButton::clicked, this, &DayBookScreen::fillBook);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdweekly, &QPushButton::clicked, this, &DayBookScreen::openWeekBook);
    connect(Picture3, &QToolButton::clicked, this, &DayBookScreen::openWeekBook);
    opensScreen(Command6, screens::Frmapptsbydate);
    opensScreen(Command10, screens::appsbydate);
    opensScreen(Command3, screens::frmEmployeemake2);
    opensScreen(Command2, screens::FrmService);
    opensScreen(Command15, screens::frmcustomerlookup);
    opensScreen(bttnFind, screens::ApptsLookup);
    // The point of sale sells and posts: the same right as every other way to it.
    opensScreen(Command13, screens::FRMPOS, RightsArea::Customers);
    opensScreen(Command12, screens::frmTanning);
    opensScreen(CmdExport, screens::FrmExportPalm);
    // The guarded two are offered only when what they lead to is part of the program.
    const std::pair<QPushButton*, QString> guarded[] = {{Command4, screens::frmLogin1},
                                                        {Command5, screens::frmTasks}};
    // Each guarded button is enabled now if its screen is already registered, or later when
    // screenRegistered names it; the init-captures copy the pointer and name out of the local
    // array, and with the button as context the connection ends when the button is destroyed.
    for (const auto& [b, screen] : guarded) {
        b->setEnabled(ScreenRegistry::instance().isRegistered(screen));
        connect(&ScreenRegistry::instance(), &ScreenRegistry::screenRegistered, b,
                [b = b, screen = screen](const QString& name) {
                    if (name == screen)
                        b->setEnabled(true);
                });
    }
    // Both guarded buttons go through openGuarded, which asks Auth for the right before showing
    // anything.
    connect(Command4, &QPushButton::clicked, this,
            [this] { openGuarded(RightsArea::SubLoginScreens, screens::frmLogin1); });
    connect(Command5, &QPushButton::clicked, this,
            [this] { openGuarded(RightsArea::RestrictAddingServicesToApptBook, screens::frmTasks); });
    connect(Label3, &QLabel::linkActivated, this, [] { ScreenRegistry::instance().show(screens::Form1); });
    connect(Picture1, &QToolButton::clicked, this, [] { app().prompts().inform(kLegendHelp); });
    connect(Picture2, &QToolButton::clicked, this, [] {
        app().prompts().message({memoHelp(), QStringLiteral("Appointment Book Notes Etc"), PromptButton::Ok,
                                 PromptIcon::Information});
    });

    connect(MSHFlexGrid1, &QTableView::clicked, this, &DayBookScreen::gridClicked);
    connect(MSHFlexGrid1, &QTableView::doubleClicked, this, &DayBookScreen::gridDoubleClicked);
    // The grid reports a press on its times and a drop of an appointment onto another cell; the
    // drop is handled by dropAppointment.
    connect(MSHFlexGrid1, &BookGridView::pressedOnTimes, this, [] {
        app().prompts().inform(QStringLiteral("You cannot drag an appointment from the start time."));
    });
    connect(MSHFlexGrid1, &BookGridView::dropped, this, &DayBookScreen::dropAppointment);

    connect(Command7, &QPushButton::clicked, this, [this] { showMemoPanel(true); });
    connect(Command9, &QPushButton::clicked, this, [this] { showMemoPanel(false); });
    connect(CmdClear, &QPushButton::clicked, txtnotes, &QPlainTextEdit::clear);
    connect(Command8, &QPushButton::clicked, this, &DayBookScreen::saveMemo);
    // Choosing a staff member shows the name and writes the request field of the loaded
    // appointment at once, without waiting for +.
    connect(DataCombo3, &QComboBox::textActivated, this, [this](const QString& text) {
        TxtAppointmentFor->setText(text);
        writeMemoField(int(appts::MemoField::EmployeeRequest), text);
    });
    // Read-only line edits still receive mouse presses, so the filter can act on clicks into these
    // boxes.
    for (QWidget* w :
         {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Text3),
          static_cast<QWidget*>(Text4), static_cast<QWidget*>(TxtAppointmentFor)})
        w->installEventFilter(this);
    // Mouse presses in a QPlainTextEdit reach its viewport, not the editor, so the filter watches
    // the viewport.
    txtnotes->viewport()->installEventFilter(this);
    WatchActivation(*this, [this] { activated(); });
}

// Fixed hours text and the staff list first, then the shown date from the application clock;
// m_shownDate is set before fillBook because fill reads it. If EmployeeNames fails, the combo
// stays empty with no message.
void DayBookScreen::load() {
    Label4->setText(
        QStringLiteral("Appointment book hours are from %1 to %2 scroll bars are on the right of the grid.")
            .arg(QStringLiteral("7 am"), QStringLiteral("10 pm")));
    DataCombo3->clear();
    if (const Result<QStringList> employees = appts::EmployeeNames(); employees)
        DataCombo3->addItems(employees.value());
    // No staff member is preselected, so textActivated fires only on a real choice.
    DataCombo3->setCurrentIndex(-1);
    showMemoPanel(true);
    m_shownDate = app().clock().today();
    // setSelectedDate does not emit clicked, so this does not loop back through showDate.
    MonthView1->setSelectedDate(m_shownDate);
    LblDate->setText(dates::toUs(m_shownDate));
    applyViewWidth();
    fillBook();
}

void DayBookScreen::activated() {
    // The calendar keeps the shown date: it and the grid always name the same day.
    if (app().apptBookChanged())
        fillBook();
}

// The label always follows the date, but the grid is refilled only when the day differs from
// m_shownDate; clicking the day already shown leaves the book as it is, and Refresh refills it.
void DayBookScreen::showDate(QDate date) {
    // A day clicked on the calendar is already selected there; the label changes only with the date.
    if (MonthView1->selectedDate() != date)
        MonthView1->setSelectedDate(date);
    const QString text = dates::toUs(date);
    LblDate->setText(text);
    if (date == m_shownDate)
        return;
    m_shownDate = date;
    fill(text);
}

// Unlike showDate, this refills even when the date has not changed.
void DayBookScreen::fillBook() {
    fill(dates::toUs(m_shownDate));
}

void DayBookScreen::fill(const QString& dateText) {
    Frame4->setTitle(QStringLiteral("Appointments for ") + dateText);
    // Column widths are the header's default, which every new column takes: a fill leaves them alone.
    const Result<void> filled = m_model.fillDay(m_shownDate);
    if (!filled)
        app().prompts().message({kNoAppointments, windowTitle(), PromptButton::Ok, PromptIcon::Information});
}

void DayBookScreen::applyViewWidth() {
    const bool narrow = Check1->isChecked();
    // Checked means the narrow view; the checkbox's background colour changes with the choice.
    MSHFlexGrid1->setColumnWidths(narrow ? kNarrowColumn : kWideColumn);
    Check1->setStyleSheet(narrow ? QStringLiteral("background-color: #00FF00")
                                 : QStringLiteral("background-color: #FF0000"));
}

void DayBookScreen::refillFor(const QString& employee, QDate day) {
    // Changes to other days are ignored because the grid does not show them. When the model's own
    // single-column refill reports false, the whole day is filled again.
    if (day == m_shownDate && !m_model.refillFor(employee, day))
        fillBook();
}

BookCell DayBookScreen::cellAt(const QModelIndex& index) const {
    return m_model.cellAt(index);
}

void DayBookScreen::showMemoPanel(bool memo) {
    Frame3->setVisible(memo);
    Frame1->setVisible(!memo);
}

// A cell with bookRow 0 is ignored. A booked cell loads its memo and shows the memo panel; a free
// cell shows the legend and leaves m_memoAppointment as it was.
void DayBookScreen::gridClicked(const QModelIndex& index) {
    const BookCell cell = cellAt(index);
    if (cell.bookRow == 0)
        return;
    if (cell.appointment != 0)
        loadClientMemo(cell.appointment);
    showMemoPanel(cell.appointment != 0);
}

void DayBookScreen::gridDoubleClicked(const QModelIndex& index) {
    // A double click goes to the shared book handler, with the text it asks when the time is
    // already taken.
    openOnDoubleClick(cellAt(index), QStringLiteral("Time already taken. Confirm-Delete-Edit?"));
}

void DayBookScreen::dropAppointment(qint64 appointment, const QModelIndex& to) {
    const BookCell cell = cellAt(to);
    // A drop onto row 0 tries no move; the cell's row is turned into minutes for the new start
    // time on the shown date.
    if (cell.bookRow != 0) {
        const Result<bool> moved =
            appts::MoveAppointment(appointment, cell.employee, m_shownDate, book::minutesOfRow(cell.bookRow));
        if (!moved)
            app().prompts().inform(QStringLiteral("You cannot drag to an employee or time column."));
    }
    // The moved appointment may have left another column and another book.
    refreshAllOpenBooks();
}

// The id and the boxes are cleared first, so a failed or empty lookup leaves a blank panel and an
// id of 0, which makes every later memo write return early.
void DayBookScreen::loadClientMemo(qint64 appointment) {
    m_memoAppointment = 0;
    txtnotes->clear();
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        box->clear();
    const Result<std::optional<Appointment>> found = appts::FindAppointment(appointment);
    if (!found || !found.value())
        return;
    const Appointment& a = *found.value();
    // The loaded record's own id is kept, and every write goes to it.
    m_memoAppointment = a.id;
    txtnotes->setPlainText(a.info);
    Text1->setText(a.newCustomer);
    Text2->setText(a.returnCustomer);
    Text3->setText(a.maintenance);
    Text4->setText(a.winterVisitor);
    TxtAppointmentFor->setText(a.employeeRequest);
}

void DayBookScreen::writeMemoField(int field, const QString& text) {
    // The panel writes to the appointment it loaded, wherever the grid's current cell has moved since.
    if (m_memoAppointment == 0)
        return;
    // The int comes back to appts::MemoField here; a failed write is shown through fixedError and
    // changes nothing on screen.
    const Result<void> done = appts::SetMemoField(m_memoAppointment, appts::MemoField(field), text);
    if (!done)
        app().prompts().fixedError(done.error());
}

// With no appointment loaded nothing is saved and the panel stays. Otherwise the legend is shown
// first, then the notes, the four marks and the request go out together in one SaveMemo.
void DayBookScreen::saveMemo() {
    if (m_memoAppointment == 0)
        return;
    showMemoPanel(false);
    const appts::Memo memo{txtnotes->toPlainText(), Text1->text(), Text2->text(),
                           Text3->text(),           Text4->text(), TxtAppointmentFor->text()};
    const Result<void> done = appts::SaveMemo(m_memoAppointment, memo);
    if (!done)
        app().prompts().fixedError(done.error());
}

bool DayBookScreen::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    // A press in the notes saves the text as it stands before that click, so the text typed is
    // written once the notes box is clicked again.
    if (watched == txtnotes->viewport() && press) {
        writeMemoField(int(appts::MemoField::Info), txtnotes->toPlainText());
    } else if (press || doubleClick) {
        const std::pair<QLineEdit*, appts::MemoField> marks[] = {{Text1, appts::MemoField::NewCustomer},
                                                                 {Text2, appts::MemoField::ReturnCustomer},
                                                                 {Text3, appts::MemoField::Maintenance},
                                                                 {Text4, appts::MemoField::WinterVisitor}};
        for (const auto& [box, field] : marks) {
            if (watched == box) {
                // Qt delivers a press before a double click, so a double click first writes "X"
                // and then the empty text; the last write is the empty one.
                box->setText(doubleClick ? QString() : QStringLiteral("X"));
                writeMemoField(int(field), box->text());
            }
        }
        if (watched == TxtAppointmentFor && doubleClick) {
            TxtAppointmentFor->clear();
            writeMemoField(int(appts::MemoField::EmployeeRequest), QString());
        }
    } else if (event->type() == QEvent::MouseMove && m_calendarDays &&
               watched == m_calendarDays->viewport()) {
        const QDate day = calendarDayAt(*MonthView1, *m_calendarDays,
                                        static_cast<QMouseEvent*>(event)->position().toPoint());
        if (day.isValid())
            Label2->setText(dates::toUs(day));
    }
    // The filter never consumes an event, so every click still reaches the box or the notes it
    // watches.
    return QWidget::eventFilter(watched, event);
}

void DayBookScreen::closeEvent(QCloseEvent* event) {
    // The point of sale screen is closed together with the book.
    ScreenRegistry::instance().close(screens::FRMPOS);
    QWidget::closeEvent(event);
}

void DayBookScreen::openGuarded(RightsArea area, const QString& screen) {
    // The screen opens only when Auth::RequireAccess returns true for the area.
    if (Auth::RequireAccess(area))
        ScreenRegistry::instance().show(screen);
}

// The weekly button and the "7" picture button both open the week book.
void DayBookScreen::openWeekBook() {
    ScreenRegistry::instance().show(screens::frmweekly);
}

} // namespace braidmere
