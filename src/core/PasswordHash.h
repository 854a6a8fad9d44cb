#pragma once

#include <QByteArrayView>
#include <QString>

namespace braidmere {

// Salted PBKDF2-SHA256 password hashes in the form "pbkdf2-sha256$<iterations>$<salt>$<hash>" (Base64;
// never a ":", so a hash fits a colon-separated line). The derivation is OpenSSL's.
class PasswordHash {
public:
    // The count new hashes get. A stored hash keeps the count it was made with and verifies with it.
    static constexpr int kDefaultIterations = 600'000;

    // Hashes with the count for new hashes (kDefaultIterations in the program).
    static QString hash(const QString& password);
    static QString hash(const QString& password, int iterations);
    // Whether the text is in the hash form (anything else is a plain password from an older file).
    static bool isHashForm(const QString& stored);
    // The iteration count of a stored hash; 0 for anything not in the hash form.
    static int iterationsOf(const QString& stored);
    // True when the password matches a stored hash; false for anything not in the hash form.
    static bool verify(const QString& password, const QString& stored);
    // Compares in time that depends only on the lengths.
    static bool constantTimeEquals(QByteArrayView a, QByteArrayView b);

    static QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                                   int length);
    // How many key derivations this run has made: what a rights check costs, for its tests.
    static quint64 derivationCount();

    // The count new hashes get. Test programs lower it so that each case does not pay for a full
    // derivation; the program never calls this.
    static int iterationsForNewHashes();
    static void setIterationsForNewHashes(int iterations);
};

} // namespace braidmere
