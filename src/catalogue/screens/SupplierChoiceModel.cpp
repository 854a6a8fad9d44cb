/*
 * Supplies a list view with vendor entries. setSuppliers swaps the whole list inside one model
 * reset. data shows each row as a name or a number, as chosen when the model was built, and always
 * gives the number under Qt::UserRole.
 */
#include "catalogue/screens/SupplierChoiceModel.h"

namespace braidmere {

SupplierChoiceModel::SupplierChoiceModel(Shown shown, QObject* parent)
    : QAbstractListModel(parent)
    , m_shown(shown) {}

void SupplierChoiceModel::setSuppliers(QList<SupplierEntry> suppliers) {
    beginResetModel();
    m_suppliers = std::move(suppliers);
    endResetModel();
}

int SupplierChoiceModel::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no child rows.
    return parent.isValid() ? 0 : int(m_suppliers.size());
}

QVariant SupplierChoiceModel::data(const QModelIndex& index, int role) const {
    // A row past the end gives an empty value, not a read out of range.
    if (!index.isValid() || index.row() >= m_suppliers.size())
        return {};
    const SupplierEntry& supplier = m_suppliers[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_shown == Shown::Name ? supplier.name : QString::number(supplier.id);
    case Qt::UserRole:
        return supplier.id;
    default:
        return {};
    }
}

} // namespace braidmere
