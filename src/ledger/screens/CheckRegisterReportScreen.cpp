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
    : QWidget(parent) {
    Ui::CheckRegisterReportScreen().setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    txtFirst = findChild<QLineEdit*>(arrayName("txtFields", 48));
    txtLast = findChild<QLineEdit*>(arrayName("txtFields", 49));
    Command1 = findChild<QPushButton*>(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (const auto range = TypedDateRange(txtFirst->text(), txtLast->text()))
            ReportWindow::showReport(CheckRegisterReport::layout(),
                                     CheckRegisterReport::data(range->first, range->second),
                                     {.failureTitle = windowTitle()});
    });
}

} // namespace braidmere
