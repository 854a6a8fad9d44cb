#include "appointments/tools/screens/CustomerLookupScreen.h"

#include "appointments/tools/CustomerLookup.h"
#include "core/AppContext.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "data/KindProxyModel.h"
#include "platform/screens/NamedControls.h"
#include "shell/helpers/screens/MakeTopmost.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTableView>
#include <algorithm>

namespace braidmere {

namespace {

enum Step { First, Previous, Next, Last };

} // namespace

CustomerLookupScreen::CustomerLookupScreen(QWidget* parent)
    : QDialog(parent)
    , m_rows(new QSqlQueryModel(this))
    , m_shown(new KindProxyModel(this)) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Customer Appointment Lookup"));

    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Find"));
    Text1 = named<QLineEdit>(this, QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    DataCombo1 = named<QComboBox>(this, QStringLiteral("DataCombo1"));
    DataCombo1->setMinimumContentsLength(24);
    lblLabels0 = namedLabel(this, arrayName("lblLabels", 0), QStringLiteral("Customer:"), DataCombo1);
    grdDataGrid = named<QTableView>(this, QStringLiteral("grdDataGrid"));
    grdDataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDataGrid->setStyleSheet(QStringLiteral("QTableView { background-color: #FFFFC0 }"));
    m_shown->setTable(QStringLiteral("tbl_Appointments"));
    m_shown->setSourceModel(m_rows);
    grdDataGrid->setModel(m_shown);

    picButtons = named<QWidget>(this, QStringLiteral("picButtons"));
    cmdRefresh = namedButton(picButtons, QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh"));
    cmdClose = namedButton(picButtons, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout(picButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    picStatBox = named<QWidget>(this, QStringLiteral("picStatBox"));
    cmdFirst = namedButton(picStatBox, QStringLiteral("cmdFirst"), QStringLiteral("|<"));
    cmdPrevious = namedButton(picStatBox, QStringLiteral("cmdPrevious"), QStringLiteral("<"));
    lblStatus = namedLabel(picStatBox, QStringLiteral("lblStatus"), {});
    cmdNext = namedButton(picStatBox, QStringLiteral("cmdNext"), QStringLiteral(">"));
    cmdLast = namedButton(picStatBox, QStringLiteral("cmdLast"), QStringLiteral(">|"));
    auto* status = new QHBoxLayout(picStatBox);
    status->setContentsMargins(0, 0, 0, 0);
    status->addWidget(cmdFirst);
    status->addWidget(cmdPrevious);
    status->addWidget(lblStatus, 1);
    status->addWidget(cmdNext);
    status->addWidget(cmdLast);

    connect(Command1, &QPushButton::clicked, this, &CustomerLookupScreen::find);
    connect(DataCombo1, &QComboBox::activated, this, &CustomerLookupScreen::picked);
    connect(cmdRefresh, &QPushButton::clicked, this, &CustomerLookupScreen::readCustomers);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdFirst, &QPushButton::clicked, this, [this] { step(First); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { step(Previous); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { step(Next); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { step(Last); });

    auto* pick = new QHBoxLayout;
    pick->addWidget(Command1);
    pick->addWidget(lblLabels0);
    pick->addWidget(DataCombo1, 1);
    pick->addWidget(Text1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pick);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(picButtons);
    layout->addWidget(picStatBox);
}

void CustomerLookupScreen::load() {
    MakeTopmost(*this);
    readCustomers();
}

void CustomerLookupScreen::readCustomers() {
    Result<QStringList> names = BookCustomers(GetConnection());
    if (!names)
        app().prompts().inform(names.error());
    m_customers = names.valueOr({});
    DataCombo1->clear();
    DataCombo1->addItems(m_customers);
    DataCombo1->setCurrentIndex(-1);
    m_position = -1;
    showCustomer(m_customers.isEmpty() ? -1 : 0);
}

void CustomerLookupScreen::showCustomer(int position) {
    m_position = position;
    if (position < 0) {
        m_rows->clear();
        lblStatus->clear();
        return;
    }
    Result<QSqlQuery> rows =
        RunBound(GetConnection(), CustomerAppointmentsSql(), {m_customers.at(position)}, false);
    if (!rows) {
        app().prompts().inform(rows.error());
        return;
    }
    m_rows->setQuery(std::move(rows.value()));
    lblStatus->setText(QStringLiteral("Record: %1").arg(position + 1));
}

void CustomerLookupScreen::picked(int index) {
    if (index < 0 || index >= m_customers.size())
        return;
    showCustomer(index);
    Text1->setText(DataCombo1->itemText(index).trimmed());
}

void CustomerLookupScreen::find() {
    const std::optional<QString> typed =
        app().prompts().input({.prompt = QStringLiteral("Enter Customer Name"),
                               .title = QStringLiteral("Find Customer By LastName")});
    if (!typed)
        return;
    const int found = FindCustomerContaining(m_customers, *typed);
    if (found < 0) {
        app().prompts().message({.text = QStringLiteral("No results found for \"%1\".").arg(*typed),
                                 .title = windowTitle(),
                                 .icon = PromptIcon::Information});
        return;
    }
    showCustomer(found);
}

void CustomerLookupScreen::step(int kind) {
    if (m_customers.isEmpty()) {
        app().prompts().inform(QStringLiteral("You have no records."));
        return;
    }
    const int last = int(m_customers.size()) - 1;
    int to = m_position;
    switch (kind) {
    case First:
        to = 0;
        break;
    case Last:
        to = last;
        break;
    case Next:
    case Previous:
        to += kind == Next ? 1 : -1;
        if (to < 0 || to > last) {
            QApplication::beep();
            to = std::clamp(to, 0, last);
        }
        break;
    }
    DataCombo1->setCurrentIndex(-1);
    DataCombo1->setEditText({});
    showCustomer(to);
}

void CustomerLookupScreen::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Home:
        step(First);
        return;
    case Qt::Key_End:
        step(Last);
        return;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        step(ctrl ? First : Previous);
        return;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        step(ctrl ? Last : Next);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace braidmere
