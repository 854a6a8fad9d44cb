/*
 * Builds the vendors screen on the shared provider screen from a spec of tables, captions and cell
 * rules, then adds restock, find and purchase-order controls. Picking a product row fills the
 * read-only product and on-hand boxes. "+" checks the typed amount, adds it to the highlighted
 * product's stock in the database, refreshes only that grid row and shows the count returned. The
 * finds ask for text, look up the first matching vendor and move the record session there. The
 * overrides open the product entry, category and product windows for the vendor shown.
 */
#include "catalogue/screens/VendorScreen.h"

#include "catalogue/KeyedFinds.h"
#include "catalogue/ProductStock.h"
#include "catalogue/screens/CategoryViewScreen.h"
#include "catalogue/screens/PackCountColumn.h"
#include "catalogue/screens/ProductEntryScreen.h"
#include "core/AppContext.h"
#include "core/InvisibleCharacters.h"
#include "core/LeadingNumber.h"
#include "core/ScreenNames.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "widgets/screens/KeyPressFilter.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <cmath>

namespace braidmere {

namespace {

// The product grid's columns; the pack count follows as the last column.
const QStringList kProductColumns = {
    QStringLiteral("ProductID"),        QStringLiteral("ProductIDScan"),   QStringLiteral("CategoryID"),
    QStringLiteral("ProductName"),      QStringLiteral("QuantityPerUnit"), QStringLiteral("ReorderLevel"),
    QStringLiteral("SalesPrice"),       QStringLiteral("SupplierID"),      QStringLiteral("UnitPrice"),
    QStringLiteral("UnitsInStock"),     QStringLiteral("UnitsOnOrder"),    QStringLiteral("WholesalePrice"),
    QStringLiteral("StartingQuantity"), QStringLiteral("StateSalesTax"),   QStringLiteral("CitySalesTax"),
    QStringLiteral("CountySalesTax"),   QStringLiteral("Discontinued"),    QStringLiteral("VendorProductID"),
    QStringLiteral("WholesaleAmount")};
// Captions match kProductColumns position by position: both lists hold 19 entries. For example,
// column 1, ProductIDScan, is shown as "Barcode" and column 12, StartingQuantity, as
// "Current_Quantity".
const QStringList kProductCaptions = {
    QStringLiteral("ProductID"),        QStringLiteral("Barcode"),
    QStringLiteral("CategoryID"),       QStringLiteral("Product_Description"),
    QStringLiteral("QuantityPerUnit"),  QStringLiteral("ReorderLevel"),
    QStringLiteral("RetailPrice"),      QStringLiteral("SupplierID"),
    QStringLiteral("CostPerUnit"),      QStringLiteral("Original_UnitsInStock"),
    QStringLiteral("UnitsOnOrder"),     QStringLiteral("BackBar"),
    QStringLiteral("Current_Quantity"), QStringLiteral("StateSalesTax"),
    QStringLiteral("CitySalesTax"),     QStringLiteral("CountySalesTax"),
    QStringLiteral("Discontinued"),     QStringLiteral("VendorProductID"),
    QStringLiteral("WholesaleAmount")};
// Indexes into kProductColumns: 4 is QuantityPerUnit and 12 is StartingQuantity. The pack count
// column is computed from these two.
constexpr int kPerPackColumn = 4;
constexpr int kOnHandColumn = 12;

const QString kAmountMessage =
    QStringLiteral("You must enter an amount and point to the row with the product to re-stock.");

// The required cells leave only columns 0, 1, 16 and 17 optional (ProductID, barcode,
// Discontinued, VendorProductID). Cells 13 to 15 are the three sales taxes. A value typed in
// column 2 must exist in Categories.CategoryID and one in column 7 in Suppliers.SupplierID;
// otherwise the message with the %1 slot is used.
ProviderScreenSpec vendorSpec() {
    return {
        .name = VendorScreen::kName,
        .caption = QStringLiteral("Suppliers"),
        .table = QStringLiteral("Suppliers"),
        .idLabel = QStringLiteral("SupplierID:"),
        .nameLabel = QStringLiteral("CompanyName:"),
        .nameRequired = QStringLiteral(" You MUST enter the Company Name."),
        .idNote = QStringLiteral(" A supplier ID will be generated for you when you click save."),
        .statusPrefix = QStringLiteral("Supplier: "),
        .noProvider = QStringLiteral(" You do not have any products providers yet. Please enter one vendor "
                                     "now.Click Save & Refresh when done."),
        .guide = {QStringLiteral("1.Add Supplier"), QStringLiteral("2.Add Categories next. "),
                  QStringLiteral("3.Add Products Last ")},
        .itemTable = QStringLiteral("Products"),
        .itemKey = QStringLiteral("ProductID"),
        .itemOrder = {QStringLiteral("CategoryID"), QStringLiteral("ProductName")},
        .itemColumns = kProductColumns,
        .itemCaptions = kProductCaptions,
        .requiredCells = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18},
        .taxCells = {13, 14, 15},
        .linkCells = {{.column = 2,
                       .table = QStringLiteral("Categories"),
                       .key = QStringLiteral("CategoryID"),
                       .missing =
                           QStringLiteral("There is no product category number %1. Enter the number of "
                                          "one of your product categories (the category list "
                                          "shows them).")},
                      {.column = 7,
                       .table = QStringLiteral("Suppliers"),
                       .key = QStringLiteral("SupplierID"),
                       .missing =
                           QStringLiteral("There is no supplier number %1. Enter the SupplierID of one "
                                          "of your suppliers.")}},
        .deleteItemQuestion = QStringLiteral("You will be deleting the product from inventory.. continue?"),
        .addCategoriesCaption = QStringLiteral("Add Categories"),
        .addItemsCaption = QStringLiteral("Add Products"),
        .addItemsName = QStringLiteral("Cmdorder"),
        .noProviderStored = QStringLiteral(" You have no product providers listed in the database, enter one "
                                           "first then enter categories and services."),
    };
}

} // namespace

