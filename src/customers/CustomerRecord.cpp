/*
 * Holds the checks and reads that the customer screens run on one customer row before they save or
 * delete it. Plain helpers check the required names, cut a card number that passes the Luhn check
 * down to its last four digits, and show that number masked. ReadLinks counts, through countOf,
 * the rows of other tables filed under a customer ID. CheckDelete and CheckIdChange turn those
 * counts into a refusal sentence built by filed and listed. Each database helper takes its
 * connection from GetConnection and hands any read error back as the Failure.
 */
#include "customers/CustomerRecord.h"

#include "core/Money.h"
#include "core/TypedEntry.h"
#include "core/TypedValues.h"
#include "customers/CustomerContext.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace braidmere {

// Passes both names to ContactInfo, so the form here matches the one the screens build from stored
// values.
QString CustomerDetails::contactInfo() const {
    return CustomerRecord::ContactInfo(lastName, firstName);
}

namespace CustomerRecord {

namespace {

// Picks the singular only for exactly one: counted(1, "child", "children") gives "1 child", and
// counted(3, ...) gives "3 children".
QString counted(qint64 n, const char* one, const char* many) {
    return n == 1 ? QStringLiteral("1 %1").arg(QLatin1String(one))
                  : QStringLiteral("%1 %2").arg(n).arg(QLatin1String(many));
}

// "a, b and c"
QString listed(const QStringList& parts) {
    // With no parts the result is empty, and with one part it is that part alone, so "and" appears
    // only from two parts on.
    if (parts.size() < 2)
        return parts.join(QString());
    return parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + parts.last();
}

// Only nonzero counts are named, in the order tickets, children, others, credits. An empty list
// means nothing is filed under the ID.
QStringList filed(const Links& links) {
    QStringList parts;
    if (links.tickets > 0)
        parts << counted(links.tickets, "ticket", "tickets");
    if (links.children > 0)
        parts << counted(links.children, "child", "children");
    if (links.others > 0)
        parts << counted(links.others, "other record", "other records");
    if (links.credits > 0)
        parts << counted(links.credits, "credited gift certificate", "credited gift certificates");
    return parts;
}

Result<qint64> countOf(QSqlDatabase db, const QString& sql, const QString& id) {
    // Binds the same ID once for each "?" in the statement. The three-part "others" count has
    // three placeholders, so it gets three copies of the ID.
    Result<QVariant> count = ReadValue(db, {sql, QVariantList(sql.count(u'?'), id)});
    if (!count)
        return Failure{count.error()};
    return count.value().toLongLong();
}

} // namespace

QString ContactInfo(const QVariant& lastName, const QVariant& firstName) {
    return lastName.toString() + QStringLiteral("  ") + firstName.toString();
}

// Trims before testing, so a value of only blanks counts as missing. Only the first blank one is
// reported, in the order checked here.
std::optional<Required> FirstBlank(const QString& lastName, const QString& firstName,
                                   const QString& contactTitle, const QString& customerId) {
    if (lastName.trimmed().isEmpty())
        return Required::LastName;
    if (firstName.trimmed().isEmpty())
        return Required::FirstName;
    if (contactTitle.trimmed().isEmpty())
        return Required::ContactTitle;
    if (customerId.trimmed().isEmpty())
        return Required::CustomerId;
    return std::nullopt;
}

std::optional<QString> CardNumberDigits(QStringView typed) {
    QString digits;
    for (QChar c : typed) {
        // Blanks and dashes may stand anywhere, including at the start or end. Any other non-digit
        // rejects the whole text.
        if (c == u' ' || c == u'-')
            continue;
        if (c < u'0' || c > u'9')
            return std::nullopt;
        digits += c;
    }
    // Text made only of blanks and dashes gives no digits and so is rejected here, not passed on
    // as an empty string.
    if (digits.isEmpty())
        return std::nullopt;
    return digits;
}

std::optional<QString> KeptCardNumber(const QString& typed) {
    const std::optional<QString> read = CardNumberDigits(typed);
    // A number of the wrong length, or text that is not a card number, is not kept; the caller
    // then stores the text as typed.
    if (!read || read->size() < 13 || read->size() > 19)
        return std::nullopt;
    const QString& digits = *read;
    // Luhn: from the right, every second digit doubled (less 9 when over 9); the sum ends in 0.
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        int d = digits.at(digits.size() - 1 - i).digitValue();
        // Counting from the right, so odd i marks every second digit. For "4111 1111 1111 1111"
        // the leftmost 4 (i = 15) becomes 8, the seven other doubled 1s give 14 and the eight
        // plain 1s give 8. The sum is 30, so the number passes and "1111" is kept.
        if (i % 2 == 1) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    if (sum % 10 != 0)
        return std::nullopt;
    return digits.right(4);
}

QString ShownCardNumber(const QString& stored) {
    // Only exactly four ASCII digits are masked: "1111" shows as "XXXX-XXXX-XXXX-1111", while
    // "12a4" or a full number shows unchanged.
    const bool lastFour = stored.size() == 4 && std::all_of(stored.cbegin(), stored.cend(),
                                                            [](QChar c) { return c >= u'0' && c <= u'9'; });
    return lastFour ? QStringLiteral("XXXX-XXXX-XXXX-") + stored : stored;
}

QString RandomCustomerId(QRandomGenerator& random) {
    // QRandomGenerator::bounded excludes its upper bound, so 97545 is the largest ID this can
    // give.
    return QString::number(random.bounded(1, 97546));
}

Result<Links> ReadLinks(const QString& customerId) {
    QSqlDatabase db = GetConnection();
    Links links;
    struct Count {
        const char* sql;
        // A pointer to a Links field, so one loop can fill each count into its own member.
        qint64 Links::*into;
    };
    const Count counts[] = {
        {"SELECT count(*) FROM Orders WHERE CustomerID = ?", &Links::tickets},
        {"SELECT count(*) FROM AddChildren WHERE CustomerID = ?", &Links::children},
        {"SELECT (SELECT count(*) FROM ChildSchedule WHERE CustomerID = ?) + "
         "(SELECT count(*) FROM Tanning WHERE CustomerID = ?) + "
         "(SELECT count(*) FROM tbl_WaitList WHERE CustomerID = ?)",
         &Links::others},
        {"SELECT count(*) FROM GiftCertificates WHERE CreditedTo = ?", &Links::credits},
    };
    for (const Count& count : counts) {
        // Stops at the first failing count and returns its error; counts already read are dropped
        // with the partial Links.
        Result<qint64> n = countOf(db, QString::fromLatin1(count.sql), customerId);
        if (!n)
            return Failure{n.error()};
        links.*count.into = n.value();
    }
    // Checks three balance columns on the customer's own row, each treated as 0 when null. A
    // nonzero one of any of them marks the customer prepaid.
    Result<qint64> prepaid = countOf(
        db,
        QStringLiteral(
            "SELECT count(*) FROM Customers WHERE CustomerID = ? AND (coalesce(GiftCardBalance, 0) <> 0 "
            "OR coalesce(GiftCardBalance2, 0) <> 0 OR coalesce(PackageIssuedAmt, 0) <> 0)"),
        customerId);
    if (!prepaid)
        return Failure{prepaid.error()};
    links.prepaid = prepaid.value() > 0;
    return links;
}

Result<bool> IdInUse(const QString& customerId, const QString& ownId) {
    QSqlDatabase db = GetConnection();
    // The key compares without regard to case, so "ab1" is the customer "AB1" itself, not another one.
    Result<QVariant> count =
        ownId.isEmpty()
            ? ReadValue(db,
                        {QStringLiteral("SELECT count(*) FROM Customers WHERE CustomerID = ?"), {customerId}})
            : ReadValue(db, {QStringLiteral(
                                 "SELECT count(*) FROM Customers WHERE CustomerID = ? AND CustomerID <> ?"),
                             {customerId, ownId}});
    if (!count)
        return Failure{count.error()};
    // Any row found counts as in use. When ownId is given, the customer's own row is left out by
    // the second condition.
    return count.value().toLongLong() > 0;
}

Result<QList<std::pair<QVariant, QString>>> PackageTypes() {
    QList<std::pair<QVariant, QString>> types;
    // Read at every opening of a customer screen: the statement stays prepared on the connection.
    Result<void> read = Read(GetConnection(), {QStringLiteral("SELECT ID, PackageName FROM Renewal_Tbl")},
                             [&types](const DataRow& row) {
                                 // The ID is kept as the raw column value, while the name is read
                                 // as text.
                                 types.append({row.value(0), row.text(1)});
                             });
    if (!read)
        return Failure{read.error()};
    return types;
}

Result<void> CheckDelete(const Links& links) {
    QStringList parts = filed(links);
    // Only a delete is refused for a balance on the customer's own row. CheckIdChange ignores
    // prepaid, because changing the ID does not lose the balance row.
    if (links.prepaid)
        parts << QStringLiteral("a gift or package balance");
    if (parts.isEmpty())
        return success();
    // Two tickets and one child, for example, give "...the customer has 2 tickets and 1 child on
    // file."
    return Failure{
        QStringLiteral("This customer cannot be deleted: the customer has %1 on file.").arg(listed(parts))};
}

Result<void> CheckIdChange(const Links& links) {
    const QStringList parts = filed(links);
    if (parts.isEmpty())
        return success();
    return Failure{
        QStringLiteral("The Customer ID cannot be changed: this customer's records are filed under "
                       "it (%1).")
            .arg(listed(parts))};
}

Result<void> CheckPrepaidTotal(const QString& column, const QVariant& stored) {
    static const std::pair<QString, QString> totals[] = {
        {QStringLiteral("GiftCardBalance"), QStringLiteral("gift total")},
        {QStringLiteral("PackageIssuedAmt"), QStringLiteral("package total")},
    };
    for (const auto& [name, caption] : totals) {
        // Only the two named columns are checked, matched without regard to case. GiftCardBalance2
        // and every other column pass untouched, as does a null value.
        if (column.compare(name, Qt::CaseInsensitive) != 0 || stored.isNull())
            continue;
        const Money amount = values::storedMoney(stored);
        if (IsRowAmount(amount))
            return success();
        // Said as a typed amount is: a fraction of a cent, or beyond a row's range.
        const Result<Money> typed = TypedCents(amount.toExact(), caption);
        // When TypedCents accepts the amount, the value is only beyond a row's range, so that text
        // is returned. Otherwise TypedCents' own refusal is passed on.
        return typed ? Failure{BeyondRowText(caption)} : typed.failure();
    }
    return success();
}

} // namespace CustomerRecord

} // namespace braidmere
