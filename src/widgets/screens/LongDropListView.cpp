/*
 * Shows a list model as rows of one fixed height whose places are computed from row numbers, with
 * no per-row layout. The vertical scroll bar counts rows, not pixels: its value is the first row
 * shown. rowAtY, visualRect, indexAt, selection and painting all derive positions from that value
 * and rowHeight. updateGeometries sets the bar's range from the row count, and paintEvent asks the
 * model only for rows inside the area to repaint. The row height is cached until a font or style
 * change, and the hovered point is kept for painting.
 */
#include "widgets/screens/LongDropListView.h"

#include <QAccessible>
#include <QEvent>
#include <QHoverEvent>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace braidmere {

LongDropListView::LongDropListView(QWidget* parent)
    : QListView(parent) {
    // Rows span the viewport's full width, so nothing scrolls sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
}

int LongDropListView::rowHeight() const {
    // Zero means not yet measured; a font 16 pixels high gives rows of 20.
    if (m_rowHeight <= 0)
        m_rowHeight = fontMetrics().height() + 4;
    return m_rowHeight;
}

int LongDropListView::rows() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int LongDropListView::firstRowShown() const {
    return verticalScrollBar()->value();
}

int LongDropListView::rowsInSight() const {
    // At least one, so page steps and the scroll range stay sensible when the viewport is shorter
    // than a row.
    return std::max(1, viewport()->height() / rowHeight());
}

int LongDropListView::rowAtY(int y) const {
    const int h = rowHeight();
    // Rounded down, above the viewport too (a drag out of its top).
    return firstRowShown() + (y >= 0 ? y / h : -((-y + h - 1) / h));
}

QRect LongDropListView::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex() ||
        index.column() != modelColumn())
        return {};
    // Row 105 with first row 100 and h 20 is placed at y 100; rows above the first get negative y.
    return {0, (index.row() - firstRowShown()) * rowHeight(), viewport()->width(), rowHeight()};
}

QModelIndex LongDropListView::indexAt(const QPoint& point) const {
    if (!model() || point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    const int row = rowAtY(point.y());
    // A point below the last row hits nothing, while points below the viewport can still map to a
    // real row.
    if (row >= rows())
        return {};
    return model()->index(row, modelColumn(), rootIndex());
}

void LongDropListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model() || index.parent() != rootIndex())
        return;
    // The scroll bar's range follows the rows only once a pending layout is done.
    executeDelayedItemsLayout();
    const int row = index.row();
    const int first = firstRowShown();
    const int sight = rowsInSight();
    // Starting from the current first row keeps EnsureVisible still when the row is already shown.
    // With first 100 and 10 in sight, row 115 gives top 106. A negative top, as from
    // PositionAtBottom near row 0, is clamped by the scroll bar to its range.
    int top = first;
    switch (hint) {
    case EnsureVisible:
        if (row < first)
            top = row;
        else if (row >= first + sight)
            top = row - sight + 1;
        break;
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        top = row - sight + 1;
        break;
    case PositionAtCenter:
        top = row - sight / 2;
        break;
    }
    verticalScrollBar()->setValue(top);
}

void LongDropListView::doItemsLayout() {
    // Nothing to place row by row: the scroll bar takes the number of rows.
    QAbstractItemView::doItemsLayout();
}

QModelIndex LongDropListView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int count = rows();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    // One row less than a screenful, so a row stays in sight across a page; 10 in sight gives 9.
    const int page = std::max(1, rowsInSight() - 1);
    int row = current.isValid() ? current.row() : -1;
    if (row < 0) {
        // With no current row, any key lands on row 0, except End, which lands on the last.
        row = action == MoveEnd ? count - 1 : 0;
    } else {
        switch (action) {
        case MoveUp:
        case MovePrevious:
            --row;
            break;
        case MoveDown:
        case MoveNext:
            ++row;
            break;
        case MovePageUp:
            row -= page;
            break;
        case MovePageDown:
            row += page;
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = count - 1;
            break;
        case MoveLeft:
        case MoveRight:
            break;
        }
    }
    // The clamp keeps Up at the first row and Down or Page Down at the last.
    return model()->index(std::clamp(row, 0, count - 1), modelColumn(), rootIndex());
}

int LongDropListView::horizontalOffset() const {
    return 0;
}

int LongDropListView::verticalOffset() const {
    // In pixels for the base view: first row 100 at height 20 gives 2000.
    return firstRowShown() * rowHeight();
}

bool LongDropListView::isIndexHidden(const QModelIndex&) const {
    return false;
}

void LongDropListView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    if (!model() || !selectionModel())
        return;
    const QRect r = rect.normalized();
    const int from = std::max(0, rowAtY(r.top()));
    const int to = std::min(rows() - 1, rowAtY(r.bottom()));
    // An empty or off-side rectangle still passes `command` with an empty selection, so clearing
    // flags take effect.
    if (from > to || r.right() < 0 || r.left() >= viewport()->width()) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    selectionModel()->select(QItemSelection(model()->index(from, modelColumn(), rootIndex()),
                                            model()->index(to, modelColumn(), rootIndex())),
                             command);
}

