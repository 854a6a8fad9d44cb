/*
 * The weekly appointment screen shows one book staff member's week in a grid fed by a BookModel,
 * under two rows of controls. Every change of the date picker fires its dateChanged signal, which
 * calls fillBook, so Previous, Next and setStartDate all fill the book that way. fillBook records
 * the employee and start it shows before asking the model for the week, and the employee box
 * compares against that record. Drops move an appointment and then refresh every open book.
 * Printing asks for a target and paints the same grid scaled to one page. The placement is read in
 * load and saved in closeEvent.
 */
#include "appointments/screens/WeekBookScreen.h"

#include "appointments/AppointmentRecords.h"
#include "appointments/screens/AppointmentBooks.h"
#include "appointments/screens/BookGridView.h"
#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/PrintDevices.h"
#include "platform/screens/ScreenRegistry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace braidmere {

namespace {

using namespace appointmentbooks;

// 1485 twips at 15 twips per pixel gives 99 pixels per day column; the grid and paintWeek both use
// it, so the printed columns match the screen.
constexpr int kDayColumn = 1485 / 15; // twips to pixels

// Shown as it stands by the Picture2 button.
const QString kHelp = QStringLiteral("Use drop down box to find weekly schedule by employee.Previous button "
                                     "will take you to the beginning of the "
                                     "previous week. Next button will take you to the next weeks period. To "
                                     "find any starting date for a week, click "
                                     "on the calendar and on the drop down a calendar will open. Click on on "
                                     "date. You can enter, delete, confirm "
                                     "appointments exactly as you would on the daily schedule. HelpFul Hint "
                                     ":Use your arrow keys on your keyboard to "
                                     "move in the cells.");

} // namespace

WeekBookScreen::WeekBookScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Weekly Appointment"));
    // Closing deletes the screen, so anything to keep, such as the placement, is saved in
    // closeEvent before that happens.
    setAttribute(Qt::WA_DeleteOnClose);

    cboemployee = named<QComboBox>(this, QStringLiteral("cboemployee"));
    // Keeps the box wide enough for about 14 characters of a staff name.
    cboemployee->setMinimumContentsLength(14);
    mydtpick = named<QDateEdit>(this, QStringLiteral("mydtpick"));
    mydtpick->setCalendarPopup(true);
    mydtpick->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    cmdprevious = namedButton(this, QStringLiteral("cmdprevious"), QStringLiteral("Previous"));
    cmdnext = namedButton(this, QStringLiteral("cmdnext"), QStringLiteral("Next "));
    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Print"));
    Command13 = namedButton(this, QStringLiteral("Command13"), QStringLiteral("POS"));
    Command15 = named<QToolButton>(this, QStringLiteral("Command15"));
    Command15->setText(QStringLiteral("C"));
    Command15->setToolTip(QStringLiteral("View Customers and children"));
    Picture1 = named<QToolButton>(this, QStringLiteral("Picture1"));
    Picture1->setText(QStringLiteral("D"));
    Picture1->setToolTip(QStringLiteral("Daily View"));
    Picture2 = appointmentbooks::helpPicture(this, QStringLiteral("Picture2"),
                                             QStringLiteral("Click ? for quick tip."));
    cmdclose = namedButton(this, QStringLiteral("cmdclose"), QStringLiteral("Close"));

    // Two rows, so the week book fits a small screen: the week chosen, then the other buttons.
    auto* choose = new QHBoxLayout;
    choose->addWidget(named<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Employee")));
    for (QWidget* w : std::initializer_list<QWidget*>{cboemployee, mydtpick, cmdprevious, cmdnext})
        choose->addWidget(w);
    choose->addStretch();
    auto* others = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Command1, Command13, Command15, Picture1, Picture2, cmdclose})
        others->addWidget(w);
    others->addStretch();
    auto* bar = new QVBoxLayout;
    bar->addLayout(choose);
    bar->addLayout(others);

    Frame1 = named<QGroupBox>(this, QStringLiteral("Frame1"));
    // Made without a parent; adding it to the frame's layout below makes it a child of Frame1.
    MSHFlexGrid1 = new BookGridView;
    MSHFlexGrid1->setModel(&m_model);
    MSHFlexGrid1->setColumnWidths(kDayColumn);
    Label4 =
        named<QLabel>(this, QStringLiteral("Label4"),
                      QStringLiteral("\"Appointment book hours are from 7 am to 10 pm scroll bars are on "
                                     "the right of the grid.\""));
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(MSHFlexGrid1);
    frame->addWidget(Label4);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    // Stretch factor 1 gives all extra height to the grid frame, and the two button rows keep
    // their height.
    layout->addWidget(Frame1, 1);

    // activated fires even when the same name is picked again, so the week is only read again when
    // the name differs from the one shown.
    connect(cboemployee, &QComboBox::activated, this, [this] {
        if (cboemployee->currentText() != m_shownEmployee)
            fillBook();
    });
    connect(mydtpick, &QDateEdit::dateChanged, this, [this] { fillBook(); });
    // Moves the start by exactly 7 days either way; the fill comes from the picker's dateChanged,
    // not from here.
    connect(cmdnext, &QPushButton::clicked, this, [this] { setStartDate(startDate().addDays(7)); });
    connect(cmdprevious, &QPushButton::clicked, this, [this] { setStartDate(startDate().addDays(-7)); });
    connect(Command1, &QPushButton::clicked, this, &WeekBookScreen::print);
    // The point of sale sells and posts: the same right as every other way to it.
    opensScreen(Command13, screens::FRMPOS, RightsArea::Customers);
    opensScreen(Command15, screens::frmcustomerlookup);
    // Shows the day book and closes this screen, which deletes it.
    connect(Picture1, &QToolButton::clicked, this, [this] {
        ScreenRegistry::instance().show(screens::frmAppointments);
        close();
    });
    connect(Picture2, &QToolButton::clicked, this, [] { app().prompts().inform(kHelp); });
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    connect(MSHFlexGrid1, &QTableView::doubleClicked, this, &WeekBookScreen::gridDoubleClicked);
    connect(MSHFlexGrid1, &BookGridView::pressedOnTimes, this, [] {
        app().prompts().inform(QStringLiteral("You cannot drag to a Time outside of proper cells."));
    });
    connect(MSHFlexGrid1, &BookGridView::dropped, this, &WeekBookScreen::dropAppointment);
}

