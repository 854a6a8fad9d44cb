#include "report/StreamedRows.h"

#include <limits>

namespace braidmere {

namespace {

// A column name as a result column carries it: the part after a table's name.
QString bareName(const QString& column) {
    const qsizetype dot = column.lastIndexOf(u'.');
    return dot < 0 ? column.trimmed() : column.mid(dot + 1).trimmed();
}

// The conditions that read the rows from a key on, in the order, each on the order's index: first the rows
// that share every column of the key but the last and have the last from the key's on, then those that
// share all but the last two and are past the key in the one before, and so on up to those past it in the
// first column. A null sorts first: rows past a null are those that hold a value, and every row sharing the
// rest of the key is from a null last column on (a DISTINCT whose last column may be null).
QList<std::pair<QString, QVariantList>> fromKey(const QStringList& order, const QVariantList& key) {
    QList<std::pair<QString, QVariantList>> parts;
    for (qsizetype past = order.size() - 1; past >= 0; --past) {
        QStringList terms;
        QVariantList values;
        for (qsizetype i = 0; i < past; ++i) {
            terms << order[i] + QStringLiteral(" IS ?");
            values << key.value(i);
        }
        if (past == order.size() - 1) {
            if (!key.value(past).isNull()) {
                terms << order[past] + QStringLiteral(" >= ?");
                values << key.value(past);
            }
        } else if (key.value(past).isNull()) {
            terms << order[past] + QStringLiteral(" IS NOT NULL");
        } else {
            terms << order[past] + QStringLiteral(" > ?");
            values << key.value(past);
        }
        parts.push_back(
            {terms.isEmpty() ? QStringLiteral("1") : terms.join(QStringLiteral(" AND ")), values});
    }
    return parts;
}

} // namespace

StreamedRows::StreamedRows(StreamedRows&&) noexcept = default;
StreamedRows& StreamedRows::operator=(StreamedRows&&) noexcept = default;
StreamedRows::~StreamedRows() = default;

Result<StreamedRows> StreamedRows::open(QSqlDatabase db, Query query) {
    if (query.order.isEmpty())
        return Failure{QStringLiteral("A streamed report needs the columns of its order.")};
    StreamedRows rows;
    rows.m_db = std::move(db);
    rows.m_query = std::move(query);
    if (Result<void> started = rows.restart(); !started)
        return Failure{started.error()};
    rows.m_columns = rows.m_reader.columns();
    const ReportData named(rows.m_columns);
    for (const QString& column : rows.m_query.order) {
        const int index = named.columnIndex(bareName(column));
        if (index < 0)
            return Failure{QStringLiteral("The query has no column %1").arg(column)};
        rows.m_keyColumns.push_back(index);
    }
    return rows;
}

Result<StreamedRows> StreamedRows::open(QSqlDatabase db, Computed computed) {
    if (!computed.rowsOf)
        return Failure{QStringLiteral("A report of rows worked out needs the work that makes them.")};
    Result<StreamedRows> units = open(std::move(db), std::move(computed.units));
    if (!units)
        return Failure{units.error()};
    StreamedRows rows;
    rows.m_columns = std::move(computed.columns);
    rows.m_rowsOf = std::move(computed.rowsOf);
    rows.m_units = std::make_unique<StreamedRows>(std::move(units).value());
    return rows;
}

Statement StreamedRows::passStatement() const {
    return m_units ? m_units->passStatement() : passStatement(m_query);
}

Statement StreamedRows::passStatement(const Query& query) {
    QString sql = query.select;
    if (!query.where.isEmpty())
        sql += QStringLiteral(" WHERE (%1)").arg(query.where);
    if (!query.group.isEmpty())
        sql += QStringLiteral(" GROUP BY ") + query.group;
    return {sql + QStringLiteral(" ORDER BY ") + query.order.join(u", "), query.values};
}

QList<Statement> StreamedRows::pageStatements(const QVariantList& key, qint64 count) const {
    if (m_units)
        return m_units->pageStatements(key.mid(0, key.size() - 1), count);
    QList<Statement> statements;
    for (const auto& [condition, keyValues] : fromKey(m_query.order, key)) {
        QVariantList values = m_query.values;
        QString sql = m_query.select + QStringLiteral(" WHERE ");
        if (!m_query.where.isEmpty())
            sql += QStringLiteral("(%1) AND ").arg(m_query.where);
        sql += condition;
        if (!m_query.group.isEmpty())
            sql += QStringLiteral(" GROUP BY ") + m_query.group;
        sql += QStringLiteral(" ORDER BY ") + m_query.order.join(u", ") + QStringLiteral(" LIMIT ?");
        values << keyValues << count;
        statements.push_back({sql, values});
    }
    return statements;
}

Result<void> StreamedRows::restart() {
    if (m_units)
        return m_units->restart();
    return m_reader.start(m_db, passStatement(), m_query.kinds);
}

namespace {

// Adds the rows a batch of units gave, each keyed by its unit's key and its place among the unit's rows;
// the rows of the first unit before `skip` are left out (they were read already).
void addKeyedRows(const ReportData& rows, const std::vector<qsizetype>& unitOf,
                  const QList<QVariantList>& unitKeys, qint64 skip, qint64 most, ReportData& into,
                  QList<QVariantList>* keys) {
    qsizetype unit = -1;
    qint64 place = 0;
    for (qsizetype r = 0; r < rows.rowCount() && into.rowCount() < most; ++r) {
        const qsizetype of = unitOf[size_t(r)];
        place = of == unit ? place + 1 : 0;
        unit = of;
        if (of == 0 && place < skip)
            continue;
        into.addRow(rows.row(r));
        if (keys)
            *keys << (QVariantList(unitKeys.value(of)) << place);
    }
}

} // namespace

Result<bool> StreamedRows::next(qint64 rows, ReportData& into, QList<QVariantList>& keys) {
    if (m_units) {
        ReportData units(m_units->columns());
        QList<QVariantList> unitKeys;
        const Result<bool> more = m_units->next(rows, units, unitKeys);
        if (!more)
            return more;
        ReportData made(m_columns);
        std::vector<qsizetype> unitOf;
        if (Result<void> worked = m_rowsOf(units, made, unitOf); !worked)
            return Failure{worked.error()};
        if (unitOf.size() != size_t(made.rowCount()))
            return Failure{QStringLiteral("The report's rows do not say which unit each belongs to.")};
        addKeyedRows(made, unitOf, unitKeys, 0, std::numeric_limits<qint64>::max(), into, &keys);
        return more;
    }
    return m_reader.next(rows, into, [&](const DataRow& row) {
        QVariantList key;
        key.reserve(qsizetype(m_keyColumns.size()));
        for (int column : m_keyColumns)
            key << row.value(column);
        keys << key;
    });
}

Result<ReportData> StreamedRows::rowsFrom(const QVariantList& key, qint64 count) const {
    if (m_units)
        return computedFrom(key, count);
    return rowsFrom(key, count, nullptr);
}

Result<ReportData> StreamedRows::rowsFrom(const QVariantList& key, qint64 count,
                                          QList<QVariantList>* keys) const {
    ReportData rows(m_columns);
    for (const Statement& part : pageStatements(key, count)) {
        if (rows.rowCount() >= count)
            break;
        ReportData::Reader reader;
        if (Result<void> started = reader.start(m_db, part, m_query.kinds); !started)
            return Failure{started.error()};
        const Result<bool> read = reader.next(count - rows.rowCount(), rows, [&](const DataRow& row) {
            if (!keys)
                return;
            QVariantList rowKey;
            for (int column : m_keyColumns)
                rowKey << row.value(column);
            *keys << rowKey;
        });
        if (!read)
            return Failure{read.error()};
        reader.finish();
    }
    return rows;
}

// A page of computed rows: its first unit's rows from the key's place on, then the units after it, read
// a page's worth at a time until the page has its rows (a unit gives one row or more, or none).
Result<ReportData> StreamedRows::computedFrom(const QVariantList& key, qint64 count) const {
    ReportData page(m_columns);
    if (key.isEmpty())
        return page;
    QVariantList from = key.mid(0, key.size() - 1);
    qint64 skip = key.last().toLongLong();
    for (;;) {
        // Read again from the last unit read, whose rows are all on the page already: it is skipped.
        const bool again = skip < 0;
        const qint64 wanted = count - page.rowCount() + (again ? 1 : 0);
        QList<QVariantList> unitKeys;
        const Result<ReportData> units = m_units->rowsFrom(from, wanted, &unitKeys);
        if (!units)
            return Failure{units.error()};
        // A unit that is no longer there: the page goes on from the next one, whole.
        if (!unitKeys.isEmpty() && unitKeys.first() != from)
            skip = 0;
        ReportData made(m_columns);
        std::vector<qsizetype> unitOf;
        if (Result<void> worked = m_rowsOf(units.value(), made, unitOf); !worked)
            return Failure{worked.error()};
        if (unitOf.size() != size_t(made.rowCount()))
            return Failure{QStringLiteral("The report's rows do not say which unit each belongs to.")};
        addKeyedRows(made, unitOf, unitKeys, skip < 0 ? std::numeric_limits<qint64>::max() : skip, count,
                     page, nullptr);
        if (page.rowCount() >= count || units.value().rowCount() < wanted)
            return page;
        from = unitKeys.last();
        skip = -1;
    }
}

Result<ReportData> StreamedRows::readAll() {
    constexpr qint64 kReadAllBatch = 2048;
    if (Result<void> started = restart(); !started)
        return Failure{started.error()};
    ReportData rows(m_columns);
    QList<QVariantList> keys;
    for (;;) {
        const Result<bool> more = next(kReadAllBatch, rows, keys);
        if (!more)
            return Failure{more.error()};
        keys.clear();
        if (!more.value())
            return rows;
    }
}

} // namespace braidmere
