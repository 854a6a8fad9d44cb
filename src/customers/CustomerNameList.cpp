/*
 * Shows every customer's name as a one-column list. A RecordTableModel is read through a
 * RecordCursor, and each row's last and first names are joined into one display name. m_shown is
 * the row count already announced to views. open() and reload() change it only through
 * announceRows (or open's removal of every row), so rows are only inserted or removed at the end.
 * match() answers a typed prefix with one index query and a cursor position rather than reading
 * every row.
 */
#include "customers/CustomerNameList.h"

#include "core/AppContext.h"
#include "customers/CustomerRecord.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "record/RecordTableModel.h"

namespace braidmere {

namespace {

// Last names are stored in CompanyName and first names in ContactName.
const QString kLastName = QStringLiteral("CompanyName");
const QString kFirstName = QStringLiteral("ContactName");

} // namespace

CustomerNameList::CustomerNameList(QObject* parent)
    : QAbstractListModel(parent) {}

CustomerNameList::~CustomerNameList() = default;

RecordSource CustomerNameList::source() {
    return {.table = QStringLiteral("Customers"),
            .key = QStringLiteral("CustomerID"),
            .columns = {kLastName, kFirstName},
            .order = {{kLastName}}};
}

Result<void> CustomerNameList::open() {
    // The announced rows are removed before the old model is deleted, so no view still holds rows
    // from a model that is gone.
    if (m_shown > 0) {
        beginRemoveRows({}, 0, m_shown - 1);
        m_shown = 0;
        endRemoveRows();
    }
    // The old model is a child of this list, and its dataChanged connection is dropped when it is
    // deleted.
    delete m_rows;
    m_rows = nullptr;
    Result<void> opened = m_cursor.open(source(), GetConnection());
    // The strict check runs only on a cursor that opened. A failure replaces the result and leaves
    // m_rows null, so isOpen() stays false.
    if (opened && app().strictChecks())
        opened = m_cursor.checkOrderServed();
    if (opened) {
        m_rows = new RecordTableModel(m_cursor, {kLastName, kFirstName}, {}, this);
        // Only changes to rows already announced are passed on, clipped to the last one. For
        // example, rows 250–300 changed with 256 shown are sent as 250–255.
        connect(m_rows, &RecordTableModel::dataChanged, this,
                [this](const QModelIndex& top, const QModelIndex& bottom) {
                    if (top.row() < m_shown)
                        Q_EMIT dataChanged(index(top.row()), index(std::min(bottom.row(), m_shown - 1)));
                });
        announceRows();
    }
    return opened;
}

void CustomerNameList::reload(std::optional<qint64> count) {
    // A list that was never opened, or failed to open, ignores reloads.
    if (!m_rows)
        return;
    // The count, when given, is set after the cursor forgets and before the rows read again.
    m_cursor.forget();
    if (count)
        m_cursor.setCount(*count);
    m_rows->reload();
    // For example, 300 rows shown before and 298 after: rows 298–299 are removed and rows 0–297
    // are said changed.
    const int before = m_shown;
    announceRows();
    // Every name may stand elsewhere now; each is read again when shown.
    if (const int kept = std::min(before, m_shown); kept > 0)
        Q_EMIT dataChanged(index(0), index(kept - 1));
}

void CustomerNameList::refresh(const QVariant& key) {
    if (m_rows)
        m_rows->refreshRow(key);
}

// The list only grows or shrinks at its end, never resets. For example, 0 shown with 256 read
// inserts rows 0–255.
void CustomerNameList::announceRows() {
    const int rows = m_rows ? m_rows->rowCount() : 0;
    if (rows > m_shown) {
        beginInsertRows({}, m_shown, rows - 1);
        m_shown = rows;
        endInsertRows();
    } else if (rows < m_shown) {
        beginRemoveRows({}, rows, m_shown - 1);
        m_shown = rows;
        endRemoveRows();
    }
}

std::optional<qint64> CustomerNameList::customers() const {
    if (!m_rows)
        return std::nullopt;
    // A failed count is reported as no count, as is a list that is not open.
    const Result<qint64> counted = m_cursor.count();
    return counted ? std::optional<qint64>(counted.value()) : std::nullopt;
}

QVariant CustomerNameList::keyAt(int row) const {
    return m_rows ? m_rows->keyAt(row) : QVariant();
}

qint64 CustomerNameList::rowsRead() const {
    return m_rows ? m_rows->rowsRead() : 0;
}

bool CustomerNameList::isSampling() const {
    return m_rows && m_rows->isSampling();
}

int CustomerNameList::rowCount(const QModelIndex& parent) const {
    // A list model has no child rows, so any valid parent has none.
    return parent.isValid() ? 0 : m_shown;
}

QVariant CustomerNameList::data(const QModelIndex& index, int role) const {
    // Rows past the announced count and roles other than display and edit give an invalid value.
    if (!m_rows || !index.isValid() || index.row() >= m_shown ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return CustomerRecord::ContactInfo(m_rows->data(m_rows->index(index.row(), 0)),
                                       m_rows->data(m_rows->index(index.row(), 1)));
}

QModelIndexList CustomerNameList::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                        Qt::MatchFlags flags) const {
    // The fast path is taken only for a case-insensitive MatchStartsWith on display text asking
    // for one hit. Wrap is dropped because the search always starts from the top, whatever `start`
    // is. Every other request falls back to the base class, which reads row by row.
    const Qt::MatchFlags how = flags & ~Qt::MatchFlags(Qt::MatchWrap | Qt::MatchCaseSensitive);
    if (!m_rows || role != Qt::DisplayRole || how != Qt::MatchFlags(Qt::MatchStartsWith) || hits != 1 ||
        (flags & Qt::MatchCaseSensitive))
        return QAbstractListModel::match(start, role, value, hits, flags);
    // A name starts with the typed text when its last name does (or is the text up to its blanks).
    const QString typed = value.toString();
    // The text before a double blank is the last name: "Smith  Jo" looks for "Smith", and "Smi"
    // looks for "Smi".
    const QString lastName = typed.section(QStringLiteral("  "), 0, 0);
    // This takes the first customer, in the list's own order, whose last name sorts at or after
    // the typed one. No such customer gives an invalid value.
    const Result<QVariant> key = ReadValue(
        m_cursor.database(),
        {QStringLiteral("SELECT CustomerID FROM Customers WHERE CompanyName >= ? ORDER BY CompanyName, "
                        "CustomerID LIMIT 1"),
         {lastName}});
    if (!key || !key.value().isValid())
        return {};
    // The list's own place of that customer, counted on the index.
    if (!m_cursor.moveTo(key.value()).valueOr(false))
        return {};
    // Positions count from 1, so position 1 is row 0.
    const Result<qint64> position = m_cursor.position();
    if (!position || position.value() < 1)
        return {};
    const QModelIndex found = index(int(position.value() - 1));
    // The row found may only sort after the text. For example, "Smz" can land on "Sn…", so its
    // shown name must really start with what was typed.
    if (!data(found).toString().startsWith(typed, Qt::CaseInsensitive))
        return {};
    return {found};
}

} // namespace braidmere
