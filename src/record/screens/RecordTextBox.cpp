#include "record/screens/RecordTextBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace braidmere {

namespace {

// The line edit's own margins around its text (as QLineEdit keeps them), and the box's frame.
constexpr int kTextBoxHorizontalMargin = 2;
constexpr int kTextBoxVerticalMargin = 1;
constexpr int kTextBoxFrame = 1;

// Between edits the box is read as the editable text it stands for: its value, its name and whether it
// takes typing. While it is edited the focus is in its line edit, which speaks for itself.
class RecordTextBoxAccessible : public QAccessibleWidget {
public:
    explicit RecordTextBoxAccessible(RecordTextBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return static_cast<const RecordTextBox*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const auto* box = static_cast<const RecordTextBox*>(widget());
        s.editable = !box->isReadOnly();
        s.readOnly = box->isReadOnly();
        s.focusable = true;
        return s;
    }
};

// The text cut to the box's width, never through a character: a letter outside the basic plane is two code
// units, and half of one would be stored as a replacement character.
QString cutToWidth(const QString& text, int width) {
    QString cut = text.size() > width ? text.left(width) : text;
    if (!cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

QAccessibleInterface* recordTextBoxAccessible(const QString& key, QObject* object) {
    if (key == QLatin1String(RecordTextBox::staticMetaObject.className()) && object->isWidgetType())
        return new RecordTextBoxAccessible(static_cast<RecordTextBox*>(object));
    return nullptr;
}

} // namespace

RecordTextBox::RecordTextBox(QWidget* parent)
    : QWidget(parent)
    , m_editor(new QLineEdit(this)) {
    static const bool accessible = [] {
        QAccessible::installFactory(recordTextBoxAccessible);
        return true;
    }();
    (void)accessible;

    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    // Most fields hold Latin text, which needs no shaping (Qt still shapes the scripts that do).
    QFont plain = font();
    plain.setStyleStrategy(QFont::StyleStrategy(plain.styleStrategy() | QFont::PreferNoShaping));
    setFont(plain);

    m_editor->setFrame(false);
    // What the line edit leaves of a mouse event is not the box's to handle again.
    m_editor->setAttribute(Qt::WA_NoMousePropagation);
    m_editor->hide();
    m_editor->installEventFilter(this);
    connect(m_editor, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_text = wholeCharacters(text);
        Q_EMIT textEdited(m_text);
    });
    connect(m_editor, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (m_syncing)
            return;
        m_text = wholeCharacters(text);
        update();
        Q_EMIT textChanged(m_text);
    });
    connect(m_editor, &QLineEdit::editingFinished, this, &RecordTextBox::editingFinished);
    connect(m_editor, &QLineEdit::returnPressed, this, &RecordTextBox::returnPressed);
}

QString RecordTextBox::wholeCharacters(const QString& text) {
    // The line edit cuts what is pasted at its width, through a character if need be.
    const QString whole = cutToWidth(text, m_editor->maxLength());
    if (whole.size() != text.size()) {
        const bool was = std::exchange(m_syncing, true);
        m_editor->setText(whole);
        m_syncing = was;
    }
    return whole;
}

void RecordTextBox::setText(const QString& text) {
    const QString cut = cutToWidth(text, maxLength());
    const bool changed = cut != m_text;
    m_text = cut;
    if (isEditing()) {
        const bool was = std::exchange(m_syncing, true);
        m_editor->setText(cut);
        m_syncing = was;
    } else {
        m_editorStale = true;
    }
    update();
    if (!changed)
        return;
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent told(this, m_text);
        QAccessible::updateAccessibility(&told);
    }
    Q_EMIT textChanged(m_text);
}

void RecordTextBox::showValue(const QString& text) {
    if (text == m_text)
        return;
    if (isEditing()) {
        // Shown as it is edited: the line edit takes it at once.
        const bool was = std::exchange(m_syncing, true);
        m_editor->setText(text);
        m_syncing = was;
        m_text = m_editor->text();
    } else {
        m_text = cutToWidth(text, maxLength());
        m_editorStale = true;
    }
    update();
}

int RecordTextBox::maxLength() const {
    return m_editor->maxLength();
}

