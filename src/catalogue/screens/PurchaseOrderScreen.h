#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace braidmere {

class SupplierChoiceModel;
class VendorProductsModel;

// The purchase order screen "Purchase Order Form": an order to one vendor built from the vendor's
// products (dragged, or chosen with Enter or a double click, from the blue list onto the white one), with
// quantities and prices per line, its total, saving, the printed order, deleting an order by number and
// the order finder. The two vendor lists always name the same vendor.
class PurchaseOrderScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmPOrder;
    explicit PurchaseOrderScreen(QWidget* parent = nullptr);
    // Fills the two vendor lists.
    void load() override;

    // Shows the printed order of that number, or says that it has no line to print.
    static void createReport(qint64 number);
    // Vendor names with their numbers as item data.
    static void fillSuppliers(QComboBox& combo);

    // Adds an order line for the product, as a drop does.
    void addLine(qint64 productId);

    QComboBox* cmbSup;
    QComboBox* cmbVndID;
    QDateEdit* dtpOrderedDate;
    QTreeView* LVLookUp; // the vendor's products, rows of a VendorProductsModel
    QTreeWidget* LVMain;
    QLineEdit* txtProductName;
    QLineEdit* txtQTY;
    QLineEdit* txtRate;
    QLineEdit* txtRetailPrice;
    QLineEdit* txtAmount;
    QLabel* lblPONumber;
    QPushButton* cmdAddProduct;
    QPushButton* cmdDelProduct;
    QPushButton* cmdTotal;
    QPushButton* cmdOk;
    QPushButton* cmdCreatePO;
    QPushButton* cmdDeletePO;
    QPushButton* cmdClear;
    QPushButton* cmdFindPO;
    QPushButton* cmdClose;
    QToolButton* Picture4;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseSupplier(qint64 supplierId);
    void loadSupplierProducts(qint64 supplierId);
    void lockSuppliers(bool locked);
    void lineClicked(QTreeWidgetItem* line);
    void applyEntry();
    void deleteSelectedProduct();
    void showTotal();
    bool validate();
    bool save();
    void createPurchaseOrder();
    void deleteStoredOrder();
    void clear();
    void typeIntoQuantity(int key, const QString& text);
    void showDetails();

    int m_SelectedLine = 0;
    SupplierChoiceModel* m_supplierNumbers;
    VendorProductsModel* m_products;
};

} // namespace braidmere
