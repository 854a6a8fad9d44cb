#include "reports/screens/TicketsByDatesScreen.h"

#include "core/AppContext.h"
#include "platform/screens/BoxWidth.h"
#include "report/screens/ReportWindow.h"
#include "reports/TicketsByDates.h"
#include "widgets/screens/BoldSundays.h"

#include "ui_TicketsByDatesForm.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

TicketsByDatesScreen::TicketsByDatesScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    Ui::TicketsByDatesForm ui;
    ui.setupUi(this);
    setObjectName(kName);
    setAttribute(Qt::WA_DeleteOnClose);
    MonthView1 = ui.MonthView1;
    MonthView2 = ui.MonthView2;
    Command1 = ui.Command1;
    Command7 = ui.Command7;
    Command8 = ui.Command8;
    Txtfields48 = ui.Txtfields_48_;
    Txtfields49 = ui.Txtfields_49_;
    for (QLineEdit* date : {Txtfields48, Txtfields49})
        KeepWideEnoughFor(*date, QStringLiteral("12/31/2026"));
    for (QCalendarWidget* calendar : {MonthView1, MonthView2})
        boldSundays(*calendar);

    connect(Command1, &QPushButton::clicked, this, [this] { findRange(true); });
    connect(Command7, &QPushButton::clicked, this, [this] { findRange(false); });
    connect(Command8, &QPushButton::clicked, this, [this] {
        Txtfields48->clear();
        Txtfields49->clear();
    });
    connect(MonthView1, &QCalendarWidget::clicked, this, [this](QDate day) { showDay(day, true); });
    connect(MonthView2, &QCalendarWidget::clicked, this, [this](QDate day) { showDay(day, false); });
}

void TicketsByDatesScreen::load() {
    const QDate today = app().clock().today();
    for (QCalendarWidget* calendar : {MonthView1, MonthView2})
        calendar->setSelectedDate(today);
}

void TicketsByDatesScreen::offerTips() {
    Command7->hide();
    Command1->show();
    MonthView2->hide();
    MonthView1->show();
}

void TicketsByDatesScreen::findRange(bool tips) {
    const Result<DateRangeText::Range> range =
        TicketsByDates::ReadRange(Txtfields48->text(), Txtfields49->text());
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