void RecordTextBox::setMaxLength(int length) {
    const bool was = std::exchange(m_syncing, true);
    m_editor->setMaxLength(length);
    m_syncing = was;
    if (m_text.size() > m_editor->maxLength())
        setText(m_text);
}

bool RecordTextBox::isReadOnly() const {
    return m_editor->isReadOnly();
}

void RecordTextBox::setReadOnly(bool readOnly) {
    m_editor->setReadOnly(readOnly);
    // Tab visits the boxes a person types in; a click still reaches a read-only one to copy from it.
    setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
    update();
}

void RecordTextBox::setValidator(const QValidator* validator) {
    m_editor->setValidator(validator);
}

const QValidator* RecordTextBox::validator() const {
    return m_editor->validator();
}

int RecordTextBox::cursorPosition() const {
    return m_editorStale ? int(m_text.size()) : m_editor->cursorPosition();
}

void RecordTextBox::setCursorPosition(int position) {
    syncEditor();
    m_editor->setCursorPosition(position);
}

void RecordTextBox::selectAll() {
    syncEditor();
    m_editor->selectAll();
}

QString RecordTextBox::selectedText() const {
    return m_editorStale ? QString() : m_editor->selectedText();
}

bool RecordTextBox::isEditing() const {
    return !m_editor->isHidden();
}

QSize RecordTextBox::sizeHint() const {
    // A line edit's: room for 17 characters, in a frame as the style gives one.
    ensurePolished();
    const QFontMetrics metrics(font());
    const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const int h = std::max(metrics.height(), std::max(14, icon - 2)) + 2 * kTextBoxVerticalMargin;
    const int w = metrics.horizontalAdvance(u'x') * 17 + 2 * kTextBoxHorizontalMargin;
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

QSize RecordTextBox::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int h = metrics.height() + 2 * kTextBoxVerticalMargin;
    const int w = metrics.maxWidth() + 2 * kTextBoxHorizontalMargin;
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

void RecordTextBox::setShownForm(std::function<QString(const QString&)> form) {
    m_shownForm = std::move(form);
    update();
}

QString RecordTextBox::shownText() const {
    return m_shownForm ? m_shownForm(m_text) : m_text;
}

void RecordTextBox::syncEditor() {
    if (!std::exchange(m_editorStale, false))
        return;
    const bool was = std::exchange(m_syncing, true);
    m_editor->setText(m_text);
    m_syncing = was;
}

void RecordTextBox::beginEditing(Qt::FocusReason reason) {
    if (!isEditing()) {
        syncEditor();
        m_editor->setAccessibleName(accessibleName());
        m_editor->setAccessibleDescription(accessibleDescription());
        m_editor->setGeometry(rect().adjusted(kTextBoxFrame, kTextBoxFrame, -kTextBoxFrame, -kTextBoxFrame));
        m_editor->show();
        update();
    }
    if (hasFocus()) {
        // Tab goes on from the line edit: it follows the box, wherever the screen's Tab order put the box.
        if (m_editor->previousInFocusChain() != this)
            setTabOrder(this, m_editor);
        m_editor->setFocus(reason);
    }
}

void RecordTextBox::endEditing() {
    m_editor->hide();
    update();
}

QRect RecordTextBox::textRect() const {
    const int h = kTextBoxFrame + kTextBoxHorizontalMargin;
    return rect().adjusted(h, kTextBoxFrame, -h, -kTextBoxFrame);
}

void RecordTextBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QPalette::ColorGroup group = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    painter.setPen(colours.color(group, QPalette::Mid));
    painter.setBrush(colours.brush(group, QPalette::Base));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // While edited the line edit draws the text.
    if (isEditing() || m_text.isEmpty())
        return;
    painter.setPen(colours.color(group, QPalette::Text));
    painter.drawText(textRect(),
                     int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)) |
                         Qt::TextSingleLine,
                     shownText());
}

void RecordTextBox::resizeEvent(QResizeEvent*) {
    m_editor->setGeometry(rect().adjusted(kTextBoxFrame, kTextBoxFrame, -kTextBoxFrame, -kTextBoxFrame));
}

void RecordTextBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void RecordTextBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    beginEditing(event->reason());
}

