#pragma once

#include "core/PlainNumber.h"
#include "widgets/KeyFilterValidator.h"

#include <QString>
#include <QStyledItemDelegate>

namespace braidmere {

// A grid column's editor with the numeric key filter of a box (TypedKeyFilter): the line editor the grid
// opens on a cell takes what the mode takes, typed, and a paste as the value `reader` reads from it.
// Editors that are numeric already (spin boxes for number values) are left as they are.
class KeyFilterDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit KeyFilterDelegate(const QString& mode, QObject* parent = nullptr,
                               PastedReader reader = &PlainAmount);

    const QString& mode() const { return m_mode; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

private:
    QString m_mode;
    PastedReader m_reader;
};

} // namespace braidmere
