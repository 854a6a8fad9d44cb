/*
 * Takes a range of two dates typed in two boxes and shows the payables report for it. Clear
 * empties both boxes and puts the cursor back in the first, ready for a new range.
 */
#include "ledger/screens/PayablesReportScreen.h"

#include "ledger/PayablesReport.h"
#include "ledger/screens/TypedDateRange.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"

#include "ui_PayablesReportScreen.h"

#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

PayablesReportScreen::PayablesReportScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::PayablesReportScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    connect(ui->Command1, &QPushButton::clicked, this, &PayablesReportScreen::find);
    connect(ui->Command8, &QPushButton::clicked, this, [this] {
        ui->txtFields_48_->clear();
        ui->txtFields_49_->clear();
        ui->txtFields_48_->setFocus(Qt::OtherFocusReason);
    });
}

PayablesReportScreen::~PayablesReportScreen() = default;

QLineEdit* PayablesReportScreen::firstDateBox() const {
    return ui->txtFields_48_;
}

QLineEdit* PayablesReportScreen::lastDateBox() const {
    return ui->txtFields_49_;
}

QPushButton* PayablesReportScreen::findButton() const {
    return ui->Command1;
}

QPushButton* PayablesReportScreen::clearButton() const {
    return ui->Command8;
}

// TypedDateRange turns the two texts into a range; when it yields none, nothing is shown.
// Otherwise the range's first and second dates go to the report data, and a failure to show is
// titled with this window's title.
void PayablesReportScreen::find() {
    if (const auto range = TypedDateRange(ui->txtFields_48_->text(), ui->txtFields_49_->text()))
        ReportWindow::showReport(PayablesReport::layout(), PayablesReport::data(range->first, range->second),
                                 {.failureTitle = windowTitle()});
}

} // namespace braidmere