void WeekBookScreen::load() {
    cboemployee->clear();
    // If the staff cannot be read, the box stays empty and the index below becomes -1.
    if (Result<QList<appts::BookStaff>> staff = appts::ReadBookStaff(); staff) {
        for (const appts::BookStaff& s : staff.value())
            cboemployee->addItem(s.name);
    }
    cboemployee->setCurrentIndex(cboemployee->count() > 0 ? 0 : -1);
    setStartDate(app().clock().today());
    // Needed even after setStartDate, which sends no change, and so no fill, when the picker
    // already shows today.
    fillBook();
    // Where it was last left, else at a size that shows the week; either way the registry then brings it
    // whole into the room there is.
    const QRect kept = app().settings().value(keys::WeekBookPlacement);
    // A kept rectangle is only used when it has a positive width and height; otherwise the screen
    // takes the size of the whole week.
    if (kept.isValid()) {
        move(kept.topLeft());
        resize(kept.size());
    } else {
        resize(weekSize());
    }
}

// The whole grid is the vertical header's width, plus the sum of all column widths, plus a scroll
// bar, plus both frame edges, across; and the header height plus the sum of all row heights plus
// both frame edges, down. The screen grows by how much that exceeds the grid's own size hint, and
// never shrinks. For example, a grid hint of 256×192 and a whole grid of 800×600 add 544×408 to
// sizeHint().
QSize WeekBookScreen::weekSize() const {
    const BookGridView& grid = *MSHFlexGrid1;
    const int frame = 2 * grid.frameWidth();
    const QSize whole(grid.verticalHeader()->sizeHint().width() + grid.horizontalHeader()->length() +
                          grid.verticalScrollBar()->sizeHint().width() + frame,
                      grid.horizontalHeader()->sizeHint().height() + grid.verticalHeader()->length() + frame);
    return sizeHint() + (whole - grid.sizeHint()).expandedTo(QSize(0, 0));
}

void WeekBookScreen::closeEvent(QCloseEvent* event) {
    // A minimized window's position and size are not a placement to restore, so the last normal
    // one is kept instead.
    if (!isMinimized())
        app().settings().setValue(keys::WeekBookPlacement, QRect(pos(), size()));
    QWidget::closeEvent(event);
}

QDate WeekBookScreen::startDate() const {
    return mydtpick->date();
}

// Only sets the picker; a caller that needs a fill at an unchanged date must call fillBook itself.
void WeekBookScreen::setStartDate(QDate start) {
    if (mydtpick->date() == start)
        return;
    mydtpick->setDate(start); // the date change fills the book
}

void WeekBookScreen::fillBook() {
    // Recorded before the fill, so the employee box's check compares against what was last asked
    // for, whether or not the read worked.
    m_shownEmployee = cboemployee->currentText();
    m_shownStart = startDate();
    const Result<void> filled = m_model.fillWeek(m_shownEmployee, m_shownStart);
    // Any failure from fillWeek is shown as the empty-book message.
    if (!filled)
        app().prompts().message(
            {QStringLiteral("No Appointments have been scheduled in this Appointment book."), windowTitle(),
             PromptButton::Ok, PromptIcon::Information});
}

void WeekBookScreen::refillFor(const QString& employee, QDate day) {
    // The model's narrow refill of one employee's day is tried first; when it returns false, the
    // whole week is read again.
    if (!m_model.refillFor(employee, day))
        fillBook();
}

BookCell WeekBookScreen::cellAt(const QModelIndex& index) const {
    return m_model.cellAt(index);
}

