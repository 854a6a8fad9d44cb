// The start's database part inside a running process, what the main window waits for: connections and
// the upgrade's look at a current file (the phone fill follows the window's first paint). The whole start,
// exec to a painted window, is in ProcessPaths.cpp.
#include "paths/AllPaths.h"

#include "BareStatement.h"

#include "data/DatabaseStartup.h"

namespace braidmere::bench {

namespace {

// Each start begins with no connection open, as the program's does.
Result<void> databaseStartOurs(Laps& laps) {
    dropProgramConnections();
    laps.restart();
    const Result<void> started = StartDatabase();
    laps.lap();
    if (!started)
        return started;
    return nothingAsked();
}

// The least a start needs of its file: a connection opened as the program opens its own, and the schema
// version read (the program's connections are closed meanwhile: an open one would leave the file's shared
// memory and schema warm for the floor). What the program runs beyond it is its own cost.
Result<void> databaseStartFloor(Laps& laps) {
    return bare([&] {
        laps.restart();
        auto main = connectBare();
        BareStatement version(*main, QStringLiteral("PRAGMA schema_version"));
        if (!version.step())
            throw BareError("the schema version cannot be read");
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
