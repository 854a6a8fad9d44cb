#pragma once

#include "core/Result.h"
#include "tickets/LineTables.h"
#include "users/RightsArea.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The line grids of the checkout page: which of a line's cells may be edited there, and storing one
// edited cell with the ticket's recomputed totals. Also the ticket's "Closed" mark, which only a user
// holding the re-open right may clear.
namespace braidmere {

struct TicketCheckout;

// Why an edit was refused, so the screen can say it in its own words.
enum class LineEditFault {
    Blank,      // an empty cell
    NotNumeric, // a tax rate that is not a number
    BadValue,   // a value of the wrong form (an amount, a date, a quantity)
    OutOfRange, // a discount or tax rate outside 0 to 100 per cent; the error says which
    Closed,     // the ticket is closed
    Other,      // the database refused
};

// A refused edit: which refusal it is, and the database's or the rule's own words.
struct LineEditFailure {
    QString message;
    LineEditFault fault = LineEditFault::Other;
};
using LineEditResult = Result<void, LineEditFailure>;

// The columns of a line the grids may change, by kind: the name, the prices, the discount, the three tax
// rates, the line's date and employee; a service line's quantity too (a product's quantity took stock and
// is changed by removing the line and adding another).
const QStringList& EditableLineColumns(ItemKind kind);
// The three tax rate columns, in the order they are checked.
const QStringList& LineTaxColumns();

// The right an edit of the column needs: a line's prices, discount and quantity change what it charges
// as taking the line off does, so they need the area that guards removing a line of its kind (26 for
// products, 25 for services); nothing for the other columns.
std::optional<RightsArea> LineEditArea(ItemKind kind, const QString& column);

// Stores one typed cell of a line (the column as named in the table) and the ticket's checkout view made
// afresh (its totals and change, StoreTicketCheckout), all or nothing, in one transaction; `shown`, when
// given, receives that view. Amounts are read as typed money ("$12.50", "12.5"), rates and the discount as
// numbers, the quantity as a whole number above 0, the date as M/d/yyyy; the name and employee are stored
// as typed. Refused, changing nothing, for a blank cell, a value that does not read, a discount or rate
// outside 0 to 100 per cent, a column that is not editable and a line of a closed ticket.
LineEditResult EditTicketLine(ItemKind kind, qint64 lineId, const QString& column, const QString& text,
                              TicketCheckout* shown = nullptr);

// The cells of a ticket's own row the ticket list may change: its employee, the name on it and its date.
// Its number and its customer stay as made; its "Closed" mark goes only through ReopenTicket.
const QStringList& EditableTicketColumns();

// Stores one typed cell of a ticket's row (the column as named in Orders): the employee and the name as
// typed, the date as M/d/yyyy. Refused, changing nothing, for a blank cell (Blank), a date that does not
// read (BadValue), and a column that is not editable or a ticket that is gone (Other).
LineEditResult EditTicketCell(qint64 ticketId, const QString& column, const QString& text);

// Clears the ticket's "Closed" mark (re-opening it). The caller has checked the right.
Result<void> ReopenTicket(qint64 ticketId);

} // namespace braidmere
