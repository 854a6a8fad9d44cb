#include "core/PasswordHash.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace braidmere {

namespace {

const QString kPrefix = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr int kMaxIterations = 10'000'000;

// SHA-256 with a state that can be saved after the key's pad, so each HMAC of the PBKDF2 loop costs two
// block compressions instead of four. That is what lets a check stay fast with many iterations.
class Sha256 {
public:
    Sha256() { reset(); }
    void reset() {
        static constexpr quint32 kInit[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                             0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
        std::copy(std::begin(kInit), std::end(kInit), m_state);
        m_length = 0;
        m_buffered = 0;
    }
    void add(const quint8* data, size_t size) {
        m_length += size;
        while (size > 0) {
            const size_t take = std::min(size, size_t(64) - m_buffered);
            std::memcpy(m_buffer + m_buffered, data, take);
            m_buffered += take;
            data += take;
            size -= take;
            if (m_buffered == 64) {
                compress(m_buffer);
                m_buffered = 0;
            }
        }
    }
    void finish(quint8 out[32]) {
        const quint64 bits = m_length * 8;
        const quint8 one = 0x80;
        add(&one, 1);
        const quint8 zero = 0;
        while (m_buffered != 56)
            add(&zero, 1);
        quint8 length[8];
        for (int i = 0; i < 8; ++i)
            length[i] = quint8(bits >> (56 - 8 * i));
        add(length, 8);
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 4; ++j)
                out[4 * i + j] = quint8(m_state[i] >> (24 - 8 * j));
    }

private:
    static quint32 rotr(quint32 x, int n) { return (x >> n) | (x << (32 - n)); }
    void compress(const quint8* block) {
        static constexpr quint32 k[64] = {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
        quint32 w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = quint32(block[4 * i]) << 24 | quint32(block[4 * i + 1]) << 16 |
                   quint32(block[4 * i + 2]) << 8 | quint32(block[4 * i + 3]);
        for (int i = 16; i < 64; ++i) {
            const quint32 s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const quint32 s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        quint32 a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
        quint32 e = m_state[4], f = m_state[5], g = m_state[6], h = m_state[7];
        for (int i = 0; i < 64; ++i) {
            const quint32 t1 =
                h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const quint32 t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        m_state[0] += a;
        m_state[1] += b;
        m_state[2] += c;
        m_state[3] += d;
        m_state[4] += e;
        m_state[5] += f;
        m_state[6] += g;
        m_state[7] += h;
    }

    quint32 m_state[8];
    quint8 m_buffer[64];
    quint64 m_length = 0;
    size_t m_buffered = 0;
};

// HMAC-SHA256 keyed once: the hash states after the inner and outer pads are kept and copied per use.
class HmacSha256 {
public:
    explicit HmacSha256(QByteArray key) {
        if (key.size() > 64)
            key = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
        key.resize(64, '\0');
        quint8 inner[64];
        quint8 outer[64];
        for (int i = 0; i < 64; ++i) {
            inner[i] = quint8(key[i] ^ 0x36);
            outer[i] = quint8(key[i] ^ 0x5c);
        }
        m_inner.add(inner, 64);
        m_outer.add(outer, 64);
    }
    void mac(const quint8* message, size_t size, quint8 out[32]) const {
        Sha256 inner = m_inner;
        inner.add(message, size);
        quint8 innerHash[32];
        inner.finish(innerHash);
        Sha256 outer = m_outer;
        outer.add(innerHash, 32);
        outer.finish(out);
    }

private:
    Sha256 m_inner;
    Sha256 m_outer;
};

} // namespace

QByteArray PasswordHash::pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations,
                                      int length) {
    const HmacSha256 hmac(password);
    QByteArray out;
    for (quint32 block = 1; out.size() < length; ++block) {
        QByteArray message = salt;
        message.append(char(block >> 24))
            .append(char(block >> 16))
            .append(char(block >> 8))
            .append(char(block));
        quint8 u[32];
        hmac.mac(reinterpret_cast<const quint8*>(message.constData()), size_t(message.size()), u);
        quint8 t[32];
        std::memcpy(t, u, 32);
        for (int i = 1; i < iterations; ++i) {
            hmac.mac(u, 32, u);
            for (int j = 0; j < 32; ++j)
                t[j] ^= u[j];
        }
        out.append(reinterpret_cast<const char*>(t), 32);
    }
    return out.left(length);
}

QString PasswordHash::hash(const QString& password, int iterations) {
    QByteArray salt(kSaltBytes, '\0');
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    const QByteArray derived = pbkdf2Sha256(password.toUtf8(), salt, iterations, kHashBytes);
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
    return salt && derived && !salt.decoded.isEmpty() && !derived.decoded.isEmpty();
}

bool PasswordHash::verify(const QString& password, const QString& stored) {
    if (!isHashForm(stored))
        return false;
    const QStringList parts = stored.split(u'$');
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    const QByteArray derived = pbkdf2Sha256(password.toUtf8(), salt, parts[1].toInt(), int(expected.size()));
    return constantTimeEquals(derived, expected);
}

bool PasswordHash::constantTimeEquals(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace braidmere
