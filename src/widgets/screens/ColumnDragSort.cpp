#include "widgets/screens/ColumnDragSort.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <cmath>

namespace braidmere {

namespace {

const QColor kSilver(192, 192, 192);

// Data cells at positions 0, 2, 4... are silver, whichever column stands there.
class PositionShading : public QStyledItemDelegate {
public:
    PositionShading(QHeaderView& header, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_header(header) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_header.visualIndex(index.column()) % 2 == 0)
            option->backgroundBrush = kSilver;
    }

private:
    QHeaderView& m_header;
};

} // namespace

void BoldHeader(QTableView& grid, const QColor& background) {
    QHeaderView& header = *grid.horizontalHeader();
    QFont bold = header.font();
    bold.setBold(true);
    header.setFont(bold);
    if (background.isValid()) {
        QPalette shade = header.palette();
        shade.setColor(QPalette::Button, background);
        shade.setColor(QPalette::Window, background);
        header.setPalette(shade);
    }
}

void ShadeEverySecondColumn(QTableView& grid) {
    grid.setItemDelegate(new PositionShading(*grid.horizontalHeader(), &grid));
}

ColumnDragSort::ColumnDragSort(QTableView& grid, Sort sort)
    : QObject(&grid)
    , m_grid(grid)
    , m_header(*grid.horizontalHeader())
    , m_sort(std::move(sort)) {
    ShadeEverySecondColumn(m_grid);
    m_header.viewport()->installEventFilter(this);
}

int ColumnDragSort::columnAt(int place) const {
    return m_header.logicalIndex(place);
}

QPoint ColumnDragSort::twipsOf(const QPointF& pixels) const {
    const double perPixelX = 1440.0 / m_header.logicalDpiX();
    const double perPixelY = 1440.0 / m_header.logicalDpiY();
    return {int(std::lround(pixels.x() * perPixelX)), int(std::lround(pixels.y() * perPixelY))};
}

bool ColumnDragSort::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_header.viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        m_pressTwips = twipsOf(press->position());
        m_dragColumn = -1;
        m_armed = true;
        return false;
    }
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        if (!m_armed || move->buttons() != Qt::LeftButton || m_dragColumn != -1)
            return m_dragColumn != -1;
        const QPoint now = twipsOf(move->position());
        const int distance = std::abs(m_pressTwips.x() - now.x()) + std::abs(m_pressTwips.y() - now.y());
        const QPoint at = move->position().toPoint();
        if (distance < kDragTwips || !m_header.viewport()->rect().contains(at))
            return false;
        m_dragColumn = m_header.logicalIndexAt(at);
        if (m_dragColumn != -1)
            m_header.viewport()->setCursor(Qt::DragMoveCursor);
        return m_dragColumn != -1;
    }
    case QEvent::MouseButtonRelease: {
        auto* release = static_cast<QMouseEvent*>(event);
        const bool dragging = m_armed && m_dragColumn != -1;
        m_armed = false;
        if (!dragging)
            return false;
        endDrag();
        drop(release->position());
        return true;
    }
    default:
        return false;
    }
}

void ColumnDragSort::endDrag() {
    m_header.viewport()->unsetCursor();
}

void ColumnDragSort::drop(const QPointF& at) {
    const QPoint point = at.toPoint();
    // Only a drop on the header row moves a column.
    if (!m_header.viewport()->rect().contains(point))
        return;
    const int target = m_header.logicalIndexAt(point);
    if (target == -1)
        return;
    m_grid.setUpdatesEnabled(false);
    m_header.moveSection(m_header.visualIndex(m_dragColumn), m_header.visualIndex(target));
    DoSort();
    m_grid.setUpdatesEnabled(true);
    Q_EMIT columnsSorted(columnAt(0));
}

void ColumnDragSort::DoSort() {
    if (!m_sort || m_header.count() == 0)
        return;
    // A model read again forgets the header's places and widths: they are put back as they stood.
    const QByteArray places = m_header.saveState();
    const bool updates = m_grid.updatesEnabled();
    m_grid.setUpdatesEnabled(false);
    m_sort(columnAt(0));
    m_header.restoreState(places);
    m_grid.setUpdatesEnabled(updates);
}

} // namespace braidmere
