/*
 * Adds product or service lines to one open ticket. The constructor builds the fields from a
 * per-kind table, a windowed grid over a record cursor, a category list, a find panel and
 * navigation, plus a barcode scan row for products only. The cursor alone says which item is
 * current. Every move passes through moved(), which stores the 0-based place in m_position, fills
 * the bound boxes through showItem and selects the matching grid row through selectGridRow. Grid
 * selections flow back through gridRowChosen, and m_syncing stops that echo while the code itself
 * reloads or reselects rows.
 */
#include "tickets/screens/AddLinesDialog.h"

#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/KindProxyModel.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordTableModel.h"
#include "record/screens/MeasuredOnceHeader.h"
#include "record/screens/WindowedGridBar.h"
#include "tickets/RecalcTicketTotals.h"
#include "tickets/TicketLines.h"
#include "tickets/screens/OrderLinesDialog.h"
#include "widgets/screens/KeyPressFilter.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace braidmere {

namespace {

// One labelled line edit in the fields column. index is its key in txtfields and part of its
// object name "txtfields(index)". A null column makes a typed box that starts at "0", accepts real
// numbers and is checked on focus-out; a bound column makes a read-only box that showItem fills.
struct Box {
    int index;
    const char* label;
    const char* column;  // nullptr: typed, not bound
    const char* longest; // the longest value the box is made to show whole
};

// A long item name, a bar code of 13 digits, an amount and a typed number.
constexpr const char* kLongName = "Volumizing Conditioner 1000 ml";
constexpr const char* kLongCode = "0123456789012";
constexpr const char* kLongAmount = "$1,234.50";
constexpr const char* kLongNumber = "99,999.99";

// Both tables are built once, on first call, and returned by reference, so they live for the whole
// program. Their order is the layout order, not index order: products lay out boxes 0, 1, 5, 8, 9,
// 12 and then 3, 4, so quantity and discount come last. Any kind other than Product gets the
// service table.
const std::vector<Box>& boxesOf(ItemKind kind) {
    static const std::vector<Box> product{
        {0, "Barcode", "ProductIDScan", kLongCode},      {1, "Product", "ProductName", kLongName},
        {5, "Product ID:", "ProductID", kLongNumber},    {8, "BackBar Price:", "WholesalePrice", kLongAmount},
        {9, "Retail Price:", "SalesPrice", kLongAmount}, {12, "UnitPrice:", "UnitPrice", kLongAmount},
        {3, "Enter Quantity!", nullptr, kLongNumber},    {4, "%Discount:", nullptr, kLongNumber}};
    static const std::vector<Box> service{{1, "Service", "ServiceName", kLongName},
                                          {5, "Service ID:", "ServiceID", kLongNumber},
                                          {8, "BackBar Price:", "WholesalePrice", kLongAmount},
                                          {12, "Service Price:", "SalesPrice", kLongAmount},
                                          {3, "Enter Quantity!", nullptr, kLongNumber},
                                          {4, "%Discount:", nullptr, kLongNumber}};
    return kind == ItemKind::Product ? product : service;
}

} // namespace

