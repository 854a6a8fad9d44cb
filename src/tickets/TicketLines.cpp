/*
 * Keeps a ticket's lines, the catalogue's on-hand counts and the ticket's stored totals moving
 * together. AddTicketLine reads the ticket and the item, copies the item's prices, rates and
 * category into a new line, and lowers the item's StartingQuantity by what the line takes,
 * recording that amount in StockTaken. It then recomputes the totals. RemoveTicketLine and
 * DeleteTicket hand StockTaken back through giveBack before deleting lines. Each of the three
 * opens a TransactionScope on GetConnection, does its reads and writes through that db, and
 * commits last. Counts travel as scaled integers, kUnit per whole, converted by storedCount and
 * readCount.
 */
#include "tickets/TicketLines.h"

#include "core/Decimal.h"
#include "core/LeadingNumber.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"
#include "data/TransactionScope.h"
#include "tickets/GiftCredit.h"
#include "tickets/RecalcTicketTotals.h"

#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace braidmere {

namespace {

// Quantities and on-hand counts are kept to four places.
constexpr qint64 kUnit = Quantity::kScale;
// The stored line's category name is at most this long.
constexpr int kCategoryNameWidth = 15;

// The number a text starts with, as the screens' number reading takes it: "5x" is 5, "abc" and "" are 0;
// none when it starts with digits too many to be a number a line can hold.
std::optional<qint64> leadingNumber(const QString& text) {
    const QString number = LeadingNumberText(text);
    // Blank or non-numeric text gives 0, which AddTicketLine refuses as a quantity and takes as no
    // discount.
    if (number.isEmpty())
        return 0;
    const std::optional<Quantity> quantity = Quantity::parse(number);
    if (!quantity)
        return std::nullopt;
    // Returns scaled units rather than whole numbers: a typed 5 comes back as 5 times kUnit, which
    // is why callers compare against multiples of kUnit.
    return quantity->units();
}

// A count as stored: whole numbers as integers, fractions as reals (the statement binds it so).
QVariant storedCount(qint64 scaled) {
    return QVariant::fromValue(Quantity::fromUnits(scaled));
}

// The reverse of storedCount, turning a stored integer or real into scaled units; a value Quantity
// cannot read gives none, which callers report as a failure.
std::optional<qint64> readCount(const QVariant& value) {
    const std::optional<Quantity> count = Quantity::fromStored(value);
    return count ? std::optional<qint64>(count->units()) : std::nullopt;
}

// Joins the operation's lead-in, such as The line was not added:, to the reason with one space.
Failure notDone(const QString& what, const QString& why) {
    return Failure{QStringLiteral("%1 %2").arg(what, why)};
}

// The parts of an Orders row that a new line copies (date and employee) and whether its Memo holds
// the closed mark.
struct TicketRow {
    QVariant orderDate;
    QVariant employee;
    bool closed = false;
};

// A missing Orders row is an empty optional, not a failure, so each caller chooses: AddTicketLine
// refuses it, and RemoveTicketLine carries on without recomputing totals.
Result<std::optional<TicketRow>> readTicket(QSqlDatabase db, qint64 ticketId) {
    static const QString sql =
        QStringLiteral("SELECT OrderDate, EmployeeID1, Memo FROM Orders WHERE TicketID = ?");
    std::optional<TicketRow> found;
    const Result<void> read = Read(db, {sql, {ticketId}}, [&](const DataRow& row) {
        found = TicketRow{row.value(0), row.value(1), IsClosedMark(row.value(2))};
        return false;
    });
    if (!read)
        return Failure{read.error()};
    return found;
}

// Gives a line's stock back to its item: what the line recorded it took, else its whole quantity.
Result<void> giveBack(QSqlDatabase db, const LineTables& t, const QVariant& itemId, const QVariant& quantity,
                      const QVariant& taken) {
    // StockTaken wins when it is stored, and a null one falls back to the line's whole Quantity;
    // for example, a line of 3 added with only 2 on hand recorded 2, so 2 goes back, not 3.
    const std::optional<qint64> back = readCount(taken.isNull() ? quantity : taken);
    if (!back)
        return Failure{QStringLiteral("The line's quantity is not a number.")};
    // Nothing to return, or a line with no item key, succeeds without touching the catalogue.
    if (*back == 0 || itemId.isNull())
        return success();
    const Result<QVariant> current =
        ReadValue(db, {QStringLiteral("SELECT StartingQuantity FROM %1 WHERE %2 = ?").arg(t.items, t.itemKey),
                       {itemId}});
    if (!current)
        return Failure{current.error()};
    // An item no longer in the catalogue has nothing to take the stock back.
    if (!current.value().isValid())
        return success();
    // Adds in scaled units, so 1.5 on hand plus 2 given back stores 3.5 as a real, and 0 plus 2
    // stores the integer 2.
    const std::optional<qint64> onHand = readCount(current.value());
    if (!onHand)
        return Failure{QStringLiteral("The item's on-hand count is not a number.")};
    const Result<Written> update =
        Write(db, {QStringLiteral("UPDATE %1 SET StartingQuantity = ? WHERE %2 = ?").arg(t.items, t.itemKey),
                   {storedCount(*onHand + *back), itemId}});
    if (!update)
        return Failure{update.error()};
    return success();
}

// Discards the totals RecalcTicketTotals returns; callers here need only whether it succeeded.
Result<void> recalc(qint64 ticketId) {
    const Result<TicketTotals> totals = RecalcTicketTotals(ticketId);
    if (!totals)
        return Failure{totals.error()};
    return success();
}

} // namespace

