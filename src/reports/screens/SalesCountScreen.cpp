/*
 * Runs three date-range sales reports from one screen, each from its own pair of date boxes and
 * its own button. A click checks both boxes through checkedRange, which warns about and selects
 * the first box without a storable date. It then hands the report's layout and rows to showAfresh,
 * which closes any visible report window of the same name and opens the new one modeless. An event
 * filter on the products panel keeps the services panel's boxes hidden while that panel shows, and
 * load fills all six boxes with today's date.
 */
#include "reports/screens/SalesCountScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"
#include "reports/SalesCountReports.h"

#include "ui_SalesCountScreen.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <type_traits>

namespace braidmere {

namespace {

// Runs a report afresh: its earlier window closes, the new one opens beside the screen without waiting.
template <typename Rows>
void showAfresh(Result<ReportDefinition> layout, Result<Rows> rows, const QString& failureTitle) {
    // Only a layout that was built has a name to match, so with a failed layout no earlier window
    // is closed.
    if (layout) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<ReportWindow*>(top);
                window && window->objectName() == layout.value().name && window->isVisible())
                window->close();
        }
    }
    // The screen's title captions any failure message, and modal is false so the report opens
    // without blocking the screen.
    const ReportShowOptions options{.modal = false, .failureTitle = failureTitle};
    // Chosen at compile time: streamed rows go to the streaming call, any other row result to the
    // plain one.
    if constexpr (std::is_same_v<Rows, StreamedRows>)
        ReportWindow::showStreamedReport(std::move(layout), std::move(rows), options);
    else
        ReportWindow::showReport(std::move(layout), std::move(rows), options);
}

} // namespace

SalesCountScreen::SalesCountScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::SalesCountScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);

    for (QLineEdit* box : {ui->txtFrom1, ui->txtTo1, ui->txtFrom2, ui->txtTo2, ui->Text1, ui->Text2})
        KeepWideEnoughFor(*box, QStringLiteral("12/31/2026"));

    // The products panel covers the services panel's own boxes whenever it is shown.
    ui->Frame3->installEventFilter(this);
    // The filter only sees later show and hide events, so the boxes are set here in step with the
    // panel's current state.
    ui->Frame2Boxes->setVisible(ui->Frame3->isHidden());

    connect(ui->cmdShow1, &QPushButton::clicked, this, [this] {
        // Each button reads its own pair of boxes, and nothing runs when checkedRange refuses
        // them.
        if (const auto range = checkedRange(ui->txtFrom1, ui->txtTo1))
            showAfresh(SalesCountReports::retentionLayout(),
                       SalesCountReports::retention(range->first, range->second), windowTitle());
    });
    connect(ui->cmdShow2, &QPushButton::clicked, this, [this] {
        if (const auto range = checkedRange(ui->txtFrom2, ui->txtTo2))
            showAfresh(SalesCountReports::servicesLayout(),
                       SalesCountReports::services(range->first, range->second), windowTitle());
    });
    connect(ui->Command1, &QPushButton::clicked, this, [this] {
        if (const auto range = checkedRange(ui->Text1, ui->Text2))
            showAfresh(SalesCountReports::productsLayout(),
                       SalesCountReports::products(range->first, range->second), windowTitle());
    });
}

SalesCountScreen::~SalesCountScreen() = default;

void SalesCountScreen::load() {
    const QString today = dates::toUs(app().clock().today());
    for (QLineEdit* box : {ui->txtFrom1, ui->txtTo1, ui->txtFrom2, ui->txtTo2, ui->Text1, ui->Text2})
        box->setText(today);
}

bool SalesCountScreen::eventFilter(QObject* watched, QEvent* event) {
    // ShowToParent and HideToParent arrive as the panel is shown or hidden within the screen, and
    // the boxes are visible exactly when it is hidden.
    if (watched == ui->Frame3 &&
        (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        ui->Frame2Boxes->setVisible(event->type() == QEvent::HideToParent);
    // The event is still passed on, so the filter consumes nothing.
    return QWidget::eventFilter(watched, event);
}

std::optional<std::pair<QDate, QDate>> SalesCountScreen::checkedRange(QLineEdit* from, QLineEdit* to) {
    std::pair<QDate, QDate> range;
    // Each tuple pairs a box with the word used in its message and the range member its date goes
    // into, so From is checked and filled before To.
    for (auto [box, caption, day] :
         {std::tuple{from, "From", &range.first}, std::tuple{to, "To", &range.second}}) {
        const std::optional<QDate> parsed = dates::parse(box->text().trimmed());
        // A date that parses but is not storable is refused the same way as no date at all.
        if (!parsed || !dates::isStorable(*parsed)) {
            app().prompts().message(
                {.text = QStringLiteral("Please enter a valid %1 date.").arg(QLatin1String(caption)),
                 .title = windowTitle(),
                 .icon = PromptIcon::Warning});
            box->setFocus();
            box->selectAll();
            return std::nullopt;
        }
        *day = *parsed;
    }
    return range;
}

} // namespace braidmere
