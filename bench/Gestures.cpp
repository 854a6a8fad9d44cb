#include "Gestures.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

namespace braidmere::bench {

namespace {

// A mouse event with the buttons held during it, which a drag's moves need.
void sendMouse(QWidget& to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(to.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&to, &event);
}

} // namespace

bool dropDownTo(QComboBox& box, int row) {
    if (row < 0 || row >= box.count())
        return false;
    // Dropped down by its key: a click would open it too, but the list ignores a click on a row that
    // comes sooner after it than a double click would.
    if (!box.view()->isVisible())
        QTest::keyClick(&box, Qt::Key_F4);
    QAbstractItemView* list = box.view();
    if (!list->isVisible())
        return false;
    // The list lays its rows out when it is next idle; laid out now, so that the row it is scrolled to is
    // the one shown.
    list->doItemsLayout();
    list->scrollTo(box.model()->index(row, box.modelColumn()), QAbstractItemView::PositionAtCenter);
    QApplication::processEvents();
    const QRect cell = list->visualRect(box.model()->index(row, box.modelColumn()));
    return list->viewport()->rect().contains(cell.center());
}

void clickListRow(QComboBox& box, int row) {
    QAbstractItemView* list = box.view();
    const QPoint cell = list->visualRect(box.model()->index(row, box.modelColumn())).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell);
}

void dragHandle(QScrollBar& bar, int value) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    QStyle* style = bar.style();
    const QRect groove =
        style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
    const QRect handle =
        style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    const bool across = bar.orientation() == Qt::Horizontal;
    const int span = across ? groove.width() - handle.width() : groove.height() - handle.height();
    const int to =
        QStyle::sliderPositionFromValue(bar.minimum(), bar.maximum(), value, span, option.upsideDown);
    const QPoint grip = handle.center();
    const QPoint target = across ? QPoint(groove.left() + to + (grip.x() - handle.left()), grip.y())
                                 : QPoint(grip.x(), groove.top() + to + (grip.y() - handle.top()));
    sendMouse(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
}

void turnWheel(QWidget& over, int notches) {
    const QPointF at = QRectF(over.rect()).center();
    QWheelEvent event(at, QPointF(over.mapToGlobal(at)), QPoint(),
                      QPoint(0, -QWheelEvent::DefaultDeltasPerStep * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&over, &event);
}

} // namespace braidmere::bench
