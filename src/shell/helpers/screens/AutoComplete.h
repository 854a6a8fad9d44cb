#pragma once

#include "shell/helpers/CompletionList.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

namespace braidmere {

// Completes a text box, while the user types, from the distinct values of one table column: the
// values are read once by init(); every change of the box's text then searches them by prefix, letter
// case ignored, writes the value found into the box (in its stored letter case) and selects the part
// not typed, so the next key replaces it. A change made by Backspace or Delete is not completed, so the
// offered tail can be deleted. The search goes on from the value found last and starts again from the
// first after a miss.
//
// Use: set the database file, the table, the column and the box, call Init() once when the screen loads.
// Init reads the values over a connection of its own, closed again once they are read. The box's keys
// and changes are followed from then on (CheckKey() and complete() need no calls of their own).
class AutoComplete : public QObject {
    Q_OBJECT
public:
    explicit AutoComplete(QObject* parent = nullptr);

    // The database file to read; the program's database file unless set.
    const QString& DatabasePathName() const { return m_databasePathName; }
    void setDatabasePathName(const QString& path) { m_databasePathName = path; }
    // Names given by the calling code, never typed by a user; init() checks them against the database.
    const QString& tableName() const { return m_tableName; }
    void setTableName(const QString& name) { m_tableName = name; }
    const QString& fieldName() const { return m_fieldName; }
    void setFieldName(const QString& name) { m_fieldName = name; }

    // The box being completed; it is not owned.
    QLineEdit* theTextbox() const { return m_box; }
    void setTheTextbox(QLineEdit* box);

    // Reads the values. On failure shows "Unexpected Error #<number> <description>" (titled "Error!")
    // and returns false; the box then completes nothing.
    bool Init();

    // Notes the key just pressed; true when it is Backspace or Delete.
    bool CheckKey(int key);
    // Completes the box now; true when it wrote a completion.
    bool complete();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_databasePathName;
    QString m_tableName;
    QString m_fieldName;
    QPointer<QLineEdit> m_box;
    CompletionList m_values;
    bool m_lastKeyDeletes = false;
    bool m_completing = false;
};

} // namespace braidmere
