#include "data/ColumnKinds.h"

#include "data/Schema.h"

#include <QHash>
#include <QMutex>

namespace braidmere {

namespace {

QString keyOf(QStringView table, QStringView column) {
    // Looked up for every box and cell as screens open: made in one piece, with no copies on the way.
    QString key(table.size() + 1 + column.size(), Qt::Uninitialized);
    QChar* out = key.data();
    for (QChar c : table)
        *out++ = c.toLower();
    *out++ = u'.';
    for (QChar c : column)
        *out++ = c.toLower();
    return key;
}

// The kind of a column of a saved query or table, found in the schema's own tables. A saved query's
// column is its table's column's kind (Text when that column is not there); a union's are its first
// query's; a join's are its sources'. A saved query's name comes before a table's of the same name.
std::optional<ColumnKind> kindInSchema(QStringView table, QStringView column) {
    if (const schema::View* view = schema::findView(table)) {
        if (view->from) {
            for (const schema::ViewColumn& c : view->columns) {
                if (column.compare(QLatin1String(c.name), Qt::CaseInsensitive) != 0)
                    continue;
                const auto [source, sourceColumn] = view->joinedSource(c);
                return kindInSchema(source, sourceColumn).value_or(ColumnKind::Text);
            }
        } else if (!view->table) {
            if (!view->unionOf.empty()) {
                if (const auto kind = kindInSchema(QString::fromLatin1(view->unionOf.front()), column))
                    return kind;
            }
        } else {
            for (const schema::ViewColumn& c : view->columns) {
                if (column.compare(QLatin1String(c.name), Qt::CaseInsensitive) != 0)
                    continue;
                const schema::Table* source = schema::findTable(QString::fromLatin1(view->table));
                const schema::Column* read = source ? source->column(QString::fromLatin1(c.source)) : nullptr;
                return read ? read->kind() : ColumnKind::Text;
            }
        }
    }
    if (const schema::Table* t = schema::findTable(table)) {
        if (const schema::Column* c = t->column(column))
            return c->kind();
    }
    return std::nullopt;
}

// Each column asked for, found once: the first look-up finds one column rather than making a table of
// them all, which the first grid of a screen would otherwise wait for.
struct FoundKinds {
    QMutex mutex;
    QHash<QString, std::optional<ColumnKind>> byKey;
};

FoundKinds& foundKinds() {
    static FoundKinds found;
    return found;
}

} // namespace

std::optional<ColumnKind> ColumnKinds::find(QStringView table, QStringView column) {
    QString key = keyOf(table, column);
    FoundKinds& found = foundKinds();
    {
        const QMutexLocker lock(&found.mutex);
        if (const auto known = found.byKey.constFind(key); known != found.byKey.cend())
            return *known;
    }
    const std::optional<ColumnKind> kind = kindInSchema(table, column);
    const QMutexLocker lock(&found.mutex);
    found.byKey.insert(std::move(key), kind);
    return kind;
}

ColumnKind ColumnKinds::of(QStringView table, QStringView column) {
    return find(table, column).value_or(ColumnKind::Text);
}

} // namespace braidmere
