#include "customers/CustomerSearch.h"

#include "customers/CustomerFinds.h"
#include "customers/FormatPhone.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere::CustomerSearch {

namespace {

// Last-name order, served by the index on (CompanyName, CustomerID).
const QString kOrder = QStringLiteral(" ORDER BY CompanyName, CustomerID");

QString contains(const QString& column) {
    return QStringLiteral("instr(lower(%1), lower(?)) > 0").arg(column);
}

// The address book's lines of the customers that meet the condition, in last-name order.
QString listing(const QString& where) {
    return QStringLiteral("SELECT CustomerID, CompanyName FROM Customers WHERE ") + where + kOrder;
}

Statement containing(Field field, const QString& text) {
    switch (field) {
    case Field::LastName: {
        static const QString sql = listing(contains(QStringLiteral("CompanyName")));
        return {sql, {text}};
    }
    case Field::FirstName: {
        static const QString sql = listing(contains(QStringLiteral("ContactName")));
        return {sql, {text}};
    }
    case Field::Phone: {
        static const QString sql =
            listing(QStringList{contains(QStringLiteral("Phone")), contains(QStringLiteral("Fax")),
                                contains(QStringLiteral("Phone")), contains(QStringLiteral("Fax"))}
                        .join(QStringLiteral(" OR ")));
        const QString regrouped = FormatPhone(text);
        return {sql, {text, text, regrouped, regrouped}};
    }
    }
    return {};
}

Result<QList<Listed>> listedCustomers(QSqlDatabase db, const Statement& statement) {
    QList<Listed> rows;
    Result<void> read = Read(db, statement, [&rows](const DataRow& row) {
        rows.append({row.text(0), row.text(1)});
    });
    if (!read)
        return Failure{read.error()};
    return rows;
}

} // namespace

Result<qint64> CustomerCount() {
    Result<QVariant> count = ReadValue(GetConnection(), {QStringLiteral("SELECT count(*) FROM Customers")});
    if (!count)
        return Failure{count.error()};
    return count.value().toLongLong();
}

int InitialButton(const QString& lastName) {
    if (lastName.isEmpty())
        return 0;
    // The first character's compatibility decomposition starts with its base letter (É: E and an accent).
    const QString folded = QString(lastName.front()).normalized(QString::NormalizationForm_KD).toUpper();
    const char16_t c = folded.isEmpty() ? u'\0' : folded.front().unicode();
    return c >= u'A' && c <= u'Z' ? int(c - u'A') + 1 : 0;
}

Result<QList<Listed>> ByInitial(int button) {
    QSqlDatabase db = GetConnection();
    if (button < 0 || button > 26)
        return Failure{QStringLiteral("There is no letter button %1.").arg(button)};
    // The column folds A to Z to lower case as it compares, so the plain letters' names are index ranges
    // of lower-case letters: before "a" for no letter, from a letter to the next for that letter.
    static const QString noLetter = listing(QStringLiteral("(CompanyName < 'a' OR CompanyName IS NULL)"));
    static const QString letter = listing(QStringLiteral("CompanyName >= ? AND CompanyName < ?"));
    static const QString pastLetters = listing(QStringLiteral("CompanyName >= '{'"));
    Result<QList<Listed>> rows =
        button == 0 ? listedCustomers(db, {noLetter})
                    : listedCustomers(
                          db, {letter, {QString(QChar(u'a' + button - 1)), QString(QChar(u'a' + button))}});
    if (!rows)
        return rows;
    // Names after "z" (signs such as "~", accented and other letters) are few: each is placed by its
    // first character folded, after the plain names as the last-name order has them.
    Result<QList<Listed>> after = listedCustomers(db, {pastLetters});
    if (!after)
        return after;
    for (const Listed& row : after.value()) {
        if (InitialButton(row.lastName) == button)
            rows.value().append(row);
    }
    return rows;
}

Result<QList<Listed>> Containing(Field field, const QString& text) {
    return listedCustomers(GetConnection(), containing(field, text));
}

Result<std::optional<Contact>> ContactOf(const QString& customerId) {
    std::optional<Contact> contact;
    Result<void> read = Read(
        GetConnection(),
        {QStringLiteral("SELECT CustomerID, ContactTitle, ContactName, CompanyName, Address, City, Region, "
                        "PostalCode, Phone, Fax FROM Customers WHERE CustomerID = ?"),
         {customerId}},
        EachRow([&contact](const DataRow& row) {
            contact = Contact{row.text(0), row.text(1), row.text(2), row.text(3), row.text(4),
                              row.text(5), row.text(6), row.text(7), row.text(8), row.text(9)};
            return false; // the first row only
        }));
    if (!read)
        return Failure{read.error()};
    return contact;
}

Result<std::optional<QString>> FirstContaining(Field field, const QString& text) {
    // The customer screens' own find: a phone by its digits, a last name anywhere in it.
    const Result<std::optional<QVariant>> found = CustomerFinds::FindCustomer(
        field == Field::Phone ? CustomerFinds::By::Phone : CustomerFinds::By::LastName, text);
    if (!found)
        return Failure{found.error()};
    if (!found.value())
        return std::optional<QString>();
    return std::optional<QString>(found.value()->toString());
}

} // namespace braidmere::CustomerSearch
