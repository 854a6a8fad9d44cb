/*
 * Builds a purchase order for one vendor: the vendor is chosen by name or by number, its products
 * are listed in the blue lookup list, and they are dragged or activated into the white order list.
 * Each order line keeps its product number in column 0's user data. The line being edited is held
 * as a 1-based position in m_SelectedLine, set by a click and used by the entry boxes and the
 * delete button. Adding the first line locks both vendor lists, and they unlock only when the list
 * empties or is cleared. Saving validates the lines, stores the order, and shows its number in
 * lblPONumber, which Create PO reads back to make the report. The event filter supplies the drag
 * source, the drop target, the context menu and the quantity keys.
 */
#include "catalogue/screens/PurchaseOrderScreen.h"

#include "catalogue/PurchaseOrderReport.h"
#include "catalogue/PurchaseOrders.h"
#include "catalogue/screens/SupplierChoiceModel.h"
#include "catalogue/screens/VendorProductsModel.h"
#include "core/AppContext.h"
#include "core/Dates.h"
#include "core/LeadingNumber.h"
#include "core/ScreenNames.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/HelpIcon.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/screens/ReportWindow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <cmath>
#include <limits>

namespace braidmere {

namespace {

// The order list's columns.
enum OrderLineColumn { Name, Qty, OnHand, Wholesale, Retail, Supplier, Category, SupplierName };
// One caption for each OrderLineColumn value, in the same order, since the enum values are used as
// column numbers.
const QStringList kLineCaptions = {QStringLiteral("ProductName"),      QStringLiteral("Quantity"),
                                   QStringLiteral("Current Quantity"), QStringLiteral("Wholesale Price"),
                                   QStringLiteral("Retail Price"),     QStringLiteral("SupplierID"),
                                   QStringLiteral("CategoryID"),       QStringLiteral("Supplier")};
// The drag data carries only the product number, as decimal text; the drop handler also checks the
// source, so data from outside the lookup list is ignored.
const QString kProductMime = QStringLiteral("application/x-braidmere-product");

void warn(const QString& text) {
    app().prompts().message({.text = text, .icon = PromptIcon::Warning});
}

// A price box's whole text as an amount of 0 or more (digits and a point, an exponent allowed, to four
// places half to even); nothing for anything else.
std::optional<Money> priceOf(const QString& text) {
    // The whole trimmed text must parse, to four places, so "12abc" gives nothing; a negative
    // amount gives nothing too.
    const std::optional<qint64> units = decimal::parseScaled(text.trimmed(), 4);
    if (!units || *units < 0)
        return std::nullopt;
    return Money::fromUnits(*units);
}

QLabel* legend(QWidget* parent, const char* name, const char* caption, QColor colour) {
    QLabel* label = namedLabel(parent, QLatin1String(name), QLatin1String(caption));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A line's quantity as typed; nothing when the cell holds no number.
std::optional<Quantity> quantityOf(const QTreeWidgetItem& line) {
    // A cell that Quantity::parse rejects, such as "" or ".", gives nothing here; validate and
    // showTotal rely on that.
    return Quantity::parse(line.text(Qty).trimmed());
}

} // namespace

PurchaseOrderScreen::PurchaseOrderScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Purchase Order Form"));
    setAttribute(Qt::WA_DeleteOnClose);

