#include "data/ColumnKinds.h"

#include "data/Schema.h"

#include <QHash>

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

void addView(QHash<QString, ColumnKind>& kinds, const schema::View& view) {
    const QString name = QString::fromLatin1(view.name);
    if (view.table) {
        const schema::Table* table = schema::findTable(QString::fromLatin1(view.table));
        for (const schema::ViewColumn& c : view.columns) {
            const schema::Column* source = table ? table->column(QString::fromLatin1(c.source)) : nullptr;
            kinds.insert(keyOf(name, QString::fromLatin1(c.name)),
                         source ? source->kind() : ColumnKind::Text);
        }
        return;
    }
    // A union takes the column names and kinds of its first query.
    if (view.unionOf.empty())
        return;
    const QString first = QString::fromLatin1(view.unionOf.front()).toLower() + u'.';
    const QString prefix = name.toLower() + u'.';
    QHash<QString, ColumnKind> added;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
        if (it.key().startsWith(first))
            added.insert(prefix + it.key().mid(first.size()), it.value());
    }
    kinds.insert(added);
}

const QHash<QString, ColumnKind>& registry() {
    static const QHash<QString, ColumnKind> kinds = [] {
        QHash<QString, ColumnKind> all;
        for (const schema::Table& t : schema::tables()) {
            for (const schema::Column& c : t.columns)
                all.insert(keyOf(QString::fromLatin1(t.name), QString::fromLatin1(c.name)), c.kind());
        }
        for (const schema::View& v : schema::views())
            addView(all, v);
        return all;
    }();
    return kinds;
}

} // namespace

std::optional<ColumnKind> ColumnKinds::find(QStringView table, QStringView column) {
    const auto& kinds = registry();
    const auto it = kinds.constFind(keyOf(table, column));
    if (it == kinds.cend())
        return std::nullopt;
    return *it;
}

ColumnKind ColumnKinds::of(QStringView table, QStringView column) {
    return find(table, column).value_or(ColumnKind::Text);
}

} // namespace braidmere
