/*
 * Checks every ticket in Orders against its lines, its ledger rows, its tenders and, for a date
 * range, the drawer balance report. Orders is read once in TicketID order while three TicketRows
 * readers walk OrderDetails, OrderDetails2 and BusinessLedger in the same order, so each ticket
 * takes its rows by moving the readers forward as in a merge. Every check reports through differ
 * into one BooksReconciliation. When `from` is valid, per-day ticket sums are collected in the
 * same pass and then compared with CashDrawerBalanceRow::read.
 */
#include "checkout/BooksReconciliation.h"

#include "checkout/CashDrawerBalance.h"
#include "core/Dates.h"
#include "core/TypedValues.h"
#include "data/DataAccess.h"
#include "tickets/TicketLine.h"
#include "tickets/TicketTotals.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace braidmere {

namespace {

// The cap on the texts kept, not on the differences counted.
constexpr int kKeptDifferences = 100;

// Counts every difference but keeps its text only while fewer than 100 are kept; 150 differences
// give differenceCount 150 and 100 texts.
void differ(BooksReconciliation& found, const QString& what) {
    ++found.differenceCount;
    if (found.differences.size() < kKeptDifferences)
        found.differences << what;
}

// Whole cents when the amount's units divide evenly by the units of one cent, whatever Money's
// unit scale is.
bool inCents(Money amount) {
    return amount.units() % Money::fromCents(1).units() == 0;
}

// Reads a table's rows in TicketID order, one at a time, each made into a T as it is read; the first
// column is the row's TicketID.
template <typename T>
class TicketRows {
public:
    using Make = std::function<T(const DataRow&)>;
    // A failed start leaves no current row and keeps the error; otherwise the first row is loaded
    // at once, so at() can be asked straight away.
    TicketRows(QSqlDatabase db, const QString& sql, Make make)
        : m_make(std::move(make)) {
        if (const Result<void> started = m_reader.start(db, {sql}); !started)
            m_error = started.error();
        else
            next();
    }
    const QString& error() const { return m_error; }
    // Whether the current row is the ticket's; rows of tickets before it are passed over.
    bool at(qint64 ticketId) {
        // Rows passed over are gone for good, so callers must ask for TicketIDs that never
        // decrease, as the Orders read does.
        while (m_current && m_current->first < ticketId)
            next();
        return m_current && m_current->first == ticketId;
    }
    const T& row() const { return m_current->second; }
    // After an error, or when no row is left, there is no current row, so at() answers false from
    // then on.
    void next() {
        m_current.reset();
        if (!m_error.isEmpty())
            return;
        // Reads exactly one row; the callback stores its TicketID from column 0 with the made
        // value, and the current row stays empty at the end of the table.
        const Result<bool> more =
            m_reader.next(1, [this](const DataRow& r) { m_current.emplace(r.int64(0), m_make(r)); });
        if (!more)
            m_error = more.error();
    }

private:
    RowReader m_reader;
    Make m_make;
    // The current row's TicketID and made value; it is empty at the end and after an error.
    std::optional<std::pair<qint64, T>> m_current;
    QString m_error;
};

// A ledger row's amounts: the deposit and withdrawal, and their copies.
struct LedgerAmounts {
    Money deposit;
    Money withdrawal;
    Money transaction;
    Money transactionNeg;
};

// A day's ticket figures, summed the way CashDrawerBalanceRow::read sums them, so the two can be
// compared exactly.
struct DaySums {
    Money allTotals;
    Money changeTotals;
    Money tenderedTotals;
    Money cashTendered;
    Money changeHandedBack;
};

// Matches the drawer query's per-ticket rounding to cents, half away from zero, in both
// directions.
Money cents(Money amount) {
    return amount.roundedToCents(Rounding::HalfAwayFromZero);
}

} // namespace

