/*
 * Builds the paths of the two session files in the program folder, then reads and writes them.
 * session.ini is plain text written atomically. loginsession.ini is kept as INI keys through
 * Auth's INI helpers. ensureLoginSession seeds that file with all three keys when it cannot be
 * read; readLastLogin and recordLogin then work key by key under the one section.
 */
#include "users/SessionFiles.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "core/FileText.h"
#include "core/ProgramFolder.h"
#include "users/Auth.h"

#include <QFile>

namespace braidmere {

namespace {

const QString kTheDate = QStringLiteral("TheDate");
const QString kTheTime = QStringLiteral("TheTime");
const QString kTheData = QStringLiteral("TheData");

Result<void> writeText(const QString& path, const QString& text) {
    // The text is encoded as UTF-8 before the atomic write; a failed write is returned as the
    // Result.
    return WriteFileAtomically(path, text.toUtf8());
}

} // namespace

QString SessionFiles::sessionPath() {
    return ProgramFolder::file(kSessionFileName);
}

QString SessionFiles::loginSessionPath() {
    return ProgramFolder::file(kLoginSessionFileName);
}

Result<void> SessionFiles::writeSession(const QString& userName) {
    // The name, then an empty second line, both CRLF-ended, so the file keeps two lines with the
    // second left blank.
    return writeText(sessionPath(), userName + QStringLiteral("\r\n\r\n"));
}

bool SessionFiles::sessionExists() {
    return QFile::exists(sessionPath());
}

Result<void> SessionFiles::removeSession() {
    const QString path = sessionPath();
    // A file that is not there counts as removed.
    if (QFile::exists(path) && !QFile::remove(path))
        return Failure{QStringLiteral("The session file could not be deleted: %1").arg(path)};
    return success();
}

Result<void> SessionFiles::ensureLoginSession() {
    QFile existing(loginSessionPath());
    // A file that exists but cannot be opened for reading is treated as missing and is
    // overwritten.
    if (existing.open(QIODevice::ReadOnly))
        return success();
    const QDateTime now = app().clock().now();
    // The multi-argument arg fills %1 to %7 in one pass, so placeholder-like text inside a value
    // is not substituted again; the result is the section header followed by three "key = value"
    // lines.
    return writeText(loginSessionPath(),
                     QStringLiteral("[%1]\r\n%2 = %3\r\n%4 = %5\r\n%6 = %7\r\n")
                         .arg(kSection, kTheDate, dateText(now.date()), kTheTime, timeText(now.time()),
                              kTheData, QStringLiteral("Begin Logging of Sessions.")));
}

SessionFiles::LastLogin SessionFiles::readLastLogin() {
    const QString path = loginSessionPath();
    return {Auth::ReadIniString(kSection, kTheDate, path), Auth::ReadIniString(kSection, kTheTime, path),
            Auth::ReadIniString(kSection, kTheData, path)};
}

Result<void> SessionFiles::recordLogin(const LastLogin& login) {
    const QString path = loginSessionPath();
    // Writes the three keys in turn and stops at the first failure, so earlier keys may already
    // hold their new values when a later one fails.
    for (const auto& [key, value] : {std::pair{kTheDate, login.date}, std::pair{kTheTime, login.time},
                                     std::pair{kTheData, login.data}}) {
        if (Result<void> written = Auth::WriteIniString(kSection, key, value, path); !written)
            return written;
    }
    return success();
}

QString SessionFiles::dateText(QDate date) {
    return dates::toUs(date);
}

QString SessionFiles::timeText(QTime time) {
    // "h" drops the hour's leading zero and "AP" gives an uppercase AM or PM, so 14:05:09 becomes
    // "2:05:09 PM".
    return time.toString(QStringLiteral("h:mm:ss AP"));
}

} // namespace braidmere
