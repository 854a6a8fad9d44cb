#include "platform/screens/ControlConventions.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace braidmere {

namespace {

const char kTabStopKept[] = "braidmereTabStopKept";
const char kCaptionsKept[] = "braidmereCaptionsKept";
const char kTabsKept[] = "braidmereTabsKept";

void tabLeavesText(QWidget& box) {
    if (KeepsTabsInText(box))
        return;
    if (auto* text = qobject_cast<QTextEdit*>(&box))
        text->setTabChangesFocus(true);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box))
        plain->setTabChangesFocus(true);
}

bool isReadOnly(const QWidget& box, bool* known) {
    *known = true;
    if (const auto* line = qobject_cast<const QLineEdit*>(&box))
        return line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&box))
        return spin->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(&box))
        return text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&box))
        return plain->isReadOnly();
    *known = false;
    return false;
}

void followReadOnly(QWidget& box) {
    // The line edit inside a spin box or a combo box is its owner's to manage.
    if (qobject_cast<QAbstractSpinBox*>(box.parentWidget()) || qobject_cast<QComboBox*>(box.parentWidget()))
        return;
    bool known = false;
    const bool readOnly = isReadOnly(box, &known);
    if (!known)
        return;
    const QVariant kept = box.property(kTabStopKept);
    if (readOnly && !kept.isValid() && (box.focusPolicy() & Qt::TabFocus)) {
        box.setProperty(kTabStopKept, int(box.focusPolicy()));
        box.setFocusPolicy(Qt::ClickFocus);
    } else if (!readOnly && kept.isValid()) {
        box.setProperty(kTabStopKept, QVariant());
        if (box.focusPolicy() == Qt::ClickFocus)
            box.setFocusPolicy(Qt::FocusPolicy(kept.toInt()));
    }
}

int captionWidth(const QHeaderView& header, int section) {
    const QString text = header.model()->headerData(section, header.orientation()).toString();
    if (text.isEmpty())
        return 0;
    // A header that highlights the sections of a selection shows them in bold.
    QFont font = header.font();
    if (header.highlightSections())
        font.setBold(true);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    return widest + 2 * margin;
}

void watchHeader(QHeaderView& header) {
    if (header.orientation() != Qt::Horizontal || header.property(kCaptionsKept).isValid())
        return;
    header.setProperty(kCaptionsKept, true);
    QObject::connect(&header, &QHeaderView::sectionCountChanged, &header,
                     [h = &header] { KeepCaptionsWhole(*h); });
    QObject::connect(&header, &QHeaderView::geometriesChanged, &header,
                     [h = &header] { KeepCaptionsWhole(*h); });
    KeepCaptionsWhole(header);
}

// Alt (without Ctrl, which Windows adds to AltGr) and a key that types a character: a letter a person
// meant for a button, a label or a menu. AltGr reaches us without Alt (X11 gives it as its own
// modifier), so the third-level characters of a layout ("@", "{") still type.
bool typesWithAlt(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::GroupSwitchModifier)))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint();
}

// A menu, the menu bar or an open list takes Alt and a letter as its own item's letter.
bool choosesByLetter(const QWidget& widget) {
    return qobject_cast<const QMenu*>(&widget) || qobject_cast<const QMenuBar*>(&widget) ||
           widget.window()->windowType() == Qt::Popup;
}

// The window whose Tab chain a widget belongs to for its helper buttons: its own window, or the child
// window of the work area that holds it.
bool isHelperScope(const QWidget& widget) {
    return widget.isWindow() || qobject_cast<const QMdiSubWindow*>(&widget);
}

const QWidget* helperScopeOf(const QWidget& widget) {
    const QWidget* w = widget.parentWidget();
    while (w && !isHelperScope(*w))
        w = w->parentWidget();
    return w;
}

// A box a person types or picks a value in: a widget whose class names the value it holds (a line, a
// text, a number, a date, a list), no button and no frame of boxes.
bool isBox(const QWidget& widget) {
    if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QGroupBox*>(&widget) ||
        qobject_cast<const QScrollBar*>(&widget))
        return false;
    return widget.metaObject()->userProperty().isValid();
}

// A part of a control that its owner lays out and keeps in order (a box's line edit, a grid's editor, a
// tab bar's arrows).
bool isPartOfAControl(const QWidget& widget, const QWidget& scope) {
    for (const QWidget* w = widget.parentWidget(); w && w != &scope; w = w->parentWidget()) {
        if (isBox(*w) || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w) ||
            qobject_cast<const QMdiArea*>(w))
            return true;
    }
    return false;
}

