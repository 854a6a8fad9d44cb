/*
 * Reads the TblProducts assets for their screen, export and printed report. ReadTotals and Export
 * both derive money from stored values: a quantity goes through Quantity::fromStored, and a price
 * is taken as a Money unit count. Value multiplies the two with four-place half-even rounding and
 * is shared by the export lines. NameTaken checks that no other row already uses a name, and
 * reportLayout and reportData give the report's look and its rows.
 */
#include "catalogue/Assets.h"

#include "data/DataAccess.h"
#include "report/ReportItems.h"

namespace braidmere::Assets {

// Read at every opening of the asset screen: straight from SQLite, the statement kept prepared.
Result<Totals> ReadTotals(QSqlDatabase db) {
    // Both fields stay empty when their sums are NULL, as they are over an empty table.
    Totals totals;
    // A sum over fractions comes back as REAL: read through its decimal text, so 0.1 + 0.2 is 0.3.
    Result<void> read =
        Read(db, {QStringLiteral("SELECT sum(Quantity), sum(Quantity * Price) FROM TblProducts")},
             [&](const DataRow& row) {
                 if (!row.isNull(0))
                     totals.quantity = Quantity::fromStored(row.value(0));
                 if (!row.isNull(1)) {
                     // When the decimal text cannot be read, value is left empty instead of being
                     // set to zero.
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
    // An unreadable stored quantity gives no value, the same as an empty one.
    const std::optional<Quantity> count = Quantity::fromStored(quantity);
    if (!count)
        return std::nullopt;
    return Money::fromUnits(price.toLongLong()).times(*count, RoundTo::FourPlacesHalfEven);
}

Result<bool> NameTaken(QSqlDatabase db, const QString& item, const QVariant& key) {
    const Result<QVariant> found = ReadValue(
        db,
        {QStringLiteral("SELECT 1 FROM TblProducts WHERE Item = ? AND (? IS NULL OR ItemID <> ?) LIMIT 1"),
         {item, key, key}});
    if (!found)
        return Failure{found.error()};
    // The query returns a row only on a match, so a valid value means the name is taken.
    return found.value().isValid();
}

Result<CsvWriter> Export(QSqlDatabase db) {
    CsvWriter csv;
    csv.addLine(kBanner);
    csv.addRecord({QStringLiteral("ItemID"), QStringLiteral("Inventory Item"), QStringLiteral("Description"),
                   QStringLiteral("Quantity"), QStringLiteral("Price"), QStringLiteral("Totals")});
    const Result<void> read =
        Read(db,
             {QStringLiteral(
                 "SELECT ItemID, Item, Description, Quantity, Price FROM TblProducts ORDER BY Item, ItemID")},
             [&csv](const DataRow& row) {
                 const QVariant quantity = row.value(3);
                 const QVariant price = row.value(4);
                 const std::optional<Money> value = Value(quantity, price);
                 // Empty price or value cells stay empty in the CSV instead of becoming zero.
                 csv.addRecord(
                     {row.value(0), row.value(1), row.value(2), quantity,
                      price.isNull() ? QVariant() : QVariant::fromValue(Money::fromUnits(price.toLongLong())),
                      value ? QVariant::fromValue(*value) : QVariant()});
             });
    if (!read)
        return Failure{read.error()};
    return csv;
}

ReportDefinition reportLayout() {
    using namespace rpt;
    const Look columnHeading{.font = {.size = 9.75}};
    // The report's three sections carry fixed names, heights and item rectangles. Detail fields
    // are bound by the column names that reportData selects.
    return ReportDefinition{
        .name = kReportName,
        .title = QStringLiteral("Inventory Report"),
        .reportHeader = {.name = QStringLiteral("Section4"),
                         .height = 900,
                         .items = {heading("Inventory Report", {0, 0, 4000, 400}, {.font = {.size = 14}}),
                                   label("%D", {0, 480, 4000, 255}), label("Pg#", {6000, 480, 500, 255}),
                                   label("%p", {6500, 480, 500, 255}),
                                   label("Total Pgs", {7200, 480, 900, 255}),
                                   label("%P", {8100, 480, 500, 255})}},
        .pageHeader = {.name = QStringLiteral("Section2"),
                       .height = 360,
                       .items = {heading("Item:", {0, 60, 2400, 255}, columnHeading),
                                 heading("Description:", {2500, 60, 3600, 255}, columnHeading),
                                 heading("Quantity:", {6200, 60, 1200, 255}, columnHeading),
                                 heading("Price:", {7500, 60, 1500, 255}, columnHeading)}},
        .detail = {.name = QStringLiteral("Section1"),
                   .height = 330,
                   .items = {field("Item", {0, 30, 2400, 255}), field("Description", {2500, 30, 3600, 255}),
                             field("Quantity", {6200, 30, 1200, 255}), money("Price", {7500, 30, 1500, 255}),
                             Line{.rect = {0, 315, 9000, 0}}}},
    };
}

Result<ReportData> reportData(QSqlDatabase db) {
    // The order matches the export's, by name and then by key.
    return ReportData::read(
        db,
        {QStringLiteral("SELECT Item, Description, Quantity, Price FROM TblProducts ORDER BY Item, ItemID")});
}

} // namespace braidmere::Assets