// Trims before parsing and requires strictly more than zero, so 0 and -1 fail even though they
// read as numbers.
bool IsQuantityText(const QString& text) {
    const std::optional<Quantity> quantity = Quantity::parse(QStringView(text).trimmed());
    return quantity && *quantity > Quantity();
}

// Any non-negative number passes here, 150 included; the 0 to 100 range is enforced only when
// AddTicketLine runs.
bool IsDiscountText(const QString& text) {
    if (text.trimmed().isEmpty())
        return true;
    const std::optional<Quantity> discount = Quantity::parse(QStringView(text).trimmed());
    return discount && *discount >= Quantity();
}

QString typedValueMessage() {
    return QStringLiteral("Values must be numeric and more than zero.");
}

QString quantityMessage() {
    return QStringLiteral("To Enter a Product the Quantity must be greater then zero.");
}

QString discountRangeMessage() {
    return QStringLiteral("The discount must be a percentage from 0 to 100, such as 10.");
}

QString closedTicketMessage(ItemKind kind) {
    return kind == ItemKind::Product
               ? QStringLiteral("This Ticket is closed. Contact your manager to re-open.")
               : QStringLiteral("This Ticket is Closed. Contact your manager to re-open.");
}

bool IsClosedMark(const QVariant& memo) {
    // Compared exactly, as the ticket screens compare the grid's cell.
    return memo.toString() == QLatin1String("Closed");
}

// A ticket with no Orders row reads as not closed; only a failed read is a failure.
Result<bool> IsTicketClosed(qint64 ticketId) {
    const Result<std::optional<TicketRow>> ticket = readTicket(GetConnection(), ticketId);
    if (!ticket)
        return Failure{ticket.error()};
    return ticket.value().has_value() && ticket.value()->closed;
}