    cmbSup = named<QComboBox>(this, QStringLiteral("cmbSup"));
    cmbVndID = named<QComboBox>(this, QStringLiteral("cmbVndID"));
    dtpOrderedDate = named<QDateEdit>(this, QStringLiteral("dtpOrderedDate"));
    dtpOrderedDate->setCalendarPopup(true);
    dtpOrderedDate->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    // The lists' models and views are made here, so choosing a vendor only hands them the rows read.
    for (QComboBox* combo : {cmbSup, cmbVndID}) {
        if (auto* list = qobject_cast<QListView*>(combo->view()))
            list->setUniformItemSizes(true);
    }
    // The name list's items carry the vendor number as data, while the number list shows the
    // number as text; chooseSupplier uses findData for one and findText for the other.
    cmbSup->setModel(new SupplierChoiceModel(SupplierChoiceModel::Shown::Name, cmbSup));
    m_supplierNumbers = new SupplierChoiceModel(SupplierChoiceModel::Shown::Number, cmbVndID);
    cmbVndID->setModel(m_supplierNumbers);
    LVLookUp = named<QTreeView>(this, QStringLiteral("LVLookUp"));
    LVLookUp->setRootIsDecorated(false);
    LVLookUp->setUniformRowHeights(true);
    LVLookUp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_products = new VendorProductsModel(LVLookUp);
    LVLookUp->setModel(m_products);
    QPalette blue = LVLookUp->palette();
    blue.setColor(QPalette::Base, QColor(218, 228, 252));
    LVLookUp->setPalette(blue);
    LVMain = named<QTreeWidget>(this, QStringLiteral("LVMain"));
    LVMain->setRootIsDecorated(false);
    LVMain->setHeaderLabels(kLineCaptions);
    LVMain->setAcceptDrops(true);
    LVMain->viewport()->setAcceptDrops(true);
    LVMain->setDragDropMode(QAbstractItemView::DropOnly);
    LVMain->setContextMenuPolicy(Qt::DefaultContextMenu);
    // The lookup viewport's filter starts drags, the order viewport's takes drops and the context
    // menu, and the order list itself takes the quantity keys.
    LVLookUp->viewport()->installEventFilter(this);
    LVMain->viewport()->installEventFilter(this);
    LVMain->installEventFilter(this);

    txtProductName = named<QLineEdit>(this, QStringLiteral("txtProductName"));
    txtProductName->setReadOnly(true);
    txtQTY = named<QLineEdit>(this, QStringLiteral("txtQTY"));
    txtRate = named<QLineEdit>(this, QStringLiteral("txtRate"));
    txtRetailPrice = named<QLineEdit>(this, QStringLiteral("txtRetailPrice"));
    for (QLineEdit* amount : {txtQTY, txtRetailPrice})
        KeepWideEnoughFor(*amount, QStringLiteral("$12,345.67"));
    txtAmount = named<QLineEdit>(this, QStringLiteral("txtAmount"));
    txtAmount->setReadOnly(true);
    lblPONumber = namedLabel(this, QStringLiteral("lblPONumber"), QStringLiteral("1"));

    auto button = [this](const char* name, const char* caption, const char* tip) {
        QPushButton* b = namedButton(this, QLatin1String(name), QLatin1String(caption));
        b->setToolTip(QLatin1String(tip));
        return b;
    };
    cmdAddProduct =
        button("cmdAddProduct", "Add Product", "Add Product Details (Qty, Wholesale Price, Retail Price)");
    cmdDelProduct = button("cmdDelProduct", "Delete Product", "Deletes Selected Product");
    cmdTotal = button("cmdTotal", "Get Total", "Calculates Total Amount For PO");
    cmdOk = button("cmdOk", "Save PO", "Save PO For Later Use");
    cmdCreatePO = button("cmdCreatePO", "Create PO", "Creates PO");
    cmdDeletePO = button("cmdDeletePO", "Delete PO", "Deletes Specified PO");
    cmdClear = button("cmdClear", "X", "Clear");
    cmdFindPO = button("cmdFindPO", "Find PO", "Allows To Find PO By PONumber, Supplier, Date Range");
    cmdClose = namedButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    Picture4 = named<QToolButton>(this, QStringLiteral("Picture4"));
    Picture4->setIcon(HelpIcon());
    Picture4->setAutoRaise(true);
    // Both buttons wait for a line click, because they act on m_SelectedLine.
    cmdAddProduct->setEnabled(false);
    cmdDelProduct->setEnabled(false);