VendorScreen::VendorScreen(QWidget* parent)
    : ProviderScreen(vendorSpec(), parent) {
    // The packs on hand after the product's own columns.
    m_items->setShownModel([this](QAbstractItemModel* items) {
        // The column wraps whatever model the grid shows and is parented to the screen, which owns
        // it.
        auto* packs =
            new PackCountColumn(kOnHandColumn, kPerPackColumn, QStringLiteral("Current_ReOrder_Level"), this);
        packs->setSourceModel(items);
        return packs;
    });
    // Boxes 13 to 15 are looked up by their array-style names, so each must already exist under
    // that name before the wiring below.
    txtFields[13] = named<RecordTextBox>(this, arrayName("txtFields", 13));
    txtFields[14] = named<RecordTextBox>(this, arrayName("txtFields", 14));
    txtFields[15] = named<RecordTextBox>(this, arrayName("txtFields", 15));
    // Product and on-hand are filled by itemPicked and restock and are read-only. Only box 15, the
    // amount, takes typing, filtered as a real number.
    greyReadOnly(txtFields[13]);
    greyReadOnly(txtFields[14]);
    KeyPressFilter(*txtFields[15]->editor(), QStringLiteral("Real"));
    Label1 = namedLabel(this, QStringLiteral("Label1"), QStringLiteral("Product ID"), txtFields[13]);
    Label2 = namedLabel(this, QStringLiteral("Label2"), QStringLiteral("Quantity "), txtFields[14]);
    Label3 = namedLabel(this, QStringLiteral("Label3"), QStringLiteral("ReStock"), txtFields[15]);
    Command8 = namedButton(this, QStringLiteral("Command8"), QStringLiteral("+"));
    Command8->setToolTip(QStringLiteral("Highlight row then click + button to add back to stock."));
    Command9 = namedButton(this, QStringLiteral("Command9"), QStringLiteral("X"));
    Command9->setToolTip(QStringLiteral("X Clears entry from textbox."));
    connect(Command8, &QPushButton::clicked, this, &VendorScreen::restock);
    // "X" clears only the amount box. The picked product and its count stay shown.
    connect(Command9, &QPushButton::clicked, txtFields[15], &RecordTextBox::clear);
    // Inserting from index 1 keeps whatever already sits at index 0 of the grid button row ahead
    // of the restock controls, in the order listed.
    int at = 1;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, txtFields[13], Label2, txtFields[14], Label3,
                                                      txtFields[15], Command8, Command9})
        m_gridButtons->insertWidget(at++, w);

    Command2 = namedButton(this, QStringLiteral("Command2"), QStringLiteral("Find by Company"));
    Command3 = namedButton(this, QStringLiteral("Command3"), QStringLiteral("Find by Supplier ID"));
    Command4 = namedButton(this, QStringLiteral("Command4"), QStringLiteral("Find by Phone #"));
    connect(Command2, &QPushButton::clicked, this, [this] {
        find(QStringLiteral("CompanyName"), QStringLiteral("Enter a company name"),
             QStringLiteral("Could not find the Company. "));
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        find(QStringLiteral("SupplierID1"), QStringLiteral("Enter a supplier ID "),
             QStringLiteral("Could not find the supplier ID. "));
    });
    connect(Command4, &QPushButton::clicked, this, [this] {
        // The phone search matches the text as typed, so the format must match the stored one, as
        // the prompt says.
        find(QStringLiteral("Phone"),
             QStringLiteral(
                 "Enter a supplier Phone #. Use the same format as you initially used when entering "
                 "the phone # ie:555-1212 not 5551212 "),
             QStringLiteral("Could not find the supplier by Phone #. "));
    });
    auto* finds = new QHBoxLayout;
    finds->addWidget(Command2);
    finds->addWidget(Command3);
    finds->addWidget(Command4);
    finds->addStretch();
    // Puts the find buttons as the fourth item of the screen body, left-aligned by the trailing
    // stretch.
    m_body->insertLayout(3, finds);

    // The purchase orders are reached from here once their screen is built.
    Command7 = namedButton(this, QStringLiteral("Command7"), QStringLiteral("PO"));
    // Registration is checked once here. A purchase-order screen registered later leaves this
    // button disabled.
    Command7->setEnabled(ScreenRegistry::instance().isRegistered(screens::frmPOrder));
    connect(Command7, &QPushButton::clicked, this, &VendorScreen::openPurchaseOrders);
    // Placed just before the last button already in the row. With an empty row, count() - 1 is -1,
    // which a box layout treats as append.
    m_openButtons->insertWidget(m_openButtons->count() - 1, Command7);
}

