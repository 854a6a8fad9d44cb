#pragma once

#include "widgets/CompletionList.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

namespace braidmere {

// Completes a text box, while the user types, from the values of one table column: every change of the
// box's text looks up the first value with that prefix on the column's index (Init() reads nothing, so a
// screen over fifty thousand names opens as fast as one over ten, and names added since show at once),
// letter case ignored, writes the value found into the box (in its stored letter case) and selects the
// part not typed, so the next key replaces it. A change made by Backspace or Delete is not completed, so the
// offered tail can be deleted. The search goes on from the value found last and starts again from the
// first after a miss.
//
// Use: set the database file, the table, the column and the box, call Init() once when the screen loads.
// Init opens a read-only connection of its own, kept until the object goes. The box's keys
// and changes are followed from then on (CheckKey() and complete() need no calls of their own).
class AutoComplete : public QObject {
    Q_OBJECT
public:
    explicit AutoComplete(QObject* parent = nullptr);
    ~AutoComplete() override;

    // The database file to read; the program's database file unless set.
    const QString& DatabasePathName() const { return m_databasePathName; }
    void setDatabasePathName(const QString& path) { m_databasePathName = path; }
    // Names given by the calling code, never typed by a user; Init() checks them against the database.
    const QString& tableName() const { return m_tableName; }
    void setTableName(const QString& name) { m_tableName = name; }
    const QString& fieldName() const { return m_fieldName; }
    void setFieldName(const QString& name) { m_fieldName = name; }

    // The box being completed; it is not owned.
    QLineEdit* theTextbox() const { return m_box; }
    void setTheTextbox(QLineEdit* box);

    // Checks the table and the column. On failure shows "Unexpected Error #<number> <description>"
    // (titled "Error!") and returns false; the box then completes nothing.
    bool Init();

    // Notes the key just pressed; true when it is Backspace or Delete.
    bool CheckKey(int key);
    // Completes the box now; true when it wrote a completion.
    bool complete();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeConnection();

    QString m_databasePathName;
    QString m_connectionName; // open from Init() until the box is done with
    QString m_tableName;
    QString m_fieldName;
    QPointer<QLineEdit> m_box;
    CompletionList m_values;
    bool m_lastKeyDeletes = false;
    bool m_completing = false;
};

} // namespace braidmere
