/*
 * Presents the customers read by m_customers as a flat list from which rows can be taken out
 * without touching the query. m_takenOut holds the removed customer rows in ascending order.
 * customerRow maps each list position to a customer row, and data, addressAt and takeOut all go
 * through it. New batches are forwarded as inserts shifted by the taken-out count, and reload
 * clears both.
 */
#include "mail/CustomerMailList.h"

#include <algorithm>

namespace braidmere {

namespace {

enum MailListColumn { MailLastName, MailFirstName, MailEmail };

} // namespace

CustomerMailList::CustomerMailList(QObject* parent)
    : QAbstractListModel(parent) {
    m_customers.setColumns({{.name = QStringLiteral("CompanyName")},
                            {.name = QStringLiteral("ContactName")},
                            {.name = QStringLiteral("Email")}});
    // Rows read on always follow every row taken out, so they stand at the end of the list.
    connect(&m_customers, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) {
                // Every taken-out row was read before this batch, so a new customer row r shows at
                // r minus the taken-out count.
                const int shift = int(m_takenOut.size());
                beginInsertRows({}, first - shift, last - shift);
            });
    connect(&m_customers, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
}

Result<void> CustomerMailList::reload() {
    static const Statement everyCustomer{
        QStringLiteral("SELECT CompanyName, ContactName, Email FROM Customers ORDER BY CustomerID")};
    beginResetModel();
    m_takenOut.clear();
    // Blocking the source's signals keeps the insert-forwarding lambdas from firing inside the
    // reset.
    const QSignalBlocker quiet(m_customers);
    Result<void> read = m_customers.setQuery(everyCustomer);
    endResetModel();
    return read;
}

QString CustomerMailList::lineOf(const QString& lastName, const QString& firstName, const QString& email) {
    QString line;
    for (const QString* part : {&lastName, &firstName, &email}) {
        if (!part->isEmpty())
            line += *part + QStringLiteral(" - ");
    }
    return line;
}

int CustomerMailList::customerRow(int row) const {
    // The smallest customer row with `row` rows kept before it and not itself taken out: the rows taken
    // out up to a customer row grow by at most one a row, so the answer lies within that many of `row`.
    int low = row;
    // Example: with m_takenOut {1, 2}, position 1 searches 1 to 3. Middle 2 has two rows taken up
    // to it, so 2 - 2 = 0 < 1 and low becomes 3. Customer row 3 is the answer.
    int high = row + int(m_takenOut.size());
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const auto takenUpTo =
            int(std::upper_bound(m_takenOut.cbegin(), m_takenOut.cend(), middle) - m_takenOut.cbegin());
        if (middle - takenUpTo < row)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

QString CustomerMailList::addressAt(int row) const {
    if (row < 0 || row >= rowCount())
        return {};
    return m_customers.stored(customerRow(row), MailEmail).toString();
}

void CustomerMailList::fetchUpTo(int rows) {
    // Stops early once every customer has been read.
    while (rowCount() < rows && canFetchMore({}))
        fetchMore({});
}

void CustomerMailList::takeOut(QList<int> rows) {
    // Positions are sorted, duplicates dropped and out-of-range ones discarded before any are
    // removed.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [this](int row) { return row < 0 || row >= rowCount(); }),
        rows.end());
    // From the last run of neighbouring rows to the first, so that each run's positions still hold.
    for (qsizetype end = rows.size(); end > 0;) {
        qsizetype begin = end - 1;
        while (begin > 0 && rows[begin - 1] == rows[begin] - 1)
            --begin;
        const int first = rows[begin];
        const int last = rows[end - 1];
        std::vector<int> taken;
        taken.reserve(std::size_t(last - first + 1));
        // Positions are mapped to customer rows before this run is added to m_takenOut, while the
        // mapping still matches the view.
        for (int row = first; row <= last; ++row)
            taken.push_back(customerRow(row));
        beginRemoveRows({}, first, last);
        std::vector<int> merged;
        merged.reserve(m_takenOut.size() + taken.size());
        // The newly taken rows were visible, so none is already in m_takenOut, and the merge keeps
        // the vector ascending without duplicates.
        std::merge(m_takenOut.cbegin(), m_takenOut.cend(), taken.cbegin(), taken.cend(),
                   std::back_inserter(merged));
        m_takenOut = std::move(merged);
        endRemoveRows();
        end = begin;
    }
}

int CustomerMailList::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    // The list holds the customers read so far, less those taken out.
    return m_customers.rowCount() - int(m_takenOut.size());
}

QVariant CustomerMailList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    const int row = customerRow(index.row());
    return lineOf(m_customers.stored(row, MailLastName).toString(),
                  m_customers.stored(row, MailFirstName).toString(),
                  m_customers.stored(row, MailEmail).toString());
}

Qt::ItemFlags CustomerMailList::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool CustomerMailList::canFetchMore(const QModelIndex& parent) const {
    // Only the top level reads on; the list has no children.
    return !parent.isValid() && m_customers.canFetchMore({});
}

void CustomerMailList::fetchMore(const QModelIndex& parent) {
    if (!parent.isValid())
        m_customers.fetchMore({});
}

} // namespace braidmere
