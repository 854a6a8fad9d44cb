/*
 * A table view for the appointment book that turns right-button presses and releases into pick-up
 * and drop signals. It marks pressed cells through BookModel's colour overrides. A right press on
 * a cell records the appointment id under the pointer and emits pickedUp. The matching release
 * clears the press colours and, if an appointment was picked up, emits dropped with the cell under
 * the pointer. A right press on the time labels is caught by a filter on the vertical header's
 * viewport and ends any pick-up.
 */
#include "appointments/screens/BookGridView.h"

#include "appointments/BookModel.h"
#include "widgets/screens/BandedScrollBars.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace braidmere {

BookGridView::BookGridView(QWidget* parent)
    : QTableView(parent) {
    setObjectName(QStringLiteral("MSHFlexGrid1"));
    // The current cell is marked by its focus frame alone, so its own colours (and a press's) show.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Rows are a fixed 20 pixels high and cannot be dragged taller.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Lets eventFilter see presses on the time labels, which the view's own mouse handlers never
    // receive.
    verticalHeader()->viewport()->installEventFilter(this);
    // The bar beside a day's rows is as tall as the book and repaints with every date shown.
    DrawScrollBarsInBands(*this);
}

BookModel* BookGridView::bookModel() const {
    return qobject_cast<BookModel*>(model());
}

void BookGridView::setColumnWidths(int width) {
    // The default covers columns a later fill adds. The loop resizes the columns there now.
    horizontalHeader()->setDefaultSectionSize(width);
    if (model()) {
        for (int c = 0; c < model()->columnCount(); ++c)
            setColumnWidth(c, width);
    }
}

void BookGridView::mousePressEvent(QMouseEvent* event) {
    // Runs before the base class moves the current cell. On a left press it therefore marks the
    // cell that was current before the press.
    if (BookModel* book = bookModel())
        book->setCellText(currentIndex(), BookModel::kPressedText);
    if (event->button() != Qt::RightButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    const QModelIndex at = indexAt(event->position().toPoint());
    m_dragging = false;
    m_dragged = 0;
    // A press outside any cell still emits pickedUp, with 0.
    if (at.isValid()) {
        setCurrentIndex(at);
        if (BookModel* book = bookModel())
            book->setCellBack(at, BookModel::kPressedBack);
        // A free cell gives 0, so nothing is picked up and the release emits no drop.
        m_dragged = at.data(BookModel::AppointmentIdRole).toLongLong();
        m_dragging = m_dragged != 0;
    }
    event->accept();
    Q_EMIT pickedUp(m_dragged);
}

void BookGridView::mouseReleaseEvent(QMouseEvent* event) {
    // Before any drop, whose fill clears every press colour anyway.
    BookModel* book = bookModel();
    // Runs for every button, before the right-button branch, so any release can give the text
    // colour back.
    if (book && m_releaseRestoresText)
        book->setCellText(currentIndex(), QColor());
    if (event->button() != Qt::RightButton) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    if (book)
        book->setCellBack(currentIndex(), QColor());
    event->accept();
    if (!m_dragging)
        return;
    m_dragging = false;
    const QPoint pos = event->position().toPoint();
    // A point outside the viewport, over the headings or the time labels or past the grid, could
    // still map to a row or column scrolled out of view, so it counts as no cell.
    const QModelIndex to = viewport()->rect().contains(pos) ? indexAt(pos) : QModelIndex();
    Q_EMIT dropped(m_dragged, to);
}

bool BookGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalHeader()->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        m_dragging = false;
        Q_EMIT pressedOnTimes();
        // Consumes the press so the header does not act on it.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace braidmere
