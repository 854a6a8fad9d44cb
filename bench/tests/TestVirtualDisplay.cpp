// The bench's virtual X display ends with the bench: a benchmark killed mid-run leaves no X server behind.
#include "ChildProcess.h"

#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include <csignal>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace braidmere::bench;

namespace {

// Whether the process runs (a zombie has ended).
bool running(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && line.size() > close + 2 && line[close + 2] != 'Z' && line[close + 2] != 'X';
}

// Whether a process of this one's has ended, reaping it once: the test takes in the orphans of its
// children.
class Reaped {
public:
    bool operator()(pid_t pid) {
        int status = 0;
        m_ended = m_ended || waitpid(pid, &status, WNOHANG) == pid;
        return m_ended;
    }

private:
    bool m_ended = false;
};

} // namespace

class TestVirtualDisplay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void serverEndsWhenItsOwnerIsKilled();
};

void TestVirtualDisplay::serverEndsWhenItsOwnerIsKilled() {
    QVERIFY(prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
    int report[2];
    QVERIFY(pipe(report) == 0);
    // The owner: a process that starts a display, says which process serves it, and waits to be killed.
    const pid_t owner = fork();
    QVERIFY(owner >= 0);
    if (owner == 0) {
        close(report[0]);
        VirtualDisplay display;
        const pid_t server = display.start() ? pid_t(display.pid()) : pid_t(-1);
        if (write(report[1], &server, sizeof server) != sizeof server)
            _exit(1);
        for (;;)
            pause();
    }
    close(report[1]);
    pid_t server = -1;
    pollfd ready{report[0], POLLIN, 0};
    // A busy machine can take a while to bring up an X server.
    const bool told = poll(&ready, 1, 60000) == 1 && read(report[0], &server, sizeof server) == sizeof server;
    close(report[0]);
    const bool serving = told && server > 0 && running(server);
    kill(owner, SIGKILL);
    int ownerStatus = 0;
    waitpid(owner, &ownerStatus, 0);
    Reaped ended;
    // A server left running by a failure goes too, so no test run leaves one behind.
    const auto leftOver = qScopeGuard([server, &ended] {
        if (server > 0 && !ended(server)) {
            kill(server, SIGKILL);
            int serverStatus = 0;
            waitpid(server, &serverStatus, 0);
        }
    });
    QVERIFY2(serving, "the display did not start");
    QTRY_VERIFY_WITH_TIMEOUT(ended(server), 10000);
}

QTEST_GUILESS_MAIN(TestVirtualDisplay)
#include "TestVirtualDisplay.moc"
