/*
 * The product form built on ItemEntryScreen. The constructor places the boxes, stars, help
 * pictures and notes, then orders the tab stops. entry() gathers the boxes by index into a
 * ProductEntry, which numberWarning, check and store hand to ProductNumericWarning,
 * CheckProductEntry and StoreNewProduct. The supplier id and company name given at construction
 * are written back into boxes 2 and 16 by beginNext after each store, since save empties every box
 * first.
 */
#include "catalogue/screens/ProductEntryScreen.h"

#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

namespace braidmere {

// The supplier id and company name are kept for every product typed in this dialog.
ProductEntryScreen::ProductEntryScreen(QString supplierId, QString companyName, QWidget* parent)
    : ItemEntryScreen(screens::Products, QStringLiteral("Add Products"), ItemKind::Product,
                      QStringLiteral("Products Categories"), parent)
    , m_supplierId(std::move(supplierId))
    , m_companyName(std::move(companyName)) {
    // Left column: what the product is; right column: prices and taxes.
    addBox(15, QStringLiteral("Enter/Scan Barcode"), 0, 0, false, 255);
    // No length limit and not numbers-only; it is filled from m_supplierId at the end of the
    // constructor.
    addBox(2, QStringLiteral("Supplier ID:"), 1, 0, false);
    addBox(17, QStringLiteral("Vendor Product ID:"), 2, 0, false, 255);
    // A "Real" box: only the keys of a number are taken.
    addBox(1, QStringLiteral("CategoryID: "), 3, 0, true);
    addBox(3, QStringLiteral("Product Name:"), 4, 0, false, 50);
    addBox(4, QStringLiteral("Quantity Per Unit:"), 5, 0, true);
    addBox(5, QStringLiteral("Cost Per Unit:"), 6, 0, true);
    // Not marked "Real", so unlike the price boxes around it this one takes any key.
    addBox(18, QStringLiteral("WholeSale Price Ea:"), 7, 0, false);
    addBox(6, QStringLiteral("Units in Stock:"), 8, 0, true);
    addBox(7, QStringLiteral("UnitsOnOrder:"), 9, 0, true);
    addBox(8, QStringLiteral("ReorderLevel:"), 10, 0, true);
    // The right column starts at grid column 4, since the left boxes use columns 0 and 1, stars
    // column 2 and help pictures column 3.
    addBox(14, QStringLiteral("State Tax %"), 0, 4, true);
    addBox(12, QStringLiteral("County Tax %"), 1, 4, true);
    addBox(11, QStringLiteral("City Tax %"), 2, 4, true);
    addBox(9, QStringLiteral("Retail Price:"), 3, 4, true);
    addBox(13, QStringLiteral("BackBar Price:"), 4, 4, true);
    greyReadOnly(txtFields[2]);
    KeepWideEnoughFor(*txtFields[2], m_supplierId); // the supplier it is given, whole
    // The vendor's company name goes with every product after the first.
    txtFields[16] = named<QLineEdit>(this, arrayName("txtFields", 16));
    txtFields[16]->hide();
    // Red stars in column 2 beside rows 3 to 9, from CategoryID down to UnitsOnOrder.
    for (const auto& [name, row] : {std::pair{"Label1", 3},
                                    {"Label2", 4},
                                    {"Label3", 5},
                                    {"Label4", 6},
                                    {"Label5", 7},
                                    {"Label6", 8},
                                    {"Label7", 9}})
        addStar(name, row, 2);

    // Shows OK and Cancel with a question icon; addHelp ignores the answer.
    Picture1 =
        addHelp("Picture1",
                {.text = QStringLiteral("Find the CategoryID # on the grid and enter here. If you enter a "
                                        "non existing category you will not be allowed to save."),
                 .buttons = PromptButton::Ok | PromptButton::Cancel,
                 .icon = PromptIcon::Question},
                3, 3);
    Picture4 =
        addHelp("Picture4",
                {.text = QStringLiteral("Enter percentage without % sign. ie: 4.5 or 7 or 2.3 etc.")}, 0, 6);
    Picture5 =
        addHelp("Picture5",
                {.text = QStringLiteral(
                     "If this item is not going to be taxed or added to the price of the ticket, enter "
                     "zero's for both BackBar and Retail.\nFor example: A perm would not normally be "
                     "added to the price of the ticket. But if you want to see the item reduced from "
                     "inventory, enter zero's.\nIf you want to add the item with tax to the ticket, "
                     "then enter the amount into the textboxes. You do not need to enter the $ sign.")},
                4, 6);
    Picture6 =
        addHelp("Picture6",
                {.text = QStringLiteral("Make sure that your Barcode scanner/reader\r\nis connected to "
                                        "COMM1 Port or as defined (This field is optional if you do not "
                                        "have a wedge scanner)"),
                 .icon = PromptIcon::Information},
                0, 3);
    Picture7 =
        addHelp("Picture7",
                {.text = QStringLiteral(" You must have a quantity per unit, even if you only have one item "
                                        "that is not boxed or in a carton.")},
                5, 3);
    Picture9 = addHelp(
        "Picture9",
        {.text = QStringLiteral("Enter the wholesale price you are paying per item, not per unit.")}, 7, 3);

    // Spans four columns under the left boxes, below the last one at row 10.
    addNote(
        "Label8",
        QStringLiteral("A New Product ID # for your Salon will be automatically generated for you when you "
                       "click update."),
        11, 0, 4);
    addNote("Label9", QStringLiteral("You do not need to use the $ sign for currencies."), 5, 4, 3);
    addNote(
        "Label10",
        QStringLiteral("If this is a BackBar item that is NOT to be totaled with customers ticket , ENTER "
                       "0.00 AS RETAIL AND 0.00 as BACKBAR PRICE!  "),
        6, 4, 3);
    addNote("Label11",
            QStringLiteral(
                "After you click update, your item is entered and you may now enter another product ."),
            7, 4, 3);
    // Called after every box and picture is placed, so all of them get a tab stop.
    orderTabStops();

    // Sets the supplier for the first product; beginNext sets it for each one after.
    txtFields[2]->setText(m_supplierId);
}

ProductEntry ProductEntryScreen::entry() const {
    // Reads each box by the index addBox gave it, so box 13 (BackBar Price) fills wholesalePrice
    // and box 18 (WholeSale Price Ea) fills wholesaleAmount.
    const auto box = [this](int i) { return txtFields[i]->text(); };
    return {.categoryId = box(1),
            .supplierId = box(2),
            .productName = box(3),
            .quantityPerUnit = box(4),
            .unitPrice = box(5),
            .unitsInStock = box(6),
            .unitsOnOrder = box(7),
            .reorderLevel = box(8),
            .salesPrice = box(9),
            .wholesalePrice = box(13),
            .cityTax = box(11),
            .countyTax = box(12),
            .stateTax = box(14),
            .barcode = box(15),
            .vendorName = box(16),
            .vendorProductId = box(17),
            .wholesaleAmount = box(18)};
}

// The entry is built afresh on each call, so save's second warning sees the tax boxes already
// zeroed.
std::optional<QString> ProductEntryScreen::numberWarning() const {
    return ProductNumericWarning(entry());
}

Result<void> ProductEntryScreen::check() const {
    return CheckProductEntry(entry());
}

Result<qint64> ProductEntryScreen::store() const {
    return StoreNewProduct(entry());
}

// The error text is ignored: every store failure shows this same fixed warning.
void ProductEntryScreen::storeFailed(const QString&) const {
    app().prompts().message(
        {.text = QStringLiteral("You must have both a product name and a quantity per "
                                "unit to be able to continue and update. Enter this now."),
         .title = QStringLiteral("Update Error"),
         .icon = PromptIcon::Warning});
}

QString ProductEntryScreen::storedNote() const {
    return QStringLiteral(" Product added");
}

void ProductEntryScreen::beginNext() {
    // Both are written back because clearBoxes emptied every box, the hidden one included.
    txtFields[2]->setText(m_supplierId);
    txtFields[16]->setText(m_companyName);
}

} // namespace braidmere
