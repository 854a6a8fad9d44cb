#pragma once

#include "core/Result.h"
#include "users/UserRights.h"

#include <QList>
#include <QString>
#include <QStringList>

// The user file and the rights check.
//
// "data.ini" in the program folder holds one line per user, CR LF ended:
//     "[USER]:" name ":" password ":" area ":" area ... ":E"
// The password field holds the salted hash form; a field not in that form (a file edited by hand or
// written by an older release) is taken as a plain password until the user manager writes it back.
// The check re-reads the file at every call and keeps nothing in memory, so a saved change applies at
// the next guarded action.
namespace braidmere::Auth {

// The file name of the user file in the program folder.
inline constexpr char kUserFileName[] = "data.ini";

// The captions of the areas: index 1 to kRightsAreaCount; index 0 is empty.
QStringList LoadPermissionNames();
// The caption of one area.
QString PermissionName(RightsArea area);

// The first user line whose name and password match (both case-sensitive). Creates the user file with
// the default administrator when it is missing (with its message). When foreign lines come before the
// match, shows the corrupted-file message once, with their number; a user line that cannot be evaluated
// counts as foreign and never matches. An empty name with an empty password never matches. Fails
// closed: an unreadable file grants nothing.
UserRights GetUserAccess(const QString& name, const QString& password);

// The number of user lines; creates the user file when missing, as GetUserAccess does. Foreign lines are
// skipped silently.
int CountUsers();

// Name, stored password and area list of the index-th user line (counted from 1, foreign lines
// skipped); the valid flag and the area flags stay clear. An empty record beyond the last user or when
// the file is missing (this does not create it).
UserRights GetUserByIndex(int index);

// Only the area flags, from an area list ("34:1:7:E"). A list without the closing "E" or with a number
// outside 0 to 50 grants nothing.
UserRights ParsePermissions(const QString& areaList);

// The area list of the flags 1 to kRightsAreaCount that are set: "1:7:34:E", or "E" alone.
QString AreaListOf(const UserRights& rights);

// Rewrites the user file, all at once, from the users in order: entries with a blank name are dropped,
// a password not yet in the hash form is hashed, an empty area list is written as "E". Refuses (and
// leaves the file as it was) a name holding ":" or a line break, or an area list that cannot be read.
Result<void> WriteUsers(const QList<UserRights>& users);

// Profile values (loginsession.ini): an empty text when the file or the key is missing.
QString ReadIniString(const QString& section, const QString& key, const QString& filePath);
Result<void> WriteIniString(const QString& section, const QString& key, const QString& value,
                            const QString& filePath);

// A login attempt: the current user of the app context becomes the typed pair trimmed of blanks, also
// when the attempt fails, and the pair's rights are returned.
UserRights LogIn(const QString& typedName, const QString& typedPassword);
// Empties the current user. The check that follows still reports a missing or corrupted user file.
void LogOut();

// The guarded step every screen uses: whether the current user of the app context holds the area.
bool HasAccess(RightsArea area);
// As HasAccess, and shows the restricted-area warning when the area is refused.
bool RequireAccess(RightsArea area);

} // namespace braidmere::Auth