    // Activating either list hands the vendor number to chooseSupplier, which aligns the other
    // list and reloads the products.
    connect(cmbSup, &QComboBox::activated, this,
            [this](int index) { chooseSupplier(cmbSup->itemData(index).toLongLong()); });
    connect(cmbVndID, &QComboBox::activated, this,
            [this](int index) { chooseSupplier(cmbVndID->itemText(index).toLongLong()); });
    // Activating a product in the lookup list adds it as a line, the same as dropping it.
    connect(LVLookUp, &QTreeView::activated, this,
            [this](const QModelIndex& row) { addLine(m_products->productAt(row.row())); });
    connect(LVMain, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* line) { lineClicked(line); });
    connect(cmdAddProduct, &QPushButton::clicked, this, &PurchaseOrderScreen::applyEntry);
    connect(cmdDelProduct, &QPushButton::clicked, this, &PurchaseOrderScreen::deleteSelectedProduct);
    connect(cmdTotal, &QPushButton::clicked, this, &PurchaseOrderScreen::showTotal);
    // The save's result matters only to Create PO, so here it is dropped.
    connect(cmdOk, &QPushButton::clicked, this, [this] { (void)save(); });
    connect(cmdCreatePO, &QPushButton::clicked, this, &PurchaseOrderScreen::createPurchaseOrder);
    connect(cmdDeletePO, &QPushButton::clicked, this, &PurchaseOrderScreen::deleteStoredOrder);
    connect(cmdClear, &QPushButton::clicked, this, &PurchaseOrderScreen::clear);
    connect(cmdFindPO, &QPushButton::clicked, this,
            [] { ScreenRegistry::instance().show(screens::frmFindPO); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Picture4, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {.text = QStringLiteral("Find Supplier on drop down list.\r\n"
                                    "Drag and drop from blue list to white list\r\n"
                                    "Highlight row on white list and enter quantity you "
                                    "want to re-order on this PO\r\n"
                                    "Click Get Total button\r\n"
                                    "Click Create PO or Save PO to save it for later.\r\n"),
             .title = QStringLiteral("Create PO"),
             .icon = PromptIcon::Information});
    });

    auto* top = new QGridLayout;
    top->addWidget(namedLabel(this, QStringLiteral("lblHeading"), QStringLiteral("Purchase Order Screen")), 0,
                   0, 1, 4);
    top->addWidget(namedLabel(this, QStringLiteral("lblSupplier"), QStringLiteral("Supplier"), cmbSup), 1, 0);
    top->addWidget(cmbSup, 1, 1);
    top->addWidget(namedLabel(this, QStringLiteral("lblVendorID"), QStringLiteral("Vendor ID"), cmbVndID), 1,
                   2);
    top->addWidget(cmbVndID, 1, 3);
    top->addWidget(namedLabel(this, QStringLiteral("lblDate"), QStringLiteral("Date"), dtpOrderedDate), 2, 0);
    top->addWidget(dtpOrderedDate, 2, 1);
    top->addWidget(namedLabel(this, QStringLiteral("lblNumber"), QStringLiteral("Purchase Order Number:")), 2,
                   2);
    top->addWidget(lblPONumber, 2, 3);

    auto* legendRow = new QHBoxLayout;
    legendRow->addWidget(legend(this, "lblOk", "Status OK", QColor(0, 0, 255)));
    legendRow->addWidget(legend(this, "lblReorder", "Reorder Level Reached", Qt::black));
    legendRow->addWidget(legend(this, "lblNoStock", "Not In Stock", QColor(255, 0, 0)));
    legendRow->addStretch();
    legendRow->addWidget(namedLabel(this, QStringLiteral("lblHint"),
                                    QStringLiteral("Click ? Icon for help with this screen")));
    legendRow->addWidget(Picture4);

    auto* entry = new QGridLayout;
    const std::pair<QLineEdit*, const char*> boxes[] = {{txtProductName, "Product Name "},
                                                        {txtQTY, "Quantity"},
                                                        {txtRate, "Wholesale Price"},
                                                        {txtRetailPrice, "Retail Price"}};
    int column = 0;
    for (const auto& [box, caption] : boxes) {
        entry->addWidget(
            namedLabel(this, box->objectName() + QStringLiteral("Label"), QLatin1String(caption), box), 0,
            column);
        entry->addWidget(box, 1, column++);
    }
    entry->addWidget(cmdAddProduct, 1, column++);
    entry->addWidget(cmdDelProduct, 1, column);

    auto* totals = new QHBoxLayout;
    totals->addWidget(cmdTotal);
    totals->addWidget(
        namedLabel(this, QStringLiteral("lblTotal"), QStringLiteral("Total Amount:"), txtAmount));
    totals->addWidget(txtAmount);
    totals->addStretch();
    // The order's buttons on a row of their own, so the window fits a small screen.
    auto* orderButtons = new QHBoxLayout;
    QHBoxLayout* buttonsRow = orderButtons;
    buttonsRow->addWidget(cmdOk);
    buttonsRow->addWidget(cmdCreatePO);
    buttonsRow->addWidget(cmdDeletePO);
    buttonsRow->addWidget(cmdClear);
    totals->addWidget(
        namedLabel(this, QStringLiteral("lblLookup"), QStringLiteral("Purchase Order Lookup:")));
    buttonsRow->addWidget(cmdFindPO);
    buttonsRow->addWidget(cmdClose);

    auto* lists = new QHBoxLayout;
    lists->addWidget(LVLookUp, 1);
    lists->addWidget(LVMain, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(legendRow);
    layout->addLayout(lists, 1);
    layout->addLayout(entry);
    layout->addLayout(totals);
    layout->addLayout(orderButtons);

    // The order date starts as today by the application clock, and clear resets it the same way.
    dtpOrderedDate->setDate(app().clock().now().date());
}

