/*
 * Collects benchmark timings per key in one process-wide book and turns them into verdicts and
 * tables. Runs add samples and statement counts, and addSum builds a stepwise path's sample from
 * its parts' latest samples. notePeak records memory peaks and fail records failures. verdict
 * weighs a line's medians against its budget and floor ratio. print writes the table and says
 * whether all held, writeResults saves the figures as seven tab-separated fields, and printGrowth
 * compares two such files path by path.
 */
#include "PathBook.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace braidmere::bench {

namespace {

QString milliseconds(double ms) {
    // Three precisions: 1234 gives "1.23 s", 12.345 gives "12.3 ms" and 3.456 gives "3.46 ms".
    if (ms >= 1000)
        return QStringLiteral("%1 s").arg(ms / 1000, 0, 'f', 2);
    if (ms >= 10)
        return QStringLiteral("%1 ms").arg(ms, 0, 'f', 1);
    return QStringLiteral("%1 ms").arg(ms, 0, 'f', 2);
}

QString budgetText(double ms) {
    // Budgets print with no fixed precision: 1500 gives "1.5 s" and 250 gives "250 ms".
    return ms >= 1000 ? QStringLiteral("%1 s").arg(ms / 1000) : QStringLiteral("%1 ms").arg(ms);
}

} // namespace

PathBook& PathBook::instance() {
    // A function-local static, made on the first call and shared by every benchmark in the
    // process.
    static PathBook book;
    return book;
}

void PathBook::add(const QString& key, double milliseconds) {
    // The key's sample list is created on first use, and samples keep their run order.
    m_samples[key].push_back(milliseconds);
}

void PathBook::setStatements(const QString& key, long long statements) {
    m_statements[key] = statements;
}

// Every part must already have a sample, or nothing is added at all; e.g. latest samples 12.0 and
// 8.5 give one sample of 20.5. A part with no statement count adds 0 to the count.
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
    // Each process keeps one entry holding the largest peak seen; a new process is appended in the
    // order it was first noted.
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
    // Sorts a copy so the stored samples keep their order; {5, 1, 3} gives 3 and {4, 1, 3, 2}
    // gives (2 + 3) / 2 = 2.5.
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

PathBook::Verdict PathBook::verdict(const PathLine& line, int leastSamples, double budgetScale) const {
    Verdict v;
    v.ours = median(line.ours);
    if (!line.floor.isEmpty())
        v.floor = median(line.floor);
    // A line is measured only when its own median exists and, if it names a floor, the floor's
    // median exists too; an unmeasured line never holds.
    v.measured = v.ours && (line.floor.isEmpty() || v.floor);
    if (!v.measured)
        return v;
    const bool enough =
        samples(line.ours) >= leastSamples && (line.floor.isEmpty() || samples(line.floor) >= leastSamples);
    // Below kLeastFloorMs no ratio is taken, so a floor of 0.5 ms leaves the line held to its time
    // budget alone.
    if (v.floor && *v.floor >= kLeastFloorMs)
        v.ratio = *v.ours / *v.floor;
    // A budget of 0 or less means no time limit; otherwise the median must be strictly below the
    // scaled budget.
    const bool inBudget = line.budgetMs <= 0 || *v.ours < line.budgetMs * budgetScale;
    // E.g. ours 30 ms, floor 10 ms and maxRatio 2 give a ratio of 3. That fails at scale 1, but
    // holds at scale 2, where the limit is 4, given enough samples and the time budget.
    v.holds =
        enough && inBudget && (!v.ratio || line.maxRatio <= 0 || *v.ratio <= line.maxRatio * budgetScale);
    return v;
}

