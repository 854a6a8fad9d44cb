#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QtGlobal>

namespace braidmere {

struct TicketLine;

// One ticket line's ledger amounts: the deposit is the line's sales amount plus its back-bar amount
// (price x quantity x (1 - discount)), and the withdrawal the tax on that deposit at the line's three
// rates; each rounded once to four places, half to even. A service line's back bar is not posted.
struct LineLedgerAmounts {
    Money deposit;
    Money withdrawal;

    static LineLedgerAmounts of(const TicketLine& line);
};

// Post: replaces the ticket's own sales rows in the business ledger (rows another Post of it wrote, never
// payables, checks or paychecks that share its number) with one row per product line, then per service
// line: the line's name, the next payment number, its amounts, account type "Sales - " and its category,
// the ticket's date, marked as the ticket's. All of it in one transaction: when any line cannot be posted
// nothing changes and the failure says which line. Returns the number of rows posted.
Result<int> PostTicket(qint64 ticketId);

} // namespace braidmere
