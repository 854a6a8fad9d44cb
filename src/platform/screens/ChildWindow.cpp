#include "platform/screens/ChildWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMdiSubWindow>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace braidmere {

namespace {

// What the scroll area holds: the screen, filling it. A scroll area gives a screen whose height depends
// on its width (one with a word-wrapped label) the height its layout would like at that width, and
// scrolls when the window is smaller; the holder answers with the least height the screen's layout needs
// at that width, so such a screen scrolls only when it cannot fit.
class ScreenHolder : public QWidget {
public:
    explicit ScreenHolder(QWidget* screen)
        : m_screen(screen) {
        setObjectName(QStringLiteral("screenHolder"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(screen);
    }

    int heightForWidth(int width) const override {
        QLayout* own = m_screen->layout();
        if (!own || !own->hasHeightForWidth())
            return QWidget::heightForWidth(width);
        const int least = own->totalMinimumHeightForWidth(width);
        // A screen that must scroll all the same is given the room it would like.
        const QWidget* view = parentWidget();
        return !view || least <= view->height() ? least : own->totalHeightForWidth(width);
    }

private:
    QWidget* m_screen;
};

} // namespace

ScreenScroller::ScreenScroller(QWidget* screen)
    : m_screen(screen) {
    setObjectName(QStringLiteral("screenScroller"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWindowTitle(screen->windowTitle());
    setWindowIcon(screen->windowIcon());
    setWidget(new ScreenHolder(screen));
    screen->installEventFilter(this);
    // Deleted by itself, the screen leaves an empty child window: it goes too. Deleted with its child
    // window, the screen finds this scroll area gone first (the destructor below).
    connect(screen, &QObject::destroyed, this, [this] {
        if (QMdiSubWindow* frame = childWindow())
            frame->deleteLater();
    });
}

ScreenScroller::~ScreenScroller() {
    if (m_screen) {
        m_screen->removeEventFilter(this);
        disconnect(m_screen, nullptr, this, nullptr);
    }
}

QMdiSubWindow* ScreenScroller::childWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QSize ScreenScroller::sizeHint() const {
    // The screen's own size, where a plain scroll area would offer a fixed small one.
    const QWidget* shown = m_screen.data();
    if (!shown)
        return QScrollArea::sizeHint();
    const QMargins frame = contentsMargins();
    // Room for the scroll bar down the side, which a screen taller than the work area shows: without it
    // the screen would scroll across as well.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize size = shown->sizeHint().expandedTo(shown->minimumSizeHint()).expandedTo(shown->minimumSize());
    // A word-wrapped label takes the lines it needs at that width.
    if (shown->hasHeightForWidth())
        size.setHeight(std::max(size.height(), shown->heightForWidth(size.width())));
    return size + QSize(frame.left() + frame.right() + bar, frame.top() + frame.bottom());
}

int ScreenScroller::screenHeightFor(int width) const {
    const QWidget* shown = m_screen.data();
    if (!shown)
        return 0;
    const QMargins frame = contentsMargins();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int inner = width - frame.left() - frame.right() - bar;
    const int height = shown->hasHeightForWidth() ? shown->heightForWidth(inner) : shown->sizeHint().height();
    return std::max(height, shown->minimumSizeHint().height()) + frame.top() + frame.bottom();
}

bool ScreenScroller::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_screen)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::WindowTitleChange:
        setWindowTitle(m_screen->windowTitle());
        break;
    case QEvent::WindowIconChange:
        setWindowIcon(m_screen->windowIcon());
        break;
    // Hidden or shown by itself, not with an ancestor (its child window hidden or minimised): its child
    // window follows.
    case QEvent::HideToParent:
        if (QMdiSubWindow* frame = childWindow(); frame && !frame->isHidden()) {
            m_hidForScreen = true;
            frame->hide();
        }
        break;
    case QEvent::ShowToParent:
        if (QMdiSubWindow* frame = childWindow(); frame && std::exchange(m_hidForScreen, false)) {
            // Closed by its close box, the child window hid this scroll area too; minimised, it shows it
            // itself as it is restored.
            if (!frame->isMinimized() && !frame->isShaded())
                show();
            frame->show();
        }
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScreenScroller::closeEvent(QCloseEvent* event) {
    // The screen decides, as it would framed alone.
    event->setAccepted(!m_screen || m_screen->isHidden() || m_screen->close());
}

QWidget* shownScreenOf(const QMdiSubWindow& frame) {
    QWidget* screen = frame.isHidden() ? nullptr : screenOf(frame);
    return screen && !screen->isHidden() ? screen : nullptr;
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
