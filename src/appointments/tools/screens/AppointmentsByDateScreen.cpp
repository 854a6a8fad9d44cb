/*
 * Shows the appointment report for one clicked calendar day or for a typed range of dates. The
 * Staff value given at construction decides whether the report covers all staff or only the member
 * picked from a list. A calendar click reports that day as both ends of the range, and the Find
 * button goes through findRange, which checks the two boxes before reporting. Both paths end in
 * report(), which pairs the range with employee() and opens the report window. The calendar and
 * the date label are reset to the app clock's today at construction and each time the window
 * becomes active.
 */
#include "appointments/tools/screens/AppointmentsByDateScreen.h"

#include "appointments/AppointmentRecords.h"
#include "appointments/tools/AppointmentReport.h"
#include "core/AppContext.h"
#include "core/Dates.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"
#include "widgets/screens/DateRangeBoxes.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace braidmere {

AppointmentsByDateScreen::AppointmentsByDateScreen(Staff staff, QWidget* parent)
    : QDialog(parent)
    , m_staff(staff) {
    // The Staff value picks the registry name and the title, and below it decides whether the
    // staff list is built; later code branches on this flag or on m_staff.
    const bool one = staff == Staff::One;
    setObjectName(one ? kOneStaffName : kAllStaffName);
    setWindowTitle(one ? QStringLiteral("Appts By Date") : QStringLiteral("Find Appointments by date"));

    // The calendar, both date boxes, Find, Clear and their row all come from one shared builder;
    // this screen connects the calendar and Find to its own handlers.
    const CalendarRange block = makeCalendarRange(*this);
    MonthView2 = block.calendar;
    Txtfields48 = block.from;
    Txtfields49 = block.to;
    m_range = block.boxes;
    Command7 = block.find;
    Command8 = block.clear;
    LblDate = named<QLabel>(this, QStringLiteral("LblDate"));
    Label1 = named<QLabel>(this, QStringLiteral("Label1"),
                           QStringLiteral("Click on any date on calendar to get only that date."));
    Label4 = named<QLabel>(
        this, QStringLiteral("Label4"),
        QStringLiteral(" Search for appts by range of dates. Enter Dates Example: 4/5/02  -> 4/30/02"));
    Label6 = named<QLabel>(
        this, QStringLiteral("Label6"),
        QStringLiteral(" Search for schedules by range of dates. Enter Dates Example: 5/5/02  -> 12/5/02"));
    for (QLabel* help : {Label1, Label4, Label6})
        help->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblDate);
    if (one) {
        // Released on close, so the next opening reads the staff list afresh.
        setAttribute(Qt::WA_DeleteOnClose);
        LstEmp = named<QListWidget>(this, QStringLiteral("LstEmp"));
        LblEmp = namedLabel(this, QStringLiteral("LblEmp"), QStringLiteral("Employees:"), LstEmp);
        Label2 = named<QLabel>(this, QStringLiteral("Label2"),
                               QStringLiteral("Click on Employee name, then date on calendar. Or click "
                                              "employee name, then enter range of dates, and click find "
                                              "button."));
        Label2->setWordWrap(true);
        // The book staff in the table's own order, as the book heads its columns.
        if (Result<QList<appts::BookStaff>> names = appts::ReadBookStaff(); names) {
            for (const appts::BookStaff& s : names.value())
                LstEmp->addItem(s.name);
        }
        auto* staffBox = new QHBoxLayout;
        auto* staffColumn = new QVBoxLayout;
        staffColumn->addWidget(LblEmp);
        staffColumn->addWidget(LstEmp);
        staffColumn->addWidget(Label2);
        staffBox->addLayout(staffColumn);
        // Stretch factor 1 gives the calendar all the width the staff column does not need.
        staffBox->addWidget(MonthView2, 1);
        layout->addLayout(staffBox);
    } else {
        layout->addWidget(MonthView2);
    }
    layout->addWidget(Label1);
    layout->addWidget(Label4);
    layout->addWidget(Label6);
    layout->addLayout(block.row);

    // A click reports one day: clicking 4/5 calls report(4/5, 4/5).
    connect(MonthView2, &QCalendarWidget::clicked, this, [this](QDate day) { report(day, day); });
    connect(Command7, &QPushButton::clicked, this, &AppointmentsByDateScreen::findRange);
    jumpToToday();
}

void AppointmentsByDateScreen::changeEvent(QEvent* event) {
    // Only the change that makes this window active resets the date, so switching away keeps the
    // user's selection; the base handler still runs for every change.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        jumpToToday();
    QDialog::changeEvent(event);
}

void AppointmentsByDateScreen::jumpToToday() {
    const QDate today = app().clock().today();
    MonthView2->setSelectedDate(today);
    LblDate->setText(dates::toUs(today));
}

std::optional<QString> AppointmentsByDateScreen::employee() const {
    if (m_staff == Staff::All)
        return std::nullopt;
    // An item must be both current and selected: a current item the user has deselected gives an
    // empty name, as does no item at all.
    const QListWidgetItem* chosen = LstEmp->currentItem();
    return chosen && chosen->isSelected() ? chosen->text() : QString();
}

void AppointmentsByDateScreen::findRange() {
    // The joined text is empty only when both boxes are empty; "4/5/02" with an empty second box
    // passes this check and is left to range() to refuse.
    if ((Txtfields48->text() + Txtfields49->text()).isEmpty()) {
        app().prompts().inform(QStringLiteral(" You must enter a range of dates"));
        return;
    }
    // One box empty, or text that is not a date, is refused with its own message.
    if (const std::optional<DateRangeBoxes::Range> days = m_range->range())
        report(days->from, days->to);
}

void AppointmentsByDateScreen::report(QDate from, QDate to) {
    // The employee filter is read at report time, so the staff entry chosen just before clicking a
    // date is the one used; in every-staff mode nullopt is passed.
    ReportWindow::showReport(AppointmentReport::layout(), AppointmentReport::data(from, to, employee()));
}

} // namespace braidmere
