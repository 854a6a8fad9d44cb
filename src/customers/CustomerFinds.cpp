#include "customers/CustomerFinds.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/PhoneDigits.h"

namespace braidmere::CustomerFinds {

namespace {

Result<std::optional<QVariant>> firstKey(QSqlDatabase db, const Statement& statement) {
    Result<QVariant> found = ReadValue(db, statement);
    if (!found)
        return Failure{found.error()};
    if (!found.value().isValid())
        return std::optional<QVariant>();
    return std::optional<QVariant>(found.value());
}

// The first customer in name order of those a trigram index holds the phrase for: the index hands over its
// holders, each holder's row is read by its key, and they are sorted.
QString firstHolder(QLatin1String grams) {
    return QStringLiteral(
               "SELECT CustomerID FROM (SELECT c.CustomerID FROM %1 AS g CROSS JOIN Customers AS c ON "
               "c.rowid = g.rowid WHERE g.%1 MATCH ? ORDER BY c.CompanyName, c.CustomerID LIMIT 1)")
        .arg(grams);
}

// An empty text still binds as text, so it matches every value rather than none.
QVariant literal(const QString& text) {
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

Statement CustomerStatement(By by, const QString& text) {
    const QString digits = by == By::Phone ? phonedigits::digits(text) : QString();
    if (digits.size() >= phonedigits::kLeastGramDigits) {
        // Digits many numbers hold ("555") are found among the first names in name order, by reading those
        // rows alone: the digits' index would hand over every holder, and its cost would grow with the
        // customers. Past those names the digits are rare: the index gives their holders, and the first of
        // them in name order is taken (CROSS JOIN keeps the planner from walking the whole name order to
        // meet them). Digits need no quoting in the phrase.
        static const QString byGrams =
            QStringLiteral("SELECT CustomerID FROM (SELECT CustomerID FROM (SELECT CustomerID, CompanyName, "
                           "PhoneDigits FROM Customers ORDER BY CompanyName, CustomerID LIMIT %1) WHERE "
                           "instr(PhoneDigits, ?) > 0 ORDER BY CompanyName, CustomerID LIMIT 1) UNION ALL "
                           "%2 LIMIT 1")
                .arg(kNamesWalked)
                .arg(firstHolder(QLatin1String(phonedigits::kGramsTable)));
        return {byGrams, {digits, QString(u'"' + digits + u'"')}};
    }
    if (!digits.isEmpty()) {
        // One or two digits: read every number's digits from their index (a walk in name order would stop at
        // once when most numbers hold them, but read every row when none does); the range is every number.
        return {
            QStringLiteral("SELECT CustomerID FROM Customers WHERE PhoneDigits >= '0' AND PhoneDigits < ':' "
                           "AND instr(PhoneDigits, ?) > 0 ORDER BY CompanyName, CustomerID LIMIT 1"),
            {digits}};
    }
    if (by == By::LastName && text.size() >= kLeastGramText && !text.contains(QChar(0))) {
        // As for digits: the first names in name order are looked at first, where a text many names hold
        // is found at once; past them, the trigram index hands over the names holding the text (as a
        // phrase of its own characters, letter case ignored) and the first of those in name order is taken.
        QString phrase = text;
        phrase.replace(u'"', QStringLiteral("\"\""));
        const QString match = u'"' + phrase + u'"';
        static const QString byNameGrams =
            QStringLiteral("SELECT CustomerID FROM (SELECT CustomerID FROM (SELECT CustomerID, CompanyName, "
                           "rowid AS customer FROM Customers ORDER BY CompanyName, CustomerID LIMIT %2) "
                           "WHERE customer IN (SELECT rowid FROM %1 WHERE %1 MATCH ?) ORDER BY "
                           "CompanyName, CustomerID LIMIT 1) UNION ALL %3 LIMIT 1")
                .arg(QLatin1String(kNameGramsTable))
                .arg(kNamesWalked)
                .arg(firstHolder(QLatin1String(kNameGramsTable)));
        return {byNameGrams, {match, match}};
    }
    // lower() on both sides: the match ignores case beyond the ASCII letters too. The order is the index's.
    const auto containing = [](const QString& column) {
        return QStringLiteral(
                   "SELECT CustomerID FROM Customers WHERE instr(lower(%1), lower(?)) > 0 ORDER BY "
                   "CompanyName, CustomerID LIMIT 1")
            .arg(column);
    };
    static const QString byLastName = containing(QStringLiteral("CompanyName"));
    static const QString byPhone = containing(QStringLiteral("Phone"));
    return {by == By::LastName ? byLastName : byPhone, {literal(text)}};
}

Result<std::optional<QVariant>> FindCustomer(By by, const QString& text) {
    return firstKey(GetConnection(), CustomerStatement(by, text));
}

Result<TicketDates> ReadTicketDates(const QString& fromText, const QString& toText) {
    const std::optional<QDate> from = dates::parse(fromText.trimmed());
    const std::optional<QDate> to = dates::parse(toText.trimmed());
    if (!from || !to)
        return Failure{QStringLiteral("Date ranges must be a Valid Date format (i.e. 'mm/dd/yy')")};
    if (*to < *from)
        return Failure{QStringLiteral("Start date for search must be less then or equal to the End date.")};
    return TicketDates{*from, *to};
}

QVariant FirstStoredDate(const TicketDates& range) {
    return dates::toIso(range.from);
}

QVariant PastStoredDate(const TicketDates& range) {
    // Dates are stored as ISO text, some with a time of day: everything of the last day is inside.
    return dates::pastDay(range.to);
}

Result<bool> HasTicketsBetween(const QString& customerId, const TicketDates& range) {
    Result<std::optional<QVariant>> any =
        firstKey(GetConnection(),
                 {QStringLiteral(
                      "SELECT TicketID FROM Orders WHERE CustomerID = ? AND OrderDate >= ? AND OrderDate < ? "
                      "LIMIT 1"),
                  {customerId, FirstStoredDate(range), PastStoredDate(range)}});
    if (!any)
        return Failure{any.error()};
    return any.value().has_value();
}

Result<std::optional<QVariant>> FindTicket(const QString& customerId, const QString& text,
                                           const std::optional<TicketDates>& range) {
    // The customer's numbers (and dates) are read from the index that holds them: the house account has
    // thousands of tickets, and reading each ticket's row for its number cost what its history holds.
    static const QString byNumber =
        QStringLiteral("SELECT TicketID FROM Orders INDEXED BY idx_Orders_CustomerID_TicketID1 WHERE "
                       "CustomerID = ? AND instr(CAST(TicketID1 AS TEXT), ?) > 0");
    static const QString order = QStringLiteral(" ORDER BY TicketID LIMIT 1");
    static const QString anyDate = byNumber + order;
    static const QString inDates = byNumber + QStringLiteral(" AND OrderDate >= ? AND OrderDate < ?") + order;
    QVariantList values{customerId, literal(text)};
    if (range)
        values << FirstStoredDate(*range) << PastStoredDate(*range);
    return firstKey(GetConnection(), {range ? inDates : anyDate, values});
}

} // namespace braidmere::CustomerFinds
