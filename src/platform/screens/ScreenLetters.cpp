#include "platform/screens/ScreenLetters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace braidmere {

ScreenLetters::ScreenLetters(QMainWindow& window)
    : QObject(&window)
    , m_window(window) {
    setObjectName(QStringLiteral("screenLetters"));
    // The key is offered as a shortcut to the focus widget of whichever window has it, and a window of
    // its own is no child of the main window: only the application sees every one.
    QCoreApplication::instance()->installEventFilter(this);
}

QWidget* ScreenLetters::screenInFront() const {
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (auto* child = qobject_cast<QMdiSubWindow*>(widget))
            return child->mdiArea() && child->mdiArea()->window() == &m_window ? child : nullptr;
        if (widget->isWindow()) {
            if (widget == &m_window)
                return nullptr;
            // A window the main window owns: its menu bar's letters reach into it (a tool window's).
            for (const QWidget* owner = widget->parentWidget(); owner; owner = owner->parentWidget()) {
                if (owner == &m_window)
                    return widget;
            }
            return nullptr;
        }
    }
    return nullptr;
}

QList<QAbstractButton*> ScreenLetters::buttonsFor(const QWidget& screen, const QKeySequence& key) const {
    QList<QAbstractButton*> found;
    // Round the window's focus chain from the screen: the order Tab takes, which a form may have set
    // apart from the order its controls were made in.
    QWidget* widget = screen.nextInFocusChain();
    for (int steps = 0; widget && widget != &screen && steps < 100000;
         ++steps, widget = widget->nextInFocusChain()) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        // Not a button of a dialog the screen opened: that window has its own letters.
        if (button && screen.isAncestorOf(button) && button->window() == screen.window() &&
            button->isVisible() && button->isEnabled() && button->shortcut() == key &&
            !found.contains(button))
            found << button;
    }
    return found;
}

void ScreenLetters::press(QAbstractButton& button) {
    if (button.focusPolicy() != Qt::NoFocus) {
        // The focus first, as a click moves it: the box being left checks and writes its own value before
        // the button acts. A box that refuses to be left keeps the focus (or its check hides the button),
        // and then nothing is pressed, as a click would press nothing then.
        const QPointer<QAbstractButton> pressed(&button);
        button.setFocus(Qt::ShortcutFocusReason);
        if (!pressed || QApplication::focusWidget() != pressed || !pressed->isVisible())
            return;
    }
    // At once, not shown pressed a moment first: the keys typed next reach wherever the button's work leaves
    // the focus, and none is lost on the button meanwhile.
    button.click();
}

bool ScreenLetters::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        m_taken.clear();
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier || key->key() == Qt::Key_Alt ||
            QApplication::activePopupWidget())
            return QObject::eventFilter(watched, event);
        const QWidget* screen = screenInFront();
        if (!screen)
            return QObject::eventFilter(watched, event);
        const QKeySequence letter(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
        for (QAbstractButton* button : buttonsFor(*screen, letter))
            m_taken << button;
        if (m_taken.isEmpty())
            return QObject::eventFilter(watched, event);
        // Taken here, the key is no shortcut: it comes as a key press, and presses the button then.
        m_takenKey = letter;
        key->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && !m_taken.isEmpty()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()))) !=
            m_takenKey) {
            m_taken.clear();
            return QObject::eventFilter(watched, event);
        }
        QList<QAbstractButton*> buttons;
        for (const QPointer<QAbstractButton>& button : std::as_const(m_taken)) {
            if (button && button->isVisible() && button->isEnabled())
                buttons << button;
        }
        m_taken.clear();
        if (key->isAutoRepeat() || buttons.isEmpty())
            return true;
        if (buttons.size() == 1) {
            press(*buttons.first());
            return true;
        }
        // Several share the letter: each press moves the focus to the next of them, as a window's own
        // letters do.
        const qsizetype at = buttons.indexOf(QApplication::focusWidget());
        QAbstractButton* next = buttons.at((at + 1) % buttons.size());
        next->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        next->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace braidmere
