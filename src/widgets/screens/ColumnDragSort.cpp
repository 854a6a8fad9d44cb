#include "widgets/screens/ColumnDragSort.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include <cmath>
#include <optional>

namespace braidmere {

namespace {

const QColor kSilver(192, 192, 192);

// Data cells at positions 0, 2, 4... are silver, whichever column stands there. A cell that holds a text
// alone (no check box, icon, font or colour of its own) and fits its line, or is elided as the view elides
// it, is painted here: the style's painting of an item lays its text out more than once, which is most of a
// grid's repaint. A text the view would wrap onto more lines is left to the style.
class PositionShading : public QStyledItemDelegate {
public:
    PositionShading(QHeaderView& header, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_header(header) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        for (const int role :
             {Qt::CheckStateRole, Qt::DecorationRole, Qt::FontRole, Qt::ForegroundRole, Qt::BackgroundRole}) {
            if (index.data(role).isValid()) {
                QStyledItemDelegate::paint(painter, option, index);
                return;
            }
        }
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const QVariant value = index.data(Qt::DisplayRole);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
        QString text = value.isValid() ? displayText(value, option.locale) : QString();
        const QFontMetrics& metrics = option.fontMetrics;
        if (text.size() * metrics.maxWidth() > textRect.width() &&
            metrics.horizontalAdvance(text) > textRect.width()) {
            // A text too long for its cell, which the view may wrap onto more lines.
            if (option.features & QStyleOptionViewItem::WrapText) {
                QStyledItemDelegate::paint(painter, option, index);
                return;
            }
            text = metrics.elidedText(text, option.textElideMode, textRect.width());
        }
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (option.state & QStyle::State_Active) ? QPalette::Normal
                                                                                   : QPalette::Inactive;
        if (selected)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        else if (shaded(index))
            painter->fillRect(option.rect, kSilver);
        if (!text.isEmpty()) {
            const QVariant aligned = index.data(Qt::TextAlignmentRole);
            const Qt::Alignment alignment =
                aligned.isValid() ? Qt::Alignment(aligned.toInt()) : option.displayAlignment;
            // Placed as the style places a line: its box aligned in the cell, the text on its baseline. Only
            // a text not to the left needs its width, which costs a layout of it.
            const QFontMetricsF& exact = exactMetrics(option.font);
            const bool leftAligned =
                (QStyle::visualAlignment(option.direction, alignment) & Qt::AlignLeft) != 0;
            const QSize box(leftAligned ? 0 : qRound(exact.horizontalAdvance(text)),
                            qRound(exact.ascent() + exact.descent()));
            const QRect placed = QStyle::alignedRect(option.direction, alignment, box, textRect);
            painter->save();
            painter->setFont(option.font);
            painter->setPen(
                option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
            painter->drawText(QPointF(placed.left(), placed.top() + exact.ascent()), text);
            painter->restore();
        }
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.state |= QStyle::State_KeyboardFocusChange;
            focus.backgroundColor =
                option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (shaded(index))
            option->backgroundBrush = kSilver;
    }

private:
    bool shaded(const QModelIndex& index) const { return m_header.visualIndex(index.column()) % 2 == 0; }

    // The grid's font's exact metrics, made once while the font stays.
    const QFontMetricsF& exactMetrics(const QFont& font) const {
        if (!m_metrics || m_metricsFont != font) {
            m_metricsFont = font;
            m_metrics.emplace(font);
        }
        return *m_metrics;
    }

    QHeaderView& m_header;
    mutable QFont m_metricsFont;
    mutable std::optional<QFontMetricsF> m_metrics;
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
    , m_viewport(m_header.viewport())
    , m_sort(std::move(sort)) {
    ShadeEverySecondColumn(m_grid);
    m_viewport->installEventFilter(this);
}

ColumnDragSort::~ColumnDragSort() {
    if (m_viewport)
        m_viewport->removeEventFilter(this);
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
    // Only the three mouse events reach the header, which has them only while it is whole and shown.
    const QEvent::Type type = event->type();
    if (watched != m_viewport ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return false;
    switch (type) {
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
    // The new rows laid out while nothing paints: left to the view's own timer, the layout would paint the
    // whole grid a second time.
    m_grid.doItemsLayout();
    m_grid.setUpdatesEnabled(updates);
}

} // namespace braidmere
