/*
 * Builds the checkout tab's ticket panel for a CustomerScreen and keeps it in step with the
 * screen's current ticket. Two TicketLinesModel grids (services, products) show the lines, nine
 * read-only boxes show the subtotal, tax and total of products, services and back bar, and a pick
 * list fills a line's employee cell. RecalcTicket is the central refresh: outside the checkout tab
 * it only reads lines through showLines; on the checkout tab it has RecalcTicketCheckout store and
 * return totals, which showCheckout puts in the grids and boxes. tabChanged refuses the checkout
 * tab for a missing, closed or empty ticket, and a cleared Memo cell in grdTickets re-opens a
 * closed ticket.
 */
#include "tickets/screens/TicketLinesPanel.h"

#include "core/AppContext.h"
#include "core/Prompts.h"
#include "customers/screens/CustomerScreen.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"
#include "tickets/TicketCheckout.h"
#include "tickets/TicketCreation.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketLinesModel.h"
#include "tickets/screens/OrderLinesDialog.h"
#include "users/Auth.h"
#include "widgets/screens/FrameEx.h"
#include "widgets/screens/PlainText.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

namespace braidmere {

namespace {

// Index of the checkout page in the screen's SSTab1; checkoutShowing and tabChanged compare
// against it.
constexpr int kCheckoutTab = 1;
// Dynamic property on the CustomerScreen under which the constructor stores the panel and `of`
// reads it back.
constexpr const char* kPanelProperty = "ticketLinesPanel";

// Position of a kind in grdDetails and m_models: services 0, any other kind 1.
int gridIndex(ItemKind kind) {
    return kind == ItemKind::Service ? 0 : 1;
}

// The employee cell is filled from the pick list, never typed.
class LineCellDelegate : public QStyledItemDelegate {
public:
    // buildGrid passes the column the model reports for "EmployeeID".
    LineCellDelegate(int employeeColumn, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_employeeColumn(employeeColumn) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // A null editor keeps that cell from being typed into; the grid's doubleClicked connection
        // in buildGrid opens lstEmployees for it instead.
        if (index.column() == m_employeeColumn)
            return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

private:
    int m_employeeColumn;
};

// Keeps a grid tall enough to show its header and `lines` rows whole, with its scroll bar across.
void keepLinesInSight(QTableView& grid, int lines) {
    // Both edges of the frame count, hence the doubling. With a frame of 1, a header of 24, rows
    // of 30 and a scroll bar of 16, three lines need 2 + 24 + 90 + 16 = 132 pixels.
    const int frame = 2 * grid.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &grid);
    grid.setMinimumHeight(frame + grid.horizontalHeader()->sizeHint().height() +
                          lines * grid.verticalHeader()->defaultSectionSize() +
                          grid.horizontalScrollBar()->sizeHint().height());
}

// Position of "Memo" in the ticket list's columns, or -1 when absent. Only a double-click in this
// column opens the re-open editor.
int memoColumn() {
    return int(CustomerScreen::ticketColumns().indexOf(QStringLiteral("Memo")));
}

// The ticket list's cells: only the employee, the name and the date are typed into (the "Closed" mark has
// the re-open guard's own editor); the employee is picked from "HOUSE", "SplitTicket" and the last names,
// or typed. What is typed goes to the panel, which stores it or says why not.
class TicketRowDelegate : public QStyledItemDelegate {
public:
    using Store = std::function<void(const QModelIndex&, const QString&)>;

