#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "report/StreamedRows.h"

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

namespace braidmere {

// The payment types report "rptPmtTypes" (window title "Payment Types: Counts and Totals"): per tender
// (cash, check, credit card, gift certificate, debit card) the number of tickets paid with it and the
// amounts taken in it, over a range of ticket dates or every ticket, with a line per ticket or the totals
// alone. A tender counts when its mark holds more than blanks (an empty or missing mark is a tender not
// used); the package tender is not reported.
class PaymentTypesReport {
public:
    static inline const QString& kName = screens::rptPmtTypes;

    // What a used tender's amount column holds.
    enum class Amounts {
        Tendered,    // what was paid with that tender: a split ticket adds each part to its own tender
        WholeTicket, // the ticket's whole total, under every tender it marks
    };
    using Range = std::optional<std::pair<QDate, QDate>>;

    static ReportDefinition layout();
    // The layout as a run shows it: the range's labels as given, "*** Not Filtered ***" when no range
    // selected the tickets, and the line per ticket only with the details.
    static Result<ReportDefinition> layoutFor(const QString& from, const QString& to, bool filtered,
                                              bool details);

    // A line per ticket dated from the first day to the last (both whole), or every ticket, by date and
    // number: OrderDate, TicketID, the counts (CashCount, CheckCount, CreditCardCount, DebitCount,
    // GiftCount: 1 for a tender used), the marks shown (CashDisplay ... GiftDisplay: "X" or empty) and the
    // amounts (CashAmo, CheckAmo, CreditCardAmo, DebitCardAmo, GiftAmo: null for a tender not used). Read
    // as the print is laid out: every ticket is hundreds of thousands of rows.
    static Result<StreamedRows> rows(Amounts amounts, Range range);
    static StreamedRows::Query query(Amounts amounts, Range range);

    // The same counts and amounts summed over the tickets: one row, for the totals alone. Read from the
    // totals kept per day as the tickets are written (data/PaymentTypeTotals), a row per day of the range
    // rather than every ticket.
    static Result<ReportData> totals(Amounts amounts, Range range);
    static Statement totalsStatement(Amounts amounts, Range range);
};

} // namespace braidmere
