/*
 * Finds an account type by name, creating it when absent. findOrCreate first runs a lookup that
 * returns an empty record with id 0 when no row matches; only then does it insert the name as a
 * credit type. The new row's account number is then set to its freshly assigned id. Either path
 * returns the full record. Any failed statement ends the call with that statement's error.
 */
#include "checkout/AccountTypeRecord.h"

#include "data/BoundQuery.h"

namespace braidmere {

namespace {

// The type named so, or no row (accountTypeId 0).
Result<AccountTypeRecord> find(QSqlDatabase& db, const QString& name) {
    // AccountType is compared without case by its column's collation.
    Result<QSqlQuery> found = RunBound(
        db,
        QStringLiteral("SELECT AccountTypeID, AccountType, CreditDebit, AccountNumber FROM AccountType "
                       "WHERE AccountType = ? ORDER BY AccountTypeID LIMIT 1"),
        {name});
    if (!found)
        return Failure{found.error()};
    QSqlQuery& query = found.value();
    AccountTypeRecord record;
    // With no row, every field keeps its default and accountTypeId stays 0, which findOrCreate
    // reads as not found.
    if (query.next()) {
        record.accountTypeId = query.value(0).toLongLong();
        record.accountType = query.value(1).toString();
        record.creditDebit = query.value(2).toString();
        record.accountNumber = query.value(3);
    }
    return record;
}

} // namespace

Result<AccountTypeRecord> AccountTypeRecord::findOrCreate(QSqlDatabase db, const QString& name) {
    Result<AccountTypeRecord> found = find(db, name);
    // A query error or an existing type returns at once. Only a clean miss goes on to insert.
    if (!found || found.value().accountTypeId != 0)
        return found;

    const Result<QSqlQuery> insert = RunBound(
        db, QStringLiteral("INSERT INTO AccountType (AccountType, CreditDebit) VALUES (?, 'Credit')"),
        {name});
    if (!insert)
        return Failure{insert.error()};
    const qint64 id = insert.value().lastInsertId().toLongLong();

    // The id exists only after the insert, so the account number needs a second statement. A type
    // given id 7 gets AccountNumber 7.
    const Result<QSqlQuery> number = RunBound(
        db, QStringLiteral("UPDATE AccountType SET AccountNumber = AccountTypeID WHERE AccountTypeID = ?"),
        {id});
    if (!number)
        return Failure{number.error()};

    // Built from known values instead of reading the row back.
    AccountTypeRecord created;
    created.accountTypeId = id;
    created.accountType = name;
    created.creditDebit = QStringLiteral("Credit");
    created.accountNumber = id;
    return created;
}

} // namespace braidmere
