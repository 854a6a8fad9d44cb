/*
 * Starts child processes through POSIX calls. runChild spawns a program with extra environment
 * entries and collects its standard output through a pipe until the pipe closes or a deadline
 * passes. It then reaps the child for its exit code and peak memory. VirtualDisplay forks an Xvfb
 * server and reads the display number the server reports through a pipe. On stop or destruction it
 * sends the server SIGTERM and waits for it. Both rely on Linux calls such as pipe2, prctl and
 * wait4.
 */
#include "ChildProcess.h"

#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace braidmere::bench {

namespace {

// The environment as "NAME=value" lines, with `changes` put over it.
std::vector<std::string> environmentWith(const QStringList& changes) {
    // The map lets a change replace an inherited value of the same name, and it sorts the lines by
    // name.
    std::map<std::string, std::string> values;
    for (char** e = environ; *e; ++e) {
        const std::string line(*e);
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    for (const QString& change : changes) {
        const std::string line = change.toStdString();
        const size_t eq = line.find('=');
        values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    std::vector<std::string> lines;
    for (const auto& [name, value] : values)
        lines.push_back(name + '=' + value);
    return lines;
}

// The pointers point into texts, which must outlive the result and stay unchanged; the trailing
// null ends argv and envp.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& t : texts)
        result.push_back(t.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

Result<ChildRun> runChild(const QString& program, const QStringList& arguments,
                          const QStringList& environment, int timeoutMs) {
    std::vector<std::string> argv{program.toStdString()};
    for (const QString& a : arguments)
        argv.push_back(a.toStdString());
    std::vector<std::string> env = environmentWith(environment);
    std::vector<char*> argp = pointers(argv);
    std::vector<char*> envp = pointers(env);

    int out[2];
    // O_CLOEXEC keeps both ends out of the child's exec, and the dup2 action still hands it the
    // write end as stdout.
    if (pipe2(out, O_CLOEXEC) != 0)
        return Failure{QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);

    ChildRun run;
    pid_t pid = -1;
    run.spawned = std::chrono::steady_clock::now();
    // posix_spawn takes argp[0] as a path without searching PATH, so program must name the file
    // itself.
    const int spawned = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end is closed so that the read end sees end-of-file once the child exits.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return Failure{QStringLiteral("cannot start %1: %2")
                           .arg(program, QString::fromLocal8Bit(std::strerror(spawned)))};
    }

    // The deadline counts from the spawn: with a timeoutMs of 5000, each poll waits only for what
    // is left of those 5000 ms.
    const auto deadline = run.spawned + std::chrono::milliseconds(timeoutMs);
    bool timedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, int(left.count())) < 0 && errno != EINTR)
            break;
        char buffer[4096];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0)
            run.output.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(out[0]);
    if (timedOut)
        kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    // Reaping also fills usage, and it runs after a kill as well so that no zombie is left.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (timedOut)
        return Failure{QStringLiteral("%1 ran past %2 ms").arg(program).arg(timeoutMs)};
    // A child ended by a signal reports 128 plus the signal, so SIGKILL (9) gives 137, as shells
    // report it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives megabytes.
    run.peakMegabytes = double(usage.ru_maxrss) / 1024;
    return run;
}

VirtualDisplay::~VirtualDisplay() {
    stop();
}

Result<void> VirtualDisplay::start() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        return Failure{QStringLiteral("Xvfb is not installed (scripts/deps installs it)")};
    int fds[2];
    if (pipe(fds) != 0)
        return Failure{QStringLiteral("pipe failed")};
    // Xvfb writes the display it chose on -displayfd once it takes clients.
    std::vector<std::string> argv{xvfb.toStdString(), "-displayfd", std::to_string(fds[1]),
                                  "-screen",          "0",          "1280x1024x24",
                                  "-nolisten",        "tcp",        "-noreset"};
    std::vector<char*> argp = pointers(argv);
    // Forked by hand rather than spawned, so that the server is told to end when this process ends,
    // however it ends: a killed benchmark left its Xvfb running for good.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have ended before the request was made.
        if (getppid() != parent)
            _exit(127);
        close(fds[0]);
        // Xvfb's error output goes to /dev/null, so it does not mix into the benchmark's output.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDERR_FILENO);
        execv(argp[0], argp.data());
        _exit(127);
    }
    // With the parent's write end closed, reading sees end-of-file if Xvfb exits without naming a
    // display.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return Failure{QStringLiteral("cannot start Xvfb")};
    }
    m_pid = pid;
    QByteArray number;
    pollfd p{fds[0], POLLIN, 0};
    // A busy shared machine can keep a new X server from answering for many seconds.
    while (!number.endsWith('\n') && poll(&p, 1, 60000) > 0) {
        char c = 0;
        if (read(fds[0], &c, 1) != 1)
            break;
        number.append(c);
    }
    close(fds[0]);
    if (!number.endsWith('\n')) {
        stop();
        return Failure{QStringLiteral("Xvfb did not start")};
    }
    // The digits Xvfb wrote, such as "99\n", become the display name ":99".
    m_name = u':' + QString::fromLatin1(number.trimmed());
    return success();
}

void VirtualDisplay::stop() {
    if (m_pid <= 0)
        return;
    kill(m_pid, SIGTERM);
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Cleared so that a second stop, such as the destructor's after an explicit one, does nothing.
    m_pid = -1;
    m_name.clear();
}

} // namespace braidmere::bench