Result<qint64> AddTicketLine(ItemKind kind, const LineRequest& request) {
    const QString what = QStringLiteral("The line was not added:");
    // The quantity comes from the leading number, so 2.5 stays 2.5 and 5x is 5; blank text, 0 and
    // an overlong number all get the same message.
    const std::optional<qint64> quantityRead = leadingNumber(request.quantityText);
    if (!quantityRead || *quantityRead <= 0)
        return Failure{quantityMessage()};
    const qint64 quantity = *quantityRead;
    // A discount too long to be a number is refused, never taken as none.
    const std::optional<qint64> discountRead = leadingNumber(request.discountText);
    if (!discountRead)
        return Failure{QStringLiteral("The discount must be a percentage, such as 10.")};
    // The discount is in scaled units: a typed 12.5 becomes 12.5 times kUnit, so the bound is 100
    // * kUnit, and the stored Discount divides by kUnit to get 12.5 back.
    const qint64 discount = *discountRead;
    // Above 100 per cent a line would pay the customer; below 0 it would multiply the price.
    if (discount < 0 || discount > 100 * kUnit)
        return Failure{discountRangeMessage()};
    const LineTables& t = LineTables::of(kind);

    QSqlDatabase db = GetConnection();
    // Everything from the ticket read to the commit runs in this transaction on db, and every
    // refusal below returns before commit.
    TransactionScope scope(db);
    if (!scope.started())
        return notDone(what, scope.error());

    const Result<std::optional<TicketRow>> ticket = readTicket(db, request.ticketId);
    if (!ticket)
        return notDone(what, ticket.error());
    if (!ticket.value())
        return notDone(what, QStringLiteral("ticket %1 does not exist.").arg(request.ticketId));
    // The closed refusal carries the screen's own message, without the lead-in.
    if (ticket.value()->closed)
        return Failure{closedTicketMessage(kind)};

    // One query fetches everything the line copies. The LEFT JOIN keeps an item whose category row
    // is missing, leaving CategoryName null. Columns are then taken by position through i: 0 is
    // the item name and 9 is the on-hand count.
    const Result<RowSet> item = ReadAll(
        db, {QStringLiteral(
                 "SELECT i.%1, i.SalesPrice, i.WholesalePrice, i.UnitPrice, i.StateSalesTax, i.CitySalesTax, "
                 "i.CountySalesTax, i.CategoryID, c.CategoryName, i.StartingQuantity FROM %2 i "
                 "LEFT JOIN %3 c ON c.CategoryID = i.CategoryID WHERE i.%4 = ?")
                 .arg(t.itemName, t.items, t.categories, t.itemKey),
             {request.itemId}});
    if (!item)
        return notDone(what, item.error());
    if (item.value().rows() == 0)
        return notDone(what, QStringLiteral("item %1 is not in the catalogue.").arg(request.itemId));
    // The item's row, as stored.
    const auto i = [&item](int column) { return item.value().value(0, column); };
    const QVariant onHandValue = i(9);
    const std::optional<qint64> onHand = readCount(onHandValue);
    if (!onHand)
        return notDone(what, QStringLiteral("the item's on-hand count is not a number."));
    // The line takes at most what is on hand: with 3 on hand and 5 asked, left is 0 and taken is
    // 3; with 10 on hand and 5 asked, left is 5 and taken is 5.
    const qint64 left = *onHand > quantity ? *onHand - quantity : 0;
    const qint64 taken = *onHand - left;

    // Keyed by column name; a QVariantMap's keys() and values() come out in the same key order, so
    // the INSERT's column list and bound values line up.
    QVariantMap values{
        {QStringLiteral("TicketDate"), ticket.value()->orderDate},
        {QStringLiteral("EmployeeID"), ticket.value()->employee},
        {QStringLiteral("TicketID"), request.ticketId},
        {t.itemName, i(0)},
        {QStringLiteral("Quantity"), storedCount(quantity)},
        {QStringLiteral("Discount"), double(discount) / kUnit},
        {t.itemKey, request.itemId},
        {QStringLiteral("WholesalePrice"), i(2)},
        {QStringLiteral("SalesPrice"), i(1)},
        // A service line carries its price as its unit price too.
        {QStringLiteral("UnitPrice"), kind == ItemKind::Product ? i(3) : i(1)},
        {QStringLiteral("StateSalesTax"), i(4)},
        {QStringLiteral("CitySalesTax"), i(5)},
        {QStringLiteral("CountySalesTax"), i(6)},
        {QStringLiteral("CategoryID"), i(7)},
        {QStringLiteral("CategoryName"),
         i(8).isNull() ? QVariant() : QVariant(i(8).toString().left(kCategoryNameWidth))},
        {QStringLiteral("StockTaken"), storedCount(taken)},
    };
    // Only a service line records UnitsInStock, and it records the on-hand value read before this
    // line took anything.
    if (kind == ItemKind::Service)
        values.insert(QStringLiteral("UnitsInStock"), onHandValue);
    // A rate the catalogue holds from before rates were checked is not sold: the item is corrected first.
    const QString itemWord =
        kind == ItemKind::Product ? QStringLiteral("product") : QStringLiteral("service");
    // Each of the item's three rates is checked against the line table before the insert, and the
    // refusal names the item kind and the rate, as in The product's StateSalesTax.
    for (const QString& rate : {QStringLiteral("StateSalesTax"), QStringLiteral("CitySalesTax"),
                                QStringLiteral("CountySalesTax")}) {
        if (const QString refused = schema::refusal(t.lines, rate, values.value(rate),
                                                    QStringLiteral("The %1's %2").arg(itemWord, rate));
            !refused.isEmpty())
            return notDone(what, refused);
    }
    // One placeholder per value, so the INSERT binds exactly as many values as it names columns.
    QStringList marks;
    for (qsizetype n = 0; n < values.size(); ++n)
        marks << QStringLiteral("?");
    const Result<Written> insert = Write(
        db, {QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(t.lines, values.keys().join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
             values.values()});
    if (!insert)
        return notDone(what, insert.error());
    // A write that reports no new key gives 0 as the returned line key.
    const qint64 lineId = insert.value().newKey.value_or(0);

    // Writes left rather than subtracting the quantity asked, so a line never drives the count
    // below 0.
    const Result<Written> stock =
        Write(db, {QStringLiteral("UPDATE %1 SET StartingQuantity = ? WHERE %2 = ?").arg(t.items, t.itemKey),
                   {storedCount(left), request.itemId}});
    if (!stock)
        return notDone(what, stock.error());
    // Runs after the insert so the recomputed totals include the new line.
    if (Result<void> totals = recalc(request.ticketId); !totals)
        return notDone(what, totals.error());
    if (Result<void> committed = scope.commit(); !committed)
        return notDone(what, committed.error());
    return lineId;
}

Result<void> RemoveTicketLine(ItemKind kind, qint64 lineId) {
    const QString what = QStringLiteral("The line was not removed:");
    const LineTables& t = LineTables::of(kind);
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return notDone(what, scope.error());

    // StockTaken is read along with the line so giveBack can return exactly what adding took.
    const Result<RowSet> line =
        ReadAll(db, {QStringLiteral("SELECT TicketID, %1, Quantity, StockTaken FROM %2 WHERE %3 = ?")
                         .arg(t.itemKey, t.lines, t.lineKey),
                     {lineId}});
    if (!line)
        return notDone(what, line.error());
    if (line.value().rows() == 0)
        return notDone(what, QStringLiteral("there is no such line."));
    const auto l = [&line](int column) { return line.value().value(0, column); };
    const qint64 ticketId = l(0).toLongLong();
    const Result<std::optional<TicketRow>> ticket = readTicket(db, ticketId);
    if (!ticket)
        return notDone(what, ticket.error());
    // Only a closed ticket stops the removal; a line whose ticket row is gone is still removed and
    // its stock given back.
    if (ticket.value() && ticket.value()->closed)
        return Failure{closedTicketMessage(kind)};

    // Stock goes back before the DELETE; both run in the transaction, and a failure in either
    // returns before commit.
    if (Result<void> back = giveBack(db, t, l(1), l(2), l(3)); !back)
        return notDone(what, back.error());
    const Result<Written> remove =
        Write(db, {QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.lines, t.lineKey), {lineId}});
    if (!remove)
        return notDone(what, remove.error());
    // Without a ticket row there are no totals to recompute.
    if (ticket.value()) {
        if (Result<void> totals = recalc(ticketId); !totals)
            return notDone(what, totals.error());
    }
    if (Result<void> committed = scope.commit(); !committed)
        return notDone(what, committed.error());
    return success();
}

