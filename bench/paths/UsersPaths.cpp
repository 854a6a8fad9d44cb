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

// The same work bare: the user file read, the user's line found, its password hash checked by a kept
// library's PBKDF2 (OpenSSL's), as a careful program would check it.
Result<void> accessFloor(Laps& laps) {
    const QByteArray path = salon().userFile.toLocal8Bit();
    const std::string prefix = "[USER]:" + g_user.toStdString() + ':';
    const QByteArray password = g_password.toUtf8();
    laps.restart();
    std::string text;
    if (std::FILE* file = std::fopen(path.constData(), "rb")) {
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            text.append(buffer, n);
        std::fclose(file);
    }
    bool granted = false;
    size_t at = text.rfind(prefix);
    if (at != std::string::npos && (at == 0 || text[at - 1] == '\n')) {
        at += prefix.size();
        const std::string stored = text.substr(at, text.find(':', at) - at);
        const size_t a = stored.find('$');
        const size_t b = stored.find('$', a + 1);
        const size_t c = stored.find('$', b + 1);
        const int iterations = std::stoi(stored.substr(a + 1, b - a - 1));
        const QByteArray salt =
            QByteArray::fromBase64(QByteArray::fromStdString(stored.substr(b + 1, c - b - 1)));
        const QByteArray expected = QByteArray::fromBase64(QByteArray::fromStdString(stored.substr(c + 1)));
        QByteArray derived(expected.size(), '\0');
        granted = PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                                    reinterpret_cast<const unsigned char*>(salt.constData()),
                                    int(salt.size()), iterations, EVP_sha256(), int(derived.size()),
                                    reinterpret_cast<unsigned char*>(derived.data())) == 1 &&
                  derived == expected;
    }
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
    paths.add(QStringLiteral("access"), QStringLiteral("GetUserAccess"), kWaitMs, {.run = accessOurs},
              {.run = accessFloor});
    return success();
}

} // namespace braidmere::bench
