#include "widgets/screens/PrefixListCombo.h"

#include "core/AppContext.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSqlDriver>
#include <QSqlRecord>

namespace braidmere {

PrefixListCombo::PrefixListCombo(QWidget* parent)
    : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr); // the list itself follows what is typed
    connect(lineEdit(), &QLineEdit::textEdited, this, &PrefixListCombo::refill);
}

Result<void> PrefixListCombo::setSource(const QString& table, const QString& column, QSqlDatabase db) {
    m_db = db.isValid() ? db : GetConnection();
    m_sql.clear();
    const QSqlRecord columns = m_db.record(table);
    const int index = columns.indexOf(column);
    if (columns.isEmpty() || index < 0)
        return Failure{QStringLiteral("The database has no column %1 in %2.").arg(column, table)};
    const QSqlDriver* driver = m_db.driver();
    const QString name = driver->escapeIdentifier(columns.fieldName(index), QSqlDriver::FieldName);
    // From the typed text on, by the column's own order: one short read that an index serves.
    m_sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 >= ? ORDER BY %1 LIMIT %3")
                .arg(name, driver->escapeIdentifier(table, QSqlDriver::TableName))
                .arg(kListed);
    const Result<QStringList> first = read(currentText());
    if (!first)
        return Failure{first.error()};
    const QSignalBlocker blocker(this);
    const QString text = currentText();
    clear();
    addItems(first.value());
    setEditText(text);
    return success();
}

Result<QStringList> PrefixListCombo::read(const QString& typed) const {
    if (m_sql.isEmpty())
        return QStringList();
    // An empty text, never NULL, so that an empty box lists from the first value.
    Result<QSqlQuery> found = RunBound(m_db, m_sql, {typed.isEmpty() ? QStringLiteral("") : typed});
    if (!found)
        return Failure{found.error()};
    QStringList values;
    while (found.value().next()) {
        const QString value = found.value().value(0).toString();
        if (!value.startsWith(typed, Qt::CaseInsensitive))
            break;
        values << value;
    }
    return values;
}

void PrefixListCombo::refill() {
    const QString typed = currentText();
    const Result<QStringList> values = read(typed);
    if (!values) {
        app().prompts().unexpectedError(values.error(), window()->windowTitle());
        return;
    }
    const QSignalBlocker blocker(this);
    const int cursor = lineEdit()->cursorPosition();
    clear();
    addItems(values.value());
    setEditText(typed);
    lineEdit()->setCursorPosition(cursor);
}

} // namespace braidmere
