#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTest>

#include <unistd.h>

// The far end of a serial port for tests: a real pseudo-terminal pair made by socat.
namespace braidmere::test {

// A pseudo-terminal pair made by socat: the program writes to one end, the test reads the other.
class PtyPair {
public:
    explicit PtyPair(const QString& folder)
        : m_ours(folder + QStringLiteral("/drawer"))
        , m_theirs(folder + QStringLiteral("/reader")) {
        m_socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + m_ours,
                                                QStringLiteral("pty,raw,echo=0,link=") + m_theirs});
    }
    ~PtyPair() {
        m_socat.kill();
        m_socat.waitForFinished(2000);
    }
    bool ready() {
        for (int i = 0; i < 100 && !(QFile::exists(m_ours) && QFile::exists(m_theirs)); ++i)
            QTest::qWait(20);
        return QFile::exists(m_ours) && QFile::exists(m_theirs);
    }
    QString programEnd() const { return m_ours; }
    QString readerEnd() const { return m_theirs; }

private:
    QProcess m_socat;
    QString m_ours;
    QString m_theirs;
};

// Reads from the non-blocking descriptor until `count` bytes came, or three seconds passed.
inline QByteArray readBytes(int fd, qsizetype count) {
    QByteArray got;
    QElapsedTimer timer;
    timer.start();
    char buffer[64];
    while (got.size() < count && timer.elapsed() < 3000) {
        const ssize_t n = ::read(fd, buffer, size_t(qMin<qsizetype>(count - got.size(), sizeof buffer)));
        if (n > 0)
            got.append(buffer, n);
        else
            QTest::qWait(20);
    }
    return got;
}

} // namespace braidmere::test