QString VendorScreen::supplierId() const {
    return txtFields[0]->text();
}

QString VendorScreen::companyName() const {
    return txtFields[1]->text();
}

// The product box shows the picked row's key, or nothing when there is none. The quantity box
// shows that row's StartingQuantity, the column captioned Current_Quantity.
void VendorScreen::itemPicked() {
    const QVariant key = currentItemKey();
    txtFields[13]->setText(key.isValid() ? key.toString() : QString());
    txtFields[14]->setText(currentItemValue(QStringLiteral("StartingQuantity")).toString());
}

// Also clears the restock amount, so an amount typed for one product is not applied to another
// pick.
void VendorScreen::clearPick() {
    txtFields[13]->clear();
    txtFields[14]->clear();
    txtFields[15]->clear();
}

bool VendorScreen::blockedByMode() const {
    // Any session state other than browsing, such as an edit in progress, blocks the provider
    // screen's actions.
    return !m_frame->session().isBrowsing();
}

void VendorScreen::restock() {
    const QVariant product = currentItemKey();
    const QString typed = txtFields[15]->text();
    const double amount = LeadingNumber(typed);
    // The amount goes to the product highlighted in the grid, whichever way it was reached. Text holding
    // a character it does not show is no amount: "1", a mark, "25" shows 125 and would read 1.
    if (typed.isEmpty() || HoldsInvisibleCharacter(typed) || !product.isValid() ||
        amount != std::trunc(amount)) {
        app().prompts().inform(kAmountMessage);
        return;
    }
    const Result<qint64> count =
        RestockProduct(m_frame->session().cursor().database(), product, qint64(amount));
    if (!count) {
        // The error text from the result is put into a fixed message naming this form.
        app().prompts().inform(
            QStringLiteral("Error (%1) in procedure of Form frmSuppliers. No record exists to add or delete "
                           "from.")
                .arg(count.error()));
        return;
    }
    // Refreshes only the restocked product's row, so the grid keeps its position and other rows
    // are not reread.
    m_items->rows()->refreshRow(product);
    txtFields[13]->setText(product.toString());
    // The boxes show the count returned by the update, not a recomputed one.
    txtFields[14]->setText(QString::number(count.value()));
}

void VendorScreen::find(const QString& column, const QString& prompt, const QString& notFound) {
    const std::optional<QString> text = app().prompts().input({.prompt = prompt});
    // Cancelling the prompt or entering nothing returns quietly, with no not-found message.
    if (!text || text->isEmpty())
        return;
    findText(column, *text, notFound);
}

void VendorScreen::findText(const QString& column, const QString& text, const QString& notFound) {
    // Searches Suppliers for column values containing the text and takes the first by SupplierID.
    // The key is returned as the value to move to.
    const Result<std::optional<QVariant>> found =
        FindFirstContaining(m_frame->session().cursor().database(), QStringLiteral("Suppliers"),
                            QStringLiteral("SupplierID"), column, text, QStringLiteral("SupplierID"));
    if (!found) {
        // A failed query shows its own error text, not the not-found text.
        app().prompts().inform(found.error());
        return;
    }
    if (!found.value()) {
        // The not-found captions end in a space, so the typed text follows them directly.
        app().prompts().inform(notFound + text);
        return;
    }
    // Found a moment ago: a move that fails has been said, or a record being edited keeps the screen.
    (void)m_frame->session().moveTo(*found.value());
}

void VendorScreen::openItemEntry() {
    // A modal dialog on the stack, given the current vendor's number and company name. load must
    // run before exec so it opens filled.
    ProductEntryScreen entry(supplierId(), companyName(), this);
    entry.load();
    app().prompts().exec(entry);
}

void VendorScreen::openCategories() {
    // The category editor and the all-products window open modally, so this screen waits until
    // they close.
    ScreenRegistry::instance().showModal(screens::frmCategories);
}

void VendorScreen::viewCategories() {
    ShowProductCategories(this);
}

void VendorScreen::viewItems() {
    ScreenRegistry::instance().showModal(screens::Form9);
}

void VendorScreen::openPurchaseOrders() {
    // The purchase-order screen opens modelessly and this screen closes, handing over rather than
    // stacking.
    ScreenRegistry::instance().show(screens::frmPOrder);
    close();
}

} // namespace braidmere