Result<BooksReconciliation> ReconcileBooks(QSqlDatabase db, QDate from, QDate to) {
    BooksReconciliation found;
    // TicketID comes first because TicketRows keys each row by column 0.
    const QString lineColumns = QStringLiteral("TicketID, SalesPrice, WholesalePrice, Quantity, Discount, "
                                               "StateSalesTax, CitySalesTax, CountySalesTax");
    // A line's columns are found by name on the first row read.
    std::optional<TicketLine::Columns> columns;
    // Products and services share one Columns, set from whichever row is read first; both queries
    // select the same column list, so the positions agree.
    const auto lineOf = [&columns](ItemKind kind) {
        return [&columns, kind](const DataRow& r) {
            if (!columns)
                columns = TicketLine::Columns::of(r);
            return TicketLine::fromRow(r, *columns, kind);
        };
    };
    TicketRows<Result<TicketLine>> products(
        db, QStringLiteral("SELECT %1 FROM OrderDetails ORDER BY TicketID, OrderDetailID").arg(lineColumns),
        lineOf(ItemKind::Product));
    TicketRows<Result<TicketLine>> services(
        db, QStringLiteral("SELECT %1 FROM OrderDetails2 ORDER BY TicketID, OrderDetail2ID").arg(lineColumns),
        lineOf(ItemKind::Service));
    TicketRows<LedgerAmounts> ledger(
        db,
        QStringLiteral("SELECT TicketID, DepositAmount, WithdrawalAmount, TransactionAmount, "
                       "TransactionAmountNeg FROM BusinessLedger WHERE TicketID IS NOT NULL "
                       "ORDER BY TicketID, AccountID"),
        [](const DataRow& r) {
            return LedgerAmounts{values::storedMoney(r.value(1)), values::storedMoney(r.value(2)),
                                 values::storedMoney(r.value(3)), values::storedMoney(r.value(4))};
        });
    // A reader that cannot start ends the reconciliation before any ticket is read.
    for (const QString& error : {products.error(), services.error(), ledger.error()}) {
        if (!error.isEmpty())
            return Failure{error};
    }
    std::map<QDate, DaySums> days;

    // Every ticket, a row each; a failure of a line or ledger read ends the read.
    QString streamError;
    // Returning true moves on to the next ticket; returning false stops the Orders read after a
    // reader fails.
    const auto reconcile = [&](const DataRow& tickets) {
        const qint64 ticket = tickets.int64(0);
        ++found.tickets;
        std::vector<TicketLine> lines;
        // Products are taken before services. The ledger check later matches rows to t.lines by
        // position, so this order decides which line each row is compared with. A line that cannot
        // be built is recorded and left out of the totals.
        for (auto [rows, kind] :
             {std::pair{&products, ItemKind::Product}, std::pair{&services, ItemKind::Service}}) {
            for (; rows->at(ticket); rows->next()) {
                const Result<TicketLine>& line = rows->row();
                if (!line) {
                    differ(found, QStringLiteral("ticket %1: %2").arg(ticket).arg(line.error()));
                    continue;
                }
                lines.push_back(line.value());
            }
        }
        found.lines += qint64(lines.size());
        // When the totals cannot be made, the ticket's other checks are skipped. Its ledger rows
        // are then passed over by at() on the next ticket.
        const Result<TicketTotals> totals = TicketTotals::fromLines(lines);
        if (!totals) {
            differ(found, QStringLiteral("ticket %1: %2").arg(ticket).arg(totals.error()));
            return true;
        }
        const TicketTotals& t = totals.value();
        // names, computed and stored share indices, and those follow Orders columns 1 to 9.
        const char* const names[] = {"RetailTotal",   "WholesaleTotal", "ServiceTotal",
                                     "SalesTaxState", "SalesTaxCounty", "SalesTaxCity",
                                     "SubTotal",      "TaxTotal",       "AllTotal"};
        const Money computed[] = {t.retailTotal,   t.wholesaleTotal, t.serviceTotal,
                                  t.salesTaxState, t.salesTaxCounty, t.salesTaxCity,
                                  t.subTotal,      t.taxTotal,       t.allTotal};
        Money stored[9];
        for (int i = 0; i < 9; ++i) {
            stored[i] = values::storedMoney(tickets.value(1 + i));
            if (stored[i] != computed[i])
                differ(found, QStringLiteral("ticket %1: %2 is %3, its lines make %4")
                                  .arg(ticket)
                                  .arg(QLatin1String(names[i]), stored[i].toExact(), computed[i].toExact()));
            if (!inCents(stored[i]))
                differ(found, QStringLiteral("ticket %1: %2 %3 is not whole cents")
                                  .arg(ticket)
                                  .arg(QLatin1String(names[i]), stored[i].toExact()));
        }
        // Indices 0, 1 and 2 are Retail, Wholesale and Service, 6 and 7 are SubTotal and TaxTotal,
        // and 8 is AllTotal. For example, 30.00 + 0 + 20.00 and 45.00 + 5.00 must both equal an
        // AllTotal of 50.00.
        if (stored[0] + stored[1] + stored[2] != stored[8] || stored[6] + stored[7] != stored[8])
            differ(found, QStringLiteral("ticket %1: its totals do not add up to its AllTotal %2")
                              .arg(ticket)
                              .arg(stored[8].toExact()));

        // Posted: one row per line, in the order Post writes them.
        if (ledger.at(ticket)) {
            std::size_t line = 0;
            // `line` counts the ticket's ledger rows, so after the loop it is the row count,
            // compared with the lines at the end.
            for (; ledger.at(ticket); ledger.next(), ++line) {
                ++found.ledgerRows;
                const LedgerAmounts& row = ledger.row();
                const Money deposit = row.deposit;
                const Money withdrawal = row.withdrawal;
                if (deposit != row.transaction || withdrawal != row.transactionNeg)
                    differ(found, QStringLiteral("ticket %1: a ledger row's two copies of its amounts differ")
                                      .arg(ticket));
                // Extra rows are still counted in ledgerRows, but there is no line to compare them
                // with.
                if (line >= t.lines.size()) {
                    differ(found, QStringLiteral("ticket %1: more ledger rows than lines").arg(ticket));
                    continue;
                }
                const LineMoney& money = t.lines[line];
                if (deposit != money.amount() || withdrawal != money.tax())
                    differ(found,
                           QStringLiteral("ticket %1: line %2 is posted as %3 and %4 of tax, it charged %5 "
                                          "and %6")
                               .arg(ticket)
                               .arg(line + 1)
                               .arg(deposit.toExact(), withdrawal.toExact(), money.amount().toExact(),
                                    money.tax().toExact()));
            }
            // For example, 3 lines with 2 ledger rows are reported as "3 lines, 2 ledger rows".
            if (line < t.lines.size())
                differ(found, QStringLiteral("ticket %1: %2 lines, %3 ledger rows")
                                  .arg(ticket)
                                  .arg(t.lines.size())
                                  .arg(line));
        }

        // Every amount paid stands beside the word the payment-types report counts it by.
        static const char* const paidWith[] = {"credit card",      "cash",   "check", "debit card",
                                               "gift certificate", "package"};
        // The amounts in columns 10 to 15 pair with the words in columns 23 to 28 in the order of
        // paidWith, and every ticket is checked, sold or not.
        for (int i = 0; i < 6; ++i) {
            const Money paid = values::storedMoney(tickets.value(10 + i));
            if (!paid.isZero() && tickets.text(23 + i).trimmed().isEmpty())
                differ(found, QStringLiteral("ticket %1: a %2 amount of %3 without its tender word")
                                  .arg(ticket)
                                  .arg(QLatin1String(paidWith[i]), paid.toExact()));
        }

        // The tender of a sold ticket.
        Money tenders;
        for (int i = 10; i <= 15; ++i)
            tenders += values::storedMoney(tickets.value(i));
        const Money tendered = values::storedMoney(tickets.value(16));
        const Money tips = values::storedMoney(tickets.value(17));
        const Money change = values::storedMoney(tickets.value(18));
        const Money changeDue = values::storedMoney(tickets.value(19));
        // Column 20 is Memo; only tickets marked "Closed" have their tender checked.
        if (tickets.text(20) == QLatin1String("Closed")) {
            // For example, a total of 47.50 with 50.00 tendered gives owed -2.50 and expected
            // change 2.50; with a 1.00 tip, ChangeDue must be 1.50. An underpaid ticket expects no
            // change.
            const Money owed = cents(stored[8]) - tendered;
            const Money expectedChange = owed.isNegative() ? -owed : Money();
            if (tendered != tenders || change != expectedChange || changeDue != change - tips)
                differ(found,
                       QStringLiteral("ticket %1: tendered %2 of tenders %3, change %4, less the tip %5 "
                                      "against a total of %6")
                           .arg(ticket)
                           .arg(tendered.toExact(), tenders.toExact(), change.toExact(), changeDue.toExact(),
                                stored[8].toExact()));
            // The break keeps this to at most one whole-cents message per ticket.
            for (const Money& m : {tendered, tips, change, changeDue, tenders})
                if (!inCents(m)) {
                    differ(found, QStringLiteral("ticket %1: a tender of %2 is not whole cents")
                                      .arg(ticket)
                                      .arg(m.toExact()));
                    break;
                }
        }

        if (from.isValid()) {
            // Only the first ten characters are kept, so a time of day is dropped as the drawer
            // query's substr drops it. A date that cannot be read is skipped.
            const QDate day = dates::fromIso(tickets.text(21).left(10)).value_or(QDate());
            if (day.isValid() && day >= from && day <= to) {
                DaySums& sums = days[day];
                // Each ticket is rounded before it is added, as the query does; rounding the day's
                // sum instead could differ by a cent.
                sums.allTotals += cents(stored[8]);
                sums.changeTotals += cents(change);
                sums.tenderedTotals += cents(tendered);
                sums.cashTendered += cents(values::storedMoney(tickets.value(11)));
                // ChangeDue less CashBalance, added only when not negative, like the query's
                // max(0, ...). With ChangeDue 5.00 and CashBalance 2.00, 3.00 is added; with
                // CashBalance 6.00, nothing is added.
                const Money back = cents(changeDue) - cents(values::storedMoney(tickets.value(22)));
                if (!back.isNegative())
                    sums.changeHandedBack += back;
            }
        }
        // A reader can fail partway through a ticket, so all three are checked after each one.
        for (const QString& error : {products.error(), services.error(), ledger.error()}) {
            if (!error.isEmpty()) {
                streamError = error;
                return false;
            }
        }
        return true;
    };
    // The TicketID order must match the readers' order for the per-ticket matching to work.
    const Result<void> read =
        Read(db,
             {QStringLiteral(
                 "SELECT TicketID, RetailTotal, WholesaleTotal, ServiceTotal, SalesTaxState, SalesTaxCounty, "
                 "SalesTaxCity, SubTotal, TaxTotal, AllTotal, CreditCardAMT, CashAMT, CheckAMT, DebitAMT, "
                 "PaymentGiftCertificateAMT, PaymentPkgAmt, AmountTendered, Tips, Change, ChangeDue, Memo, "
                 "OrderDate, CashBalance, CreditCard, Cash, \"Check\", DebitCard, PaymentGiftCertificate, "
                 "PaymentPkg FROM Orders ORDER BY TicketID")},
             reconcile);
    if (!read)
        return read.failure();
    if (!streamError.isEmpty())
        return Failure{streamError};

    if (from.isValid()) {
        const Result<std::vector<CashDrawerBalanceRow>> rows = CashDrawerBalanceRow::read(from, to);
        if (!rows)
            return Failure{rows.error()};
        for (const CashDrawerBalanceRow& r : rows.value()) {
            // Only a day's first drawer row carries the ticket figures, so each day is compared
            // once.
            if (!r.allTotals)
                continue;
            ++found.drawerDays;
            // A day with no tickets in range reads as zero sums.
            const DaySums& s = days[r.date];
            // Worked out the same way as a first-of-day row's cashIn in
            // CashDrawerBalanceRow::read.
            const Money cashIn = r.startingCash - r.pettyCash + s.cashTendered - s.changeHandedBack;
            if (*r.allTotals != s.allTotals || *r.changeTotals != s.changeTotals ||
                *r.tenderedTotals != s.tenderedTotals || *r.cashTendered != s.cashTendered ||
                *r.changeHandedBack != s.changeHandedBack || r.cashIn != cashIn)
                differ(found,
                       QStringLiteral("drawer day %1: the report shows %2 of tickets and %3 in the drawer, "
                                      "the tickets make %4 and %5")
                           .arg(dates::toIso(r.date), r.allTotals->toExact(), r.cashIn.toExact(),
                                s.allTotals.toExact(), cashIn.toExact()));
        }
    }
    return found;
}

} // namespace braidmere
