/*
 * Lists tickets from the finder's statement in a read-only grid and narrows them by a date range.
 * Each date picker mirrors its date into a text box in US form, and the searches read those boxes
 * rather than the pickers, so text typed into a box is what counts. find turns the two boxes into
 * a TicketListFilter, and fill sets the grid model's query from it and reports any error. showAll
 * uses the default filter and runs once at construction, so the screen opens listing everything.
 */
#include "tickets/screens/OpenClosedTicketsScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "data/GridModel.h"
#include "platform/screens/NamedControls.h"
#include "tickets/TicketSearch.h"
#include "widgets/screens/TabAcrossRows.h"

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

// The grid's captions, over the finder's columns (TicketListFilter::statement).
const QStringList kCaptions = {QStringLiteral("Customer ID"),  QStringLiteral("Ticket ID"),
                               QStringLiteral("ClosedTicket"), QStringLiteral("Ticket ID"),
                               QStringLiteral("Employee"),     QStringLiteral("Customer Name"),
                               QStringLiteral("Appt Date")};

} // namespace

OpenClosedTicketsScreen::OpenClosedTicketsScreen(QWidget* parent)
    : QWidget(parent)
    , m_rows(new GridModel(this)) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral(
        "Find Open & Closed Tickets by date range: Or Pick Same date to view all by one date."));
    // Closing the screen deletes it, and the GridModel with it, since the model is its child.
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
    // Both boxes start at today, matching the pickers they mirror.
    Txtfields48 = new QLineEdit(dates::toUs(today), this);
    Txtfields48->setObjectName(QStringLiteral("Txtfields(48)"));
    Txtfields49 = new QLineEdit(dates::toUs(today), this);
    Txtfields49->setObjectName(QStringLiteral("Txtfields(49)"));
    // The mirror runs one way only: a picker change overwrites its box, but editing a box does not
    // move the picker.
    connect(DTPicker1, &QDateEdit::dateChanged, this,
            [this](QDate d) { Txtfields48->setText(dates::toUs(d)); });
    connect(DTPicker2, &QDateEdit::dateChanged, this,
            [this](QDate d) { Txtfields49->setText(dates::toUs(d)); });

    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Find Tickets"));
    Command4 = namedButton(this, QStringLiteral("Command4"), QStringLiteral("Closed Tickets"));
    Command3 = namedButton(this, QStringLiteral("Command3"), QStringLiteral("Today's Tickets"));
    Command2 = namedButton(this, QStringLiteral("Command2"), QStringLiteral("Refresh"));
    // Both buttons run the same range search: false lists every ticket in the range, true only the
    // closed ones.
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
    // The grid reads the tickets as it is scrolled to them, each column shown by its kind in Orders.
    QList<GridModel::Column> columns;
    // Only captions are set, seven of them in order over the statement's columns; two of them are
    // captioned "Ticket ID".
    for (const QString& caption : kCaptions)
        columns.append({.caption = caption});
    m_rows->setColumns(std::move(columns));
    grddatagrid->setModel(m_rows);

    auto* range = new QGridLayout;
    range->addWidget(DTPicker1, 0, 0);
    range->addWidget(DTPicker2, 0, 1);
    range->addWidget(Txtfields48, 1, 0);
    range->addWidget(Txtfields49, 1, 1);
    // Each row is a range, from its first date to its last.
    TabAcrossRows(*range);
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

// On failure this tells the user the error and returns false.
bool OpenClosedTicketsScreen::fill(const TicketListFilter& filter) {
    const Result<void> found = m_rows->setQuery(filter.statement());
    if (!found) {
        app().prompts().inform(found.error());
        return false;
    }
    return true;
}

void OpenClosedTicketsScreen::find(bool closedOnly) {
    // If no filter can be made from the box text, its message is shown and the grid is not
    // requeried.
    const Result<TicketListFilter> filter =
        TicketListFilter::fromBoxes(Txtfields48->text(), Txtfields49->text(), closedOnly);
    if (!filter) {
        app().prompts().inform(filter.error());
        return;
    }
    fill(filter.value());
}

void OpenClosedTicketsScreen::showToday() {
    // Only the boxes are set to today; the pickers keep their dates, and a later picker change
    // overwrites its box again.
    const QString today = dates::toUs(app().clock().today());
    Txtfields48->setText(today);
    Txtfields49->setText(today);
    find(false);
}

QAbstractItemModel* OpenClosedTicketsScreen::rows() const {
    return m_rows;
}

void OpenClosedTicketsScreen::showAll() {
    // The default-constructed filter gives the same list the screen opens with, which is what
    // Refresh shows.
    fill(TicketListFilter{});
}

} // namespace braidmere