void WeekBookScreen::gridDoubleClicked(const QModelIndex& index) {
    // What opens, or whether the taken-time question is asked, is decided by the shared BookScreen
    // code for the cell.
    openOnDoubleClick(cellAt(index), QStringLiteral("Time already taken. Edit?"));
}

void WeekBookScreen::dropAppointment(qint64 appointment, const QModelIndex& to) {
    const BookCell cell = cellAt(to);
    // Cells with book row 0 or with no employee are not drop targets; the move is skipped, but the
    // refresh below still runs.
    if (cell.bookRow != 0 && !cell.employee.isEmpty()) {
        // The row is turned into minutes of the day, so the appointment takes the cell's employee,
        // day and start together.
        const Result<bool> moved =
            appts::MoveAppointment(appointment, cell.employee, cell.date, book::minutesOfRow(cell.bookRow));
        if (!moved)
            app().prompts().inform(QStringLiteral(
                "You cannot Drag to an Employee Column or to a Time outside of the proper cells."));
    }
    // Runs after both a refused and a done move, so every open book shows what is stored.
    refreshAllOpenBooks();
}

void WeekBookScreen::print() {
    // Either question answered with anything but Ok or a choice ends the print with nothing sent.
    if (app().prompts().message({QStringLiteral("Print out the weekly view?"),
                                 QStringLiteral("Print weekly view"), PromptButton::Ok | PromptButton::Cancel,
                                 PromptIcon::Question}) != PromptButton::Ok)
        return;
    const std::optional<PrintTarget> target =
        app().prompts().print({QStringLiteral("Print weekly view"), PageOrientation::Landscape});
    if (!target)
        return;
    std::unique_ptr<QPrinter> printer = createPrinter(*target);
    // The painter in paintWeek ends when that call returns, before the printer is released at the
    // end of this method.
    paintWeek(*printer);
}

void WeekBookScreen::paintWeek(QPagedPaintDevice& device) const {
    QPainter painter(&device);
    // A device that cannot be painted on gets nothing, with no message.
    if (!painter.isActive())
        return;
    // The grid as the screen lays it out: a time column and seven day columns, a heading row and the
    // time rows, scaled to fill one page.
    const int timeWidth = 850 / 15;
    const int rowHeight = 20;
    const int columns = m_model.columnCount();
    const QSizeF natural(timeWidth + columns * kDayColumn, rowHeight * (book::kLastRow + 1));
    const QRect page = painter.viewport();
    const qreal scale = std::min(page.width() / natural.width(), page.height() / natural.height());
    painter.scale(scale, scale);
    // Sized in the grid's own units, so the text scales with the cells.
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    // Column -1 is the time column at x 0; a day column c starts after it, so cell(2, 1) is x 155,
    // y 40, 99 by 20. Row 0 is the heading row.
    auto cell = [&](int row, int column) {
        const int x = column < 0 ? 0 : timeWidth + column * kDayColumn;
        return QRect(x, row * rowHeight, column < 0 ? timeWidth : kDayColumn, rowHeight);
    };
    painter.setPen(Qt::gray);
    painter.drawText(cell(0, -1).adjusted(2, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("TIME"));
    // The pen switches for each column because the heading text is black and the border gray.
    for (int c = 0; c < columns; ++c) {
        painter.setPen(Qt::black);
        painter.drawText(cell(0, c), Qt::AlignCenter, m_model.headerData(c, Qt::Horizontal).toString());
        painter.setPen(Qt::gray);
        painter.drawRect(cell(0, c));
    }
    // Model row r is drawn at grid row r + 1 below the heading, so kLastRow rows plus the heading
    // fill the kLastRow + 1 rows of the natural height.
    for (int r = 0; r < book::kLastRow; ++r) {
        painter.setPen(Qt::black);
        painter.drawText(cell(r + 1, -1).adjusted(2, 0, 0, 0), Qt::AlignVCenter,
                         m_model.headerData(r, Qt::Vertical).toString());
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = m_model.index(r, c);
            const QRect rect = cell(r + 1, c);
            // Only cells the model colours are filled; the rest stay the page colour.
            if (const QVariant back = index.data(Qt::BackgroundRole); back.isValid())
                painter.fillRect(rect, back.value<QColor>());
            painter.setPen(Qt::lightGray);
            painter.drawRect(rect);
            const QString text = index.data().toString();
            // An empty cell keeps its border but draws no text.
            if (text.isEmpty())
                continue;
            const QVariant fore = index.data(Qt::ForegroundRole);
            painter.setPen(fore.isValid() ? fore.value<QColor>() : QColor(Qt::black));
            QFont cellFont = font;
            // Only the strike-out is taken from the model's font; a cell with no font role gets a
            // default font, so no strike-out. The size stays at the grid's 11 pixels.
            cellFont.setStrikeOut(index.data(Qt::FontRole).value<QFont>().strikeOut());
            painter.setFont(cellFont);
            painter.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
            // Restores the base font so the next cell and the next time label are not struck out.
            painter.setFont(font);
        }
    }
}

} // namespace braidmere
