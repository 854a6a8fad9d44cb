#pragma once

#include <QByteArrayView>
#include <QString>

namespace braidmere {

// Salted PBKDF2-SHA256 password hashes in the form "pbkdf2-sha256$<iterations>$<salt>$<hash>" (Base64;
// never a ":", so a hash fits a colon-separated line).
class PasswordHash {
public:
    static constexpr int kDefaultIterations = 20000;

    static QString hash(const QString& password, int iterations = kDefaultIterations);
    // Whether the text is in the hash form (anything else is a plain password from an older file).
    static bool isHashForm(const QString& stored);
    // True when the password matches a stored hash; false for anything not in the hash form.
    static bool verify(const QString& password, const QString& stored);
    // Compares in time that depends only on the lengths.
    static bool constantTimeEquals(QByteArrayView a, QByteArrayView b);

    static QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                                   int length);
};

} // namespace braidmere
