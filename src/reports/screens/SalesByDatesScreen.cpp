/*
 * Runs the sales-by-dates reports. A click on the products or services calendar reports that one
 * day. Each of the three range buttons checks the two date boxes and reports products, services or
 * all sales between them. Every path ends in runReport, which streams SalesByDatesReport rows for
 * the kind and dates into a ReportWindow owned by this screen. An empty report is refused, and a
 * message says what was not sold. The texts for each kind come from salesTexts, and load only puts
 * both calendars on today.
 */
#include "reports/screens/SalesByDatesScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"
#include "widgets/screens/BoldSundays.h"

#include "ui_SalesByDatesScreen.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

namespace {

// What each report's button and calendar say when nothing was sold.
struct SalesTexts {
    const char* rangePrefix;
    const char* dayMessage;
    const char* rangeMessage;
    const char* title;
};

// Example: Services gives the button prefix "Service Transactions Dates " and the title "Services
// Sold Report". All has no day message.
SalesTexts salesTexts(SalesKind kind) {
    switch (kind) {
    case SalesKind::Products:
        return {" Product Transactions Dates ", "No Products were sold on ", "No Products were sold between ",
                "Products Sold Report"};
    case SalesKind::Services:
        return {"Service Transactions Dates ", "No Services were sold on ", "No services were sold between ",
                "Services Sold Report"};
    case SalesKind::All:
        break;
    }
    // All falls through to here, and so would any value outside the enum.
    return {"All Sales Transactions Dates ", nullptr, "No Products or Services were sold between ",
            "Products and Services Sold Report"};
}

} // namespace

SalesByDatesScreen::SalesByDatesScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::SalesByDatesScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);

    // Txtfields(48) and Txtfields(49): the range's first and last days.
    KeepWideEnoughFor(*ui->Txtfields_48_, QStringLiteral("12/31/2026"));
    KeepWideEnoughFor(*ui->Txtfields_49_, QStringLiteral("12/31/2026"));
    // Only the services calendar shows Sundays bold.
    boldSundays(*ui->MonthView2);

    connect(ui->MonthView1, &QCalendarWidget::clicked, this,
            [this](QDate day) { dayClicked(SalesKind::Products, day); });
    connect(ui->MonthView2, &QCalendarWidget::clicked, this,
            [this](QDate day) { dayClicked(SalesKind::Services, day); });
    connect(ui->cmdProductByRange, &QPushButton::clicked, this, [this] { findByRange(SalesKind::Products); });
    connect(ui->cmdServiceByRange, &QPushButton::clicked, this, [this] { findByRange(SalesKind::Services); });
    connect(ui->cmdAllByRange, &QPushButton::clicked, this, [this] { findByRange(SalesKind::All); });
    // Clearing only empties the two boxes; the calendars keep their selection.
    connect(ui->cmdDateRangeClear, &QPushButton::clicked, this, [this] {
        ui->Txtfields_48_->clear();
        ui->Txtfields_49_->clear();
    });
}

SalesByDatesScreen::~SalesByDatesScreen() = default;

void SalesByDatesScreen::load() {
    // Each load moves both calendars to the day the app's clock reports.
    const QDate today = app().clock().today();
    ui->MonthView1->setSelectedDate(today);
    ui->MonthView2->setSelectedDate(today);
}

bool SalesByDatesScreen::runReport(SalesKind kind, Result<ReportDefinition> layout, QDate first, QDate last,
                                   const QString& empty) {
    const SalesTexts texts = salesTexts(kind);
    // Returns what showStreamedReport returns. The empty prompt and any failure both carry the
    // kind's title.
    return ReportWindow::showStreamedReport(std::move(layout), SalesByDatesReport::rows(kind, first, last),
                                            {.whenEmpty = WhenEmpty::Refuse,
                                             .emptyMessage = {.text = empty,
                                                              .title = QString::fromLatin1(texts.title),
                                                              .icon = PromptIcon::Information},
                                             .owner = this,
                                             .failureTitle = QString::fromLatin1(texts.title)});
}

bool SalesByDatesScreen::showByDate(SalesKind kind, QDate day) {
    const SalesTexts texts = salesTexts(kind);
    // Example: a Products click on day D gives "No Products were sold on D. Try another date". A
    // kind without a day message says "between D and D" instead.
    const QString empty =
        texts.dayMessage
            ? QString::fromLatin1(texts.dayMessage) + dates::toUs(day) + QStringLiteral(". Try another date")
            : QString::fromLatin1(texts.rangeMessage) + dates::toUs(day) + QStringLiteral(" and ") +
                  dates::toUs(day) + QStringLiteral(". Try another date range.");
    // A single day is the range from that day to itself, and its layout gets an empty caption.
    return runReport(kind, SalesByDatesReport::layoutFor(kind, QString()), day, day, empty);
}

bool SalesByDatesScreen::showByDateRange(SalesKind kind, QDate first, QDate last, const QString& caption) {
    const SalesTexts texts = salesTexts(kind);
    // The message quotes the boxes' text as typed, not the parsed dates.
    const QString empty = QString::fromLatin1(texts.rangeMessage) + ui->Txtfields_48_->text() +
                          QStringLiteral(" and ") + ui->Txtfields_49_->text() +
                          QStringLiteral(". Try another date range.");
    return runReport(kind, SalesByDatesReport::layoutFor(kind, caption), first, last, empty);
}

void SalesByDatesScreen::dayClicked(SalesKind kind, QDate day) {
    showByDate(kind, day);
}

std::optional<std::pair<QDate, QDate>> SalesByDatesScreen::checkDateRange() {
    const std::optional<QDate> first = dates::parse(ui->Txtfields_48_->text().trimmed());
    const std::optional<QDate> last = dates::parse(ui->Txtfields_49_->text().trimmed());
    // Both boxes must parse and be storable dates before their order is checked. Any failure shows
    // one message and returns no range.
    if (!first || !last || !dates::isStorable(*first) || !dates::isStorable(*last)) {
        app().prompts().message(
            {.text = QStringLiteral("Date ranges must be a Valid Date format (i.e. 'mm/dd/yy')."),
             .title = windowTitle(),
             .icon = PromptIcon::Information});
        return std::nullopt;
    }
    // Equal dates pass, so a single day can be reported as a range.
    if (*last < *first) {
        app().prompts().message(
            {.text = QStringLiteral("Start date for range must be less then or equal to the End date."),
             .title = QStringLiteral("Report Date Range"),
             .icon = PromptIcon::Information});
        return std::nullopt;
    }
    return std::pair{*first, *last};
}

void SalesByDatesScreen::findByRange(SalesKind kind) {
    const auto range = checkDateRange();
    if (!range)
        return;
    // Example: for Products the caption is " Product Transactions Dates ", then the first box's
    // text, " to ", and the last box's text, as typed.
    const QString caption = QString::fromLatin1(salesTexts(kind).rangePrefix) + ui->Txtfields_48_->text() +
                            QStringLiteral(" to ") + ui->Txtfields_49_->text();
    showByDateRange(kind, range->first, range->second, caption);
}

} // namespace braidmere
