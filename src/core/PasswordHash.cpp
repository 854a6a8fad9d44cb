/*
 * Hashes passwords with PBKDF2-SHA256 into a four-field text and checks passwords against such
 * texts. hash draws a fresh 16-byte salt from the system generator, derives 32 bytes and joins
 * prefix, count, salt and hash with "$". verify first requires isHashForm, then derives again with
 * the stored count and salt and compares in constant time. All callers share two process-wide
 * atomics: the iteration count for new hashes and a counter of derivations.
 */
#include "core/PasswordHash.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>

namespace braidmere {

namespace {

const QString kPrefix = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// The upper bound for the count setIterationsForNewHashes stores and for the count isHashForm
// accepts in a stored hash.
constexpr int kMaxIterations = 10'000'000;

std::atomic<int> g_newIterations{PasswordHash::kDefaultIterations};
std::atomic<quint64> g_derivations{0};

} // namespace

QByteArray PasswordHash::pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                                      int length) {
    if (length <= 0 || iterations < 1)
        return {};
    // Counted before the derivation runs, so a call that OpenSSL then fails still counts.
    ++g_derivations;
    QByteArray out(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                          iterations, EVP_sha256(), length,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return {};
    return out;
}

quint64 PasswordHash::derivationCount() {
    return g_derivations.load();
}

int PasswordHash::iterationsForNewHashes() {
    return g_newIterations.load();
}

void PasswordHash::setIterationsForNewHashes(int iterations) {
    // Clamped into 1..kMaxIterations: 0 stores 1, and 20,000,000 stores 10,000,000.
    g_newIterations.store(std::clamp(iterations, 1, kMaxIterations));
}

QString PasswordHash::hash(const QString& password) {
    return hash(password, iterationsForNewHashes());
}

QString PasswordHash::hash(const QString& password, int iterations) {
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray derived = pbkdf2Sha256(password.toUtf8(), salt, iterations, kHashBytes);
    // Base64 of 16 bytes is 24 characters and of 32 bytes is 44. Standard Base64 has no "$", so
    // isHashForm's split of this text gives exactly four fields.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kPrefix)
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derived.toBase64()));
}

bool PasswordHash::isHashForm(const QString& stored) {
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != kPrefix)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return false;
    const auto salt =
        QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto derived =
        QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Both fields must decode as strict Base64 and be non-empty. Their lengths are not checked, so
    // a salt of any length is accepted.
    return salt && derived && !salt.decoded.isEmpty() && !derived.decoded.isEmpty();
}

int PasswordHash::iterationsOf(const QString& stored) {
    return isHashForm(stored) ? stored.section(u'$', 1, 1).toInt() : 0;
}

bool PasswordHash::verify(const QString& password, const QString& stored) {
    if (!isHashForm(stored))
        return false;
    const QStringList parts = stored.split(u'$');
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    // Derives as many bytes as the stored hash holds, so the comparison below sees equal lengths.
    const QByteArray derived = pbkdf2Sha256(password.toUtf8(), salt, parts[1].toInt(), int(expected.size()));
    return constantTimeEquals(derived, expected);
}

bool PasswordHash::constantTimeEquals(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    return CRYPTO_memcmp(a.data(), b.data(), size_t(a.size())) == 0;
}

} // namespace braidmere
