#include "payroll/screens/PayrollByDateScreen.h"

#include "core/AppContext.h"
#include "platform/screens/BoxWidth.h"
#include "report/screens/ReportWindow.h"
#include "widgets/screens/BoldSundays.h"

#include "ui_PayrollByDateScreen.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

PayrollByDateScreen::PayrollByDateScreen(QWidget* parent)
    : QWidget(parent) {
    Ui::PayrollByDateScreen ui;
    ui.setupUi(this);
    setObjectName(kName);
    MonthView2 = ui.MonthView2;
    Txtfields48 = ui.Txtfields_48_;
    Txtfields49 = ui.Txtfields_49_;
    Command1 = ui.Command1;
    Command7 = ui.Command7;
    Command8 = ui.Command8;
    for (QLineEdit* date : {Txtfields48, Txtfields49})
        KeepWideEnoughFor(*date, QStringLiteral("12/31/2026"));
    boldSundays(*MonthView2);
    MonthView2->setSelectedDate(app().clock().today());

    connect(Command1, &QPushButton::clicked, this, [this] { findRange(PayrollByDateReport::Pay::Gross); });
    connect(Command7, &QPushButton::clicked, this, [this] { findRange(PayrollByDateReport::Pay::Net); });
    connect(Command8, &QPushButton::clicked, this, [this] {
        Txtfields48->clear();
        Txtfields49->clear();
    });
    connect(MonthView2, &QCalendarWidget::clicked, this, &PayrollByDateScreen::findDay);
}

void PayrollByDateScreen::findRange(PayrollByDateReport::Pay pay) {
    if (Txtfields48->text().isEmpty() && Txtfields49->text().isEmpty()) {
        app().prompts().inform(QStringLiteral(" You must enter a range of dates."));
        return;
    }
    const Result<PayrollHistory::DateRange> range = PayrollHistory::ReadRange(
        Txtfields48->text(), Txtfields49->text(),
        QStringLiteral(
            "You must enter both dates of the range, or the same date in both boxes for one day."));
    if (!range) {
        app().prompts().inform(range.error());
        return;
    }
    showRows(PayrollByDateReport::rangeRows(range.value(), pay));
}

void PayrollByDateScreen::findDay(QDate day) {
    showRows(PayrollByDateReport::dayRows(day));
}

void PayrollByDateScreen::showRows(Result<ReportData> rows) {
    ReportWindow::showReport(Result<ReportDefinition>(PayrollByDateReport::layout()), std::move(rows),
                             {.modal = true, .owner = this});
}

} // namespace braidmere
