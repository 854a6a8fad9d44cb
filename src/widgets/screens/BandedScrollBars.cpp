#include "widgets/screens/BandedScrollBars.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QtMath>

#include <algorithm>
#include <iterator>

namespace braidmere {

namespace {

// A band of this many lines stays on the painting thread (with room for rounding at other pixel ratios).
constexpr int kBandLines = 90;

} // namespace

void BandedScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const QRect whole = option ? option->rect : QRect();
    const qreal ratio = painter && painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int bands = (qCeil(whole.height() * ratio) + kBandLines - 1) / kBandLines;
    if (control != CC_ScrollBar || !bar || !painter || bands < 2) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const int step = (whole.height() + bands - 1) / bands;
    // Only the parts that reach into a band are drawn on it (with a pixel or two to spare for their
    // edges): most bands hold only the groove. A clip would not hold the style's lines to the band.
    const SubControl parts[] = {SC_ScrollBarSubLine, SC_ScrollBarAddLine, SC_ScrollBarSlider,
                                SC_ScrollBarSubPage, SC_ScrollBarAddPage, SC_ScrollBarFirst,
                                SC_ScrollBarLast};
    QRect reach[std::size(parts)];
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        if (bar->subControls & parts[i])
            reach[i] = subControlRect(control, bar, parts[i], widget).adjusted(-2, -2, 2, 2);
    }
    QStyleOptionSlider part = *bar;
    for (int top = whole.top(); top <= whole.bottom(); top += step) {
        const QRect band(whole.left(), top, whole.width(), std::min(step, whole.bottom() + 1 - top));
        part.subControls = bar->subControls & SC_ScrollBarGroove;
        for (std::size_t i = 0; i < std::size(parts); ++i) {
            if (reach[i].intersects(band))
                part.subControls |= parts[i];
        }
        QImage lines((QSizeF(band.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        lines.setDevicePixelRatio(ratio);
        lines.fill(Qt::transparent);
        {
            QPainter on(&lines);
            on.setRenderHints(painter->renderHints());
            on.setLayoutDirection(painter->layoutDirection());
            on.setFont(painter->font());
            on.setPen(painter->pen());
            on.setBrush(painter->brush());
            on.translate(-band.topLeft());
            QProxyStyle::drawComplexControl(control, &part, &on, widget);
        }
        painter->drawImage(band.topLeft(), lines);
    }
}

QStyle* bandedScrollBarStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new BandedScrollBarStyle(QApplication::style()->name());
        // Goes with the application, after every window.
        style->setParent(qApp);
    }
    return style;
}

void DrawScrollBarsInBands(QAbstractScrollArea& area) {
    area.verticalScrollBar()->setStyle(bandedScrollBarStyle());
    area.horizontalScrollBar()->setStyle(bandedScrollBarStyle());
}

} // namespace braidmere
