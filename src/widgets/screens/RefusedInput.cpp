#include "widgets/screens/RefusedInput.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace braidmere {

namespace {

const QString kNoteName = QStringLiteral("refusedNote");
const QString kSignName = QStringLiteral("braidmereRefusedSign");

// How long the note stays when nothing else takes it away.
constexpr int kNoteMilliseconds = 4000;

// The text the box would hold with the insertion at its caret, or over its selection, and the caret after it.
QString withInsertion(const QLineEdit& box, const QString& inserted, int* caret) {
    QString after = box.text();
    int position = box.cursorPosition();
    if (box.hasSelectedText()) {
        position = box.selectionStart();
        after.remove(position, box.selectedText().size());
    }
    after.insert(position, inserted);
    *caret = position + int(inserted.size());
    return after;
}

class ValidatorSign : public QObject {
public:
    ValidatorSign(QLineEdit& box, const QString& takes)
        : QObject(&box)
        , m_takes(takes) {
        setObjectName(kSignName);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || box->isReadOnly() || !box->validator())
            return false;
        QString inserted;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste))
                inserted = QGuiApplication::clipboard()->text();
            else if (!key->text().isEmpty() && key->text().at(0).isPrint() &&
                     !key->modifiers().testAnyFlags(Qt::ControlModifier | Qt::MetaModifier))
                inserted = key->text();
        } else if (event->type() == QEvent::InputMethod) {
            inserted = static_cast<QInputMethodEvent*>(event)->commitString();
        }
        if (inserted.isEmpty())
            return false;
        int caret = 0;
        const QString wanted = withInsertion(*box, inserted, &caret);
        QString judged = wanted;
        // A validator that drops characters it never allows keeps the rest: the box takes what is left.
        if (box->validator()->validate(judged, caret) == QValidator::Invalid || judged != wanted)
            SignRefused(*box, m_takes);
        return false;
    }

private:
    QString m_takes;
};

} // namespace

void SignRefused(QWidget& box, const QString& takes) {
    QApplication::beep();
    auto* note = box.findChild<QLabel*>(kNoteName, Qt::FindDirectChildrenOnly);
    if (!note) {
        // A tooltip of its own: Qt's closes at the refused key's release, before it could be read.
        note = new QLabel(&box, Qt::ToolTip);
        note->setObjectName(kNoteName);
        note->setAttribute(Qt::WA_ShowWithoutActivating);
        note->setForegroundRole(QPalette::ToolTipText);
        note->setBackgroundRole(QPalette::ToolTipBase);
        note->setAutoFillBackground(true);
        note->setFrameStyle(QFrame::Box | QFrame::Plain);
        note->setMargin(2);
        auto* shown = new QTimer(note);
        shown->setSingleShot(true);
        QObject::connect(shown, &QTimer::timeout, note, &QWidget::hide);
        // Gone as soon as the person moves on to another control.
        QObject::connect(qApp, &QApplication::focusChanged, note, [note, &box](QWidget* old, QWidget*) {
            if (old == &box)
                note->hide();
        });
    }
    note->setText(takes);
    note->adjustSize();
    // Under the box, or over it where the screen ends below.
    QPoint at = box.mapToGlobal(QPoint(0, box.height()));
    if (const QScreen* screen = box.screen()) {
        const QRect area = screen->availableGeometry();
        if (at.y() + note->height() > area.bottom())
            at.setY(box.mapToGlobal(QPoint(0, 0)).y() - note->height());
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - note->width())));
    }
    note->move(at);
    note->show();
    note->findChild<QTimer*>()->start(kNoteMilliseconds);
}

void SignRefusedByValidator(QLineEdit& box, const QString& takes) {
    delete box.findChild<QObject*>(kSignName, Qt::FindDirectChildrenOnly);
    box.installEventFilter(new ValidatorSign(box, takes));
}

} // namespace braidmere