// Both vendor lists are filled and then left with nothing chosen. If the numbers cannot be read,
// the number list is emptied and the error is shown.
void PurchaseOrderScreen::load() {
    fillSuppliers(*cmbSup);
    QList<SupplierEntry> numbers;
    if (Result<QList<qint64>> read = SupplierNumbers(); read) {
        numbers.reserve(read.value().size());
        for (qint64 number : read.value())
            numbers.append(SupplierEntry{number, QString()});
    } else {
        app().prompts().inform(read.error());
    }
    m_supplierNumbers->setSuppliers(std::move(numbers));
    cmbSup->setCurrentIndex(-1);
    cmbVndID->setCurrentIndex(-1);
}

void PurchaseOrderScreen::fillSuppliers(QComboBox& combo) {
    // Reuses the combo's own SupplierChoiceModel, and gives it a new name-showing one if it has a
    // model of another type.
    auto* model = dynamic_cast<SupplierChoiceModel*>(combo.model());
    if (!model) {
        model = new SupplierChoiceModel(SupplierChoiceModel::Shown::Name, &combo);
        combo.setModel(model);
    }
    Result<QList<SupplierEntry>> suppliers = SuppliersByName();
    if (!suppliers) {
        // On a read error the list is emptied before the message, so no old vendors remain
        // choosable.
        model->setSuppliers({});
        app().prompts().inform(suppliers.error());
        return;
    }
    model->setSuppliers(std::move(suppliers).value());
}

// Three outcomes: a read error is shown as it is, an order with no details gets a warning naming
// its number, and otherwise the report opens in a non-modal window.
void PurchaseOrderScreen::createReport(qint64 number) {
    Result<std::optional<PurchaseOrderReport::Filled>> report = PurchaseOrderReport::make(number);
    if (!report) {
        app().prompts().inform(report.error());
        return;
    }
    if (!report.value()) {
        warn(QStringLiteral("No Details Found For Purchase Order Number ") + QString::number(number));
        return;
    }
    ReportWindow::showReport(std::move(report.value()->definition), std::move(report.value()->rows),
                             {.modal = false});
}

void PurchaseOrderScreen::chooseSupplier(qint64 supplierId) {
    // Both lists name the vendor chosen in either.
    cmbSup->setCurrentIndex(cmbSup->findData(supplierId));
    cmbVndID->setCurrentIndex(cmbVndID->findText(QString::number(supplierId)));
    loadSupplierProducts(supplierId);
}

void PurchaseOrderScreen::loadSupplierProducts(qint64 supplierId) {
    Result<QList<SupplierProduct>> products = SupplierProducts(supplierId);
    if (!products) {
        app().prompts().inform(products.error());
        return;
    }
    m_products->setProducts(std::move(products).value());
}

void PurchaseOrderScreen::lockSuppliers(bool locked) {
    cmbSup->setEnabled(!locked);
    cmbVndID->setEnabled(!locked);
}

// Does nothing for a product that is not found. With no vendor chosen, the first line added
// chooses the product's vendor and loads its products.
void PurchaseOrderScreen::addLine(qint64 productId) {
    Result<std::optional<OrderProduct>> found = ProductForOrder(productId);
    if (!found) {
        app().prompts().inform(found.error());
        return;
    }
    if (!found.value())
        return;
    const OrderProduct& p = *found.value();
    // An order is for one vendor: a product of another never joins it.
    if (cmbSup->currentIndex() >= 0 && cmbSup->currentData().toLongLong() != p.supplierId)
        return;
    // The quantity cell starts empty, so a line cannot be saved until its quantity is typed or
    // entered through the boxes.
    auto* line = new QTreeWidgetItem(LVMain, {p.name, QString(), p.onHand.toString(), p.wholesale.toExact(),
                                              p.retail.toExact(), QString::number(p.supplierId),
                                              p.categoryId.toString(), p.supplierName});
    line->setData(0, Qt::UserRole, p.productId);
    if (cmbSup->currentIndex() < 0)
        chooseSupplier(p.supplierId);
    // Locked so the order's vendor cannot change under its lines; deleting the last line or
    // clearing unlocks it.
    lockSuppliers(true);
}

