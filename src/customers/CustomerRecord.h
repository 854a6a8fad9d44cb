#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>
#include <utility>

class QRandomGenerator;

// The decisions about one customer row that both customer screens make before they write or delete it.
namespace braidmere::CustomerRecord {

// The text of an unset name shows as nothing: "Smith" with no first name is "Smith  ".
QString ContactInfo(const QVariant& lastName, const QVariant& firstName);

// The required boxes of a save, in the order they are checked: last name, first name, contact title,
// Customer ID. Each is required to hold more than blanks.
enum class Required { LastName, FirstName, ContactTitle, CustomerId };
// The first required value that is blank; none when all are given.
std::optional<Required> FirstBlank(const QString& lastName, const QString& firstName,
                                   const QString& contactTitle, const QString& customerId);

// A payment card number (13 to 19 digits passing the Luhn check, blanks and dashes ignored) is kept to its
// last four digits, which is all that is stored. Any other text is none (it is stored as typed).
std::optional<QString> KeptCardNumber(const QString& typed);

// The digits of a card number as typed or pasted, blanks and dashes between them dropped
// ("4111 1111 1111 1111", "4111-1111-1111-1111"); nothing for text with anything else, or no digit.
std::optional<QString> CardNumberDigits(QStringView typed);

// How a stored card number is shown: the last four digits a card was kept to as
// "XXXX-XXXX-XXXX-1111"; anything else as stored.
QString ShownCardNumber(const QString& stored);

// A random Customer ID: a whole number from 1 to 97545, in plain digits.
QString RandomCustomerId(QRandomGenerator& random);

// What is filed under a customer's ID elsewhere.
struct Links {
    qint64 tickets = 0;   // Orders
    qint64 children = 0;  // AddChildren
    qint64 others = 0;    // child schedules, tanning visits, the wait list
    qint64 credits = 0;   // gift certificates of the gift log credited to the customer
    bool prepaid = false; // a gift or package total on the customer's row

    // Rows of other tables that hold the ID.
    bool referred() const { return tickets > 0 || children > 0 || others > 0 || credits > 0; }
};
Result<Links> ReadLinks(const QString& customerId);

// Whether another customer holds the ID (IDs compare without regard to case). `ownId` is the row's
// stored ID when it is being changed, empty for a new customer.
Result<bool> IdInUse(const QString& customerId, const QString& ownId);

// The renewal packages the package box offers: each one's ID and name, in the table's order.
Result<QList<std::pair<QVariant, QString>>> PackageTypes();

// Whether the customer may be deleted: refused, saying why, when anything is filed under it.
Result<void> CheckDelete(const Links& links);
// Whether a saved customer's ID may be changed to another: refused, saying why, when rows are filed under
// the old one.
Result<void> CheckIdChange(const Links& links);

// Whether a value for the customer's row may be stored in its column: the gift total (`GiftCardBalance`)
// and the package total (`PackageIssuedAmt`) are whole cents within one row's range, refused naming the
// total (a balance of -$0.001 could be spent by no ticket). Any other column, or no value, passes.
Result<void> CheckPrepaidTotal(const QString& column, const QVariant& stored);

} // namespace braidmere::CustomerRecord
