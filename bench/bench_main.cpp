// braidmere_bench: the program's paths on a generated salon, each beside its floor, and the table of
// medians against the budgets.
//
//   braidmere_bench --salon DIR [--work DIR] [--enforce-budgets] [--budget-scale F] [--memory-scale F]
//                   [--least-runs N] [--results FILE] [Google Benchmark options]
//   braidmere_bench --growth FIRST SECOND [FIRST_SIZE SECOND_SIZE]
//
// DIR is a salon that make_salon made; the benchmarks run on a copy of it. --budget-scale multiplies every
// time budget and ratio (the smallest salon on a debug build, as CI runs it), --memory-scale the memory
// budget (a sanitized build keeps several times the memory); --least-runs is the number of
// runs a path needs to hold (20 by default); --results writes the figures for the table of two sizes,
// which --growth prints from two such files (of sizes 1 and 2 unless given). Exit status: 0 when every
// benchmark ran (and, with
// --enforce-budgets, every budget holds), 1 when a benchmark broke, 2 for bad arguments, 3 when a budget
// is missed.
#include "BenchPaths.h"
#include "BenchPrompts.h"
#include "BenchSalon.h"
#include "PathBook.h"
#include "StatementCounter.h"
#include "paths/AllPaths.h"

#include "checkout/BooksReconciliation.h"
#include "core/AppContext.h"
#include "data/Connections.h"
#include "platform/HeapMemory.h"
#include "platform/PaintingThreads.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace braidmere;
using namespace braidmere::bench;

