#pragma once

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace braidmere {

// One row to post to the business ledger: a deposit and a withdrawal (either may be 0) under an account
// type found by name.
struct LedgerPosting {
    // TransactionID: a ticket's TicketID for its sales rows; empty for the payables, check and payroll
    // posts, which carry the account type's AccountNumber there.
    std::optional<qint64> transactionId;
    QString description;
    // Typed or copied text that must hold a whole number (a payable's record ID, a check number, a
    // paycheck's ID, the ledger's next payment number).
    QString paymentId;
    Money withdrawal;
    Money deposit;
    // The account type's name; found without regard to case, created when missing.
    QString accountType;
    QDate date;
    // Set by a ticket's Post: marks the row as one of that ticket's sales rows, which the next Post of the
    // ticket replaces.
    std::optional<qint64> ticketId;
};

} // namespace braidmere
