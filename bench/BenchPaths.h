#pragma once

#include "BareDatabase.h"
#include "BenchSalon.h"
#include "Laps.h"
#include "PathBook.h"

#include "core/Prompts.h"
#include "core/Result.h"

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>

namespace braidmere::bench {

class BenchPrompts;

// The budgets, of the whole wait (from the input event to the last repaint): every click, key, move, find,
// save and post within one frame; every screen's opening; a report to its first page on screen (or to PDF
// for a month's data); the start, from exec to the painted main window. The part of a path that reads data
// stays within kMaxRatio of its floor where the floor takes PathBook::kLeastFloorMs or more.
constexpr double kStepMs = 16;
constexpr double kOpenMs = 100;
constexpr double kReportMs = 1000;
constexpr double kStartMs = 300;
constexpr double kMaxRatio = 3;
// The ratio of a whole step's figure, which holds Qt's layout and paint beside the SQL: its floor is shown
// beside it, not held to a ratio (a step's budget is its whole wait).
constexpr double kNoRatio = 0;

// One side of a path, the program's or its floor's. `run` is one timed run: its laps say what is
// measured, and a lap without a key counts under the side's own key ("recalc/ours"). `setUp` and
// `tearDown` run once around a benchmark's runs, untimed. Every side leaves the program's connections
// open, as it found them, and idle (no transaction, no statement still reading: checked after its
// runs, and a failure otherwise), and undoes what it wrote: the benchmarks run in random order.
struct Side {
    std::function<Result<void>(Laps&)> run;
    std::function<Result<void>()> setUp = {};
    std::function<Result<void>()> tearDown = {};
};

// What the benchmarks of every area register: the runs, and the lines of the table that their laps
// fill. The table shows the lines in the order they were added.
class Paths {
public:
    // A path with one line: `ours` and `floor` are registered as "<key>/ours" and "<key>/floor", and
    // their laps' samples fill the line. A path that runs no SQL (Qt's work alone) gives no floor run
    // and is held to its budget alone.
    void add(const QString& key, const QString& title, double budgetMs, Side ours, Side floor = {},
             double maxRatio = kMaxRatio);
    // A run whose laps fill several lines (a screen opened, then moved): the laps name the lines' keys.
    void run(const QString& name, Side side);
    void line(const PathLine& line);

    // A line's title and the key its laps are kept under.
    struct Titled {
        const char* title;
        const char* key;
    };
    // Lines of what a person waits on, each "<key>/ours" beside "<key>/floor", held to the budget and
    // kMaxRatio.
    void waitLines(double budgetMs, std::initializer_list<Titled> lines, double maxRatio = kMaxRatio);
    // Lines of Qt's work alone (widgets built, painted), each "<key>/ours" held to the budget.
    void workLines(double budgetMs, std::initializer_list<Titled> lines);

    const QList<PathLine>& lines() const { return m_lines; }

private:
    QList<PathLine> m_lines;
};

// The salon every path runs on, and the prompts that record what a path asked; set once, before the
// areas add their paths.
void useSalon(const BenchSalon& salon, BenchPrompts& prompts);
const BenchSalon& salon();
// Nothing may have been asked while a path ran.
Result<void> nothingAsked();
// What was asked while a path ran ("title: text" each), for a path whose step says something.
QStringList takeAsked();
// The answers to the questions a step asks, given before it as a person would give them: the next
// question's button, what the next of the program's dialogs is answered with (its result code), and what
// is typed into the next input box. An answer nothing took makes nothingAsked() fail.
void answerNext(PromptButton button);
void answerNextDialog(std::function<int(QDialog&)> answer);
void answerNextInput(const QString& typed);

// The program's two named connections closed and forgotten, as before the program starts.
void dropProgramConnections();
// The program's start on the salon again (connections, upgrade, views), after a side dropped them.
Result<void> restartProgram();

// A connection through the SQLite C API as the program opens its own: write-ahead log, foreign keys,
// the busy timeout.
std::unique_ptr<BareDatabase> connectBare();
// The floors' shared connection: `floorSide` opens it before the runs and closes it after them.
BareDatabase& floorDb();
// Every row of a statement read on the floors' connection, its values bound in order.
void readFloorRows(const QString& sql, const QVariantList& values = {});
Side floorSide(std::function<Result<void>(Laps&)> run, std::function<Result<void>()> tearDown = {});

// An opening whose reads are timed from an empty page cache on both sides, as another connection's write
// leaves a connection's. Left as the runs leave them, the sides start unevenly: the program's connection
// has its cache emptied by the writes of the paths run between its runs, while the floor's, opened afresh
// for each batch of runs, runs most of a batch on the cache its first run filled, so its median is a warm
// read and the screen's a cold one. The floor's connection reads its schema first, outside the lap, as the
// program's has long before.
void emptyOursPageCache();
void emptyFloorPageCache();

// Runs bare work, turning a BareError into a failure.
template <class F>
Result<void> bare(F&& work) {
    try {
        work();
        return success();
    } catch (const BareError& error) {
        return Failure{QString::fromStdString(error.what())};
    }
}

} // namespace braidmere::bench
