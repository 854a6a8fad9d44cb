/*
 * Holds the generated salon's fixed users and writes them to the user file. write calls hashed
 * once per user, in list order, and each clear password becomes a PBKDF2-SHA256 hash. Each salt
 * comes from a SalonRandom seeded from the given seed.
 */
#include "SalonUsers.h"

#include "SalonRandom.h"

#include "core/PasswordHash.h"
#include "core/SettingKeys.h"
#include "users/Auth.h"

namespace braidmere::bench {

const QList<SalonUser>& SalonUsers::all() {
    static const QList<SalonUser> users{
        {QStringLiteral("vexil"), keys::DefaultPassword.defaultValue,
         QStringLiteral("1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18:19:20:21:22:23:24:25:26:27:28:29:30:31:"
                        "32:33:34:E")},
        {QStringLiteral("Owner"), QStringLiteral("Saguaro#2016"),
         QStringLiteral("1:2:3:4:5:6:7:8:9:10:11:12:13:14:16:17:18:19:22:23:24:25:26:27:34:E")},
        {QStringLiteral("Manager"), QStringLiteral("Ocotillo-77"),
         QStringLiteral("2:3:4:5:7:8:10:11:12:17:18:19:22:23:24:25:26:E")},
        {QStringLiteral("Stylist"), QStringLiteral("shears&comb"), QStringLiteral("4:8:18:19:23:E")},
        {QStringLiteral("FrontDesk"), QStringLiteral("desk 2 welcome"),
         QStringLiteral("4:8:17:18:19:22:23:E")},
    };
    return users;
}

Result<QString> SalonUsers::hashed(const QString& password, SalonRandom& random) {
    // Sixteen salt bytes, each a draw below 256. The salts therefore depend on the seed and on how
    // many hashes were drawn before this one.
    QByteArray salt(16, '\0');
    for (char& c : salt)
        c = char(random.below(256));
    const int iterations = PasswordHash::kDefaultIterations;
    const QByteArray derived = PasswordHash::pbkdf2Sha256(password.toUtf8(), salt, iterations, 32);
    // The stored text is the scheme name, the iteration count, the base64 salt and the base64
    // 32-byte derived key, separated by dollar signs.
    const QString stored =
        QStringLiteral("pbkdf2-sha256$%1$%2$%3")
            .arg(iterations)
            .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derived.toBase64()));
    // The program must take it as its own hash form, or it would hash it again with a random salt.
    if (!PasswordHash::isHashForm(stored) || !PasswordHash::verify(password, stored))
        return Failure{QStringLiteral("A generated password hash is not in the program's hash form.")};
    return stored;
}

Result<void> SalonUsers::write(quint64 seed) {
    // The constant mixed into the seed starts the salt stream from a state other than the plain
    // seed's.
    SalonRandom random(seed ^ 0x5A17'0115'E25ULL);
    QList<UserRights> rights;
    for (const SalonUser& user : all()) {
        Result<QString> stored = hashed(user.password, random);
        // Any failed hash returns before WriteUsers, so this call never writes a partial user
        // file.
        if (!stored)
            return Failure{stored.error()};
        UserRights entry;
        entry.userName = user.name;
        entry.password = stored.value();
        entry.areaList = user.areaList;
        rights << entry;
    }
    return Auth::WriteUsers(rights);
}

} // namespace braidmere::bench
