/*
 * Collects a range of two dates for the net profit report, each typed into a box or picked on the
 * calendar above it, and shows the report beside the screen without blocking it. load puts both
 * calendars and both boxes on the clock's today. A calendar click writes its day into its box in
 * the same month-first form. Show checks both boxes and then hands the layout and the data for the
 * range to the report window.
 */
#include "ledger/screens/NetProfitScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "ledger/NetProfitReport.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"

#include "ui_NetProfitScreen.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

namespace {

// Month first with a four-digit year, used for whatever load and the calendars write into the
// boxes: 5 March 2026 becomes "03/05/2026".
const QString kBoxDate = QStringLiteral("MM/dd/yyyy");

} // namespace

NetProfitScreen::NetProfitScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::NetProfitScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    // Sized for "12/31/2026", which has two digits in every part, so that a full date in this form
    // fits in the box.
    for (QLineEdit* box : {ui->txtDate1, ui->txtDate2})
        KeepWideEnoughFor(*box, QStringLiteral("12/31/2026"));
    // A day clicked on a calendar goes into its box.
    connect(ui->MonthView1, &QCalendarWidget::clicked, this,
            [this](QDate day) { ui->txtDate1->setText(day.toString(kBoxDate)); });
    connect(ui->MonthView2, &QCalendarWidget::clicked, this,
            [this](QDate day) { ui->txtDate2->setText(day.toString(kBoxDate)); });
    connect(ui->cmdShow, &QPushButton::clicked, this, &NetProfitScreen::run);
}

NetProfitScreen::~NetProfitScreen() = default;

QCalendarWidget* NetProfitScreen::firstCalendar() const {
    return ui->MonthView1;
}

QLineEdit* NetProfitScreen::firstDateBox() const {
    return ui->txtDate1;
}

QLineEdit* NetProfitScreen::lastDateBox() const {
    return ui->txtDate2;
}

QPushButton* NetProfitScreen::showButton() const {
    return ui->cmdShow;
}

void NetProfitScreen::load() {
    const QDate today = app().clock().today();
    for (QCalendarWidget* calendar : {ui->MonthView1, ui->MonthView2})
        calendar->setSelectedDate(today);
    for (QLineEdit* box : {ui->txtDate1, ui->txtDate2})
        box->setText(today.toString(kBoxDate));
}

// Checks the first box, then the last, and stops at the first one that fails to parse or is not
// storable. The report heading takes the boxes' raw text, while the data takes the parsed dates.
// Untrimmed spaces therefore show in the heading but do not stop parsing.
void NetProfitScreen::run() {
    std::optional<QDate> range[2];
    const QLineEdit* boxes[] = {ui->txtDate1, ui->txtDate2};
    for (int i = 0; i < 2; ++i) {
        range[i] = dates::parse(boxes[i]->text().trimmed());
        if (range[i] && dates::isStorable(*range[i]))
            continue;
        app().prompts().message(
            {.text = QStringLiteral(
                         "The %1 date of the range, \"%2\", is not a date: type it as mm/dd/yyyy or pick "
                         "it on the calendar above it.")
                         .arg(i == 0 ? QStringLiteral("first") : QStringLiteral("last"), boxes[i]->text()),
             .title = windowTitle(),
             .icon = PromptIcon::Warning});
        return;
    }
    // Dates in reverse order select no line: the report shows its headings and a total of nothing.
    ReportWindow::showReport(
        NetProfitReport::layoutFor(app().clock().today(), ui->txtDate1->text(), ui->txtDate2->text()),
        NetProfitReport::data(*range[0], *range[1]), {.modal = false, .failureTitle = windowTitle()});
}

} // namespace braidmere
