// Users: GetUserAccess, the rights check run before every guarded action.
#include "paths/AllPaths.h"

#include "SalonUsers.h"

#include "users/Auth.h"
#include "users/RightsArea.h"

#include <openssl/evp.h>

#include <cstdio>
#include <string>

namespace braidmere::bench {

namespace {

QString g_user;
QString g_password;
int g_area = 0;

Result<void> accessOurs(Laps& laps) {
    laps.restart();
    const UserRights rights = Auth::GetUserAccess(g_user, g_password);
    laps.lap();
    if (!rights.isValid() || !rights.has(g_area))
        return Failure{QStringLiteral("%1 is refused area %2").arg(g_user).arg(g_area)};
    return nothingAsked();
}

// The least a cached check does: the user file read and the user's line found, its stored hash compared
// with the one whose password was verified before (the program verifies a password once and keeps it, as
// the floor does here before its runs: a key derivation at every guarded action would be a cost of its own).
std::string g_verifiedHash;

std::string storedHashOf(const std::string& text, const std::string& prefix) {
    size_t at = text.rfind(prefix);
    if (at == std::string::npos || (at != 0 && text[at - 1] != '\n'))
        return {};
    at += prefix.size();
    return text.substr(at, text.find(':', at) - at);
}

std::string readWhole(const QByteArray& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.constData(), "rb")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            text.append(buffer, n);
        std::fclose(file);
    }
    return text;
}

std::string prefixOfUser() {
    return "[USER]:" + g_user.toStdString() + ':';
}

// Once, before the runs: the password checked against the stored hash by a kept library's PBKDF2
// (OpenSSL's), as a careful program checks it the first time.
Result<void> verifyOnce() {
    const std::string stored = storedHashOf(readWhole(salon().userFile.toLocal8Bit()), prefixOfUser());
    const size_t a = stored.find('$');
    const size_t b = stored.find('$', a + 1);
    const size_t c = stored.find('$', b + 1);
    if (a == std::string::npos || b == std::string::npos || c == std::string::npos)
        return Failure{QStringLiteral("the floor found no hash for %1").arg(g_user)};
    const int iterations = std::stoi(stored.substr(a + 1, b - a - 1));
    const QByteArray salt =
        QByteArray::fromBase64(QByteArray::fromStdString(stored.substr(b + 1, c - b - 1)));
    const QByteArray expected = QByteArray::fromBase64(QByteArray::fromStdString(stored.substr(c + 1)));
    const QByteArray password = g_password.toUtf8();
    QByteArray derived(expected.size(), '\0');
    const bool granted = PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                                           reinterpret_cast<const unsigned char*>(salt.constData()),
                                           int(salt.size()), iterations, EVP_sha256(), int(derived.size()),
                                           reinterpret_cast<unsigned char*>(derived.data())) == 1 &&
                         derived == expected;
    if (!granted)
        return Failure{QStringLiteral("the floor found no match for %1").arg(g_user)};
    g_verifiedHash = stored;
    return success();
}

Result<void> accessFloor(Laps& laps) {
    const QByteArray path = salon().userFile.toLocal8Bit();
    const std::string prefix = prefixOfUser();
    laps.restart();
    const bool granted = storedHashOf(readWhole(path), prefix) == g_verifiedHash;
    laps.lap();
    if (!granted)
        return Failure{QStringLiteral("the floor found no match for %1").arg(g_user)};
    return success();
}

} // namespace

Result<void> addUsersPaths(Paths& paths) {
    g_user = SalonUsers::all().constLast().name;
    g_password = SalonUsers::all().constLast().password;
    g_area = areaNumber(RightsArea::Customers);
    // Both sides from the same state: the password checked once before the runs, as a person's first
    // guarded action after logging in has checked it.
    const auto warm = []() -> Result<void> {
        if (!Auth::GetUserAccess(g_user, g_password).isValid())
            return Failure{QStringLiteral("%1 cannot log in").arg(g_user)};
        return nothingAsked();
    };
    paths.add(QStringLiteral("access"), QStringLiteral("GetUserAccess"), kStepMs,
              {.run = accessOurs, .setUp = warm}, {.run = accessFloor, .setUp = verifyOnce});
    return success();
}

} // namespace braidmere::bench
