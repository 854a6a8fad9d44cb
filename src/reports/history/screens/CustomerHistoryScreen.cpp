#include "reports/history/screens/CustomerHistoryScreen.h"

#include "core/AppContext.h"
#include "platform/screens/BoxWidth.h"
#include "report/screens/ReportWindow.h"
#include "reports/history/CustomerHistoryReport.h"
#include "reports/history/HistoryInput.h"
#include "reports/history/HistoryViews.h"
#include "widgets/screens/PrefixListCombo.h"

#include "ui_CustomerHistoryForm.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace braidmere {

namespace {

// The title of the screens' own failure messages.
const QString kCustomersTitle = QStringLiteral("Customers");

} // namespace

const CustomerHistoryProfile& CustomerHistoryProfile::withTaxes() {
    static const CustomerHistoryProfile profile{screens::frmDataEnv,
                                                QStringLiteral("Customer History"),
                                                QStringLiteral("Totals Reflect Discounts and sales taxes."),
                                                HistoryTotals::DiscountAndTaxes,
                                                QColor(0xE0, 0xE0, 0xE0),
                                                false};
    return profile;
}

const CustomerHistoryProfile& CustomerHistoryProfile::withoutTaxes() {
    static const CustomerHistoryProfile profile{
        screens::frmCustHistoryWOTX,
        QStringLiteral("Customer History report Without sales tax/discounts"),
        QStringLiteral("Totals Reflect sales without taxes and discounts"),
        HistoryTotals::Plain,
        QColor(0xC0, 0xC0, 0xC0),
        true};
    return profile;
}

CustomerHistoryScreen::CustomerHistoryScreen(const CustomerHistoryProfile& profile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::CustomerHistoryForm>())
    , m_profile(profile) {
    ui->setupUi(this);
    setObjectName(profile.name);
    setWindowTitle(profile.caption);
    ui->Label5->setText(profile.note);
    QPalette back = palette();
    back.setColor(QPalette::Window, profile.background);
    setPalette(back);
    setAutoFillBackground(true);
    KeepWideEnoughFor(*ui->txtDate1, QStringLiteral("12/31/2026"));
    KeepWideEnoughFor(*ui->txtDate2, QStringLiteral("12/31/2026"));
    // Tab follows the boxes as they are read, on both screens (one of them once ran it backwards, from
    // "Show Report" to the customer ID, which put typed dates into the wrong boxes).
    setTabOrder(ui->cmbName, ui->txtDate1);
    setTabOrder(ui->txtDate1, ui->txtDate2);
    setTabOrder(ui->txtDate2, ui->Command2);
    ui->txtDate1->installEventFilter(this);
    ui->txtDate2->installEventFilter(this);
    connect(ui->Command2, &QPushButton::clicked, this, &CustomerHistoryScreen::showReport);
    connect(ui->Picture8, &QToolButton::clicked, this, &CustomerHistoryScreen::showHelp);
}

CustomerHistoryScreen::~CustomerHistoryScreen() = default;

void CustomerHistoryScreen::load() {
    (m_profile.buttonFirst ? static_cast<QWidget*>(ui->Command2) : ui->cmbName)->setFocus();
    // The report reads the tables themselves; a missing saved query is said, and the screen still works.
    if (Result<void> found = EnsureSavedQueries(); !found)
        app().prompts().message({.text = found.error(), .title = kCustomersTitle});
    loadCmb();
}

void CustomerHistoryScreen::loadCmb() {
    // The IDs that start with what is typed, read as the box is typed in: never every customer at once.
    if (Result<void> listed =
            ui->cmbName->setSource(QStringLiteral("Customers"), QStringLiteral("CustomerID"));
        !listed)
        app().prompts().message({.text = listed.error(), .title = kCustomersTitle});
}

QString CustomerHistoryScreen::helpText() {
    return QStringLiteral("Choose a customer by the Customer ID, then enter a range of dates. ");
}

void CustomerHistoryScreen::showHelp() {
    app().prompts().message({.text = helpText()});
}

bool CustomerHistoryScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut || (watched != ui->txtDate1 && watched != ui->txtDate2))
        return QWidget::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Another window taking the focus, or a menu, is no move inside the screen.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return QWidget::eventFilter(watched, event);
    QLineEdit* left = static_cast<QLineEdit*>(watched);
    QLineEdit* other = left == ui->txtDate1 ? ui->txtDate2 : ui->txtDate1;
    if (left->text().isEmpty()) {
        // The move is refused: the focus goes back once the move has been made.
        QTimer::singleShot(0, left, [left] { left->setFocus(Qt::OtherFocusReason); });
    } else if (other->text().isEmpty()) {
        other->setText(left->text());
    }
    return QWidget::eventFilter(watched, event);
}

void CustomerHistoryScreen::showReport() {
    const HistoryInput input =
        CheckCustomerHistoryInput(ui->cmbName->value(), ui->txtDate1->text(), ui->txtDate2->text());
    if (const auto* refused = std::get_if<HistoryRefusal>(&input)) {
        app().prompts().message({.text = refused->message});
        return;
    }
    const HistoryRequest& request = std::get<HistoryRequest>(input);
    const Result<std::optional<HistoryCustomer>> customer = CustomerHistoryReport::customer(request.person);
    Result<ReportDefinition> layout = customer ? CustomerHistoryReport::layoutFor(customer.value())
                                               : Result<ReportDefinition>(Failure{customer.error()});
    ReportWindow::showReport(
        std::move(layout),
        CustomerHistoryReport::data(m_profile.totals, request.person, request.from, request.to),
        {.failureTitle = kCustomersTitle});
}

} // namespace braidmere
