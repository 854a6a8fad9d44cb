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
    , m_price(price) {
    Ui::TaxBreakdownScreen ui;
    ui.setupUi(this);
    restoreGivenNames(*this);
    setObjectName(nameOf(price));
    if (price == TaxedPrice::BackBar) {
        setWindowTitle(QStringLiteral("BackBar Taxes Breakdown"));
        ui.cmdProductByRange->setText(QStringLiteral("BackBar Sales Taxes"));
    }
    Txtfields48 = ui.Txtfields_48_;
    Txtfields49 = ui.Txtfields_49_;
    cmdProductByRange = ui.cmdProductByRange;
    cmdDateRangeClear = ui.cmdDateRangeClear;
    for (QLineEdit* box : {Txtfields48, Txtfields49})
        KeepWideEnoughFor(*box, QStringLiteral("12/31/2026"));
    cmdProductByRange->setToolTip(QStringLiteral("Show the sales taxes of the product lines of the dates"));
    connect(cmdProductByRange, &QPushButton::clicked, this, &TaxBreakdownScreen::run);
    connect(cmdDateRangeClear, &QPushButton::clicked, this, [this] {
        Txtfields48->clear();
        Txtfields49->clear();
    });
}

const QString& TaxBreakdownScreen::nameOf(TaxedPrice price) {
    return price == TaxedPrice::Retail ? screens::frmTaxBreakdown : screens::frmBBTaxes;
}

void TaxBreakdownScreen::run() {
    Prompts& prompts = app().prompts();
    const QString fromText = Txtfields48->text();
    const QString toText = Txtfields49->text();
    const std::optional<QDate> from = dates::parse(fromText.trimmed());
    const std::optional<QDate> to = dates::parse(toText.trimmed());
    if (!from || !to || !dates::isStorable(*from) || !dates::isStorable(*to)) {
        prompts.message({.text = QStringLiteral("Date ranges must be a Valid Date format (i.e. 'mm/dd/yy')."),
                         .title = windowTitle(),
                         .icon = PromptIcon::Information});
        return;
    }
    if (*to < *from) {
        prompts.message(
            {.text = QStringLiteral("Start date for range must be less then or equal to the End date."),
             .title = QStringLiteral("Report Date Range"),
             .icon = PromptIcon::Information});
        return;
    }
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
