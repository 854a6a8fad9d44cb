#include "tickets/screens/AddLinesDialog.h"

#include "core/AppContext.h"
#include "core/TypedValues.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"
#include "data/KindProxyModel.h"
#include "platform/screens/NamedControls.h"
#include "shell/helpers/screens/KeyPressFilter.h"
#include "tickets/RecalcTicketTotals.h"
#include "tickets/TicketLines.h"
#include "tickets/screens/OrderLinesDialog.h"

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
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <cmath>

namespace braidmere {

namespace {

struct Box {
    int index;
    const char* label;
    const char* column; // nullptr: typed, not bound
};

const std::vector<Box>& boxesOf(LineKind kind) {
    static const std::vector<Box> product{
        {0, "Barcode", "ProductIDScan"},    {1, "Product", "ProductName"},
        {5, "Product ID:", "ProductID"},    {8, "BackBar Price:", "WholesalePrice"},
        {9, "Retail Price:", "SalesPrice"}, {12, "UnitPrice:", "UnitPrice"},
        {3, "Enter Quantity!", nullptr},    {4, "%Discount:", nullptr}};
    static const std::vector<Box> service{
        {1, "Service", "ServiceName"},           {5, "Service ID:", "ServiceID"},
        {8, "BackBar Price:", "WholesalePrice"}, {12, "Service Price:", "SalesPrice"},
        {3, "Enter Quantity!", nullptr},         {4, "%Discount:", nullptr}};
    return kind == LineKind::Product ? product : service;
}

} // namespace

AddLinesDialog::AddLinesDialog(LineKind kind, qint64 ticketId, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_ticketId(ticketId)
    , m_items(new QSqlQueryModel(this)) {
    const bool products = kind == LineKind::Product;
    setObjectName(products ? QStringLiteral("frmAddProducts") : QStringLiteral("frmAddServices"));
    setWindowTitle(products ? QStringLiteral("Add Products to ticket") : QStringLiteral("Services"));

    auto* fields = new QGridLayout;
    int line = 0;
    for (const Box& b : boxesOf(kind)) {
        auto* label = new QLabel(QString::fromUtf8(b.label), this);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtfields(%1)").arg(b.index));
        label->setBuddy(box);
        if (b.column) {
            box->setReadOnly(true);
        } else {
            box->setText(QStringLiteral("0"));
            KeyPressFilter(*box, QStringLiteral("Real"));
        }
        txtfields.insert(b.index, box);
        fields->addWidget(label, line, 0);
        fields->addWidget(box, line, 1);
        ++line;
    }
    Label1 =
        new QLabel(QStringLiteral("Please Enter the Quantity and discounts if any for this ticket!"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    grdDataGrid = new QTableView(this);
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    grdDataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdDataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* shown = new KindProxyModel(this);
    shown->setTable(LineTables::of(kind).items);
    shown->setSourceModel(m_items);
    grdDataGrid->setModel(shown);
    connect(grdDataGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && current.row() != m_row) {
                    m_row = current.row();
                    showItem();
                }
            });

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
    connect(cmdFirst, &QPushButton::clicked, this, [this] { move(0); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { move(m_items->rowCount() - 1); });
    connect(cmdNext, &QPushButton::clicked, this, [this] {
        if (!move(m_row + 1))
            QApplication::beep();
    });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] {
        if (m_row < 1 || !move(m_row - 1))
            QApplication::beep();
    });

    cmdAdd = namedButton(this, products ? QStringLiteral("cmdAddProduct") : QStringLiteral("cmdAddService"),
                         QStringLiteral("Enter"));
    cmdReviewOrder = namedButton(this, QStringLiteral("cmdReviewOrder"), QStringLiteral("Review Ticket"));
    cmdClose = namedButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    connect(cmdAdd, &QPushButton::clicked, this, &AddLinesDialog::enterLine);
    connect(cmdReviewOrder, &QPushButton::clicked, this, &AddLinesDialog::review);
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

    connect(cmbCat, &QComboBox::activated, this, &AddLinesDialog::chooseCategory);
    loadCategories();
    chooseCategory(0);
}

bool AddLinesDialog::showFor(LineKind kind, qint64 ticketId, QWidget* parent) {
    const LineTables& t = LineTables::of(kind);
    Result<QSqlQuery> any =
        RunBound(GetConnection(), QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(t.items));
    if (any && !any.value().next()) {
        const bool products = kind == LineKind::Product;
        app().prompts().message(
            {.text = products ? QStringLiteral(
                                    "You cannot have products added if you have not added them to the main "
                                    "inventory screen. Add Products to inventory first.")
                              : QStringLiteral(
                                    "You cannot add services to a ticket if there are no services yet added "
                                    "to the main menu. Add services to the main menu."),
             .title = products ? QStringLiteral("Add Products") : QStringLiteral("Add Services"),
             .icon = PromptIcon::Warning});
        return false;
    }
    AddLinesDialog dialog(kind, ticketId, parent);
    app().prompts().exec(dialog);
    // Every line stored its totals; this keeps them right whatever else changed the lines meanwhile.
    (void)RecalcTicketTotals(ticketId);
    return dialog.linesAdded();
}

void AddLinesDialog::loadCategories() {
    cmbCat->clear();
    cmbCat->addItem(QStringLiteral("All"));
    Result<QSqlQuery> rows = RunBound(
        GetConnection(), QStringLiteral("SELECT CategoryID, CategoryName FROM %1 ORDER BY CategoryID")
                             .arg(LineTables::of(m_kind).categories));
    if (!rows)
        return;
    while (rows.value().next())
        cmbCat->addItem(rows.value().value(1).toString(), rows.value().value(0));
}

void AddLinesDialog::chooseCategory(int index) {
    cmbCat->setCurrentIndex(index);
    txtCat->setText(cmbCat->itemText(index).trimmed());
    loadItems(index <= 0 ? QVariant() : cmbCat->itemData(index));
}

void AddLinesDialog::loadItems(const QVariant& categoryId) {
    const LineTables& t = LineTables::of(m_kind);
    const QString columns =
        m_kind == LineKind::Product
            ? QStringLiteral("ProductID, ProductIDScan, ProductName, SalesPrice, WholesalePrice, "
                             "UnitPrice, StartingQuantity, CategoryID")
            : QStringLiteral("ServiceID, ServiceName, SalesPrice, WholesalePrice, StartingQuantity, "
                             "CategoryID");
    const QString where = categoryId.isValid() ? QStringLiteral(" WHERE CategoryID = ?") : QString();
    Result<QSqlQuery> rows =
        RunBound(GetConnection(),
                 QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4").arg(columns, t.items, where, t.itemKey),
                 categoryId.isValid() ? QVariantList{categoryId} : QVariantList{}, false);
    if (!rows) {
        app().prompts().inform(rows.error());
        return;
    }
    m_items->setQuery(std::move(rows.value()));
    while (m_items->canFetchMore())
        m_items->fetchMore();
    m_row = -1;
    move(0);
    if (m_items->rowCount() == 0)
        showItem();
}

QVariant AddLinesDialog::itemValue(const QString& column) const {
    if (m_row < 0 || m_row >= m_items->rowCount())
        return {};
    return m_items->record(m_row).value(column);
}

void AddLinesDialog::setCurrentRow(int row) {
    move(row);
}

bool AddLinesDialog::move(int row) {
    if (row < 0 || row >= m_items->rowCount())
        return false;
    m_row = row;
    grdDataGrid->selectRow(row);
    showItem();
    return true;
}

void AddLinesDialog::showItem() {
    for (const Box& b : boxesOf(m_kind)) {
        if (!b.column)
            continue;
        const QString column = QString::fromLatin1(b.column);
        const QVariant value = itemValue(column);
        const ColumnKind kind = ColumnKinds::of(LineTables::of(m_kind).items, column);
        txtfields.value(b.index)->setText(values::display(kind, value));
    }
    lblStatus->setText(QStringLiteral("Record: %1").arg(m_row + 1));
}

void AddLinesDialog::enterLine() {
    const bool products = m_kind == LineKind::Product;
    if (!itemValue(LineTables::of(m_kind).itemKey).isValid()) {
        app().prompts().inform(
            products
                ? QStringLiteral(
                      " You must first enter Products to main menu before you can add them to the ticket.")
                : QStringLiteral(
                      " You must first enter services to main menu before you can add them to the ticket."));
        accept();
        return;
    }
    const Result<qint64> line =
        AddTicketLine(m_kind, {m_ticketId, itemValue(LineTables::of(m_kind).itemKey).toLongLong(),
                               txtfields.value(3)->text(), txtfields.value(4)->text()});
    if (!line) {
        app().prompts().message(
            {.text = line.error(), .title = windowTitle(), .icon = PromptIcon::Information});
        if (products)
            txtfields.value(3)->setFocus();
        return;
    }
    txtfields.value(3)->setText(QStringLiteral("0"));
    txtfields.value(4)->setText(QStringLiteral("0"));
    m_linesAdded = true;
    // The on-hand count changed: read the list again and stay on the item.
    const int row = m_row;
    const QVariant category = cmbCat->currentIndex() <= 0 ? QVariant() : cmbCat->currentData();
    loadItems(category);
    move(row);
}

void AddLinesDialog::review() {
    if (OrderLinesDialog::showFor(m_kind, m_ticketId, this)) {
        const int row = m_row;
        loadItems(cmbCat->currentIndex() <= 0 ? QVariant() : cmbCat->currentData());
        move(row);
    }
}

QString AddLinesDialog::searchTitle() const {
    return m_kind == LineKind::Product ? QStringLiteral("Product Search") : QStringLiteral("Service Search");
}

void AddLinesDialog::searchBarcode(QLineEdit* box, bool focusQuantity) {
    const QString text = box->text();
    if (text.isEmpty()) {
        app().prompts().message({.text = QStringLiteral("Must enter a Barcode ID  to Find."),
                                 .title = searchTitle(),
                                 .icon = PromptIcon::Information});
        return;
    }
    bool number = false;
    text.trimmed().toDouble(&number);
    for (int row = 0; row < m_items->rowCount(); ++row) {
        const QString code = m_items->record(row).value(QStringLiteral("ProductIDScan")).toString();
        if (number ? code == text.trimmed() : code.contains(text, Qt::CaseInsensitive)) {
            move(row);
            if (focusQuantity)
                txtfields.value(3)->setFocus();
            return;
        }
    }
    app().prompts().message({.text = QStringLiteral("No Results found for ") + text + u'.',
                             .title = searchTitle(),
                             .icon = PromptIcon::Information});
    if (focusQuantity)
        txtfields.value(3)->setFocus();
}

void AddLinesDialog::searchIdOrName() {
    const bool products = m_kind == LineKind::Product;
    const QString text = txtFind->text();
    if (text.isEmpty()) {
        app().prompts().message(
            {.text = products ? QStringLiteral("Must enter a Product ID or Product Name to Find.")
                              : QStringLiteral("Must enter a Service ID or Service Name to Find."),
             .title = searchTitle(),
             .icon = PromptIcon::Information});
        return;
    }
    const LineTables& t = LineTables::of(m_kind);
    bool number = false;
    const double asNumber = text.trimmed().toDouble(&number);
    // A product ID is the number rounded to a whole one (halves to even); a service ID must be whole.
    std::optional<qint64> id;
    if (number) {
        if (products)
            id = qint64(std::nearbyint(asNumber));
        else if (asNumber == std::floor(asNumber))
            id = qint64(asNumber);
    }
    for (int row = 0; row < m_items->rowCount(); ++row) {
        const QSqlRecord r = m_items->record(row);
        const bool match = number ? (id && r.value(t.itemKey).toLongLong() == *id)
                                  : r.value(t.itemName).toString().contains(text, Qt::CaseInsensitive);
        if (match) {
            move(row);
            if (!products)
                Picture1->hide();
            return;
        }
    }
    app().prompts().message({.text = QStringLiteral("No Results found for ") + text + u'.',
                             .title = searchTitle(),
                             .icon = PromptIcon::Information});
}

void AddLinesDialog::keyPressEvent(QKeyEvent* event) {
    const bool ctrlOnly = event->modifiers() == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Home:
        move(0);
        return;
    case Qt::Key_End:
        move(m_items->rowCount() - 1);
        return;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        move(ctrlOnly ? 0 : m_row - 1);
        return;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        move(ctrlOnly ? m_items->rowCount() - 1 : m_row + 1);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace braidmere
