/*
 * Turns two typed dates or a clicked calendar day into rows of the by-date payroll report, shown
 * in a modal report window owned by this screen. findRange checks the date boxes and reads them
 * through PayrollHistory::ReadRange before asking the report for gross or net rows. findDay asks
 * for one day's rows with no checks. Both paths end in showRows, which pairs the rows with the
 * report's layout.
 */
#include "payroll/screens/PayrollByDateScreen.h"

#include "core/AppContext.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"
#include "widgets/screens/BoldSundays.h"

#include "ui_PayrollByDateScreen.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace braidmere {

PayrollByDateScreen::PayrollByDateScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::PayrollByDateScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this); // "Txtfields(48)", not Txtfields_48_
    setObjectName(kName);
    // Both date boxes keep room for a full date.
    for (QLineEdit* date : {ui->Txtfields_48_, ui->Txtfields_49_})
        KeepWideEnoughFor(*date, QStringLiteral("12/31/2026"));
    boldSundays(*ui->MonthView2);
    // The calendar opens on today's date, taken from the application clock.
    ui->MonthView2->setSelectedDate(app().clock().today());

    // Find Gross and Find Net run the same range search and differ only in which pay the report
    // lists.
    connect(ui->Command1, &QPushButton::clicked, this,
            [this] { findRange(PayrollByDateReport::Pay::Gross); });
    connect(ui->Command7, &QPushButton::clicked, this, [this] { findRange(PayrollByDateReport::Pay::Net); });
    connect(ui->Command8, &QPushButton::clicked, this, [this] {
        // Clear only empties the two date boxes and shows no report.
        ui->Txtfields_48_->clear();
        ui->Txtfields_49_->clear();
    });
    connect(ui->MonthView2, &QCalendarWidget::clicked, this, &PayrollByDateScreen::findDay);
}

PayrollByDateScreen::~PayrollByDateScreen() = default;

void PayrollByDateScreen::findRange(PayrollByDateReport::Pay pay) {
    // Only two empty boxes stop the search here. A single filled box goes on to ReadRange, and any
    // error that ReadRange returns is shown as it comes back.
    if (ui->Txtfields_48_->text().isEmpty() && ui->Txtfields_49_->text().isEmpty()) {
        app().prompts().inform(QStringLiteral(" You must enter a range of dates."));
        return;
    }
    const Result<PayrollHistory::DateRange> range = PayrollHistory::ReadRange(
        ui->Txtfields_48_->text(), ui->Txtfields_49_->text(),
        QStringLiteral(
            "You must enter both dates of the range, or the same date in both boxes for one day."));
    if (!range) {
        app().prompts().inform(range.error());
        return;
    }
    showRows(PayrollByDateReport::rangeRows(range.value(), pay));
}

// A calendar click needs no typed dates and always reaches the report.
void PayrollByDateScreen::findDay(QDate day) {
    showRows(PayrollByDateReport::dayRows(day));
}

// The rows may hold an error, which goes to showReport unchanged together with the layout.
void PayrollByDateScreen::showRows(Result<ReportData> rows) {
    ReportWindow::showReport(Result<ReportDefinition>(PayrollByDateReport::layout()), std::move(rows),
                             {.modal = true, .owner = this});
}

} // namespace braidmere
