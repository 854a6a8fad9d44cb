#include "books/AccountTypeRecord.h"

#include "data/DataAccess.h"

namespace braidmere {

namespace {

// The type named so, or no row (accountTypeId 0). Read straight from SQLite with the statement kept
// prepared: a ticket's Post looks up a type for each of its lines.
Result<AccountTypeRecord> find(QSqlDatabase& db, const QString& name) {
    AccountTypeRecord record;
    // AccountType is compared without case by its column's collation.
    const Result<void> read =
        Read(db,
             {QStringLiteral("SELECT AccountTypeID, AccountType, CreditDebit, AccountNumber FROM AccountType "
                             "WHERE AccountType = ? ORDER BY AccountTypeID LIMIT 1"),
              {name}},
             [&record](const DataRow& row) {
                 record.accountTypeId = row.int64(0);
                 record.accountType = row.text(1);
                 record.creditDebit = row.text(2);
                 record.accountNumber = row.value(3);
             });
    if (!read)
        return Failure{read.error()};
    return record;
}

} // namespace

Result<AccountTypeRecord> AccountTypeRecord::findOrCreate(QSqlDatabase db, const QString& name) {
    Result<AccountTypeRecord> found = find(db, name);
    if (!found || found.value().accountTypeId != 0)
        return found;

    const Result<Written> insert =
        Write(db, {QStringLiteral("INSERT INTO AccountType (AccountType, CreditDebit) VALUES (?, 'Credit')"),
                   {name}});
    if (!insert)
        return Failure{insert.error()};
    const qint64 id = insert.value().newKey.value_or(0);

    const Result<Written> number = Write(
        db, {QStringLiteral("UPDATE AccountType SET AccountNumber = AccountTypeID WHERE AccountTypeID = ?"),
             {id}});
    if (!number)
        return Failure{number.error()};

    AccountTypeRecord created;
    created.accountTypeId = id;
    created.accountType = name;
    created.creditDebit = QStringLiteral("Credit");
    created.accountNumber = id;
    return created;
}

} // namespace braidmere
