#include "users/Auth.h"

#include "core/AppContext.h"
#include "core/FileText.h"
#include "core/LeadingNumber.h"
#include "core/PasswordHash.h"
#include "core/ProfileFile.h"
#include "core/ProgramFolder.h"
#include "core/SettingKeys.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>

#include <cmath>
#include <optional>

namespace braidmere::Auth {

namespace {

const QString kCreatedMessage = QStringLiteral("User Access Database Created");
const QString kCorruptedMessage =
    QStringLiteral("User Access Database Corrupted, Contact Corvanta for reset utility.");
const QString kUserTag = QStringLiteral("[USER]");
const QString kDefaultUser = QStringLiteral("vexil");

const char* const kCaptions[kRightsAreaCount] = {"Manager",
                                                 "Inventory",
                                                 "Services",
                                                 "Customers",
                                                 "Employees",
                                                 "Contractors",
                                                 "Assets",
                                                 "TimeClock",
                                                 "Payroll",
                                                 "Payables",
                                                 "Ledger",
                                                 "Report",
                                                 "Backup",
                                                 "Folders",
                                                 "Corvanta",
                                                 "Send Email",
                                                 "Tips",
                                                 "Calculator",
                                                 "Appointment Book",
                                                 "Emergency Database Repair",
                                                 "Schedules",
                                                 "Cash Drawer",
                                                 "Exit Option",
                                                 "Sub Login Screens",
                                                 "Delete Services-POS Screens",
                                                 "Delete Products-POS Screens",
                                                 "Delete Children",
                                                 "Download Updates",
                                                 "SMS text message",
                                                 "Restrict Appt Book Deletes",
                                                 "Restrict Random ID creation",
                                                 "Restrict Formula Deletes",
                                                 "Restrict Adding Services to Appt Book",
                                                 "Permission to re-open a closed ticket."};

QString userFilePath() {
    return ProgramFolder::file(QString::fromLatin1(kUserFileName));
}

// The corrupted-file message for a check that met this many foreign lines.
QString corruptedFileMessage(int foreignLines) {
    return kCorruptedMessage + QStringLiteral("\n\n") +
           (foreignLines == 1
                ? QStringLiteral("1 line of the user file cannot be read.")
                : QStringLiteral("%1 lines of the user file cannot be read.").arg(foreignLines));
}

void showError(const QString& text) {
    app().prompts().message({.text = text, .icon = PromptIcon::Critical});
}

// The area number of one field as the file format reads it: its leading number (blanks skipped, an
// optional sign, a decimal part and an exponent), 0 when it has none, rounded to the nearest whole
// number with halves to even. Nothing for a number outside the flags.
std::optional<int> areaNumber(QStringView field) {
    const QString number = LeadingNumberText(field, {.exponent = true, .blanksWithin = true});
    if (number.isEmpty())
        return 0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < 0 || rounded > kHighestRightsFlag)
        return std::nullopt;
    return int(rounded);
}

// The areas of fields[from...] up to the closing "E"; nothing when there is no "E" or a number cannot
// be a flag.
std::optional<UserRights> parseAreas(const QStringList& fields, qsizetype from) {
    UserRights rights;
    for (qsizetype i = from; i < fields.size(); ++i) {
        if (fields[i] == u"E")
            return rights;
        const std::optional<int> area = areaNumber(fields[i]);
        if (!area)
            return std::nullopt;
        rights.grant(*area);
    }
    return std::nullopt;
}

struct UserLine {
    QString name;
    QString password;
    UserRights rights; // area flags only
    QString areaList;  // fields 3 to the closing "E" as they stand
};

bool isBlank(const QString& line) {
    return line.trimmed().isEmpty();
}

// A user line that can be evaluated: the "[USER]" tag, a name, a password and an area list closed by
// "E". Anything else is foreign.
std::optional<UserLine> parseUserLine(const QString& line) {
    if (!line.startsWith(kUserTag))
        return std::nullopt;
    const QStringList fields = line.split(u':');
    if (fields.size() < 4)
        return std::nullopt;
    std::optional<UserRights> rights = parseAreas(fields, 3);
    if (!rights)
        return std::nullopt;
    UserLine user{fields[1], fields[2], *rights, {}};
    for (qsizetype i = 3; fields[i] != u"E"; ++i)
        user.areaList += fields[i] + u':';
    user.areaList += u'E';
    return user;
}

QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // A file from an older release is in the Windows code page.
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid()) {
        text = ansi.decode(bytes);
        if (!ansi.hasError())
            return text;
    }
    return QString::fromLatin1(bytes);
}

