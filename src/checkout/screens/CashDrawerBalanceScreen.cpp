/*
 * A dialog with begin and end dates and a Report button: showReport reads the drawer rows of the
 * range, builds the balance report from them and shows it modally over this dialog.
 */
#include "checkout/screens/CashDrawerBalanceScreen.h"

#include "checkout/CashDrawerBalanceReport.h"
#include "core/AppContext.h"
#include "report/screens/ReportWindow.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QPushButton>

namespace braidmere {

CashDrawerBalanceScreen::CashDrawerBalanceScreen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Cash Drawer Balances and Daily totals"));
    const QDate today = app().clock().now().date();
    // Both pickers start at the application clock's date, so the range is today to today until the
    // user changes it.
    const auto picker = [this, today](const char* name) {
        auto* edit = new QDateEdit(today, this);
        edit->setObjectName(QLatin1String(name));
        edit->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        edit->setCalendarPopup(true);
        return edit;
    };
    dtBeginDate = picker("dtBeginDate");
    dtEndDate = picker("dtEndDate");
    cmdSummary = new QPushButton(QStringLiteral("Report"), this);
    cmdSummary->setObjectName(QStringLiteral("cmdSummary"));
    connect(cmdSummary, &QPushButton::clicked, this, &CashDrawerBalanceScreen::showReport);

    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Begin Date"), dtBeginDate);
    layout->addRow(QStringLiteral("End Date"), dtEndDate);
    layout->addRow(cmdSummary);
}

void CashDrawerBalanceScreen::showReport() {
    const Result<std::vector<CashDrawerBalanceRow>> rows =
        CashDrawerBalanceRow::read(dtBeginDate->date(), dtEndDate->date());
    // A failed read, like a failed build below, is shown to the user and no report window opens.
    if (!rows) {
        app().prompts().inform(rows.error());
        return;
    }
    Result<CashDrawerBalanceReport> report = CashDrawerBalanceReport::make(rows.value());
    if (!report) {
        app().prompts().inform(report.error());
        return;
    }
    // The definition and the data are moved out of the report, which is not used afterwards.
    ReportWindow::showReport(std::move(report.value().definition), std::move(report.value().data),
                             {.modal = true, .owner = this});
}

} // namespace braidmere
