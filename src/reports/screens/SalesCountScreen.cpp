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

namespace braidmere {

namespace {

// Runs a report afresh: its earlier window closes, the new one opens beside the screen without waiting.
void showAfresh(Result<ReportDefinition> layout, Result<ReportData> rows, const QString& failureTitle) {
    if (layout) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<ReportWindow*>(top);
                window && window->objectName() == layout.value().name && window->isVisible())
                window->close();
        }
    }
    ReportWindow::showReport(std::move(layout), std::move(rows),
                             {.modal = false, .failureTitle = failureTitle});
}

} // namespace

SalesCountScreen::SalesCountScreen(QWidget* parent)
    : QWidget(parent) {
    Ui::SalesCountScreen().setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);

    Frame1 = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    Frame2 = findChild<QGroupBox*>(QStringLiteral("Frame2"));
    Frame3 = findChild<QGroupBox*>(QStringLiteral("Frame3"));
    txtFrom1 = findChild<QLineEdit*>(QStringLiteral("txtFrom1"));
    txtTo1 = findChild<QLineEdit*>(QStringLiteral("txtTo1"));
    txtFrom2 = findChild<QLineEdit*>(QStringLiteral("txtFrom2"));
    txtTo2 = findChild<QLineEdit*>(QStringLiteral("txtTo2"));
    Text1 = findChild<QLineEdit*>(QStringLiteral("Text1"));
    Text2 = findChild<QLineEdit*>(QStringLiteral("Text2"));
    cmdShow1 = findChild<QPushButton*>(QStringLiteral("cmdShow1"));
    cmdShow2 = findChild<QPushButton*>(QStringLiteral("cmdShow2"));
    Command1 = findChild<QPushButton*>(QStringLiteral("Command1"));
    m_serviceBoxes = findChild<QWidget*>(QStringLiteral("Frame2Boxes"));
    for (QLineEdit* box : {txtFrom1, txtTo1, txtFrom2, txtTo2, Text1, Text2})
        KeepWideEnoughFor(*box, QStringLiteral("12/31/2026"));

    // The products panel covers the services panel's own boxes whenever it is shown.
    Frame3->installEventFilter(this);
    m_serviceBoxes->setVisible(Frame3->isHidden());

    connect(cmdShow1, &QPushButton::clicked, this, [this] {
        if (const auto range = checkedRange(txtFrom1, txtTo1))
            showAfresh(SalesCountReports::retentionLayout(),
                       SalesCountReports::retention(range->first, range->second), windowTitle());
    });
    connect(cmdShow2, &QPushButton::clicked, this, [this] {
        if (const auto range = checkedRange(txtFrom2, txtTo2))
            showAfresh(SalesCountReports::servicesLayout(),
                       SalesCountReports::services(range->first, range->second), windowTitle());
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (const auto range = checkedRange(Text1, Text2))
            showAfresh(SalesCountReports::productsLayout(),
                       SalesCountReports::products(range->first, range->second), windowTitle());
    });
}

void SalesCountScreen::load() {
    const QString today = dates::toUs(app().clock().today());
    for (QLineEdit* box : {txtFrom1, txtTo1, txtFrom2, txtTo2, Text1, Text2})
        box->setText(today);
}

bool SalesCountScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Frame3 && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        m_serviceBoxes->setVisible(event->type() == QEvent::HideToParent);
    return QWidget::eventFilter(watched, event);
}

std::optional<std::pair<QDate, QDate>> SalesCountScreen::checkedRange(QLineEdit* from, QLineEdit* to) {
    std::pair<QDate, QDate> range;
    for (auto [box, caption, day] :
         {std::tuple{from, "From", &range.first}, std::tuple{to, "To", &range.second}}) {
        const std::optional<QDate> parsed = dates::parse(box->text().trimmed());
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