void PurchaseOrderScreen::lineClicked(QTreeWidgetItem* line) {
    // Stored 1-based, so 0 means no line: clicking the third line stores 3, and applyEntry then
    // reads topLevelItem(2).
    m_SelectedLine = LVMain->indexOfTopLevelItem(line) + 1;
    cmdAddProduct->setEnabled(true);
    cmdDelProduct->setEnabled(true);
    txtProductName->setText(line->text(Name));
    txtQTY->setText(line->text(Qty));
    txtRate->setText(line->text(Wholesale));
    txtRetailPrice->setText(line->text(Retail));
}

void PurchaseOrderScreen::applyEntry() {
    // Any out-of-range value, including 0 or a deleted line, finds no item and does nothing.
    QTreeWidgetItem* line = LVMain->topLevelItem(m_SelectedLine - 1);
    if (m_SelectedLine < 1 || !line)
        return;
    const std::optional<Quantity> quantity = Quantity::parse(txtQTY->text().trimmed());
    if (!quantity) {
        warn(QStringLiteral("Please Enter Valid Quantity"));
        txtQTY->setFocus();
        return;
    }
    // The quantity must be above 0, so "0" and "-2" are refused with the focus kept in the
    // quantity box.
    if (quantity->units() <= 0) {
        warn(QStringLiteral("Please Enter Valid Quantity. Quantity Cannot Be Zero Or Negative"));
        txtQTY->setFocus();
        return;
    }
    // A price box that is empty or 0 leaves its cell as it was. Anything else must be wholly an amount of
    // 0 or more: "12abc", "abc" or a negative price is refused before the line changes, the text kept.
    struct PriceBox {
        QLineEdit* box;
        int cell;
        const char* refused;
        std::optional<Money> price;
    };
    // An empty box keeps the default Money() it starts with, so the second loop's isZero test
    // decides for it as for a typed 0. Every box is checked before any cell changes, so one
    // refusal leaves the whole line as it was.
    PriceBox prices[] = {{txtRate, int(Wholesale), "Please Enter Valid Wholesale Price", Money()},
                         {txtRetailPrice, int(Retail), "Please Enter Valid Retail Price", Money()}};
    for (PriceBox& p : prices) {
        if (p.box->text().trimmed().isEmpty())
            continue;
        p.price = priceOf(p.box->text());
        if (!p.price) {
            warn(QLatin1String(p.refused));
            p.box->setFocus();
            return;
        }
    }
    // The quantity is written back in Quantity's own text form, not as typed.
    line->setText(Qty, quantity->toText());
    for (const PriceBox& p : prices) {
        if (!p.price->isZero())
            line->setText(p.cell, p.price->toExact());
    }
    // The add button needs another line click before it can act again; the delete button stays
    // enabled.
    cmdAddProduct->setEnabled(false);
    LVMain->setFocus();
}

void PurchaseOrderScreen::deleteSelectedProduct() {
    // Deleting the item takes it out of the list; m_SelectedLine is reset so no later action
    // reaches the line that moved into its place.
    if (QTreeWidgetItem* line = LVMain->topLevelItem(m_SelectedLine - 1); m_SelectedLine >= 1 && line) {
        delete line;
        m_SelectedLine = 0;
    }
    if (LVMain->topLevelItemCount() == 0)
        lockSuppliers(false);
    cmdDelProduct->setEnabled(false);
}

// The total covers every line; a quantity or wholesale price that does not parse counts as its
// default value, so the total is always shown.
void PurchaseOrderScreen::showTotal() {
    QList<OrderLine> lines;
    for (int i = 0; i < LVMain->topLevelItemCount(); ++i) {
        const QTreeWidgetItem& line = *LVMain->topLevelItem(i);
        lines.append({.quantity = quantityOf(line).value_or(Quantity()),
                      .wholesale = Money::parse(line.text(Wholesale)).value_or(Money())});
    }
    txtAmount->setText(PurchaseOrderTotal(lines).toExact());
}

