#include "widgets/screens/TypedKeyFilter.h"

#include "core/InvisibleCharacters.h"
#include "widgets/screens/RefusedInput.h"
#include "widgets/screens/TypedMinusFilter.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace braidmere {

namespace {

QString keyFilterModeName(KeyFilterValidator::Mode mode) {
    switch (mode) {
    case KeyFilterValidator::Mode::Int:
        return QStringLiteral("Int");
    case KeyFilterValidator::Mode::Real:
        return QStringLiteral("Real");
    case KeyFilterValidator::Mode::Any:
        break;
    }
    return {};
}

} // namespace

TypedKeyFilter::TypedKeyFilter(KeyFilterValidator::Mode mode, Pasted pasted, QObject* parent)
    : QObject(parent)
    , m_validator(keyFilterModeName(mode))
    , m_pasted(pasted) {}

void TypedKeyFilter::install(QLineEdit& box, const QString& mode, Pasted pasted) {
    delete box.findChild<TypedKeyFilter*>(QString(), Qt::FindDirectChildrenOnly);
    delete box.findChild<TypedMinusFilter*>(QString(), Qt::FindDirectChildrenOnly);
    // A box filtered before through its validator loses it: the validator would clean text from code.
    if (const QValidator* old = box.validator(); qobject_cast<const KeyFilterValidator*>(old)) {
        box.setValidator(nullptr);
        if (old->parent() == &box)
            delete old;
    }
    const KeyFilterValidator::Mode chosen = KeyFilterValidator::modeOf(mode);
    if (chosen == KeyFilterValidator::Mode::Any)
        return;
    box.installEventFilter(new TypedKeyFilter(chosen, pasted, &box));
    if (chosen == KeyFilterValidator::Mode::Real)
        box.installEventFilter(new TypedMinusFilter(&box));
}

bool TypedKeyFilter::refusesTyped(const QLineEdit& box, const QString& typed) const {
    return m_validator.allowedOf(typed) != typed ||
           !m_validator.wellFormed(m_validator.allowedOf(TextWithInsertion(box, typed)));
}

bool TypedKeyFilter::refusedTyped(QLineEdit& box, const QString& typed) const {
    if (!refusesTyped(box, typed))
        return false;
    SignRefused(box, KeyFilterValidator::takes(m_validator.mode()));
    return true;
}

bool TypedKeyFilter::insertsPasted(const QLineEdit& box, const QString& text) const {
    return !box.isReadOnly() && (m_pasted == Pasted::Filtered || HoldsInvisibleCharacter(text));
}

void TypedKeyFilter::insertFiltered(QLineEdit& box, const QString& text) const {
    if (box.isReadOnly())
        return;
    // Whatever else a box keeps of a paste, it never holds a character it does not show.
    const QString seen = WithoutInvisibleCharacters(text);
    const QString kept = m_pasted == Pasted::Kept ? seen : m_validator.allowedOf(seen);
    const bool refusedWhole = m_pasted == Pasted::Filtered &&
                              !m_validator.wellFormed(m_validator.allowedOf(TextWithInsertion(box, kept)));
    // What the box leaves out of the text is said, never dropped without a word.
    if (kept != text || refusedWhole)
        SignRefused(box, KeyFilterValidator::takes(m_validator.mode()));
    if ((kept.isEmpty() && !box.hasSelectedText()) || refusedWhole)
        return;
    box.insert(kept);
}

void TypedKeyFilter::showMenu(QLineEdit& box, const QPoint& where) {
    QMenu* menu = box.createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // Named in newer Qt; known by its text before.
        if (action->objectName() != u"edit-paste" && !action->text().startsWith(QLineEdit::tr("&Paste")))
            continue;
        action->disconnect(&box); // the box's own paste, however Qt connected it
        connect(action, &QAction::triggered, &box,
                [this, &box] { insertFiltered(box, QGuiApplication::clipboard()->text()); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(where);
}

bool TypedKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste) && insertsPasted(*box, QGuiApplication::clipboard()->text())) {
            insertFiltered(*box, QGuiApplication::clipboard()->text());
            return true;
        }
        // A mark or a joiner would be held unseen ("1", a left-to-right mark, "25" shows as 125), with or
        // without the modifiers some keyboards type it with.
        if (HoldsFormatCharacter(key->text())) {
            if (!box->isReadOnly())
                SignRefused(*box, KeyFilterValidator::takes(m_validator.mode()));
            return true;
        }
        // Other shortcuts (Ctrl+C, Ctrl+X) and keys without text (arrows, Backspace) pass.
        if (key->text().isEmpty() || !key->text().at(0).isPrint() ||
            key->modifiers().testAnyFlags(Qt::ControlModifier | Qt::MetaModifier))
            return false;
        return refusedTyped(*box, key->text());
    }
    case QEvent::InputMethod: {
        const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
        return !committed.isEmpty() && refusedTyped(*box, committed);
    }
    case QEvent::ContextMenu:
        if (!insertsPasted(*box, QGuiApplication::clipboard()->text()))
            return false;
        showMenu(*box, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // Text moved within the box is the box's own.
        if (drop->source() == box || !drop->mimeData()->hasText() ||
            !insertsPasted(*box, drop->mimeData()->text()))
            return false;
        QDragLeaveEvent leave; // ends the box's drop caret
        QCoreApplication::sendEvent(box, &leave);
        box->setCursorPosition(box->cursorPositionAt(drop->position().toPoint()));
        insertFiltered(*box, drop->mimeData()->text());
        drop->acceptProposedAction();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where the system has one (X11).
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection() ||
            !insertsPasted(*box, QGuiApplication::clipboard()->text(QClipboard::Selection)))
            return false;
        box->setCursorPosition(box->cursorPositionAt(mouse->position().toPoint()));
        insertFiltered(*box, QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
    default:
        return false;
    }
}

} // namespace braidmere
