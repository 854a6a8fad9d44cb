#pragma once

#include "catalogue/ProductEntry.h"
#include "catalogue/screens/ItemEntryScreen.h"

namespace braidmere {

// "Add Products" (Products): new products for the vendor shown on the vendors screen, one after another.
// Each stored product starts with its units in stock times its items per unit on hand; after a store the
// next product already holds the vendor's number and company name.
class ProductEntryScreen : public ItemEntryScreen {
    Q_OBJECT
public:
    ProductEntryScreen(QString supplierId, QString companyName, QWidget* parent = nullptr);

    ProductEntry entry() const;

    QToolButton* Picture1;
    QToolButton* Picture4;
    QToolButton* Picture5;
    QToolButton* Picture6;
    QToolButton* Picture7;
    QToolButton* Picture9;

protected:
    std::optional<QString> numberWarning() const override;
    Result<void> check() const override;
    Result<qint64> store() const override;
    void storeFailed(const QString& error) const override;
    QString storedNote() const override;
    void beginNext() override;
    QLineEdit* firstBox() const override { return txtFields[15]; }

private:
    QString m_supplierId;
    QString m_companyName;
};

} // namespace braidmere
