#pragma once

#include <QProxyStyle>

class QAbstractScrollArea;

namespace braidmere {

// The application's style, with a tall scroll bar drawn a band of fewer than 96 lines at a time, each band
// on an image of its own lines put in its place: the raster engine shares a fill of 96 lines or more out
// among helper threads, and waking them and waiting for them costs far more than filling the few pixels of
// a scroll bar, the more so on a busy machine. The bar looks exactly as the style draws it at once.
class BandedScrollBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

// One for the process, made on first use and gone with the application.
QStyle* bandedScrollBarStyle();

// Gives a view's scroll bars the banded style: a grid as tall as a screen repaints its bar at every
// change of what it shows.
void DrawScrollBarsInBands(QAbstractScrollArea& area);

} // namespace braidmere
