#include "ledger/screens/PayablesReportScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "ledger/PayablesReport.h"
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
    const QString first = txtFirst->text().trimmed();
    const QString last = txtLast->text().trimmed();
    if (first.isEmpty() && last.isEmpty()) {
        app().prompts().inform(QStringLiteral(" You must enter a range of dates."));
        return;
    }
    const std::optional<QDate> from = dates::parse(first);
    const std::optional<QDate> to = dates::parse(last);
    for (const auto& [typed, date, caption] :
         {std::tuple(first, from, QStringLiteral("first")), std::tuple(last, to, QStringLiteral("last"))}) {
        if (typed.isEmpty()) {
            app().prompts().inform(QStringLiteral(" You must enter the %1 date of the range.").arg(caption));
            return;
        }
        if (!date || !dates::isStorable(*date)) {
            app().prompts().inform(QStringLiteral(" The %1 date \"%2\" is not a date.").arg(caption, typed));
            return;
        }
    }
    ReportWindow::showReport(PayablesReport::layout(), PayablesReport::data(*from, *to),
                             {.failureTitle = windowTitle()});
}

} // namespace braidmere