// The lines of the user file (CR LF, LF or CR ended); nothing when it cannot be read.
std::optional<QStringList> readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = decode(file.readAll());
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

// Replaces the file as a whole, so a failed write leaves the old content.
bool writeLines(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return WriteFileAtomically(path, text.toUtf8()).ok();
}

// Creates the user file with the default administrator when it is missing. False when there is no file
// to read (it could not be created).
bool ensureUserFile(const QString& path) {
    if (QFileInfo::exists(path))
        return true;
    QString line = kUserTag + u':' + kDefaultUser + u':' +
                   PasswordHash::hash(app().settings().value(keys::DefaultPassword)) + u':';
    for (int area = 1; area <= kRightsAreaCount; ++area)
        line += QString::number(area) + u':';
    line += u'E';
    if (!writeLines(path, {line})) {
        showError(QStringLiteral("The user file could not be created: %1").arg(path));
        return false;
    }
    app().prompts().inform(kCreatedMessage);
    return true;
}

std::optional<QStringList> readUserFile(const QString& path) {
    std::optional<QStringList> lines = readLines(path);
    if (!lines)
        showError(QStringLiteral("The user file could not be read: %1").arg(path));
    return lines;
}

// The passwords this run has verified, each against the exact stored hash text of its user's line, kept
// as keyed digests (never the password itself). A rights check runs before every guarded action; with this
// it pays no key derivation after the login, while any change to the line (a new password or count)
// misses and is verified afresh.
class VerifiedPasswords {
public:
    bool contains(const QString& name, const QString& typed, const QString& stored) const {
        return m_digests.contains(digest(name, typed, stored));
    }
    void add(const QString& name, const QString& typed, const QString& stored) {
        if (m_digests.size() >= kKept)
            m_digests.clear();
        m_digests.insert(digest(name, typed, stored));
    }

private:
    static constexpr qsizetype kKept = 32;
    QByteArray digest(const QString& name, const QString& typed, const QString& stored) const {
        QMessageAuthenticationCode mac(QCryptographicHash::Sha256, m_key);
        for (const QString& part : {name, typed, stored}) {
            const QByteArray bytes = part.toUtf8();
            mac.addData(QByteArray::number(bytes.size()) + ':');
            mac.addData(bytes);
        }
        return mac.result();
    }
    const QByteArray m_key = [] {
        QByteArray key(32, '\0');
        QRandomGenerator::system()->generate(key.begin(), key.end());
        return key;
    }();
    QSet<QByteArray> m_digests;
};

VerifiedPasswords& verifiedPasswords() {
    static VerifiedPasswords verified;
    return verified;
}

// A stored field in the hash form is verified; any other field is a plain password from an older file.
bool passwordMatches(const QString& name, const QString& typed, const QString& stored) {
    if (!PasswordHash::isHashForm(stored))
        return PasswordHash::constantTimeEquals(typed.toUtf8(), stored.toUtf8());
    VerifiedPasswords& verified = verifiedPasswords();
    if (verified.contains(name, typed, stored))
        return true;
    if (!PasswordHash::verify(typed, stored))
        return false;
    verified.add(name, typed, stored);
    return true;
}

} // namespace

QStringList LoadPermissionNames() {
    QStringList names{QString()};
    for (const char* caption : kCaptions)
        names << QString::fromLatin1(caption);
    return names;
}

QString PermissionName(RightsArea area) {
    const int number = areaNumber(area);
    if (number < 1 || number > kRightsAreaCount)
        return {};
    return QString::fromLatin1(kCaptions[number - 1]);
}

