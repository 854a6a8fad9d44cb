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
    : QWidget(parent) {
    Ui::PayablesReportScreen().setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    txtFirst = findChild<QLineEdit*>(arrayName("txtFields", 48));
    txtLast = findChild<QLineEdit*>(arrayName("txtFields", 49));
    Command1 = findChild<QPushButton*>(QStringLiteral("Command1"));
    Command8 = findChild<QPushButton*>(QStringLiteral("Command8"));
    connect(Command1, &QPushButton::clicked, this, &PayablesReportScreen::find);
    connect(Command8, &QPushButton::clicked, this, [this] {
        txtFirst->clear();
        txtLast->clear();
        txtFirst->setFocus(Qt::OtherFocusReason);
    });
}

void PayablesReportScreen::find() {
    if (const auto range = TypedDateRange(txtFirst->text(), txtLast->text()))
        ReportWindow::showReport(PayablesReport::layout(), PayablesReport::data(range->first, range->second),
                                 {.failureTitle = windowTitle()});
}

} // namespace braidmere
