#include "appointments/tools/screens/CustomerLookupScreen.h"

#include "appointments/tools/CustomerLookup.h"
#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/KindProxyModel.h"
#include "data/SqliteCells.h"
#include "data/SqliteRows.h"
#include "platform/screens/NamedControls.h"
#include "widgets/screens/AutoComplete.h"
#include "widgets/screens/MakeTopmost.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace braidmere {

// The current customer's appointments, read straight from SQLite into the rows the grid shows. Each cell
// is kept as SQLite gives it, text as its UTF-8 bytes in one buffer, and becomes a value only when the
// grid asks for it: a customer of ten years' visits is read without making a string of every cell. Its
// columns never change, so a new customer only replaces the rows: the grid keeps its header sections, and
// the proxy the kinds of its columns.
class LookupRowsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    Result<void> read(const QString& customer) {
        SqliteCells rows(kColumns);
        Result<void> done = ReadRows(GetConnection(), CustomerAppointmentsSql(), {customer},
                                     [&rows](const SqliteRows& row) { rows.append(row); });
        if (!done)
            return done;
        replaceRows(std::move(rows));
        return success();
    }
    void clear() { replaceRows(SqliteCells(kColumns)); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_rows.rows());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_rows.value(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return lookupColumns().value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    // The columns of CustomerAppointmentsSql, under their own names.
    static constexpr int kColumns = 8;
    static const QStringList& lookupColumns() {
        static const QStringList names{QStringLiteral("Customer"), QStringLiteral("Task"),
                                       QStringLiteral("Date"),     QStringLiteral("StartTime"),
                                       QStringLiteral("Length"),   QStringLiteral("TanLength"),
                                       QStringLiteral("Employee"), QStringLiteral("Info")};
        return names;
    }

    // The rows the two customers share change in place; the rest are removed or added.
    void replaceRows(SqliteCells rows) {
        const int before = rowCount();
        const int after = int(rows.rows());
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            m_rows = std::move(rows);
            endRemoveRows();
        } else {
            if (after > before)
                beginInsertRows({}, before, after - 1);
            m_rows = std::move(rows);
            if (after > before)
                endInsertRows();
        }
        if (const int shared = std::min(before, after); shared > 0)
            Q_EMIT dataChanged(index(0, 0), index(shared - 1, kColumns - 1));
    }

    SqliteCells m_rows{kColumns};
};

namespace {

constexpr CustomerStep kSteps[] = {CustomerStep::First, CustomerStep::Previous, CustomerStep::Next,
                                   CustomerStep::Last};
enum Step { First, Previous, Next, Last };

} // namespace

CustomerLookupScreen::CustomerLookupScreen(QWidget* parent)
    : QDialog(parent)
    , m_rows(new LookupRowsModel(this))
    , m_shown(new KindProxyModel(this)) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Customer Appointment Lookup"));

    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Find"));
    Text1 = named<QLineEdit>(this, QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    DataCombo1 = named<QLineEdit>(this, QStringLiteral("DataCombo1"));
    m_names = new AutoComplete(this);
    m_names->setTableName(QStringLiteral("tbl_Appointments"));
    m_names->setFieldName(QStringLiteral("Customer"));
    m_names->setTheTextbox(DataCombo1);
    // The names are looked up on a connection of their own, opened at the first key typed into the box:
    // opening the screen reads one customer, not the database's schema a second time.
    DataCombo1->installEventFilter(this);
    lblLabels0 = namedLabel(this, arrayName("lblLabels", 0), QStringLiteral("Customer:"), DataCombo1);
    grdDataGrid = named<QTableView>(this, QStringLiteral("grdDataGrid"));
    grdDataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette lightYellow = grdDataGrid->palette();
    lightYellow.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    grdDataGrid->setPalette(lightYellow);
    grdDataGridCaption = namedLabel(this, QStringLiteral("grdDataGridCaption"),
                                    QStringLiteral("Customer Lookup"), grdDataGrid);
    grdDataGridCaption->setAlignment(Qt::AlignCenter);
    grdDataGridCaption->setFrameShape(QFrame::Panel);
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
    connect(DataCombo1, &QLineEdit::returnPressed, this, &CustomerLookupScreen::picked);
    connect(cmdRefresh, &QPushButton::clicked, this, &CustomerLookupScreen::refresh);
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
    layout->addWidget(grdDataGridCaption);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(picButtons);
    layout->addWidget(picStatBox);
}

void CustomerLookupScreen::load() {
    step(First);
}

void CustomerLookupScreen::setVisible(bool visible) {
    // Each opening puts the look-up in front of the program's other windows, just before it appears.
    if (visible && isHidden())
        MakeTopmost(*this);
    QDialog::setVisible(visible);
}

void CustomerLookupScreen::refresh() {
    // The customer shown may have no appointments left: then the first customer.
    showCustomer(m_customer);
    if (m_rows->rowCount() == 0)
        step(First);
}

void CustomerLookupScreen::showCustomer(const QString& customer) {
    m_customer = customer;
    if (customer.isEmpty()) {
        m_rows->clear();
        lblStatus->clear();
        return;
    }
    if (const Result<void> read = m_rows->read(customer); !read) {
        app().prompts().inform(read.error());
        return;
    }
    lblStatus->setText(QStringLiteral("Record: %1").arg(customer));
}

void CustomerLookupScreen::picked() {
    const QString typed = DataCombo1->text().trimmed();
    if (typed.isEmpty())
        return;
    showCustomer(typed);
    Text1->setText(typed);
}

void CustomerLookupScreen::find() {
    const std::optional<QString> typed =
        app().prompts().input({.prompt = QStringLiteral("Enter Customer Name"),
                               .title = QStringLiteral("Find Customer By LastName")});
    if (!typed)
        return;
    const Result<std::optional<QString>> found = FindBookCustomer(*typed);
    if (!found) {
        app().prompts().inform(found.error());
        return;
    }
    if (!found.value()) {
        app().prompts().message({.text = QStringLiteral("No results found for \"%1\".").arg(*typed),
                                 .title = windowTitle(),
                                 .icon = PromptIcon::Information});
        return;
    }
    showCustomer(*found.value());
}

void CustomerLookupScreen::step(int kind) {
    Result<std::optional<QString>> to = StepBookCustomer(kSteps[kind], m_customer);
    if (!to) {
        app().prompts().inform(QStringLiteral("You have no records."));
        return;
    }
    if (!to.value() && (kind == Next || kind == Previous) && !m_customer.isEmpty()) {
        QApplication::beep(); // at the end: stay on the last (or the first)
    } else if (!to.value()) {
        // No customer at all: an empty book, or a book emptied since.
        if (kind != First || !m_customer.isEmpty())
            app().prompts().inform(QStringLiteral("You have no records."));
        showCustomer({});
        return;
    } else {
        showCustomer(*to.value());
    }
    if (!DataCombo1->text().isEmpty())
        DataCombo1->clear();
}

bool CustomerLookupScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DataCombo1 && event->type() == QEvent::KeyPress && !m_namesOpened) {
        m_namesOpened = true; // once: a failure is told once, not at every key
        m_names->Init();
    }
    return QDialog::eventFilter(watched, event);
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
