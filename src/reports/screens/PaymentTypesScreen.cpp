#include "reports/screens/PaymentTypesScreen.h"

#include "core/Dates.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"
#include "widgets/screens/DateRangeBoxes.h"

#include "ui_PaymentTypesScreen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

namespace {

// A date box's text as the report prints it: the date in the short form, or the text as it stands.
QString printedDate(const QLineEdit& box) {
    const std::optional<QDate> date = dates::parse(box.text().trimmed());
    return date ? dates::toUs(*date) : box.text();
}

} // namespace

PaymentTypesScreen::PaymentTypesScreen(PaymentTypesReport::Amounts amounts, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::PaymentTypesScreen>())
    , m_amounts(amounts) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    // Close unloads the screen: each opening starts with Ignore and Show Details unticked.
    setAttribute(Qt::WA_DeleteOnClose);
    if (amounts == PaymentTypesReport::Amounts::Tendered) {
        setObjectName(screens::frmBRDX);
    } else {
        setObjectName(screens::FrmPaymentTypeOLD);
        setWindowTitle(QStringLiteral("Payment Types Report OLD Version"));
    }
    m_dates = new DateRangeBoxes(*ui->txtDate_0_, *ui->txtDate_1_, this);

    // The "T" of the hint stands in the gap of blanks its text leaves for it.
    QLabel* hint = ui->Label3;
    Label4 = namedLabel(hint, QStringLiteral("Label4"), QStringLiteral("T"));
    QFont bold = Label4->font();
    bold.setBold(true);
    Label4->setFont(bold);
    Label4->resize(Label4->sizeHint());
    const QString before = QStringLiteral("Hint: Place cursor in textbox hit ");
    const QFontMetrics metrics(hint->font());
    const int gap = metrics.horizontalAdvance(QStringLiteral("      "));
    Label4->move(hint->contentsMargins().left() + metrics.horizontalAdvance(before) +
                     (gap - Label4->width()) / 2,
                 hint->contentsMargins().top());

    // The range's frame covers the one that says nothing is filtered, until Ignore is checked.
    ui->fraAll->hide();
    connect(ui->chkIgnore, &QCheckBox::toggled, this, [this](bool ignore) {
        ui->fraRange->setVisible(!ignore);
        ui->fraAll->setVisible(ignore);
    });
    connect(ui->cmdPriint, &QPushButton::clicked, this, &PaymentTypesScreen::report);
    connect(ui->cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

PaymentTypesScreen::~PaymentTypesScreen() = default;

void PaymentTypesScreen::load() {
    m_dates->setToday();
}

void PaymentTypesScreen::report() {
    const bool filtered = !ui->chkIgnore->isChecked();
    PaymentTypesReport::Range range;
    if (filtered) {
        const std::optional<DateRangeBoxes::Range> dates = m_dates->range();
        if (!dates)
            return;
        range = std::pair{dates->from, dates->to};
    }
    // Every ticket still prints the dates the hidden boxes hold.
    Result<ReportDefinition> layout = PaymentTypesReport::layoutFor(
        printedDate(*ui->txtDate_0_), printedDate(*ui->txtDate_1_), filtered, ui->chkDetails->isChecked());
    const ReportShowOptions options{.modal = true, .owner = this, .failureTitle = windowTitle()};
    if (ui->chkDetails->isChecked())
        ReportWindow::showStreamedReport(std::move(layout), PaymentTypesReport::rows(m_amounts, range),
                                         options);
    else
        ReportWindow::showReport(std::move(layout), PaymentTypesReport::totals(m_amounts, range), options);
}

} // namespace braidmere
