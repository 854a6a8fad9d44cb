/*
 * Backs a two-column table of a vendor's products. setProducts, and clear through it, replace
 * every row inside one model reset. data gives the category number and the product name as text, a
 * foreground brush from the stock state, and the product number under Qt::UserRole. productAt
 * gives callers the same number by row without going through an index.
 */
#include "catalogue/screens/VendorProductsModel.h"

#include <QBrush>
#include <QColor>

namespace braidmere {

namespace {

// Ok gives blue and OutOfStock red. ReorderLevel, and any value the switch does not match, falls
// through to black.
QColor stockColour(StockState state) {
    switch (state) {
    case StockState::Ok:
        return QColor(0, 0, 255);
    case StockState::OutOfStock:
        return QColor(255, 0, 0);
    case StockState::ReorderLevel:
        break;
    }
    return QColor(Qt::black);
}

} // namespace

void VendorProductsModel::setProducts(QList<SupplierProduct> products) {
    beginResetModel();
    m_products = std::move(products);
    endResetModel();
}

void VendorProductsModel::clear() {
    setProducts({});
}

qint64 VendorProductsModel::productAt(int row) const {
    // Any row outside the list, such as -1 when nothing is selected, gives 0 instead of reading
    // past the end.
    return row >= 0 && row < m_products.size() ? m_products[row].productId : 0;
}

int VendorProductsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_products.size());
}

int VendorProductsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant VendorProductsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_products.size())
        return {};
    const SupplierProduct& product = m_products[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        // Column 0 shows the category number and every other column the name.
        return index.column() == 0 ? product.categoryId.toString() : product.name;
    case Qt::ForegroundRole:
        return QBrush(stockColour(product.state));
    case Qt::UserRole:
        return product.productId;
    default:
        return {};
    }
}

QVariant VendorProductsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display captions are set here; vertical headers and other roles keep the
    // base class's defaults.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("ID") : QStringLiteral("Product Name");
}

} // namespace braidmere