namespace {

constexpr double kMemoryBudgetMegabytes = 300;
// A median of fewer runs says too little; with --enforce-budgets a path needs at least this many.
constexpr int kLeastSamples = 20;

// The process's peak resident memory so far (VmHWM), in megabytes; 0 when it cannot be read.
double peakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

// The offscreen platform's screen is 800x600 unless told otherwise; the screens are timed at the size a
// person's 1024x768 screen lets them open, so the platform is given one such screen.
void useScreenOfTheSmallestDesk(QTemporaryFile& config) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    config.setFileTemplate(QDir::tempPath() + QStringLiteral("/braidmere-bench-screen-XXXXXX.json"));
    if (!config.open())
        return;
    config.write(R"({"screens": [{"name": "Desk", "x": 0, "y": 0, "width": 1024, "height": 768, )"
                 R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
}

int usage(const char* why) {
    std::fprintf(stderr,
                 "braidmere_bench: %s\nusage: braidmere_bench --salon DIR [--work DIR] [--enforce-budgets] "
                 "[benchmark options]\n",
                 why);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // As the program does at its start.
    KeepWindowMemoryInHeap();
    PaintOnOneHelperThread();
    // Every connection of the process is counted from its opening on.
    StatementCounter::install();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    if ((argc == 4 || argc == 6) && std::strcmp(argv[1], "--growth") == 0) {
        QCoreApplication application(argc, argv);
        double sizes[2] = {1, 2};
        for (int i = 0; argc == 6 && i < 2; ++i) {
            bool ok = false;
            sizes[i] = QByteArray(argv[4 + i]).toDouble(&ok);
            if (!ok || !(sizes[i] > 0))
                return usage("--growth takes the two sizes as numbers above 0");
        }
        return PathBook::printGrowth(stdout, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                     sizes[0], sizes[1])
                   ? 0
                   : usage("--growth needs two files that --results wrote");
    }

    QString salonFolder;
    QString workFolder;
    QString resultsFile;
    double budgetScale = 1;
    double memoryScale = 1;
    int leastRuns = kLeastSamples;
    bool enforce = false;
    bool filtered = false; // only some benchmarks run
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--salon") == 0 && i + 1 < argc)
            salonFolder = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--work") == 0 && i + 1 < argc)
            workFolder = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--enforce-budgets") == 0)
            enforce = true;
        else if (std::strcmp(argv[i], "--budget-scale") == 0 && i + 1 < argc)
            budgetScale = QByteArray(argv[++i]).toDouble();
        else if (std::strcmp(argv[i], "--memory-scale") == 0 && i + 1 < argc)
            memoryScale = QByteArray(argv[++i]).toDouble();
        else if (std::strcmp(argv[i], "--least-runs") == 0 && i + 1 < argc)
            leastRuns = QByteArray(argv[++i]).toInt();
        else if (std::strcmp(argv[i], "--results") == 0 && i + 1 < argc)
            resultsFile = QString::fromLocal8Bit(argv[++i]);
        else {
            filtered = filtered || std::strncmp(argv[i], "--benchmark_filter", 18) == 0;
            rest.push_back(argv[i]);
        }
    }
    int benchArgc = int(rest.size());
    benchmark::Initialize(&benchArgc, rest.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, rest.data()))
        return 2;
    if (!(budgetScale > 0))
        return usage("--budget-scale must be a number above 0");
    if (!(memoryScale > 0))
        return usage("--memory-scale must be a number above 0");
    if (salonFolder.isEmpty() || !QFileInfo::exists(QDir(salonFolder).filePath(QStringLiteral("BRDX.db"))))
        return usage("--salon must name a folder that make_salon filled");

    static int qtArgc = 1;
    QTemporaryFile screenConfig;
    useScreenOfTheSmallestDesk(screenConfig);
    QApplication application(qtArgc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QTemporaryDir work(workFolder.isEmpty()
                           ? QDir::tempPath() + QStringLiteral("/braidmere-bench-XXXXXX")
                           : QDir(workFolder).filePath(QStringLiteral("braidmere-bench-XXXXXX")));
    if (!work.isValid())
        return usage("cannot make a working folder");
    QDir(work.path()).mkpath(QStringLiteral("home"));
    QDir(work.path()).mkpath(QStringLiteral("settings"));
    const QString home = QDir(work.path()).filePath(QStringLiteral("home"));
    qputenv("BRAIDMERE_HOME", home.toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QDir(work.path()).filePath(QStringLiteral("settings")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QDir(work.path()).filePath(QStringLiteral("settings")));
    auto prompts = std::make_unique<BenchPrompts>();
    BenchPrompts& asked = *prompts;
    app().setPrompts(std::move(prompts));

    Result<BenchSalon> opened = BenchSalon::open(salonFolder, home);
    if (!opened) {
        std::fprintf(stderr, "braidmere_bench: %s\n", qPrintable(opened.error()));
        return 1;
    }
    const BenchSalon& salon = opened.value();
    if (const QStringList first = asked.take(); !first.isEmpty()) {
        std::fprintf(stderr, "braidmere_bench: the first start prompted: %s\n",
                     qPrintable(first.join(QStringLiteral(" | "))));
        return 1;
    }

    // The salon's books as the program's own rules make them: 0 differences, or the run stops.
    if (!filtered) {
        const Result<BooksReconciliation> books = ReconcileBooks(GetConnection());
        if (!books) {
            std::fprintf(stderr, "braidmere_bench: the books could not be reconciled: %s\n",
                         qPrintable(books.error()));
            return 1;
        }
        std::printf("books reconciled: %lld tickets, %lld lines, %lld ledger rows, %lld differences\n",
                    books.value().tickets, books.value().lines, books.value().ledgerRows,
                    books.value().differenceCount);
        if (books.value().differenceCount != 0) {
            for (const QString& difference : books.value().differences)
                std::fprintf(stderr, "braidmere_bench: %s\n", qPrintable(difference));
            return 1;
        }
    }

    useSalon(salon, asked);
    Paths paths;
    if (Result<void> added = addAllPaths(paths); !added) {
        std::fprintf(stderr, "braidmere_bench: %s\n", qPrintable(added.error()));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PathBook::instance().notePeak(QStringLiteral("benchmark process (VmHWM)"), peakMegabytes());
    CloseConnections();

    std::printf("\nBraidmere paths on %s (%s build)\n", qPrintable(QFileInfo(salonFolder).fileName()),
                BRAIDMERE_BENCH_BUILD_TYPE);
    QStringList held;
    for (const auto& [table, rows] : salon.rows)
        held << QStringLiteral("%1 %2").arg(table).arg(rows);
    std::printf("salon: %s\n", qPrintable(held.join(QStringLiteral(", "))));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        std::printf("screen: %dx%d\n", screen->geometry().width(), screen->geometry().height());
    std::printf(
        "medians of every run: the whole wait, from the input event to the end of the last repaint it "
        "causes; "
        "the floor is the least SQL that yields what the screen shows, run bare through the SQLite C API on "
        "the same file, in the same run. A shared machine makes figures noisy.\n\n");
    if (budgetScale != 1)
        std::printf("every time budget multiplied by %g for this salon and build\n\n", budgetScale);
    const int leastSamples = enforce ? leastRuns : 0;
    const bool holds = PathBook::instance().print(stdout, paths.lines(), leastSamples,
                                                  kMemoryBudgetMegabytes * memoryScale, budgetScale);
    if (!resultsFile.isEmpty() && !PathBook::instance().writeResults(resultsFile, paths.lines(), leastSamples,
                                                                     kMemoryBudgetMegabytes * memoryScale))
        PathBook::instance().fail(QStringLiteral("results"),
                                  QStringLiteral("cannot write %1").arg(resultsFile));
    // The ledger screen's moves, step by step.
    const PathBook& book = PathBook::instance();
    for (const auto& [step, key] :
         {std::pair{"to the last row", "frame.last"}, std::pair{"back to the first row", "frame.first"}}) {
        const auto ours = book.median(QLatin1String(key) + QLatin1String("/ours"));
        const auto floor = book.median(QLatin1String(key) + QLatin1String("/floor"));
        if (ours && floor)
            std::printf("  ledger screen, %s: %.2f ms, floor %.2f ms\n", step, *ours, *floor);
    }
    std::printf("\n%s\n", holds ? "Every path holds its budget." : "A path misses its budget.");
    std::fflush(stdout);

    // Every benchmark ran: a line without samples is a path that measured nothing.
    if (!filtered) {
        for (const PathLine& line : paths.lines()) {
            for (const QString& key : {line.ours, line.floor}) {
                if (!key.isEmpty() && PathBook::instance().samples(key) == 0)
                    PathBook::instance().fail(key, QStringLiteral("no sample"));
            }
        }
    }
    const QStringList& failures = PathBook::instance().failures();
    for (const QString& failure : failures)
        std::fprintf(stderr, "braidmere_bench: broken: %s\n", qPrintable(failure));
    if (!failures.isEmpty())
        return 1;
    return enforce && !holds ? 3 : 0;
}
