#pragma once

#include "core/Result.h"
#include "data/Statement.h"
#include "tickets/LineTables.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

// Adding and removing a ticket's lines, and deleting a ticket, each in one transaction on the main
// connection with the item's on-hand count and the ticket's stored totals.
namespace braidmere {

// "Enter" of the add dialogs: one line of an item for a ticket.
struct LineRequest {
    qint64 ticketId = 0;
    qint64 itemId = 0;
    // As typed. The quantity is the number the text starts with ("5x" is 5, "2.5" is 2.5); it must be
    // above 0. The discount is a percentage read the same way, from 0 to 100; empty is 0.
    QString quantityText;
    QString discountText;
};

// What a quantity or discount box checks as it is left: a quantity is a number above 0 ("2.5"; not
// "", "0", "-1" or "5x"); a discount is empty or a number from 0 up.
bool IsQuantityText(const QString& text);
bool IsDiscountText(const QString& text);

// The texts the screens show for a refusal.
QString typedValueMessage();                // a quantity or discount box left holding no such number
QString quantityMessage();                  // a quantity that is not above 0
QString discountRangeMessage();             // a discount below 0 or above 100 per cent
QString closedTicketMessage(ItemKind kind); // a ticket whose "Closed" mark is stored

// Whether the ticket's stored Memo is exactly "Closed" (as the ticket screens compare it).
Result<bool> IsTicketClosed(qint64 ticketId);
bool IsClosedMark(const QVariant& memo);

// Stores one line copying the item's name, prices, tax rates and category (and, for a service, its
// on-hand count before the line as UnitsInStock) with the ticket's number, date and employee; lowers the
// item's on-hand count by the quantity but never below 0, and records what it took in StockTaken;
// recomputes the ticket's totals. All of it or nothing. Refused for a quantity not above 0, a discount
// outside 0 to 100 per cent, an item whose tax rate is outside 0 to 100, an item or ticket that does not
// exist, and a closed ticket. Returns the new line's key.
Result<qint64> AddTicketLine(ItemKind kind, const LineRequest& request);

// Deletes one line and gives its item back exactly what adding it took (the whole quantity for a line
// stored before that was recorded), then recomputes the ticket's totals. All of it or nothing. Refused
// for a line of a closed ticket.
Result<void> RemoveTicketLine(ItemKind kind, qint64 lineId);

// A ticket's lines of one kind as its lines window lists them, in the order they were added: the ticket,
// the item's ID and name, the quantity, and the line's key.
Statement TicketLineList(ItemKind kind, qint64 ticketId);

// Deletes the ticket with its lines (giving back their stock as removing each would), its own sales rows
// of the business ledger and its Orders row, all of it or nothing. Refused, naming the customer and the
// amount, when the gift credit "B" kept on the ticket has been spent (CheckGiftCreditKept).
Result<void> DeleteTicket(qint64 ticketId);

} // namespace braidmere