    // The store callback is the panel's ticketCellEdited, which writes to the database and
    // refreshes the row.
    TicketRowDelegate(Store store, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_store(std::move(store)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // value() gives an empty name for a column past the list's end instead of failing.
        const QString column = CustomerScreen::ticketColumns().value(index.column());
        if (!EditableTicketColumns().contains(column))
            return nullptr;
        if (column != QLatin1String("EmployeeID1"))
            return QStyledItemDelegate::createEditor(parent, option, index);
        // Editable with NoInsert: a typed name is not added to the list, yet currentText still
        // carries it to the store.
        auto* names = new QComboBox(parent);
        names->setEditable(true);
        names->setInsertPolicy(QComboBox::NoInsert);
        names->addItems({kHouseEmployee, kSplitTicket});
        // Without the list the employee can still be typed.
        if (const Result<QStringList> employees = EmployeeLastNames(); employees)
            names->addItems(employees.value());
        return names;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* names = qobject_cast<QComboBox*>(editor)) {
            // setEditText starts the editor with the stored text even when that name is not among
            // the list's items.
            names->setEditText(index.data(Qt::EditRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    // The model argument is ignored: the delegate never writes the model, the store callback does.
    // Editors other than a combo box or line edit store nothing.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        if (auto* names = qobject_cast<QComboBox*>(editor))
            m_store(index, names->currentText());
        else if (auto* line = qobject_cast<QLineEdit*>(editor))
            m_store(index, line->text());
    }

private:
    Store m_store;
};

} // namespace

TicketLinesPanel::TicketLinesPanel(CustomerScreen& screen)
    : QWidget(&screen)
    , m_screen(screen) {
    setObjectName(QStringLiteral("TicketLinesPanel"));
    // Set before any child is built so that `of` finds the panel while the screen is still being
    // assembled.
    screen.setProperty(kPanelProperty, QVariant::fromValue<QObject*>(this));
    // The grids lay every cell's text out at each paint, and the tab is painted whole each time it is
    // clicked.
    PreferNoShaping(*this);
    // The remove buttons must exist before the layout loop places them beside each caption.
    cmdRemoveService = namedButton(this, QStringLiteral("cmdRemoveService"), QStringLiteral("X"));
    cmdRemoveProduct = namedButton(this, QStringLiteral("cmdRemoveProduct"), QStringLiteral("X"));
    // buildGrid fills grdDetails and m_models at the kind's index; the layout loop below reads
    // both.
    buildGrid(ItemKind::Service);
    buildGrid(ItemKind::Product);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (ItemKind kind : {ItemKind::Service, ItemKind::Product}) {
        const int i = gridIndex(kind);
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(kind == ItemKind::Service ? QStringLiteral(" Services on this Ticket")
                                                             : QStringLiteral("Retail items on this ticket"));
        row->addWidget(caption);
        row->addStretch();
        row->addWidget(kind == ItemKind::Service ? cmdRemoveService : cmdRemoveProduct);
        layout->addLayout(row);
        // A few lines show; more scroll inside the grid, so the totals and the tender stay in sight.
        keepLinesInSight(*grdDetails[i], 3);
        layout->addWidget(grdDetails[i], 1);
    }

    // Each row holds a subtotal, its tax and its total, captioned on the right; the headings stand over
    // the first two columns.
    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Subtotal ")), 0, 0);
    boxes->addWidget(new QLabel(QStringLiteral("Sales Tax")), 0, 1);
    const QString totals[] = {QStringLiteral("Product Total"), QStringLiteral("Services Total"),
                              QStringLiteral("BackBar Total")};
    // Box i sits at row 1 + i / 3, column i % 3: box 5 lands in row 2, column 2, the services
    // total, matching the order showBoxes writes.
    for (int i = 0; i < 9; ++i) {
        txtticketfields[i] = named<QLineEdit>(this, arrayName("txtticketfields", i));
        txtticketfields[i]->setReadOnly(true);
        txtticketfields[i]->setAlignment(Qt::AlignRight);
        KeepWideEnoughFor(*txtticketfields[i], QStringLiteral("$99,999.99"));
        boxes->addWidget(txtticketfields[i], 1 + i / 3, i % 3);
    }
    for (int r = 0; r < 3; ++r) {
        // Each caption goes in column 3 and is tied to its row's total box r*3+2; for r = 1 that
        // is box 5, "Services Total".
        boxes->addWidget(namedLabel(this, arrayName("lblTotals", r), totals[r], txtticketfields[r * 3 + 2]),
                         1 + r, 3);
    }
    layout->addLayout(boxes);

    lstEmployees = named<QListWidget>(this, QStringLiteral("lstEmployees"));
    // Hidden until a double-click on an employee cell calls showEmployees.
    lstEmployees->hide();
    connect(lstEmployees, &QListWidget::itemClicked, this, &TicketLinesPanel::pickEmployee);

    // The re-open guard's cell editor lives over the ticket list.
    txtClosedTicket = named<QLineEdit>(screen.grdTickets->viewport(), QStringLiteral("txtClosedTicket"));
    txtClosedTicket->hide();
    connect(txtClosedTicket, &QLineEdit::editingFinished, this, &TicketLinesPanel::reopenEdited);
    connect(screen.grdTickets, &QTableView::doubleClicked, this, &TicketLinesPanel::reopenGuard);
    // The ticket list's own cells are typed into in place, one ticket at a time.
    screen.tickets().setEditable(true);
    // One ticket at a time: ticketCellEdited stores each change under the key of the edited row.
    screen.grdTickets->setSelectionMode(QAbstractItemView::SingleSelection);
    screen.grdTickets->setItemDelegate(new TicketRowDelegate(
        [this](const QModelIndex& index, const QString& text) { ticketCellEdited(index, text); },
        screen.grdTickets));

    connect(cmdRemoveService, &QPushButton::clicked, this, [this] { removeLine(ItemKind::Service); });
    connect(cmdRemoveProduct, &QPushButton::clicked, this, [this] { removeLine(ItemKind::Product); });
    connect(screen.SSTab1, &QTabWidget::currentChanged, this, &TicketLinesPanel::tabChanged);
    // Another ticket or customer: its lines, and the re-open editor goes.
    const auto follow = [this] {
        hideReopen();
        hideEmployees();
        if (!checkoutShowing())
            RecalcTicketOrSay();
    };
    connect(&screen, &CustomerScreen::currentTicketChanged, this, follow);
    connect(&screen, &CustomerScreen::customerShown, this, follow);
    // Deletion by the ticket's key, converted to a 64-bit number.
    screen.setTicketDeleter([](const QVariant& ticketId) { return DeleteTicket(ticketId.toLongLong()); });
}

QWidget* TicketLinesPanel::make(CustomerScreen& screen) {
    return new TicketLinesPanel(screen);
}

TicketLinesPanel* TicketLinesPanel::of(QWidget& screen) {
    // Kept on the screen itself: while the screen is built its checkout tab is not yet its child.
    return qobject_cast<TicketLinesPanel*>(screen.property(kPanelProperty).value<QObject*>());
}

void TicketLinesPanel::buildGrid(ItemKind kind) {
    const int i = gridIndex(kind);
    auto* model = new TicketLinesModel(kind, this);
    // Only the point of sale profile lets a line go without a date and employee.
    model->setDateAndEmployeeRequired(!m_screen.profile().isPointOfSale());
    m_models[i] = model;
    QTableView* grid = named<QTableView>(this, arrayName("grdDetails", i));
    grdDetails[i] = grid;
    grid->setModel(model);
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed starts editing on typing; the event filter drops those keys while the employee
    // list is open.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    const int employee = model->columnOf(QStringLiteral("EmployeeID"));
    grid->setItemDelegate(new LineCellDelegate(employee, grid));
    // The model decides which of its columns the grid hides.
    for (int column : model->hiddenColumns())
        grid->setColumnHidden(column, true);
    // The panel filters the grid's events; eventFilter uses this for key presses.
    grid->installEventFilter(this);
    connect(grid, &QTableView::doubleClicked, this, [this, kind, employee](const QModelIndex& index) {
        if (index.column() == employee)
            showEmployees(kind, index);
    });
    // The pick list is placed under a cell, so any scrolling hides it rather than leave it
    // misplaced.
    for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &TicketLinesPanel::hideEmployees);
    // A refused edit is reported by kind, so lineRefused can word the message and refocus the
    // right grid.
    connect(model, &TicketLinesModel::editRefused, this,
            [this, kind](LineEditFault fault, const QString& error, int column) {
                lineRefused(kind, fault, error, column);
            });
    // After the edit has left the grid's own call.
    connect(
        model, &TicketLinesModel::lineEdited, this, [this, model] { lineEdited(*model); },
        Qt::QueuedConnection);
}

TicketLinesModel& TicketLinesPanel::lines(ItemKind kind) const {
    return *m_models[gridIndex(kind)];
}

qint64 TicketLinesPanel::ticketId() const {
    // A null or invalid key converts to 0, the value every caller treats as "no ticket".
    return m_screen.currentTicketId().toLongLong();
}

bool TicketLinesPanel::checkoutShowing() const {
    // A hidden screen never counts as showing the checkout, whatever its current tab.
    return m_screen.isVisible() && m_screen.SSTab1->currentIndex() == kCheckoutTab;
}

Result<bool> TicketLinesPanel::RecalcTicket() {
    const qint64 ticket = ticketId();
    // Ticket 0 takes the read-only path even on the checkout tab and gives true, though it has no
    // lines.
    if (!checkoutShowing() || ticket == 0) {
        if (Result<void> shown = showLines(ticket); !shown)
            return Failure{shown.error()};
        return true;
    }
    // The lines are read once: the grids, the stored totals and change, and the boxes all come from them.
    const Result<TicketCheckout> shown = RecalcTicketCheckout(ticket);
    // A read or store failure is returned as the failure; nothing is shown.
    if (!shown)
        return Failure{shown.error()};
    // False here means the ticket has no lines; the grids are emptied all the same.
    return showCheckout(shown.value());
}

void TicketLinesPanel::RecalcTicketOrSay() {
    // Only a failure is said, as a warning; a false result (no lines) is silent.
    if (const Result<bool> shown = RecalcTicket(); !shown)
        app().prompts().message(
            {.text = shown.error(), .title = m_screen.profile().caption, .icon = PromptIcon::Warning});
}

bool TicketLinesPanel::showCheckout(const TicketCheckout& shown) {
    // The grids and remove buttons follow the ticket even when it has no lines.
    for (ItemKind kind : {ItemKind::Service, ItemKind::Product})
        lines(kind).showRows(shown.ticketId, shown.rows(kind));
    showRemoveButtons();
    // Without lines the boxes and m_panel keep their last values and no recalculated signal is
    // sent.
    if (!shown.hasLines())
        return false;
    m_panel = shown.panel;
    showBoxes();
    Q_EMIT recalculated(shown.ticketId);
    return true;
}

void TicketLinesPanel::showRemoveButtons() {
    cmdRemoveService->setEnabled(lines(ItemKind::Service).rowCount() > 0);
    cmdRemoveProduct->setEnabled(lines(ItemKind::Product).rowCount() > 0);
}

void TicketLinesPanel::showBoxes() {
    // Grid order: row by row product, service, back bar; within a row subtotal, tax, total.
    const Money values[] = {m_panel.productSubTotal, m_panel.productTax, m_panel.productTotal,
                            m_panel.serviceSubTotal, m_panel.serviceTax, m_panel.serviceTotal,
                            m_panel.backBarSubTotal, m_panel.backBarTax, m_panel.backBarTotal};
    for (int i = 0; i < 9; ++i)
        ShowText(*txtticketfields[i], values[i].toCurrency());
}

QString TicketLinesPanel::noLinesMessage() const {
    // The profile picks the wording: "Order" at the point of sale, "Ticket" otherwise.
    return m_screen.profile().isPointOfSale()
               ? QStringLiteral("Order must have Products and or Services before Check out.")
               : QStringLiteral("Ticket must have Products and or Services before Check out.");
}

Result<void> TicketLinesPanel::showLines(qint64 ticket) {
    // Reads the ticket's rows without storing anything; a read failure leaves the grids as they
    // were.
    const Result<TicketCheckout> read = ReadTicketCheckout(ticket);
    if (!read)
        return Failure{read.error()};
    for (ItemKind kind : {ItemKind::Service, ItemKind::Product})
        lines(kind).showRows(ticket, read.value().rows(kind));
    showRemoveButtons();
    return success();
}

bool TicketLinesPanel::showsLines(qint64 ticket) {
    // False on a read failure as well as on a ticket with no lines in either grid.
    return showLines(ticket) &&
           (lines(ItemKind::Service).rowCount() > 0 || lines(ItemKind::Product).rowCount() > 0);
}

void TicketLinesPanel::tabChanged(int index) {
    // back() changes the tab, which calls this method again; the flag makes that call return at
    // once.
    if (m_guardingTab)
        return;
    const auto back = [this] {
        m_guardingTab = true;
        m_screen.SSTab1->setCurrentIndex(m_previousTab);
        m_guardingTab = false;
    };
    if (index != kCheckoutTab) {
        // Leaving for any other tab records it as the one to return to; navigation is enabled
        // unless the screen is in edit mode.
        m_previousTab = index;
        m_screen.fraNav->setContentsEnabled(!m_screen.isEditMode());
        return;
    }
    const qint64 ticket = ticketId();
    // No ticket: the tab goes back with no message.
    if (ticket == 0) {
        back();
        return;
    }
    Prompts& prompts = app().prompts();
    const Result<bool> closed = IsTicketClosed(ticket);
    // A failed closed-check is not taken as closed; it falls to the next step.
    if (closed && closed.value()) {
        back();
        // A closed ticket's stored totals are left as the sale made them; one without lines is told so.
        if (!showsLines(ticket)) {
            prompts.message(
                {.text = noLinesMessage(), .title = m_screen.profile().caption, .icon = PromptIcon::Warning});
            return;
        }
        prompts.message({.text = QStringLiteral(
                             "This Ticket Is Closed. Ask your manager if you need to re-open this ticket."),
                         .title = QStringLiteral("Closed Ticket"),
                         .icon = PromptIcon::Warning});
        return;
    }
    // A failed closed-check becomes a failed recalculation, so its error is said along the same
    // path below.
    const Result<bool> shown = closed ? RecalcTicket() : Result<bool>(Failure{closed.error()});
    // Both a failure and a ticket without lines send the tab back.
    if (!shown || !shown.value()) {
        back();
        // The ticket may have gone meanwhile (another desk deleted it): with none left, the screen offers
        // to add one.
        m_screen.refreshTickets();
        // Re-read after refreshTickets: it may have changed or cleared the current ticket.
        if (ticketId() == 0) {
            offerTicket();
            return;
        }
        prompts.message({.text = shown ? noLinesMessage() : shown.error(),
                         .title = m_screen.profile().caption,
                         .icon = PromptIcon::Warning});
        return;
    }
    // The checkout tab is accepted: navigation is disabled while it shows.
    m_screen.fraNav->setContentsEnabled(false);
}

void TicketLinesPanel::offerTicket() {
    const PromptButton answer = app().prompts().message(
        {.text = QStringLiteral("Customer must have a Ticket with Products and or Services to Check Out.\r\n"
                                "Would you like to Add a Ticket?"),
         .title = QStringLiteral("Add Products"),
         .buttons = PromptButton::Yes | PromptButton::No,
         .icon = PromptIcon::Information});
    if (answer != PromptButton::Yes)
        return;
    // The add is done by clicking the screen's own "cmdAddTicket" button; when none exists the
    // answer does nothing.
    if (auto* add = m_screen.findChild<QPushButton*>(QStringLiteral("cmdAddTicket")))
        add->click();
}

void TicketLinesPanel::removeLine(ItemKind kind) {
    const bool product = kind == ItemKind::Product;
    // Removing a product and removing a service are separate rights.
    if (!Auth::RequireAccess(product ? RightsArea::DeleteProductsPos : RightsArea::DeleteServicesPos))
        return;
    TicketLinesModel& model = lines(kind);
    if (model.rowCount() == 0)
        return;
    Prompts& prompts = app().prompts();
    if (!prompts.ask(product
                         ? QStringLiteral("Are you sure you want to remove this Product from the Order and "
                                          "Return it to Inventory.?")
                         : QStringLiteral("Are you sure you want to remove this Service from the Order?"),
                     m_screen.profile().caption))
        return;
    const QModelIndex current = grdDetails[gridIndex(kind)]->currentIndex();
    // Without a current cell the first row's line is removed.
    const qint64 line = model.lineIdAt(current.isValid() ? current.row() : 0);
    OrderLinesDialog::removeLine(kind, line);
    const Result<bool> shown = RecalcTicket();
    if (!shown) {
        prompts.message(
            {.text = shown.error(), .title = m_screen.profile().caption, .icon = PromptIcon::Warning});
        return;
    }
    // False means the last line went: the screen goes to its first tab. That tab change runs
    // tabChanged(0), which records 0 as the previous tab.
    if (!shown.value()) {
        m_screen.SSTab1->setCurrentIndex(0);
        prompts.message({.text = QStringLiteral("Order must have Products and or Services to Check out."),
                         .title = m_screen.profile().caption,
                         .icon = PromptIcon::Warning});
    }
}

void TicketLinesPanel::lineEdited(TicketLinesModel& model) {
    // The edit stored the ticket's totals and change and read its lines: shown as they are, unless
    // another ticket or tab is shown by now.
    const std::optional<TicketCheckout> stored = model.takeShown();
    // A checkout of another ticket, or one stored while another tab is in front, is dropped for a
    // fresh recalculation.
    if (stored && stored->ticketId == ticketId() && checkoutShowing()) {
        (void)showCheckout(*stored);
        return;
    }
    RecalcTicketOrSay();
}

void TicketLinesPanel::lineRefused(ItemKind kind, LineEditFault fault, const QString& error, int column) {
    Prompts& prompts = app().prompts();
    const bool pos = m_screen.profile().isPointOfSale();
    switch (fault) {
    case LineEditFault::Blank:
        // Outside the point of sale the user is asked for the information; at the point of sale a
        // zero is asked for.
        prompts.inform(
            !pos ? QStringLiteral("Please don't leave any cell blank!Please Enter the required information!")
            : kind == ItemKind::Service
                ? QStringLiteral("Please don't leave any cell blank!Please Enter Zero- 0 instead!")
                : QStringLiteral("Please don't leave any cell blank!Please Enter Zero -0 instead!"));
        break;
    case LineEditFault::NotNumeric:
        prompts.inform(QStringLiteral(" This cell is restricted to numeric data only."));
        break;
    case LineEditFault::BadValue:
        prompts.message(
            {.text = QStringLiteral("A Value Entered was Either to Long or an Invalid Format.\r\nValue "
                                    "will not be saved. Please try a different value."),
             .title = QStringLiteral("Error Updating Order Details."),
             .icon = PromptIcon::Warning});
        break;
    case LineEditFault::Closed:
    case LineEditFault::OutOfRange:
        // These faults carry the model's own message, shown as it stands.
        prompts.inform(error);
        break;
    case LineEditFault::Other:
        // The error code is put in the text, and the screen to close is named by profile.
        prompts.inform(
            QStringLiteral(
                "Error (%1) on product or services grid. Did you edit and leave a null or blank field? You "
                "must remain in the cell you are editing. Never leave it blank. You must re-enter the item "
                "or service. Do attempt to edit this item again..it is now void. Close %2 and re-open if "
                "you experience any problems.")
                .arg(error, pos ? QStringLiteral("POS Screen") : QStringLiteral("Customers")));
        break;
    }
    // The cell that was refused keeps the focus.
    QTableView* grid = grdDetails[gridIndex(kind)];
    // The row stays the current one and the column moves to the refused one, e.g. row 2 of the
    // product grid back to the price column after a bad price.
    const QModelIndex current = grid->currentIndex();
    if (current.isValid())
        grid->setCurrentIndex(grid->model()->index(current.row(), column));
}

void TicketLinesPanel::showEmployees(ItemKind kind, const QModelIndex& index) {
    const Result<QStringList> names = EmployeeLastNames();
    if (!names) {
        // Without the names the list is not shown; the reason is said.
        app().prompts().inform(names.error());
        return;
    }
    lstEmployees->clear();
    // This list offers "HOUSE" and the last names, without the "SplitTicket" entry that the ticket
    // list's editor adds.
    lstEmployees->addItem(kHouseEmployee);
    lstEmployees->addItems(names.value());
    QTableView* grid = grdDetails[gridIndex(kind)];
    const QRect cell = grid->visualRect(index);
    // The list opens just under the cell in the panel's coordinates, at least 120 pixels wide.
    const QPoint below = grid->viewport()->mapTo(this, cell.bottomLeft());
    lstEmployees->setGeometry(below.x(), below.y(), qMax(cell.width(), 120),
                              lstEmployees->sizeHint().height());
    m_employeeGrid = grid;
    m_employeeCell = index;
    // The tag names the grid and the column, e.g. "1,4" for column 4 of the product grid.
    lstEmployees->setProperty("tag", QStringLiteral("%1,%2").arg(gridIndex(kind)).arg(index.column()));
    lstEmployees->show();
    lstEmployees->raise();
    lstEmployees->setFocus();
}

void TicketLinesPanel::pickEmployee() {
    QListWidgetItem* item = lstEmployees->currentItem();
    if (!item)
        return;
    // Copied first because hideEmployees clears m_employeeCell. A persistent index goes invalid if
    // its row was removed while the list was open, and then nothing is written.
    const QPersistentModelIndex cell = m_employeeCell;
    hideEmployees();
    // Written through the line model, which may refuse it with editRefused like a typed value.
    if (cell.isValid())
        const_cast<QAbstractItemModel*>(cell.model())->setData(cell, item->text());
}

void TicketLinesPanel::hideEmployees() {
    lstEmployees->hide();
    // Clearing the index means a later pick with no open cell writes nothing.
    m_employeeCell = QPersistentModelIndex();
}

bool TicketLinesPanel::eventFilter(QObject* watched, QEvent* event) {
    // While the employee list shows, keys typed into a line grid are dropped.
    if (event->type() == QEvent::KeyPress && lstEmployees->isVisible() &&
        (watched == grdDetails[0] || watched == grdDetails[1]))
        return true;
    return QWidget::eventFilter(watched, event);
}

void TicketLinesPanel::reopenGuard(const QModelIndex& index) {
    if (!index.isValid() || index.column() != memoColumn())
        return;
    Prompts& prompts = app().prompts();
    // Without the re-open right no editor appears; an editor left open from before is hidden.
    if (!Auth::HasAccess(RightsArea::ReopenClosedTicket)) {
        hideReopen();
        prompts.message({.text = QStringLiteral("Re-Opening a ticket is a manager function.\r\n\r\n"),
                         .title = QStringLiteral("Re-Open Ticket"),
                         .icon = PromptIcon::Critical});
        return;
    }
    prompts.message(
        {.text = QStringLiteral("Only a Manager can re-open a ticket.\r\n"
                                "Click on the closed cell on the grid on the right side.\r\n"
                                "When the button appears, click on it and clear \"Closed\" \r\n"
                                "leaving it blank. Highlight will appear in blue, then click DELETE\r\n"
                                "on keyboard to clear.\r\n"),
         .title = QStringLiteral("Re-open Ticket"),
         .icon = PromptIcon::Information});
    m_reopenTicket =
        m_screen.tickets().rows() ? m_screen.tickets().rows()->keyAt(index.row()).toLongLong() : 0;
    txtClosedTicket->setGeometry(m_screen.grdTickets->visualRect(index));
    txtClosedTicket->setText(index.data().toString());
    txtClosedTicket->show();
    txtClosedTicket->selectAll();
    txtClosedTicket->setFocus();
}

// editingFinished also fires on focus loss, including after hideReopen hides the editor; this
// check makes those later calls do nothing.
void TicketLinesPanel::reopenEdited() {
    if (!txtClosedTicket->isVisible())
        return;
    const qint64 ticket = m_reopenTicket;
    // Only text that is blank after trimming counts as clearing the mark.
    const bool cleared = txtClosedTicket->text().trimmed().isEmpty();
    hideReopen();
    // Any other text re-opens nothing, and the editor is already closed.
    if (!cleared || ticket == 0)
        return;
    // The right is checked again at the change: the editor never outlives it.
    if (!Auth::HasAccess(RightsArea::ReopenClosedTicket)) {
        app().prompts().message({.text = QStringLiteral("Re-Opening a ticket is a manager function.\r\n\r\n"),
                                 .title = QStringLiteral("Re-Open Ticket"),
                                 .icon = PromptIcon::Critical});
        return;
    }
    if (Result<void> reopened = ReopenTicket(ticket); !reopened) {
        app().prompts().inform(reopened.error());
        return;
    }
    // The list is re-read so the cleared mark shows from the database.
    m_screen.refreshTickets();
}

void TicketLinesPanel::ticketCellEdited(const QModelIndex& index, const QString& text) {
    RecordTableModel* rows = m_screen.tickets().rows();
    // Unchanged text stores nothing, so leaving a cell without editing makes no database call.
    if (!rows || !index.isValid() || text == index.data(Qt::EditRole).toString())
        return;
    const QVariant ticket = rows->keyAt(index.row());
    const LineEditResult stored =
        EditTicketCell(ticket.toLongLong(), CustomerScreen::ticketColumns().value(index.column()), text);
    if (stored) {
        // Only the edited row is re-read, showing what was actually stored.
        rows->refreshRow(ticket);
        return;
    }
    Prompts& prompts = app().prompts();
    switch (stored.failure().fault) {
    case LineEditFault::Blank:
        // Blank and BadValue leave the typed text showing in the cell; the other faults re-read
        // the row.
        prompts.inform(QStringLiteral("You have edited and now moved off a required field. You cannot leave "
                                      "this cell empty!Please Enter the correct information or this screen "
                                      "will no longer function correctly!"));
        break;
    case LineEditFault::BadValue:
        prompts.message(
            {.text = QStringLiteral("A Value Entered was Either to Long or an Invalid Format.\r\nValue "
                                    "will not be saved. Please try a different value."),
             .title = QStringLiteral("Error Updating Order."),
             .icon = PromptIcon::Warning});
        break;
    case LineEditFault::NotNumeric:
    case LineEditFault::OutOfRange:
    case LineEditFault::Closed:
    case LineEditFault::Other:
        // The cell shows what is stored: a change the database refused is never shown as made.
        prompts.message({.text = stored.error(),
                         .title = QStringLiteral("Error Updating Order."),
                         .icon = PromptIcon::Critical});
        rows->refreshRow(ticket);
        break;
    }
    // The refused cell stays the current one.
    m_screen.grdTickets->setCurrentIndex(index);
}

void TicketLinesPanel::hideReopen() {
    // Locked again: the next change asks for the right again.
    m_reopenTicket = 0;
    txtClosedTicket->hide();
}

} // namespace braidmere
