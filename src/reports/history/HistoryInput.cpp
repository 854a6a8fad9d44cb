/*
 * Checks a history screen's typed boxes before a report runs, yielding either a request with the
 * parsed days or a refusal that holds the message and the box to send the user back to. Checks run
 * in a fixed order and stop at the first one that fails. Each date is trimmed before it is parsed,
 * so surrounding spaces are accepted.
 */
#include "reports/history/HistoryInput.h"

#include "core/Dates.h"

namespace braidmere {

HistoryInput CheckCustomerHistoryInput(const QString& customer, const QString& begin, const QString& end) {
    const std::optional<QDate> from = dates::parse(begin.trimmed());
    if (!from)
        return HistoryRefusal{QStringLiteral("You must enter a valid begin date"), HistoryBox::Begin};
    const std::optional<QDate> to = dates::parse(end.trimmed());
    if (!to)
        return HistoryRefusal{QStringLiteral("You must enter a valid end date."), HistoryBox::End};
    // The customer is checked after both dates, so with all three boxes empty the begin date is
    // the one refused.
    if (customer.isEmpty())
        return HistoryRefusal{QStringLiteral("Please select any customer ID from list"), HistoryBox::Person};
    return HistoryRequest{customer, *from, *to};
}

HistoryInput ValidateHistoryInput(bool employeeRequired, const QString& employee, const QString& begin,
                                  const QString& end) {
    // Where no employee is required, an empty choice passes through as an empty person, which the
    // daily report reads as every employee.
    if (employeeRequired && employee.isEmpty())
        return HistoryRefusal{QStringLiteral("Please select Employee ID"), HistoryBox::Person};
    // Both dates share one message; only the box sent back to tells them apart.
    const QString notADate = QStringLiteral("Please enter valid date");
    const std::optional<QDate> from = dates::parse(begin.trimmed());
    if (!from)
        return HistoryRefusal{notADate, HistoryBox::Begin};
    const std::optional<QDate> to = dates::parse(end.trimmed());
    if (!to)
        return HistoryRefusal{notADate, HistoryBox::End};
    return HistoryRequest{employee, *from, *to};
}

} // namespace braidmere
