#include "customers/CustomerSearch.h"

#include "customers/CustomerFinds.h"
#include "customers/FormatPhone.h"
#include "data/BoundQuery.h"
#include "data/Connections.h"

#include <QSqlQuery>

namespace braidmere::CustomerSearch {

namespace {

// Last-name order, served by the index on (CompanyName, CustomerID).
const QString kOrder = QStringLiteral(" ORDER BY CompanyName, CustomerID");

QString contains(const QString& column) {
    return QStringLiteral("instr(lower(%1), lower(?)) > 0").arg(column);
}

struct Where {
    QString sql;
    QVariantList values;
};

Where whereContaining(Field field, const QString& text) {
    switch (field) {
    case Field::LastName:
        return {contains(QStringLiteral("CompanyName")), {text}};
    case Field::FirstName:
        return {contains(QStringLiteral("ContactName")), {text}};
    case Field::Phone: {
        const QString regrouped = FormatPhone(text);
        return {QStringList{contains(QStringLiteral("Phone")), contains(QStringLiteral("Fax")),
                            contains(QStringLiteral("Phone")), contains(QStringLiteral("Fax"))}
                    .join(QStringLiteral(" OR ")),
                {text, text, regrouped, regrouped}};
    }
    }
    return {};
}

Result<QList<Listed>> listedCustomers(QSqlDatabase db, const Where& where) {
    Result<QSqlQuery> query = RunBound(
        db, QStringLiteral("SELECT CustomerID, CompanyName FROM Customers WHERE ") + where.sql + kOrder,
        where.values);
    if (!query)
        return Failure{query.error()};
    QList<Listed> rows;
    while (query.value().next())
        rows.append({query.value().value(0).toString(), query.value().value(1).toString()});
    return rows;
}

} // namespace

Result<qint64> CustomerCount() {
    Result<QSqlQuery> query = RunBound(GetConnection(), QStringLiteral("SELECT count(*) FROM Customers"));
    if (!query)
        return Failure{query.error()};
    return query.value().next() ? query.value().value(0).toLongLong() : 0;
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
    Result<QList<Listed>> rows =
        button == 0
            ? listedCustomers(db, {QStringLiteral("(CompanyName < 'a' OR CompanyName IS NULL)"), {}})
            : listedCustomers(db, {QStringLiteral("CompanyName >= ? AND CompanyName < ?"),
                                   {QString(QChar(u'a' + button - 1)), QString(QChar(u'a' + button))}});
    if (!rows)
        return rows;
    // Names after "z" (signs such as "~", accented and other letters) are few: each is placed by its
    // first character folded, after the plain names as the last-name order has them.
    Result<QList<Listed>> after = listedCustomers(db, {QStringLiteral("CompanyName >= '{'"), {}});
    if (!after)
        return after;
    for (const Listed& row : after.value()) {
        if (InitialButton(row.lastName) == button)
            rows.value().append(row);
    }
    return rows;
}

Result<QList<Listed>> Containing(Field field, const QString& text) {
    return listedCustomers(GetConnection(), whereContaining(field, text));
}

Result<std::optional<Contact>> ContactOf(const QString& customerId) {
    Result<QSqlQuery> query = RunBound(
        GetConnection(),
        QStringLiteral("SELECT CustomerID, ContactTitle, ContactName, CompanyName, Address, City, Region, "
                       "PostalCode, Phone, Fax FROM Customers WHERE CustomerID = ?"),
        {customerId});
    if (!query)
        return Failure{query.error()};
    QSqlQuery& q = query.value();
    if (!q.next())
        return std::optional<Contact>();
    return std::optional<Contact>(Contact{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                          q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                                          q.value(6).toString(), q.value(7).toString(), q.value(8).toString(),
                                          q.value(9).toString()});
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
