// The start's database part inside a running process: connections, the upgrade's look at a current file,
// the saved queries made again, the phone fill. The whole start, exec to a painted window, is in
// ProcessPaths.cpp.
#include "paths/AllPaths.h"

#include "FloorStart.h"

#include "data/DatabaseStartup.h"
#include "shell/PhoneFill.h"

namespace braidmere::bench {

namespace {

// Each start begins with no connection open, as the program's does.
Result<void> databaseStartOurs(Laps& laps) {
    dropProgramConnections();
    laps.restart();
    const Result<void> started = StartDatabase();
    const Result<int> filled = started ? FillBlankPhones() : Result<int>(0);
    laps.lap();
    if (!started)
        return started;
    if (!filled)
        return Failure{filled.error()};
    return nothingAsked();
}

// The same SQL bare on two connections. The program's connections are closed meanwhile: an open
// connection would leave the file's shared memory and schema warm for the floor.
Result<void> databaseStartFloor(Laps& laps) {
    static const QList<QPair<QString, QString>> views = programViews();
    return bare([&] {
        laps.restart();
        auto main = connectBare();
        auto second = connectBare();
        runStartSql(*main, views);
        laps.lap();
    });
}

} // namespace

Result<void> addStartupPaths(Paths& paths) {
    paths.add(QStringLiteral("startup"), QStringLiteral("start-up, database part (in process)"), kStartMs,
              {.run = databaseStartOurs},
              {.run = databaseStartFloor,
               .setUp =
                   [] {
                       dropProgramConnections();
                       return success();
                   },
               .tearDown = restartProgram});
    return success();
}

} // namespace braidmere::bench
