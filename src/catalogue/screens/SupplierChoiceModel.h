#pragma once

#include "catalogue/PurchaseOrders.h"

#include <QAbstractListModel>

namespace braidmere {

// The vendors a vendor list offers, shown by company name or by number, each with its number as item data
// (Qt::UserRole). Rows are kept as read, with no item object per entry, and given to the list as one reset.
class SupplierChoiceModel : public QAbstractListModel {
public:
    enum class Shown { Name, Number };

    explicit SupplierChoiceModel(Shown shown, QObject* parent = nullptr);

    void setSuppliers(QList<SupplierEntry> suppliers);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    Shown m_shown;
    QList<SupplierEntry> m_suppliers;
};

} // namespace braidmere
