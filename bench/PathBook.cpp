#include "PathBook.h"

#include <algorithm>

namespace braidmere::bench {

namespace {

QString milliseconds(double ms) {
    if (ms >= 1000)
        return QStringLiteral("%1 s").arg(ms / 1000, 0, 'f', 2);
    if (ms >= 10)
        return QStringLiteral("%1 ms").arg(ms, 0, 'f', 1);
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', 2);
}

QString budgetText(double ms) {
    return ms >= 1000 ? QStringLiteral("%1 s").arg(ms / 1000) : QStringLiteral("%1 ms").arg(ms);
}

} // namespace

PathBook& PathBook::instance() {
    static PathBook book;
    return book;
}

void PathBook::add(const QString& key, double milliseconds) {
    m_samples[key].push_back(milliseconds);
}

void PathBook::setStatements(const QString& key, long long statements) {
    m_statements[key] = statements;
}

void PathBook::addSum(const QString& key, const QStringList& parts) {
    double sum = 0;
    long long statements = 0;
    for (const QString& part : parts) {
        const auto it = m_samples.constFind(part);
        if (it == m_samples.cend() || it->empty())
            return;
        sum += it->back();
        statements += m_statements.value(part);
    }
    add(key, sum);
    setStatements(key, statements);
}

void PathBook::notePeak(const QString& process, double megabytes) {
    for (auto& [name, peak] : m_peaks) {
        if (name == process) {
            peak = std::max(peak, megabytes);
            return;
        }
    }
    m_peaks.append({process, megabytes});
}

void PathBook::fail(const QString& key, const QString& why) {
    m_failures << key + QStringLiteral(": ") + why;
}

std::optional<double> PathBook::median(const QString& key) const {
    const auto it = m_samples.constFind(key);
    if (it == m_samples.cend() || it->empty())
        return std::nullopt;
    std::vector<double> sorted = *it;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

int PathBook::samples(const QString& key) const {
    return int(m_samples.value(key).size());
}

QString PathBook::statements(const QString& key) const {
    const auto it = m_statements.constFind(key);
    return it == m_statements.cend() ? QStringLiteral("-") : QString::number(*it);
}

bool PathBook::print(std::FILE* out, const QList<PathLine>& lines, int leastSamples,
                     double memoryBudgetMegabytes) const {
    bool allHold = true;
    auto row = [out](const QString& path, const QString& median, const QString& floor, const QString& ratio,
                     const QString& budget, const QString& holds, const QString& sql) {
        std::fprintf(out, "%-44s %10s %10s %6s  %-22s %-5s %s\n", qPrintable(path), qPrintable(median),
                     qPrintable(floor), qPrintable(ratio), qPrintable(budget), qPrintable(holds),
                     qPrintable(sql));
    };
    row(QStringLiteral("path"), QStringLiteral("median"), QStringLiteral("floor"), QStringLiteral("ratio"),
        QStringLiteral("budget"), QStringLiteral("holds"), QStringLiteral("SQL ours/floor (runs)"));
    for (const PathLine& line : lines) {
        const std::optional<double> ours = median(line.ours);
        const bool enough = samples(line.ours) >= leastSamples &&
                            (line.floor.isEmpty() || samples(line.floor) >= leastSamples);
        if (line.floor.isEmpty()) {
            const bool holds = ours && *ours < line.budgetMs && enough;
            allHold = allHold && holds;
            row(line.path, ours ? milliseconds(*ours) : QStringLiteral("-"), QStringLiteral("-"),
                QStringLiteral("-"), QStringLiteral("< %1").arg(budgetText(line.budgetMs)),
                holds ? QStringLiteral("yes") : QStringLiteral("NO"),
                QStringLiteral("%1 (%2)").arg(statements(line.ours)).arg(samples(line.ours)));
            continue;
        }
        const std::optional<double> floor = median(line.floor);
        const QString budget =
            QStringLiteral("< %1, <= %2x floor").arg(budgetText(line.budgetMs)).arg(line.maxRatio);
        if (!ours || !floor) {
            allHold = false;
            row(line.path, ours ? milliseconds(*ours) : QStringLiteral("-"),
                floor ? milliseconds(*floor) : QStringLiteral("-"), QStringLiteral("-"), budget,
                QStringLiteral("no"), QStringLiteral("not measured"));
            continue;
        }
        const double ratio = *floor > 0 ? *ours / *floor : 0;
        const bool holds = *ours < line.budgetMs && ratio <= line.maxRatio && enough;
        allHold = allHold && holds;
        const QString sql = QStringLiteral("%1/%2 (%3/%4)")
                                .arg(statements(line.ours), statements(line.floor))
                                .arg(samples(line.ours))
                                .arg(samples(line.floor));
        row(line.path, milliseconds(*ours), milliseconds(*floor), QString::number(ratio, 'f', 2), budget,
            holds ? QStringLiteral("yes") : QStringLiteral("NO"), sql);
    }
    if (leastSamples > 0)
        std::fprintf(out, "(a path holds only with at least %d runs on each side)\n", leastSamples);
    for (const auto& [process, peak] : m_peaks) {
        const bool memoryHolds = peak > 0 && peak < memoryBudgetMegabytes;
        allHold = allHold && memoryHolds;
        row(QStringLiteral("peak memory, %1").arg(process), QStringLiteral("%1 MB").arg(peak, 0, 'f', 1),
            QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("< %1 MB").arg(memoryBudgetMegabytes),
            memoryHolds ? QStringLiteral("yes") : QStringLiteral("NO"), QString());
    }
    return allHold;
}

} // namespace braidmere::bench
