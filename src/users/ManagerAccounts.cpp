/*
 * Manages manager accounts in the database's Users table: creates the table with one seeded
 * account, lists names, adds numbered new accounts, renames, resets passwords, deletes, and checks
 * a typed password. Every call uses the shared connection. Operations that read before they write
 * do both inside one TransactionScope and commit only as their last step, so an early failure
 * returns with nothing committed. Passwords are written only in PasswordHash form, and verify
 * accepts only that form.
 */
#include "users/ManagerAccounts.h"

#include "core/AppContext.h"
#include "core/PasswordHash.h"
#include "core/SettingKeys.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/Schema.h"
#include "data/TransactionScope.h"

#include <optional>

namespace braidmere {

namespace {

const QString kNewUser = QStringLiteral("New User");

// Reads the query's first value as a whole number. A query error is passed through as the failure.
Result<qint64> count(const QString& sql, const QVariantList& values) {
    const Result<QVariant> counted = ReadValue(GetConnection(), {sql, values});
    if (!counted)
        return Failure{counted.error()};
    return counted.value().toLongLong();
}

Result<void> run(const QString& sql, const QVariantList& values = {}) {
    if (Result<Written> written = Write(GetConnection(), {sql, values}); !written)
        return Failure{written.error()};
    return success();
}

// A statement that must change exactly the one account it names.
Result<void> changeAccount(const QString& name, const QString& sql, const QVariantList& values) {
    const Result<Written> written = Write(GetConnection(), {sql, values});
    if (!written)
        return Failure{written.error()};
    // Zero changed rows means no row had that exact name, and that becomes the failure. Callers
    // inside a transaction then return without committing.
    if (written.value().changed < 1)
        return Failure{QStringLiteral("There is no user named %1.").arg(name)};
    return success();
}

// True when at least one row holds exactly this name. addNew uses it to probe candidate names.
Result<bool> exists(const QString& name) {
    const Result<qint64> n =
        count(QStringLiteral("SELECT count(*) FROM \"Users\" WHERE \"Username\" = ?"), {name});
    if (!n)
        return Failure{n.error()};
    return n.value() > 0;
}

} // namespace

// Does nothing when a table named Users already exists in any letter case. Otherwise, in one
// transaction, it creates the table from the schema, then each schema index belonging to Users,
// then seeds the account "vexil" with the hashed default password. Any failed step returns before
// the commit.
Result<void> ManagerAccounts::ensureTable() {
    QSqlDatabase db = GetConnection();
    if (!db.isOpen())
        return Failure{QStringLiteral("The database is not open.")};
    if (db.tables().contains(QStringLiteral("Users"), Qt::CaseInsensitive))
        return success();
    const schema::Table* table = schema::findTable(u"Users");
    if (!table)
        return Failure{QStringLiteral("The table Users is not known.")};
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    if (Result<void> created = run(schema::createStatement(*table)); !created)
        return created;
    for (const schema::Index& index : schema::indexes()) {
        if (QString::fromLatin1(index.table) != table->name)
            continue;
        if (Result<void> indexed = run(index.createStatement()); !indexed)
            return indexed;
    }
    const QString password = PasswordHash::hash(app().settings().value(keys::DefaultPassword));
    if (Result<void> inserted =
            run(QStringLiteral("INSERT INTO \"Users\" (\"Username\", \"Passwd\") VALUES (?, ?)"),
                {QStringLiteral("vexil"), password});
        !inserted)
        return inserted;
    return scope.commit();
}

// Returns every account name in rowid order. A read error yields the failure and no list.
Result<QStringList> ManagerAccounts::names() {
    QStringList list;
    const Result<void> read =
        Read(GetConnection(), {QStringLiteral("SELECT \"Username\" FROM \"Users\" ORDER BY rowid")},
             [&list](const DataRow& row) { list << row.text(0); });
    if (!read)
        return Failure{read.error()};
    return list;
}

Result<QString> ManagerAccounts::addNew() {
    TransactionScope scope(GetConnection());
    if (!scope.started())
        return Failure{scope.error()};
    // Counts names whose first eight characters are "New User" in any case. The suffix search
    // starts from that count.
    const Result<qint64> numbered = count(
        QStringLiteral("SELECT count(*) FROM \"Users\" WHERE substr(\"Username\", 1, 8) = ? COLLATE NOCASE"),
        {kNewUser});
    if (!numbered)
        return Failure{numbered.error()};
    // After renames the count can name an account that exists: the next free number is taken instead.
    qint64 suffix = numbered.value();
    QString name;
    // Example: with "New User", "New User 2" and "New User 3" present, the count is 3. "New User
    // 3" is taken, so the loop moves on to "New User 4".
    for (;;) {
        name = kNewUser + u' ' + (suffix > 0 ? QString::number(suffix) : QString());
        const Result<bool> taken = exists(name);
        if (!taken)
            return Failure{taken.error()};
        if (!taken.value())
            break;
        ++suffix;
    }
    // New accounts get the hashed ManagerInitialPassword setting, while the seed account in
    // ensureTable gets the default password.
    const QString password = PasswordHash::hash(app().settings().value(keys::ManagerInitialPassword));
    if (Result<void> inserted =
            run(QStringLiteral("INSERT INTO \"Users\" (\"Username\", \"Passwd\") VALUES (?, ?)"),
                {name, password});
        !inserted)
        return Failure{inserted.error()};
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return name;
}

Result<QString> ManagerAccounts::rename(const QString& oldName, const QString& newName) {
    // The trimmed name is the one checked, stored and returned, so it can differ from newName by
    // surrounding blanks.
    const QString name = newName.trimmed();
    if (name.isEmpty())
        return Failure{kNeedsName};
    if (name.size() > kNameWidth)
        return Failure{QStringLiteral("A user name can be at most %1 characters.").arg(kNameWidth)};
    TransactionScope scope(GetConnection());
    if (!scope.started())
        return Failure{scope.error()};
    // Another account of that name; the account itself may change the case of its own name.
    const Result<qint64> others = count(
        QStringLiteral("SELECT count(*) FROM \"Users\" WHERE \"Username\" = ? AND NOT (\"Username\" = ?)"),
        {name, oldName});
    if (!others)
        return Failure{others.error()};
    if (others.value() > 0)
        return Failure{name + QStringLiteral(" is already in use by another user.")};
    if (Result<void> renamed = changeAccount(
            oldName, QStringLiteral("UPDATE \"Users\" SET \"Username\" = ? WHERE \"Username\" = ?"),
            {name, oldName});
        !renamed)
        return Failure{renamed.error()};
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return name;
}

Result<void> ManagerAccounts::setPassword(const QString& name, const QString& password) {
    // An empty password keeps the current one and succeeds without touching the row.
    if (password.isEmpty())
        return success();
    return changeAccount(name, QStringLiteral("UPDATE \"Users\" SET \"Passwd\" = ? WHERE \"Username\" = ?"),
                         {PasswordHash::hash(password), name});
}

Result<void> ManagerAccounts::remove(const QString& name) {
    TransactionScope scope(GetConnection());
    if (!scope.started())
        return Failure{scope.error()};
    // The count and the delete share one transaction, so the refusal to remove the last remaining
    // account is based on the same data the delete sees.
    const Result<qint64> accounts = count(QStringLiteral("SELECT count(*) FROM \"Users\""), {});
    if (!accounts)
        return Failure{accounts.error()};
    if (accounts.value() == 1)
        return Failure{kMustKeepOne};
    if (Result<void> deleted =
            changeAccount(name, QStringLiteral("DELETE FROM \"Users\" WHERE \"Username\" = ?"), {name});
        !deleted)
        return deleted;
    return scope.commit();
}

Result<bool> ManagerAccounts::verify(const QString& name, const QString& password) {
    // An empty name is refused without a query.
    if (name.isEmpty())
        return false;
    std::optional<QString> stored;
    const Result<void> read = Read(
        GetConnection(), {QStringLiteral("SELECT \"Passwd\" FROM \"Users\" WHERE \"Username\" = ?"), {name}},
        EachRow([&stored](const DataRow& row) {
            // Keeps the first row's stored text. Returning false asks the reader to stop after
            // that row.
            stored = row.text(0);
            return false;
        }));
    if (!read)
        return Failure{read.error()};
    // A missing account is a plain false, not a failure. Only a database error is returned as a
    // failure.
    if (!stored)
        return false;
    // Only the hash form is accepted: every account this program writes is hashed.
    return PasswordHash::verify(password, *stored);
}

} // namespace braidmere
