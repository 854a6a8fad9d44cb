/*
 * Appends a computed column after the source's last one. Its index equals m_sourceColumns, the
 * source's cached column count, which countSourceColumns keeps current on resets, layout changes
 * and column inserts or removals. Indexes are made with createIndex and mapped to the source cell
 * of the same row and column through createSourceIndex, bypassing the source's index(). The extra
 * cell's value comes from PacksOnHand applied to the stored on-hand and per-pack values of its
 * row. flags and setData keep that column read-only, and the constructor's relay announces it
 * again whenever other cells of a row change.
 */
#include "catalogue/screens/PackCountColumn.h"

#include "catalogue/ProductStock.h"
#include "data/KindProxyModel.h"

namespace braidmere {

PackCountColumn::PackCountColumn(int onHandColumn, int perPackColumn, QString caption, QObject* parent)
    : QIdentityProxyModel(parent)
    , m_onHand(onHandColumn)
    , m_perPack(perPackColumn)
    , m_caption(std::move(caption)) {
    // A changed count or pack size changes the figure beside it.
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // A change reported for the pack column itself returns at once, so the signal
                // emitted below does not set this lambda off again.
                if (topLeft.column() == packColumn() || !m_source)
                    return;
                // Any changed column re-announces the pack cells of the same rows; a change to
                // rows 2 to 4 re-announces rows 2 to 4 of the pack column.
                Q_EMIT dataChanged(index(topLeft.row(), packColumn()),
                                   index(bottomRight.row(), packColumn()));
            });
}

void PackCountColumn::setSourceModel(QAbstractItemModel* source) {
    // Drops every connection from the old source to this proxy before the new one is linked.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    // Counted before the base class announces the new source, so the view sees the right columns; and
    // connected before the base class connects its own, so a change of columns is counted before it is
    // passed on.
    m_source = source;
    // With no source the proxy has no columns and no rows.
    m_sourceColumns = source ? source->columnCount() : 0;
    if (source) {
        connect(source, &QAbstractItemModel::modelReset, this, &PackCountColumn::countSourceColumns);
        connect(source, &QAbstractItemModel::layoutChanged, this, &PackCountColumn::countSourceColumns);
        connect(source, &QAbstractItemModel::columnsInserted, this, &PackCountColumn::countSourceColumns);
        connect(source, &QAbstractItemModel::columnsRemoved, this, &PackCountColumn::countSourceColumns);
    }
    QIdentityProxyModel::setSourceModel(source);
}

void PackCountColumn::countSourceColumns() {
    m_sourceColumns = m_source ? m_source->columnCount() : 0;
}

int PackCountColumn::rowCount(const QModelIndex& parent) const {
    // A flat table: any valid parent has no children.
    return parent.isValid() || !m_source ? 0 : m_source->rowCount();
}

int PackCountColumn::columnCount(const QModelIndex& parent) const {
    // A source of 8 columns gives 9 here, and column 8 is the pack column.
    return parent.isValid() || !m_source ? 0 : m_sourceColumns + 1;
}

bool PackCountColumn::isPackColumn(const QModelIndex& index) const {
    // The model check keeps an index of some other model with the same column number from
    // counting.
    return index.isValid() && index.model() == this && index.column() == m_sourceColumns;
}

QModelIndex PackCountColumn::index(int row, int column, const QModelIndex& parent) const {
    // Column m_sourceColumns, the pack column, is accepted; anything beyond it is refused.
    if (parent.isValid() || row < 0 || column < 0 || column > m_sourceColumns || row >= rowCount())
        return {};
    return createIndex(row, column);
}

QModelIndex PackCountColumn::parent(const QModelIndex&) const {
    return {};
}

QModelIndex PackCountColumn::sibling(int row, int column, const QModelIndex&) const {
    return index(row, column);
}

QModelIndex PackCountColumn::mapToSource(const QModelIndex& proxyIndex) const {
    // The pack column has no source cell, so it maps to an invalid index.
    if (!proxyIndex.isValid() || !m_source || isPackColumn(proxyIndex))
        return {};
    // A null internal pointer is right only for a source whose indexes carry none, as a flat
    // table's do.
    return createSourceIndex(proxyIndex.row(), proxyIndex.column(), nullptr);
}

QVariant PackCountColumn::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_source)
        return {};
    if (!isPackColumn(index))
        return m_source->data(createSourceIndex(index.row(), index.column(), nullptr), role);
    // Roles such as alignment or font give nothing for the pack column.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // The counts as stored, not as texts to read back.
    const std::optional<qint64> packs = PacksOnHand(
        m_source->data(createSourceIndex(index.row(), m_onHand, nullptr), KindProxyModel::StoredRole),
        m_source->data(createSourceIndex(index.row(), m_perPack, nullptr), KindProxyModel::StoredRole));
    // When PacksOnHand gives no value, the cell shows empty.
    return packs ? QVariant(*packs) : QVariant();
}

QVariant PackCountColumn::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the display role gets the caption; vertical headers and the source's own columns go to
    // the base class.
    if (orientation == Qt::Horizontal && section == packColumn())
        return role == Qt::DisplayRole ? QVariant(m_caption) : QVariant();
    return QIdentityProxyModel::headerData(section, orientation, role);
}

Qt::ItemFlags PackCountColumn::flags(const QModelIndex& index) const {
    // Enabled and selectable but never editable.
    if (isPackColumn(index))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QIdentityProxyModel::flags(index);
}

bool PackCountColumn::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Writes to the pack column are refused; the others pass to the source.
    if (isPackColumn(index))
        return false;
    return QIdentityProxyModel::setData(index, value, role);
}

} // namespace braidmere