class Conventions : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ReadOnlyChange:
            if (watched->isWidgetType())
                followReadOnly(*static_cast<QWidget*>(watched));
            break;
        case QEvent::Show:
            if (watched->isWidgetType() && isHelperScope(*static_cast<QWidget*>(watched)))
                PutHelperButtonsLast(*static_cast<QWidget*>(watched));
            break;
        case QEvent::Polish:
            if (auto* header = qobject_cast<QHeaderView*>(watched)) {
                watchHeader(*header);
            } else if (watched->isWidgetType()) {
                followReadOnly(*static_cast<QWidget*>(watched));
                tabLeavesText(*static_cast<QWidget*>(watched));
            }
            break;
        case QEvent::KeyPress:
            // Qt offers the key to the window's shortcuts (buttons', label buddies', the menu bar's
            // letters) first: a key press that comes here is a letter nothing of the window has, and
            // would type the letter into the box with the focus (or pick an item of a list by it).
            // Windows gives such a letter nothing but a beep.
            if (watched->isWidgetType() && typesWithAlt(*static_cast<QKeyEvent*>(event)) &&
                !choosesByLetter(*static_cast<QWidget*>(watched))) {
                QApplication::beep();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

void FollowControlConventions(QCoreApplication& application) {
    if (application.findChild<Conventions*>(QStringLiteral("controlConventions"), Qt::FindDirectChildrenOnly))
        return;
    auto* conventions = new Conventions(&application);
    conventions->setObjectName(QStringLiteral("controlConventions"));
    application.installEventFilter(conventions);
}

void KeepTabsInText(QWidget& box) {
    box.setProperty(kTabsKept, true);
    if (auto* text = qobject_cast<QTextEdit*>(&box))
        text->setTabChangesFocus(false);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box))
        plain->setTabChangesFocus(false);
}

bool KeepsTabsInText(const QWidget& box) {
    return box.property(kTabsKept).toBool();
}

bool IsHelperButton(const QAbstractButton& button) {
    if (!qobject_cast<const QPushButton*>(&button) && !qobject_cast<const QToolButton*>(&button))
        return false;
    // As drawn: "&&" shows one "&", a lone "&" marks the letter.
    QString caption = button.text();
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    caption.replace(u'\x01', u'&');
    caption = caption.trimmed();
    if (caption.isEmpty() || caption.size() > 3)
        return false;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i].isDigit() || (i > 0 && caption[i].isLetter() && caption[i - 1].isLetter()))
            return false;
    }
    return true;
}

void PutHelperButtonsLast(QWidget& window) {
    // The window's controls in the order Tab visits them.
    QList<QWidget*> chain;
    QWidget* w = window.nextInFocusChain();
    for (int steps = 0; w && w != &window && steps < 100000; ++steps, w = w->nextInFocusChain()) {
        if (helperScopeOf(*w) == &window && !isHelperScope(*w) && w->focusPolicy() != Qt::NoFocus &&
            !isPartOfAControl(*w, window))
            chain << w;
    }
    qsizetype lastBox = -1;
    for (qsizetype i = 0; i < chain.size(); ++i) {
        if (isBox(*chain[i]))
            lastBox = i;
    }
    QWidget* after = lastBox >= 0 ? chain[lastBox] : nullptr;
    for (qsizetype i = 0; i < lastBox; ++i) {
        const auto* button = qobject_cast<QAbstractButton*>(chain[i]);
        if (!button || !(button->focusPolicy() & Qt::TabFocus) || !IsHelperButton(*button))
            continue;
        QWidget::setTabOrder(after, chain[i]);
        after = chain[i];
    }
}

void KeepCaptionsWhole(QHeaderView& header) {
    const QAbstractItemModel* model = header.model();
    if (!model)
        return;
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section) || header.sectionSize(section) == 0 ||
            header.sectionResizeMode(section) != QHeaderView::Interactive ||
            (header.stretchLastSection() && header.visualIndex(section) == header.count() - 1))
            continue;
        if (const int wanted = captionWidth(header, section); wanted > header.sectionSize(section))
            header.resizeSection(section, wanted);
    }
}

} // namespace braidmere
