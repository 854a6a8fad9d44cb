/*
 * Shows the sales taxes of the product lines between two typed dates, for the retail or the
 * back-bar price chosen at construction and kept in m_price. The constructor names and titles the
 * screen for that price and wires the two buttons; run reads and checks both date boxes, then
 * passes the report's layout and rows to ReportWindow, which shows it over this screen. The four
 * accessors hand out the boxes and buttons.
 */
#include "ledger/screens/TaxBreakdownScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"

#include "ui_TaxBreakdownScreen.h"

#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

TaxBreakdownScreen::TaxBreakdownScreen(TaxedPrice price, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TaxBreakdownScreen>())
    , m_price(price) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    // nameOf gives frmTaxBreakdown for Retail and frmBBTaxes for any other price, so the back-bar
    // screen's object name differs from the retail one's.
    setObjectName(nameOf(price));
    if (price == TaxedPrice::BackBar) {
        setWindowTitle(QStringLiteral("BackBar Taxes Breakdown"));
        ui->cmdProductByRange->setText(QStringLiteral("BackBar Sales Taxes"));
    }
    // Each box is sized to fit a full sample date, so a typed date with a four-digit year is not
    // cut off.
    for (QLineEdit* box : {ui->Txtfields_48_, ui->Txtfields_49_})
        KeepWideEnoughFor(*box, QStringLiteral("12/31/2026"));
    ui->cmdProductByRange->setToolTip(
        QStringLiteral("Show the sales taxes of the product lines of the dates"));
    connect(ui->cmdProductByRange, &QPushButton::clicked, this, &TaxBreakdownScreen::run);
    connect(ui->cmdDateRangeClear, &QPushButton::clicked, this, [this] {
        ui->Txtfields_48_->clear();
        ui->Txtfields_49_->clear();
    });
}

TaxBreakdownScreen::~TaxBreakdownScreen() = default;

QLineEdit* TaxBreakdownScreen::firstDateBox() const {
    return ui->Txtfields_48_;
}

QLineEdit* TaxBreakdownScreen::lastDateBox() const {
    return ui->Txtfields_49_;
}

QPushButton* TaxBreakdownScreen::showButton() const {
    return ui->cmdProductByRange;
}

QPushButton* TaxBreakdownScreen::clearButton() const {
    return ui->cmdDateRangeClear;
}

const QString& TaxBreakdownScreen::nameOf(TaxedPrice price) {
    return price == TaxedPrice::Retail ? screens::frmTaxBreakdown : screens::frmBBTaxes;
}

void TaxBreakdownScreen::run() {
    Prompts& prompts = app().prompts();
    const QString fromText = ui->Txtfields_48_->text();
    const QString toText = ui->Txtfields_49_->text();
    // The texts are parsed trimmed, but the report's labels and the empty message below use the
    // texts exactly as typed, blanks included.
    const std::optional<QDate> from = dates::parse(fromText.trimmed());
    const std::optional<QDate> to = dates::parse(toText.trimmed());
    // A text that does not parse and a date that parses but is not storable get the same message,
    // titled with this screen's window title.
    if (!from || !to || !dates::isStorable(*from) || !dates::isStorable(*to)) {
        prompts.message({.text = QStringLiteral("Date ranges must be a Valid Date format (i.e. 'mm/dd/yy')."),
                         .title = windowTitle(),
                         .icon = PromptIcon::Information});
        return;
    }
    // Equal dates pass this check and give a one-day range; only a last date before the first is
    // refused.
    if (*to < *from) {
        prompts.message(
            {.text = QStringLiteral("Start date for range must be less then or equal to the End date."),
             .title = QStringLiteral("Report Date Range"),
             .icon = PromptIcon::Information});
        return;
    }
    // Refuse means an empty result shows the message, for example "No Products were sold between
    // 1/1/24 and 1/31/24", and no report window.
    ReportWindow::showStreamedReport(
        TaxBreakdownReport::layoutFor(m_price, fromText, toText),
        TaxBreakdownReport::rows(m_price, *from, *to),
        {.whenEmpty = WhenEmpty::Refuse,
         .emptyMessage = {.text = QStringLiteral(
                                      "No Products were sold between %1 and %2. Try another date range.")
                                      .arg(fromText, toText),
                          .title = QStringLiteral("Products Sold Report"),
                          .icon = PromptIcon::Information},
         .owner = this,
         .failureTitle = windowTitle()});
}

} // namespace braidmere
