#pragma once

#include "core/Result.h"

#include <QList>
#include <QString>

namespace braidmere {

// The users of the user file as the user manager holds them between Save and Save: names, stored
// passwords and area lists in file order. Nothing reaches the file before save(). A typed password is
// hashed as soon as it is taken, so the draft never holds one in the clear.
class UserFileDraft {
public:
    struct User {
        QString name;
        // The stored form: a hash, or a plain password from an older file until it is saved.
        QString password;
        QString areaList; // "1:7:34:E", "E" for none
    };

    static inline const QString kAlreadyExists = QStringLiteral("User Already Exists");
    static inline const QString kNeedsName = QStringLiteral("Please enter a username");
    static inline const QString kNeedsPassword = QStringLiteral("please enter a password");
    static inline const QString kNoManager =
        QStringLiteral("You must have at least one user with the Manager permission. Nothing was saved.");
    static inline const QString kLastUser =
        QStringLiteral("You must have at least one user with full manager permissions.");
    static inline const QString kNoUserChosen = QStringLiteral("Select a user first.");

    // Reads the users of the file (creating the file with its default administrator, and its message,
    // when it is missing). Foreign lines are left out.
    void load();

    const QList<User>& users() const { return m_users; }
    qsizetype size() const { return m_users.size(); }
    bool isEmpty() const { return m_users.isEmpty(); }

    // Appends a user with no area. The name and the password are taken trimmed of blanks (the login
    // trims what is typed, so blanks around a password could never be typed back). Refuses a name
    // already listed, a blank name, a blank password (as a password change does) and text the file
    // cannot hold.
    Result<void> add(const QString& typedName, const QString& typedPassword);
    // Removes a user; refuses (and removes nothing) when it is the only one or the index is out of range.
    Result<void> remove(qsizetype index);
    // Replaces a user's password (trimmed); refuses a blank one and text the file cannot hold.
    Result<void> changePassword(qsizetype index, const QString& typedPassword);
    void setAreaList(qsizetype index, const QString& areaList);

    // Whether a user that save() writes holds the Manager area.
    bool hasManager() const;
    // Rewrites the user file, all at once, from the draft. Refuses to leave no user with the Manager area
    // (the manager screens could then never be opened again); the file then stays as it was.
    Result<void> save() const;

    // Refuses text holding ":" (the file's field separator) or a control character; "what" names the
    // field in the message ("user name", "password").
    static Result<void> checkFileText(const QString& text, const QString& what);

private:
    QList<User> m_users;
};

} // namespace braidmere
