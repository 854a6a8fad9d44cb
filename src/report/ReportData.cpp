/*
 * Holds a report's rows as typed value lists, each row with an optional set of child rows, and
 * builds them from a statement or from other data. Reader runs the statement in batches and turns
 * each stored value into its column's kind, while read() takes every row in one batch. relate()
 * and groupBy() build levels by matching RowKeys, so a text key matches another text whatever its
 * case. m_children is either empty or holds one entry per row, which addRow, next and setChildren
 * keep in step.
 */
#include "report/ReportData.h"

#include "core/Money.h"
#include "core/TypedValues.h"
#include "data/DataAccess.h"

#include <limits>
#include <unordered_map>

namespace braidmere {

namespace {

bool isText(const QVariant& v) {
    return v.typeId() == QMetaType::QString;
}

bool isIntegral(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// A key that is equal for two values exactly when they match as keys: texts without regard to case, a
// whole real as the number it is, amounts by their units, null as null. Made without joining texts:
// relating walks every parent row (every customer, on the balances reports), and a text made and hashed
// for each was most of that walk.
struct RowKey {
    // The kinds are '-' for null, 't' for folded text, 'n' for an integer or a whole real, 'd' for
    // another real, 'm' for a Money's units, and 'o' for anything else as its text.
    char kind = 'o';
    qint64 whole = 0;
    QString text;

    static RowKey of(const QVariant& key) {
        if (key.isNull())
            return {'-', 0, {}};
        if (isText(key))
            return {'t', 0, key.toString().toCaseFolded()}; // shares the text where folding changes nothing
        if (isIntegral(key))
            return {'n', key.toLongLong(), {}};
        if (key.typeId() == QMetaType::Double) {
            const double number = key.toDouble();
            // 3.0 gives 'n' 3, the same key as the integer 3, while 2.5 gives 'd' "2.5"; seventeen
            // digits tell every double apart.
            if (number == double(qint64(number)))
                return {'n', qint64(number), {}};
            return {'d', 0, QString::number(number, 'g', 17)};
        }
        if (key.metaType() == QMetaType::fromType<Money>())
            return {'m', key.value<Money>().units(), {}};
        return {'o', 0, key.toString()};
    }
    bool operator==(const RowKey& other) const {
        return kind == other.kind && whole == other.whole && text == other.text;
    }
};

// A row's value in a column, null where the row is short of it, without a copy.
const QVariant& cell(const QVariantList& row, int index) {
    static const QVariant none;
    // A short row's null counts as a null key in relate and groupBy.
    return index < row.size() ? row.at(index) : none;
}

struct RowKeyHash {
    size_t operator()(const RowKey& key) const noexcept {
        // Combines kind, number and text, the same three that operator== compares, so equal keys
        // hash alike.
        return qHashMulti(0, key.kind, key.whole, key.text);
    }
    size_t operator()(const std::vector<RowKey>& keys) const noexcept {
        size_t seed = 0;
        for (const RowKey& key : keys)
            seed = qHashMulti(seed, key.kind, key.whole, key.text);
        return seed;
    }
};

} // namespace

ReportData::ReportData(QStringList columns)
    : m_columns(std::move(columns)) {}

int ReportData::columnIndex(QStringView name) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant ReportData::value(qsizetype row, QStringView column) const {
    const int index = columnIndex(column);
    if (index < 0 || row < 0 || row >= rowCount())
        return {};
    return m_rows[size_t(row)].value(index);
}

void ReportData::addRow(QVariantList values) {
    // Pads with nulls or drops the extras, so every row is as wide as the columns.
    values.resize(m_columns.size());
    m_rows.push_back(std::move(values));
    // Once a child level exists, each new row gets an empty set of children beside it.
    if (!m_children.empty())
        m_children.emplace_back();
}

const ReportData& ReportData::children(qsizetype row) const {
    // Rows without children, and data without a child level, get this one shared empty set.
    static const ReportData none;
    if (row < 0 || size_t(row) >= m_children.size())
        return none;
    return m_children[size_t(row)];
}

void ReportData::setChildren(qsizetype row, ReportData children) {
    if (row < 0 || row >= rowCount())
        return;
    // The first children given make an empty entry for every row.
    if (m_children.empty())
        m_children.resize(m_rows.size());
    m_children[size_t(row)] = std::move(children);
}

ReportData::Reader::Reader() = default;
ReportData::Reader::~Reader() = default;
ReportData::Reader::Reader(Reader&&) noexcept = default;
ReportData::Reader& ReportData::Reader::operator=(Reader&&) noexcept = default;

Result<void> ReportData::Reader::start(QSqlDatabase db, const Statement& statement,
                                       const ReportKinds& kinds) {
    m_reader = std::make_unique<RowReader>();
    m_values = {};
    m_columns.clear();
    m_kinds.clear();
    // Earlier state is cleared first, so a failed restart keeps no columns or kinds from the last
    // statement.
    if (Result<void> started = m_reader->start(std::move(db), statement); !started)
        return started;
    for (int i = 0; i < m_reader->columnCount(); ++i) {
        m_columns << m_reader->columnName(i);
        m_kinds.push_back(m_reader->columnKind(i));
    }
    // Made only to find columns without regard to case.
    const ReportData named(m_columns);
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
        const int index = named.columnIndex(it.key());
        if (index < 0) {
            finish();
            return Failure{QStringLiteral("The query has no column %1").arg(it.key())};
        }
        // A kind given here overrides the one taken from the schema.
        m_kinds[size_t(index)] = it.value();
    }
    return success();
}

Result<bool> ReportData::Reader::next(qint64 rows, ReportData& into,
                                      const std::function<void(const DataRow&)>& raw) {
    if (!m_reader)
        return false;
    QString unread;
    const Result<bool> read = m_reader->next(rows, [&](const DataRow& row) {
        // Once a value has failed to read, the rest of the batch is passed over and added nowhere.
        if (!unread.isNull())
            return;
        QVariantList values;
        // Room for a column the report works out from the others (a line's total), added after the read.
        values.reserve(m_columns.size() + 1);
        for (int i = 0; i < m_columns.size(); ++i) {
            QVariant stored = m_values.value(row, i);
            const std::optional<ColumnKind>& kind = m_kinds[size_t(i)];
            // Without a kind, the value stays as the reader returned it.
            if (!kind) {
                values << std::move(stored);
                continue;
            }
            Result<QVariant> value = braidmere::values::fromStored(*kind, stored);
            if (!value) {
                unread = QStringLiteral("The column %1 holds a value that cannot be read: %2")
                             .arg(m_columns[i], stored.toString());
                return;
            }
            values << std::move(value).value();
        }
        // raw sees the row only after all its values have been read.
        if (raw)
            raw(row);
        into.m_rows.push_back(std::move(values));
        if (!into.m_children.empty())
            into.m_children.emplace_back();
    });
    if (!read)
        return Failure{read.error()};
    // Rows before the bad one stay in into, and the statement is finished.
    if (!unread.isNull()) {
        finish();
        return Failure{unread};
    }
    return read.value();
}

void ReportData::Reader::finish() {
    if (m_reader)
        m_reader->finish();
}

Result<ReportData> ReportData::read(QSqlDatabase db, const Statement& statement, const ReportKinds& kinds) {
    Reader reader;
    if (Result<void> started = reader.start(std::move(db), statement, kinds); !started)
        return Failure{started.error()};
    ReportData data(reader.columns());
    // The largest count reads the whole statement in one batch.
    if (Result<bool> read = reader.next(std::numeric_limits<qint64>::max(), data); !read)
        return Failure{read.error()};
    return data;
}

void ReportData::addComputedColumn(const QString& name, const ColumnFunction& compute) {
    // Every value is worked out before any row grows, so each call sees the rows as they were,
    // without the new column.
    std::vector<QVariant> computed;
    computed.reserve(m_rows.size());
    for (qsizetype r = 0; r < rowCount(); ++r)
        computed.push_back(compute(*this, r));
    m_columns << name;
    for (size_t r = 0; r < m_rows.size(); ++r)
        m_rows[r].append(computed[r]);
}

ReportData ReportData::relate(ReportData parent, const ReportData& child, QStringView parentColumn,
                              QStringView childColumn) {
    const int parentIndex = parent.columnIndex(parentColumn);
    const int childIndex = child.columnIndex(childColumn);
    // Every parent row gets a child set with the child's columns, even when a column is missing or
    // nothing matches.
    parent.m_children.assign(parent.m_rows.size(), ReportData(child.m_columns));
    if (parentIndex < 0 || childIndex < 0)
        return parent;
    // Child rows by key, so that relating stays linear on large record sets. Null keys match nothing.
    std::unordered_map<RowKey, std::vector<size_t>, RowKeyHash> byKey;
    for (size_t c = 0; c < child.m_rows.size(); ++c) {
        const QVariant& key = cell(child.m_rows[c], childIndex);
        if (!key.isNull())
            byKey[RowKey::of(key)].push_back(c);
    }
    if (byKey.empty())
        return parent;
    for (size_t p = 0; p < parent.m_rows.size(); ++p) {
        const QVariant& key = cell(parent.m_rows[p], parentIndex);
        if (key.isNull())
            continue;
        // A parent keyed "ACME" meets children keyed "acme", and a parent keyed 7 meets children
        // keyed 7.0.
        const auto it = byKey.find(RowKey::of(key));
        if (it == byKey.end())
            continue;
        ReportData& children = parent.m_children[p];
        for (size_t c : it->second) {
            children.m_rows.push_back(child.m_rows[c]);
            // The child's own children come along, so a third level stays under the second.
            if (child.hasChildLevel())
                children.m_children.push_back(child.m_children[c]);
        }
    }
    return parent;
}

ReportData ReportData::groupBy(const ReportData& rows, const QStringList& columns) {
    std::vector<int> indexes;
    for (const QString& column : columns)
        indexes.push_back(rows.columnIndex(column));
    ReportData groups(columns);
    std::unordered_map<std::vector<RowKey>, size_t, RowKeyHash> groupOf;
    for (qsizetype r = 0; r < rows.rowCount(); ++r) {
        QVariantList key;
        std::vector<RowKey> keys;
        for (int index : indexes) {
            // A column the rows lack groups as null, and unlike in relate, null keys make a group
            // here.
            key << (index >= 0 ? rows.row(r).value(index) : QVariant());
            keys.push_back(RowKey::of(key.constLast()));
        }
        // A new key takes the next group index, which keeps the groups in order of first
        // appearance.
        const auto [it, added] = groupOf.try_emplace(std::move(keys), groups.m_rows.size());
        if (added) {
            // The group row keeps the first row's values as they are: "Acme" followed by "ACME"
            // both group under "Acme".
            groups.m_rows.push_back(key);
            groups.m_children.push_back(ReportData(rows.m_columns));
        }
        ReportData& group = groups.m_children[it->second];
        group.m_rows.push_back(rows.row(r));
        if (rows.hasChildLevel())
            group.m_children.push_back(rows.m_children[size_t(r)]);
    }
    return groups;
}

} // namespace braidmere
