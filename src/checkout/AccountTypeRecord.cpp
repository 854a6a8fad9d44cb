#include "checkout/AccountTypeRecord.h"

#include <QSqlError>
#include <QSqlQuery>

namespace braidmere {

namespace {

// The type named so, or no row (accountTypeId 0).
Result<AccountTypeRecord> find(QSqlDatabase& db, const QString& name) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // AccountType is compared without case by its column's collation.
    query.prepare(
        QStringLiteral("SELECT AccountTypeID, AccountType, CreditDebit, AccountNumber FROM AccountType "
                       "WHERE AccountType = ? ORDER BY AccountTypeID LIMIT 1"));
    query.addBindValue(name);
    if (!query.exec())
        return Failure{query.lastError().text()};
    AccountTypeRecord record;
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
    if (!found || found.value().accountTypeId != 0)
        return found;

    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO AccountType (AccountType, CreditDebit) VALUES (?, 'Credit')"));
    insert.addBindValue(name);
    if (!insert.exec())
        return Failure{insert.lastError().text()};
    const qint64 id = insert.lastInsertId().toLongLong();

    QSqlQuery number(db);
    number.prepare(
        QStringLiteral("UPDATE AccountType SET AccountNumber = AccountTypeID WHERE AccountTypeID = ?"));
    number.addBindValue(id);
    if (!number.exec())
        return Failure{number.lastError().text()};

    AccountTypeRecord created;
    created.accountTypeId = id;
    created.accountType = name;
    created.creditDebit = QStringLiteral("Credit");
    created.accountNumber = id;
    return created;
}

} // namespace braidmere
