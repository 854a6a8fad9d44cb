#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>
#include <vector>

namespace braidmere::bench {

// One line of the table: a path a person waits on, measured beside its floor (the same SQL run bare
// through the SQLite C API) under a budget in milliseconds and a ratio to the floor.
struct PathLine {
    QString path;  // as the table shows it
    QString ours;  // the samples' key for the program's path
    QString floor; // and for its floor; empty for work that runs no SQL, held to the time budget alone
    // 0 for a finer figure kept beside a whole one (a screen opening's data part): held to its ratio alone.
    double budgetMs;
    double maxRatio;
    // What the path shows grows with the salon's history (every customer with tickets): its figure may
    // grow from size 1 to size 2 without that being a finding.
    bool showsHistory = false;
};

// Every timing the benchmarks take, one sample per run of a path, and what went wrong. The table shows
// medians of all samples: the machine may be shared, and a median is not moved by the odd slow run.
class PathBook {
public:
    static PathBook& instance();

    void add(const QString& key, double milliseconds);
    // The SQL statements one run of the path ran (the last run's count).
    void setStatements(const QString& key, long long statements);
    // A sample that is the sum of the other keys' latest samples (one path measured in steps).
    void addSum(const QString& key, const QStringList& parts);
    // A process's peak resident memory, in megabytes: the table holds each to the memory budget.
    void notePeak(const QString& process, double megabytes);
    // A benchmark that broke: the run fails whatever the timings.
    void fail(const QString& key, const QString& why);

    std::optional<double> median(const QString& key) const;
    int samples(const QString& key) const;
    const QStringList& failures() const { return m_failures; }

    // Prints the table; true when every line and the peak memory hold their budgets (each multiplied by
    // `budgetScale`), and every line has at least `leastSamples` samples on each side. The ratio to the
    // floor holds where the floor takes kLeastFloorMs or more.
    bool print(std::FILE* out, const QList<PathLine>& lines, int leastSamples, double memoryBudgetMegabytes,
               double budgetScale = 1) const;
    // Writes every line's figures, one line each, tab-separated, for the table of two sizes: the title, the
    // whole figure's median, the floor's median (or "-"), the budget, the ratio allowed, whether the path
    // shows what grows with history, whether it held. And the peaks, as lines of their own.
    bool writeResults(const QString& file, const QList<PathLine>& lines, int leastSamples,
                      double memoryBudgetMegabytes) const;
    // Prints the table of two sizes from their results files: per path the whole figure at each size, the
    // growth from the first to the second, the floor and ratio at the second, the budget and whether it
    // held at both. A path whose figure grows as much as the salon does (from size 1 to size 2, doubles)
    // while what it shows does not (its floor, or its report's floor, grows that much less) is marked as
    // growing with history. False when a file cannot be read.
    static bool printGrowth(std::FILE* out, const QString& first, const QString& second, double firstSize = 1,
                            double secondSize = 2);

    // The ratio to the floor applies where the floor takes this long or more.
    static constexpr double kLeastFloorMs = 1;

private:
    struct Verdict {
        std::optional<double> ours;
        std::optional<double> floor;
        std::optional<double> ratio; // where it applies
        bool holds = false;
        bool measured = false;
    };
    Verdict verdict(const PathLine& line, int leastSamples, double budgetScale) const;

    // The statements one run ran, "-" where they were not counted (another process's).
    QString statements(const QString& key) const;

    QHash<QString, std::vector<double>> m_samples;
    QHash<QString, long long> m_statements;
    QStringList m_failures;
    QList<QPair<QString, double>> m_peaks;
};

} // namespace braidmere::bench