// The quoted aliases give the window spaced headings such as Product ID, and the line key fills
// both %5 places, as a selected column and as the sort key.
Statement TicketLineList(ItemKind kind, qint64 ticketId) {
    const LineTables& t = LineTables::of(kind);
    const bool products = kind == ItemKind::Product;
    return {QStringLiteral("SELECT TicketID AS \"TicketID\", %1 AS \"%2\", %3 AS \"%4\", Quantity AS "
                           "\"Quantity\", %5 FROM %6 WHERE TicketID = ? ORDER BY %5")
                .arg(t.itemKey, products ? QStringLiteral("Product ID") : QStringLiteral("Service ID"),
                     t.itemName, products ? QStringLiteral("Product Name") : QStringLiteral("Service Name"),
                     t.lineKey, t.lines),
            {ticketId}};
}

Result<void> DeleteTicket(qint64 ticketId) {
    const QString what = QStringLiteral("The ticket was not deleted:");
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    // Once the scope is open, the gift credit check runs first with two zero Money amounts, before
    // any line is touched; its failure is returned as it is, without the lead-in.
    if (!scope.started())
        return notDone(what, scope.error());
    // Its gift amounts go with it: the credit "B" kept on it may not be taken back once it is spent.
    if (Result<void> kept = CheckGiftCreditKept(db, ticketId, Money(), Money(),
                                                QStringLiteral("The ticket was not deleted."));
        !kept)
        return kept;

    // Handles both kinds in turn: every line's stock is given back first, then that table's lines
    // for the ticket are deleted in one statement.
    for (ItemKind kind : {ItemKind::Product, ItemKind::Service}) {
        const LineTables& t = LineTables::of(kind);
        // Kept, then given back one by one: a ticket holds a handful of lines.
        const Result<RowSet> lines =
            ReadAll(db, {QStringLiteral("SELECT %1, Quantity, StockTaken FROM %2 WHERE TicketID = ?")
                             .arg(t.itemKey, t.lines),
                         {ticketId}});
        if (!lines)
            return notDone(what, lines.error());
        const RowSet& l = lines.value();
        for (qsizetype r = 0; r < l.rows(); ++r) {
            if (Result<void> back = giveBack(db, t, l.value(r, 0), l.value(r, 1), l.value(r, 2)); !back)
                return notDone(what, back.error());
        }
        const Result<Written> remove =
            Write(db, {QStringLiteral("DELETE FROM %1 WHERE TicketID = ?").arg(t.lines), {ticketId}});
        if (!remove)
            return notDone(what, remove.error());
    }
    // Only the ticket's own sales rows: payables, checks and paychecks may share its number.
    static const QString ledgerRows = QStringLiteral("DELETE FROM BusinessLedger WHERE TicketID = ?");
    const Result<Written> ledger = Write(db, {ledgerRows, {ticketId}});
    if (!ledger)
        return notDone(what, ledger.error());
    // The Orders row goes last; if no row was deleted, the function returns before commit, so the
    // line and ledger deletes are not committed.
    static const QString orderRow = QStringLiteral("DELETE FROM Orders WHERE TicketID = ?");
    const Result<Written> order = Write(db, {orderRow, {ticketId}});
    if (!order)
        return notDone(what, order.error());
    if (order.value().changed != 1)
        return notDone(what, QStringLiteral("there is no ticket %1.").arg(ticketId));
    if (Result<void> committed = scope.commit(); !committed)
        return notDone(what, committed.error());
    return success();
}

} // namespace braidmere
