#pragma once

#include <QString>
#include <QStyledItemDelegate>

namespace braidmere {

// A grid column's editor with the numeric key filter of a box (see KeyFilterValidator): the line
// editor the grid opens on a cell accepts what the mode accepts. Editors that are numeric already
// (spin boxes for number values) are left as they are.
class KeyFilterDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit KeyFilterDelegate(const QString& mode, QObject* parent = nullptr);

    const QString& mode() const { return m_mode; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    QString m_mode;
};

} // namespace braidmere