QRegion LongDropListView::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int first = firstRowShown();
    // One past the fully shown rows, so a partly shown bottom row is included.
    const int last = first + rowsInSight();
    for (const QItemSelectionRange& range : selection) {
        // Ranges under another parent, or not covering the shown column, do not appear in this
        // view.
        if (range.parent() != rootIndex() || range.left() > modelColumn() || range.right() < modelColumn())
            continue;
        const int top = std::max(range.top(), first);
        const int bottom = std::min(range.bottom(), last);
        if (top <= bottom)
            region +=
                QRect(0, (top - first) * rowHeight(), viewport()->width(), (bottom - top + 1) * rowHeight());
    }
    return region;
}

void LongDropListView::updateGeometries() {
    QScrollBar* bar = verticalScrollBar();
    const int sight = rowsInSight();
    bar->setSingleStep(1);
    bar->setPageStep(sight);
    // The maximum is the row count less a screenful so the last page ends on the last row: 50000
    // rows with 20 in sight give 0 to 49980.
    bar->setRange(0, std::max(0, rows() - sight));
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void LongDropListView::scrollContentsBy(int, int) {
    // Positions come from the scroll value, so the whole viewport is repainted rather than
    // shifted.
    viewport()->update();
}

// The list view's own handling of these places rows; this view has none to place.
void LongDropListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                   const QList<int>& roles) {
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void LongDropListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
#if QT_CONFIG(accessibility)
    // A reader follows the row the keys stand on.
    if (QAccessible::isActive() && current.isValid()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
#endif
    QAbstractItemView::currentChanged(current, previous);
}

void LongDropListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive()) {
        // One row is chosen at a time: the first of each range is the row.
        if (!selected.isEmpty()) {
            QAccessibleEvent event(this, QAccessible::SelectionAdd);
            event.setChild(selected.first().top());
            QAccessible::updateAccessibility(&event);
        }
        if (!deselected.isEmpty()) {
            QAccessibleEvent event(this, QAccessible::SelectionRemove);
            event.setChild(deselected.first().top());
            QAccessible::updateAccessibility(&event);
        }
    }
#endif
    QAbstractItemView::selectionChanged(selected, deselected);
}

void LongDropListView::paintEvent(QPaintEvent* event) {
    if (!model())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The base state is saved and restored for each row, so flags set for one row do not carry to
    // the next.
    const QStyle::State state = option.state;
    const bool enabled = state & QStyle::State_Enabled;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const QItemSelectionModel* selections = selectionModel();
    // The off-view point (-1, -1) gives -1, meaning no row is hovered.
    const int hovered = viewport()->rect().contains(m_hover) ? rowAtY(m_hover.y()) : -1;
    const int h = rowHeight();
    const int first = firstRowShown();
    const QRect area = event->rect();
    // Only rows crossing the repaint area are read, about a screenful however long the model is.
    const int from = std::max(0, rowAtY(area.top()));
    const int to = std::min(rows() - 1, rowAtY(area.bottom()));
    QPainter painter(viewport());
    for (int row = from; row <= to; ++row) {
        const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
        option.rect = QRect(0, (row - first) * h, viewport()->width(), h);
        option.state = state;
        if (selections && selections->isSelected(index))
            option.state |= QStyle::State_Selected;
        // A row's own enabled flag counts only while the view is enabled; a disabled view paints
        // every row disabled.
        if (enabled) {
            const bool on = model()->flags(index) & Qt::ItemIsEnabled;
            option.state.setFlag(QStyle::State_Enabled, on);
            option.palette.setCurrentColorGroup(on ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        option.state.setFlag(QStyle::State_MouseOver, row == hovered);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void LongDropListView::resizeEvent(QResizeEvent* event) {
    // At once: the list view would place its rows again a moment later.
    QAbstractItemView::resizeEvent(event);
}

void LongDropListView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Clearing the cache makes the next rowHeight measure the new font, and the scroll range
        // is recomputed with it.
        m_rowHeight = 0;
        updateGeometries();
    }
    QListView::changeEvent(event);
}

bool LongDropListView::viewportEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const QPoint at = static_cast<QHoverEvent*>(event)->position().toPoint();
        // Repaints only when the hover moves to another row or returns after leaving; a move
        // within one row just records the point.
        if (rowAtY(at.y()) != rowAtY(m_hover.y()) || !viewport()->rect().contains(m_hover)) {
            m_hover = at;
            viewport()->update();
        }
        m_hover = at;
        break;
    }
    case QEvent::HoverLeave:
    case QEvent::Leave:
        // The old point is returned, so a leave repaints only if a row was hovered.
        if (std::exchange(m_hover, QPoint(-1, -1)) != QPoint(-1, -1))
            viewport()->update();
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

QSize LongDropListView::viewportSizeHint() const {
    // Not measured over the rows: a list of the width and rows the box gives it.
    return QAbstractItemView::viewportSizeHint();
}

} // namespace braidmere
