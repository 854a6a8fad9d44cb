#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QMainWindow;
class QWidget;

namespace braidmere {

// While a screen of the main window is in front (a child window of its work area, or a window of its
// own that the main window owns), Alt and the underlined letter of one of the screen's enabled, visible
// buttons press that button, as they would in a window of its own. They press it as a click does: the
// focus moves to the button first (where the button takes the focus), so the box left behind checks and
// writes its own value before the button acts, and a box that refuses to be left keeps the focus and
// nothing is pressed. Qt gives such a letter to the main window's menu bar when the menu has it too: the
// screen's buttons share its shortcuts, and the menu bar takes an ambiguous letter for itself. Any other
// key, Alt alone and the mouse still reach the menu. Made once with the main window, whose child it is.
class ScreenLetters : public QObject {
    Q_OBJECT
public:
    explicit ScreenLetters(QMainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The screen in front that holds the focus; nullptr when the focus is on the main window itself.
    QWidget* screenInFront() const;
    // The screen's enabled, visible buttons whose letter is this key, in the order of their focus chain.
    QList<QAbstractButton*> buttonsFor(const QWidget& screen, const QKeySequence& key) const;
    // Presses the button as a click does: the focus first, where the button takes it.
    static void press(QAbstractButton& button);

    QMainWindow& m_window;
    // The buttons found when the key was offered as a shortcut, pressed when the key itself comes.
    QList<QPointer<QAbstractButton>> m_taken;
    QKeySequence m_takenKey;
};

} // namespace braidmere
