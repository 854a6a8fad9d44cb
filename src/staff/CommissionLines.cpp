/*
 * Reads employees and their product and service ticket lines from the database, and sums the lines
 * with exact decimal arithmetic. Every line query comes from one builder that filters by employee
 * name and a day range and orders by date, ticket and line key; it serves both the grids'
 * statements and the summing reads. Each summed row becomes a LineFigures with empty columns as
 * nothing, and the adders skip a missing figure or a sum that does not fit. Commission then
 * multiplies a total by the typed rate.
 */
#include "staff/CommissionLines.h"

#include "core/Dates.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

#include <functional>

namespace braidmere::CommissionLines {

namespace {

// An empty column gives nothing rather than zero, so the adders can tell a missing figure from a
// zero one.
std::optional<Money> moneyOf(const DataRow& row, int column) {
    if (row.isNull(column))
        return std::nullopt;
    return values::storedMoney(row.value(column));
}

template <class Decimal>
std::optional<Decimal> decimalOf(const DataRow& row, int column) {
    if (row.isNull(column))
        return std::nullopt;
    return Decimal::fromStored(row.value(column));
}

// Price times quantity, less the discount's per cent of it, exactly.
ExactMoney discounted(Money price, Quantity quantity, Percent discount) {
    // The gross stays exact and the discount is taken from it unrounded; rounding is left to the
    // caller. With a 15 per cent discount, 10.00 times 3 gives 30.00 less 4.50, that is 25.50.
    const ExactMoney gross = ExactMoney(price).times(quantity);
    return gross - gross.times(discount);
}

// sum + C(quantity x price) - price x discount / 100 x quantity, kept to four places as a whole.
std::optional<Money> addedRoundingAfter(Money sum, Money price, Quantity quantity, Percent discount) {
    // Only the gross is rounded on its own; the discount part stays exact, and the whole sum is
    // rounded once at the end. A result that does not fit gives nothing, which the adders treat as
    // leaving the sum unchanged.
    const Money gross = price.times(quantity, RoundTo::FourPlacesHalfEven);
    return (ExactMoney(sum) + ExactMoney(gross) - ExactMoney(price).times(quantity).times(discount))
        .rounded(RoundTo::FourPlacesHalfEven);
}

Result<void> readLines(const Statement& statement, const std::function<void(const LineFigures&)>& add) {
    // Columns are read by position: 0 quantity, 1 price, 2 wholesale, 3 discount. Every statement
    // passed here must list its columns in that order, which is why the service sum selects NULL
    // third.
    return Read(GetConnection(), statement, [&add](const DataRow& row) {
        add({decimalOf<Quantity>(row, 0), moneyOf(row, 1), moneyOf(row, 2), decimalOf<Percent>(row, 3)});
    });
}

// Fills in the columns, the table and the line key that orders a ticket's lines; the bound values
// are the name followed by the two dates from dates::dayRange, matching the three placeholders in
// order.
Statement lineStatement(const QString& columns, const QString& table, const QString& key, const QString& name,
                        const DateRangeText::Range& range) {
    // The employee's lines of the range in date and ticket order, read from the index that holds their
    // figures; only a ticket's own lines are put in order of entry.
    return {QStringLiteral("SELECT %1 FROM %2 WHERE EmployeeID = ? AND TicketDate >= ? AND TicketDate < ? "
                           "ORDER BY TicketDate, TicketID, %3")
                .arg(columns, table, key),
            QVariantList{name} + dates::dayRange(range.from, range.to)};
}

} // namespace

Result<QList<Employee>> Employees() {
    QList<Employee> employees;
    const Result<void> read = Read(
        GetConnection(),
        {QStringLiteral("SELECT EmployeeID, ifnull(LastName, ''), CommissionsPaid, Totals FROM Employees "
                        "ORDER BY EmployeeID")},
        [&employees](const DataRow& row) {
            // A null last name reads as an empty string through ifnull, while empty money columns
            // stay nothing.
            employees.append({row.int64(0), row.text(1), moneyOf(row, 2), moneyOf(row, 3)});
        });
    // A failed read returns its error instead of a partial list.
    if (!read)
        return Failure{read.error()};
    return employees;
}

Result<DateRangeText::Range> ReadRange(const QString& from, const QString& to) {
    return DateRangeText::Read(from, to, QStringLiteral("Enter a range of dates:Example  4/5/02 to 5/5/02"));
}

Statement ProductLines(const QString& name, const DateRangeText::Range& range) {
    return lineStatement(QStringLiteral("TicketID, EmployeeID, ProductName, SalesPrice, Quantity, "
                                        "WholesalePrice, Discount, TicketDate"),
                         QStringLiteral("OrderDetails"), QStringLiteral("OrderDetailID"), name, range);
}

Statement ServiceLines(const QString& name, const DateRangeText::Range& range) {
    return lineStatement(
        QStringLiteral("TicketID, EmployeeID, ServiceName, SalesPrice, Quantity, Discount, TicketDate"),
        QStringLiteral("OrderDetails2"), QStringLiteral("OrderDetail2ID"), name, range);
}

// Quantity and discount are needed by both sums, so a line missing either adds nothing at all.
// After that, wholesale feeds only the back bar and price only the products. The products' line is
// rounded before it is added, and plus gives nothing when the sum would not fit, leaving the total
// as it was.
void AddProductLine(ProductTotals& totals, const LineFigures& line) {
    if (!line.quantity || !line.discount)
        return;
    if (line.wholesale) {
        if (const std::optional<Money> backBar =
                addedRoundingAfter(totals.backBar, *line.wholesale, *line.quantity, *line.discount))
            totals.backBar = *backBar;
    }
    if (line.price) {
        const std::optional<Money> amount =
            discounted(*line.price, *line.quantity, *line.discount).rounded(RoundTo::FourPlacesHalfEven);
        if (const std::optional<Money> sum = amount ? totals.products.plus(*amount) : std::nullopt)
            totals.products = *sum;
    }
}

// A service line needs all three figures, since the whole sum goes through one rounding step.
void AddServiceLine(Money& services, const LineFigures& line) {
    if (!line.quantity || !line.price || !line.discount)
        return;
    if (const std::optional<Money> sum =
            addedRoundingAfter(services, *line.price, *line.quantity, *line.discount))
        services = *sum;
}

Result<ProductTotals> SumProductLines(const QString& name, const DateRangeText::Range& range) {
    ProductTotals totals;
    const Result<void> read =
        readLines(lineStatement(QStringLiteral("Quantity, SalesPrice, WholesalePrice, Discount"),
                                QStringLiteral("OrderDetails"), QStringLiteral("OrderDetailID"), name, range),
                  [&totals](const LineFigures& line) { AddProductLine(totals, line); });
    if (!read)
        return Failure{read.error()};
    return totals;
}

Result<Money> SumServiceLines(const QString& name, const DateRangeText::Range& range) {
    Money services;
    const Result<void> read = readLines(
        lineStatement(QStringLiteral("Quantity, SalesPrice, NULL, Discount"), QStringLiteral("OrderDetails2"),
                      QStringLiteral("OrderDetail2ID"), name, range),
        [&services](const LineFigures& line) { AddServiceLine(services, line); });
    if (!read)
        return Failure{read.error()};
    return services;
}

std::optional<Money> Commission(const std::optional<Money>& total, const QString& rate) {
    // An empty rate becomes ".00", so a total with an empty rate gives zero rather than nothing.
    // For ".60" the amount has 6000 units at four places, and reusing them as a quantity means
    // 0.6000: a total of 200.00 gives 120.0000.
    const std::optional<Money> fraction = Money::parse(rate.isEmpty() ? kNoRate : rate);
    if (!total || !fraction)
        return std::nullopt;
    // A fraction read as an amount has four places, as a quantity has: the same digits.
    return total->times(Quantity::fromUnits(fraction->units()), RoundTo::FourPlacesHalfEven);
}

} // namespace braidmere::CommissionLines
