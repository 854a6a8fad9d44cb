#pragma once

#include "core/Money.h"
#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <QString>

#include <optional>

namespace braidmere {

// The gross margin report "Margins": one line with the average gross margin, in per cent, and the net
// profit, in dollars, of the product lines sold in a range of ticket dates. Each line counts at its full
// sale price times its quantity (no discount, no tax) against the product's current wholesale amount
// times its quantity; only lines sold above 0 count, and services not at all.
class GrossMarginReport {
public:
    static inline const QString& kName = screens::Margins;

    // The window title "Gross and Net Profit Margins", opened maximized.
    static ReportDefinition layout();

    // What the lines come to: the plain mean of the lines' margins (profit over revenue, every line
    // weighing the same; a line of no revenue, a quantity of 0, has no margin and is left out of it), in
    // hundredths of a per cent, and the sum of their profits in whole cents. Nothing for either when no
    // line counts.
    struct Figures {
        std::optional<qint64> marginHundredths; // 3000: 30.00 per cent
        std::optional<Money> netProfit;
    };
    static Result<Figures> figures(QDate from, QDate to);

    // The margin in the report's form "##.00": two decimals, no thousands separator, no leading zero below
    // 1 (0.5 per cent is ".50").
    static QString marginText(qint64 hundredths);

    // One row: GMargin (the margin's text) and NetProfit (money), both empty when no line counts. The
    // dates, both whole, are bound; a start after the end selects no line.
    static Result<ReportData> data(QDate from, QDate to);
};

} // namespace braidmere
