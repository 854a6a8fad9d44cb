#pragma once

#include "Laps.h"

#include "core/Result.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace braidmere::bench {

// One benchmark: every iteration is one run of `run`, timed by its laps (a lap without a key counts
// under `name`). A run that fails stops the benchmark and the whole benchmark program fails. `before`
// and `after` tidy up once, around the iterations.
inline void measure(benchmark::State& state, const QString& name,
                    const std::function<Result<void>(Laps&)>& run,
                    const std::function<Result<void>()>& before = {},
                    const std::function<Result<void>()>& after = {}) {
    if (before) {
        if (const Result<void> ready = before(); !ready) {
            PathBook::instance().fail(name, ready.error());
            state.SkipWithError(qPrintable(ready.error()));
            return;
        }
    }
    for (auto _ : state) {
        Laps laps(name);
        const Result<void> ran = run(laps);
        if (!ran) {
            PathBook::instance().fail(name, ran.error());
            state.SkipWithError(qPrintable(ran.error()));
            break;
        }
        state.SetIterationTime(laps.total() / 1000);
    }
    if (after) {
        if (const Result<void> tidied = after(); !tidied) {
            PathBook::instance().fail(name, tidied.error());
            state.SkipWithError(qPrintable(tidied.error()));
        }
    }
}

} // namespace braidmere::bench
