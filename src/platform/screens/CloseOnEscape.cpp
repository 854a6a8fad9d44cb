#include "platform/screens/CloseOnEscape.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace braidmere {

namespace {

class EscapeCloses : public QObject {
public:
    explicit EscapeCloses(QWidget& window)
        : QObject(&window) {
        setObjectName(QStringLiteral("escapeCloses"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key a control did not take travels up to the window; the window's own handler has it first
        // (the calculator's Esc clears its entry).
        if (event->type() != QEvent::KeyPress || watched != parent() || m_delivering)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        key->accept();
        m_delivering = true;
        static_cast<QObject*>(window)->event(key); // the window's own key handling, without this filter
        m_delivering = false;
        if (!key->isAccepted())
            window->close();
        return true;
    }

private:
    bool m_delivering = false;
};

} // namespace

void CloseOnEscape(QWidget& window) {
    if (!window.findChild<EscapeCloses*>(QStringLiteral("escapeCloses"), Qt::FindDirectChildrenOnly))
        new EscapeCloses(window);
}

} // namespace braidmere
