/*
 * Builds the tanning record dialog from a customer box with completion over the Customer column of
 * tbl_Appointments, a calendar and date-range row made by makeCalendarRange, and a help button. A
 * calendar click reports one day, and Find reports the typed range once it passes the range
 * checks. Both routes end in report, which pairs the customer text with the two dates. Completion
 * is started only in load, not in the constructor.
 */
#include "appointments/tools/screens/TanningRecordScreen.h"

#include "appointments/tools/TanningReport.h"
#include "core/AppContext.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"
#include "widgets/screens/AutoComplete.h"
#include "widgets/screens/DateRangeBoxes.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace braidmere {

TanningRecordScreen::TanningRecordScreen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Services & Tanning Time Records  for Customers"));
    setStyleSheet(QStringLiteral("QDialog { background-color: #FFFFC0 }"));

    LstCust = named<QLineEdit>(this, QStringLiteral("LstCust"));
    // makeCalendarRange returns the calendar, the two date boxes, their DateRangeBoxes, two
    // buttons and the row that lays them out; the members keep its pointers, and block.row is
    // placed in the layout below.
    const CalendarRange block = makeCalendarRange(*this);
    MonthView2 = block.calendar;
    Txtfields48 = block.from;
    Txtfields49 = block.to;
    m_range = block.boxes;
    Command7 = block.find;
    Command8 = block.clear;
    Picture3 = named<QToolButton>(this, QStringLiteral("Picture3"));
    Picture3->setText(QStringLiteral("?"));
    Label1 = named<QLabel>(this, QStringLiteral("Label1"),
                           QStringLiteral("Click on any date on calendar to get only that date."));
    Label4 = named<QLabel>(
        this, QStringLiteral("Label4"),
        QStringLiteral(" Search for appts by range of dates. Enter Dates Example: 4/5/02  -> 4/30/02"));
    Label2 =
        named<QLabel>(this, QStringLiteral("Label2"),
                      QStringLiteral("Use the drop down list to find your customer. Then click on any one "
                                     "date on the calendar, or enter a range of dates and click find "
                                     "button."));
    // Without word wrap a QLabel asks for the full width of its text, so these long help lines
    // would widen the dialog.
    for (QLabel* help : {Label1, Label4, Label2})
        help->setWordWrap(true);
    // The table and field name tell the completer where its names come from, and setTheTextbox
    // attaches it to LstCust; its Init waits for load.
    m_customers = new AutoComplete(this);
    m_customers->setTableName(QStringLiteral("tbl_Appointments"));
    m_customers->setFieldName(QStringLiteral("Customer"));
    m_customers->setTheTextbox(LstCust);

    auto* customer = new QHBoxLayout;
    customer->addWidget(LstCust, 1);
    customer->addWidget(Picture3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addLayout(customer);
    layout->addWidget(MonthView2);
    layout->addWidget(Label1);
    layout->addWidget(Label4);
    layout->addLayout(block.row);

    // A click gives a one-day range, with from and to both the clicked day: clicking 4/5/02 calls
    // report(4/5/02, 4/5/02).
    connect(MonthView2, &QCalendarWidget::clicked, this, [this](QDate day) { report(day, day); });
    connect(Command7, &QPushButton::clicked, this, &TanningRecordScreen::findRange);
    connect(Picture3, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {.text = QStringLiteral("You will only find your customers listed on the drop down box if they "
                                    "have been added to the appointment book. Use the report to print out a "
                                    "copy for your customers. "),
             .title = QStringLiteral("Customers Tanning and Services"),
             .icon = PromptIcon::Question});
    });
    // Today is selected at construction, and changeEvent selects it again on every activation.
    jumpToToday();
}

void TanningRecordScreen::load() {
    m_customers->Init();
}

void TanningRecordScreen::changeEvent(QEvent* event) {
    // ActivationChange arrives both on gaining and on losing activation; isActiveWindow keeps only
    // the gain, so the calendar resets when the window comes forward. The base call keeps
    // QDialog's own handling.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        jumpToToday();
    QDialog::changeEvent(event);
}

void TanningRecordScreen::jumpToToday() {
    MonthView2->setSelectedDate(app().clock().today());
}

void TanningRecordScreen::findRange() {
    // The joined text is empty only when both boxes are, so a fully blank range gets this single
    // message before DateRangeBoxes looks at each box.
    if ((Txtfields48->text() + Txtfields49->text()).isEmpty()) {
        app().prompts().message({.text = QStringLiteral(" You must enter a range of dates")});
        return;
    }
    // One box empty, or text that is not a date, is refused with its own message.
    if (const std::optional<DateRangeBoxes::Range> days = m_range->range())
        report(days->from, days->to);
}

void TanningRecordScreen::report(QDate from, QDate to) {
    // LstCust's text goes as typed, with no check against the completer's names.
    ReportWindow::showReport(TanningReport::layout(), TanningReport::data(LstCust->text(), from, to));
}

} // namespace braidmere
