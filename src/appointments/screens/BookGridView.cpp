#include "appointments/screens/BookGridView.h"

#include "appointments/BookModel.h"

#include <QHeaderView>
#include <QMouseEvent>

namespace braidmere {

BookGridView::BookGridView(QWidget* parent)
    : QTableView(parent) {
    setObjectName(QStringLiteral("MSHFlexGrid1"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(20);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->viewport()->installEventFilter(this);
}

BookModel* BookGridView::bookModel() const {
    return qobject_cast<BookModel*>(model());
}

void BookGridView::setColumnWidths(int width) {
    horizontalHeader()->setDefaultSectionSize(width);
    if (model()) {
        for (int c = 0; c < model()->columnCount(); ++c)
            setColumnWidth(c, width);
    }
}

void BookGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        QTableView::mousePressEvent(event);
        return;
    }
    const QModelIndex at = indexAt(event->position().toPoint());
    m_dragging = false;
    m_dragged = 0;
    if (at.isValid()) {
        setCurrentIndex(at);
        m_dragged = at.data(BookModel::AppointmentIdRole).toLongLong();
        m_dragging = m_dragged != 0;
    }
    event->accept();
    Q_EMIT pickedUp(m_dragged);
}

void BookGridView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (!m_dragging)
        return;
    m_dragging = false;
    const QPoint pos = event->position().toPoint();
    const QModelIndex to = viewport()->rect().contains(pos) ? indexAt(pos) : QModelIndex();
    Q_EMIT dropped(m_dragged, to);
}

bool BookGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalHeader()->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        m_dragging = false;
        Q_EMIT pressedOnTimes();
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

} // namespace braidmere
