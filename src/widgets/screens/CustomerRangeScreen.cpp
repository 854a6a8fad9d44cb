/*
 * Builds the shared customer-and-date-range screen from the captions a subclass passes: a customer
 * row with its help button, a framed pair of date boxes checked together by DateRangeBoxes, the
 * date hint and a button row. The screen's own button calls the subclass's run(), which reads the
 * choices back through customer() and range(). load() sets both dates to today and fills the
 * drop-down from the Customers table.
 */
#include "widgets/screens/CustomerRangeScreen.h"

#include "core/AppContext.h"
#include "widgets/screens/DateHint.h"
#include "widgets/screens/DateRangeBoxes.h"
#include "widgets/screens/PrefixListCombo.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace braidmere {

CustomerRangeScreen::CustomerRangeScreen(const QString& name, const QString& caption,
                                         const Captions& captions, QWidget* parent)
    : QWidget(parent)
    , m_captions(captions) {
    // The object name and title come from the subclass, and the title also heads load's error
    // prompt.
    setObjectName(name);
    setWindowTitle(caption);

    Label1 = new QLabel(captions.customerLabel, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    dtcCustomer = new PrefixListCombo(this);
    dtcCustomer->setObjectName(QStringLiteral("dtcCustomer"));
    dtcCustomer->setMinimumContentsLength(16);
    Label1->setBuddy(dtcCustomer);

    fraRange = new QGroupBox(QStringLiteral("Date Range:"), this);
    fraRange->setObjectName(QStringLiteral("fraRange"));
    auto* dates = new QGridLayout(fraRange);
    const QString labels[] = {QStringLiteral("From Date:"), QStringLiteral("To Date:")};
    // Row 0 is From and row 1 is To, named txtDate(0) and txtDate(1) after their index.
    for (size_t i = 0; i < 2; ++i) {
        Label2[i] = new QLabel(labels[i], fraRange);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        txtDate[i] = new QLineEdit(QStringLiteral("00/00/00"), fraRange);
        txtDate[i]->setObjectName(QStringLiteral("txtDate(%1)").arg(i));
        Label2[i]->setBuddy(txtDate[i]);
        dates->addWidget(Label2[i], int(i), 0);
        dates->addWidget(txtDate[i], int(i), 1);
    }
    // Made after both boxes exist, since it takes them by reference.
    m_dates = new DateRangeBoxes(*txtDate[0], *txtDate[1], this);
    Label3 = new DateHint(this);

    Picture8 = new QToolButton(this);
    Picture8->setObjectName(QStringLiteral("Picture8"));
    Picture8->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Picture8->setAutoRaise(true);
    Picture8->setToolTip(QStringLiteral("Help"));
    cmdRun = new QPushButton(captions.buttonCaption, this);
    // The button's object name comes from the captions, so each screen keeps its own.
    cmdRun->setObjectName(captions.buttonName);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* customerRow = new QHBoxLayout;
    customerRow->addWidget(Label1);
    customerRow->addWidget(dtcCustomer, 1);
    customerRow->addWidget(Picture8);
    // Kept so that buttonRow() lets a subclass add controls after the stretch, beside the two
    // buttons.
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch(1);
    m_buttons->addWidget(cmdRun);
    m_buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(customerRow);
    layout->addWidget(fraRange);
    layout->addWidget(Label3);
    layout->addLayout(m_buttons);

    connect(cmdRun, &QPushButton::clicked, this, &CustomerRangeScreen::run);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Picture8, &QToolButton::clicked, this, &CustomerRangeScreen::showHelp);
}

void CustomerRangeScreen::load() {
    m_dates->setToday();
    // Starts with no customer, which customer() returns as empty.
    dtcCustomer->setEditText(QString());
    // A listing that fails shows the unexpected-error prompt under the screen's title, and the
    // screen stays open.
    if (auto listed = dtcCustomer->setSource(QStringLiteral("Customers"), QStringLiteral("CustomerID"));
        !listed)
        app().prompts().unexpectedError(listed.error(), windowTitle());
}

QString CustomerRangeScreen::customer() const {
    return dtcCustomer->value();
}

std::optional<std::pair<QDate, QDate>> CustomerRangeScreen::range() {
    const std::optional<DateRangeBoxes::Range> both = m_dates->range();
    if (!both)
        return std::nullopt;
    // Only the two dates are passed on, the from date first.
    return std::pair{both->from, both->to};
}

void CustomerRangeScreen::showHelp() {
    // Help is shown as a warning prompt with the subclass's text and title.
    app().prompts().message(
        {.text = m_captions.helpText, .title = m_captions.helpTitle, .icon = PromptIcon::Warning});
}

} // namespace braidmere
