#pragma once

#include <QPointer>
#include <QScrollArea>

class QMdiSubWindow;

namespace braidmere {

// A screen of the main window's work area stands in a scroll area inside its child window, so that a
// screen larger than the work area, or a child window made smaller than its screen, scrolls rather than
// squashing the screen's boxes or pushing them out of reach. The scroll area carries the screen's title
// and hands a close to the screen, which may refuse it.
class ScreenScroller : public QScrollArea {
public:
    explicit ScreenScroller(QWidget* screen);

    QWidget* screen() const { return m_screen; }
    QSize sizeHint() const override;
    // The height the screen would like when the scroll area is `width` wide, scroll bar included.
    int screenHeightFor(int width) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_screen;
};

// The child window that frames a screen of the work area, through its scroll area; null for a screen
// that is a window of its own.
QMdiSubWindow* childWindowOf(const QWidget& screen);
// The screen a child window frames.
QWidget* screenOf(const QMdiSubWindow& frame);

} // namespace braidmere