AddLinesDialog::AddLinesDialog(ItemKind kind, qint64 ticketId, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_ticketId(ticketId) {
    const bool products = kind == ItemKind::Product;
    setObjectName(products ? screens::frmAddProducts : screens::frmAddServices);
    setWindowTitle(products ? QStringLiteral("Add Products to ticket") : QStringLiteral("Services"));

    auto* fields = new QGridLayout;
    int line = 0;
    // line counts grid-layout rows from 0 in table order and is separate from b.index.
    for (const Box& b : boxesOf(kind)) {
        auto* label = new QLabel(QString::fromUtf8(b.label), this);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtfields(%1)").arg(b.index));
        // Sizes the box from its sample so that a value this long shows whole.
        KeepWideEnoughFor(*box, QString::fromLatin1(b.longest));
        label->setBuddy(box);
        if (b.column) {
            box->setReadOnly(true);
        } else {
            box->setText(QStringLiteral("0"));
            KeyPressFilter(*box, QStringLiteral("Real"));
            // The dialog watches its own typed boxes so that eventFilter sees each focus-out.
            box->installEventFilter(this);
        }
        // Later code reads txtfields.value(3) and value(4) as quantity and discount; both tables
        // define those indices, so those lookups always find a box.
        txtfields.insert(b.index, box);
        fields->addWidget(label, line, 0);
        fields->addWidget(box, line, 1);
        ++line;
    }
    Label1 =
        new QLabel(QStringLiteral("Please Enter the Quantity and discounts if any for this ticket!"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The help stays whole however narrow the dialog is made.
    Label1->setWordWrap(true);

    grdDataGrid = new QTableView(this);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    grdDataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid is given its models now, empty: its headers set themselves up once, and each list chosen
    // brings only its rows.
    MeasureHeadersOnce(*grdDataGrid);
    const RecordSource source = LineItemSource(kind);
    // Made before the cursor opens, so that the rows are counted once, as the first list is chosen.
    m_rows = new RecordTableModel(m_cursor, source.columns, {}, this);
    // A failed open is only reported; construction goes on with the grid and boxes built.
    if (Result<void> opened = m_cursor.open(source); !opened)
        app().prompts().inform(opened.error());
    // Before the view first sees the rows: it would keep an entry for each of them.
    m_rows->setWindowRows(kGridWindow);
    connect(m_rows, &RecordTableModel::readFailed, this,
            [](const QString& error) { app().prompts().inform(error); });
    m_shown = new KindProxyModel(this);
    m_shown->setSourceModel(m_rows);
    // Each column's kind comes from the source table, so the proxy can show every value as its
    // column's kind.
    for (int c = 0; c < source.columns.size(); ++c)
        m_shown->setColumnKind(c, ColumnKinds::of(source.table, source.columns.at(c)));
    grdDataGrid->setModel(m_shown);
    // Dragging this bar calls moveGridWindow, which shifts the window of rows the grid holds; it
    // does not move the cursor.
    m_bar = new WindowedGridBar(*grdDataGrid, *m_rows, kGridWindow,
                                [this](qint64 first) { return moveGridWindow(first); });
    // A row the user picks moves the cursor through gridRowChosen; rows chosen by the code itself
    // are passed over there while m_syncing is set.
    connect(grdDataGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { gridRowChosen(current.row()); });

    cmbCat = new QComboBox(this);
    cmbCat->setObjectName(QStringLiteral("cmbCat"));
    txtCat = new QLineEdit(this);
    txtCat->setObjectName(QStringLiteral("txtCat"));
    txtCat->setReadOnly(true);

    cmdFind = namedButton(this, QStringLiteral("cmdFind"), QStringLiteral("Search"));
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    txtFind = new QLineEdit(Picture1);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    cmdFindRun = namedButton(Picture1, QStringLiteral("cmdFindRun"), QStringLiteral("OK"));
    cmdFindClose = namedButton(Picture1, QStringLiteral("cmdFindClose"), QStringLiteral("X"));
    auto* findLayout = new QGridLayout(Picture1);
    findLayout->addWidget(new QLabel(products ? QStringLiteral("Enter Product ID Then click OK")
                                              : QStringLiteral("Enter Service ID Then click OK"),
                                     Picture1),
                          0, 0);
    findLayout->addWidget(txtFind, 0, 1);
    findLayout->addWidget(cmdFindRun, 0, 2);
    findLayout->addWidget(cmdFindClose, 0, 3);
    Picture1->hide();
    // Products move the focus into the ID box as the panel opens; services leave the focus where
    // it was.
    connect(cmdFind, &QPushButton::clicked, this, [this, products] {
        Picture1->show();
        Picture1->raise();
        if (products)
            txtFind->setFocus();
    });
    connect(cmdFindClose, &QPushButton::clicked, Picture1, &QWidget::hide);
    connect(cmdFindRun, &QPushButton::clicked, this, &AddLinesDialog::searchIdOrName);

    cmdFirst = namedButton(this, QStringLiteral("cmdFirst"), QStringLiteral("|<"));
    cmdPrevious = namedButton(this, QStringLiteral("cmdPrevious"), QStringLiteral("<"));
    cmdNext = namedButton(this, QStringLiteral("cmdNext"), QStringLiteral(">"));
    cmdLast = namedButton(this, QStringLiteral("cmdLast"), QStringLiteral(">|"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    connect(cmdFirst, &QPushButton::clicked, this, [this] { moved(m_cursor.first()); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { moved(m_cursor.last()); });
    // Next beeps whenever the cursor did not move, whether at the end of the list or on a reported
    // failure.
    connect(cmdNext, &QPushButton::clicked, this, [this] {
        if (!moved(m_cursor.next()))
            QApplication::beep();
    });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] {
        // On the first item, or with none shown, m_position is below 1, so Previous beeps without
        // asking the cursor.
        if (m_position < 1 || !moved(m_cursor.previous()))
            QApplication::beep();
    });

    cmdAdd = namedButton(this, products ? QStringLiteral("cmdAddProduct") : QStringLiteral("cmdAddService"),
                         QStringLiteral("Enter"));
    cmdReviewOrder = namedButton(this, QStringLiteral("cmdReviewOrder"), QStringLiteral("Review Ticket"));
    cmdClose = namedButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    connect(cmdAdd, &QPushButton::clicked, this, &AddLinesDialog::enterLine);
    // Enter in the quantity box enters the line, as the "Enter" button does.
    connect(txtfields.value(3), &QLineEdit::returnPressed, cmdAdd, &QPushButton::click);
    connect(cmdReviewOrder, &QPushButton::clicked, this, &AddLinesDialog::review);
    // Close accepts, but showFor ignores the dialog's result and returns linesAdded instead.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    if (products) {
        txtfind2_0 = new QLineEdit(this);
        txtfind2_0->setObjectName(QStringLiteral("txtfind2(0)"));
        Command2 = namedButton(this, QStringLiteral("Command2"), QStringLiteral("OK"));
        Command17 = namedButton(this, QStringLiteral("Command17"), QStringLiteral("C"));
        Command17->setToolTip(QStringLiteral("Clear This Textfield"));
        txtfind2_15 = new QLineEdit(Picture1);
        txtfind2_15->setObjectName(QStringLiteral("txtfind2(15)"));
        Command1 = namedButton(Picture1, QStringLiteral("Command1"), QStringLiteral("OK"));
        findLayout->addWidget(new QLabel(QStringLiteral("OR"), Picture1), 1, 0);
        findLayout->addWidget(new QLabel(QStringLiteral("Enter/Scan Barcode"), Picture1), 2, 0);
        findLayout->addWidget(txtfind2_15, 2, 1);
        findLayout->addWidget(Command1, 2, 2);
        // Return in either scan box and the top OK move the focus to the quantity box; the find
        // panel's OK (Command1) leaves the focus where it is.
        connect(Command2, &QPushButton::clicked, this, [this] { searchBarcode(txtfind2_0, true); });
        connect(Command1, &QPushButton::clicked, this, [this] { searchBarcode(txtfind2_15, false); });
        connect(txtfind2_0, &QLineEdit::returnPressed, this, [this] { searchBarcode(txtfind2_0, true); });
        connect(txtfind2_15, &QLineEdit::returnPressed, this, [this] { searchBarcode(txtfind2_15, true); });
        connect(Command17, &QPushButton::clicked, txtfind2_0, &QLineEdit::clear);
        Picture3 = new QToolButton(this);
        Picture3->setObjectName(QStringLiteral("Picture3"));
        Picture3->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
        connect(Picture3, &QToolButton::clicked, this, [] {
            app().prompts().message(
                {.text = QStringLiteral(
                     "1.To find a product in inventory, set cursor to Scan Barcode white textbox.\n\n"
                     "2.Scan the barcode and the number will appear in the box.\n\n"
                     "3.Click OK button and the item will now be ready to checkout.\n\n"
                     "4.Enter Quantity and any discounts, then click Enter button to post it to the "
                     "POS screen."),
                 .title = QStringLiteral("Products and Barcode scan"),
                 .icon = PromptIcon::Warning});
        });
        Picture6 = new QToolButton(Picture1);
        Picture6->setObjectName(QStringLiteral("Picture6"));
        Picture6->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
        findLayout->addWidget(Picture6, 2, 3);
        connect(Picture6, &QToolButton::clicked, this, [] {
            app().prompts().message(
                {.text = QStringLiteral("Click tab key on keyboard to set focus to barcode textfield"),
                 .icon = PromptIcon::Information});
        });
        auto* scan = new QHBoxLayout;
        scan->addWidget(new QLabel(QStringLiteral("Scan Barcode"), this));
        scan->addWidget(txtfind2_0, 1);
        scan->addWidget(Command2);
        scan->addWidget(Command17);
        scan->addWidget(Picture3);
        layout->addLayout(scan);
        // The scan row heads the dialog: Tab goes from it to the quantity and discount below.
        QWidget* previous = txtfind2_0;
        // Tab order: scan box, OK, C, help icon, quantity (3), discount (4).
        for (QWidget* next : std::initializer_list<QWidget*>{Command2, Command17, Picture3,
                                                             txtfields.value(3), txtfields.value(4)}) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    auto* category = new QHBoxLayout;
    category->addWidget(
        new QLabel(QStringLiteral("Use the Drop down box to view products by category."), this));
    category->addWidget(cmbCat);
    category->addWidget(txtCat);
    category->addWidget(cmdFind);
    layout->addLayout(category);
    layout->addWidget(Picture1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(fields);
    middle->addWidget(grdDataGrid, 1);
    layout->addLayout(middle, 1);
    layout->addWidget(Label1);
    auto* nav = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdFirst, cmdPrevious, lblStatus, cmdNext, cmdLast})
        nav->addWidget(w);
    nav->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAdd, cmdReviewOrder, cmdClose})
        nav->addWidget(w);
    layout->addLayout(nav);

    // activated fires only on the user's choice, so chooseCategory sets the index itself for the
    // call below.
    connect(cmbCat, &QComboBox::activated, this, &AddLinesDialog::chooseCategory);
    loadCategories();
    // Starts on "All" (index 0), the unfiltered list, from its first item.
    chooseCategory(0);
}

bool AddLinesDialog::showFor(ItemKind kind, qint64 ticketId, QWidget* parent) {
    // Only a catalogue known to be empty keeps the dialog closed.
    if (const Result<bool> any = AnyLineItem(kind); any && !any.value()) {
        const bool products = kind == ItemKind::Product;
        app().prompts().message(
            {.text = products ? QStringLiteral(
                                    "You cannot have products added if you have not added them to the main "
                                    "inventory screen. Add Products to inventory first.")
                              : QStringLiteral(
                                    "You cannot add services to a ticket if there are no services yet added "
                                    "to the main menu. Add services to the main menu."),
             .title = products ? QStringLiteral("Add Products") : QStringLiteral("Add Services"),
             .icon = PromptIcon::Warning});
        // A refused dialog returns false without recalculating the ticket.
        return false;
    }
    // The dialog lives on the stack and is run modally, so linesAdded can still be read after exec
    // returns.
    AddLinesDialog dialog(kind, ticketId, parent);
    app().prompts().exec(dialog);
    // Every line stored its totals; this keeps them right whatever else changed the lines meanwhile.
    if (const Result<TicketTotals> totals = RecalcTicketTotals(ticketId); !totals)
        app().prompts().inform(totals.error());
    // A failed recalculation is reported but does not change what is returned.
    return dialog.linesAdded();
}

// "All" is always index 0 with no data. A failed read leaves only "All", and no message is shown.
void AddLinesDialog::loadCategories() {
    cmbCat->clear();
    cmbCat->addItem(QStringLiteral("All"));
    const Result<QList<CategoryView::Entry>> categories = LineItemCategories(m_kind);
    if (!categories)
        return;
    for (const CategoryView::Entry& category : categories.value())
        cmbCat->addItem(category.name, category.id);
}

// Index 0, or -1 when nothing is chosen, means no category filter; any other index filters by that
// item's stored id.
void AddLinesDialog::chooseCategory(int index) {
    cmbCat->setCurrentIndex(index);
    txtCat->setText(cmbCat->itemText(index).trimmed());
    loadItems(index <= 0 ? QVariant() : cmbCat->itemData(index));
}

// Uses the same rule as chooseCategory on the current index, so searches and review stay within
// the category shown.
QVariant AddLinesDialog::category() const {
    return cmbCat->currentIndex() <= 0 ? QVariant() : cmbCat->currentData();
}

// The order matters. Set the filter, check it under strict checks, reload the rows with m_syncing
// set so the reset's selection changes do not move the cursor, refit the bar, then clear
// m_position so the first move counts as new. If the list is empty or the first move fails,
// showItem and selectGridRow are called directly, so the boxes show the cursor's state, the
// selection clears and the status reads "Record: 0".
void AddLinesDialog::loadItems(const QVariant& categoryId) {
    // The list is read afresh (another desk's changes, the counts a line lowered), from its first item.
    Result<void> narrowed = m_cursor.setFilter(LineItemSource(m_kind, categoryId).filter);
    if (narrowed && app().strictChecks())
        narrowed = m_cursor.checkOrderServed();
    if (!narrowed) {
        app().prompts().inform(narrowed.error());
        return;
    }
    {
        // std::exchange saves the earlier flag and restores it afterwards, so a guard nested
        // inside another guarded call does not clear the outer one.
        const bool was = std::exchange(m_syncing, true);
        m_rows->reload();
        m_syncing = was;
    }
    m_bar->fitRowNumbers();
    m_bar->update();
    m_position = -1;
    if (!moved(m_cursor.first())) {
        showItem();
        selectGridRow();
    }
}

void AddLinesDialog::setCurrentRow(int row) {
    move(row);
}

// position is 0-based; the cursor's moveTo takes the 1-based place, so the call passes position +
// 1. A place outside the window first recentres the window: for position 5000 and a window of
// 1024, the first row becomes 5000 - 512 = 4488. With no key at that row, the move fails.
bool AddLinesDialog::move(qint64 position) {
    if (position < 0 || position >= m_rows->totalRows())
        return false;
    if (m_rows->rowOf(position) < 0)
        moveGridWindow(position - kGridWindow / 2);
    const QVariant key = m_rows->keyAt(m_rows->rowOf(position));
    return key.isValid() && moved(m_cursor.moveTo(key, position + 1));
}

// An error is reported and gives false. A false value means the cursor stayed put, so nothing is
// redrawn. On success the cursor's 1-based place is stored 0-based, or -1 if it cannot be read.
bool AddLinesDialog::moved(const Result<bool>& result) {
    if (!result) {
        app().prompts().inform(result.error());
        return false;
    }
    if (!result.value())
        return false;
    const Result<qint64> position = m_cursor.position();
    m_position = position ? position.value() - 1 : -1;
    showItem();
    selectGridRow();
    return true;
}

// Ignores the code's own selection changes (m_syncing) and a cleared selection (row -1). A row
// already at m_position is not read again; this is the case when selectGridRow sets the current
// row itself.
void AddLinesDialog::gridRowChosen(int row) {
    if (m_syncing || row < 0)
        return;
    const qint64 position = m_rows->positionOf(row);
    if (position == m_position)
        return;
    const QVariant key = m_rows->keyAt(row);
    if (key.isValid())
        moved(m_cursor.moveTo(key, position + 1));
}

// Fills only the bound boxes, so the typed quantity and discount survive a move. Each value is
// formatted by its column's kind in the item table. The status shows the 1-based place, "Record:
// 0" when none is shown.
void AddLinesDialog::showItem() {
    for (const Box& b : boxesOf(m_kind)) {
        if (!b.column)
            continue;
        const QString column = QString::fromLatin1(b.column);
        const QVariant value = m_cursor.hasCurrent() ? m_cursor.value(column) : QVariant();
        const ColumnKind kind = ColumnKinds::of(LineTables::of(m_kind).items, column);
        txtfields.value(b.index)->setText(values::display(kind, value));
    }
    lblStatus->setText(QStringLiteral("Record: %1").arg(m_position + 1));
}

// Null until the constructor has made the bar.
QScrollBar* AddLinesDialog::gridScrollBar() const {
    return m_bar ? m_bar->bar() : nullptr;
}

// Moving the window replaces the grid's rows, which would change the selection, so the move runs
// under m_syncing. Afterwards the shown item is selected again if it falls in the new window;
// otherwise the selection is cleared.
bool AddLinesDialog::moveGridWindow(qint64 first) {
    const bool was = std::exchange(m_syncing, true);
    const bool movedWindow = m_rows->moveWindow(first);
    if (movedWindow) {
        // The rows' numbers changed with them; the item shown keeps its selection where the window has it.
        grdDataGrid->verticalHeader()->viewport()->update();
        const int row = m_position >= 0 ? m_rows->rowOf(m_position) : -1;
        if (row < 0)
            grdDataGrid->selectionModel()->clear();
        else
            grdDataGrid->selectionModel()->setCurrentIndex(
                m_shown->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    m_syncing = was;
    return movedWindow;
}

// An item outside the window recentres the window on it and updates the bar before its row is
// looked up again. The current index is set only when that row is not already current and
// selected, so a matching selection triggers no extra change.
void AddLinesDialog::selectGridRow() {
    const bool was = std::exchange(m_syncing, true);
    int row = m_position >= 0 ? m_rows->rowOf(m_position) : -1;
    if (row < 0 && m_position >= 0) {
        moveGridWindow(m_position - kGridWindow / 2);
        m_bar->update();
        row = m_rows->rowOf(m_position);
    }
    QItemSelectionModel* selection = grdDataGrid->selectionModel();
    if (row < 0) {
        selection->clear();
    } else {
        const QModelIndex index = m_shown->index(row, 0);
        if (selection->currentIndex().row() != row || !selection->isRowSelected(row))
            selection->setCurrentIndex(index,
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // A grid not shown yet scrolls to its current row as it is shown: scrolling now would lay it out
        // first, for nothing.
        if (grdDataGrid->isVisible())
            grdDataGrid->scrollTo(index);
    }
    m_syncing = was;
}

// With no current item, the message is shown and the dialog closes.
void AddLinesDialog::enterLine() {
    const bool products = m_kind == ItemKind::Product;
    const QVariant key = m_cursor.currentKey();
    if (!key.isValid()) {
        app().prompts().inform(
            products
                ? QStringLiteral(
                      " You must first enter Products to main menu before you can add them to the ticket.")
                : QStringLiteral(
                      " You must first enter services to main menu before you can add them to the ticket."));
        accept();
        return;
    }
    // The raw quantity and discount text go to AddTicketLine, which judges them; its error text
    // decides below which box gets the focus.
    const Result<qint64> line = AddTicketLine(
        m_kind, {m_ticketId, key.toLongLong(), txtfields.value(3)->text(), txtfields.value(4)->text()});
    if (!line) {
        app().prompts().message(
            {.text = line.error(), .title = windowTitle(), .icon = PromptIcon::Information});
        // A discount out of range sends the focus to the discount box. Any other failure sends
        // products to the quantity box; services keep the focus where it is.
        if (line.error() == discountRangeMessage())
            txtfields.value(4)->setFocus();
        else if (products)
            txtfields.value(3)->setFocus();
        return;
    }
    // Success resets both typed boxes to "0" and sets m_linesAdded, so showFor returns true.
    txtfields.value(3)->setText(QStringLiteral("0"));
    txtfields.value(4)->setText(QStringLiteral("0"));
    m_linesAdded = true;
    // The item's on-hand count changed: its row is read again where the grid holds it.
    m_rows->refreshRow(key);
}

// Acts only when OrderLinesDialog::showFor returns true. It remembers the current key, makes the
// cursor forget its row, reloads the rows under the guard and returns to the same key. If there
// was no key, or the move to it fails, the list is reloaded in the current category from its first
// item.
void AddLinesDialog::review() {
    if (!OrderLinesDialog::showFor(m_kind, m_ticketId, this))
        return;
    // A line removed gave its quantity back: the counts shown are read again, staying on the item.
    const QVariant key = m_cursor.currentKey();
    m_cursor.forget();
    {
        const bool was = std::exchange(m_syncing, true);
        m_rows->reload();
        m_syncing = was;
    }
    m_bar->update();
    if (!key.isValid() || !moved(m_cursor.moveTo(key)))
        loadItems(category());
}

QString AddLinesDialog::searchTitle() const {
    return m_kind == ItemKind::Product ? QStringLiteral("Product Search") : QStringLiteral("Service Search");
}

// A failed search is reported as its error. Finding nothing and a failed move to the found value
// both give the same "No Results found for" message, quoting the text as typed.
bool AddLinesDialog::moveToFound(const Result<std::optional<qint64>>& found, const QString& text) {
    if (!found) {
        app().prompts().inform(found.error());
        return false;
    }
    if (found.value() && moved(m_cursor.moveTo(*found.value())))
        return true;
    app().prompts().message({.text = QStringLiteral("No Results found for ") + text + u'.',
                             .title = searchTitle(),
                             .icon = PromptIcon::Information});
    return false;
}

// Empty text is refused with a message. The search stays within the chosen category. When
// focusQuantity is set, the focus moves to the quantity box even if nothing was found.
void AddLinesDialog::searchBarcode(QLineEdit* box, bool focusQuantity) {
    const QString text = box->text();
    if (text.isEmpty()) {
        app().prompts().message({.text = QStringLiteral("Must enter a Barcode ID  to Find."),
                                 .title = searchTitle(),
                                 .icon = PromptIcon::Information});
        return;
    }
    moveToFound(FindLineItem(m_kind, LineItemSearch::Barcode, text, category()), text);
    if (focusQuantity)
        txtfields.value(3)->setFocus();
}

void AddLinesDialog::searchIdOrName() {
    const bool products = m_kind == ItemKind::Product;
    const QString text = txtFind->text();
    if (text.isEmpty()) {
        app().prompts().message(
            {.text = products ? QStringLiteral("Must enter a Product ID or Product Name to Find.")
                              : QStringLiteral("Must enter a Service ID or Service Name to Find."),
             .title = searchTitle(),
             .icon = PromptIcon::Information});
        return;
    }
    // Services hide the find panel after a successful find; for products it stays open for the
    // next search.
    if (moveToFound(FindLineItem(m_kind, LineItemSearch::IdOrName, text, category()), text) && !products)
        Picture1->hide();
}

// Acts only on the focus-out of a modified line edit, which means one of the typed boxes since
// those are the only ones watched. The event is always passed on, never consumed. The deferred
// call uses the box as its context, so it is dropped if the box is destroyed first.
bool AddLinesDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A menu of the box's own or another window does not leave the box. The check runs once the
        // focus has moved, so that the message and the focus's return do not meet the move itself.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && box->isModified())
            QTimer::singleShot(0, box, [this, box] { checkLeftBox(box); });
    }
    return QDialog::eventFilter(watched, event);
}

void AddLinesDialog::checkLeftBox(QLineEdit* box) {
    // Leaving for Close checks nothing: nothing typed is kept.
    if (!isVisible() || !box->isModified() || QApplication::focusWidget() == cmdClose)
        return;
    const bool quantity = box == txtfields.value(3);
    if (quantity ? IsQuantityText(box->text()) : IsDiscountText(box->text())) {
        // Valid text clears the modified flag, so leaving the box again does not repeat the check.
        box->setModified(false);
        return;
    }
    app().prompts().message(
        {.text = typedValueMessage(), .title = windowTitle(), .icon = PromptIcon::Warning});
    // Invalid text keeps its modified flag and gets the focus back with all of its text selected
    // for retyping, so the next time it is left it is checked again.
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void AddLinesDialog::keyPressEvent(QKeyEvent* event) {
    // ctrlOnly is true only when Control is the sole modifier held; Ctrl+Shift+Up, for example,
    // still moves to the previous item.
    const bool ctrlOnly = event->modifiers() == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Home:
        // Unlike the navigation buttons, these keys never beep when the cursor does not move.
        moved(m_cursor.first());
        return;
    case Qt::Key_End:
        moved(m_cursor.last());
        return;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        moved(ctrlOnly ? m_cursor.first() : m_cursor.previous());
        return;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        moved(ctrlOnly ? m_cursor.last() : m_cursor.next());
        return;
    default:
        // Every other key goes to QDialog, keeping its own handling, such as Escape rejecting the
        // dialog.
        QDialog::keyPressEvent(event);
    }
}

} // namespace braidmere
