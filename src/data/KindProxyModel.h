#pragma once

#include "core/ValueFormat.h"
#include "data/ColumnKinds.h"

#include <QHash>
#include <QIdentityProxyModel>
#include <QList>
#include <QStringList>

namespace braidmere {

// Shows and edits a model's columns by their kind: money as "$12.50" (stored as whole ten-thousandths),
// yes/no as "Yes"/"No" or a check box (stored as 1/0), dates as M/d/yyyy (stored as ISO text), percentages
// as plain numbers. Typed text is read back into the stored form; text that does not read as the column's
// kind is refused and the stored value stays.
//
// A column's kind comes, first, from setColumnKind; else from the tables or queries given by setTables,
// looked up by the source column's name (its header text); else Text.
class KindProxyModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    // The source's stored value, unformatted: sort on it.
    static constexpr int StoredRole = Qt::UserRole + 0x4B1;

    explicit KindProxyModel(QObject* parent = nullptr);

    // The tables or queries whose columns the source shows, searched in this order for each column name.
    void setTables(const QStringList& tables);
    void setTable(const QString& table) { setTables({table}); }
    const QStringList& tables() const { return m_tables; }
    // An explicit kind for a source column, by position or by name; wins over the tables.
    void setColumnKind(int column, ColumnKind kind);
    void setColumnKind(const QString& columnName, ColumnKind kind);
    ColumnKind columnKind(int column) const;
    // A display format for a source column in place of its kind's own ("$"#,##0.00 for a price list).
    void setColumnFormat(int column, const ValueFormat& format);
    // Yes/no columns as check boxes instead of "Yes"/"No" texts.
    void setYesNoAsCheckBox(bool on);

    void setSourceModel(QAbstractItemModel* source) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;

private:
    QString sourceColumnName(int column) const;
    void resolveKinds() const;
    void forgetKinds();

    QStringList m_tables;
    QHash<int, ColumnKind> m_byPosition;
    QHash<QString, ColumnKind> m_byName; // lower-case names
    QHash<int, ValueFormat> m_formats;
    bool m_yesNoAsCheckBox = false;
    bool m_flatSource = false; // a table's rows: no index has a parent
    mutable QList<ColumnKind> m_resolved;
    mutable bool m_kindsKnown = false;
};

} // namespace braidmere
