#pragma once

#include "PathBook.h"
#include "StatementCounter.h"

#include <QString>

#include <chrono>
#include <cstdio>
#include <utility>

namespace braidmere::bench {

// The clock of one run of a path: each lap records the time and the SQL statements since the last lap
// (or restart) under a path's key. What lies between a lap and the next restart (set-up, checks) is not
// measured.
class Laps {
public:
    // `key` is where a lap without a key of its own counts.
    explicit Laps(QString key = {})
        : m_key(std::move(key)) {
        restart();
    }

    void restart() {
        m_statements = StatementCounter::count();
        m_start = std::chrono::steady_clock::now();
    }

    double lap(const QString& key) {
        const auto now = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - m_start).count();
        PathBook::instance().add(key, ms);
        PathBook::instance().setStatements(key, StatementCounter::count() - m_statements);
        // In the statements' trace, where each lap ends.
        if (StatementCounter::showing())
            std::fprintf(stderr, "lap %s: %lld statements\n", qPrintable(key),
                         StatementCounter::count() - m_statements);
        m_total += ms;
        restart();
        return ms;
    }

    double lap() { return lap(m_key); }

    // Where a lap without a key of its own counts.
    const QString& key() const { return m_key; }

    // A sample timed elsewhere (by another process), as a lap of this run.
    void add(double ms) {
        PathBook::instance().add(m_key, ms);
        m_total += ms;
    }

    // A sample timed by another clock (the whole wait of a step), with the statements it ran, as a lap of
    // this run under `key`.
    void add(const QString& key, double ms, long long statements) {
        PathBook::instance().add(key, ms);
        PathBook::instance().setStatements(key, statements);
        m_total += ms;
    }

    // The measured time of this run: the sum of its laps.
    double total() const { return m_total; }

private:
    QString m_key;
    std::chrono::steady_clock::time_point m_start;
    long long m_statements = 0;
    double m_total = 0;
};

} // namespace braidmere::bench
