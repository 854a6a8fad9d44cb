#pragma once

#include "core/Result.h"
#include "widgets/PrefixList.h"

#include <QComboBox>

namespace braidmere {

// An editable drop-down for a value typed or picked among many (a customer's ID among fifty thousand):
// its list holds the first values of one column, in the column's order, that start with what is typed
// (letter case ignored), read again at every keystroke, so that the whole table is never read.
class PrefixListCombo : public QComboBox {
    Q_OBJECT
public:
    explicit PrefixListCombo(QWidget* parent = nullptr);

    // The table and column, names given by the calling code, checked against the database before they
    // go into the SQL text. Fills the list for the text.
    Result<void> setSource(const QString& table, const QString& column);
    // Fills the list for the text as it stands; the text itself is kept. A failure is shown, titled
    // with the window's caption.
    void refill();
    // What the combo holds: the typed or picked value, without surrounding blanks.
    QString value() const { return currentText().trimmed(); }

    static constexpr int kListed = PrefixList::kListed;

private:
    PrefixList m_list;
};

} // namespace braidmere