UserRights GetUserAccess(const QString& name, const QString& password) {
    UserRights result;
    const QString path = userFilePath();
    if (!ensureUserFile(path))
        return result;
    const std::optional<QStringList> lines = readUserFile(path);
    if (!lines)
        return result;
    // Nobody logged in is never a user, whatever the file holds.
    const bool nobody = name.isEmpty() && password.isEmpty();
    int foreign = 0;
    for (const QString& line : *lines) {
        if (isBlank(line))
            continue;
        const std::optional<UserLine> user = parseUserLine(line);
        if (!user) {
            ++foreign;
            continue;
        }
        // The name first: only a line of that name pays for a password check.
        if (nobody || user->name != name || !passwordMatches(name, password, user->password))
            continue;
        result.valid = 1;
        result.userName = name;
        result.password = user->password;
        result.areas = user->rights.areas;
        break;
    }
    // One message for the whole check: a file of thousands of such lines must not mean thousands of
    // boxes at every guarded action.
    if (foreign > 0)
        app().prompts().inform(corruptedFileMessage(foreign));
    return result;
}

int CountUsers() {
    const QString path = userFilePath();
    if (!ensureUserFile(path))
        return 0;
    const std::optional<QStringList> lines = readUserFile(path);
    if (!lines)
        return 0;
    int count = 0;
    for (const QString& line : *lines) {
        if (parseUserLine(line))
            ++count;
    }
    return count;
}

UserRights GetUserByIndex(int index) {
    UserRights result;
    if (index < 1)
        return result;
    const std::optional<QStringList> lines = readLines(userFilePath());
    if (!lines)
        return result;
    int seen = 0;
    for (const QString& line : *lines) {
        const std::optional<UserLine> user = parseUserLine(line);
        if (!user || ++seen < index)
            continue;
        result.userName = user->name;
        result.password = user->password;
        result.areaList = user->areaList;
        break;
    }
    return result;
}

UserRights ParsePermissions(const QString& areaList) {
    return parseAreas(areaList.split(u':'), 0).value_or(UserRights{});
}

QString AreaListOf(const UserRights& rights) {
    QString list;
    for (int area = 1; area <= kRightsAreaCount; ++area) {
        if (rights.has(area))
            list += QString::number(area) + u':';
    }
    return list + u'E';
}

Result<void> WriteUsers(const QList<UserRights>& users) {
    QStringList lines;
    for (const UserRights& user : users) {
        if (user.userName.trimmed().isEmpty())
            continue;
        if (user.userName.contains(u':') || user.userName.contains(u'\r') || user.userName.contains(u'\n'))
            return Failure{
                QStringLiteral("A user name cannot contain \":\" or a line break: %1").arg(user.userName)};
        const QString areaList = user.areaList.isEmpty() ? QStringLiteral("E") : user.areaList;
        if (areaList.contains(u'\r') || areaList.contains(u'\n') || !parseAreas(areaList.split(u':'), 0))
            return Failure{
                QStringLiteral("The rights of user %1 cannot be read: %2").arg(user.userName, areaList)};
        const QString stored =
            PasswordHash::isHashForm(user.password) ? user.password : PasswordHash::hash(user.password);
        lines << kUserTag + u':' + user.userName + u':' + stored + u':' + areaList;
    }
    const QString path = userFilePath();
    if (!writeLines(path, lines))
        return Failure{QStringLiteral("The user file could not be written: %1").arg(path)};
    return success();
}

QString ReadIniString(const QString& section, const QString& key, const QString& filePath) {
    return ProfileFile::read(section, key, filePath);
}

Result<void> WriteIniString(const QString& section, const QString& key, const QString& value,
                            const QString& filePath) {
    if (!ProfileFile::write(section, key, value, filePath))
        return Failure{QStringLiteral("The file could not be written: %1").arg(filePath)};
    return success();
}

UserRights LogIn(const QString& typedName, const QString& typedPassword) {
    app().setCurrentUser(typedName.trimmed(), typedPassword.trimmed());
    return GetUserAccess(app().currentUserName(), app().currentUserPwd());
}

void LogOut() {
    app().clearCurrentUser();
    // Nobody logged in never matches, so this only reports the state of the file.
    (void)GetUserAccess(QString(), QString());
}

bool HasAccess(RightsArea area) {
    return GetUserAccess(app().currentUserName(), app().currentUserPwd()).has(area);
}

bool RequireAccess(RightsArea area) {
    if (HasAccess(area))
        return true;
    app().prompts().restricted();
    return false;
}

} // namespace braidmere::Auth
