/*
 * Describes and feeds the products-by-category report: layout builds the fixed page design, and
 * layoutFor binds its four detail fields to the columns of the rows that data reads. The
 * categories and products lists fill the report screen's pickers through itemsOf. The rows must be
 * read before layoutFor can bind to their columns. The lists and the report rows are read
 * independently over the connection GetConnection returns, and every statement here is a SELECT.
 */
#include "reports/ProductsByCategoryReport.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "report/ReportItems.h"

#include <QColor>

namespace braidmere {

namespace {

using namespace rpt;

// Takes each row's first column as the id and its second as the name, in the query's order; if
// Read fails, the items gathered so far are dropped and only the error is returned.
Result<std::vector<ProductsByCategoryReport::Item>> itemsOf(const Statement& statement) {
    std::vector<ProductsByCategoryReport::Item> items;
    const Result<void> read = Read(GetConnection(), statement, [&](const DataRow& row) {
        items.push_back({row.int64(0), row.text(1)});
    });
    if (!read)
        return Failure{read.error()};
    return items;
}

} // namespace

ReportDefinition ProductsByCategoryReport::layout() {
    const QColor darkBlue(0, 0, 64);
    const ReportFont verdana{.family = QStringLiteral("Verdana"), .size = 9.75};
    const Look page{.font = verdana, .color = darkBlue};
    // Copies the given look, or a default one, and stamps the item's name on that copy, so the
    // shared page look never carries a name of its own.
    const auto named = [](const char* name, Look look = {}) {
        look.name = QString::fromLatin1(name);
        return look;
    };
    return ReportDefinition{
        .name = kName,
        .title = QStringLiteral("Productlist..."),
        .reportHeader = {.name = QStringLiteral("Bereich4"),
                         .height = 500,
                         .items = {label("Products", {0, 60, 3000, 400},
                                         named("Be1", {.font = {.family = QStringLiteral("Arial"),
                                                                .size = 15.75,
                                                                .bold = true}}))}},
        .pageHeader = {.name = QStringLiteral("Bereich2"),
                       .height = 660,
                       .items = {label("Pg#", {0, 40, 900, 250}, named("Label26", page)),
                                 label("%p", {900, 40, 800, 250}, named("Label17", page)),
                                 label("Total Pgs", {0, 320, 1100, 250}, named("Label27", page)),
                                 label("%P", {1100, 320, 800, 250}, named("Label18", page)),
                                 label("%D", {3600, 40, 4185, 250},
                                       named("Label14", {.font = verdana, .align = Align::Right})),
                                 Line{.name = QStringLiteral("Linie1"), .rect = {0, 620, 7785, 0}}}},
        .detail = {.name = QStringLiteral("Bereich1"),
                   .height = 300,
                   .items = {Field{.name = QStringLiteral("rptArtNr"), .rect = {0, 30, 900, 240}},
                             Field{.name = QStringLiteral("rptArtname"), .rect = {1000, 30, 3000, 240}},
                             label("Quantity:", {4100, 30, 900, 240}, named("Label2")),
                             Field{.name = QStringLiteral("rptArtKat"),
                                   .rect = {5000, 30, 800, 240},
                                   .align = Align::Right},
                             Field{.name = QStringLiteral("rptquantity"), .rect = {5900, 30, 1885, 240}}}},
        .pageFooter = {.name = QStringLiteral("Bereich3"), .height = 30},
        .reportFooter = {.name = QStringLiteral("Bereich5")},
    };
}

Result<ReportDefinition> ProductsByCategoryReport::layoutFor(const ReportData& rows) {
    ReportDefinition report = layout();
    // The order of these names is the binding order: against data's SELECT, rptArtNr gets
    // ProductID, rptArtname ProductName, rptArtKat StartingQuantity and rptquantity CategoryName.
    const QString boxes[] = {QStringLiteral("rptArtNr"), QStringLiteral("rptArtname"),
                             QStringLiteral("rptArtKat"), QStringLiteral("rptquantity")};
    for (int i = 0; i < 4; ++i) {
        // The first failing bind ends the loop and its error is returned. value(i) yields a
        // default name instead of indexing past the end when the rows carry fewer than four
        // columns.
        if (Result<void> bound = report.setDataField(boxes[i], rows.columns().value(i)); !bound)
            return Failure{bound.error()};
    }
    return report;
}

Result<ReportData> ProductsByCategoryReport::data(const QString& categoryName) {
    // The inner join leaves out products with no matching category. Ordering by CategoryID first
    // keeps the products of two categories that share a name in separate runs, each sorted by
    // product name.
    static const QString sql = QStringLiteral(
        "SELECT p.ProductID, p.ProductName, p.StartingQuantity, c.CategoryName FROM Products AS p JOIN "
        "Categories AS c ON c.CategoryID = p.CategoryID WHERE c.CategoryName = ? ORDER BY c.CategoryID, "
        "p.ProductName");
    return ReportData::read(GetConnection(), {sql, {categoryName}});
}

Result<std::vector<ProductsByCategoryReport::Item>> ProductsByCategoryReport::categories() {
    static const QString sql =
        QStringLiteral("SELECT CategoryID, CategoryName FROM Categories ORDER BY CategoryName");
    return itemsOf({sql, {}});
}

Result<std::vector<ProductsByCategoryReport::Item>>
ProductsByCategoryReport::products(std::optional<qint64> categoryId) {
    static const QString every =
        QStringLiteral("SELECT ProductID, ProductName FROM Products ORDER BY ProductName");
    static const QString ofOne = QStringLiteral(
        "SELECT ProductID, ProductName FROM Products WHERE CategoryID = ? ORDER BY ProductName");
    // With no id, every product is listed. With an id, the filtered query is used; an id no
    // product carries gives an empty list, not an error.
    if (!categoryId)
        return itemsOf({every, {}});
    return itemsOf({ofOne, {*categoryId}});
}

} // namespace braidmere
