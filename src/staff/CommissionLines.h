#pragma once

#include "core/Decimal.h"
#include "core/Money.h"
#include "core/Result.h"
#include "data/Statement.h"
#include "staff/DateRangeText.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// What the commissions screen works an employee's pay period out from: the employee's product and service
// ticket lines of a range of dates (lines name their employee by last name, or "HOUSE"), their totals with
// their discounts, and the commissions at typed rates.
namespace braidmere::CommissionLines {

// The name the house's lines and tickets carry.
inline const QString kHouse = QStringLiteral("HOUSE");

struct Employee {
    QVariant key;
    QString lastName;
    // As stored; invalid when the column is empty.
    std::optional<Money> commissionsPaid;
    std::optional<Money> totals;
};
// Every employee, in the order they were entered.
Result<QList<Employee>> Employees();

// The range typed into the screen's two date boxes.
Result<DateRangeText::Range> ReadRange(const QString& from, const QString& to);

// The lines of the name (compared without regard to case) dated in the range, both ends included, as the
// grids show them. Product lines: TicketID, EmployeeID, ProductName, SalesPrice, Quantity,
// WholesalePrice, Discount, TicketDate. Service lines: TicketID, EmployeeID, ServiceName, SalesPrice,
// Quantity, Discount, TicketDate.
Statement ProductLines(const QString& name, const DateRangeText::Range& range);
Statement ServiceLines(const QString& name, const DateRangeText::Range& range);

// One line's figures as stored; an empty column is nothing.
struct LineFigures {
    std::optional<Quantity> quantity;
    std::optional<Money> price;
    std::optional<Money> wholesale;
    std::optional<Percent> discount;
};

struct ProductTotals {
    Money products;
    Money backBar;
};

// Adds a product line: the back bar and the products each price times quantity less the discount's per
// cent of it, kept to four places (the back bar's sum rounded after the line is added, the products' line
// before). A line missing a figure adds nothing to the sums it needs that figure for, and so does a sum
// that would pass the largest amount.
void AddProductLine(ProductTotals& totals, const LineFigures& line);
// Adds a service line as the back bar's sum adds one: a line missing a figure, its discount among them,
// adds nothing, as a product line.
void AddServiceLine(Money& services, const LineFigures& line);

// The sums over the lines the grids show.
Result<ProductTotals> SumProductLines(const QString& name, const DateRangeText::Range& range);
Result<Money> SumServiceLines(const QString& name, const DateRangeText::Range& range);

// A commission row: its total times the rate typed, a fraction used as typed (".60" is 60 per cent),
// kept to four places. Nothing when there is no total or the rate does not read as an amount ("60%"); an
// empty rate is ".00".
std::optional<Money> Commission(const std::optional<Money>& total, const QString& rate);
// What an empty rate box becomes before its row is worked out.
inline const QString kNoRate = QStringLiteral(".00");

} // namespace braidmere::CommissionLines
