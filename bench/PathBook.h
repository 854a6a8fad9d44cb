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
    double budgetMs;
    double maxRatio;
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

    // Prints the table; true when every line and the peak memory hold their budgets, and every line has
    // at least `leastSamples` samples on each side.
    bool print(std::FILE* out, const QList<PathLine>& lines, int leastSamples,
               double memoryBudgetMegabytes) const;

private:
    // The statements one run ran, "-" where they were not counted (another process's).
    QString statements(const QString& key) const;

    QHash<QString, std::vector<double>> m_samples;
    QHash<QString, long long> m_statements;
    QStringList m_failures;
    QList<QPair<QString, double>> m_peaks;
};

} // namespace braidmere::bench
