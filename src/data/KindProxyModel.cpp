#include "data/KindProxyModel.h"

#include "core/TypedValues.h"

namespace braidmere {

KindProxyModel::KindProxyModel(QObject* parent)
    : QIdentityProxyModel(parent) {}

void KindProxyModel::setTables(const QStringList& tables) {
    m_tables = tables;
    forgetKinds();
}

void KindProxyModel::setColumnKind(int column, ColumnKind kind) {
    m_byPosition.insert(column, kind);
    forgetKinds();
}

void KindProxyModel::setColumnKind(const QString& columnName, ColumnKind kind) {
    m_byName.insert(columnName.toLower(), kind);
    forgetKinds();
}

void KindProxyModel::setColumnFormat(int column, const ValueFormat& format) {
    m_formats.insert(column, format);
    if (rowCount() > 0 && column < columnCount())
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column));
}

void KindProxyModel::setYesNoAsCheckBox(bool on) {
    if (m_yesNoAsCheckBox == on)
        return;
    m_yesNoAsCheckBox = on;
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void KindProxyModel::setSourceModel(QAbstractItemModel* source) {
    if (QAbstractItemModel* old = sourceModel())
        disconnect(old, nullptr, this, nullptr);
    QIdentityProxyModel::setSourceModel(source);
    m_flatSource = qobject_cast<QAbstractTableModel*>(source) != nullptr;
    forgetKinds();
    if (!source)
        return;
    // Column names can change whenever the source is refilled or reshaped.
    connect(source, &QAbstractItemModel::modelReset, this, &KindProxyModel::forgetKinds);
    connect(source, &QAbstractItemModel::layoutChanged, this, &KindProxyModel::forgetKinds);
    connect(source, &QAbstractItemModel::columnsInserted, this, &KindProxyModel::forgetKinds);
    connect(source, &QAbstractItemModel::columnsRemoved, this, &KindProxyModel::forgetKinds);
    connect(source, &QAbstractItemModel::columnsMoved, this, &KindProxyModel::forgetKinds);
    connect(source, &QAbstractItemModel::headerDataChanged, this, &KindProxyModel::forgetKinds);
}

QModelIndex KindProxyModel::index(int row, int column, const QModelIndex& parent) const {
    // A table's cell is made here as mapping the source's own index would make it: a grid asks for the
    // index of every cell it paints, and asking the source and mapping there and back cost more than the
    // cell's value.
    const QAbstractItemModel* model = sourceModel();
    if (!m_flatSource || !model || parent.isValid())
        return QIdentityProxyModel::index(row, column, parent);
    if (row < 0 || column < 0 || row >= model->rowCount() || column >= model->columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex KindProxyModel::parent(const QModelIndex& child) const {
    // The selection and the views ask for every index's parent, over and over as a row is clicked: a
    // table's rows have none, so nothing is mapped to the source and back to say so.
    if (m_flatSource)
        return {};
    return QIdentityProxyModel::parent(child);
}

void KindProxyModel::forgetKinds() {
    m_resolved.clear();
    m_kindsKnown = false;
}

QString KindProxyModel::sourceColumnName(int column) const {
    return sourceModel()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

ColumnKind KindProxyModel::columnKind(int column) const {
    if (column < 0)
        return ColumnKind::Text;
    // Worked out once for the source's columns: every change of them (a reset, columns added or taken)
    // forgets them.
    if (!m_kindsKnown)
        resolveKinds();
    return column < m_resolved.size() ? m_resolved.at(column) : ColumnKind::Text;
}

void KindProxyModel::resolveKinds() const {
    m_resolved.clear();
    const QAbstractItemModel* source = sourceModel();
    if (!source)
        return;
    const int count = source->columnCount();
    m_resolved.reserve(count);
    for (int c = 0; c < count; ++c) {
        ColumnKind kind = ColumnKind::Text;
        const QString name = sourceColumnName(c);
        if (m_byPosition.contains(c)) {
            kind = m_byPosition.value(c);
        } else if (m_byName.contains(name.toLower())) {
            kind = m_byName.value(name.toLower());
        } else {
            for (const QString& table : m_tables) {
                if (const auto found = ColumnKinds::find(table, name)) {
                    kind = *found;
                    break;
                }
            }
        }
        m_resolved.append(kind);
    }
    m_kindsKnown = true;
}

QVariant KindProxyModel::data(const QModelIndex& index, int role) const {
    const QAbstractItemModel* model = sourceModel();
    if (!index.isValid() || !model)
        return QIdentityProxyModel::data(index, role);
    const ColumnKind kind = columnKind(index.column());
    // The source's index of the same row and column (what mapToSource gives, without its checks).
    const QModelIndex source = createSourceIndex(index.row(), index.column(), index.internalPointer());
    if (role == StoredRole)
        return model->data(source, Qt::EditRole);
    if (kind == ColumnKind::Text && !m_formats.contains(index.column()))
        return model->data(source, role);

    // The stored value is read only for the roles that show it: painting asks for several others.
    switch (role) {
    case Qt::DisplayRole: {
        if (kind == ColumnKind::YesNo && m_yesNoAsCheckBox)
            return {};
        const QVariant stored = model->data(source, Qt::EditRole);
        const auto format = m_formats.constFind(index.column());
        if (format != m_formats.cend())
            return values::display(kind, stored, &*format);
        // The most common cell of a grid, a whole number, straight to its digits as its kind shows it.
        if (kind == ColumnKind::Number && stored.typeId() == QMetaType::LongLong)
            return QString::number(stored.toLongLong());
        return values::display(kind, stored);
    }
    case Qt::EditRole:
        return values::editText(kind, model->data(source, Qt::EditRole));
    case Qt::CheckStateRole:
        if (kind == ColumnKind::YesNo && m_yesNoAsCheckBox)
            return values::fromText(ColumnKind::YesNo, model->data(source, Qt::EditRole))
                           .value_or(QVariant(false))
                           .toBool()
                       ? Qt::Checked
                       : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole:
        if (kind == ColumnKind::Money || kind == ColumnKind::Number || kind == ColumnKind::Percent)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return model->data(source, role);
    default:
        return model->data(source, role);
    }
}

bool KindProxyModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !sourceModel())
        return false;
    const ColumnKind kind = columnKind(index.column());
    const QModelIndex source = mapToSource(index);
    if (role == StoredRole)
        return sourceModel()->setData(source, value, Qt::EditRole);
    if (role == Qt::CheckStateRole) {
        if (kind != ColumnKind::YesNo)
            return QIdentityProxyModel::setData(index, value, role);
        const bool checked = value.toInt() == Qt::Checked;
        return sourceModel()->setData(source, qlonglong(checked ? 1 : 0), Qt::EditRole);
    }
    if (role != Qt::EditRole && role != Qt::DisplayRole)
        return QIdentityProxyModel::setData(index, value, role);
    if (kind == ColumnKind::Text)
        return sourceModel()->setData(source, value, Qt::EditRole);
    const auto stored = values::storedFromText(kind, value);
    if (!stored)
        return false;
    return sourceModel()->setData(source, *stored, Qt::EditRole);
}

Qt::ItemFlags KindProxyModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QIdentityProxyModel::flags(index);
    if (index.isValid() && m_yesNoAsCheckBox && columnKind(index.column()) == ColumnKind::YesNo)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

} // namespace braidmere
