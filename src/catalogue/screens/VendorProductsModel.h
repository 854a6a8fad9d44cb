#pragma once

#include "catalogue/PurchaseOrders.h"

#include <QAbstractTableModel>

namespace braidmere {

// The order screen's blue list: a vendor's products (category and name), each coloured by its stock state
// (blue above the re-order level, red when none is on hand, black otherwise), with the product's number as
// item data (Qt::UserRole). The rows read are kept as they are, with no item object per row.
class VendorProductsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setProducts(QList<SupplierProduct> products);
    void clear();
    // The product of that row; 0 for no row.
    qint64 productAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<SupplierProduct> m_products;
};

} // namespace braidmere
