/*
 * Builds the queries behind the category view, one fixed description per item kind: the listing of
 * products or services, narrowed to one category when one is given, and that kind's category list.
 * `of` hands out one of two function-local statics, so the reference it returns stays valid for
 * the rest of the run. `items` only builds a Statement for the caller to run, while `categories`
 * reads at once over the shared connection. ServicePriceList stands apart as a fixed join of
 * services with their category names.
 */
#include "catalogue/CategoryView.h"

#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

const CategoryView& CategoryView::of(ItemKind kind) {
    static const CategoryView products{ItemKind::Product, QStringLiteral("Product Categories")};
    static const CategoryView services{ItemKind::Service, QStringLiteral("Service Categories")};
    // Any kind other than Product gets the services view.
    return kind == ItemKind::Product ? products : services;
}

Statement CategoryView::items(std::optional<qint64> category) const {
    // The filter text and its bound value are chosen by the same test, so there is a value for the
    // placeholder exactly when there is a placeholder. With no category both are empty and every
    // row is listed.
    const QString where = category ? QStringLiteral(" WHERE CategoryID = ?") : QString();
    const QVariantList values = category ? QVariantList{*category} : QVariantList();
    if (kind == ItemKind::Product) {
        // The aliases become the view's headings. A product row carries three prices and a service
        // row carries one.
        return {QStringLiteral("SELECT SupplierID, ProductID AS ID, CategoryID AS \"Category ID\", "
                               "ProductName AS Description, UnitPrice AS \"Unit Price\", "
                               "SalesPrice AS \"Retail Price\", WholesalePrice AS \"Backbar Price\" "
                               "FROM Products") +
                    where + QStringLiteral(" ORDER BY ProductID"),
                values};
    }
    return {QStringLiteral("SELECT SupplierID, ServiceID AS ID, CategoryID AS \"Category ID\", "
                           "ServiceName AS Description, SalesPrice AS \"Service Price\" FROM Services") +
                where + QStringLiteral(" ORDER BY ServiceID"),
            values};
}

Result<QList<CategoryView::Entry>> CategoryView::categories() const {
    // The table name comes from the kind's CategoryList and is pasted into the text with arg,
    // because a table name cannot be a bound value.
    const QString table = CategoryList::of(kind).table;
    QList<Entry> entries;
    Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT CategoryID, CategoryName FROM %1 ORDER BY CategoryID").arg(table)},
             [&entries](const DataRow& row) {
                 // Column 0 is the id and column 1 is the name, in the order they are selected.
                 entries.append({row.value(0).toLongLong(), row.value(1).toString()});
             });
    // On a failed read, the rows gathered so far are dropped and only the error is passed on.
    if (!read)
        return Failure{read.error()};
    return entries;
}

Statement ServicePriceList() {
    // The LEFT JOIN keeps a service whose category row is missing; its CategoryName is then null.
    return {QStringLiteral("SELECT s.ServiceID, s.CategoryID, s.ServiceName, s.SalesPrice, c.CategoryName "
                           "FROM Services s LEFT JOIN ServiceCategory c ON c.CategoryID = s.CategoryID "
                           "ORDER BY s.ServiceID")};
}

} // namespace braidmere
