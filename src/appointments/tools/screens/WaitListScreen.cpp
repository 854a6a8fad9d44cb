/*
 * Builds the wait list report dialog from a calendar with Sundays in bold, two date boxes checked
 * by DateRangeBoxes, and Find and Clear buttons. A calendar click reports one day, and Find
 * reports the typed range. LblDate shows today's date in US form and is set only by jumpToToday,
 * on construction and on each activation.
 */
#include "appointments/tools/screens/WaitListScreen.h"

#include "appointments/tools/WaitListReport.h"
#include "core/AppContext.h"
#include "core/Dates.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"
#include "widgets/screens/BoldSundays.h"
#include "widgets/screens/DateRangeBoxes.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

WaitListScreen::WaitListScreen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Wait List report"));

    dtCalendar = named<QCalendarWidget>(this, QStringLiteral("dtCalendar"));
    boldSundays(*dtCalendar);
    txtDtStart = named<QLineEdit>(this, QStringLiteral("txtDtStart"));
    txtDtEnd = named<QLineEdit>(this, QStringLiteral("txtDtEnd"));
    // range() on this object returns the from and to dates, or nothing after it has reported what
    // is wrong with a box.
    m_range = new DateRangeBoxes(*txtDtStart, *txtDtEnd, this);
    cmdReport = namedButton(this, QStringLiteral("cmdReport"), QStringLiteral("Find"));
    cmdClear = namedButton(this, QStringLiteral("cmdClear"), QStringLiteral("Clear"));
    cmdClear->setToolTip(QStringLiteral("Click Clear and type in your dates."));
    LblDate = named<QLabel>(this, QStringLiteral("LblDate"));
    Label4 = named<QLabel>(this, QStringLiteral("Label4"),
                           QStringLiteral("Search for wait list appointments by range of dates. Enter Dates "
                                          "Example: 5/5/02  -> 12/5/02"));
    Label4->setWordWrap(true);

    // A click reports one day, with from equal to to.
    connect(dtCalendar, &QCalendarWidget::clicked, this, [this](QDate day) { report(day, day); });
    connect(cmdReport, &QPushButton::clicked, this, &WaitListScreen::findRange);
    // Clear empties only the two boxes; the calendar and LblDate stay as they are.
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        txtDtStart->clear();
        txtDtEnd->clear();
    });

    auto* range = new QHBoxLayout;
    range->addWidget(txtDtStart);
    range->addWidget(txtDtEnd);
    range->addWidget(cmdReport);
    range->addWidget(cmdClear);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblDate);
    layout->addWidget(dtCalendar);
    layout->addWidget(Label4);
    layout->addLayout(range);
    jumpToToday();
}

void WaitListScreen::changeEvent(QEvent* event) {
    // Only gaining activation passes isActiveWindow, so losing focus does not reset the calendar.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        jumpToToday();
    QDialog::changeEvent(event);
}

void WaitListScreen::jumpToToday() {
    const QDate today = app().clock().today();
    dtCalendar->setSelectedDate(today);
    // The label follows today, not the day clicked in the calendar.
    LblDate->setText(dates::toUs(today));
}

void WaitListScreen::findRange() {
    // The joined text is empty only when both boxes are, which gives one message for a fully blank
    // range.
    if ((txtDtStart->text() + txtDtEnd->text()).isEmpty()) {
        app().prompts().inform(QStringLiteral(" You must enter a range of dates"));
        return;
    }
    // Either box empty or not a date is refused with its own message.
    if (const std::optional<DateRangeBoxes::Range> days = m_range->range())
        report(days->from, days->to);
}

void WaitListScreen::report(QDate from, QDate to) {
    // Only the two dates reach the report's data, so the report has no customer or other filter.
    ReportWindow::showReport(WaitListReport::layout(), WaitListReport::data(from, to));
}

} // namespace braidmere
