/*
 * Swallows keys typed into a line edit when the text they would produce fails the mode's
 * validator, while text set from code or pasted is left alone. install maps the mode string and
 * does nothing for Any. Real also gets a TypedMinusFilter. Both filters are parented to the box.
 */
#include "shell/helpers/screens/TypedKeyFilter.h"

#include "shell/helpers/screens/TypedMinusFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace braidmere {

namespace {

// Turns the mode back into the name KeyFilterValidator is built from. Any gives an empty string,
// though install never builds a filter for Any.
QString modeName(KeyFilterValidator::Mode mode) {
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

TypedKeyFilter::TypedKeyFilter(KeyFilterValidator::Mode mode, QObject* parent)
    : QObject(parent)
    , m_validator(modeName(mode)) {}

void TypedKeyFilter::install(QLineEdit& box, const QString& mode) {
    const KeyFilterValidator::Mode chosen = KeyFilterValidator::modeOf(mode);
    if (chosen == KeyFilterValidator::Mode::Any)
        return;
    // Parenting to the box ties the filter's lifetime to the box.
    box.installEventFilter(new TypedKeyFilter(chosen, &box));
    if (chosen == KeyFilterValidator::Mode::Real)
        box.installEventFilter(new TypedMinusFilter(&box));
}

bool TypedKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* box = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts (Ctrl+V, Ctrl+C) and keys without text (arrows, Backspace) pass.
    if (!box || key->text().isEmpty() || !key->text().at(0).isPrint() ||
        key->modifiers().testAnyFlags(Qt::ControlModifier | Qt::MetaModifier))
        return false;
    // The text the key would make, judged as KeyPressFilter judges it; a key it would drop or refuse
    // is swallowed.
    QString after = box->text();
    int position = box->cursorPosition();
    // Typing replaces a selection: with text "12345", "34" selected (start 2) and key "9", after
    // becomes "1295" and position becomes 3.
    if (box->hasSelectedText()) {
        position = box->selectionStart();
        after.remove(position, box->selectedText().size());
    }
    after.insert(position, key->text());
    position += int(key->text().size());
    QString judged = after;
    // Returning true swallows the key. That happens when the validator does not accept the text
    // outright (Intermediate included), or when it would rewrite the text, because the box would
    // then show something other than what was typed.
    return m_validator.validate(judged, position) != QValidator::Acceptable || judged != after;
}

} // namespace braidmere
