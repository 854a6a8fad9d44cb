/*
 * Draws each cell as its usual text squeezed to the left of a raised push-button bevel holding a
 * down arrow at the cell's right edge, and widens the size hint to make room for that button;
 * buttonRect is the one place the button is measured, for painting and for anyone hit-testing it.
 */
#include "data/screens/EmployeeButtonDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace braidmere {

EmployeeButtonDelegate::EmployeeButtonDelegate(QObject* parent)
    : QStyledItemDelegate(parent) {}

QRect EmployeeButtonDelegate::buttonRect(const QRect& cell) {
    // As wide as the cell is tall, but never wider than the cell itself.
    const int width = qMin(cell.height(), cell.width());
    // right() is inclusive, hence the +1: a cell from x 0 to 99 and 20 tall puts the button at x
    // 80 to 99.
    return QRect(cell.right() - width + 1, cell.top(), width, cell.height());
}

void EmployeeButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    const QRect button = buttonRect(option.rect);
    QStyleOptionViewItem text(option);
    // The text ends one pixel before the button, so the delegate's text and selection never paint
    // under it.
    text.rect.setRight(button.left() - 1);
    QStyledItemDelegate::paint(painter, text, index);

    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    QStyleOptionButton frame;
    frame.rect = button;
    // Only the enabled flag is carried over, so a disabled grid shows a greyed button.
    frame.state = QStyle::State_Raised | (option.state & QStyle::State_Enabled);
    style->drawControl(QStyle::CE_PushButtonBevel, &frame, painter, option.widget);
    QStyleOption arrow;
    arrow.rect = button.adjusted(3, 3, -3, -3);
    arrow.state = option.state & QStyle::State_Enabled;
    arrow.palette = option.palette;
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
}

QSize EmployeeButtonDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The extra width equals the height, the width of the button in a cell whose height is
    // unchanged.
    size.rwidth() += size.height();
    return size;
}

} // namespace braidmere
