/*
 * Registers the program's and the floors' runs with Google Benchmark and keeps the table lines
 * their laps fill. It also holds the state every path shares: the salon, the recording prompts and
 * the floors' connection. Each side runs through measure() with its tearDown wrapped, so that
 * afterwards the main and Jet connections are checked for an open transaction or a busy statement.
 * floorSide opens the floors' connection in setUp, rolls back a run that failed inside a
 * transaction, and closes the connection in tearDown, so floorDb() is valid only between those
 * two. useSalon must come before salon() or any prompt helper.
 */
#include "BenchPaths.h"

#include "BareStatement.h"
#include "BenchPrompts.h"
#include "Measure.h"

#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/DatabaseStartup.h"

#include <QSqlDatabase>

#include <sqlite3.h>

namespace braidmere::bench {

namespace {

const BenchSalon* g_salon = nullptr;
BenchPrompts* g_prompts = nullptr;
// Alive only between a floor side's setUp and tearDown; floorDb() dereferences it without a check.
std::unique_ptr<BareDatabase> g_floor;

// What a side must not leave behind on a connection: a transaction, or a statement still reading. Either
// keeps the connection on its snapshot of the file, so the next write through it, after another
// connection wrote, fails with "database is locked"; and the next path would measure a different file.
QString leftOpen(sqlite3* db) {
    if (!db)
        return {};
    // Autocommit is off between a BEGIN and its COMMIT or ROLLBACK.
    if (!sqlite3_get_autocommit(db))
        return QStringLiteral("a transaction left open");
    for (sqlite3_stmt* statement = sqlite3_next_stmt(db, nullptr); statement;
         statement = sqlite3_next_stmt(db, statement)) {
        // A busy statement has stepped without reaching DONE or being reset.
        if (sqlite3_stmt_busy(statement))
            return QStringLiteral("a statement left reading: ") + QString::fromUtf8(sqlite3_sql(statement));
    }
    return {};
}

sqlite3* handleOf(const QString& connection) {
    if (!QSqlDatabase::contains(connection))
        return nullptr;
    // Passing false fetches the connection without opening it, so the check never reopens one that
    // was closed.
    return SqliteConnectionOf(QSqlDatabase::database(connection, false));
}

Result<void> programConnectionsIdle() {
    for (const QString& name : {AppContext::kMainConnection, AppContext::kJetConnection}) {
        if (const QString left = leftOpen(handleOf(name)); !left.isEmpty())
            return Failure{name + QStringLiteral(": ") + left};
    }
    return success();
}

} // namespace

void useSalon(const BenchSalon& salon, BenchPrompts& prompts) {
    g_salon = &salon;
    g_prompts = &prompts;
}

void Paths::add(const QString& key, const QString& title, double budgetMs, Side ours, Side floor,
                double maxRatio) {
    // Example: add("recalc", …, ours) with no floor registers only "recalc/ours", and its line has
    // an empty floor key and ratio 0, so it is held to its budget alone.
    const bool floored = bool(floor.run);
    const QString oursKey = key + QStringLiteral("/ours");
    const QString floorKey = floored ? key + QStringLiteral("/floor") : QString();
    run(oursKey, std::move(ours));
    if (floored)
        run(floorKey, std::move(floor));
    line({title, oursKey, floorKey, budgetMs, floored ? maxRatio : 0});
}

void Paths::run(const QString& name, Side side) {
    // After its runs a side has left the program's connections idle, whatever order the benchmarks run in.
    const auto tearDown = [tearDown = side.tearDown]() -> Result<void> {
        if (tearDown) {
            // The side's own tearDown goes first; if it fails, the idle check is skipped and its
            // failure is reported.
            if (Result<void> tidied = tearDown(); !tidied)
                return tidied;
        }
        return programConnectionsIdle();
    };
    // The lambda copies name, side and the wrapped tearDown because the registration outlives this
    // call. UseManualTime reports the time measure() sets for each iteration instead of wall time.
    benchmark::RegisterBenchmark(qPrintable(name),
                                 [name, side, tearDown](benchmark::State& state) {
                                     measure(state, name, side.run, side.setUp, tearDown);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void Paths::line(const PathLine& line) {
    // Laps are pooled by name: two lines on one name would each show the other's samples.
    for (const PathLine& earlier : std::as_const(m_lines))
        if (earlier.ours == line.ours)
            qFatal("two benchmark lines time the laps %s", qPrintable(line.ours));
    m_lines << line;
}

void Paths::waitLines(double budgetMs, std::initializer_list<Titled> lines, double maxRatio) {
    for (const Titled& titled : lines) {
        const QString key = QLatin1String(titled.key);
        // Each line names a floor key, but no run is registered here; the runs come from run().
        line({QLatin1String(titled.title), key + QStringLiteral("/ours"), key + QStringLiteral("/floor"),
              budgetMs, maxRatio});
    }
}

void Paths::workLines(double budgetMs, std::initializer_list<Titled> lines) {
    for (const Titled& titled : lines)
        line({QLatin1String(titled.title),
              QLatin1String(titled.key) + QStringLiteral("/ours"),
              {},
              budgetMs,
              0});
}

const BenchSalon& salon() {
    return *g_salon;
}

Result<void> nothingAsked() {
    // The asked list is taken first, so it is emptied even when the check fails on unused answers,
    // and the next path starts with nothing recorded.
    const QStringList asked = g_prompts->take();
    if (const int unused = g_prompts->dropUnusedAnswers(); unused > 0)
        return Failure{QStringLiteral("%1 answers were given that nothing asked for").arg(unused)};
    if (asked.isEmpty())
        return success();
    return Failure{QStringLiteral("it prompted: ") + asked.join(QStringLiteral(" | "))};
}

QStringList takeAsked() {
    return g_prompts->take();
}

void answerNext(PromptButton button) {
    g_prompts->answer(button);
}

void answerNextDialog(std::function<int(QDialog&)> answer) {
    g_prompts->answerDialog(std::move(answer));
}

void answerNextInput(const QString& typed) {
    g_prompts->answerInput(typed);
}

void dropProgramConnections() {
    CloseConnections();
    // Once removed from Qt's registry, both names make handleOf return null until they are added
    // again.
    for (const QString& name : {AppContext::kMainConnection, AppContext::kJetConnection})
        QSqlDatabase::removeDatabase(name);
}

Result<void> restartProgram() {
    if (Result<void> started = StartDatabase(); !started)
        return started;
    // A start that prompts counts as a failure, as any path does.
    return nothingAsked();
}

std::unique_ptr<BareDatabase> connectBare() {
    auto db = std::make_unique<BareDatabase>(g_salon->database);
    db->exec("PRAGMA journal_mode=WAL");
    db->exec("PRAGMA foreign_keys=ON");
    // A write waits up to 5000 ms for another connection's lock instead of failing at once.
    db->exec("PRAGMA busy_timeout=5000");
    return db;
}

BareDatabase& floorDb() {
    return *g_floor;
}

void readFloorRows(const QString& sql, const QVariantList& values) {
    // This borrows the floor connection's kept statement for the text unless it is already lent,
    // so repeated runs skip preparing.
    BareStatement query(floorDb(), sql);
    for (int i = 0; i < values.size(); ++i)
        query.bind(i + 1, values[i]);
    while (query.step())
        query.readRow();
}

void emptyOursPageCache() {
    sqlite3_db_release_memory(SqliteConnectionOf(GetConnection()));
}

void emptyFloorPageCache() {
    // Naming any table reads the whole schema; every salon has its customers.
    BareStatement(floorDb(), QStringLiteral("SELECT 1 FROM Customers LIMIT 0")).step();
    sqlite3_db_release_memory(floorDb().handle());
}

Side floorSide(std::function<Result<void>(Laps&)> run, std::function<Result<void>()> tearDown) {
    return {.run =
                [run = std::move(run)](Laps& laps) {
                    Result<void> ran = run(laps);
                    // A run that broke off inside its transaction leaves nothing locked for the others.
                    if (!ran && !sqlite3_get_autocommit(g_floor->handle()))
                        sqlite3_exec(g_floor->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
                    return ran;
                },
            .setUp = [] { return bare([] { g_floor = connectBare(); }); },
            .tearDown = [tearDown = std::move(tearDown)]() -> Result<void> {
                // The open-state check is taken before the connection is dropped and is reported
                // after it, so the connection closes even when either step fails.
                Result<void> tidied = tearDown ? tearDown() : success();
                const QString left = leftOpen(g_floor->handle());
                g_floor.reset();
                if (!tidied)
                    return tidied;
                if (!left.isEmpty())
                    return Failure{QStringLiteral("the floor's connection: ") + left};
                return success();
            }};
}

} // namespace braidmere::bench
