/*
 * Puts a bar of its own beside a grid whose model holds only a window of the order's rows, and
 * moves that window as the view scrolls. The bar's range is the hidden inner bar's maximum plus
 * the rows outside the window, and its value is the window's start plus the inner value; update()
 * copies these in under m_syncing. Moving the bar calls showFrom, which moves the window through
 * moveWindow near an edge; the view's own scrolling goes through scrolled(), which moves the
 * window later, from the event loop.
 */
#include "record/screens/WindowedGridBar.h"

#include "record/RecordTableModel.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <utility>

namespace braidmere {

WindowedGridBar::WindowedGridBar(QTableView& grid, RecordTableModel& rows, int windowRows,
                                 std::function<bool(qint64 first)> moveWindow, std::function<bool()> shows)
    : QObject(&grid)
    , m_grid(grid)
    , m_rows(rows)
    , m_windowRows(windowRows)
    , m_moveWindow(std::move(moveWindow))
    , m_shows(std::move(shows))
    , m_bar(new QScrollBar(Qt::Vertical, &grid)) {
    // Per item, so the inner bar's value counts rows and adds straight onto windowStart.
    m_grid.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    QScrollBar* inner = m_grid.verticalScrollBar();
    m_bar->setObjectName(QStringLiteral("gridScrollBar"));
    m_grid.addScrollBarWidget(m_bar, Qt::AlignTop);
    inner->hide();
    connect(inner, &QScrollBar::rangeChanged, this, &WindowedGridBar::update);
    connect(inner, &QScrollBar::valueChanged, this, &WindowedGridBar::scrolled);
    connect(&m_rows, &RecordTableModel::modelReset, this, &WindowedGridBar::update);
    connect(&m_rows, &RecordTableModel::rowsInserted, this, &WindowedGridBar::update);
    connect(&m_rows, &RecordTableModel::rowsRemoved, this, &WindowedGridBar::update);
    connect(m_bar, &QScrollBar::valueChanged, this, [this](int top) {
        if (!m_syncing)
            showFrom(top);
    });
    m_grid.doItemsLayout();
    update();
}

WindowedGridBar::~WindowedGridBar() {
    delete m_bar;
}

void WindowedGridBar::update() {
    const QScrollBar* inner = m_grid.verticalScrollBar();
    const bool was = std::exchange(m_syncing, true);
    // An inner maximum of 180 with 10,000 rows outside the window gives a range of 0 to 10,180,
    // cut to INT_MAX for the int bar.
    m_bar->setRange(0, int(std::min<qint64>(inner->maximum() + m_rows.rowsOutside(), INT_MAX)));
    m_bar->setPageStep(inner->pageStep());
    m_bar->setSingleStep(inner->singleStep());
    m_bar->setValue(int(std::min<qint64>(m_rows.windowStart() + inner->value(), INT_MAX)));
    m_syncing = was;
}

void WindowedGridBar::scrolled() {
    update();
    if (m_syncing || m_recentring)
        return;
    const QScrollBar* inner = m_grid.verticalScrollBar();
    const int margin = m_windowRows / 4;
    // Near the start only when rows lie before the window, and near the end only when rowsOutside
    // exceeds windowStart, so some lie after it. A window of 400 has a margin of 100.
    const bool nearStart = m_rows.windowStart() > 0 && inner->value() < margin;
    const bool nearEnd =
        m_rows.rowsOutside() > m_rows.windowStart() && inner->value() > inner->maximum() - margin;
    if (!nearStart && !nearEnd)
        return;
    // Not from inside the view's own scrolling: once it has finished, the window moves.
    m_recentring = true;
    // m_recentring keeps one move queued at a time, and the move reads the inner value again when
    // it runs.
    QTimer::singleShot(0, this, [this] {
        m_recentring = false;
        if (showing())
            showFrom(m_rows.windowStart() + m_grid.verticalScrollBar()->value());
    });
}

void WindowedGridBar::showFrom(qint64 top) {
    if (!showing())
        return;
    QScrollBar* inner = m_grid.verticalScrollBar();
    const int margin = m_windowRows / 4;
    const bool beforeEnd = m_rows.rowsOutside() > m_rows.windowStart();
    qint64 at = top - m_rows.windowStart();
    if ((m_rows.windowStart() > 0 && at < margin) || (beforeEnd && at > inner->maximum() - margin)) {
        // This recentres the window: top 5,200, a window of 400 and a page of 20 start it at
        // 5,010, which leaves top 190 rows in.
        m_moveWindow(top - (m_windowRows - inner->pageStep()) / 2);
        at = top - m_rows.windowStart();
    }
    const bool was = std::exchange(m_syncing, true);
    inner->setValue(int(std::clamp<qint64>(at, 0, inner->maximum())));
    m_syncing = was;
    update();
}

void WindowedGridBar::fitRowNumbers() {
    QHeaderView* header = m_grid.verticalHeader();
    // A grid whose screen hid its row numbers (the gift log) has none to fit.
    if (header->isHidden() && header->testAttribute(Qt::WA_WState_ExplicitShowHide))
        return;
    QStyleOptionHeader option;
    option.initFrom(header);
    option.orientation = Qt::Vertical;
    // As many nines as the total has digits: 12,345 rows measure "99999", and an empty order still
    // measures one.
    option.text = QString(QString::number(std::max<qint64>(1, m_rows.totalRows())).size(), u'9');
    const QSize text = header->fontMetrics().size(0, option.text);
    header->setMinimumWidth(
        header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, text, header).width());
}

} // namespace braidmere
