#include "platform/screens/ChildWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMdiSubWindow>
#include <QStyle>

namespace braidmere {

ScreenScroller::ScreenScroller(QWidget* screen) {
    setObjectName(QStringLiteral("screenScroller"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWindowTitle(screen->windowTitle());
    setWindowIcon(screen->windowIcon());
    setWidget(screen);
    screen->installEventFilter(this);
}

QSize ScreenScroller::sizeHint() const {
    // The screen's own size, where a plain scroll area would offer a fixed small one.
    const QWidget* shown = widget();
    if (!shown)
        return QScrollArea::sizeHint();
    const QMargins frame = contentsMargins();
    // Room for the scroll bar down the side, which a screen taller than the work area shows: without it
    // the screen would scroll across as well.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return shown->sizeHint().expandedTo(shown->minimumSizeHint()).expandedTo(shown->minimumSize()) +
           QSize(frame.left() + frame.right() + bar, frame.top() + frame.bottom());
}

bool ScreenScroller::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget()) {
        if (event->type() == QEvent::WindowTitleChange)
            setWindowTitle(widget()->windowTitle());
        else if (event->type() == QEvent::WindowIconChange)
            setWindowIcon(widget()->windowIcon());
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScreenScroller::closeEvent(QCloseEvent* event) {
    // The screen decides, as it would framed alone.
    event->setAccepted(!widget() || widget()->isHidden() || widget()->close());
}

QMdiSubWindow* childWindowOf(const QWidget& screen) {
    if (screen.isWindow())
        return nullptr;
    for (QWidget* w = screen.parentWidget(); w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
            return frame;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

QWidget* screenOf(const QMdiSubWindow& frame) {
    if (auto* scroller = dynamic_cast<ScreenScroller*>(frame.widget()))
        return scroller->screen();
    return frame.widget();
}

} // namespace braidmere
