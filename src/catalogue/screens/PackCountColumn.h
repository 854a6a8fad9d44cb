#pragma once

#include <QIdentityProxyModel>

namespace braidmere {

// A product grid with one more column after the last: the packs on hand, the on-hand count divided by the
// items in a pack (PacksOnHand), read-only and computed from the row as shown, so it follows a restock or
// an edited count at once. A pack size of 0 shows an empty cell.
//
// Over a KindProxyModel of a flat table only: the counts are read in their stored form, and a cell maps
// straight to the source's cell of the same row and column, with no trip through the source's index()
// (painting asks for every cell several times).
class PackCountColumn : public QIdentityProxyModel {
    Q_OBJECT
public:
    // The source's columns holding the on-hand count and the pack size, and the new column's caption.
    PackCountColumn(int onHandColumn, int perPackColumn, QString caption, QObject* parent = nullptr);

    int packColumn() const { return m_sourceColumns; }

    void setSourceModel(QAbstractItemModel* source) override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    bool isPackColumn(const QModelIndex& index) const;
    void countSourceColumns();

    int m_onHand;
    int m_perPack;
    QString m_caption;
    QAbstractItemModel* m_source = nullptr; // sourceModel(), kept at hand
    int m_sourceColumns = 0;
};

} // namespace braidmere
