#include "platform/screens/ControlConventions.h"

#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>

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
