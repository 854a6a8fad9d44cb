#pragma once

#include "core/Result.h"

#include <QSqlDatabase>
#include <QStringList>

// What each day's tickets were paid with, kept in PaymentTypeTotals beside the tickets: per day (the first
// ten characters of a ticket's OrderDate; an empty day for a ticket whose date is missing or not a text),
// the number of tickets and, for each tender (cash, check, credit card, gift certificate, debit card), the
// tickets whose mark holds more than blanks (CashCount ...), the amounts taken in that tender by those
// tickets (CashAmo ...) and those tickets' whole totals (CashWhole ...), an amount never given counting as
// 0. Triggers on Orders keep it on every insert, delete and change of those columns, whichever code writes
// the ticket, so the payment types' totals over every ticket read a row per day instead of every ticket of
// ten years. A range of days from the first to the last, both whole, is Day >= first AND Day < the text
// just past the last (dates::dayRange): the same tickets as OrderDate over the same two values.
namespace braidmere::paymenttotals {

// A tender's mark and amount on the ticket, and its three kept columns: the tickets that used it, what
// they paid with it, and their whole totals; in the order the payment types report prints them.
struct KeptTender {
    const char* mark;
    const char* amount;
    const char* count;
    const char* tendered;
    const char* whole;
};
inline constexpr KeptTender kKeptTenders[] = {
    {"Cash", "CashAMT", "CashCount", "CashAmo", "CashWhole"},
    {"Check", "CheckAMT", "CheckCount", "CheckAmo", "CheckWhole"},
    {"CreditCard", "CreditCardAMT", "CreditCardCount", "CreditCardAmo", "CreditCardWhole"},
    {"PaymentGiftCertificate", "PaymentGiftCertificateAMT", "GiftCount", "GiftAmo", "GiftWhole"},
    {"DebitCard", "DebitAMT", "DebitCount", "DebitCardAmo", "DebitCardWhole"},
};

// The triggers dropped and made again, then every day's totals worked out from the tickets.
QStringList createStatements();
Result<void> Create(QSqlDatabase& db);

} // namespace braidmere::paymenttotals
