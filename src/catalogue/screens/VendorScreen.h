#pragma once

#include "catalogue/screens/ProviderScreen.h"
#include "core/ScreenNames.h"

namespace braidmere {

// The vendors screen (frmSuppliers): the product vendors with their products. Beyond the provider screen:
// the restock boxes (the picked product, its on-hand count, the amount to add) with "+" and "X", the finds
// by company, vendor number and phone, and the buttons to the all-products window and the purchase-order
// screen.
class VendorScreen : public ProviderScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmSuppliers;

    explicit VendorScreen(QWidget* parent = nullptr);

    // The current vendor's number and company name, as the product entry screen takes them.
    QString supplierId() const;
    QString companyName() const;
    // The first vendor, in number order, whose column contains the text, made current; when none does,
    // the not-found text with the text typed is said and the vendor shown stays.
    void findText(const QString& column, const QString& text, const QString& notFound);

    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command7;
    QPushButton* Command8;
    QPushButton* Command9;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;

protected:
    void itemPicked() override;
    void clearPick() override;
    bool blockedByMode() const override;
    void openItemEntry() override;
    void openCategories() override;
    void viewCategories() override;
    void viewItems() override;

private:
    void restock();
    void find(const QString& column, const QString& prompt, const QString& notFound);
    void openPurchaseOrders();
};

} // namespace braidmere
