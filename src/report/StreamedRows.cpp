#include "report/StreamedRows.h"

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

Statement StreamedRows::passStatement(const Query& query) {
    QString sql = query.select;
    if (!query.where.isEmpty())
        sql += QStringLiteral(" WHERE (%1)").arg(query.where);
    return {sql + QStringLiteral(" ORDER BY ") + query.order.join(u", "), query.values};
}

QList<Statement> StreamedRows::pageStatements(const QVariantList& key, qint64 count) const {
    QList<Statement> statements;
    for (const auto& [condition, keyValues] : fromKey(m_query.order, key)) {
        QVariantList values = m_query.values;
        QString sql = m_query.select + QStringLiteral(" WHERE ");
        if (!m_query.where.isEmpty())
            sql += QStringLiteral("(%1) AND ").arg(m_query.where);
        sql +=
            condition + QStringLiteral(" ORDER BY ") + m_query.order.join(u", ") + QStringLiteral(" LIMIT ?");
        values << keyValues << count;
        statements.push_back({sql, values});
    }
    return statements;
}

Result<void> StreamedRows::restart() {
    return m_reader.start(m_db, passStatement(), m_query.kinds);
}

Result<bool> StreamedRows::next(qint64 rows, ReportData& into, QList<QVariantList>& keys) {
    return m_reader.next(rows, into, [&](const DataRow& row) {
        QVariantList key;
        key.reserve(qsizetype(m_keyColumns.size()));
        for (int column : m_keyColumns)
            key << row.value(column);
        keys << key;
    });
}

Result<ReportData> StreamedRows::rowsFrom(const QVariantList& key, qint64 count) const {
    ReportData rows(m_columns);
    for (const Statement& part : pageStatements(key, count)) {
        if (rows.rowCount() >= count)
            break;
        ReportData::Reader reader;
        if (Result<void> started = reader.start(m_db, part, m_query.kinds); !started)
            return Failure{started.error()};
        if (Result<bool> read = reader.next(count - rows.rowCount(), rows); !read)
            return Failure{read.error()};
        reader.finish();
    }
    return rows;
}

} // namespace braidmere
