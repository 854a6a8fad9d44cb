#pragma once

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
// looked up by the source column's name (a QSqlQueryModel's field name, else its header text); else Text.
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
    // Yes/no columns as check boxes instead of "Yes"/"No" texts.
    void setYesNoAsCheckBox(bool on);

    void setSourceModel(QAbstractItemModel* source) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The display text of a stored value of the given kind ("" for an empty value).
    static QString displayText(ColumnKind kind, const QVariant& stored);
    // The stored form of typed text or a value; nothing when it does not read as the kind. Empty text
    // stores an empty (NULL) value, except for yes/no, where it is no.
    static std::optional<QVariant> storedValue(ColumnKind kind, const QVariant& typed);

private:
    QString sourceColumnName(int column) const;
    void forgetKinds();

    QStringList m_tables;
    QHash<int, ColumnKind> m_byPosition;
    QHash<QString, ColumnKind> m_byName; // lower-case names
    bool m_yesNoAsCheckBox = false;
    mutable QList<ColumnKind> m_resolved;
};

} // namespace braidmere