bool PathBook::print(std::FILE* out, const QList<PathLine>& lines, int leastSamples,
                     double memoryBudgetMegabytes, double budgetScale) const {
    bool allHold = true;
    auto row = [out](const QString& path, const QString& median, const QString& floor, const QString& ratio,
                     const QString& budget, const QString& holds, const QString& sql) {
        std::fprintf(out, "%-44s %10s %10s %6s  %-22s %-5s %s\n", qPrintable(path), qPrintable(median),
                     qPrintable(floor), qPrintable(ratio), qPrintable(budget), qPrintable(holds),
                     qPrintable(sql));
    };
    row(QStringLiteral("path"), QStringLiteral("whole"), QStringLiteral("floor"), QStringLiteral("ratio"),
        QStringLiteral("budget"), QStringLiteral("holds"), QStringLiteral("SQL ours/floor (runs)"));
    for (const PathLine& line : lines) {
        const Verdict v = verdict(line, leastSamples, budgetScale);
        // One failing line makes the result false, but every line is still printed.
        allHold = allHold && v.holds;
        QStringList budgets;
        // E.g. budget 200 and maxRatio 1.5 print "< 200 ms, <= 1.5x floor".
        if (line.budgetMs > 0)
            budgets << QStringLiteral("< %1").arg(budgetText(line.budgetMs * budgetScale));
        if (!line.floor.isEmpty() && line.maxRatio > 0)
            budgets << QStringLiteral("<= %1x floor").arg(line.maxRatio * budgetScale);
        const QString budget = budgets.isEmpty() ? QStringLiteral("-") : budgets.join(QStringLiteral(", "));
        // Shows statement counts and run counts: "12 (5)" without a floor and "12/10 (5/5)" with
        // one; a key never counted shows "-" for its statements.
        const QString sql = line.floor.isEmpty()
                                ? QStringLiteral("%1 (%2)").arg(statements(line.ours)).arg(samples(line.ours))
                                : QStringLiteral("%1/%2 (%3/%4)")
                                      .arg(statements(line.ours), statements(line.floor))
                                      .arg(samples(line.ours))
                                      .arg(samples(line.floor));
        row(line.path, v.ours ? milliseconds(*v.ours) : QStringLiteral("-"),
            v.floor ? milliseconds(*v.floor) : QStringLiteral("-"),
            v.ratio ? QString::number(*v.ratio, 'f', 2) : QStringLiteral("-"), budget,
            v.holds ? QStringLiteral("yes") : QStringLiteral("NO"),
            v.measured ? sql : QStringLiteral("not measured"));
    }
    if (leastSamples > 0)
        std::fprintf(out, "(a path holds only with at least %d runs on each side)\n", leastSamples);
    std::fprintf(out, "(the ratio applies where the floor takes %g ms or more)\n", kLeastFloorMs);
    // Each peak is held to the memory budget too, and a peak of 0 or less never holds. Recorded
    // failures play no part in the result.
    for (const auto& [process, peak] : m_peaks) {
        const bool memoryHolds = peak > 0 && peak < memoryBudgetMegabytes;
        allHold = allHold && memoryHolds;
        row(QStringLiteral("peak memory, %1").arg(process), QStringLiteral("%1 MB").arg(peak, 0, 'f', 1),
            QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("< %1 MB").arg(memoryBudgetMegabytes),
            memoryHolds ? QStringLiteral("yes") : QStringLiteral("NO"), QString());
    }
    return allHold;
}

