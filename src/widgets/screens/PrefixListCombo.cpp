/*
 * Keeps an editable combo's list in step with its text: setSource points a PrefixList at a column
 * and loads the matches, and each edit calls refill to reload them.
 */
#include "widgets/screens/PrefixListCombo.h"

#include "core/AppContext.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace braidmere {

PrefixListCombo::PrefixListCombo(QWidget* parent)
    : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // the list itself follows what is typed
    // textEdited fires only for the person's edits, not for setEditText, so refill writing the
    // text back does not call itself.
    connect(lineEdit(), &QLineEdit::textEdited, this, &PrefixListCombo::refill);
}

Result<void> PrefixListCombo::setSource(const QString& table, const QString& column) {
    if (Result<void> set = m_list.setSource(table, column); !set)
        return set;
    const Result<QStringList> first = m_list.startingWith(currentText());
    if (!first)
        return Failure{first.error()};
    const QSignalBlocker blocker(this);
    const QString text = currentText();
    clear();
    addItems(first.value());
    setEditText(text);
    return success();
}

void PrefixListCombo::refill() {
    const QString typed = currentText();
    const Result<QStringList> values = m_list.startingWith(typed);
    if (!values) {
        app().prompts().unexpectedError(values.error(), window()->windowTitle());
        return;
    }
    const QSignalBlocker blocker(this);
    // setEditText puts the cursor at the end, so the cursor is saved here and put back afterwards.
    const int cursor = lineEdit()->cursorPosition();
    clear();
    addItems(values.value());
    setEditText(typed);
    lineEdit()->setCursorPosition(cursor);
}

} // namespace braidmere
