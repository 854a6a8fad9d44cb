#include "catalogue/Assets.h"

#include "data/BoundQuery.h"
#include "data/SqliteRows.h"

#include <QSqlQuery>

namespace braidmere::Assets {

// Read at every opening of the asset screen: straight from SQLite, the statement kept prepared.
Result<Totals> ReadTotals(QSqlDatabase db) {
    Totals totals;
    // A sum over fractions comes back as REAL: read through its decimal text, so 0.1 + 0.2 is 0.3.
    Result<void> read =
        ReadRows(db, QStringLiteral("SELECT sum(Quantity), sum(Quantity * Price) FROM TblProducts"), {},
                 [&](const SqliteRows& row) {
                     if (!row.isNull(0))
                         totals.quantity = Quantity::fromStored(row.value(0));
                     if (!row.isNull(1)) {
                         if (const std::optional<qint64> units = decimal::readScaled(row.value(1), 0))
                             totals.value = Money::fromUnits(*units);
                     }
                 });
    if (!read)
        return Failure{read.error()};
    return totals;
}

std::optional<Money> Value(const QVariant& quantity, const QVariant& price) {
    if (quantity.isNull() || price.isNull())
        return std::nullopt;
    const std::optional<Quantity> count = Quantity::fromStored(quantity);
    if (!count)
        return std::nullopt;
    return Money::fromUnits(price.toLongLong()).times(*count, RoundTo::FourPlacesHalfEven);
}

Result<bool> NameTaken(QSqlDatabase db, const QString& item, const QVariant& key) {
    Result<QSqlQuery> q = RunBound(
        db, QStringLiteral("SELECT 1 FROM TblProducts WHERE Item = ? AND (? IS NULL OR ItemID <> ?) LIMIT 1"),
        {item, key, key});
    if (!q)
        return Failure{q.error()};
    return q.value().next();
}

Result<CsvWriter> Export(QSqlDatabase db) {
    Result<QSqlQuery> q = RunBound(
        db, QStringLiteral(
                "SELECT ItemID, Item, Description, Quantity, Price FROM TblProducts ORDER BY Item, ItemID"));
    if (!q)
        return Failure{q.error()};
    CsvWriter csv;
    csv.addLine(kBanner);
    csv.addRecord({QStringLiteral("ItemID"), QStringLiteral("Inventory Item"), QStringLiteral("Description"),
                   QStringLiteral("Quantity"), QStringLiteral("Price"), QStringLiteral("Totals")});
    while (q.value().next()) {
        const QVariant quantity = q.value().value(3);
        const QVariant price = q.value().value(4);
        const std::optional<Money> value = Value(quantity, price);
        csv.addRecord(
            {q.value().value(0), q.value().value(1), q.value().value(2), quantity,
             price.isNull() ? QVariant() : QVariant::fromValue(Money::fromUnits(price.toLongLong())),
             value ? QVariant::fromValue(*value) : QVariant()});
    }
    return csv;
}

ReportDefinition reportLayout() {
    using namespace rpt;
    const ReportFont bold{.size = 9.75, .bold = true};
    return ReportDefinition{
        .name = kReportName,
        .title = QStringLiteral("Inventory Report"),
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 900,
                         .items = {Label{.caption = QStringLiteral("Inventory Report"),
                                         .rect = {0, 0, 4000, 400},
                                         .font = {.size = 14, .bold = true}},
                                   Label{.caption = QStringLiteral("%D"), .rect = {0, 480, 4000, 255}},
                                   Label{.caption = QStringLiteral("Pg#"), .rect = {6000, 480, 500, 255}},
                                   Label{.caption = QStringLiteral("%p"), .rect = {6500, 480, 500, 255}},
                                   Label{.caption = QStringLiteral("Total Pgs"),
                                         .rect = {7200, 480, 900, 255}},
                                   Label{.caption = QStringLiteral("%P"), .rect = {8100, 480, 500, 255}}}},
        .pageHeader =
            {.name = QStringLiteral("Section2"),
             .height = 360,
             .items =
                 {Label{.caption = QStringLiteral("Item:"), .rect = {0, 60, 2400, 255}, .font = bold},
                  Label{
                      .caption = QStringLiteral("Description:"), .rect = {2500, 60, 3600, 255}, .font = bold},
                  Label{.caption = QStringLiteral("Quantity:"), .rect = {6200, 60, 1200, 255}, .font = bold},
                  Label{.caption = QStringLiteral("Price:"), .rect = {7500, 60, 1500, 255}, .font = bold}}},
        .detail = {.name = QStringLiteral("Section1"),
                   .height = 330,
                   .items = {Field{.field = QStringLiteral("Item"), .rect = {0, 30, 2400, 255}},
                             Field{.field = QStringLiteral("Description"), .rect = {2500, 30, 3600, 255}},
                             Field{.field = QStringLiteral("Quantity"), .rect = {6200, 30, 1200, 255}},
                             Field{.field = QStringLiteral("Price"),
                                   .rect = {7500, 30, 1500, 255},
                                   .format = fmt::dollars},
                             Line{.rect = {0, 315, 9000, 0}}}},
    };
}

Result<ReportData> reportData(QSqlDatabase db) {
    Result<QSqlQuery> q = RunBound(
        db,
        QStringLiteral("SELECT Item, Description, Quantity, Price FROM TblProducts ORDER BY Item, ItemID"));
    if (!q)
        return Failure{q.error()};
    return ReportData::fromQuery(q.value());
}

} // namespace braidmere::Assets
