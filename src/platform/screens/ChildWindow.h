#pragma once

#include <QPointer>
#include <QScrollArea>

class QMdiSubWindow;

namespace braidmere {

// A screen of the main window's work area stands in a scroll area inside its child window, so that a
// screen larger than the work area, or a child window made smaller than its screen, scrolls rather than
// squashing the screen's boxes or pushing them out of reach. The scroll area carries the screen's title
// and hands a close to the screen, which may refuse it. A screen that closes, whichever way, takes its
// child window with it: hidden by itself (its own Close, Esc, a close list), it hides the child window,
// which shows again with it; deleted by itself (a screen deleted on close), it deletes the child window.
class ScreenScroller : public QScrollArea {
public:
    explicit ScreenScroller(QWidget* screen);
    ~ScreenScroller() override;

    QWidget* screen() const { return m_screen; }
    QSize sizeHint() const override;
    // The height the screen would like when the scroll area is `width` wide, scroll bar included.
    int screenHeightFor(int width) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiSubWindow* childWindow() const;

    QPointer<QWidget> m_screen;
    bool m_hidForScreen = false; // the child window was hidden because its screen was
};

// The child window that frames a screen of the work area, through its scroll area; null for a screen
// that is a window of its own.
QMdiSubWindow* childWindowOf(const QWidget& screen);
// The screen a child window frames; null once the screen is gone.
QWidget* screenOf(const QMdiSubWindow& frame);
// The screen a child window shows: null for a hidden child window, or one whose screen is gone or hidden,
// which counts as no screen at all. Whatever reads the open screens of the work area reads them so.
QWidget* shownScreenOf(const QMdiSubWindow& frame);

} // namespace braidmere
