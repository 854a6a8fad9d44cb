#include "widgets/screens/LongDropList.h"

#include "widgets/screens/LongDropListView.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtMath>

#include <algorithm>
#include <iterator>

namespace braidmere {

namespace {

// The raster engine shares a fill of 96 lines or more out among helper threads: waking them and waiting
// for them costs far more than filling the few pixels of a scroll bar, the more so on a busy machine. A
// band of this many lines stays on the painting thread (with room for rounding at other pixel ratios).
constexpr int kBandLines = 90;

// The application's style, but with the plain list drop-down: it measures only the rows it shows. The
// list's scroll bar, as tall as the list, is drawn as the style draws it but a band at a time, each band
// on an image of its own lines (a clip would not hold the style's lines to the band) put in its place.
class PlainDropListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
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
        // edges): most bands hold only the groove.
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
};

// One for the process, made on first use: making a style for every box would slow each screen's opening.
QStyle* plainDropListStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new PlainDropListStyle(QApplication::style()->name());
        // Goes with the application, after every window.
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void KeepLongDropListLazy(QComboBox& box, int characters, int visibleRows) {
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.setMinimumContentsLength(characters);
    box.setMaxVisibleItems(visibleRows);
    box.setStyle(plainDropListStyle());
    // Rows of one height placed by arithmetic: nothing is kept or laid out for each row of the list.
    auto* rows = new LongDropListView;
    box.setView(rows);
    rows->verticalScrollBar()->setStyle(plainDropListStyle());
}

} // namespace braidmere
