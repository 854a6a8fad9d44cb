#include "record/RecordSession.h"

#include "core/AppContext.h"
#include "core/TypedEntry.h"
#include "core/TypedValues.h"
#include "data/KindProxyModel.h"
#include "data/Schema.h"

#include <QtDebug>

#include <limits>

namespace braidmere {

namespace {

QString noRowForTypingText() {
    return QStringLiteral("There is no record to hold what was typed. Press Add to begin one.");
}

// Why an operation of browse mode did nothing while a row is added or edited.
Failure notBrowsing() {
    return Failure{QStringLiteral("Update or cancel the record first.")};
}

// Whether the source's table declares the column a whole number (INTEGER, not money or yes/no).
bool isWholeNumberColumn(const QString& table, const QString& column) {
    const schema::Table* declared = schema::findTable(table);
    const schema::Column* c = declared ? declared->column(column) : nullptr;
    return c && c->type == schema::Type::Integer;
}

} // namespace

RecordSession::RecordSession(RecordSource source, RecordChoices choices, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_choices(std::move(choices)) {}

QString RecordSession::columnKey(const QString& column) const {
    return column.toLower();
}

ColumnKind RecordSession::kind(const QString& column) const {
    // Asked for every box at every move: each name is looked up once, as the screen spells it.
    const auto known = m_kinds.constFind(column);
    if (known != m_kinds.cend())
        return *known;
    ColumnKind found = ColumnKinds::of(m_source.table, column);
    for (auto it = m_choices.kinds.cbegin(); it != m_choices.kinds.cend(); ++it) {
        if (it.key().compare(column, Qt::CaseInsensitive) == 0) {
            found = it.value();
            break;
        }
    }
    m_kinds.insert(column, found);
    return found;
}

int RecordSession::placeOf(const QString& column) const {
    return m_cursor.placeOf(column);
}

QVariant RecordSession::storedValue(const QString& column) const {
    if (m_adding || !m_cursor.hasCurrent())
        return {};
    // Every row read has the same columns: each name's place is found once.
    auto place = m_places.constFind(column);
    if (place == m_places.cend())
        place = m_places.insert(column, placeOf(column));
    return *place < 0 ? QVariant() : m_cursor.current().value(*place);
}

QVariant RecordSession::storedValue(const Field& field) const {
    if (m_adding || !m_cursor.hasCurrent())
        return {};
    if (field.place == kUnplaced)
        field.place = placeOf(field.column);
    return field.place < 0 ? QVariant() : m_cursor.current().value(field.place);
}

int RecordSession::field(const QString& column) {
    m_fields.append({column, columnKey(column), kind(column)});
    return int(m_fields.size()) - 1;
}

const RecordSession::Pending* RecordSession::pending(const Field& field) const {
    if (m_pending.isEmpty())
        return nullptr;
    const auto it = m_pending.constFind(field.key);
    return it == m_pending.cend() ? nullptr : &*it;
}

QVariant RecordSession::valueOf(const Pending* typed, const QVariant& stored) {
    if (!typed)
        return stored;
    return typed->valid ? typed->stored : QVariant();
}

QString RecordSession::textOf(ColumnKind kind, const Pending* typed, const QVariant& stored) {
    if (typed && !typed->valid)
        return typed->typed;
    return braidmere::values::display(kind, typed ? typed->stored : stored);
}

QVariant RecordSession::value(int field) const {
    const Field& f = m_fields.at(field);
    return valueOf(pending(f), storedValue(f));
}

QString RecordSession::text(int field) const {
    const Field& f = m_fields.at(field);
    return textOf(f.kind, pending(f), storedValue(f));
}

bool RecordSession::isValid(int field) const {
    const Pending* typed = pending(m_fields.at(field));
    return !typed || typed->valid;
}

const RecordSession::Pending* RecordSession::pending(const QString& column) const {
    if (m_pending.isEmpty())
        return nullptr;
    const auto it = m_pending.constFind(columnKey(column));
    return it == m_pending.cend() ? nullptr : &*it;
}

QVariant RecordSession::value(const QString& column) const {
    return valueOf(pending(column), storedValue(column));
}

QString RecordSession::text(const QString& column) const {
    return textOf(kind(column), pending(column), storedValue(column));
}

bool RecordSession::isValid(const QString& column) const {
    const Pending* typed = pending(column);
    return !typed || typed->valid;
}

bool RecordSession::setValue(const QString& column, const QVariant& typed) {
    const QString key = columnKey(column);
    const QVariant before = value(column);
    const bool wasValid = isValid(column);
    const ColumnKind k = kind(column);
    std::optional<QVariant> stored;
    if (k == ColumnKind::Number && typed.typeId() == QMetaType::QString &&
        !typed.toString().trimmed().isEmpty() && isWholeNumberColumn(m_source.table, column)) {
        // Typed into a whole-number column: digits only, within the column's 64 bits. The number reading
        // of a decimal column would keep "99999999999999999999" as 1e+20 and a fraction rounded.
        const Result<qint64> whole = TypedWholeNumber(
            typed.toString(), column, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
        if (whole)
            stored = QVariant(qlonglong(whole.value()));
    } else {
        stored = braidmere::values::storedFromText(k, typed);
    }
    const QVariant current = storedValue(column);
    if (!stored) {
        // Kept as typed, and refused with a message when it is to be written.
        m_pending.insert(key, {column, {}, typed.toString(), false});
    } else if (!m_adding && m_cursor.hasCurrent() && sameValue(k, *stored, current)) {
        m_pending.remove(key);
    } else {
        m_pending.insert(key, {column, *stored, {}, true});
    }
    const bool changed = wasValid != isValid(column) || !sameValue(k, before, value(column));
    if (changed)
        Q_EMIT fieldChanged(column);
    if (changed && m_choices.changeStartsEdit && isBrowsing() && m_cursor.hasCurrent())
        (void)edit();
    return stored.has_value();
}

void RecordSession::setText(const QString& column, const QString& text) {
    setValue(column, text);
}

bool RecordSession::sameValue(ColumnKind kind, const QVariant& a, const QVariant& b) {
    // An empty box over an empty text is no change.
    if (kind == ColumnKind::Text)
        return a.toString() == b.toString();
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b || a.toString() == b.toString();
}

qint64 RecordSession::position() {
    if (m_adding)
        return 0;
    return m_cursor.position().valueOr(0);
}

QString RecordSession::invalidValueText(const QString& typed, const QString& column) {
    return QStringLiteral("The value \"%1\" is not valid for the field %2.").arg(typed, column);
}

Result<QVariantMap> RecordSession::pendingValues() const {
    QVariantMap values;
    const bool givenKey = m_cursor.keyIsGiven();
    const schema::Table* table = schema::findTable(m_source.table);
    for (const Pending& pending : m_pending) {
        if (givenKey && pending.column.compare(m_source.key, Qt::CaseInsensitive) == 0)
            continue;
        if (!pending.valid) {
            return Failure{invalidValueText(pending.typed, pending.column)};
        }
        // Widths and rates are the screens' to keep: the database takes any value.
        const schema::Column* declared = table ? table->column(pending.column) : nullptr;
        if (const QString refused =
                declared ? declared->refusal(pending.stored, QStringLiteral("The field ") + pending.column)
                         : QString();
            !refused.isEmpty())
            return Failure{refused};
        values.insert(pending.column, pending.stored);
    }
    return values;
}

Result<RecordSession::Written> RecordSession::storeChanges() {
    if (m_pending.isEmpty() || m_adding)
        return Written::Nothing;
    // Typed with no row to hold it: kept, and said, rather than dropped.
    if (!m_cursor.hasCurrent())
        return Failure{noRowForTypingText()};
    // The screen's checks have said why they refused.
    if (m_choices.beforeStore && !m_choices.beforeStore(*this))
        return alreadySaid();
    if (m_pending.isEmpty())
        return Written::Nothing;
    Result<QVariantMap> values = pendingValues();
    if (!values)
        return Failure{values.error()};
    if (Result<void> written = m_cursor.update(m_cursor.currentKey(), values.value(), m_choices.alsoOnUpdate);
        !written)
        return Failure{written.error()};
    m_pending.clear();
    return m_cursor.queries().touchesOrder(values.value().keys()) ? Written::Moved : Written::InPlace;
}

void RecordSession::announce(Written written, const QVariant& key) {
    switch (written) {
    case Written::Nothing:
        break;
    case Written::InPlace:
        Q_EMIT rowRewritten(key);
        break;
    case Written::Moved:
        Q_EMIT rowsChanged();
        break;
    }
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

Failure RecordSession::say(const Failure& failure) {
    if (!failure.said)
        app().prompts().inform(failure.message);
    return alreadySaid(failure.message);
}

void RecordSession::setStatus(const QString& text) {
    m_status = text;
    m_placeShown = false;
    Q_EMIT statusChanged(text);
}

void RecordSession::setBrowse(bool browse) {
    Q_EMIT modeChanged(browse);
}

void RecordSession::showPlace() {
    const qint64 at = position();
    if (m_choices.movedStatus)
        setStatus(m_choices.movedStatus(*this, at));
    else
        setStatus(QStringLiteral("Record: ") + QString::number(at));
    m_placeShown = true;
}

void RecordSession::moved() {
    showPlace();
    Q_EMIT currentChanged();
}

Result<void> RecordSession::load() {
    m_adding = m_editing = false;
    m_pending.clear();
    m_kinds.clear();
    m_places.clear();
    for (Field& field : m_fields)
        field.place = kUnplaced;
    Result<void> opened = m_cursor.open(m_source);
    m_cursor.setKnownCount(m_choices.knownCount);
    // Every move of a screen whose order no index serves would sort the table: tests refuse it loudly.
    // A box bound to a column the rows are read without would show nothing and store nothing, silently.
    if (opened && app().strictChecks()) {
        opened = m_cursor.checkOrderServed();
        if (opened)
            opened = checkFieldsRead();
        if (!opened)
            qCritical().noquote() << opened.error();
    }
    if (!opened) {
        report(m_choices.loadReport, m_choices.loadFailure, opened.error());
        return alreadySaid(opened.error());
    }
    m_source = m_cursor.source();
    for (Field& field : m_fields)
        field.kind = kind(field.column);
    Result<bool> first = m_cursor.first();
    if (!first) {
        report(m_choices.loadReport, m_choices.loadFailure, first.error());
        return alreadySaid(first.error());
    }
    Q_EMIT rowsChanged();
    moved();
    return success();
}

Result<void> RecordSession::checkFieldsRead() const {
    const RecordSource& read = m_cursor.source();
    QStringList columns = read.columns;
    columns << read.key;
    for (const RecordSource::Order& term : read.order)
        columns << term.column;
    for (const Field& field : m_fields) {
        if (!columns.contains(field.column, Qt::CaseInsensitive))
            return Failure{QStringLiteral("A box is bound to %1, which the rows of %2 are not read with: "
                                          "list it in the source's columns.")
                               .arg(field.column, read.table)};
    }
    return success();
}

Result<void> RecordSession::move(Move kind) {
    if (m_choices.beforeMove)
        m_choices.beforeMove(*this);
    if (m_choices.moveGuard && !m_choices.moveGuard(*this))
        return alreadySaid();
    const Result<Written> stored = storeChanges();
    if (!stored)
        return say(stored.failure());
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
        if (result && !result.value()) {
            if (m_choices.beepAtEnds)
                Q_EMIT beeped();
            // At the end: the row stays, and the label shows its place again.
            result = true;
        }
        break;
    }
    }
    if (stored.value() != Written::Nothing) {
        // A row that was written and stays current shows what was stored.
        if (m_cursor.hasCurrent() && m_cursor.currentKey() == leaving)
            (void)m_cursor.reread();
        announce(stored.value(), leaving);
    }
    if (!result)
        return say(Failure{result.error()});
    if (!result.value()) {
        // First or Last on no rows at all.
        if (kind == Move::First || kind == Move::Last)
            return say(Failure{RecordCursor::noRowsText()});
        return Failure{RecordCursor::noRowsText()};
    }
    moved();
    return success();
}

Result<void> RecordSession::first() {
    return move(Move::First);
}

Result<void> RecordSession::last() {
    return move(Move::Last);
}

Result<void> RecordSession::next() {
    return move(Move::Next);
}

Result<void> RecordSession::previous() {
    return move(Move::Previous);
}

Result<void> RecordSession::moveTo(const QVariant& key, std::optional<qint64> knownPosition) {
    if (!isBrowsing())
        return notBrowsing();
    if (m_cursor.hasCurrent() && m_cursor.currentKey() == key)
        return success();
    const QVariant leaving = m_cursor.currentKey();
    const Result<Written> stored = storeChanges();
    if (!stored)
        return say(stored.failure());
    // A row that moved in the order moved the rows between: the grid's place is no longer the row's.
    if (stored.value() == Written::Moved)
        knownPosition.reset();
    Result<bool> found = m_cursor.moveTo(key, knownPosition);
    announce(stored.value(), leaving);
    if (!found)
        return say(Failure{found.error()});
    if (!found.value())
        return Failure{QStringLiteral("The record is no longer there.")};
    moved();
    return success();
}

Result<void> RecordSession::add() {
    if (!isBrowsing())
        return notBrowsing();
    if (m_choices.beforeAdd && !m_choices.beforeAdd(*this))
        return alreadySaid();
    const bool hadRow = m_cursor.hasCurrent();
    // With no row, what was typed begins the new row instead.
    const Result<Written> stored = hadRow ? storeChanges() : Result<Written>(Written::Nothing);
    if (!stored)
        return say(stored.failure());
    if (hadRow) {
        m_savedKey = m_cursor.currentKey();
        m_pending.clear();
    }
    m_adding = true;
    announce(stored.value(), m_cursor.currentKey());
    Q_EMIT currentChanged();
    setStatus(QStringLiteral("Add record"));
    setBrowse(false);
    if (m_choices.afterAdd)
        m_choices.afterAdd(*this);
    return success();
}

Result<void> RecordSession::edit() {
    if (!isBrowsing())
        return notBrowsing();
    // Nothing to edit without a row.
    if (!m_cursor.hasCurrent())
        return Failure{RecordCursor::noRowToEditText()};
    setStatus(QStringLiteral("Edit record"));
    m_editing = true;
    if (m_choices.editSwitchesMode)
        setBrowse(false);
    return success();
}

Result<void> RecordSession::update() {
    if (m_choices.beforeUpdate && !m_choices.beforeUpdate(*this))
        return alreadySaid();
    if ((m_adding || !m_pending.isEmpty()) && m_choices.beforeStore && !m_choices.beforeStore(*this))
        return alreadySaid();

    QVariant newKey;
    Result<void> written = success();
    const QVariant editedKey = m_cursor.currentKey();
    bool orderTouched = false;
    if (m_adding) {
        Result<QVariantMap> values = pendingValues();
        if (!values) {
            written = Failure{values.error()};
        } else {
            Result<QVariant> inserted = m_cursor.insert(values.value(), m_choices.alsoOnInsert);
            if (!inserted)
                written = Failure{inserted.error()};
            else
                newKey = inserted.value();
        }
    } else if (!m_pending.isEmpty() && !m_cursor.hasCurrent()) {
        written = Failure{RecordCursor::noRowToSaveText()};
    } else if (!m_pending.isEmpty()) {
        Result<QVariantMap> values = pendingValues();
        written = values ? m_cursor.update(m_cursor.currentKey(), values.value(), m_choices.alsoOnUpdate)
                         : Failure{values.error()};
        orderTouched = values && m_cursor.queries().touchesOrder(values.value().keys());
    }
    if (!written) {
        // The mode and what was typed stay, so the user can correct the row or cancel.
        if (m_choices.updateReport == RecordChoices::Report::Fixed)
            app().prompts().message({.text = m_choices.updateFailure,
                                     .title = m_choices.updateFailureTitle,
                                     .icon = m_choices.updateFailureIcon});
        else
            report(m_choices.updateReport, m_choices.updateFailure, written.error());
        return alreadySaid(written.error());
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
        // A row saved where it stands is read again alone; the grid keeps its pages. A row the save moved
        // in the order stands elsewhere: a place shown is its new one (a mode shown stays).
        if (orderTouched) {
            Q_EMIT rowsChanged();
            if (m_placeShown)
                showPlace();
        } else
            Q_EMIT rowRewritten(editedKey);
        Q_EMIT currentChanged();
    }
    setBrowse(true);
    if (m_choices.afterUpdate)
        m_choices.afterUpdate(*this);
    return success();
}

void RecordSession::cancel() {
    setBrowse(true);
    m_adding = m_editing = false;
    m_pending.clear();
    if (m_choices.requeryOnCancel)
        m_cursor.forget();
    bool back = false;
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
        return Failure{RecordCursor::noRowToDeleteText()};
    if (Result<void> removed = m_cursor.remove(m_cursor.currentKey(), m_choices.alsoOnDelete); !removed)
        return removed;
    m_pending.clear();
    // The cursor still knows the deleted row's place: on to the row after it, else to the last row.
    Result<bool> after = m_cursor.next();
    if (after && !after.value())
        after = m_cursor.last();
    // From the row after, back one: the row before the deleted one, or none when the first went.
    else if (after && m_choices.deleteMovesBack)
        (void)m_cursor.previous();
    Q_EMIT rowsChanged();
    moved();
    if (!after)
        return Failure{after.error()};
    return success();
}

Result<void> RecordSession::remove() {
    if (m_choices.confirmDelete &&
        app().prompts().message(m_choices.deleteQuestion) != m_choices.deleteAnswer)
        return alreadySaid();
    if (m_choices.deleteGuard && !m_adding && m_cursor.hasCurrent() && !m_choices.deleteGuard(*this))
        return alreadySaid();
    if (Result<void> deleted = deleteCurrent(); !deleted) {
        report(m_choices.deleteReport, m_choices.deleteFailure, deleted.error());
        if (m_choices.cancelAfterDeleteFailure)
            cancel();
        return alreadySaid(deleted.error());
    }
    if (m_choices.afterDelete)
        m_choices.afterDelete(*this);
    return success();
}

void RecordSession::refresh() {
    if (Result<Written> stored = storeChanges(); !stored) {
        // What was typed is kept rather than read over.
        if (!stored.failure().said)
            report(m_choices.refreshReport, {}, stored.error());
        return;
    }
    m_cursor.forget();
    Result<bool> result = m_choices.lastAfterRefresh ? m_cursor.last() : m_cursor.first();
    Q_EMIT rowsChanged();
    moved();
    if (!result)
        report(m_choices.refreshReport, {}, result.error());
}

void RecordSession::close() {
    Q_EMIT closeRequested();
}

Result<void> RecordSession::saveChanges() {
    if (!isBrowsing())
        return update();
    const QVariant key = m_cursor.currentKey();
    const Result<Written> stored = storeChanges();
    if (!stored)
        return say(stored.failure());
    (void)m_cursor.reread();
    announce(stored.value(), key);
    return success();
}

Result<void> RecordSession::store() {
    return saveChanges();
}

bool RecordSession::closing() {
    if (hasChanges()) {
        switch (m_choices.closeWithChanges) {
        case RecordChoices::CloseWithChanges::Save:
            if (!saveChanges())
                return false;
            break;
        case RecordChoices::CloseWithChanges::Discard:
            break;
        case RecordChoices::CloseWithChanges::SaveOrAsk:
            // Said why they could not be stored; the user may still close without them, and then they are
            // gone (the window's own close follows and must not ask again).
            if (!saveChanges()) {
                if (app().prompts().message(m_choices.closeAnywayQuestion) != PromptButton::Yes)
                    return false;
                m_pending.clear();
                m_adding = m_editing = false;
            }
            break;
        case RecordChoices::CloseWithChanges::Ask:
            switch (app().prompts().message(m_choices.closeQuestion)) {
            case PromptButton::Yes:
                if (!saveChanges())
                    return false;
                break;
            case PromptButton::No:
                // Dropped as chosen: a screen that then refuses to close shows the row as stored, and the
                // next close has nothing to ask about.
                discard();
                break;
            default:
                return false;
            }
            break;
        }
    }
    return !m_choices.canClose || m_choices.canClose(*this);
}

void RecordSession::discard() {
    if (m_adding) {
        cancel();
        return;
    }
    m_editing = false;
    m_pending.clear();
    setBrowse(true);
    Q_EMIT currentChanged();
}

QStringList RecordSession::changedColumns() const {
    QStringList columns;
    for (const Pending& pending : m_pending)
        columns << pending.column;
    return columns;
}

void RecordSession::unload() {
    m_pending.clear();
    m_adding = m_editing = false;
}

bool RecordSession::handleKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!isBrowsing())
        return false;
    const Qt::KeyboardModifiers shift =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool ctrlAlone = shift == Qt::ControlModifier;
    switch (key) {
    // A move that fails has said why; the key did its work either way.
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_End:
        (void)last();
        return true;
    case Qt::Key_Home:
        (void)first();
        return true;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        (void)(ctrlAlone ? first() : previous());
        return true;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        (void)(ctrlAlone ? last() : next());
        return true;
    default:
        return false;
    }
}

} // namespace braidmere