bool RecordTextBox::focusNextPrevChild(bool next) {
    // The line edit lies after the box in the focus chain: going back from it passes the box by.
    if (next || !isEditing())
        return QWidget::focusNextPrevChild(next);
    const Qt::FocusPolicy policy = focusPolicy();
    setFocusPolicy(Qt::NoFocus);
    const bool moved = QWidget::focusNextPrevChild(next);
    setFocusPolicy(policy);
    return moved;
}

bool RecordTextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A menu of the line edit's own or another window does not end the edit.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            endEditing();
    }
    return QWidget::eventFilter(watched, event);
}

void RecordTextBox::forward(QEvent* event) {
    syncEditor();
    event->setAccepted(false);
    sendToEditor(*event);
    // A key the line edit left has gone on to the box's parents already.
    event->accept();
}

void RecordTextBox::sendToEditor(QEvent& event) {
    const bool was = std::exchange(m_forwarding, true);
    QCoreApplication::sendEvent(m_editor, &event);
    m_forwarding = was;
}

void RecordTextBox::forwardMouse(QMouseEvent* event) {
    syncEditor();
    QMouseEvent mapped(event->type(), m_editor->mapFrom(this, event->position()), event->scenePosition(),
                       event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                       event->pointingDevice());
    sendToEditor(mapped);
    event->setAccepted(mapped.isAccepted());
}

void RecordTextBox::keyPressEvent(QKeyEvent* event) {
    // A key the line edit left goes on to the box's parents; a key sent to the box itself rather than to
    // the focus is the line edit's.
    if (m_forwarding || m_editor->hasFocus())
        event->ignore();
    else
        forward(event);
}

void RecordTextBox::keyReleaseEvent(QKeyEvent* event) {
    if (m_forwarding || m_editor->hasFocus())
        event->ignore();
    else
        forward(event);
}

void RecordTextBox::mousePressEvent(QMouseEvent* event) {
    beginEditing(Qt::MouseFocusReason);
    forwardMouse(event);
}

void RecordTextBox::mouseMoveEvent(QMouseEvent* event) {
    if (isEditing())
        forwardMouse(event);
    else
        event->ignore();
}

void RecordTextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (isEditing())
        forwardMouse(event);
    else
        event->ignore();
}

void RecordTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    beginEditing(Qt::MouseFocusReason);
    forwardMouse(event);
}

void RecordTextBox::contextMenuEvent(QContextMenuEvent* event) {
    if (m_forwarding) {
        event->ignore();
        return;
    }
    syncEditor();
    QContextMenuEvent mapped(event->reason(), m_editor->mapFrom(this, event->pos()), event->globalPos(),
                             event->modifiers());
    sendToEditor(mapped);
    event->setAccepted(mapped.isAccepted());
}

void RecordTextBox::dragEnterEvent(QDragEnterEvent* event) {
    if (m_forwarding) {
        event->ignore();
        return;
    }
    syncEditor();
    QDragEnterEvent mapped(m_editor->mapFrom(this, event->position()).toPoint(), event->possibleActions(),
                           event->mimeData(), event->buttons(), event->modifiers());
    sendToEditor(mapped);
    event->setDropAction(mapped.dropAction());
    event->setAccepted(mapped.isAccepted());
}

void RecordTextBox::dragMoveEvent(QDragMoveEvent* event) {
    if (m_forwarding) {
        event->ignore();
        return;
    }
    syncEditor();
    QDragMoveEvent mapped(m_editor->mapFrom(this, event->position()).toPoint(), event->possibleActions(),
                          event->mimeData(), event->buttons(), event->modifiers());
    sendToEditor(mapped);
    event->setDropAction(mapped.dropAction());
    event->setAccepted(mapped.isAccepted());
}

void RecordTextBox::dragLeaveEvent(QDragLeaveEvent* event) {
    if (!m_forwarding)
        sendToEditor(*event);
}

void RecordTextBox::dropEvent(QDropEvent* event) {
    if (m_forwarding) {
        event->ignore();
        return;
    }
    syncEditor();
    QDropEvent mapped(m_editor->mapFrom(this, event->position()), event->possibleActions(), event->mimeData(),
                      event->buttons(), event->modifiers());
    sendToEditor(mapped);
    event->setDropAction(mapped.dropAction());
    event->setAccepted(mapped.isAccepted());
}

} // namespace braidmere
