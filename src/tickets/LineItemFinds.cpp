#include "tickets/LineItemFinds.h"

#include "data/Connections.h"
#include "data/DataAccess.h"

#include <cmath>

namespace braidmere {

namespace {

// The fewest characters the trigram indexes find by; shorter texts walk the key order.
constexpr qsizetype kLeastGramText = 3;

// The trigram index over an item column, when it has one.
QString gramsOf(ItemKind kind, LineItemSearch search) {
    if (search == LineItemSearch::Barcode)
        return QStringLiteral("ProductScanGrams");
    return kind == ItemKind::Product ? QStringLiteral("ProductNameGrams")
                                     : QStringLiteral("ServiceNameGrams");
}

// The key of an item ID typed as a number; none when no ID can equal it.
std::optional<qint64> typedId(ItemKind kind, double number) {
    if (!std::isfinite(number) || std::abs(number) > 9e15)
        return std::nullopt;
    if (kind == ItemKind::Product)
        return qint64(std::nearbyint(number));
    if (number != std::floor(number))
        return std::nullopt;
    return qint64(number);
}

Result<std::optional<qint64>> firstItem(QSqlDatabase db, const QString& sql, const QVariantList& values) {
    const Result<QVariant> found = ReadValue(db, {sql, values});
    if (!found)
        return Failure{found.error()};
    if (!found.value().isValid())
        return std::optional<qint64>();
    return std::optional<qint64>(found.value().toLongLong());
}

} // namespace

RecordSource LineItemSource(ItemKind kind, const QVariant& categoryId) {
    const LineTables& t = LineTables::of(kind);
    RecordSource source{.table = t.items, .key = t.itemKey};
    source.columns = kind == ItemKind::Product
                         ? QStringList{QStringLiteral("ProductID"),        QStringLiteral("ProductIDScan"),
                                       QStringLiteral("ProductName"),      QStringLiteral("SalesPrice"),
                                       QStringLiteral("WholesalePrice"),   QStringLiteral("UnitPrice"),
                                       QStringLiteral("StartingQuantity"), QStringLiteral("CategoryID")}
                         : QStringList{QStringLiteral("ServiceID"),        QStringLiteral("ServiceName"),
                                       QStringLiteral("SalesPrice"),       QStringLiteral("WholesalePrice"),
                                       QStringLiteral("StartingQuantity"), QStringLiteral("CategoryID")};
    source.order = {{t.itemKey}};
    if (categoryId.isValid())
        source.filter = {{.column = QStringLiteral("CategoryID"), .value = categoryId}};
    return source;
}

Result<std::optional<qint64>> FindLineItem(ItemKind kind, LineItemSearch search, const QString& text,
                                           const QVariant& categoryId) {
    if (text.isEmpty())
        return std::optional<qint64>();
    const LineTables& t = LineTables::of(kind);
    const QString column = search == LineItemSearch::Barcode ? QStringLiteral("ProductIDScan") : t.itemName;
    QString where;
    QVariantList values;
    bool number = false;
    const double asNumber = text.trimmed().toDouble(&number);
    if (number && search == LineItemSearch::IdOrName) {
        const std::optional<qint64> id = typedId(kind, asNumber);
        if (!id)
            return std::optional<qint64>();
        where = t.itemKey + QStringLiteral(" = ?");
        values << *id;
    } else if (number) {
        // A scanned number is the whole bar code, as typed but for surrounding blanks.
        where = QStringLiteral("ProductIDScan = ?");
        values << text.trimmed();
    } else if (text.size() >= kLeastGramText && !text.contains(QChar(0))) {
        // The index gives the items holding the text (as a phrase of its own characters, letter case
        // ignored); the first of them in key order is taken.
        QString phrase = text;
        phrase.replace(u'"', QStringLiteral("\"\""));
        where = QStringLiteral("rowid IN (SELECT rowid FROM %1 WHERE %1 MATCH ?)").arg(gramsOf(kind, search));
        values << QString(u'"' + phrase + u'"');
    } else {
        // Too short for the index: the key order is walked to the first item holding it, which with one
        // or two characters comes soon.
        where = QStringLiteral("instr(lower(%1), lower(?)) > 0").arg(column);
        values << text;
    }
    if (categoryId.isValid()) {
        where += QStringLiteral(" AND CategoryID = ?");
        values << categoryId;
    }
    return firstItem(
        GetConnection(),
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1 LIMIT 1").arg(t.itemKey, t.items, where),
        values);
}

Result<bool> AnyLineItem(ItemKind kind) {
    const Result<QVariant> any = ReadValue(
        GetConnection(), {QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(LineTables::of(kind).items)});
    if (!any)
        return Failure{any.error()};
    return any.value().isValid();
}

Result<QList<CategoryView::Entry>> LineItemCategories(ItemKind kind) {
    return CategoryView::of(kind == ItemKind::Product ? ItemKind::Product : ItemKind::Service).categories();
}

} // namespace braidmere
