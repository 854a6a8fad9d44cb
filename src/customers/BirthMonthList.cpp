#include "customers/BirthMonthList.h"

#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "record/RecordTableModel.h"

namespace braidmere {

namespace {

const QString kMonthColumn = QStringLiteral("BirthDayReminder");

RecordSource sourceOf(BirthMonthList::Kind kind) {
    if (kind == BirthMonthList::Kind::Customers)
        return {.table = QStringLiteral("Customers"),
                .key = QStringLiteral("CustomerID"),
                .columns = BirthMonthList::fields(kind),
                .order = {{QStringLiteral("CompanyName")}, {QStringLiteral("ContactName")}}};
    return {.table = QStringLiteral("AddChildren"),
            .key = QStringLiteral("ChildID"),
            .columns = BirthMonthList::fields(kind),
            .order = {{QStringLiteral("ChildName")}}};
}

QString tableOf(BirthMonthList::Kind kind) {
    return kind == BirthMonthList::Kind::Customers ? QStringLiteral("Customers")
                                                   : QStringLiteral("AddChildren");
}

// The rows whose month text holds the typed text, counted through the month index: the texts the column
// holds are few (the months, and blank), so each distinct text is reached by a step through the index and
// tested once, and only the rows of the texts that hold it are counted. A walk of every row would cost what
// the salon's whole history of customers holds.
QString monthCountSql(BirthMonthList::Kind kind) {
    return QStringLiteral(
               "WITH RECURSIVE texts(t) AS (SELECT (SELECT min(%2) FROM %1) UNION ALL SELECT (SELECT "
               "min(%2) FROM %1 WHERE %2 > texts.t) FROM texts WHERE texts.t IS NOT NULL) "
               "SELECT count(*) FROM %1 WHERE %2 IN (SELECT t FROM texts WHERE instr(lower(t), "
               "lower(?)) > 0)")
        .arg(tableOf(kind), kMonthColumn);
}

} // namespace

// The list's rows a window at a time: a page at first, and a page more each time the list is scrolled to
// its last row (the view fetches more), so the view keeps an entry only for rows it has been given, not
// for each of fifty thousand customers. The count label tells every row.
class BirthMonthList::Rows : public RecordTableModel {
public:
    Rows(RecordCursor& cursor, BirthMonthList::Kind kind, QObject* parent)
        : RecordTableModel(cursor, BirthMonthList::fields(kind), BirthMonthList::captions(kind), parent) {
        setWindowRows(kPageSize);
    }

    // Back to the first page, before the rows are read afresh.
    void firstPageOnly() {
        if (windowRows() != kPageSize)
            setWindowRows(kPageSize);
    }

    bool canFetchMore(const QModelIndex& parent) const override {
        return !parent.isValid() && windowStart() + windowRows() < totalRows();
    }
    void fetchMore(const QModelIndex& parent) override {
        if (!parent.isValid())
            growWindow(kPageSize);
    }
};

BirthMonthList::BirthMonthList(Kind kind, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    // Made before the list is open, so a view takes it (and lays out its headers) once: opening then
    // only adds the rows.
    , m_rows(new Rows(m_cursor, kind, this)) {}

BirthMonthList::~BirthMonthList() = default;

QStringList BirthMonthList::months() {
    return {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
            QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
            QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
            QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
}

QStringList BirthMonthList::fields(Kind kind) {
    const QStringList address = {QStringLiteral("Address"), QStringLiteral("City"), QStringLiteral("Region"),
                                 QStringLiteral("PostalCode")};
    if (kind == Kind::Customers)
        return QStringList{QStringLiteral("CompanyName"), QStringLiteral("ContactName")} + address;
    return QStringList{QStringLiteral("ChildName")} + address;
}

QStringList BirthMonthList::captions(Kind kind) {
    const QStringList address = {QStringLiteral("Address"), QStringLiteral("City"), QStringLiteral("State"),
                                 QStringLiteral("Zip")};
    if (kind == Kind::Customers)
        return QStringList{QStringLiteral("Last Name"), QStringLiteral("First Name")} + address;
    return QStringList{QStringLiteral("Child")} + address;
}

Result<void> BirthMonthList::open() {
    m_open = false;
    m_month.clear();
    Result<void> opened = m_cursor.open(sourceOf(m_kind), GetConnection());
    if (opened && app().strictChecks())
        opened = m_cursor.checkOrderServed();
    m_open = opened.ok();
    if (!m_open)
        m_cursor = RecordCursor(); // a list that failed to open shows no rows
    m_rows->firstPageOnly();
    m_rows->reload();
    return opened;
}

Result<void> BirthMonthList::setMonth(const QString& text) {
    if (!m_open)
        return Failure{RecordCursor::notOpenText()};
    QList<RecordSource::Condition> filter;
    if (!text.isEmpty())
        filter.append({.column = kMonthColumn, .value = text, .contains = true});
    if (Result<void> filtered = m_cursor.setFilter(filter); !filtered)
        return filtered;
    if (!text.isEmpty()) {
        static const QString customersSql = monthCountSql(Kind::Customers);
        static const QString childrenSql = monthCountSql(Kind::Children);
        const Result<QVariant> counted =
            ReadValue(m_cursor.database(), {m_kind == Kind::Customers ? customersSql : childrenSql, {text}});
        if (!counted)
            return Failure{counted.error()};
        m_cursor.setCount(counted.value().toLongLong());
    }
    m_month = text;
    m_rows->firstPageOnly();
    m_rows->reload();
    return success();
}

QAbstractItemModel* BirthMonthList::rows() const {
    return m_rows;
}

Result<qint64> BirthMonthList::count() {
    if (!m_open)
        return qint64(0);
    return m_cursor.count();
}

Result<QStringList> BirthMonthList::lines() {
    if (!m_open)
        return QStringList();
    // The list's own statement, every row at once: a printout reads them all.
    const KeysetQueries::Statement all = m_cursor.queries().page(0, -1, false);
    // Each field's place among the columns the statement reads.
    const QStringList& read = m_cursor.queries().selectColumns();
    QList<int> places;
    for (const QString& field : fields(m_kind)) {
        int place = 0;
        while (place < read.size() && read.at(place).compare(field, Qt::CaseInsensitive) != 0)
            ++place;
        places << place;
    }
    QStringList lines;
    Result<void> done = Read(m_cursor.database(), all, [&](const DataRow& row) {
        QStringList parts;
        for (int place : places)
            parts << row.text(place);
        lines << parts.join(u'\t');
    });
    if (!done)
        return Failure{done.error()};
    return lines;
}

qint64 BirthMonthList::rowsRead() const {
    return m_rows->rowsRead();
}

} // namespace braidmere
