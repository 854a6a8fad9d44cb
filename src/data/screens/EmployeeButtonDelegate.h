#pragma once

#include <QStyledItemDelegate>

namespace braidmere {

// Shows a drop-down button at the right of each cell of a grid's employee column. Nothing is attached
// to the button: a click on it selects the cell as a click anywhere else in it does.
class EmployeeButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit EmployeeButtonDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the button sits in a cell.
    static QRect buttonRect(const QRect& cell);
};

} // namespace braidmere