bool PurchaseOrderScreen::validate() {
    // Checks run in order: the list must have lines, every line's quantity must parse, and a
    // vendor must be chosen in either list. The first failure warns and stops.
    if (LVMain->topLevelItemCount() == 0) {
        warn(QStringLiteral("Please Enter Products For Purchase Order"));
        return false;
    }
    for (int i = 0; i < LVMain->topLevelItemCount(); ++i) {
        const QTreeWidgetItem& line = *LVMain->topLevelItem(i);
        // A quantity that is not a number (a lone ".") is refused like an empty one: no half order.
        if (!quantityOf(line)) {
            warn(QStringLiteral("Please Enter Valid Quantity For -   ") + line.text(Name));
            LVMain->setFocus();
            return false;
        }
    }
    if (cmbSup->currentIndex() < 0 && cmbVndID->currentIndex() < 0) {
        warn(QStringLiteral("Please Select Supplier Or Vendor ID"));
        return false;
    }
    return true;
}

bool PurchaseOrderScreen::save() {
    if (!validate())
        return false;
    // The name list's vendor wins; otherwise the number list's text is taken as the vendor number.
    const qint64 supplier = cmbSup->currentIndex() >= 0 ? cmbSup->currentData().toLongLong()
                                                        : cmbVndID->currentText().toLongLong();
    QList<OrderLine> lines;
    for (int i = 0; i < LVMain->topLevelItemCount(); ++i) {
        const QTreeWidgetItem& line = *LVMain->topLevelItem(i);
        lines.append({.productId = line.data(0, Qt::UserRole).toLongLong(),
                      .quantity = *quantityOf(line),
                      .wholesale = Money::parse(line.text(Wholesale)).value_or(Money())});
    }
    Result<qint64> stored = StorePurchaseOrder(dtpOrderedDate->date(), supplier, lines);
    if (!stored) {
        app().prompts().inform(stored.error());
        return false;
    }
    // The stored number goes into lblPONumber, and createPurchaseOrder reads it back from there
    // for the report.
    lblPONumber->setText(QString::number(stored.value()));
    txtAmount->setText(PurchaseOrderTotal(lines).toExact());
    return true;
}

void PurchaseOrderScreen::createPurchaseOrder() {
    if (save())
        createReport(lblPONumber->text().toLongLong());
}

void PurchaseOrderScreen::deleteStoredOrder() {
    const std::optional<QString> answer = app().prompts().input(
        {.prompt = QStringLiteral("Enter PONumber To Delete"), .title = QStringLiteral("Delete PO")});
    if (!answer)
        return;
    // A cancelled prompt or a leading number of 0 ends the delete silently.
    const double typed = LeadingNumber(*answer);
    if (typed == 0)
        return;
    const QString shown = QString::number(qint64(typed));
    std::optional<PurchaseOrderHeader> order;
    // Only whole numbers from 1 up to the int limit are looked up. Typing 3.5 skips the lookup and
    // reports that '3' does not exist, since shown holds the number cut to a whole one.
    if (typed >= 1 && typed <= double(std::numeric_limits<int>::max()) && typed == qint64(typed)) {
        Result<std::optional<PurchaseOrderHeader>> found = PurchaseOrderByNumber(qint64(typed));
        if (!found) {
            app().prompts().inform(found.error());
            return;
        }
        order = found.value();
    }
    if (!order) {
        warn(QStringLiteral("PONumber '") + shown + QStringLiteral("' Does Not Exist"));
        return;
    }
    const QString question =
        QStringLiteral("Delete purchase order %1 of %2 to %3 for %4?")
            .arg(shown, dates::toUs(order->ordered), order->supplierName, order->total.toDollars());
    // The question names the order's date, vendor and total, and defaults to No.
    if (app().prompts().message({.text = question,
                                 .title = QStringLiteral("Delete PO"),
                                 .buttons = PromptButton::Yes | PromptButton::No,
                                 .icon = PromptIcon::Question,
                                 .defaultButton = PromptButton::No}) != PromptButton::Yes)
        return;
    // The delete uses the number of the order that was found, not the typed text.
    if (Result<void> deleted = DeletePurchaseOrder(order->number); !deleted) {
        app().prompts().inform(deleted.error());
        return;
    }
    app().prompts().message({.text = QStringLiteral("PONumber '") + shown + QStringLiteral("' Deleted"),
                             .icon = PromptIcon::Information});
}

