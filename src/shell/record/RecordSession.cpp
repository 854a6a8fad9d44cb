/*
 * Keeps one record screen's state over a RecordCursor: the current row, text typed but not yet
 * stored, and whether a row is being added or edited. setText files typed text in m_pending under
 * the lowercased column name, and text() shows it over the row's stored value. Moves, moveTo, add
 * and refresh first store pending text into the current row; update writes a new or edited row and
 * returns to browsing; cancel drops what was typed. Views follow through the rowsChanged,
 * currentChanged, statusChanged and modeChanged signals. Errors go to app().prompts() or through
 * report(), as the choices say.
 */
#include "shell/record/RecordSession.h"

#include "core/AppContext.h"
#include "data/KindProxyModel.h"
#include "data/Schema.h"

namespace braidmere {

namespace {

// A key the database gives (a counter, or the hidden key) is never written from a box.
bool keyIsGiven(const QString& table, const QString& key) {
    const schema::Table* t = schema::findTable(table);
    // An unknown table or column does not count as given, so such a key is written like any other
    // column.
    const schema::Column* k = t ? t->column(key) : nullptr;
    return k && (k->key == schema::Key::Counter || k->key == schema::Key::Hidden);
}

} // namespace

RecordSession::RecordSession(RecordSource source, RecordChoices choices, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_choices(std::move(choices)) {}

QString RecordSession::columnKey(const QString& column) const {
    // Lowercasing lets "Name" and "name" share one pending entry.
    return column.toLower();
}

ColumnKind RecordSession::kind(const QString& column) const {
    // Kinds set in the choices override the schema's, with column names compared
    // case-insensitively.
    for (auto it = m_choices.kinds.cbegin(); it != m_choices.kinds.cend(); ++it) {
        if (it.key().compare(column, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return ColumnKinds::of(m_source.table, column);
}

QString RecordSession::shownText(const QString& column) const {
    // While adding there is no stored row, so every box starts blank.
    if (m_adding || !m_cursor.hasCurrent())
        return {};
    const QSqlRecord& row = m_cursor.current();
    // An exact name is tried first, then a case-insensitive scan.
    int index = row.indexOf(column);
    if (index < 0) {
        for (int i = 0; i < row.count() && index < 0; ++i) {
            if (row.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
                index = i;
        }
    }
    if (index < 0)
        return {};
    return KindProxyModel::displayText(kind(column), row.value(index));
}

QString RecordSession::text(const QString& column) const {
    const auto it = m_pending.constFind(columnKey(column));
    return it != m_pending.cend() ? it->text : shownText(column);
}

void RecordSession::setText(const QString& column, const QString& text) {
    const QString key = columnKey(column);
    // Taken before m_pending changes, so fieldChanged fires only when what text() returns really
    // changes.
    const QString before = this->text(column);
    // Retyping the stored text drops the pending entry, so it leaves nothing to write.
    if (text == shownText(column))
        m_pending.remove(key);
    else
        m_pending.insert(key, {column, text});
    if (text != before)
        Q_EMIT fieldChanged(column, text);
}

qint64 RecordSession::position() {
    if (m_adding)
        return 0;
    // Position 0 while adding or when the cursor cannot give one.
    return m_cursor.position().valueOr(0);
}

Result<QVariantMap> RecordSession::pendingValues() const {
    QVariantMap values;
    const bool givenKey = keyIsGiven(m_source.table, m_source.key);
    for (const Pending& pending : m_pending) {
        // A key the database gives is skipped even when typed into its box.
        if (givenKey && pending.column.compare(m_source.key, Qt::CaseInsensitive) == 0)
            continue;
        const ColumnKind k = kind(pending.column);
        const std::optional<QVariant> stored = KindProxyModel::storedValue(k, pending.text);
        // One unconvertible value fails the whole map, so nothing is written.
        if (!stored) {
            return Failure{QStringLiteral("The value \"%1\" is not valid for the field %2.")
                               .arg(pending.text, pending.column)};
        }
        values.insert(pending.column, *stored);
    }
    return values;
}

Result<bool> RecordSession::storeChanges() {
    // A row being added is written by update, not here. False means nothing was written.
    if (m_pending.isEmpty() || m_adding)
        return false;
    if (!m_cursor.hasCurrent()) {
        // Nothing to store into: there is no row.
        m_pending.clear();
        return false;
    }
    Result<QVariantMap> values = pendingValues();
    if (!values)
        return Failure{values.error()};
    // On failure m_pending is kept, so the typed text stays on screen.
    if (Result<void> written = m_cursor.update(m_cursor.currentKey(), values.value()); !written)
        return Failure{written.error()};
    m_pending.clear();
    return true;
}

void RecordSession::report(RecordChoices::Report how, const QString& fixed, const QString& description) {
    switch (how) {
    case RecordChoices::Report::Description:
        app().prompts().inform(description);
        break;
    case RecordChoices::Report::Fixed:
        app().prompts().inform(fixed);
        break;
    case RecordChoices::Report::Silent:
        break;
    }
}

void RecordSession::setStatus(const QString& text) {
    m_status = text;
    Q_EMIT statusChanged(text);
}

void RecordSession::setBrowse(bool browse) {
    Q_EMIT modeChanged(browse);
}

void RecordSession::moved() {
    const qint64 at = position();
    if (m_choices.movedStatus)
        setStatus(m_choices.movedStatus(*this, at));
    else
        setStatus(QStringLiteral("Record: ") + QString::number(at));
    Q_EMIT currentChanged();
}

bool RecordSession::load(QSqlDatabase db) {
    m_adding = m_editing = false;
    m_pending.clear();
    if (Result<void> opened = m_cursor.open(m_source, db); !opened) {
        app().prompts().inform(opened.error());
        return false;
    }
    m_source = m_cursor.source();
    Result<bool> first = m_cursor.first();
    if (!first) {
        app().prompts().inform(first.error());
        return false;
    }
    Q_EMIT rowsChanged();
    moved();
    return true;
}

bool RecordSession::move(Move kind) {
    if (m_choices.beforeMove)
        m_choices.beforeMove(*this);
    const Result<bool> stored = storeChanges();
    if (!stored) {
        app().prompts().inform(stored.error());
        return false;
    }
    // Remembered so that a row which was written, and is still current after the move, is read
    // again.
    const QVariant leaving = m_cursor.currentKey();
    Result<bool> result = false;
    switch (kind) {
    case Move::First:
        result = m_cursor.first();
        break;
    case Move::Last:
        result = m_cursor.last();
        break;
    case Move::Next:
    case Move::Previous: {
        const bool forward = kind == Move::Next;
        if (!m_cursor.hasCurrent()) {
            // Past the end (the row was deleted elsewhere): back to the nearest end, when there are rows.
            result = forward ? m_cursor.last() : m_cursor.first();
            break;
        }
        result = forward ? m_cursor.next() : m_cursor.previous();
        // False from next or previous means the cursor is at the end. The move still counts as
        // done, so moved() shows the same row's place again.
        if (result && !result.value()) {
            if (m_choices.beepAtEnds)
                Q_EMIT beeped();
            // At the end: the row stays, and the label shows its place again.
            result = true;
        }
        break;
    }
    }
    // Views are told of the written row even when the move itself failed.
    if (stored.value()) {
        // A row that was written and stays current shows what was stored.
        if (m_cursor.hasCurrent() && m_cursor.currentKey() == leaving)
            (void)m_cursor.reread();
        Q_EMIT rowsChanged();
    }
    if (!result) {
        app().prompts().inform(result.error());
        return false;
    }
    // Reached when there are no rows; Next or Previous return false silently.
    if (!result.value()) {
        // First or Last on no rows at all.
        if (kind == Move::First || kind == Move::Last)
            app().prompts().inform(RecordCursor::noCurrentRowText());
        return false;
    }
    moved();
    return true;
}

bool RecordSession::first() {
    return move(Move::First);
}

bool RecordSession::last() {
    return move(Move::Last);
}

bool RecordSession::next() {
    return move(Move::Next);
}

bool RecordSession::previous() {
    return move(Move::Previous);
}

bool RecordSession::moveTo(const QVariant& key) {
    if (!isBrowsing())
        return false;
    // Already on that row: nothing is stored and the call succeeds.
    if (m_cursor.hasCurrent() && m_cursor.currentKey() == key)
        return true;
    const Result<bool> stored = storeChanges();
    if (!stored) {
        app().prompts().inform(stored.error());
        return false;
    }
    Result<bool> found = m_cursor.moveTo(key);
    // Sent even when the search failed, because the store has already happened.
    if (stored.value())
        Q_EMIT rowsChanged();
    if (!found) {
        app().prompts().inform(found.error());
        return false;
    }
    if (!found.value())
        return false;
    moved();
    return true;
}

bool RecordSession::add() {
    if (!isBrowsing())
        return false;
    if (m_choices.beforeAdd && !m_choices.beforeAdd(*this))
        return false;
    const Result<bool> stored = storeChanges();
    if (!stored) {
        app().prompts().inform(stored.error());
        return false;
    }
    if (m_cursor.hasCurrent())
        m_savedKey = m_cursor.currentKey();
    m_pending.clear();
    m_adding = true;
    if (stored.value())
        Q_EMIT rowsChanged();
    Q_EMIT currentChanged();
    setStatus(QStringLiteral("Add record"));
    setBrowse(false);
    if (m_choices.afterAdd)
        m_choices.afterAdd(*this);
    return true;
}

bool RecordSession::edit() {
    if (!isBrowsing())
        return false;
    setStatus(QStringLiteral("Edit record"));
    m_editing = true;
    // m_editing is set either way; only the mode switch depends on the choices.
    if (m_choices.editSwitchesMode)
        setBrowse(false);
    return true;
}

bool RecordSession::update() {
    if (m_choices.beforeUpdate && !m_choices.beforeUpdate(*this))
        return false;

    QVariant newKey;
    Result<void> written = success();
    // The key that insert returns is used below to find the new row.
    if (m_adding) {
        Result<QVariantMap> values = pendingValues();
        if (!values) {
            written = Failure{values.error()};
        } else {
            Result<QVariant> inserted = m_cursor.insert(values.value());
            if (!inserted)
                written = Failure{inserted.error()};
            else
                newKey = inserted.value();
        }
    } else if (!m_pending.isEmpty() && !m_cursor.hasCurrent()) {
        written = Failure{RecordCursor::noCurrentRowText()};
    } else if (!m_pending.isEmpty()) {
        Result<QVariantMap> values = pendingValues();
        written = values ? m_cursor.update(m_cursor.currentKey(), values.value()) : Failure{values.error()};
    }
    if (!written) {
        // The mode and what was typed stay, so the user can correct the row or cancel.
        report(m_choices.updateReport, m_choices.updateFailure, written.error());
        return false;
    }

    const bool wasAdding = m_adding;
    m_pending.clear();
    m_adding = m_editing = false;
    if (wasAdding) {
        // The new row is current wherever the order puts it.
        if (!m_cursor.moveTo(newKey).valueOr(false))
            (void)m_cursor.last();
        Q_EMIT rowsChanged();
        moved();
    } else {
        (void)m_cursor.reread();
        Q_EMIT rowsChanged();
        Q_EMIT currentChanged();
    }
    setBrowse(true);
    if (m_choices.afterUpdate)
        m_choices.afterUpdate(*this);
    return true;
}

void RecordSession::cancel() {
    setBrowse(true);
    m_adding = m_editing = false;
    m_pending.clear();
    // With requeryOnCancel the cursor forgets its rows before moving, and rowsChanged below tells
    // views to read them again.
    if (m_choices.requeryOnCancel)
        m_cursor.forget();
    bool back = false;
    // Returns to the row that was current when add began, or to the first row when that fails.
    if (m_savedKey)
        back = m_cursor.moveTo(*m_savedKey).valueOr(false);
    if (!back)
        (void)m_cursor.first();
    if (m_choices.requeryOnCancel)
        Q_EMIT rowsChanged();
    moved();
}

Result<void> RecordSession::deleteCurrent() {
    if (m_adding || !m_cursor.hasCurrent())
        return Failure{RecordCursor::noCurrentRowText()};
    if (Result<void> removed = m_cursor.remove(m_cursor.currentKey()); !removed)
        return removed;
    m_pending.clear();
    // The cursor still knows the deleted row's place: on to the row after it, else to the last row.
    Result<bool> after = m_cursor.next();
    if (after && !after.value())
        after = m_cursor.last();
    // Sent even when the move failed, since the row is gone either way.
    Q_EMIT rowsChanged();
    moved();
    if (!after)
        return Failure{after.error()};
    return success();
}

bool RecordSession::remove() {
    // Any answer other than deleteAnswer stops the delete.
    if (m_choices.confirmDelete &&
        app().prompts().message(m_choices.deleteQuestion) != m_choices.deleteAnswer)
        return false;
    if (Result<void> deleted = deleteCurrent(); !deleted) {
        report(m_choices.deleteReport, m_choices.deleteFailure, deleted.error());
        if (m_choices.cancelAfterDeleteFailure)
            cancel();
        return false;
    }
    if (m_choices.afterDelete)
        m_choices.afterDelete(*this);
    return true;
}

void RecordSession::refresh() {
    // Pending text is stored first, so forgetting the rows loses nothing typed.
    if (Result<bool> stored = storeChanges(); !stored) {
        // What was typed is kept rather than read over.
        report(m_choices.refreshReport, {}, stored.error());
        return;
    }
    m_cursor.forget();
    // The choices decide whether the refresh lands on the first or the last row.
    Result<bool> result = m_choices.lastAfterRefresh ? m_cursor.last() : m_cursor.first();
    Q_EMIT rowsChanged();
    moved();
    if (!result)
        report(m_choices.refreshReport, {}, result.error());
}

void RecordSession::close() {
    Q_EMIT closeRequested();
}

void RecordSession::unload() {
    m_pending.clear();
    m_adding = m_editing = false;
}

bool RecordSession::handleKey(int key, Qt::KeyboardModifiers modifiers) {
    // Outside browsing the keys belong to the boxes.
    if (!isBrowsing())
        return false;
    // Only Shift, Ctrl, Alt and Meta are compared, so the keypad flag that arrow keys may carry
    // does not stop Ctrl+Up from counting as Ctrl alone.
    const Qt::KeyboardModifiers shift =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool ctrlAlone = shift == Qt::ControlModifier;
    // Handled keys return true even when the move fails, so the key is consumed.
    switch (key) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_End:
        last();
        return true;
    case Qt::Key_Home:
        first();
        return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        ctrlAlone ? first() : previous();
        return true;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        ctrlAlone ? last() : next();
        return true;
    default:
        return false;
    }
}

} // namespace braidmere
