#pragma once

#include "core/Result.h"
#include "data/Statement.h"
#include "reports/history/HistoryAmounts.h"
#include "tickets/TicketLine.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace braidmere {

// The customer columns the histories print, as stored (a null is a null QString).
struct HistoryCustomer {
    QString customerId;
    QString companyName; // last name
    QString contactTitle;
    QString contactName; // first name
    QString address;
    QString city;
    QString region;
    QString postalCode;
    QString country;
    QString phone;
    QString birthdayReminder;
    QString creditCardNumber;
    QString email;
};

// One line of a ticket as a history shows it.
struct HistoryLine {
    QString productName;  // the product's or the service's name
    QVariant salesPrice;  // Money; null when the line holds none
    QVariant backBar;     // Money (WholesalePrice); null when the line holds none
    QVariant quantity;    // its text ("2", "1.5"); null when the line holds none
    QString employeeId;   // the line's employee
    bool shown = true;    // one of the lines the history lists (the employee's, on an employee history)
    HistoryAmount amount; // its sales and back-bar amounts as the history counts them
};

// The tenders a ticket was paid with, in the order the histories mark them.
enum class Tender { Cash, Check, DebitCard, CreditCard, GiftCertificate };
inline constexpr std::size_t kTenderCount = 5;

// A ticket with every one of its lines, products first, then services, each in the order entered.
struct HistoryTicket {
    HistoryCustomer customer;
    qint64 ticketId = 0;
    QVariant orderDate; // a QDate; the stored text when it is no date
    // Each tender's mark as stored (Cash, Check, DebitCard, CreditCard, PaymentGiftCertificate): a name,
    // a certificate's code, or empty when the tender was not used.
    std::array<QString, kTenderCount> tenders;
    std::vector<HistoryLine> lines; // empty for a ticket without lines
};

// The reads that give a history's tickets, none of them sorted: the tickets and each kind's lines of the
// same tickets. Sorting in SQL would sort wide rows on texts compared letter case ignored, which costs
// more than reading them; the tickets are put in order once read, as SQL would order them.
struct HistoryReads {
    Statement tickets;  // each ticket's customer and ticket columns
    Statement products; // the product lines of those tickets
    Statement services; // the service lines of those tickets
    bool byCustomer;    // in order of customer (last name, first name, ID) before date and number
};

// The customer's tickets dated from the first day to the last, both whole, by date and number.
HistoryReads CustomerHistoryTickets(const QString& customerId, QDate from, QDate to);

// The tickets dated from the first day to the last, both whole, by customer (last name, first name, ID),
// date and number. With an employee, the tickets of those days on which the employee sold a line, each
// with every line (the employee's marked shown); with none, every ticket of those days, also those without
// lines. A ticket counts by its own date, whatever date its lines carry.
HistoryReads EmployeeHistoryTickets(const std::optional<QString>& employee, QDate from, QDate to);

// Reads the tickets the reads give, in their order, and hands each on whole (its product lines, then its
// service lines, each in the order entered), its lines' amounts worked out as the totals say. The handler
// may stop the read with a failure, which is returned.
Result<void> ReadHistoryTickets(const HistoryReads& reads, HistoryTotals totals,
                                const std::function<Result<void>(const HistoryTicket&)>& each);

} // namespace braidmere
