#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QStringList>

#include <chrono>

namespace braidmere::bench {

// One run of another program, started with posix_spawn so that starting it costs what a shell's exec
// costs, whatever this process's size.
struct ChildRun {
    std::chrono::steady_clock::time_point spawned; // just before the spawn
    QByteArray output;                             // what it wrote on its standard output
    int exitCode = -1;
    double peakMegabytes = 0; // its peak resident memory
};

// Runs `program` with `arguments` in this environment changed by `environment` ("NAME=value"), and
// waits for it to end; a child that runs past `timeoutMs` is killed and the run fails.
Result<ChildRun> runChild(const QString& program, const QStringList& arguments,
                          const QStringList& environment, int timeoutMs);

// A virtual X display (Xvfb) of this process's own, for the runs under X11. The server ends with the
// thread that started it, even one killed: start it from the thread that lives as long as the display
// is needed.
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Starts Xvfb on a free display number and waits until it takes clients.
    Result<void> start();
    void stop();
    // ":N", once started.
    QString name() const { return m_name; }
    // The server's process, once started.
    int pid() const { return m_pid; }

private:
    int m_pid = -1;
    QString m_name;
};

} // namespace braidmere::bench
