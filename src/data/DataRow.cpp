#include "data/DataRow.h"

#include "data/ColumnKinds.h"

#include <QAnyStringView>
#include <QUtf8StringView>

#include <sqlite3.h>

namespace braidmere {

bool DataRow::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

qint64 DataRow::int64(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double DataRow::real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

QString DataRow::text(int column) const {
    const QByteArrayView stored = utf8(column);
    if (stored.isNull())
        return {};
    return QString::fromUtf8(stored);
}

namespace {

// What DataRow::value gives for a value of this SQLite type; made in place where a row's value is read,
// which is every cell of a read.
[[gnu::always_inline]] inline QVariant storedVariant(int type, qint64 integer, double real,
                                                     QByteArrayView bytes) {
    switch (type) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(integer));
    case SQLITE_FLOAT:
        return QVariant(real);
    case SQLITE_BLOB:
        return QVariant(bytes.toByteArray());
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default:
        // An empty text is empty, not null: SQLite gives no pointer for it.
        return QVariant(QString::fromUtf8(bytes.data() ? bytes : QByteArrayView("")));
    }
}

} // namespace

QVariant DataRow::valueOf(int type, qint64 integer, double real, QByteArrayView bytes) {
    return storedVariant(type, integer, real, bytes);
}

QVariant DataRow::value(int column) const {
    switch (const int kind = sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return storedVariant(kind, sqlite3_column_int64(m_statement, column), 0, {});
    case SQLITE_FLOAT:
        return storedVariant(kind, 0, sqlite3_column_double(m_statement, column), {});
    case SQLITE_NULL:
        return storedVariant(kind, 0, 0, {});
    default:
        return storedVariant(kind, 0, 0, bytes(column));
    }
}

int DataRow::type(int column) const {
    return sqlite3_column_type(m_statement, column);
}

QByteArrayView DataRow::bytes(int column) const {
    // The pointer first: asking for the size first could leave it counting another form of the value.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return QByteArrayView(data, sqlite3_column_bytes(m_statement, column));
}

QByteArrayView DataRow::utf8(int column) const {
    // The pointer first, as for bytes(); SQLite gives none for a null.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!data)
        return {};
    return QByteArrayView(data, sqlite3_column_bytes(m_statement, column));
}

int DataRow::columnCount() const {
    return sqlite3_column_count(m_statement);
}

QString DataRow::columnName(int column) const {
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

std::optional<ColumnKind> DataRow::columnKind(int column) const {
    const char* table = sqlite3_column_table_name(m_statement, column);
    const char* name = sqlite3_column_origin_name(m_statement, column);
    if (!table || !name)
        return std::nullopt;
    return ColumnKinds::find(QString::fromUtf8(table), QString::fromUtf8(name));
}

QString SharedTexts::text(const DataRow& row, int column) {
    // The text's bytes in one call, a null among them (no type asked first): down a long read most texts
    // have been seen, and the look-up, on the row's own bytes without a copy, is then the whole of the work.
    const QByteArrayView stored = row.utf8(column);
    if (stored.isNull())
        return {};
    const auto seen = m_made.constFind(QByteArray::fromRawData(stored.data(), stored.size()));
    if (seen != m_made.constEnd())
        return seen.value();
    QString made = QString::fromUtf8(stored);
    m_made.insert(stored.toByteArray(), made);
    return made;
}

QVariant RepeatedTexts::value(const DataRow& row, int column) {
    if (row.type(column) != SQLITE_TEXT)
        return row.value(column);
    if (std::size_t(column) >= m_last.size())
        m_last.resize(std::size_t(column) + 1);
    QString& last = m_last[std::size_t(column)];
    const QByteArrayView stored = row.bytes(column);
    if (!last.isNull() && QAnyStringView::equal(QUtf8StringView(stored.data(), stored.size()), last))
        return last;
    // As value() makes it: an empty text is empty, not null.
    last = QString::fromUtf8(stored.data() ? stored : QByteArrayView(""));
    return last;
}

} // namespace braidmere
