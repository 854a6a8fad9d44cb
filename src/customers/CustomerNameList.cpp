#include "customers/CustomerNameList.h"

#include "core/AppContext.h"
#include "customers/CustomerRecord.h"
#include "data/BoundQuery.h"
#include "shell/record/RecordTableModel.h"

#include <QSqlQuery>

namespace braidmere {

namespace {

const QString kLastName = QStringLiteral("CompanyName");
const QString kFirstName = QStringLiteral("ContactName");

} // namespace

CustomerNameList::CustomerNameList(QObject* parent)
    : QAbstractListModel(parent) {}

CustomerNameList::~CustomerNameList() = default;

Result<void> CustomerNameList::open(QSqlDatabase db) {
    beginResetModel();
    delete m_rows;
    m_rows = nullptr;
    Result<void> opened = m_cursor.open({.table = QStringLiteral("Customers"),
                                         .key = QStringLiteral("CustomerID"),
                                         .columns = {kLastName, kFirstName},
                                         .order = {{kLastName}}},
                                        db);
    if (opened && app().strictChecks())
        opened = m_cursor.checkOrderServed();
    if (opened) {
        m_rows = new RecordTableModel(m_cursor, {kLastName, kFirstName}, {}, this);
        connect(m_rows, &RecordTableModel::modelAboutToBeReset, this, &CustomerNameList::beginResetModel);
        connect(m_rows, &RecordTableModel::modelReset, this, &CustomerNameList::endResetModel);
    }
    endResetModel();
    return opened;
}

void CustomerNameList::reload() {
    if (!m_rows)
        return;
    m_cursor.forget();
    m_rows->reload();
}

QVariant CustomerNameList::keyAt(int row) const {
    return m_rows ? m_rows->keyAt(row) : QVariant();
}

qint64 CustomerNameList::rowsRead() const {
    return m_rows ? m_rows->rowsRead() : 0;
}

int CustomerNameList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_rows ? 0 : m_rows->rowCount();
}

QVariant CustomerNameList::data(const QModelIndex& index, int role) const {
    if (!m_rows || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return CustomerRecord::ContactInfo(m_rows->data(m_rows->index(index.row(), 0)),
                                       m_rows->data(m_rows->index(index.row(), 1)));
}

QModelIndexList CustomerNameList::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                        Qt::MatchFlags flags) const {
    const Qt::MatchFlags how = flags & ~Qt::MatchFlags(Qt::MatchWrap | Qt::MatchCaseSensitive);
    if (!m_rows || role != Qt::DisplayRole || how != Qt::MatchFlags(Qt::MatchStartsWith) || hits != 1 ||
        (flags & Qt::MatchCaseSensitive))
        return QAbstractListModel::match(start, role, value, hits, flags);
    // A name starts with the typed text when its last name does (or is the text up to its blanks).
    const QString typed = value.toString();
    const QString lastName = typed.section(QStringLiteral("  "), 0, 0);
    Result<QSqlQuery> query = RunBound(
        m_cursor.database(),
        QStringLiteral("SELECT CustomerID FROM Customers WHERE CompanyName >= ? ORDER BY CompanyName, "
                       "CustomerID LIMIT 1"),
        {lastName});
    if (!query || !query.value().next())
        return {};
    // The list's own place of that customer, counted on the index.
    if (!m_cursor.moveTo(query.value().value(0)).valueOr(false))
        return {};
    const Result<qint64> position = m_cursor.position();
    if (!position || position.value() < 1)
        return {};
    const QModelIndex found = index(int(position.value() - 1));
    if (!data(found).toString().startsWith(typed, Qt::CaseInsensitive))
        return {};
    return {found};
}

} // namespace braidmere
