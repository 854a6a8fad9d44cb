#pragma once

#include "core/Decimal.h"
#include "core/Money.h"
#include "core/Result.h"
#include "payroll/withholding/FilingStatus.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <array>

namespace braidmere {

// One row of a withholding table: the tax on a wage is base + (wage - from) x percent, for a wage from
// this row's lower bound up to the next row's.
struct WithholdingRow {
    Money from;
    Money base;
    Percent percent;
};

// Six rows in ascending order; the first row's lower bound is the threshold below which nothing is withheld.
using WithholdingTable = std::array<WithholdingRow, 6>;

// The sixteen federal withholding tables, one per pay schedule and filing status. They are data, a text
// table shipped with the program (the withholding library's resource), read once and checked as read:
// every schedule and status has one table of six rows, bounds ascending, per cents 10, 15, 25, 28, 33 and
// 35, and each row's base equal to the base of the row before plus that row's per cent of the distance
// between their lower bounds, to the cent. Tables of one shape are told apart by their bounds: at each row
// a married table's is not below the single table's of its schedule, and a schedule's is not below that of
// a schedule with a shorter pay period; and since a year's tables are one annual table per status divided
// by the pay periods of a year, each bound rounded, the tables of one status and year share one annual
// figure at each row: every table's bound times its periods, give or take its own rounding (half its unit
// times its periods), allows it. So a file whose labels were exchanged, or with a bound a unit off or cut
// down rather than rounded, is refused. A file that fails is refused whole, naming the table and row.
class WithholdingTables {
public:
    static constexpr int kRows = 6;

    // The program's own tables, read and checked at the first call; the same answer after.
    static const Result<WithholdingTables>& standard();
    // The text of the program's table file, as shipped.
    static QString standardText();
    // Reads and checks a table file's text: one line per row, "schedule status row from base percent",
    // blank lines and lines starting with "#" skipped; amounts may carry thousands separators. A line
    // "year 2008" names the year the tables below it were published for (a file of one year needs none).
    static Result<WithholdingTables> parse(QStringView text);

    // The table of the schedule (compared whole and case-sensitive) for the status; nullptr when there is
    // none (an unknown schedule, or FilingStatus::None).
    const WithholdingTable* table(const QString& schedule, FilingStatus status) const;

private:
    QHash<QString, WithholdingTable> m_single;
    QHash<QString, WithholdingTable> m_married;
};

} // namespace braidmere
