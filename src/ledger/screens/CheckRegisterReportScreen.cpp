/*
 * Builds the check register report screen from its designer form and wires its one button.
 * Pressing it reads the two date boxes through TypedDateRange. Only when that yields a range does
 * it show the report layout, filled with the data for the first and last dates, in a report window
 * titled after this screen on failure.
 */
#include "ledger/screens/CheckRegisterReportScreen.h"

#include "ledger/CheckRegisterReport.h"
#include "ledger/screens/TypedDateRange.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"

#include "ui_CheckRegisterReportScreen.h"

#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

CheckRegisterReportScreen::CheckRegisterReportScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CheckRegisterReportScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    connect(ui->Command1, &QPushButton::clicked, this, [this] {
        // The dates are read when the button is pressed, not as they are typed. When no range
        // results, nothing is shown.
        if (const auto range = TypedDateRange(ui->txtFields_48_->text(), ui->txtFields_49_->text()))
            ReportWindow::showReport(CheckRegisterReport::layout(),
                                     CheckRegisterReport::data(range->first, range->second),
                                     {.failureTitle = windowTitle()});
    });
}

CheckRegisterReportScreen::~CheckRegisterReportScreen() = default;

QLineEdit* CheckRegisterReportScreen::firstDateBox() const {
    return ui->txtFields_48_;
}

QLineEdit* CheckRegisterReportScreen::lastDateBox() const {
    return ui->txtFields_49_;
}

QPushButton* CheckRegisterReportScreen::findButton() const {
    return ui->Command1;
}

} // namespace braidmere
