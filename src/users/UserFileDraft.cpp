/*
 * Holds the user file in memory as a list loaded through Auth, edited by index, and written back
 * in one call to Auth::WriteUsers. Indexes are positions in m_users, the same ones users()
 * exposes, so callers pass the row they show. Typed passwords are trimmed, checked against the
 * file's separator rules, and hashed before they are stored. save refuses unless some user with a
 * non-blank name holds the Manager area.
 */
#include "users/UserFileDraft.h"

#include "core/PasswordHash.h"
#include "users/Auth.h"

#include <algorithm>

namespace braidmere {

void UserFileDraft::load() {
    m_users.clear();
    // Auth numbers users from 1, so the loop runs from 1 to count; a count of 0 leaves the draft
    // empty.
    const int count = Auth::CountUsers();
    for (int i = 1; i <= count; ++i) {
        const UserRights user = Auth::GetUserByIndex(i);
        m_users.push_back({user.userName, user.password, user.areaList});
    }
}

Result<void> UserFileDraft::checkFileText(const QString& text, const QString& what) {
    const bool unfit = std::any_of(text.cbegin(), text.cend(),
                                   [](QChar c) { return c == u':' || c.category() == QChar::Other_Control; });
    if (unfit)
        return Failure{QStringLiteral("A %1 cannot contain \":\" or control characters.").arg(what)};
    return success();
}

Result<void> UserFileDraft::add(const QString& typedName, const QString& typedPassword) {
    const QString name = typedName.trimmed();
    // Trimmed names are compared exactly, so case counts. This check runs before the blank check,
    // so a blank name is reported as existing when a listed name trims to empty.
    const bool listed = std::any_of(m_users.cbegin(), m_users.cend(),
                                    [&](const User& user) { return user.name.trimmed() == name; });
    if (listed)
        return Failure{kAlreadyExists};
    if (name.isEmpty())
        return Failure{kNeedsName};
    const QString password = typedPassword.trimmed();
    if (password.isEmpty())
        return Failure{kNeedsPassword};
    if (Result<void> fit = checkFileText(name, QStringLiteral("user name")); !fit)
        return fit;
    if (Result<void> fit = checkFileText(password, QStringLiteral("password")); !fit)
        return fit;
    // A new user starts with "E", the list with no areas; the password is hashed here and is never
    // kept as typed.
    m_users.push_back({name, PasswordHash::hash(password), QStringLiteral("E")});
    return success();
}

Result<void> UserFileDraft::remove(qsizetype index) {
    // The one-user check comes first, so with a single user even an out-of-range index gets
    // kLastUser.
    if (m_users.size() <= 1)
        return Failure{kLastUser};
    if (index < 0 || index >= m_users.size())
        return Failure{kNoUserChosen};
    m_users.removeAt(index);
    return success();
}

Result<void> UserFileDraft::changePassword(qsizetype index, const QString& typedPassword) {
    const QString password = typedPassword.trimmed();
    if (password.isEmpty())
        return Failure{kNeedsPassword};
    // The password is checked before the index, so a bad password is reported even when no user is
    // chosen.
    if (Result<void> fit = checkFileText(password, QStringLiteral("password")); !fit)
        return fit;
    if (index < 0 || index >= m_users.size())
        return Failure{kNoUserChosen};
    m_users[index].password = PasswordHash::hash(password);
    return success();
}

// Out-of-range indexes are ignored without notice; the area list is stored without any check.
void UserFileDraft::setAreaList(qsizetype index, const QString& areaList) {
    if (index >= 0 && index < m_users.size())
        m_users[index].areaList = areaList;
}

bool UserFileDraft::hasManager() const {
    return std::any_of(m_users.cbegin(), m_users.cend(), [](const User& user) {
        // A user whose name trims to empty does not count toward the manager rule.
        return !user.name.trimmed().isEmpty() &&
               Auth::ParsePermissions(user.areaList).has(RightsArea::Manager);
    });
}

Result<void> UserFileDraft::save() const {
    // Checked before any line is built, so a refused save leaves the file untouched.
    if (!hasManager())
        return Failure{kNoManager};
    QList<UserRights> lines;
    for (const User& user : m_users) {
        UserRights line;
        line.userName = user.name;
        line.password = user.password;
        line.areaList = user.areaList;
        lines << line;
    }
    return Auth::WriteUsers(lines);
}

} // namespace braidmere
