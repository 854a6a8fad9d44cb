#pragma once

#include "core/Result.h"
#include "data/Statement.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// The finds of both customer screens: a customer by last name or phone, one of the shown customer's tickets
// by its number, and the range of ticket dates the ticket list can be narrowed to.
namespace braidmere::CustomerFinds {

// A last name is matched literally (quotes, "%", "_" and "*" are only characters), anywhere in the value and
// without regard to case; an empty text matches every customer with a last name.
// A phone is matched by its digits alone, whatever was typed between them: a number whose digits hold the
// typed digits anywhere is found ("555 1234" finds "480-555-1234", so do "480.555", "5551" and "1234"). A
// text without digits is matched as a last name is, against the phone as stored.
enum class By { LastName, Phone };
// A phone's digits, or three characters or more of a last name, are first looked for in this many customers
// at the start of the name order, where a text many customers hold is found at once; past them, through the
// trigram index of the digits or of the names.
constexpr int kNamesWalked = 256;
// A last name of this many characters or more is found through the names' trigram index, as digits are.
constexpr qsizetype kLeastGramText = 3;
inline constexpr const char* kNameGramsTable = "CustomerNameGrams";
// The statement a find runs, for the find and for measuring it.
using Statement = braidmere::Statement;
Statement CustomerStatement(By by, const QString& text);
// The first matching customer in the screens' order (last name, then Customer ID): its Customer ID, or none.
Result<std::optional<QVariant>> FindCustomer(By by, const QString& text);

// The days a ticket list is narrowed to, both whole: a ticket at 4 pm on the last day is inside.
struct TicketDates {
    QDate from;
    QDate to;
};
// The two date boxes read as dates; the failure is the message that says what is wrong with them.
Result<TicketDates> ReadTicketDates(const QString& fromText, const QString& toText);
// Whether the customer has a ticket dated inside the range.
Result<bool> HasTicketsBetween(const QString& customerId, const TicketDates& dates);

// The first of the customer's tickets, in the ticket list's order and inside the dates when the list is
// narrowed to them, whose ticket number contains the text: its TicketID, or none.
Result<std::optional<QVariant>> FindTicket(const QString& customerId, const QString& text,
                                           const std::optional<TicketDates>& dates);

// The stored OrderDate values inside the range are those at or after the first bound and before the second.
QVariant FirstStoredDate(const TicketDates& dates);
QVariant PastStoredDate(const TicketDates& dates);

} // namespace braidmere::CustomerFinds
