#include "reports/screens/GiftBalancesScreen.h"

#include "core/AppContext.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "platform/report/screens/ReportWindow.h"
#include "reports/GiftBalancesReport.h"
#include "shell/helpers/screens/DateHint.h"
#include "shell/helpers/screens/DateRangeBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace braidmere {

namespace {

// How many customer IDs the drop-down offers at a time, from what has been typed on.
constexpr int kListed = 50;

} // namespace

GiftBalancesScreen::GiftBalancesScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Customers' Gift Certificate Balances"));

    Label1 = new QLabel(QStringLiteral("Customer by ID:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    dtcCustomer = new QComboBox(this);
    dtcCustomer->setObjectName(QStringLiteral("dtcCustomer"));
    dtcCustomer->setEditable(true);
    dtcCustomer->setInsertPolicy(QComboBox::NoInsert);
    dtcCustomer->setCompleter(nullptr); // the list itself follows what is typed
    dtcCustomer->setToolTip(QStringLiteral("Leave empty for every customer with tickets"));
    Label1->setBuddy(dtcCustomer);

    fraRange = new QGroupBox(QStringLiteral("Date Range:"), this);
    fraRange->setObjectName(QStringLiteral("fraRange"));
    auto* range = new QGridLayout(fraRange);
    const QString captions[] = {QStringLiteral("From Date:"), QStringLiteral("To Date:")};
    for (int i = 0; i < 2; ++i) {
        Label2[size_t(i)] = new QLabel(captions[i], fraRange);
        Label2[size_t(i)]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        txtDate[size_t(i)] = new QLineEdit(QStringLiteral("00/00/00"), fraRange);
        txtDate[size_t(i)]->setObjectName(QStringLiteral("txtDate(%1)").arg(i));
        Label2[size_t(i)]->setBuddy(txtDate[size_t(i)]);
        range->addWidget(Label2[size_t(i)], i, 0);
        range->addWidget(txtDate[size_t(i)], i, 1);
    }
    m_dates = new DateRangeBoxes(*txtDate[0], *txtDate[1], this);

    Label3 = new DateHint(this);

    chkDetails = new QCheckBox(QStringLiteral("Show Details"), this);
    chkDetails->setObjectName(QStringLiteral("chkDetails"));
    chkDetails->setChecked(true);
    chkDetails->setToolTip(QStringLiteral("List each customer's tickets of the date range"));

    Picture8 = new QToolButton(this);
    Picture8->setObjectName(QStringLiteral("Picture8"));
    Picture8->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Picture8->setAutoRaise(true);
    Picture8->setToolTip(QStringLiteral("Help"));
    cmdPriint = new QPushButton(QStringLiteral("Report"), this);
    cmdPriint->setObjectName(QStringLiteral("cmdPriint"));
    cmdPriint->setDefault(true);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* customer = new QHBoxLayout;
    customer->addWidget(Label1);
    customer->addWidget(dtcCustomer, 1);
    customer->addWidget(Picture8);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkDetails);
    buttons->addStretch(1);
    buttons->addWidget(cmdPriint);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(customer);
    layout->addWidget(fraRange);
    layout->addWidget(Label3);
    layout->addLayout(buttons);

    connect(dtcCustomer->lineEdit(), &QLineEdit::textEdited, this, &GiftBalancesScreen::fillCustomers);
    connect(cmdPriint, &QPushButton::clicked, this, &GiftBalancesScreen::report);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Picture8, &QToolButton::clicked, this, &GiftBalancesScreen::showHelp);
}

void GiftBalancesScreen::load() {
    m_dates->setToday();
    fillCustomers(QString());
    dtcCustomer->setEditText(QString());
}

QString GiftBalancesScreen::helpText() {
    return QStringLiteral(
        "To view Customer Gift Certificate Balances, find customer by ID on drop down list, "
        "enter date or date ranges, then click report button.");
}

void GiftBalancesScreen::fillCustomers(const QString& typed) {
    // The IDs from what is typed on, by the key's own order: one short read, whatever the customer count.
    Result<QSqlQuery> found = RunBound(
        GetConnection(),
        QStringLiteral("SELECT CustomerID FROM Customers WHERE CustomerID >= ? ORDER BY CustomerID LIMIT %1")
            .arg(kListed),
        {typed.isEmpty() ? QStringLiteral("") : typed}); // an empty text, not NULL
    if (!found) {
        app().prompts().unexpectedError(found.error(), windowTitle());
        return;
    }
    QStringList ids;
    while (found.value().next()) {
        const QString id = found.value().value(0).toString();
        if (!id.startsWith(typed, Qt::CaseInsensitive))
            break;
        ids << id;
    }
    const QSignalBlocker blocker(dtcCustomer);
    const int cursor = dtcCustomer->lineEdit()->cursorPosition();
    dtcCustomer->clear();
    dtcCustomer->addItems(ids);
    dtcCustomer->setEditText(typed);
    dtcCustomer->lineEdit()->setCursorPosition(cursor);
}

void GiftBalancesScreen::report() {
    const std::optional<DateRangeBoxes::Range> range = m_dates->range();
    if (!range)
        return;
    const QString customer = dtcCustomer->currentText().trimmed();
    Result<ReportData> rows = GiftBalancesReport::data(GetConnection(), customer, range->from, range->to);
    if (!rows) {
        app().prompts().unexpectedError(rows.error(), windowTitle());
        return;
    }
    ReportDefinition layout = GiftBalancesReport::layout();
    // The totals over every customer mean nothing for one.
    layout.setSectionVisible(u"ReportFooter", customer.isEmpty());
    layout.setSectionVisible(u"Details", chkDetails->isChecked());
    ReportWindow::showReport(std::move(layout), std::move(rows).value(), {.modal = true});
}

void GiftBalancesScreen::showHelp() {
    app().prompts().message(
        {.text = helpText(), .title = QStringLiteral("View Balances"), .icon = PromptIcon::Warning});
}

} // namespace braidmere
