#include "catalogue/screens/PackCountColumn.h"

#include "catalogue/ProductStock.h"

namespace braidmere {

PackCountColumn::PackCountColumn(int onHandColumn, int perPackColumn, QString caption, QObject* parent)
    : QIdentityProxyModel(parent)
    , m_onHand(onHandColumn)
    , m_perPack(perPackColumn)
    , m_caption(std::move(caption)) {
    // A changed count or pack size changes the figure beside it.
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (topLeft.column() == packColumn() || !sourceModel())
                    return;
                Q_EMIT dataChanged(index(topLeft.row(), packColumn()),
                                   index(bottomRight.row(), packColumn()));
            });
}

int PackCountColumn::packColumn() const {
    return sourceModel() ? sourceModel()->columnCount() : 0;
}

int PackCountColumn::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount() + 1;
}

bool PackCountColumn::isPackColumn(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && index.column() == packColumn();
}

QModelIndex PackCountColumn::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column > packColumn())
        return {};
    if (column == packColumn())
        return createIndex(row, column);
    return QIdentityProxyModel::index(row, column, parent);
}

QModelIndex PackCountColumn::parent(const QModelIndex&) const {
    return {};
}

QModelIndex PackCountColumn::sibling(int row, int column, const QModelIndex&) const {
    return index(row, column);
}

QModelIndex PackCountColumn::mapToSource(const QModelIndex& proxyIndex) const {
    if (isPackColumn(proxyIndex))
        return {};
    return QIdentityProxyModel::mapToSource(proxyIndex);
}

QVariant PackCountColumn::data(const QModelIndex& index, int role) const {
    if (!isPackColumn(index))
        return QIdentityProxyModel::data(index, role);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const QAbstractItemModel* source = sourceModel();
    const std::optional<qint64> packs =
        PacksOnHand(source->data(source->index(index.row(), m_onHand), Qt::EditRole),
                    source->data(source->index(index.row(), m_perPack), Qt::EditRole));
    return packs ? QVariant(*packs) : QVariant();
}

QVariant PackCountColumn::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section == packColumn())
        return role == Qt::DisplayRole ? QVariant(m_caption) : QVariant();
    return QIdentityProxyModel::headerData(section, orientation, role);
}

Qt::ItemFlags PackCountColumn::flags(const QModelIndex& index) const {
    if (isPackColumn(index))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QIdentityProxyModel::flags(index);
}

bool PackCountColumn::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (isPackColumn(index))
        return false;
    return QIdentityProxyModel::setData(index, value, role);
}

} // namespace braidmere
