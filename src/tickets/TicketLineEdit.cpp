/*
 * Edits single cells of ticket lines and of a ticket's Orders row, and clears a ticket's Closed
 * mark. EditTicketLine first checks the column against the kind's editable list. It picks a cell
 * form from the column name with formOf, turns the text into a typed QVariant with typed, and
 * checks that value's stored form against the schema before opening a transaction. Inside one
 * TransactionScope it reads the line's ticket, refuses a closed one, updates the cell, rebuilds
 * the checkout view with StoreTicketCheckout and commits, so the cell and the ticket's totals are
 * written together. EditTicketCell and ReopenTicket each run a single Orders UPDATE on the main
 * connection, outside any transaction.
 */
#include "tickets/TicketLineEdit.h"

#include "core/Dates.h"
#include "core/Decimal.h"
#include "core/Money.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"
#include "data/TransactionScope.h"
#include "tickets/TicketCheckout.h"
#include "tickets/TicketLines.h"

#include <QVariant>

namespace braidmere {

namespace {

// The kind of value a cell holds, which decides how typed reads its text.
enum class CellForm { Text, Money, Rate, Quantity, Date };

// Chooses by column name alone, so a column reads the same way on product and service lines; any
// name not matched here, such as ProductName, ServiceName or EmployeeID, is Text.
CellForm formOf(const QString& column) {
    if (column == QLatin1String("SalesPrice") || column == QLatin1String("WholesalePrice"))
        return CellForm::Money;
    if (column == QLatin1String("Discount") || LineTaxColumns().contains(column))
        return CellForm::Rate;
    if (column == QLatin1String("Quantity"))
        return CellForm::Quantity;
    if (column == QLatin1String("TicketDate"))
        return CellForm::Date;
    return CellForm::Text;
}

// Builds the failure side of a LineEditResult; the Blank and BadValue refusals below pass no
// message, leaving the wording to the screen.
LineEditFailure refused(LineEditFault fault, const QString& error = {}) {
    return LineEditFailure{error, fault};
}

// The typed value of the text, as the statement binds it; nothing when it does not read.
std::optional<QVariant> typed(CellForm form, const QString& text) {
    // Every form but Text reads the trimmed text; Text keeps the text exactly as typed, spaces
    // included.
    const QString t = text.trimmed();
    switch (form) {
    case CellForm::Text:
        return QVariant(text);
    case CellForm::Money: {
        const std::optional<Money> amount = Money::parse(t);
        return amount ? std::optional(QVariant::fromValue(*amount)) : std::nullopt;
    }
    case CellForm::Rate: {
        const std::optional<Percent> rate = Percent::parse(t);
        return rate ? std::optional(QVariant::fromValue(*rate)) : std::nullopt;
    }
    case CellForm::Quantity: {
        const std::optional<Quantity> quantity = Quantity::parse(t);
        // A quantity of 0 or less counts as not reading, so a service line's quantity cannot be
        // set to 0 or a negative count.
        if (!quantity || quantity->units() <= 0)
            return std::nullopt;
        return QVariant::fromValue(*quantity);
    }
    case CellForm::Date: {
        // A blank date becomes a null QDate value, which the UPDATE stores as no date.
        if (t.isEmpty())
            return QVariant(QMetaType::fromType<QDate>());
        const std::optional<QDate> date = dates::parse(t);
        return date ? std::optional(QVariant(*date)) : std::nullopt;
    }
    }
    // Reached only for a form value outside the enum.
    return std::nullopt;
}

} // namespace

// Products list WholesalePrice and no Quantity, and services list Quantity and no WholesalePrice;
// this file only tests membership in these lists.
const QStringList& EditableLineColumns(ItemKind kind) {
    static const QStringList products = {
        QStringLiteral("ProductName"),    QStringLiteral("SalesPrice"),    QStringLiteral("WholesalePrice"),
        QStringLiteral("Discount"),       QStringLiteral("StateSalesTax"), QStringLiteral("CitySalesTax"),
        QStringLiteral("CountySalesTax"), QStringLiteral("TicketDate"),    QStringLiteral("EmployeeID")};
    static const QStringList services = {
        QStringLiteral("ServiceName"),    QStringLiteral("Quantity"),      QStringLiteral("SalesPrice"),
        QStringLiteral("Discount"),       QStringLiteral("StateSalesTax"), QStringLiteral("CitySalesTax"),
        QStringLiteral("CountySalesTax"), QStringLiteral("TicketDate"),    QStringLiteral("EmployeeID")};
    return kind == ItemKind::Product ? products : services;
}

const QStringList& LineTaxColumns() {
    static const QStringList columns = {QStringLiteral("StateSalesTax"), QStringLiteral("CitySalesTax"),
                                        QStringLiteral("CountySalesTax")};
    return columns;
}

std::optional<RightsArea> LineEditArea(ItemKind kind, const QString& column) {
    static const QStringList charged = {QStringLiteral("SalesPrice"), QStringLiteral("WholesalePrice"),
                                        QStringLiteral("Discount"), QStringLiteral("Quantity")};
    if (!charged.contains(column))
        return std::nullopt;
    return kind == ItemKind::Product ? RightsArea::DeleteProductsPos : RightsArea::DeleteServicesPos;
}

LineEditResult EditTicketLine(ItemKind kind, qint64 lineId, const QString& column, const QString& text,
                              TicketCheckout* shown) {
    // Checked first because the column name is spliced into the UPDATE text with arg, so only a
    // listed name may reach it.
    if (!EditableLineColumns(kind).contains(column))
        return refused(LineEditFault::Other,
                       QStringLiteral("The column %1 cannot be changed here.").arg(column));
    const CellForm form = formOf(column);
    // Only the date and EmployeeID may be left blank: the date then stores a null date, and the
    // employee stores the blank text as typed.
    const bool mayBeBlank = form == CellForm::Date || column == QLatin1String("EmployeeID");
    if (text.trimmed().isEmpty() && !mayBeBlank)
        return refused(LineEditFault::Blank);
    const std::optional<QVariant> value = typed(form, text);
    if (!value)
        return refused(form == CellForm::Rate && LineTaxColumns().contains(column) ? LineEditFault::NotNumeric
                                                                                   : LineEditFault::BadValue);

    const LineTables& t = LineTables::of(kind);
    // The range check, for example refusing a discount of 120, runs on the value in its stored
    // form and before any transaction opens; it runs only when toStored succeeds.
    if (Result<QVariant> stored = values::toStored(*value); stored) {
        if (const QString outside = schema::refusal(t.lines, column, stored.value()); !outside.isEmpty())
            return refused(LineEditFault::OutOfRange, outside);
    }
    QSqlDatabase db = GetConnection();
    // The ticket read, the cell update and the stored checkout all share this transaction, and
    // every refusal after this point returns before commit.
    TransactionScope scope(db);
    if (!scope.started())
        return refused(LineEditFault::Other, scope.error());
    // The line's ticket, whether it is closed, and what its change is made from.
    struct LineTicket {
        qint64 id = 0;
        bool closed = false;
        Money tendered;
        Money tips;
    };
    std::optional<LineTicket> ticket;
    // Joins the line to its Orders row by TicketID; when no row comes back, ticket stays empty and
    // the line is refused as gone.
    const Result<void> read =
        Read(db,
             {QStringLiteral("SELECT o.TicketID, o.Memo, o.AmountTendered, o.Tips FROM %1 l JOIN Orders o "
                             "ON o.TicketID = l.TicketID WHERE l.%2 = ?")
                  .arg(t.lines, t.lineKey),
              {lineId}},
             [&](const DataRow& row) {
                 // Tendered and tips are rebuilt as Money from whole units so they can be passed
                 // unchanged to StoreTicketCheckout.
                 ticket = LineTicket{row.value(0).toLongLong(), IsClosedMark(row.value(1)),
                                     Money::fromUnits(row.value(2).toLongLong()),
                                     Money::fromUnits(row.value(3).toLongLong())};
                 return false;
             });
    if (!read)
        return refused(LineEditFault::Other, read.error());
    if (!ticket)
        return refused(LineEditFault::Other, QStringLiteral("The line is no longer on the ticket."));
    // Checked within the transaction and before the UPDATE, so a closed ticket's line is never
    // written.
    if (ticket->closed)
        return refused(LineEditFault::Closed, closedTicketMessage(kind));

    // The column is one of the fixed names above, never typed text.
    const Result<Written> update =
        Write(db, {QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(t.lines, column, t.lineKey),
                   {*value, lineId}});
    if (!update)
        return refused(LineEditFault::Other, update.error());
    // Recomputes totals and change from the lines as they now stand, including the cell just
    // written, with the tendered amount and tips as they were.
    Result<TicketCheckout> stored = StoreTicketCheckout(db, ticket->id, ticket->tendered, ticket->tips);
    if (!stored)
        return refused(LineEditFault::Other, stored.error());
    if (Result<void> done = scope.commit(); !done)
        return refused(LineEditFault::Other, done.error());
    // The caller's view is replaced only after a successful commit, so a refused edit leaves it as
    // it was.
    if (shown)
        *shown = std::move(stored.value());
    return {};
}

const QStringList& EditableTicketColumns() {
    static const QStringList columns = {QStringLiteral("EmployeeID1"), QStringLiteral("ShipName"),
                                        QStringLiteral("OrderDate")};
    return columns;
}

LineEditResult EditTicketCell(qint64 ticketId, const QString& column, const QString& text) {
    // The same guard as the line edit: the column name goes into the SQL text, so only the three
    // listed names pass.
    if (!EditableTicketColumns().contains(column))
        return refused(LineEditFault::Other,
                       QStringLiteral("The column %1 cannot be changed here.").arg(column));
    // Runs before typing, so unlike a line's date a ticket's OrderDate may not be cleared.
    if (text.trimmed().isEmpty())
        return refused(LineEditFault::Blank);
    const std::optional<QVariant> value =
        typed(column == QLatin1String("OrderDate") ? CellForm::Date : CellForm::Text, text);
    if (!value)
        return refused(LineEditFault::BadValue);
    // The column is one of the fixed names above, never typed text.
    const Result<Written> update =
        Write(GetConnection(), {QStringLiteral("UPDATE Orders SET %1 = ? WHERE TicketID = ?").arg(column),
                                {*value, ticketId}});
    if (!update)
        return refused(LineEditFault::Other, update.error());
    // Reports a refusal when no row, or more than one, changed, for example 0 rows when no ticket
    // has the number.
    if (update.value().changed != 1)
        return refused(LineEditFault::Other, QStringLiteral("There is no ticket %1.").arg(ticketId));
    return {};
}

Result<void> ReopenTicket(qint64 ticketId) {
    // Setting Memo to NULL is enough to reopen, because IsClosedMark treats only the exact text
    // Closed as the mark; whether the ticket exists is not checked.
    static const QString reopen = QStringLiteral("UPDATE Orders SET Memo = NULL WHERE TicketID = ?");
    const Result<Written> update = Write(GetConnection(), {reopen, {ticketId}});
    if (!update)
        return Failure{update.error()};
    return success();
}

} // namespace braidmere
