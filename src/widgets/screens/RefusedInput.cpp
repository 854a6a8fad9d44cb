#include "widgets/screens/RefusedInput.h"

#include "core/InvisibleCharacters.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace braidmere {

namespace {

const QString kNoteName = QStringLiteral("refusedNote");
const QString kSignName = QStringLiteral("braidmereRefusedSign");

// How long the note stays when nothing else takes it away.
constexpr int kNoteMilliseconds = 4000;

// The characters of the text the validator allows one by one, and that show.
QString takenOf(const QValidator& validator, const QString& text) {
    QString taken;
    taken.reserve(text.size());
    AnyCharacter(text, [&](char32_t, QStringView character) {
        QString alone = character.toString();
        int position = int(alone.size());
        if (!HoldsInvisibleCharacter(alone) && validator.validate(alone, position) != QValidator::Invalid &&
            alone == character)
            taken.append(character);
        return false;
    });
    return taken;
}

bool isAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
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
        bool pasted = false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) {
                inserted = QGuiApplication::clipboard()->text();
                pasted = true;
            } else {
                inserted = TypedText(*key);
            }
        } else if (event->type() == QEvent::InputMethod) {
            inserted = static_cast<QInputMethodEvent*>(event)->commitString();
        }
        if (inserted.isEmpty())
            return false;
        const QString taken = takenOf(*box->validator(), inserted);
        if (taken != inserted) {
            // A typed key is refused whole; the rest of a paste goes in, judged by the validator as any
            // paste is.
            SignRefused(*box, m_takes);
            if (pasted)
                box->insert(taken);
            return true;
        }
        int caret = 0;
        const QString wanted = TextWithInsertion(*box, inserted, &caret);
        QString judged = wanted;
        // A validator that drops characters it never allows keeps the rest: the box takes what is left.
        if (box->validator()->validate(judged, caret) == QValidator::Invalid || judged != wanted)
            SignRefused(*box, m_takes);
        return false;
    }

private:
    QString m_takes;
};

// Whether a spin box could hold the character somewhere in its text: a digit 0 to 9, a blank, a sign or a
// point of a number, a separator of the date's format, an ASCII letter where the format spells a month, a
// day or AM/PM. Nothing beyond ASCII: the boxes read their text in en_US.
bool mayHold(const QAbstractSpinBox& spin, char32_t typed) {
    if (typed > 0x7E || typed < 0x20)
        return false;
    if (isAsciiDigit(typed) || typed == U' ')
        return true;
    const QChar character{char16_t(typed)};
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(&spin)) {
        const QString format = date->displayFormat();
        if (isAsciiLetter(typed))
            return format.contains(QLatin1String("MMM")) || format.contains(QLatin1String("ddd")) ||
                   format.contains(QLatin1String("ap"), Qt::CaseInsensitive);
        return format.contains(character);
    }
    QString text = QStringLiteral("+-") + spin.locale().groupSeparator();
    if (const auto* number = qobject_cast<const QSpinBox*>(&spin))
        text += number->prefix() + number->suffix();
    if (const auto* real = qobject_cast<const QDoubleSpinBox*>(&spin))
        text += real->prefix() + real->suffix() + spin.locale().decimalPoint();
    return text.contains(character);
}

QString spinTakes(const QAbstractSpinBox& spin) {
    if (const auto* date = qobject_cast<const QDateTimeEdit*>(&spin)) {
        const bool day = date->displayedSections() & QDateTimeEdit::DateSections_Mask;
        return (day ? QStringLiteral("A date only, as %1.") : QStringLiteral("A time only, as %1."))
            .arg(date->displayFormat());
    }
    return qobject_cast<const QDoubleSpinBox*>(&spin) ? QStringLiteral("A number only.")
                                                      : QStringLiteral("Digits only.");
}

class SpinBoxSign : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        // The box itself has the keys first; the line edit inside it is the box's own.
        auto* spin = qobject_cast<QAbstractSpinBox*>(watched);
        if (!spin || spin->isReadOnly() || !spin->isEnabled())
            return false;
        const QString text = TypedText(*static_cast<QKeyEvent*>(event));
        if (!AnyCharacter(text, [spin](char32_t c, QStringView) { return !mayHold(*spin, c); }))
            return false;
        // A character no spin box holds, however it is typed: refused with the sign.
        SignRefused(*spin, spinTakes(*spin));
        return true;
    }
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

void SignRefusedInSpinBoxes(QCoreApplication& application) {
    const QString name = QStringLiteral("braidmereSpinBoxSign");
    if (application.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* sign = new SpinBoxSign(&application);
    sign->setObjectName(name);
    application.installEventFilter(sign);
}

void SignRefusedByValidator(QLineEdit& box, const QString& takes) {
    delete box.findChild<QObject*>(kSignName, Qt::FindDirectChildrenOnly);
    box.installEventFilter(new ValidatorSign(box, takes));
}

QString TypedText(const QKeyEvent& key) {
    const QString text = key.text();
    if (HoldsFormatCharacter(text))
        return text;
    const Qt::KeyboardModifiers held = key.modifiers();
    if (held.testAnyFlags(Qt::ControlModifier | Qt::MetaModifier) && !held.testFlag(Qt::AltModifier))
        return {};
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 || c == u'\x7F'; }))
        return {};
    return text;
}

QString TextWithInsertion(const QLineEdit& box, const QString& inserted, int* caret) {
    QString after = box.text();
    int position = box.cursorPosition();
    if (box.hasSelectedText()) {
        position = box.selectionStart();
        after.remove(position, box.selectedText().size());
    }
    after.insert(position, inserted);
    if (caret)
        *caret = position + int(inserted.size());
    return after;
}

} // namespace braidmere
