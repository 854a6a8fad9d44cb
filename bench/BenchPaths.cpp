#include "BenchPaths.h"

#include "BenchPrompts.h"
#include "Measure.h"

#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/DatabaseStartup.h"
#include "data/Schema.h"

#include <QSqlDatabase>

namespace braidmere::bench {

namespace {

const BenchSalon* g_salon = nullptr;
BenchPrompts* g_prompts = nullptr;
std::unique_ptr<BareDatabase> g_floor;

} // namespace

void useSalon(const BenchSalon& salon, BenchPrompts& prompts) {
    g_salon = &salon;
    g_prompts = &prompts;
}

void Paths::add(const QString& key, const QString& title, double budgetMs, Side ours, Side floor) {
    const bool floored = bool(floor.run);
    const QString oursKey = key + QStringLiteral("/ours");
    const QString floorKey = floored ? key + QStringLiteral("/floor") : QString();
    run(oursKey, std::move(ours));
    if (floored)
        run(floorKey, std::move(floor));
    line({title, oursKey, floorKey, budgetMs, floored ? kMaxRatio : 0});
}

void Paths::run(const QString& name, Side side) {
    benchmark::RegisterBenchmark(
        qPrintable(name),
        [name, side](benchmark::State& state) { measure(state, name, side.run, side.setUp, side.tearDown); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void Paths::line(const PathLine& line) {
    m_lines << line;
}

const BenchSalon& salon() {
    return *g_salon;
}

Result<void> nothingAsked() {
    const QStringList asked = g_prompts->take();
    if (asked.isEmpty())
        return success();
    return Failure{QStringLiteral("it prompted: ") + asked.join(QStringLiteral(" | "))};
}

void dropProgramConnections() {
    CloseConnections();
    for (const QString& name : {AppContext::kMainConnection, AppContext::kJetConnection})
        QSqlDatabase::removeDatabase(name);
}

Result<void> restartProgram() {
    if (Result<void> started = StartDatabase(); !started)
        return started;
    return nothingAsked();
}

QList<QPair<QString, QString>> programViews() {
    QList<QPair<QString, QString>> views;
    for (const schema::View& view : schema::views())
        views.append({QString::fromLatin1(view.name), view.createStatement()});
    return views;
}

std::unique_ptr<BareDatabase> connectBare() {
    auto db = std::make_unique<BareDatabase>(g_salon->database);
    db->exec("PRAGMA journal_mode=WAL");
    db->exec("PRAGMA foreign_keys=ON");
    db->exec("PRAGMA busy_timeout=5000");
    return db;
}

BareDatabase& floorDb() {
    return *g_floor;
}

Side floorSide(std::function<Result<void>(Laps&)> run, std::function<Result<void>()> tearDown) {
    return {.run = std::move(run),
            .setUp = [] { return bare([] { g_floor = connectBare(); }); },
            .tearDown =
                [tearDown = std::move(tearDown)] {
                    Result<void> tidied = tearDown ? tearDown() : success();
                    g_floor.reset();
                    return tidied;
                }};
}

} // namespace braidmere::bench