// Empties the boxes, both lists and the products, resets the date, marks the order number as
// unsaved with "xxxx" and unlocks the vendor lists.
void PurchaseOrderScreen::clear() {
    for (QLineEdit* box : {txtProductName, txtQTY, txtRate, txtRetailPrice})
        box->clear();
    cmbSup->setCurrentIndex(-1);
    dtpOrderedDate->setDate(app().clock().now().date());
    cmbVndID->setCurrentIndex(-1);
    m_products->clear();
    LVMain->clear();
    txtAmount->clear();
    lblPONumber->setText(QStringLiteral("xxxx"));
    lockSuppliers(false);
    cmbSup->setFocus();
}

// Edits the current line's quantity cell directly: Backspace drops the last character, a digit is
// appended, and a point only when none is there yet, so "12" then "." then "." gives "12.". Any
// other key leaves the cell as it is.
void PurchaseOrderScreen::typeIntoQuantity(int key, const QString& text) {
    QTreeWidgetItem* line = LVMain->currentItem();
    if (!line)
        return;
    QString quantity = line->text(Qty);
    if (key == Qt::Key_Backspace) {
        quantity.chop(1);
    } else if (text.size() == 1 && text.at(0).isDigit()) {
        quantity += text;
    } else if (text == QLatin1String(".") && !quantity.contains(u'.')) {
        quantity += text;
    } else {
        return;
    }
    line->setText(Qty, quantity);
}

// Shows the current line's eight cells under their labels, followed by the product number kept in
// the line's data.
void PurchaseOrderScreen::showDetails() {
    QTreeWidgetItem* line = LVMain->currentItem();
    if (LVMain->topLevelItemCount() == 0 || !line)
        return;
    const char* labels[] = {"ProductName:",  "Quantity Ordered:", "Starting Quantity:", "Wholesale Price:",
                            "Retail Price:", "SupplierId:",       "CatgoryID:",         "Supplier:"};
    QStringList text;
    for (int c = 0; c < 8; ++c)
        text << QLatin1String(labels[c]) + line->text(c);
    text << QStringLiteral("ID:") + line->data(0, Qt::UserRole).toString();
    app().prompts().message({.text = text.join(QStringLiteral("\r\n")),
                             .title = QStringLiteral("Details"),
                             .icon = PromptIcon::Information});
}

bool PurchaseOrderScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LVLookUp->viewport() && event->type() == QEvent::MouseMove) {
        auto* move = static_cast<QMouseEvent*>(event);
        // The drag is of the lookup list's current product; with the left button up, or a product
        // number of 0, the move is left to the view.
        const qint64 product = m_products->productAt(LVLookUp->currentIndex().row());
        if (!(move->buttons() & Qt::LeftButton) || product == 0)
            return false;
        auto* mime = new QMimeData;
        mime->setData(kProductMime, QByteArray::number(product));
        auto* drag = new QDrag(LVLookUp);
        drag->setMimeData(mime);
        // exec blocks until the drop ends; the drop itself is handled below for the order
        // viewport.
        drag->exec(Qt::CopyAction);
        return true;
    }
    if (watched == LVMain->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            // Only a product dragged from the vendor's list.
            if (drag->mimeData()->hasFormat(kProductMime) && drag->source() == LVLookUp) {
                drag->acceptProposedAction();
                return true;
            }
            drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // Adding goes through addLine, so a dropped product of another vendor is still refused
            // there.
            if (drop->mimeData()->hasFormat(kProductMime) && drop->source() == LVLookUp) {
                addLine(drop->mimeData()->data(kProductMime).toLongLong());
                drop->acceptProposedAction();
            }
            return true;
        }
        // A right click shows the current line's details instead of a menu.
        case QEvent::ContextMenu:
            showDetails();
            return true;
        default:
            return false;
        }
    }
    if (watched == LVMain && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Only Backspace, digits and a point are taken for the quantity; every other key reaches
        // the list, so arrows still move between lines.
        if (key->key() == Qt::Key_Backspace ||
            (text.size() == 1 && (text.at(0).isDigit() || text == QLatin1String(".")))) {
            typeIntoQuantity(key->key(), text);
            return true;
        }
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace braidmere