bool PathBook::writeResults(const QString& file, const QList<PathLine>& lines, int leastSamples,
                            double memoryBudgetMegabytes) const {
    QFile results(file);
    // An existing file is truncated; the method returns false only when the file cannot be opened.
    if (!results.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream to(&results);
    const auto figure = [](const std::optional<double>& ms) {
        return ms ? QString::number(*ms, 'g', 6) : QStringLiteral("-");
    };
    for (const PathLine& line : lines) {
        // Figures are saved at scale 1, whatever scale print was given, and a line with no floor
        // saves a ratio of 0.
        const Verdict v = verdict(line, leastSamples, 1);
        to << line.path << '\t' << figure(v.ours) << '\t' << figure(v.floor) << '\t' << line.budgetMs << '\t'
           << (line.floor.isEmpty() ? 0 : line.maxRatio) << '\t' << (line.showsHistory ? 1 : 0) << '\t'
           << (v.holds ? 1 : 0) << '\n';
    }
    for (const auto& [process, peak] : m_peaks) {
        // Peak lines fill the same seven fields: a "-" floor, the memory budget as the budget, 0
        // for ratio and history, and whether the peak held.
        to << QStringLiteral("peak memory, %1 (MB)").arg(process) << '\t' << peak << "\t-\t"
           << memoryBudgetMegabytes << "\t0\t0\t" << (peak > 0 && peak < memoryBudgetMegabytes ? 1 : 0)
           << '\n';
    }
    return true;
}

bool PathBook::printGrowth(std::FILE* out, const QString& first, const QString& second, double firstSize,
                           double secondSize) {
    struct Result {
        QString whole, floor, budget, ratioAllowed, showsHistory, holds;
    };
    const auto readResults = [](const QString& name,
                                QList<QString>& order) -> std::optional<QHash<QString, Result>> {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return std::nullopt;
        QHash<QString, Result> results;
        // A line without exactly seven fields rejects the whole file. A title seen twice keeps its
        // first place in order, while its later figures replace the earlier ones.
        for (const QString& text : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList f = text.split(u'\t');
            if (f.size() != 7)
                return std::nullopt;
            if (!results.contains(f[0]))
                order << f[0];
            results.insert(f[0], {f[1], f[2], f[3], f[4], f[5], f[6]});
        }
        return results;
    };
    QList<QString> order;
    QList<QString> secondOrder;
    const auto a = readResults(first, order);
    const auto b = readResults(second, secondOrder);
    if (!a || !b)
        return false;
    // A title may count what it works on ("the largest type (139655 ledger rows)"), which differs from one
    // size to the next: a line the second size has under no such title is the one whose title differs
    // only in its numbers, where just one does.
    const auto numbersOut = [](QString title) {
        static const QRegularExpression digits(QStringLiteral("[0-9]+"));
        return title.replace(digits, QStringLiteral("#"));
    };
    QHash<QString, QString> secondByShape;
    for (const QString& path : std::as_const(secondOrder)) {
        const QString shape = numbersOut(path);
        // When two second-size titles share one shape, an empty match is stored, so neither is
        // paired by shape.
        secondByShape.insert(shape, secondByShape.contains(shape) ? QString() : path);
    }
    QHash<QString, int> firstShapes;
    for (const QString& path : std::as_const(order))
        ++firstShapes[numbersOut(path)];
    // An exact title wins. Otherwise a shape matches only when exactly one first-size title and
    // one second-size title have it; e.g. "(139655 ledger rows)" and "(279310 ledger rows)" both
    // become "(# ledger rows)". No match gives empty fields, which print as "-".
    const auto secondOf = [&](const QString& path) {
        if (b->contains(path))
            return b->value(path);
        const QString shape = numbersOut(path);
        const QString match = firstShapes.value(shape) == 1 ? secondByShape.value(shape) : QString();
        return match.isEmpty() ? Result() : b->value(match);
    };
    const auto shown = [](const QString& ms, bool memory) {
        bool ok = false;
        const double value = ms.toDouble(&ok);
        // Text that does not parse, such as "-" or an empty field, prints as "-".
        if (!ok)
            return QStringLiteral("-");
        return memory ? QStringLiteral("%1 MB").arg(value, 0, 'f', 1) : milliseconds(value);
    };
    // How much more the least SQL has to read at the second size: what the path shows grew by as much (a
    // day of a salon twice as busy holds twice the tickets). A line with no floor of its own (a report's
    // page on screen) takes its family's, the lines that share its title before the last ": ".
    const auto number = [](const QString& text) -> std::optional<double> {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    };
    const auto family = [](const QString& path) {
        const QString title = path.trimmed();
        const qsizetype colon = title.lastIndexOf(QStringLiteral(": "));
        // A title without ": " is its own family.
        return colon < 0 ? title : title.left(colon);
    };
    QHash<QString, double> floorGrowth;
    QHash<QString, double> familyFloorGrowth;
    for (const QString& path : std::as_const(order)) {
        const auto floorA = number(a->value(path).floor);
        const auto floorB = number(secondOf(path).floor);
        // Skipped when either floor fails to parse or the first is 0 or less. E.g. floors of 10
        // and 20 give a growth of 2, and a family keeps its largest member's growth.
        if (!floorA || !floorB || *floorA <= 0)
            continue;
        const double growth = *floorB / *floorA;
        floorGrowth.insert(path, growth);
        double& ofFamily = familyFloorGrowth[family(path)];
        ofFamily = std::max(ofFamily, growth);
    }
    const QString firstName = QString::number(firstSize, 'g', 6);
    const QString secondName = QString::number(secondSize, 'g', 6);
    // A cost that grows with history grows as the salon does from one size to the other.
    const double salonGrowth = firstSize > 0 ? secondSize / firstSize : 0;
    std::fprintf(out, "%-44s %10s %10s %7s %10s %6s  %-10s %-5s %s\n", "path",
                 qPrintable(QStringLiteral("size ") + firstName),
                 qPrintable(QStringLiteral("size ") + secondName), "growth",
                 qPrintable(QStringLiteral("floor ") + secondName), "ratio", "budget", "holds", "");
    for (const QString& path : order) {
        const Result& one = a->value(path);
        const Result two = secondOf(path);
        const bool memory = path.startsWith(QStringLiteral("peak memory"));
        bool okA = false, okB = false, okFloor = false;
        const double wholeA = one.whole.toDouble(&okA);
        const double wholeB = two.whole.toDouble(&okB);
        const double floorB = two.floor.toDouble(&okFloor);
        // 0 when either whole figure fails to parse or the first is 0 or less; the growth column
        // then shows "-".
        const double growth = okA && okB && wholeA > 0 ? wholeB / wholeA : 0;
        // The ratio column uses only the second size's floor and whole figures.
        const bool ratioApplies = okFloor && floorB >= kLeastFloorMs;
        // The time grown as much as the salon while what it shows, as its floor reads it, did not: a cost
        // that grows with history (a figure below a millisecond moves as much with the machine's caches).
        const double shownGrowth =
            std::max(1.0, floorGrowth.value(path, familyFloorGrowth.value(family(path), 1.0)));
        // E.g. sizes 1 and 2: 5 ms growing to 12 ms is 2.4x. With its floor unchanged, 2.4 / 1 >=
        // 2 marks it, but a floor that doubled gives 1.2 and no mark. Memory lines, second figures
        // under kLeastFloorMs and lines saved as showing history are never marked. A first size of
        // 0 or less sets the salon growth to 0, which marks nothing.
        const bool grows = !memory && salonGrowth > 1 && growth / shownGrowth >= salonGrowth &&
                           wholeB >= kLeastFloorMs && one.showsHistory != QLatin1String("1");
        // Holds only when both files saved 1, so a path with no second-size match prints NO.
        const bool holds = one.holds == QLatin1String("1") && two.holds == QLatin1String("1");
        std::fprintf(out, "%-44s %10s %10s %7s %10s %6s  %-10s %-5s %s\n", qPrintable(path),
                     qPrintable(shown(one.whole, memory)), qPrintable(shown(two.whole, memory)),
                     growth > 0 ? qPrintable(QStringLiteral("%1x").arg(growth, 0, 'f', 2)) : "-",
                     qPrintable(shown(two.floor, false)),
                     ratioApplies ? qPrintable(QString::number(wholeB / floorB, 'f', 2)) : "-",
                     qPrintable(one.budget.toDouble() <= 0
                                    ? QStringLiteral("-")
                                    : QStringLiteral("< %1").arg(memory ? one.budget + QStringLiteral(" MB")
                                                                        : budgetText(one.budget.toDouble()))),
                     holds ? "yes" : "NO", grows ? "grows with history" : "");
    }
    return true;
}

} // namespace braidmere::bench
