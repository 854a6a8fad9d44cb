/*
 * Shows one ticket's product or service lines and lets the user take one off. The constructor
 * builds the read-only boxes and grid, fills the heading boxes from TicketHeadingOf and calls
 * loadLines. loadLines sets the query, fetches every row, makes the first row current and shows it
 * in the ID and quantity boxes. remove checks rights, removes the current line through removeLine,
 * reloads and keeps the current row near its old place; linesRemoved tells showFor's caller
 * whether anything was removed. Keys move the current row through setCurrentLine, which ignores
 * rows out of range.
 */
#include "tickets/screens/OrderLinesDialog.h"

#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "data/GridModel.h"
#include "platform/screens/NamedControls.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketSearch.h"
#include "users/Auth.h"
#include "users/RightsArea.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

OrderLinesDialog::OrderLinesDialog(ItemKind kind, qint64 ticketId, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_ticketId(ticketId)
    , m_lines(new GridModel(this)) {
    const bool products = kind == ItemKind::Product;
    setObjectName(products ? screens::frmOrderProducts : screens::frmOrderServices);
    setWindowTitle(products ? QStringLiteral("Products") : QStringLiteral("Services on Ticket"));

    auto* fields = new QFormLayout;
    const char* labels[] = {
        "CustomerID:", "Ticket ID:", "Customer:", products ? "ProductID #" : "ServiceID #", "Quantity "};
    for (int i = 0; i < 5; ++i) {
        // Services have no quantity box; the slot stays null and showLine checks for it before
        // writing.
        if (i == 4 && !products) {
            Txtfields[4] = nullptr;
            continue;
        }
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Txtfields(%1)").arg(i));
        greyReadOnly(box);
        Txtfields[size_t(i)] = box;
        fields->addRow(QString::fromLatin1(labels[i]), box);
    }
    // A failed lookup or an unknown ticket leaves the three heading boxes empty, with no message.
    if (const Result<std::optional<TicketHeading>> ticket = TicketHeadingOf(ticketId);
        ticket && ticket.value()) {
        Txtfields[0]->setText(ticket.value()->customerId);
        Txtfields[1]->setText(ticket.value()->ticketId);
        Txtfields[2]->setText(ticket.value()->customer);
    }

    grdDataGrid = new QTableView(this);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    grdDataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDataGrid->setModel(m_lines);

    cmdRemove = new QPushButton(this);
    cmdRemove->setObjectName(QStringLiteral("cmdRemove"));
    cmdRemove->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    // Neither button is auto-default or set as default, so a focused button does not become the
    // one that Enter presses.
    cmdRemove->setAutoDefault(false);
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setAutoDefault(false);
    Picture1 = new QToolButton(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    connect(cmdRemove, &QPushButton::clicked, this, &OrderLinesDialog::remove);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(Picture1, &QToolButton::clicked, this, [this, products] {
        app().prompts().message(
            {.text = products ? QStringLiteral("Select a Product below, then click on the Undo Button.")
                              : QStringLiteral("Select a Service below, then click on the Undo Button."),
             .title = windowTitle(),
             .icon = PromptIcon::Information});
    });

    auto* help = new QHBoxLayout;
    help->addWidget(Picture1);
    help->addWidget(new QLabel(products ? QStringLiteral("<-How To Return Item back to inventory")
                                        : QStringLiteral("<-How to delete service from ticket"),
                               this));
    help->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdRemove);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(help);
    layout->addWidget(new QLabel(
        products ? QStringLiteral("Product Ticket Details") : QStringLiteral("Ticket Details"), this));
    layout->addWidget(grdDataGrid, 1);
    layout->addLayout(buttons);

    loadLines();
}

bool OrderLinesDialog::showFor(ItemKind kind, qint64 ticketId, QWidget* parent) {
    OrderLinesDialog dialog(kind, ticketId, parent);
    app().prompts().exec(dialog);
    return dialog.linesRemoved();
}

bool OrderLinesDialog::removeLine(ItemKind kind, qint64 lineId) {
    const Result<void> removed = RemoveTicketLine(kind, lineId);
    if (!removed) {
        app().prompts().inform(removed.error());
        return false;
    }
    return true;
}

void OrderLinesDialog::loadLines() {
    if (Result<void> rows = m_lines->setQuery(TicketLineList(m_kind, m_ticketId)); !rows) {
        app().prompts().inform(rows.error());
        return;
    }
    // Fetching every row makes rowCount the full count, which End, the Ctrl jumps and remove's
    // clamp rely on.
    while (m_lines->canFetchMore({}))
        m_lines->fetchMore({});
    // Column 4 holds the line's key; currentLineId reads it through stored instead of showing it.
    grdDataGrid->setColumnHidden(4, true); // the line's key
    // loadLines runs again after every removal, and UniqueConnection keeps the same selection
    // model from getting this slot twice.
    connect(grdDataGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &OrderLinesDialog::showLine, Qt::UniqueConnection);
    // Each load starts at the first line. showLine is called directly because no row change fires
    // when the list is empty or the current row stays the same.
    setCurrentLine(0);
    showLine();
}

qint64 OrderLinesDialog::currentLineId() const {
    const QModelIndex current = grdDataGrid->currentIndex();
    if (!current.isValid())
        return 0;
    // Reads column 4 of the current row, whichever column the current index is on.
    return m_lines->stored(current.row(), 4).toLongLong();
}

void OrderLinesDialog::setCurrentLine(int row) {
    // Rows outside 0 to rowCount - 1 are ignored, so callers may pass row - 1 or row + 1 without
    // checking.
    if (row >= 0 && row < m_lines->rowCount())
        grdDataGrid->setCurrentIndex(m_lines->index(row, 1));
}

void OrderLinesDialog::showLine() {
    // No current row shows empty boxes.
    const int row = grdDataGrid->currentIndex().isValid() ? grdDataGrid->currentIndex().row() : -1;
    Txtfields[3]->setText(m_lines->stored(row, 1).toString());
    if (Txtfields[4])
        Txtfields[4]->setText(m_lines->stored(row, 3).toString());
}

void OrderLinesDialog::remove() {
    // Removing a line gives stock back: the same rights as the ticket screens' remove buttons.
    if (!Auth::RequireAccess(m_kind == ItemKind::Product ? RightsArea::DeleteProductsPos
                                                         : RightsArea::DeleteServicesPos))
        return;
    const qint64 line = currentLineId();
    if (line == 0) {
        app().prompts().inform(QStringLiteral("There is no line to remove."));
        return;
    }
    // m_linesRemoved is set only on success, but the grid reloads either way.
    if (removeLine(m_kind, line))
        m_linesRemoved = true;
    // Example: with three lines and row 2 removed, two remain and qMin(2, 1) makes the new last
    // line current. Removing the only line gives qMin(0, -1) = -1, which setCurrentLine ignores.
    const int row = grdDataGrid->currentIndex().row();
    loadLines();
    setCurrentLine(qMin(row, m_lines->rowCount() - 1));
}

void OrderLinesDialog::keyPressEvent(QKeyEvent* event) {
    const int row = grdDataGrid->currentIndex().row();
    const int last = m_lines->rowCount() - 1;
    // Only Ctrl with no other modifier jumps; Ctrl+Shift+Up steps one row, like plain Up.
    const bool ctrlOnly = event->modifiers() == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Home:
        setCurrentLine(0);
        return;
    case Qt::Key_End:
        setCurrentLine(last);
        return;
    // PageUp and PageDown step one row, like the arrows. With no current row, row is -1, so Down
    // goes to row 0 and Up asks for -2, which is ignored.
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        setCurrentLine(ctrlOnly ? 0 : row - 1);
        return;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        setCurrentLine(ctrlOnly ? last : row + 1);
        return;
    default:
        // Every other key, Enter and Escape included, keeps the dialog's own handling.
        QDialog::keyPressEvent(event);
    }
}

} // namespace braidmere
