/*
 * Takes a range of ticket dates and shows the gross margin report for it modeless, leaving the
 * screen open. load puts today's date in both boxes as "MM/dd/yyyy"; run checks the boxes and,
 * only when both hold storable dates, builds the layout and data and hands them to the report
 * window.
 */
#include "reports/screens/GrossMarginScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"
#include "reports/GrossMarginReport.h"

#include "ui_GrossMarginScreen.h"

#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

GrossMarginScreen::GrossMarginScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::GrossMarginScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    // Set after restoreGivenNames, so the screen's own name ends as kName.
    setObjectName(kName);
    for (QLineEdit* box : {ui->txtFromDate, ui->txtToDate})
        KeepWideEnoughFor(*box, QStringLiteral("12/31/2026"));
    connect(ui->cmdShow, &QPushButton::clicked, this, &GrossMarginScreen::run);
}

GrossMarginScreen::~GrossMarginScreen() = default;

void GrossMarginScreen::load() {
    const QString today = app().clock().today().toString(QStringLiteral("MM/dd/yyyy"));
    ui->txtFromDate->setText(today);
    ui->txtToDate->setText(today);
}

void GrossMarginScreen::run() {
    Prompts& prompts = app().prompts();
    const auto refuse = [&](const char* text) {
        prompts.message({.text = QString::fromLatin1(text), .icon = PromptIcon::Information});
    };
    // Checks stop at the first failure: either box empty gives the one "Enter" message, and a bad
    // From date is reported before the To date is read at all.
    if (ui->txtFromDate->text().trimmed().isEmpty() || ui->txtToDate->text().trimmed().isEmpty()) {
        refuse("Enter From Date and To Date");
        return;
    }
    const std::optional<QDate> from = dates::parse(ui->txtFromDate->text().trimmed());
    if (!from || !dates::isStorable(*from)) {
        refuse("Not a valid From date");
        return;
    }
    const std::optional<QDate> to = dates::parse(ui->txtToDate->text().trimmed());
    if (!to || !dates::isStorable(*to)) {
        refuse("Not a valid To date");
        return;
    }
    // Dates in reverse order select no line: the report shows its one empty line.
    ReportWindow::showReport(GrossMarginReport::layout(), GrossMarginReport::data(*from, *to),
                             {.modal = false, .failureTitle = windowTitle()});
}

} // namespace braidmere
