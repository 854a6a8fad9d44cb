#include "widgets/screens/TypedKeyFilter.h"

#include "core/InvisibleCharacters.h"
#include "widgets/screens/RefusedInput.h"
#include "widgets/screens/TypedMinusFilter.h"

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

// The characters of a pasted text that a box keeping it as it stands takes: those that show, of the basic
// plane ("GC-2044", "O'Neil", "Muñoz"), not a private-use character, one beyond the basic plane (an
// emoji), a control character or a line break.
QString shownText(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (c.isPrint() && !IsInvisibleCharacter(c.unicode()))
            kept.append(c);
    }
    return kept;
}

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

TypedKeyFilter::TypedKeyFilter(KeyFilterValidator::Mode mode, Pasted pasted, PastedReader reader,
                               QObject* parent)
    : QObject(parent)
    , m_validator(keyFilterModeName(mode))
    , m_pasted(pasted)
    , m_reader(reader) {}

void TypedKeyFilter::install(QLineEdit& box, const QString& mode, Pasted pasted, PastedReader reader) {
    delete box.findChild<TypedKeyFilter*>(QString(), Qt::FindDirectChildrenOnly);
    delete box.findChild<TypedMinusFilter*>(QString(), Qt::FindDirectChildrenOnly);
    const KeyFilterValidator::Mode chosen = KeyFilterValidator::modeOf(mode);
    if (chosen == KeyFilterValidator::Mode::Any)
        return;
    box.installEventFilter(new TypedKeyFilter(chosen, pasted, reader, &box));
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
    if (!box.isReadOnly())
        SignRefused(box, KeyFilterValidator::takes(m_validator.mode()));
    return true;
}

bool TypedKeyFilter::insertsPasted(const QLineEdit& box, const QString& text) const {
    return !box.isReadOnly() && (m_pasted == Pasted::Read || shownText(text) != text);
}

std::optional<QString> TypedKeyFilter::pastedText(const QLineEdit& box, const QString& text) const {
    // A box that keeps a pasted gift number as it stands keeps what shows of it.
    if (m_pasted == Pasted::Kept)
        return shownText(text);
    // The others take the value their reader reads, whole, where the mode's form has room for it beside
    // what the box holds: never the digits left after the characters it refuses ("($5.00)" is no 5.00,
    // "1e3" no 13).
    const std::optional<QString> value = m_reader(text);
    if (!value || refusesTyped(box, *value))
        return std::nullopt;
    return value;
}

void TypedKeyFilter::insertPasted(QLineEdit& box, const QString& text) const {
    if (box.isReadOnly() || text.isEmpty())
        return;
    const std::optional<QString> put = pastedText(box, text);
    // What the box refuses or leaves out of the text is said, never dropped without a word.
    if (!put || (m_pasted == Pasted::Kept && *put != text))
        SignRefused(box, KeyFilterValidator::takes(m_validator.mode()));
    if (!put || (put->isEmpty() && !box.hasSelectedText()))
        return;
    box.insert(*put);
}

void TypedKeyFilter::showMenu(QLineEdit& box, const QPoint& where) {
    QMenu* menu = box.createStandardContextMenu();
    RedirectMenuPaste(*menu, box, [this, &box] { insertPasted(box, QGuiApplication::clipboard()->text()); });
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
            insertPasted(*box, QGuiApplication::clipboard()->text());
            return true;
        }
        // Whatever the keyboard, its text is judged whole against what the box takes: a mark or a joiner
        // would be held unseen ("1", a left-to-right mark, "25" shows as 125), a private-use character or
        // one beyond the basic plane (a mathematical bold 2) would show but read as no digit.
        const QString typed = TypedText(*key);
        return !typed.isEmpty() && refusedTyped(*box, typed);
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
        insertPasted(*box, drop->mimeData()->text());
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
        insertPasted(*box, QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
    default:
        return false;
    }
}

} // namespace braidmere
