#pragma once

#include "data/ColumnKinds.h"
#include "record/RecordChoices.h"
#include "record/RecordCursor.h"
#include "record/RecordSource.h"

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace braidmere {

// The browse and edit modes of a record screen and its operations (Add, Edit, Update, Cancel, Delete,
// Refresh, Close, First, Previous, Next, Last, the keys), over a RecordCursor, with the screen's choices.
// It holds no controls: it keeps each column's value in its stored form (what was typed and not yet
// written over the current row's), a screen's boxes show value(column) or text(column) and hand what was
// typed to setValue, and the signals tell the screen what to show. Messages go through the program's prompts.
//
// Field boxes are editable in every mode. A change typed while browsing is stored when the screen moves
// off the row (a move that cannot store it reports why and stays); Update stores the changes of an edit or
// inserts the new row of an Add; Cancel discards them. The row current when Add was last pressed is kept
// by its key for the rest of the session; Cancel returns to it, or to the first row when Add was never
// pressed.
class RecordSession : public QObject {
    Q_OBJECT
public:
    explicit RecordSession(RecordSource source, RecordChoices choices = {}, QObject* parent = nullptr);

    const RecordSource& source() const { return m_source; }
    const RecordChoices& choices() const { return m_choices; }
    RecordChoices& choices() { return m_choices; }
    RecordCursor& cursor() { return m_cursor; }
    const RecordCursor& cursor() const { return m_cursor; }

    bool isAdding() const { return m_adding; }
    bool isEditing() const { return m_editing; }
    bool isBrowsing() const { return !m_adding && !m_editing; }
    // The key of the row current when Add was last pressed; none before the first Add on a row.
    std::optional<QVariant> savedKey() const { return m_savedKey; }
    QString status() const { return m_status; }
    // The current row's position, 1 for the first; 0 when there is none (and while a new row is begun).
    qint64 position();

    ColumnKind kind(const QString& column) const;
    // The column's value in its stored form (money in ten-thousandths, dates as ISO text, yes/no 1/0):
    // what was typed and not yet written, else the current row's; empty on a new row.
    QVariant value(const QString& column) const;
    // What a text box bound to the column shows: the value as its kind shows it ("$12.50", "3/14/2026"),
    // or the text typed when it does not read as the kind.
    QString text(const QString& column) const;
    // False while the column holds typed text that does not read as its kind.
    bool isValid(const QString& column) const;
    // What a write says of such text: a box's, or a grid cell's.
    static QString invalidValueText(const QString& typed, const QString& column);
    // A column shown at every move (a bound box): its handle finds the column's kind, and its place in the
    // rows read, once rather than by name at each move. The same as the calls above by name.
    int field(const QString& column);
    ColumnKind kind(int field) const { return m_fields.at(field).kind; }
    QVariant value(int field) const;
    QString text(int field) const;
    bool isValid(int field) const;
    // A box's value changed (typed, or set by the screen): text, a date, a number, a yes/no or a key,
    // read as the column's kind into the row's pending value. Text that does not read is kept as typed
    // and refused when the row is written; false then.
    bool setValue(const QString& column, const QVariant& typed);
    void setText(const QString& column, const QString& text);
    bool hasChanges() const { return !m_pending.isEmpty(); }
    // The columns that hold what was typed and not yet written, as bound.
    QStringList changedColumns() const;

    // Load: opens the rows on the main connection and shows the first. A source that cannot be read is
    // reported as the screen chose and leaves the screen without rows; the failure then holds the
    // database's message.
    Result<void> load();

    // The operations. Each fails when it did not do what it was asked, with the reason. A failure marked
    // said (failure().said) has been said to the user already, as the screen chose, or is a refusal said
    // by the screen's own check or the user's answer (with no reason of its own); the caller says nothing
    // more. One not marked said has not been shown: the operation does not belong to the mode ("Update
    // or cancel the record first."), or found no row to act on.
    Result<void> add();
    Result<void> edit();
    Result<void> update();
    void cancel();
    // Drops what was typed over the current row, which stays current and is shown again, and returns to
    // browsing; while adding, as Cancel.
    void discard();
    Result<void> remove();
    void refresh();
    void close();
    Result<void> first();
    Result<void> last();
    Result<void> next();
    Result<void> previous();
    // Makes the row with this key current (a grid's pick, which knows the row's place): refused while
    // adding or editing, and when no such row is there (neither is said to the user).
    Result<void> moveTo(const QVariant& key, std::optional<qint64> knownPosition = {});
    // Stores what was typed now: the new row of an Add or an edit through Update, a browsed row's changes
    // where it stands. Fails when refused; it has been said why, and what was typed stays.
    Result<void> store();
    // The screen is asked to close: what was typed and not stored is saved, dropped or asked about, as the
    // screen chose, and then the screen's own check runs. False keeps the screen open.
    bool closing();
    // The screen's keys: Esc closes, Home and End go first and last, Up and Page Up go to the previous row
    // (to the first with Ctrl alone), Down and Page Down to the next (the last with Ctrl alone). Nothing
    // happens while adding or editing. True when the key did something.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    // The screen is going: what was typed and not stored is dropped.
    void unload();

Q_SIGNALS:
    // The boxes show another row, a new row, or the current row afresh.
    void currentChanged();
    // One column's pending value changed: the boxes bound to it show it.
    void fieldChanged(const QString& column);
    // The buttons' mode: true for browse.
    void modeChanged(bool browse);
    void statusChanged(const QString& text);
    // Rows were added, deleted, read again or moved in the order: a grid reads them again.
    void rowsChanged();
    // One row was written where it stands: a grid reads that row again.
    void rowRewritten(const QVariant& key);
    void closeRequested();
    void beeped();

private:
    enum class Move { First, Last, Next, Previous };
    Result<void> move(Move kind);
    QString columnKey(const QString& column) const;
    // The current row's value as read.
    QVariant storedValue(const QString& column) const;
    // Whether every bound column is read with the rows (checked under strict checks at load).
    Result<void> checkFieldsRead() const;
    // The column's place in the rows read; -1 when they do not hold it.
    int placeOf(const QString& column) const;
    static bool sameValue(ColumnKind kind, const QVariant& a, const QVariant& b);
    Result<QVariantMap> pendingValues() const;
    // What a write did to the rows a grid shows.
    enum class Written { Nothing, InPlace, Moved };
    // Stores what was typed into the current row while browsing.
    Result<Written> storeChanges();
    // Tells the grid what a write did.
    void announce(Written written, const QVariant& key);
    // Stores, through Update or by storing the browsing row; fails when that failed (it was reported).
    Result<void> saveChanges();
    Result<void> deleteCurrent();
    void moved();
    // The status update: the current row's place.
    void showPlace();
    void setStatus(const QString& text);
    void setBrowse(bool browse);
    void report(RecordChoices::Report how, const QString& fixed, const QString& description);
    // A failure in an OK box, unless said already (the screen's check has said why); the failure, said.
    Failure say(const Failure& failure);

    RecordSource m_source;
    RecordChoices m_choices;
    RecordCursor m_cursor;
    bool m_adding = false;
    bool m_editing = false;
    std::optional<QVariant> m_savedKey;
    QString m_status;
    bool m_placeShown = false; // the status shows the current row's place, not a mode
    // Pending values by column (lower-case name), with the column's name as given.
    struct Pending {
        QString column;
        QVariant stored;
        QString typed; // when it does not read as the column's kind
        bool valid = true;
    };
    QHash<QString, Pending> m_pending;
    // What was typed into the column and not yet written; nullptr when nothing.
    const Pending* pending(const QString& column) const;
    // A column's value and text: what was typed when anything is pending (no value when it does not
    // read as the kind), else what is stored. One rule for the calls by name and by handle.
    static QVariant valueOf(const Pending* typed, const QVariant& stored);
    static QString textOf(ColumnKind kind, const Pending* typed, const QVariant& stored);
    struct Field {
        QString column;
        QString key; // as pending values are kept
        ColumnKind kind;
        mutable int place = kUnplaced; // in the rows read
    };
    static constexpr int kUnplaced = -2;
    const Pending* pending(const Field& field) const;
    QVariant storedValue(const Field& field) const;
    QList<Field> m_fields;
    // Each column's kind, and its place in the rows read, by the name as asked (read from load on).
    mutable QHash<QString, ColumnKind> m_kinds;
    mutable QHash<QString, int> m_places;
};

} // namespace braidmere
