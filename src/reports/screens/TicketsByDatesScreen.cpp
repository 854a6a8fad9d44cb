/*
 * Lists the tickets of a typed range, or of a clicked day, in one of two reports: the tips layout
 * or the ticket cards layout. Which one is chosen depends on the button or calendar that raised
 * the request. Both paths hand the layout and rows to ReportWindow::showReport with the screen as
 * owner. offerTips swaps the visible button and calendar for the tips ones. The screen is its own
 * top-level window and deletes itself when closed.
 */
#include "reports/screens/TicketsByDatesScreen.h"

#include "core/AppContext.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"
#include "reports/TicketsByDates.h"
#include "widgets/screens/BoldSundays.h"

#include "ui_TicketsByDatesForm.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

TicketsByDatesScreen::TicketsByDatesScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::TicketsByDatesForm>()) {
    ui->setupUi(this);
    restoreGivenNames(*this); // "Txtfields(48)", not Txtfields_48_
    setObjectName(kName);
    // The screen is freed when its window closes, so no pointer to it may be kept after that.
    setAttribute(Qt::WA_DeleteOnClose);
    for (QLineEdit* date : {ui->Txtfields_48_, ui->Txtfields_49_})
        KeepWideEnoughFor(*date, QStringLiteral("12/31/2026"));
    for (QCalendarWidget* calendar : {ui->MonthView1, ui->MonthView2})
        boldSundays(*calendar);

    // Command1 searches the range for tips and Command7 searches it for tickets.
    connect(ui->Command1, &QPushButton::clicked, this, [this] { findRange(true); });
    connect(ui->Command7, &QPushButton::clicked, this, [this] { findRange(false); });
    // Command8 only empties the two boxes.
    connect(ui->Command8, &QPushButton::clicked, this, [this] {
        ui->Txtfields_48_->clear();
        ui->Txtfields_49_->clear();
    });
    // MonthView1 is the tips calendar and MonthView2 the tickets one, and a click on either
    // reports that day.
    connect(ui->MonthView1, &QCalendarWidget::clicked, this, [this](QDate day) { showDay(day, true); });
    connect(ui->MonthView2, &QCalendarWidget::clicked, this, [this](QDate day) { showDay(day, false); });
}

TicketsByDatesScreen::~TicketsByDatesScreen() = default;

void TicketsByDatesScreen::load() {
    const QDate today = app().clock().today();
    for (QCalendarWidget* calendar : {ui->MonthView1, ui->MonthView2})
        calendar->setSelectedDate(today);
}

void TicketsByDatesScreen::offerTips() {
    // Find Tips (Command1) and the tips calendar in place of Find Appt's and the tickets calendar.
    ui->Command7->hide();
    ui->Command1->show();
    ui->MonthView2->hide();
    ui->MonthView1->show();
}

void TicketsByDatesScreen::findRange(bool tips) {
    const Result<DateRangeText::Range> range =
        TicketsByDates::ReadRange(ui->Txtfields_48_->text(), ui->Txtfields_49_->text());
    // ReadRange checks both boxes and carries the reason it refused them, which is shown as it
    // stands.
    if (!range) {
        app().prompts().inform(range.error());
        return;
    }
    ReportWindow::showReport(tips ? TicketsByDates::tipsLayout() : TicketsByDates::ticketsLayout(),
                             TicketsByDates::rangeRows(range.value()), {.owner = this});
}

void TicketsByDatesScreen::showDay(QDate day, bool tips) {
    ReportWindow::showReport(tips ? TicketsByDates::tipsLayout() : TicketsByDates::ticketsLayout(),
                             TicketsByDates::dayRows(day), {.owner = this});
}

} // namespace braidmere
