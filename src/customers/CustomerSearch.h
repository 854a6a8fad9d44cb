#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The read-only customer searches of the address book and the booking look-up. Every typed text is bound
// and matched literally (an apostrophe, "%" or "_" stands for itself), letter case ignored.
namespace braidmere::CustomerSearch {

// One line of the address book: the customer's key and last name.
struct Listed {
    QString customerId;
    QString lastName;
};

Result<qint64> CustomerCount();

// The customers under a letter button, in last-name order: button 1 to 26 the last names that begin with
// that letter (A to Z, "Émile" under E: letters compare without accent or case); button 0 the last names
// that begin with no such letter (digits, signs such as "~", blanks) and the customers without a last
// name.
Result<QList<Listed>> ByInitial(int button);
// The button a last name is listed under: 1 to 26 for its first character without accent, A to Z in
// either case; 0 for any other.
int InitialButton(const QString& lastName);

enum class Field { LastName, FirstName, Phone };
// The customers whose field holds the text anywhere, in last-name order. A phone search looks in the
// phone and the cell number for the text as typed and as FormatPhone regroups it.
Result<QList<Listed>> Containing(Field field, const QString& text);

// What the address book shows of one customer (a value never given is empty).
struct Contact {
    QString customerId;
    QString title;
    QString firstName;
    QString lastName;
    QString address;
    QString city;
    QString state;
    QString zip;
    QString phone;
    QString cell;
};
Result<std::optional<Contact>> ContactOf(const QString& customerId);

// The first customer in last-name order whose last name holds the text, or whose phone begins or ends with
// its digits (as the customer screens find them); none when nobody's does.
Result<std::optional<QString>> FirstContaining(Field field, const QString& text);

} // namespace braidmere::CustomerSearch
