#include "tickets/screens/OpenClosedTicketsScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "data/ColumnKinds.h"
#include "data/Connections.h"
#include "data/KindProxyModel.h"
#include "data/SqliteBatchRead.h"
#include "data/SqliteCells.h"
#include "data/SqliteRows.h"
#include "platform/screens/NamedControls.h"
#include "tickets/TicketSearch.h"

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

namespace {

// The grid's columns, as the finder's statement selects them, and their captions.
const QStringList kFinderColumns = {QStringLiteral("CustomerID"),  QStringLiteral("TicketID1"),
                                    QStringLiteral("Memo"),        QStringLiteral("TicketID"),
                                    QStringLiteral("EmployeeID1"), QStringLiteral("ShipName"),
                                    QStringLiteral("OrderDate")};
const QStringList kCaptions = {QStringLiteral("Customer ID"),  QStringLiteral("Ticket ID"),
                               QStringLiteral("ClosedTicket"), QStringLiteral("Ticket ID"),
                               QStringLiteral("Employee"),     QStringLiteral("Customer Name"),
                               QStringLiteral("Appt Date")};

} // namespace

// The tickets found, read straight from SQLite a batch at a time as the grid shows them: each cell kept
// as SQLite gives it and made a value only when the grid paints it, the statement kept prepared from one
// search to the next.
class FoundTicketsModel : public QAbstractTableModel {
public:
    // Rows read at a time: what QSqlQueryModel reads as a grid is filled.
    static constexpr int kBatch = 256;

    using QAbstractTableModel::QAbstractTableModel;

    // A new search, its first batch read. A failure leaves the rows as they were, read no further.
    Result<void> search(const QString& sql, const QVariantList& values) {
        if (Result<void> started = m_read.start(GetConnection(), sql, values); !started)
            return started;
        SqliteCells rows(kColumns);
        Result<bool> more = m_read.next(kBatch, [&rows](const SqliteRows& row) { rows.append(row); });
        if (!more)
            return Failure{more.error()};
        beginResetModel();
        m_rows = std::move(rows);
        m_count = int(m_rows.rows());
        endResetModel();
        return success();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_count; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!index.isValid() || index.row() >= m_count || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_rows.value(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kColumns)
            return kCaptions[section];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    bool canFetchMore(const QModelIndex& parent) const override {
        return !parent.isValid() && m_read.reading();
    }
    void fetchMore(const QModelIndex& parent) override {
        if (parent.isValid())
            return;
        // Read on into the rows held; the grid is told of them once they are there.
        Result<bool> more = m_read.next(kBatch, [this](const SqliteRows& row) { m_rows.append(row); });
        if (!more)
            app().prompts().inform(more.error());
        const int read = int(m_rows.rows());
        if (read == m_count)
            return;
        beginInsertRows({}, m_count, read - 1);
        m_count = read;
        endInsertRows();
    }

private:
    static constexpr int kColumns = 7;

    SqliteBatchRead m_read;
    SqliteCells m_rows{kColumns};
    int m_count = 0; // the rows the grid has been told of
};

OpenClosedTicketsScreen::OpenClosedTicketsScreen(QWidget* parent)
    : QWidget(parent)
    , m_rows(new FoundTicketsModel(this))
    , m_shown(new KindProxyModel(this)) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral(
        "Find Open & Closed Tickets by date range: Or Pick Same date to view all by one date."));
    setAttribute(Qt::WA_DeleteOnClose);

    const QDate today = app().clock().today();
    const auto picker = [this, today](const char* name) {
        auto* edit = new QDateEdit(today, this);
        edit->setObjectName(QLatin1String(name));
        edit->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        edit->setCalendarPopup(true);
        return edit;
    };
    DTPicker1 = picker("DTPicker1");
    DTPicker2 = picker("DTPicker2");
    Txtfields48 = new QLineEdit(dates::toUs(today), this);
    Txtfields48->setObjectName(QStringLiteral("Txtfields(48)"));
    Txtfields49 = new QLineEdit(dates::toUs(today), this);
    Txtfields49->setObjectName(QStringLiteral("Txtfields(49)"));
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            [this](QDate d) { Txtfields48->setText(dates::toUs(d)); });
    connect(DTPicker2, &QDateEdit::dateChanged, this,
            [this](QDate d) { Txtfields49->setText(dates::toUs(d)); });

    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Find Tickets"));
    Command4 = namedButton(this, QStringLiteral("Command4"), QStringLiteral("Closed Tickets"));
    Command3 = namedButton(this, QStringLiteral("Command3"), QStringLiteral("Today's Tickets"));
    Command2 = namedButton(this, QStringLiteral("Command2"), QStringLiteral("Refresh"));
    connect(Command1, &QPushButton::clicked, this, [this] { find(false); });
    connect(Command4, &QPushButton::clicked, this, [this] { find(true); });
    connect(Command3, &QPushButton::clicked, this, &OpenClosedTicketsScreen::showToday);
    connect(Command2, &QPushButton::clicked, this, &OpenClosedTicketsScreen::showAll);
    Picture2 = new QToolButton(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setToolTip(QStringLiteral("Click ? for quick tip."));
    Picture2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Picture2->setAutoRaise(true);
    connect(Picture2, &QToolButton::clicked, this, [] {
        app().prompts().inform(
            QStringLiteral("Click on dates using the drop down box. Todays date is entered by clicking "
                           "on the red circle called today's date on the calendar."));
    });

    grddatagrid = new QTableView(this);
    grddatagrid->setObjectName(QStringLiteral("grddatagrid"));
    // Read-only: a finder must not become a way to clear a ticket's "Closed" mark.
    grddatagrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grddatagrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The captions are not the columns' names: each column's kind is given by its name.
    for (int c = 0; c < kFinderColumns.size(); ++c)
        m_shown->setColumnKind(c, ColumnKinds::find(u"Orders", kFinderColumns[c]).value_or(ColumnKind::Text));
    m_shown->setSourceModel(m_rows);
    grddatagrid->setModel(m_shown);

    auto* range = new QGridLayout;
    range->addWidget(DTPicker1, 0, 0);
    range->addWidget(DTPicker2, 0, 1);
    range->addWidget(Txtfields48, 1, 0);
    range->addWidget(Txtfields49, 1, 1);
    auto* commands = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command4, Command3, Command2, Picture2})
        commands->addWidget(w);
    commands->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addLayout(commands);
    layout->addWidget(grddatagrid, 1);

    showAll();
}

bool OpenClosedTicketsScreen::fill(const TicketListFilter& filter) {
    const Result<void> found =
        m_rows->search(QStringLiteral("SELECT %1 FROM Orders %2 ORDER BY TicketID")
                           .arg(kFinderColumns.join(QStringLiteral(", ")), filter.where()),
                       filter.values());
    if (!found) {
        app().prompts().inform(found.error());
        return false;
    }
    return true;
}

void OpenClosedTicketsScreen::find(bool closedOnly) {
    const Result<TicketListFilter> filter =
        TicketListFilter::fromBoxes(Txtfields48->text(), Txtfields49->text(), closedOnly);
    if (!filter) {
        app().prompts().inform(filter.error());
        return;
    }
    fill(filter.value());
}

void OpenClosedTicketsScreen::showToday() {
    const QString today = dates::toUs(app().clock().today());
    Txtfields48->setText(today);
    Txtfields49->setText(today);
    find(false);
}

QAbstractItemModel* OpenClosedTicketsScreen::rows() const {
    return m_rows;
}

void OpenClosedTicketsScreen::showAll() {
    fill(TicketListFilter{});
}

} // namespace braidmere
