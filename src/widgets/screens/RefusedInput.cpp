#include "widgets/screens/RefusedInput.h"

#include "core/Dates.h"
#include "core/InvisibleCharacters.h"
#include "core/PlainNumber.h"

#include <QAbstractSpinBox>
#include <QAction>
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
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <optional>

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
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            inserted =
                key->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text() : TypedText(*key);
        } else if (event->type() == QEvent::InputMethod) {
            inserted = static_cast<QInputMethodEvent*>(event)->commitString();
        }
        if (inserted.isEmpty())
            return false;
        if (takenOf(*box->validator(), inserted) != inserted) {
            // A typed key, or a paste, with a character the box never takes is refused whole: never the
            // characters left after it.
            SignRefused(*box, m_takes);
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

// What a paste into a spin box reads as: for a box of dates, a date as the program reads one (M/d/yyyy,
// "3/14/26" as 2026); for one showing a time, its own format in US English; for a number box, the number
// its text reads. Taken only within the box's range, and then shown; false when refused.
bool takePaste(QAbstractSpinBox& spin, const QString& text) {
    if (auto* date = qobject_cast<QDateTimeEdit*>(&spin)) {
        const QDateTimeEdit::Sections shown = date->displayedSections();
        if (!(shown & QDateTimeEdit::TimeSections_Mask)) {
            const std::optional<QDate> day = dates::parse(text);
            if (!day || *day < date->minimumDate() || *day > date->maximumDate())
                return false;
            date->setDate(*day);
            return true;
        }
        QDateTime read = dates::usLocale().toDateTime(text.trimmed(), date->displayFormat());
        if (read.isValid() && !(shown & QDateTimeEdit::DateSections_Mask))
            read = QDateTime(date->date(), read.time());
        if (!read.isValid() || read < date->minimumDateTime() || read > date->maximumDateTime())
            return false;
        date->setDateTime(read);
        return true;
    }
    if (auto* number = qobject_cast<QSpinBox*>(&spin)) {
        const std::optional<QString> plain = PlainWholeNumber(text);
        bool read = false;
        const qint64 value = plain ? plain->toLongLong(&read) : 0;
        if (!read || value < number->minimum() || value > number->maximum())
            return false;
        number->setValue(int(value));
        return true;
    }
    if (auto* real = qobject_cast<QDoubleSpinBox*>(&spin)) {
        // Within the places the box shows: it would round the rest away.
        const std::optional<QString> plain = PlainAmount(text);
        const qsizetype point = plain ? plain->indexOf(u'.') : -1;
        if (!plain || (point >= 0 && plain->size() - point - 1 > real->decimals()))
            return false;
        const double value = plain->toDouble();
        if (value < real->minimum() || value > real->maximum())
            return false;
        real->setValue(value);
        return true;
    }
    return false;
}

// A paste into a spin box goes in as what it reads, or not at all, with the sign.
void pasteInto(QAbstractSpinBox& spin, const QString& text) {
    if (!text.isEmpty() && !takePaste(spin, text))
        SignRefused(spin, spinTakes(spin));
}

// The spin box whose own line edit this is, where it takes input.
QAbstractSpinBox* editableSpinOf(const QObject* line) {
    auto* spin = line && qobject_cast<const QLineEdit*>(line)
                     ? qobject_cast<QAbstractSpinBox*>(line->parent())
                     : nullptr;
    return spin && !spin->isReadOnly() && spin->isEnabled() ? spin : nullptr;
}

class SpinBoxSign : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPressed(watched, *static_cast<QKeyEvent*>(event));
        case QEvent::Show:
            // The spin box's context menu is its line edit's, shown from the box's own handler: its Paste
            // goes through the box's reading too.
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                auto* line = qobject_cast<QLineEdit*>(menu->parentWidget());
                if (QAbstractSpinBox* spin = editableSpinOf(line))
                    RedirectMenuPaste(*menu, *line,
                                      [spin] { pasteInto(*spin, QGuiApplication::clipboard()->text()); });
            }
            return false;
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection where the system has one (X11).
            const auto* mouse = static_cast<QMouseEvent*>(event);
            QAbstractSpinBox* spin = editableSpinOf(watched);
            if (!spin || mouse->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            pasteInto(*spin, QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        default:
            return false;
        }
    }

private:
    static bool keyPressed(QObject* watched, const QKeyEvent& key) {
        // The box itself has the keys first; the line edit inside it is the box's own.
        auto* spin = qobject_cast<QAbstractSpinBox*>(watched);
        if (!spin || spin->isReadOnly() || !spin->isEnabled())
            return false;
        if (key.matches(QKeySequence::Paste)) {
            pasteInto(*spin, QGuiApplication::clipboard()->text());
            return true;
        }
        const QString text = TypedText(key);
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

void RedirectMenuPaste(QMenu& menu, QLineEdit& box, const std::function<void()>& paste) {
    const char* const redirected = "braidmerePasteRedirected";
    for (QAction* action : menu.actions()) {
        // Named in newer Qt; known by its text before.
        if ((action->objectName() != u"edit-paste" && !action->text().startsWith(QLineEdit::tr("&Paste"))) ||
            action->property(redirected).toBool())
            continue;
        action->disconnect(&box); // the box's own paste, however Qt connected it
        QObject::connect(action, &QAction::triggered, &box, paste);
        action->setProperty(redirected, true);
    }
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
