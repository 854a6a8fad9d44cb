// The whole start, as a person sees it: from exec to the painted main window of a fresh process on the
// salon's file, offscreen and under a virtual X display, beside a bare Qt program that opens the file,
// reads its schema version and paints an empty main window opened as the program's first start opens
// it. And the first open of a screen in a fresh process.
#include "paths/AllPaths.h"

#include "ChildProcess.h"

#include "core/ScreenNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <optional>

namespace braidmere::bench {

namespace {

QString g_config; // the children's settings folder

// The screens whose first open in a fresh process is measured: screens a person opens first thing.
const QStringList kFirstOpens{screens::Form15};
// A long session: ten screens open at once, and steps taken round them, each a screenful scrolled on (the
// grids read rows as they come into view) or a move of the focus.
const QStringList kSessionScreens{screens::Form15,          screens::Form9,
                                  screens::Form13,          screens::FrmService,
                                  screens::frmSuppliers,    screens::FrmInventory,
                                  screens::Birthdays,       screens::FrmChildBirthday,
                                  screens::frmAppointments, screens::FrmOpenClosedTickets};
constexpr int kSessionSteps = 300;

QString sibling(const char* program) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(program));
}

Result<QString> display(bool x11) {
    if (!x11)
        return QString();
    static VirtualDisplay shared;
    if (shared.name().isEmpty()) {
        if (Result<void> started = shared.start(); !started)
            return Failure{started.error()};
    }
    return shared.name();
}

QStringList environment(bool x11, const QString& displayName) {
    QStringList env{
        QStringLiteral("BRAIDMERE_HOME=") + salon().home, QStringLiteral("XDG_CONFIG_HOME=") + g_config,
        QStringLiteral("QT_QPA_PLATFORM=") + (x11 ? QStringLiteral("xcb") : QStringLiteral("offscreen"))};
    if (x11)
        env << QStringLiteral("DISPLAY=") + displayName;
    return env;
}

// The moment a child reported as `what`, in milliseconds after it was started.
std::optional<double> reported(const ChildRun& run, const char* what) {
    const QByteArray prefix = QByteArray(what) + ' ';
    for (const QByteArray& line : run.output.split('\n')) {
        if (line.startsWith(prefix)) {
            const long long spawned =
                std::chrono::duration_cast<std::chrono::nanoseconds>(run.spawned.time_since_epoch()).count();
            return double(line.mid(prefix.size()).toLongLong() - spawned) / 1e6;
        }
    }
    return std::nullopt;
}

// The peak memory a child reported of itself ("peak KB"), in megabytes.
std::optional<double> reportedPeak(const ChildRun& run) {
    for (const QByteArray& line : run.output.split('\n')) {
        if (line.startsWith("peak "))
            return line.mid(5).toDouble() / 1024;
    }
    return std::nullopt;
}

Result<ChildRun> start(const QString& program, const QStringList& arguments, bool x11,
                       int timeoutMs = 30000) {
    Result<QString> shown = display(x11);
    if (!shown)
        return Failure{shown.error()};
    Result<ChildRun> run = runChild(program, arguments, environment(x11, shown.value()), timeoutMs);
    if (!run)
        return run;
    if (run.value().exitCode != 0)
        return Failure{QStringLiteral("%1 ended with %2").arg(program).arg(run.value().exitCode)};
    return run;
}

// The program's own peak, as it measured it: a figure taken from outside would count what posix_spawn
// left it of the benchmark process.
Result<void> notePeak(const ChildRun& run, const QString& what = QStringLiteral("program start-up")) {
    const std::optional<double> peak = reportedPeak(run);
    if (!peak)
        return Failure{QStringLiteral("the program did not report its peak memory")};
    PathBook::instance().notePeak(what + QStringLiteral(" (child, its own VmHWM)"), *peak);
    return success();
}

