#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>

namespace braidmere {

// The manager accounts of the table `Users` (unique `Username`, `Passwd` in the salted hash form), kept
// by the managers window and checked by the lock windows. Everything runs on the main connection.
class ManagerAccounts {
public:
    static inline const QString kMustKeepOne = QStringLiteral("Must have one manager profile. Cannot Delete");
    static inline const QString kNeedsName = QStringLiteral("User must have a name.");
    // The widest name the table holds.
    static constexpr int kNameWidth = 255;

    // Creates the table with its unique index and the first account ("vexil" with the default password)
    // when it is missing; changes nothing when it exists.
    static Result<void> ensureTable();

    // The account names, oldest first.
    static Result<QStringList> names();

    // Adds an account named "New User " (the first), then "New User 1", "New User 2"..., with the
    // initial manager password. Gives the name it added.
    static Result<QString> addNew();

    // Renames an account; the new name is stored trimmed. Refuses a blank name and a name another
    // account holds (names compare without case). Gives the name as stored.
    static Result<QString> rename(const QString& oldName, const QString& newName);

    // Replaces an account's password; an empty password changes nothing.
    static Result<void> setPassword(const QString& name, const QString& password);

    // Deletes an account, unless it is the only one.
    static Result<void> remove(const QString& name);

    // Whether the pair names an account: the name as stored (without case), the password exactly.
    static Result<bool> verify(const QString& name, const QString& password);
};

} // namespace braidmere
