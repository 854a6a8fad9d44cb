/*
 * Turns one stored ticket-line row into a TicketLine of exact numbers. Columns::of finds the seven
 * money columns by name once, and fromRow then reads each row through those positions. Money is
 * read as whole units, while quantity and the four percentages go through their own fromStored
 * readers. The first value that is no number fails the line, naming its column.
 */
#include "tickets/TicketLine.h"

#include "core/Decimal.h"

#include <QVariant>

namespace braidmere {

namespace {

// Money columns hold whole ten-thousandths; a fraction of one, if a row carries it, rounds half to even.
std::optional<Money> readMoney(const QVariant& value) {
    // Places 0 because the column already holds ten-thousandths: 12500 reads as 12500 units, and
    // 12500.5 rounds to 12500, half to even.
    const std::optional<qint64> units = decimal::readScaled(value, 0);
    if (!units)
        return std::nullopt;
    return Money::fromUnits(*units);
}

Failure notANumber(const char* column) {
    return Failure{
        QStringLiteral("A line of the ticket has a %1 that is not a number.").arg(QLatin1String(column))};
}

// The columns a line is read from, in the order of TicketLine::Columns.
constexpr std::array<const char*, 7> lineMoneyColumns = {"SalesPrice",    "WholesalePrice", "Quantity",
                                                         "Discount",      "StateSalesTax",  "CitySalesTax",
                                                         "CountySalesTax"};

// A column the row lacks reads as empty, so as 0.
template <class ValueAt>
Result<TicketLine> lineFromColumns(ItemKind kind, const TicketLine::Columns& columns, ValueAt valueAt) {
    // A position below 0 is indexOf's -1 for a name the row lacks.
    const auto value = [&](std::size_t i) { return columns.at[i] < 0 ? QVariant() : valueAt(columns.at[i]); };
    TicketLine line;
    line.kind = kind;
    const std::optional<Money> sales = readMoney(value(0));
    if (!sales)
        return notANumber(lineMoneyColumns[0]);
    line.salesPrice = *sales;
    const std::optional<Money> wholesale = readMoney(value(1));
    if (!wholesale)
        return notANumber(lineMoneyColumns[1]);
    line.wholesalePrice = *wholesale;
    const std::optional<Quantity> quantity = Quantity::fromStored(value(2));
    if (!quantity)
        return notANumber(lineMoneyColumns[2]);
    line.quantity = *quantity;
    // The percentages follow quantity in lineMoneyColumns, so percents[i] reads column i + 3: the
    // discount at 3, then the state, city and county taxes at 4 to 6.
    Percent* const percents[] = {&line.discount, &line.stateTax, &line.cityTax, &line.countyTax};
    for (std::size_t i = 0; i < std::size(percents); ++i) {
        const std::optional<Percent> read = Percent::fromStored(value(i + 3));
        if (!read)
            return notANumber(lineMoneyColumns[i + 3]);
        *percents[i] = *read;
    }
    return line;
}

} // namespace

// Each entry holds the name's position in the list, or -1 when it is absent.
TicketLine::Columns TicketLine::Columns::of(const QStringList& names) {
    Columns columns;
    for (std::size_t i = 0; i < lineMoneyColumns.size(); ++i)
        columns.at[i] = int(names.indexOf(QLatin1String(lineMoneyColumns[i])));
    return columns;
}

// Takes the names from the row itself, for a caller without a list of names; the result is meant
// to be reused for every row of the same read.
TicketLine::Columns TicketLine::Columns::of(const DataRow& row) {
    QStringList names;
    for (int c = 0; c < row.columnCount(); ++c)
        names << row.columnName(c);
    return of(names);
}

Result<TicketLine> TicketLine::fromRow(const DataRow& row, const Columns& columns, ItemKind kind) {
    return lineFromColumns(kind, columns, [&row](int i) { return row.value(i); });
}

} // namespace braidmere