// The long session in a fresh process: its time from the painted main window to its last step, and the
// program's own peak memory.
Result<void> longSession(Laps& laps) {
    Result<ChildRun> run =
        start(sibling("braidmere_start_probe"),
              {QStringLiteral("--long-session"), kSessionScreens.join(u','), QString::number(kSessionSteps)},
              false, 60000);
    if (!run)
        return Failure{run.error()};
    const std::optional<double> painted = reported(run.value(), "painted");
    const std::optional<double> done = reported(run.value(), "session");
    if (!painted || !done)
        return Failure{QStringLiteral("the long session did not end")};
    laps.add(*done - *painted);
    return notePeak(run.value(), QStringLiteral("program, ten screens and %1 steps").arg(kSessionSteps));
}

std::function<Result<void>(Laps&)> oursStart(bool x11) {
    return [x11](Laps& laps) -> Result<void> {
        Result<ChildRun> run = start(sibling("braidmere_start_probe"), {}, x11);
        if (!run)
            return Failure{run.error()};
        const std::optional<double> painted = reported(run.value(), "painted");
        if (!painted)
            return Failure{QStringLiteral("the program's main window never painted")};
        laps.add(*painted);
        return notePeak(run.value());
    };
}

std::function<Result<void>(Laps&)> floorStart(bool x11) {
    return [x11](Laps& laps) -> Result<void> {
        Result<ChildRun> run = start(sibling("braidmere_start_floor"), {salon().database}, x11);
        if (!run)
            return Failure{run.error()};
        const std::optional<double> painted = reported(run.value(), "painted");
        if (!painted)
            return Failure{QStringLiteral("the floor's window never painted")};
        laps.add(*painted);
        return success();
    };
}

std::function<Result<void>(Laps&)> firstOpen(const QString& screen) {
    return [screen](Laps& laps) -> Result<void> {
        Result<ChildRun> run =
            start(sibling("braidmere_start_probe"), {QStringLiteral("--open"), screen}, false);
        if (!run)
            return Failure{run.error()};
        const std::optional<double> asked = reported(run.value(), "asked");
        const std::optional<double> opened = reported(run.value(), "opened");
        if (!asked || !opened)
            return Failure{QStringLiteral("%1 never painted").arg(screen)};
        laps.add(*opened - *asked);
        return success();
    };
}

// The children start on the file with the program's connections in this process closed, as a person's
// start finds it.
Side child(std::function<Result<void>(Laps&)> run) {
    return {.run = std::move(run),
            .setUp =
                [] {
                    dropProgramConnections();
                    return success();
                },
            .tearDown = restartProgram};
}

} // namespace

Result<void> addProcessPaths(Paths& paths) {
    const QDir work = QFileInfo(salon().home).dir();
    g_config = work.filePath(QStringLiteral("probe-config"));
    QDir().mkpath(g_config);

    // The whole start is held to its time budget, and its data part (the database part, in process) to
    // its ratio. The ratio of the whole is shown for what it is: the floor's empty window loads fewer
    // libraries and never starts the font system, which any window with a word on it does.
    for (const bool x11 : {false, true}) {
        const QString key =
            QStringLiteral("start.") + (x11 ? QStringLiteral("x11") : QStringLiteral("offscreen"));
        paths.add(key,
                  QStringLiteral("start-up, exec to painted window (%1)")
                      .arg(x11 ? QStringLiteral("Xvfb") : QStringLiteral("offscreen")),
                  kStartMs, child(oursStart(x11)), child(floorStart(x11)), 0);
    }
    // Qt building and painting a screen for the first time in a process: no floor of its own.
    for (const QString& screen : kFirstOpens) {
        paths.add(QStringLiteral("open.") + screen,
                  QStringLiteral("first open of %1 in a fresh process").arg(screen), kOpenMs,
                  child(firstOpen(screen)));
    }
    // Its time is Qt's and the screens' over many steps, shown for what it is; its peak memory is held to
    // the memory budget.
    paths.add(QStringLiteral("session"),
              QStringLiteral("long session: ten screens open, %1 steps round them").arg(kSessionSteps), 0,
              child(longSession));
    return success();
}

} // namespace braidmere::bench
