/*
 * Paints a panel's background and border, and switches the enabled state of its direct child
 * controls together. paintEvent fills with backColor, then draws nothing more, a black box, or a
 * 3-D edge. drawEdge splits BorderStyle into outer and inner bits and draws up to two one-pixel
 * rings in palette colours, the inner one inset when an outer ring is drawn. Each setter calls
 * update so the change shows on the next paint.
 */
#include "widgets/screens/FrameEx.h"

#include <QPainter>

namespace braidmere {

namespace {

// The edge rings by their bits: the colours of the top-left and the bottom-right sides.
struct Ring {
    // Pen colour of the top and left lines; bottomRight colours the other two.
    QPalette::ColorRole topLeft;
    QPalette::ColorRole bottomRight;
};

constexpr Ring kRaisedOuter{QPalette::Midlight, QPalette::Shadow};
// A sunken ring swaps the lighter and darker roles of the raised one, so the light falls on the
// opposite sides.
constexpr Ring kSunkenOuter{QPalette::Dark, QPalette::Light};
constexpr Ring kRaisedInner{QPalette::Light, QPalette::Dark};
constexpr Ring kSunkenInner{QPalette::Shadow, QPalette::Midlight};

void drawRing(QPainter& painter, const QRect& r, const QPalette& palette, const Ring& ring) {
    painter.setPen(palette.color(ring.topLeft));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // The bottom and right lines are drawn last, so the top-right and bottom-left corner pixels
    // take the bottomRight colour.
    painter.setPen(palette.color(ring.bottomRight));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

FrameEx::FrameEx(QWidget* parent)
    : QWidget(parent) {}

void FrameEx::setBorderStyle(int style) {
    m_borderStyle = style;
    update();
}

QColor FrameEx::backColor() const {
    // With no colour set, the palette is read on each call, so the default follows palette
    // changes.
    return m_backColor.value_or(palette().color(QPalette::Button));
}

void FrameEx::setBackColor(const QColor& color) {
    m_backColor = color;
    update();
}

void FrameEx::resetBackColor() {
    m_backColor.reset();
    update();
}

void FrameEx::setContentsEnabled(bool enabled) {
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        // Child windows parented here, such as dialogs, are skipped; grandchildren follow their
        // disabled parent through Qt's own propagation.
        if (!control->isWindow())
            control->setEnabled(enabled);
    }
    m_enabled = enabled;
}

QSize FrameEx::sizeHint() const {
    const QSize hint = QWidget::sizeHint();
    return hint.isValid() ? hint : QSize(320, 33); // 4800 by 495 twips
}

void FrameEx::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, backColor());
    if (m_borderStyle == 0)
        return;
    if (m_borderStyle == 1) {
        painter.setPen(QPen(Qt::black, 0));
        // A width-0 pen is one cosmetic pixel; shrinking the rectangle by one keeps the right and
        // bottom lines inside the widget.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        return;
    }
    drawEdge(painter, area);
}

void FrameEx::drawEdge(QPainter& painter, const QRect& rect) const {
    QRect r = rect;
    const QPalette& colours = palette();
    // Examples: 10 gives outer 2 and inner 8, both sunken; 6 gives sunken outer and raised inner;
    // 3 or 12 fall to the raised ring; 16 draws no ring, only the background.
    const int outer = m_borderStyle & 0x3;
    const int inner = m_borderStyle & 0xC;
    if (outer != 0) {
        drawRing(painter, r, colours, outer == 2 ? kSunkenOuter : kRaisedOuter);
        r.adjust(1, 1, -1, -1);
    }
    if (inner != 0)
        drawRing(painter, r, colours, inner == 8 ? kSunkenInner : kRaisedInner);
}

} // namespace braidmere
