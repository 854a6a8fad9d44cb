#pragma once

#include "core/Result.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace braidmere {

// The two files the login windows keep in the program folder.
//
// "session.ini" marks a session: the user name of the last login on its first line. Its second line,
// the password in older releases, stays empty: a password never sits in a file in the clear. Nothing
// reads the file; the login windows' Close and the main window's user login delete it.
//
// "loginsession.ini" records the last login under "[Program Settings]": "TheDate", "TheTime" and
// "TheData" (the name as typed).
class SessionFiles {
public:
    static inline const QString kSessionFileName = QStringLiteral("session.ini");
    static inline const QString kLoginSessionFileName = QStringLiteral("loginsession.ini");
    static inline const QString kSection = QStringLiteral("Program Settings");

    struct LastLogin {
        QString date;
        QString time;
        QString data;
    };

    static QString sessionPath();
    static QString loginSessionPath();

    static Result<void> writeSession(const QString& userName);
    static bool sessionExists();
    // Deletes session.ini when it is there; fails, naming the file, only when it is there and could not
    // be deleted.
    static Result<void> removeSession();

    // Creates loginsession.ini when it cannot be read, with today's date and the current time and the
    // note "Begin Logging of Sessions.".
    static Result<void> ensureLoginSession();
    static LastLogin readLastLogin();
    static Result<void> recordLogin(const LastLogin& login);

    // How the login window shows a date ("3/14/2026") and a time ("10:30:00 AM").
    static QString dateText(QDate date);
    static QString timeText(QTime time);
};

} // namespace braidmere
